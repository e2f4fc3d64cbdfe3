/*
 * Feeds the section title's layout and painting with a bullet taken from the skin. The three
 * bullet overrides first call ChercherEntreePuce, which copies the skin entry's area, key colour
 * and picture into members once it is found. Until then they fall back on an 8 × 8 disc.
 */
#include "controls/panels/QxSkinPuceTitre.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QPainter>

TQxSkinPuceTitre::TQxSkinPuceTitre(QWidget* parent) : TQxPuceTitre(parent), TSkinnableDelegue<TQxCustomSkinnable>(this, [this](TQxbsSkinData* s) { AppliquerSkinData(s); })
{
    // GraphiquePuce calls SetPicture during painting; with the flag on, each paint would request
    // another.
    FRepeindreSurImage = false;
}

void TQxSkinPuceTitre::ChercherEntreePuce()
{
    if (FEntreeTrouvee)
        return;
    TQxbsSkinData* skin = FSkin.QxSkinData();
    // Nothing is recorded on failure, so the next call tries again, for instance once a skin has
    // been loaded.
    if (skin == nullptr || skin->EstVide())
        return;
    const TElementSkin* entree = skin->Element("puce");
    if (entree == nullptr)
        return;
    FEntreeTrouvee = true;
    FRectangle = entree->Zone("puce");
    FTransparente = entree->Couleur("transparent", 0);
    FImageSkin = entree->Image("puce");
}

int32_t TQxSkinPuceTitre::LargeurPuce()
{
    ChercherEntreePuce();
    return FEntreeTrouvee ? FRectangle.width() : 8;
}

int32_t TQxSkinPuceTitre::HauteurPuce()
{
    ChercherEntreePuce();
    return FEntreeTrouvee ? FRectangle.height() : 8;
}

const QImage* TQxSkinPuceTitre::GraphiquePuce()
{
    ChercherEntreePuce();
    if (!FEntreeTrouvee || FImageSkin.isNull() || FRectangle.isEmpty()) {
        FGraphique = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so the area around the disc must be cleared.
        FGraphique.fill(Qt::transparent);
        QPainter p(&FGraphique);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QCouleur(CouleurBordureParDefaut));
        p.drawEllipse(0, 0, 8, 8);
    } else {
        FGraphique = FImageSkin.copy(FRectangle).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // 0, also the default when the entry gives no colour, means that no colour is made
        // transparent.
        if (FTransparente != 0)
            FGraphique = ImageSansCouleurCle(FGraphique, QCouleur(FTransparente).rgb());
    }
    SetPicture(FGraphique);
    // Points to a member rebuilt on each call: use it before calling again, and do not delete it.
    return &FGraphique;
}

void TQxSkinPuceTitre::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    ChercherEntreePuce();
    const TAspectSkin aspect = AspectSkin(*skin, TGenreSkin::PuceTitre);
    // Color() may be the parent panel's. If that already matches, SetColor is not called and the
    // label goes on following the panel.
    if (Color() != aspect.Couleur(TPartieSkin::Fond))
        SetColor(aspect.Couleur(TPartieSkin::Fond));
    if (CouleurTrait() != aspect.Couleur(TPartieSkin::Trait))
        SetCouleurTrait(aspect.Couleur(TPartieSkin::Trait));
    SetCouleurPolice(PoliceAspectSkin(*this, *skin, TGenreSkin::PuceTitre));
    update();
}

void TQxSkinPuceTitre::paintEvent(QPaintEvent* e)
{
    FSkin.VerifierSkinData();
    TQxPuceTitre::paintEvent(e);
}
