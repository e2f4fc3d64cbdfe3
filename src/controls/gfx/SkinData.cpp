/*
 * Holds a skin's images, fonts, elements and colour set, and recolours the images when the set
 * changes. Loading stores the decoded pictures and then the first set, at which point each picture
 * is kept as an original. Every later set starts again from those originals, so changes do not
 * pile up. The recolouring maps known colours directly and derives the others from two piecewise
 * linear curves, for value and saturation, combined with a single hue.
 */
#include "controls/gfx/SkinData.h"

#include "framework/files/FichierSkin.h"

#include <algorithm>
#include <cctype>

namespace {

using U = TUtilitairesCouleur;

std::string Majuscules(std::string texte)
{
    // The cast to unsigned char is required: std::toupper is undefined for the negative values a
    // plain char can hold.
    for (char& c : texte)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return texte;
}

bool MemeNom(const std::string& a, const std::string& b)
{
    return Majuscules(a) == Majuscules(b);
}

// The caller takes ownership of the returned object.
TPoliceSkin* NouvellePolice(bool gras, TColor couleur)
{
    auto* police = new TPoliceSkin;
    police->Police = QFont(QStringLiteral("Arial"), 8);
    police->Police.setBold(gras);
    police->Couleur = couleur;
    return police;
}

} // namespace

// ---- TDroitesParMorceaux

void TDroitesParMorceaux::AjouterPoint(double x, double y)
{
    auto it = std::find_if(FPoints.begin(), FPoints.end(), [x](const TPoint2D& p) { return p.x >= x; });
    if (it != FPoints.end() && it->x == x)
        return;
    FPoints.insert(it, TPoint2D{x, y});
    FSegments.clear();
}

bool TDroitesParMorceaux::ConstruireSegments()
{
    FSegments.clear();
    if (FPoints.size() < 2)
        return false;
    for (size_t i = 0; i + 1 < FPoints.size(); ++i)
        FSegments.emplace_back(FPoints[i], FPoints[i + 1]);
    return true;
}

// Uses the segment starting at the last point not beyond x. Through (0, 0), (40, 60) and (100,
// 100), x = 70 falls on the second segment and gives 80. Outside the points, the first or last
// segment is extended. Returns false, leaving y untouched, with fewer than two points or on a
// vertical segment.
bool TDroitesParMorceaux::Valeur(double x, double& y)
{
    if (FSegments.empty() && !ConstruireSegments())
        return false;
    size_t i = 0;
    while (i + 1 < FPoints.size() && FPoints[i + 1].x <= x)
        ++i;
    // At or past the last point, i is the index of that point, one more than the last segment's.
    i = std::min(i, FSegments.size() - 1);
    const TDroite2D& d = FSegments[i];
    if (d.B() == 0)
        return false;
    y = -(d.A() * x + d.C()) / d.B();
    return true;
}

// ---- TBitmapChangeColor

TBitmapChangeColor::TBitmapChangeColor() : Correspondances(0, false)
{
}

// Only the low 24 bits are kept, matching the keys TransformerCouleur looks up. Pairs must be
// added before the first Transformer: the curves are built once, and a later pair would not bend
// them.
void TBitmapChangeColor::AjouterCorrespondance(TColor source, TColor nouvelle)
{
    Correspondances.Affecter(static_cast<uint32_t>(source & 0xFFFFFF), static_cast<uint32_t>(nouvelle & 0xFFFFFF));
}

bool TBitmapChangeColor::Preparer()
{
    uint32_t source = 0, nouvelle = 0;
    for (bool ok = Correspondances.PremierCouple(source, nouvelle); ok;
         ok = Correspondances.CoupleSuivant(source, nouvelle)) {
        double hs, vs, ss, hn, vn, sn;
        U::CouleurVersTSV(static_cast<TColor>(source), hs, vs, ss);
        U::CouleurVersTSV(static_cast<TColor>(nouvelle), hn, vn, sn);
        FonctionValeur.AjouterPoint(vs, vn);
        FonctionSaturation.AjouterPoint(ss, sn);
        // The first hue other than 0 met among the new colours serves for every derived colour; 0
        // stands for "not found yet".
        if (Teinte == 0)
            Teinte = hn;
    }
    // The end points come last so that a pair already giving a value for 0 or 100 takes
    // precedence, AjouterPoint ignoring a repeated x.
    for (TDroitesParMorceaux* f : {&FonctionValeur, &FonctionSaturation}) {
        f->AjouterPoint(0, 0);
        f->AjouterPoint(100, 100);
    }
    return FonctionValeur.NombrePoints() > 1;
}

