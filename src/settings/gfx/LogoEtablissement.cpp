/*
 * Holds one logo as a pair, the stored bitmap bytes and the picture decoded from them, and paints
 * headings with it. Bytes from a base are checked by their header before they reach the decoder,
 * and saving returns those same bytes rather than a new encoding of the picture. A picture file
 * takes a separate path: it is scaled and encoded into the caller's variables, and the held logo
 * changes only when bytes are passed to ChargerLogo. Drawing falls back on the built-in picture
 * when none could be decoded.
 */
#include "settings/gfx/LogoEtablissement.h"
#include "framework/base/Crochets.h"

#include "controls/gfx/ImagesRessources.h"
#include "framework/base/Octets.h"
#include "settings/FluxInfosBase.h"
#include "settings/ParametresLogo.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace logo_etablissement {

// ChargerLogo replaces both together, so filled bytes beside a null picture mean that the stream
// did not decode.
std::vector<uint8_t> Flux;
QImage Image;

// The image reader's own limit, in MiB, above the largest picture the bound lets through.
constexpr int LimiteAllocationMo = int(OctetsMaxLogo >> 20) + 1;

} // namespace logo_etablissement

bool EnteteLogoAdmise(std::span<const uint8_t> flux)
{
    using octets::GetU16, octets::GetU32;
    // The file header (14 bytes), then the picture's header: 12 bytes of 16-bit sizes, or 40 to 124 of 32-bit ones.
    if (flux.size() > OctetsMaxLogo || flux.size() < 26 || flux[0] != 'B' || flux[1] != 'M')
        return false;
    // At least 26 bytes are present here, enough for the short header, whose last field ends at
    // offset 25. The long form reads up to offset 29, hence its own test for 30 bytes.
    const uint8_t* p = flux.data();
    const uint32_t entete = GetU32(p + 14);
    int64_t largeur = 0, hauteur = 0;
    uint32_t plans = 0, bits = 0;
    if (entete == 12) {
        largeur = GetU16(p + 18), hauteur = GetU16(p + 20);
        plans = GetU16(p + 22), bits = GetU16(p + 24);
    } else if (entete >= 40 && entete <= 124 && flux.size() >= 30) {
        // The 64-bit variables let the most negative 32-bit height change sign without overflow.
        largeur = int32_t(GetU32(p + 18)), hauteur = int32_t(GetU32(p + 22)); // negative: top-down
        plans = GetU16(p + 26), bits = GetU16(p + 28);
        hauteur = hauteur < 0 ? -hauteur : hauteur;
    } else {
        return false;
    }
    const bool profondeur = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // The sides alone are not enough: 8192 x 8192 passes them but has four times the pixels
    // allowed, while 8192 x 2048 is exactly at the bound.
    return plans == 1 && profondeur && largeur > 0 && hauteur > 0 && largeur <= CoteMaxLogo &&
           hauteur <= CoteMaxLogo && largeur * hauteur <= int64_t(PixelsMaxLogo);
}

namespace logo_etablissement {

QImage Decoder(std::span<const uint8_t> flux)
{
    if (!EnteteLogoAdmise(flux))
        return {};
    const QByteArray octets(reinterpret_cast<const char*>(flux.data()), qsizetype(flux.size()));
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    // The bitmap reader alone: bytes that claim to be another kind of picture are not handed to it.
    QImageReader lecteur(&tampon, "bmp");
    lecteur.setAutoDetectImageFormat(false);
    // The limit comes to 65 MiB; the largest admitted picture takes 64 MiB at four bytes a pixel.
    lecteur.setAllocationLimit(LimiteAllocationMo);
    QImage image = lecteur.read();
    if (image.width() <= 0 || image.height() <= 0)
        return {};
    return image;
}

} // namespace logo_etablissement

void ChargerLogo(std::span<const uint8_t> flux)
{
    using namespace logo_etablissement;
    // The span must not point into Flux itself, since assign may overwrite or free the bytes it is
    // reading.
    Flux.assign(flux.begin(), flux.end());
    Image = flux.empty() ? QImage() : Decoder(flux);
}

std::vector<uint8_t> SauverLogo()
{
    return logo_etablissement::Flux;
}

void ViderLogo()
{
    ChargerLogo({});
}

void LibererLogo()
{
    ViderLogo();
    // Emptying the vector keeps its capacity; this asks for that memory back too.
    logo_etablissement::Flux.shrink_to_fit();
}

bool LogoEtablissementVide()
{
    return logo_etablissement::Flux.empty();
}

const QImage& ImageLogoEtablissement()
{
    return logo_etablissement::Image;
}

QImage ImageLogoParDefaut()
{
    return ChargerImageRessource(TClasseGraphique::Png, "LogoParDefaut");
}

QImage ImageLogoAffichee()
{
    // A logo that is kept but undecodable also shows the built-in picture, although
    // LogoEtablissementVide returns false for it.
    return logo_etablissement::Image.isNull() ? ImageLogoParDefaut() : logo_etablissement::Image;
}

