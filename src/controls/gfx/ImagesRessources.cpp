/*
 * Finds the program's pictures on disk by kind and name, gives a blank one when reading fails, and
 * prepares pictures for drawing: text written on, a key colour made transparent, centring,
 * flattening on a background. A load settles the name first, then tries the language module's
 * folder and, failing that, the installed data. The colour-blind mode and the declared variants
 * sit in one shared state, so they must be set before the loads they are meant to affect.
 */
#include "controls/gfx/ImagesRessources.h"

#include "controls/gfx/Couleurs.h"
#include "framework/base/ModuleDeLangue.h"
#include "platform/Installation.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

namespace fs = std::filesystem;

namespace {

// Orders strings by their lower-case bytes, so that a set or map takes "Logo" and "LOGO" for one
// key. The cast is needed because std::tolower is undefined for negative char values, which
// accented letters can give.
struct SansCasse {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }
};

struct EtatImages {
    uint8_t ModeDaltonien = 0;
    std::set<std::string, SansCasse> Variantes;
};

// Built on the first call, so code that runs during static initialisation can already declare
// variants.
EtatImages& EtatImagesGlobal()
{
    static EtatImages etat;
    return etat;
}

const char* Extension(TClasseGraphique classe)
{
    switch (classe) {
    case TClasseGraphique::Bitmap: return ".bmp";
    case TClasseGraphique::Icone: return ".ico";
    case TClasseGraphique::Png: return ".png";
    case TClasseGraphique::Jpeg: return ".jpg";
    }
    return "";
}

// A PNG picture "logo" gives "TQxPngObject-#logo". Declaring and looking up both build the key
// here, so the two forms agree.
std::string Cle(TClasseGraphique classe, const std::string& nom)
{
    return std::string(NomClasseGraphique(classe)) + "-#" + nom;
}

// A name that could leave the pictures folder is no picture of ours.
bool NomAcceptable(const std::string& nom)
{
    return !nom.empty() && nom.find('/') == std::string::npos && nom.find('\\') == std::string::npos
           && nom != "." && nom != "..";
}

// Pictures are asked for by their resource name, whose case the callers do not agree on: the folder is
// listed once and a name is found whatever its case.
fs::path CheminSansCasse(const fs::path& images, const std::string& fichier)
{
    struct Liste {
        fs::file_time_type Date;
        std::map<std::string, std::string, SansCasse> Noms;
    };
    static std::mutex verrou;
    static std::map<fs::path, Liste> listes;
    // Held for the whole search, since a refresh replaces a shared list in place.
    const std::lock_guard<std::mutex> garde(verrou);
    std::error_code ec;
    const fs::file_time_type date = fs::last_write_time(images, ec);
    if (ec)
        return {};
    auto [it, nouveau] = listes.try_emplace(images);
    // Adding, removing or renaming a file changes the folder's date, which has the list read
    // again. Of two names that differ only by case, emplace keeps the first one listed.
    if (nouveau || it->second.Date != date) {
        it->second = Liste{date, {}};
        for (fs::directory_iterator d(images, ec), fin; !ec && d != fin; d.increment(ec))
            it->second.Noms.emplace(d->path().filename().string(), d->path().filename().string());
    }
    const auto trouve = it->second.Noms.find(fichier);
    return trouve == it->second.Noms.end() ? fs::path() : images / trouve->second;
}

bool LireFichier(const fs::path& dossier, TClasseGraphique classe, const std::string& nom, QImage& image)
{
    fs::path chemin = dossier / "images" / (nom + Extension(classe));
    std::error_code ec;
    // The exact name is tried first, which spares the folder listing when the case is right.
    if (!fs::is_regular_file(chemin, ec))
        chemin = CheminSansCasse(dossier / "images", nom + Extension(classe));
    if (chemin.empty() || !fs::is_regular_file(chemin, ec))
        return false;
    QImage lue;
    if (!lue.load(QString::fromStdString(chemin.string())) || lue.isNull())
        return false;
    // The format records whether the file had transparency, which EcrireTexteSurImage asks later.
    // `image` is written only here, so a failed read leaves the caller's picture as it was.
    image = lue.hasAlphaChannel() ? lue.convertToFormat(QImage::Format_ARGB32)
                                  : lue.convertToFormat(QImage::Format_RGB32);
    return true;
}

} // namespace

const char* NomClasseGraphique(TClasseGraphique classe)
{
    switch (classe) {
    case TClasseGraphique::Bitmap: return "TBitmap";
    case TClasseGraphique::Icone: return "TIcon";
    case TClasseGraphique::Png: return "TQxPngObject";
    case TClasseGraphique::Jpeg: return "TJPEGImage";
    }
    return "";
}

bool LireImageRessource(TClasseGraphique classe, const std::string& nom, QImage& image)
{
    // The prefix needs both mode 1 and a declaration for this very kind: with "logo" declared as a
    // PNG, the PNG is read as "Daltonienlogo" while a bitmap "logo" keeps its name.
    const std::string nomLu = ModeDaltonien() == 1 && AVarianteDaltonien(classe, nom) ? "Daltonien" + nom : nom;
    if (!NomAcceptable(nomLu))
        return false;
    if (const auto dossier = DossierDuModule(ModuleDeRessourcesProgramme()))
        if (LireFichier(*dossier, classe, nomLu, image))
            return true;
    return LireFichier(DossierDonneesInstallation(), classe, nomLu, image);
}