// Returns false when the pixel must stay as it is. The exclusions come before the table is used,
// so black and white never change even if a pair names them, nor does a grey while IgnorerGris is
// set.
bool TBitmapChangeColor::TransformerCouleur(uint32_t pixel, uint32_t& nouveau)
{
    const uint32_t rvb = pixel & 0xFFFFFF;
    if (IgnorerTransparent && rvb == static_cast<uint32_t>(U::InverserRougeBleu(CouleurTransparente)))
        return false;
    if (IgnorerGris && U::EstGrisRVB(pixel))
        return false;
    // The pixel has red in its high colour byte, while the table is keyed in TColor order:
    // 0x102030 is looked up as 0x302010.
    const uint32_t c = static_cast<uint32_t>(U::InverserRougeBleu(static_cast<TColor>(rvb)));
    const bool connue = Correspondances.ContientCle(c);
    if ((SeulementConnues && !connue) || c == 0xFFFFFF || c == 0)
        return false;
    uint32_t n;
    if (connue) {
        n = Correspondances.Valeur(c);
    } else {
        double h, v, s, v2, s2;
        U::CouleurVersTSV(static_cast<TColor>(c), h, v, s);
        if (!FonctionValeur.Valeur(v, v2) || !FonctionSaturation.Valeur(s, s2))
            return false;
        n = static_cast<uint32_t>(U::TSVVersCouleur(std::clamp(v2, 0.0, 100.0), std::clamp(s2, 0.0, 100.0), Teinte));
        // The derived colour joins the table, so the next pixel of this colour, in this image or
        // another one handled by the same object, skips the curves.
        Correspondances.Affecter(c, n);
    }
    // The alpha byte comes from the pixel itself; the table knows nothing of it.
    nouveau = (pixel & 0xFF000000) | static_cast<uint32_t>(U::InverserRougeBleu(static_cast<TColor>(n)));
    return true;
}

bool TBitmapChangeColor::Transformer(QImage& image)
{
    if (image.width() == 0 || image.height() == 0)
        return false;
    // The loop below reads each pixel as one 32-bit word with plain, not premultiplied, colours,
    // so any other format is converted first.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (FonctionValeur.NombrePoints() == 0)
        Preparer();
    // Pictures are runs of one colour: the last answer serves the next equal pixel.
    uint32_t precedent = 0, resultat = 0;
    bool change = false, connu = false;
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches the image from copies that share its pixels, which is what leaves the
        // stored originals intact.
        auto* ligne = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t pixel = ligne[x];
            // The flag is needed because 0 is itself a possible pixel value and could not mark "no
            // previous pixel".
            if (!connu || pixel != precedent) {
                precedent = pixel;
                connu = true;
                change = TransformerCouleur(pixel, resultat);
            }
            if (change)
                ligne[x] = resultat;
        }
    }
    return true;
}

// ---- TElementSkin

const QImage& TElementSkin::Image(const std::string& nom) const
{
    // A reference is returned, so the fallback has to outlive the call; hence a static null image.
    static const QImage aucune;
    const auto it = Images.find(nom);
    return it != Images.end() ? it->second : aucune;
}

QRect TElementSkin::Zone(const std::string& nom) const
{
    const auto it = Zones.find(nom);
    return it != Zones.end() ? it->second : QRect();
}

TColor TElementSkin::Couleur(const std::string& nom, TColor defaut) const
{
    const auto it = Couleurs.find(nom);
    return it != Couleurs.end() ? it->second : defaut;
}

// ---- TQxbsSkinData