bool LireFichierLogo(const QString& chemin, std::vector<uint8_t>& flux, QImage& image)
{
    // A larger picture is brought within the bound that the reading of a base holds the logo to; the
    // reader scales it as it decodes where its format allows.
    const auto dansLaBorne = [](QSize taille) {
        // For example 10000 x 5000 first becomes 8192 x 4096, still twice the pixels allowed, then
        // is scaled by the square root of one half to 5793 x 2896.
        if (taille.width() > CoteMaxLogo || taille.height() > CoteMaxLogo)
            taille = taille.scaled(QSize(CoteMaxLogo, CoteMaxLogo), Qt::KeepAspectRatio);
        const double pixels = double(taille.width()) * taille.height();
        if (pixels > double(PixelsMaxLogo))
            taille = (QSizeF(taille) * std::sqrt(double(PixelsMaxLogo) / pixels)).toSize();
        // A very thin picture can round down to a zero side: 100000 x 2 gives 8192 x 0, raised
        // here to 8192 x 1.
        return taille.expandedTo(QSize(1, 1));
    };
    QImageReader lecteur(chemin);
    const QSize annoncee = lecteur.size();
    if (annoncee.isValid() && dansLaBorne(annoncee) != annoncee)
        lecteur.setScaledSize(dansLaBorne(annoncee));
    QImage lue = lecteur.read();
    if (lue.isNull() || lue.width() <= 0 || lue.height() <= 0)
        return false;
    // Needed when the file did not announce its size before decoding, so that no scaled size could
    // be requested.
    if (const QSize taille = dansLaBorne(lue.size()); taille != lue.size())
        lue = lue.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    if (!lue.save(&tampon, "BMP"))
        return false;
    const QByteArray& octets = tampon.data();
    flux.assign(reinterpret_cast<const uint8_t*>(octets.constData()),
                reinterpret_cast<const uint8_t*>(octets.constData()) + octets.size());
    image = std::move(lue);
    return true;
}

void DessinerEntete(QPainter& destination, const QRect& a, bool impression, const QImage* apercu)
{
    const TParametresLogo p = ParametresLogoCourants();
    const int32_t w = a.width(), h = a.height();
    destination.save();
    destination.setClipRect(a);

    // With the logo hidden the box stays empty, and the text area is then the whole rectangle on
    // either side setting.
    QRect boite(a.topLeft(), QSize(0, 0));
    if (p.AfficherLogo) {
        // The product is taken in 64 bits before dividing: a logo width of 63 in a rectangle 1000
        // wide gives 63 x 1000 / 252 = 250.
        boite.setSize(QSize(int32_t(int64_t(p.LargeurLogo) * w / LargeurEntete),
                            int32_t(int64_t(p.HauteurLogo) * h / HauteurEntete)));
        const QImage image = !impression && apercu != nullptr ? *apercu : ImageLogoAffichee();
        if (boite.width() > 0 && boite.height() > 0 && !image.isNull())
            destination.drawImage(boite, image);
    }
    // Right of the box and under it.
    const QRect droite(QPoint(a.left() + boite.width(), a.top()), a.bottomRight());
    const QRect dessous(QPoint(a.left(), a.top() + boite.height()), a.bottomRight());
    // The two areas overlap at the lower right and leave out only the logo box, so clearing them
    // does not erase the picture just drawn.
    destination.fillRect(droite, Qt::white);
    destination.fillRect(dessous, Qt::white);

    QRect zone = p.TexteADroite ? droite : dessous;
    if (p.AfficherTexte && zone.width() > 0 && zone.height() > 0) {
        const int32_t marge = QFontMetrics(destination.font()).horizontalAdvance(QLatin1Char('i'));
        zone.adjust(marge, 0, -marge, 0);
        int32_t decalage = std::min(10, zone.height());
        destination.setPen(Qt::black);
        for (int32_t i = 0; i < NombreLignesEntete && zone.width() > 0; ++i) {
            const QFont sauvee = destination.font();
            QFont police = sauvee;
            const int16_t style = p.StylesLignes[size_t(i)];
            // Style 1 is italic, 2 bold, 3 both; any other value is plain.
            police.setItalic(style == 1 || style == 3);
            police.setBold(style == 2 || style == 3);
            const std::string& nom = i == 0 ? p.Police1 : p.Police2;
            if (!nom.empty())
                police.setFamily(QString::fromStdString(nom));
            // The clamp keeps the size positive, as Qt requires. In print, size 12 in a text area
            // 168 high becomes 12 x 168 / 84 = 24 points.
            const int16_t taille = std::clamp<int16_t>(p.TaillesLignes[size_t(i)], 1, 200);
            if (impression)
                police.setPointSizeF(std::max(1.0, double(taille) * zone.height() / HauteurEntete));
            else
                police.setPointSize(taille);
            destination.setFont(police);
            const QFontMetrics mesure(destination.font());
            QString ligne = QString::fromStdString(p.LignesTexte[size_t(i)]);
            // A character stored as a surrogate pair is removed whole, so the cut never leaves
            // half of one at the end.
            while (!ligne.isEmpty() && mesure.horizontalAdvance(ligne) > zone.width())
                ligne.chop(ligne.size() >= 2 && ligne.back().isLowSurrogate() ? 2 : 1);
            const int32_t largeur = mesure.horizontalAdvance(ligne);
            int32_t x = zone.left();
            // In an area 200 wide, a line of 80 starts 60 from the left when centred and 120 when
            // right-aligned; other values keep it left.
            if (p.AlignementTexte == 1)
                x = zone.left() + (zone.width() - largeur) / 2;
            else if (p.AlignementTexte == 2)
                x = zone.left() + zone.width() - largeur;
            if (!ligne.isEmpty())
                destination.drawText(QRect(x, zone.top() + decalage, largeur, mesure.height()),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ligne);
            // An empty line still takes its height. The cap holds further lines at the bottom edge
            // once the area is full.
            decalage = std::min(decalage + mesure.height(), zone.height());
            // Each line starts again from the painter's own font; otherwise an empty Police2 would
            // inherit the family set for the first line.
            destination.setFont(sauvee);
        }
    }
    destination.restore();
}

void InscrireLogoEtablissement()
{
    VOK_UNITE_INSCRITE();
    CrochetsInfosBase& c = CrochetsFluxInfosBase();
    c.SauverLogo = SauverLogo;
    c.ChargerLogo = ChargerLogo;
    c.ViderLogo = ViderLogo;
}
