#include "controls/skin/PeintreSkin.h"

#include "controls/base/QxSkinnable.h"
#include "controls/gfx/SkinData.h"

namespace {

// One row a kind: the index in the skin's set of the colour of each part (-1: the control's own), the skin
// font, whether the skin's background and font are imposed.
struct TLigneAspect {
    std::array<int8_t, NombrePartiesSkin> Indices; // background, mark, pressed, rule, border
    int8_t Police;
    bool Impose;
};

constexpr std::array<TLigneAspect, 12> TableAspects {{
    {{0, 5, 3, -1, -1}, 1, false}, // check box
    {{0, 5, -1, -1, -1}, 0, false}, // radio button
    {{0, 5, 3, 3, -1}, 1, true},    // title check box
    {{-1, -1, -1, -1, 3}, 4, true}, // group box
    {{0, 5, 3, -1, 3}, 1, true},    // group box with a check box
    {{0, 5, 3, -1, 3}, 0, true},    // radio group
    {{3, -1, -1, -1, -1}, 5, true}, // wizard steps
    {{0, -1, -1, 3, -1}, 2, true},  // section title
    {{5, -1, -1, -1, -1}, 3, true}, // main banner
    {{3, -1, -1, -1, -1}, 5, true}, // secondary banner
    {{0, -1, -1, -1, 5}, 0, true},  // rounded panel
    {{0, -1, -1, -1, -1}, 0, true}, // container panel
}};

} // namespace

TAspectSkin AspectSkin(const TQxbsSkinData& skin, TGenreSkin genre)
{
    const TLigneAspect& ligne = TableAspects[static_cast<size_t>(genre)];
    const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
    TAspectSkin aspect;
    for (size_t i = 0; i < NombrePartiesSkin; ++i)
        if (ligne.Indices[i] >= 0)
            aspect.Couleurs[i] = jeu.Couleurs[static_cast<size_t>(ligne.Indices[i])];
    aspect.Police = ligne.Police;
    aspect.Impose = ligne.Impose;
    return aspect;
}

TColor PoliceAspectSkin(QWidget& controle, TQxbsSkinData& skin, TGenreSkin genre)
{
    return CopierPoliceSkin(controle, skin, TableAspects[static_cast<size_t>(genre)].Police);
}

TImageEtatSkin ImageEtatSkin(const TQxbsSkinData& skin, const TElementSkin& element, TEtatSkin etat)
{
    const QImage& normale = element.Image("Normal");
    const QImage& survol = element.Image("Survol").isNull() ? normale : element.Image("Survol");
    const QImage& presse = element.Image("Presse").isNull() ? survol : element.Image("Presse");
    const QImage& inactive = element.Image("Inactif");
    TImageEtatSkin r;
    r.Image = &normale;
    r.Texte = QCouleur(element.Couleur("TexteNormal", clBlack));
    switch (etat) {
    case TEtatSkin::Inactif:
        if (!inactive.isNull())
            r.Image = &inactive;
        r.Texte = QCouleur(skin.CouleurTexteInactif);
        break;
    case TEtatSkin::Presse:
        r.Image = &presse;
        r.Retrait = 5;
        r.Texte = QCouleur(element.Couleur("TextePresse", clBlack));
        r.Gras = true;
        break;
    case TEtatSkin::Survol:
        r.Image = &survol;
        r.Retrait = 3;
        r.Texte = QCouleur(element.Couleur("TexteSurvol", clBlack));
        r.Gras = true;
        break;
    case TEtatSkin::Normal:
        break;
    }
    return r;
}

QImage ImageSansCouleurCle(const QImage& image, QRgb cle)
{
    QImage sortie = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sortie.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(sortie.scanLine(y));
        for (int x = 0; x < sortie.width(); ++x)
            if ((ligne[x] | 0xFF000000u) == (cle | 0xFF000000u))
                ligne[x] = 0;
    }
    return sortie.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