TQxbsSkinData::TQxbsSkinData()
{
    // Six fonts to start with: 3 is bold white, 5 is bold black, the others are regular black.
    for (int i = 0; i < 6; ++i)
        FPolices.emplace_back(NouvellePolice(i == 3 || i == 5, i == 3 ? clWhite : clBlack));
}

TQxbsSkinData::~TQxbsSkinData() = default;

bool TQxbsSkinData::ChargerFichier(const std::string& chemin, std::string& raison)
{
    // Loading works once per object; a second call is refused and changes nothing.
    if (!FSkinJeuxCouleurs.EstVide() || !FImagesSkin.empty()) {
        raison = "l'apparence est déjà chargée";
        return false;
    }
    TContenuSkin contenu;
    if (!LireFichierSkin(chemin, contenu, raison))
        return false;
    // An empty set is the mark of "not loaded yet" for the other methods, so a skin without
    // colours cannot be accepted.
    if (contenu.Couleurs.EstVide()) {
        raison = "jeu de couleurs vide (octet 12)";
        return false;
    }
    // Everything is decoded into a local list first, so an unreadable picture leaves the object as
    // it was.
    std::vector<std::pair<std::string, QImage>> images;
    images.reserve(contenu.Images.size());
    for (const TImageFichierSkin& e : contenu.Images) {
        QImage image = QImage::fromData(e.Png.data(), static_cast<int>(e.Png.size()), "PNG");
        if (image.isNull()) {
            raison = "image « " + e.Nom + " » illisible";
            return false;
        }
        images.emplace_back(e.Nom, image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                                  : QImage::Format_RGB32));
    }
    // The images go in before the set: the first SetSkinJeuxCouleurs is what records their
    // originals.
    for (auto& [nom, image] : images)
        AjouterImageSkin(image, nom);
    SetSkinJeuxCouleurs(contenu.Couleurs);
    return true;
}

void TQxbsSkinData::AjouterImageSkin(const QImage& image, const std::string& nom)
{
    ImageNommee e{nom, image, {}, false};
    if (!FSkinJeuxCouleurs.EstVide()) {
        e.Origine = image;
        e.AOrigine = true;
    }
    FImagesSkin.push_back(std::move(e));
}

void TQxbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& jeu)
{
    // The pictures are taken as drawn for the first set, so nothing is recoloured here; it only
    // becomes the reference for later changes.
    if (FSkinJeuxCouleurs.EstVide()) {
        FSkinJeuxCouleurs = jeu;
        FCouleursOrigine = jeu;
        for (std::vector<ImageNommee>* liste : {&FImagesSkin, &FBitmapsPropres})
            for (ImageNommee& e : *liste) {
                e.Origine = e.Image;
                e.AOrigine = true;
            }
        return;
    }
    // Back to the original set and pictures first. With an empty jeu this is the whole effect.
    // Masks are restored as well but stay out of the recolouring, since their colours are not
    // meant as skin colours.
    FSkinJeuxCouleurs = FCouleursOrigine;
    // These pointers lead into the two lists, so nothing may be added to them until the
    // recolouring is done.
    std::vector<QImage*> cible;
    for (ImageNommee& e : FImagesSkin) {
        if (e.AOrigine)
            e.Image = e.Origine;
        if (!EstMasque(e.Nom))
            cible.push_back(&e.Image);
    }
    for (ImageNommee& e : FBitmapsPropres) {
        if (e.AOrigine)
            e.Image = e.Origine;
        cible.push_back(&e.Image);
    }
    // No set at all would darken everything: the originals stay.
    if (!jeu.EstVide()) {
        RecolorerBitmaps(cible, FCouleursOrigine, false, &jeu);
        FSkinJeuxCouleurs = jeu;
    }
}