QImage ChargerImageRessource(TClasseGraphique classe, const std::string& nom)
{
    QImage image;
    if (LireImageRessource(classe, nom, image))
        return image;
    // The PNG blank has an alpha channel, so text written on it keeps a transparent ground.
    if (classe == TClasseGraphique::Png) {
        image = QImage(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    } else {
        image = QImage(2, 2, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    return image;
}

void FixerModeDaltonien(uint8_t mode)
{
    EtatImagesGlobal().ModeDaltonien = mode;
}

uint8_t ModeDaltonien()
{
    return EtatImagesGlobal().ModeDaltonien;
}

void DeclarerVarianteDaltonien(TClasseGraphique classe, const std::string& nom)
{
    EtatImagesGlobal().Variantes.insert(Cle(classe, nom));
}

bool EstVarianteDeclaree(const std::string& cle)
{
    return EtatImagesGlobal().Variantes.count(cle) != 0;
}

bool AVarianteDaltonien(TClasseGraphique classe, const std::string& nom)
{
    return EstVarianteDeclaree(Cle(classe, nom));
}

void OublierVariantesDaltonien()
{
    EtatImagesGlobal().Variantes.clear();
}

void EcrireTexteSurImage(QImage& image, const QString& texte, const QString& police, uint8_t style,
                         TColor couleur, int32_t taille)
{
    if (image.isNull())
        return;
    // A picture with transparency is written on over fuchsia, which stays its transparent colour.
    const bool transparente = image.hasAlphaChannel();
    QImage travail(image.size(), QImage::Format_RGB32);
    travail.fill(QCouleur(clFuchsia));
    {
        // The inner block ends the painter before `travail` is copied or converted, as an image
        // must not be shared while it is painted on.
        QPainter peintre(&travail);
        peintre.drawImage(0, 0, image);
        QFont font(police);
        font.setPointSize(std::max(taille, 1));
        font.setBold(style & fsGras);
        font.setItalic(style & fsItalique);
        font.setUnderline(style & fsSouligne);
        font.setStrikeOut(style & fsBarre);
        peintre.setFont(font);
        peintre.setPen(QCouleur(couleur));
        const QFontMetrics mesure(font);
        // Each half is rounded down: 11 pixels of text on a 32-pixel picture start at 16 - 5 = 11.
        // Text wider than the picture gives a negative x and is cut on both sides.
        const int x = travail.width() / 2 - mesure.horizontalAdvance(texte) / 2;
        const int y = travail.height() / 2 - mesure.height() / 2;
        // drawText takes the baseline, hence the ascent added to the top of the line.
        peintre.drawText(QPoint(x, y + mesure.ascent()), texte);
    }
    if (!transparente) {
        image = travail;
        return;
    }
    // The conversion makes every pixel opaque; those that still show the fuchsia ground are then
    // cleared, with alpha masked out of the comparison.
    QImage resultat = travail.convertToFormat(QImage::Format_ARGB32);
    const QRgb fuchsia = QCouleur(clFuchsia).rgb();
    for (int y = 0; y < resultat.height(); ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == (fuchsia & 0xFFFFFF))
                ligne[x] = 0;
    }
    image = resultat;
}

QImage ImageSansFuchsia(const QImage& image)
{
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb fuchsia = QCouleur(clFuchsia).rgb() & 0xFFFFFF;
    for (int y = 0; y < resultat.height(); ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == fuchsia)
                ligne[x] = 0;
    }
    return resultat;
}

// Each axis is treated alone: a width of 16 in a rectangle 21 wide starting at 10 is drawn at 10 +
// 5 / 2 = 12. A larger picture is not clipped here.
void DessinerGraphiqueCentre(const QImage& image, QPainter& peintre, const QRect& rect)
{
    const int x = image.width() < rect.width() ? rect.left() + (rect.width() - image.width()) / 2 : rect.left();
    const int y = image.height() < rect.height() ? rect.top() + (rect.height() - image.height()) / 2 : rect.top();
    peintre.drawImage(x, y, image);
}

// `image` and `bitmap` must be two different objects, because the target is replaced before the
// source is drawn.
void DessinerDansBitmap(const QImage& image, QImage& bitmap, TColor fond)
{
    bitmap = QImage(image.size(), QImage::Format_RGB32);
    bitmap.fill(QCouleur(fond));
    QPainter peintre(&bitmap);
    peintre.drawImage(0, 0, image);
}

TTraitementImageEcriture::TTraitementImageEcriture(TClasseGraphique classe, std::string nomRessource, QString texte,
                                                   QString police, int32_t taille, TColor couleur, uint8_t style)
    : FClasse(classe), FNomRessource(std::move(nomRessource)), FTexte(std::move(texte)), FPolice(std::move(police)),
      FTaille(taille), FCouleur(couleur), FStyle(style)
{
}

QImage TTraitementImageEcriture::Executer()
{
    QImage image = ChargerImageRessource(FClasse, FNomRessource);
    EcrireTexteSurImage(image, FTexte, FPolice, FStyle, FCouleur, FTaille);
    return image;
}

// Unlike ImageSansFuchsia, this compares whole ARGB values, so a pixel of the same colour but
// another alpha is kept. The null test comes first because a null picture has no corner to read.
QImage AvecCoinTransparent(const QImage& bitmap)
{
    if (bitmap.isNull())
        return bitmap;
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (ligne[x] == transparent)
                ligne[x] = 0;
    }
    return image;
}