bool TQxbsSkinData::RecolorerBitmaps(const std::vector<QImage*>& cible, const TJeuxCouleurs& actuelles,
                                     bool seulementConnues, const TJeuxCouleurs* nouvelles)
{
    // Without a given target set, the current one is used.
    const TJeuxCouleurs& but = nouvelles != nullptr ? *nouvelles : FSkinJeuxCouleurs;
    // One object serves the whole list, so a colour derived for one image is reused for the next.
    TBitmapChangeColor changement;
    // Greys are normally left alone, but when the target's colour 6 is grey they are recoloured
    // too.
    if (U::EstGris(but.Couleurs[6]))
        changement.IgnorerGris = false;
    changement.SeulementConnues = seulementConnues;
    for (int i = 6; i >= 0; --i)
        changement.AjouterCorrespondance(actuelles.Couleurs[static_cast<size_t>(i)],
                                         but.Couleurs[static_cast<size_t>(i)]);
    bool ok = true;
    for (QImage* image : cible)
        if (image == nullptr || !changement.Transformer(*image))
            ok = false;
    return ok;
}

bool TQxbsSkinData::RecolorerAvecCouleur(const std::vector<QImage*>& cible, TColor source, bool seulementConnues,
                                         TColor nouvelle)
{
    TBitmapChangeColor changement;
    changement.SeulementConnues = seulementConnues;
    // A single pair bends the curves for all shades. If it takes value 50 to 80, value 25 becomes
    // 40 and value 75 becomes 90.
    changement.AjouterCorrespondance(source, nouvelle);
    bool ok = true;
    for (QImage* image : cible)
        if (image == nullptr || !changement.Transformer(*image))
            ok = false;
    return ok;
}

void TQxbsSkinData::AjouterBitmap(const QImage& image, const std::string& nom)
{
    ImageNommee e{nom, image, {}, false};
    // Registered after the first set: its pixels are taken as drawn for the original set, once and for all,
    // so that later sets recolour from them and not from their own last result.
    if (!FSkinJeuxCouleurs.EstVide()) {
        e.Origine = image;
        e.AOrigine = true;
    }
    // A picture added after a change of set keeps the pixels it came with until the next
    // SetSkinJeuxCouleurs.
    FBitmapsPropres.push_back(std::move(e));
}

// Ignores case and returns the first match, so a later picture of the same name is never found.
// The pointer leads into the vector and may dangle once a picture is added.
TQxbsSkinData::ImageNommee* TQxbsSkinData::Chercher(std::vector<ImageNommee>& liste, const std::string& nom)
{
    for (ImageNommee& e : liste)
        if (MemeNom(e.Nom, nom))
            return &e;
    return nullptr;
}

void TQxbsSkinData::DefinirElement(const std::string& nom, TElementSkin element)
{
    // Stored under the upper-case name, as Element looks it up; defining the same name again
    // replaces the element.
    FElements[Majuscules(nom)] = std::move(element);
}

const TElementSkin* TQxbsSkinData::Element(const std::string& nom) const
{
    const auto it = FElements.find(Majuscules(nom));
    return it != FElements.end() ? &it->second : nullptr;
}

QImage* TQxbsSkinData::ImageSkinNommee(const std::string& nom)
{
    ImageNommee* e = Chercher(FImagesSkin, nom);
    return e != nullptr ? &e->Image : nullptr;
}

QImage* TQxbsSkinData::BitmapNomme(const std::string& nom)
{
    ImageNommee* e = Chercher(FBitmapsPropres, nom);
    return e != nullptr ? &e->Image : nullptr;
}

bool TQxbsSkinData::EstMasque(const std::string& nom)
{
    const std::string m = Majuscules(nom);
    // The marks count anywhere in the name and in either case: "btnMask" is a mask.
    return m.find("MASK") != std::string::npos || m.find("CI_") != std::string::npos;
}

TPoliceSkin* TQxbsSkinData::Police(int32_t index)
{
    if (index < 0 || index > NombrePolices())
        return nullptr;
    // Asking for the index just past the end adds a font, set to the application's default. With
    // six fonts, 6 creates the seventh, while 7 asked for before that gives null. The list keeps
    // ownership of what is returned.
    if (index == NombrePolices()) {
        FPolices.emplace_back(new TPoliceSkin);
        FPolices.back()->Police = QFont();
    }
    return FPolices[static_cast<size_t>(index)].get();
}
