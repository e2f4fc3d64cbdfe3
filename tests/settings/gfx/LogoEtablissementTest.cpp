#include "settings/gfx/LogoEtablissement.h"

#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "settings/ParametresLogo.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <functional>
#include <string>
#include <vector>

namespace {

using vok::test::EtendueEncre;
using vok::test::GardeEmplacementBase;

std::vector<uint8_t> Bitmap(const QImage& image)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&tampon, "BMP"));
    return {tampon.data().begin(), tampon.data().end()};
}

QImage Unie(int w, int h, QColor couleur)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

// A base slot of its own (not the main one, whose reading opens the placement) and no logo, both put back.
class LogoEtablissementTest : public ::testing::Test {
protected:
    GardeEmplacementBase emplacement{5};
    ~LogoEtablissementTest() override { ViderLogo(); }

    static QImage Entete(int w, int h, bool impression)
    {
        QImage image(w + 20, h + 20, QImage::Format_RGB32);
        image.fill(Qt::cyan); // outside the heading
        QPainter peintre(&image);
        DessinerEntete(peintre, QRect(10, 10, w, h), impression);
        return image;
    }
};

TEST_F(LogoEtablissementTest, TheStartUpHandsTheLogoToTheParametersStream)
{
    const CrochetsInfosBase& c = CrochetsFluxInfosBase();
    EXPECT_EQ(c.SauverLogo, &SauverLogo);
    EXPECT_EQ(c.ChargerLogo, &ChargerLogo);
    EXPECT_EQ(c.ViderLogo, &ViderLogo);
}

// The logo goes out with the base's settings and comes back as it was; once removed, the next save writes a
// logo of length 0 and reading it back leaves no logo.
TEST_F(LogoEtablissementTest, TheLogoIsSavedAndReadBackThroughTheParametersStream)
{
    TypeVersion version{};
    InitialiserVersionDuProgramme(version);
    version.Majeure = 13, version.Mineure = 0, version.Revision = 5;
    const std::vector<uint8_t> rouge = Bitmap(Unie(40, 20, Qt::red));
    ChargerLogo(rouge);
    ASSERT_FALSE(LogoEtablissementVide());
    EXPECT_EQ(ImageLogoEtablissement().size(), QSize(40, 20));

    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));
    ViderLogo();
    ASSERT_TRUE(LireInfosBase(flux, version));
    EXPECT_EQ(SauverLogo(), rouge);
    EXPECT_EQ(ImageLogoEtablissement().pixelColor(3, 3), QColor(Qt::red));

    ViderLogo();
    flux.clear();
    ASSERT_TRUE(EcrireInfosBase(flux));
    const uint8_t longueurNulle[] = {0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(longueurNulle), std::end(longueurNulle), flux.end() - 4));
    ChargerLogo(rouge);
    ASSERT_TRUE(LireInfosBase(flux, version));
    EXPECT_TRUE(LogoEtablissementVide());
    EXPECT_TRUE(ImageLogoEtablissement().isNull());
}

// Stored bytes that are no picture are kept for the next save, and the heading shows the built-in logo.
TEST_F(LogoEtablissementTest, BytesThatDoNotDecodeAreKeptAndShowTheBuiltInLogo)
{
    const std::vector<uint8_t> abime = {'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 1, 2, 3};
    ChargerLogo(abime);
    EXPECT_EQ(SauverLogo(), abime);
    EXPECT_TRUE(ImageLogoEtablissement().isNull());
    EXPECT_EQ(ImageLogoAffichee().size(), QSize(84, 84));

    // A header claiming 60000 x 60000 pixels: refused before the image reader sees it, nothing is allocated.
    std::vector<uint8_t> geant = Bitmap(Unie(4, 2, Qt::red));
    octets::PutU32(geant.data() + 18, 60000);
    octets::PutU32(geant.data() + 22, 60000);
    ChargerLogo(geant);
    EXPECT_TRUE(ImageLogoEtablissement().isNull());
    EXPECT_EQ(SauverLogo(), geant);
}

// Our bound on the stored stream's header, case by case, from a bitmap that the program writes.
TEST_F(LogoEtablissementTest, OnlyABitmapHeaderWithinTheBoundReachesTheImageReader)
{
    const std::vector<uint8_t> bitmap = Bitmap(Unie(4, 2, Qt::red));
    ASSERT_EQ(octets::GetU32(bitmap.data() + 14), 40u) << "the writer's picture header";
    struct Cas {
        const char* quoi;
        std::function<void(std::vector<uint8_t>&)> modifier;
        bool admis;
    };
    const auto u32 = [](size_t a, uint32_t v) { return [=](std::vector<uint8_t>& b) { octets::PutU32(b.data() + a, v); }; };
    const auto u16 = [](size_t a, uint16_t v) { return [=](std::vector<uint8_t>& b) { octets::PutU16(b.data() + a, v); }; };
    const std::vector<Cas> cas = {
        {"tel qu'écrit", [](std::vector<uint8_t>&) {}, true},
        {"de haut en bas", u32(22, uint32_t(-2)), true},
        {"côté au plus", u32(18, CoteMaxLogo), true},
        {"côté au-delà", u32(18, CoteMaxLogo + 1), false},
        {"hauteur négative au-delà", u32(22, uint32_t(-(CoteMaxLogo + 1))), false},
        {"hauteur la plus négative", u32(22, 0x80000000u), false},
        {"trop de points", [](std::vector<uint8_t>& b) { octets::PutU32(b.data() + 18, 4097); octets::PutU32(b.data() + 22, 4096); }, false},
        {"largeur nulle", u32(18, 0), false},
        {"deux plans", u16(26, 2), false},
        {"profondeur inconnue", u16(28, 3), false},
        {"en-tête inconnu", u32(14, 20), false},
        {"autre signature", [](std::vector<uint8_t>& b) { b[0] = 0x89; b[1] = 'P'; }, false},
        {"coupé dans l'en-tête", [](std::vector<uint8_t>& b) { b.resize(25); }, false},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> b = bitmap;
        c.modifier(b);
        EXPECT_EQ(EnteteLogoAdmise(b), c.admis) << c.quoi;
    }
    // The small header of the older bitmaps: 16-bit sizes.
    std::vector<uint8_t> ancien(26 + 2 * 3 + 8, 0);
    ancien[0] = 'B', ancien[1] = 'M';
    octets::PutU32(ancien.data() + 2, uint32_t(ancien.size()));
    octets::PutU32(ancien.data() + 10, 32);
    octets::PutU32(ancien.data() + 14, 12);
    octets::PutU16(ancien.data() + 18, 2), octets::PutU16(ancien.data() + 20, 2);
    octets::PutU16(ancien.data() + 22, 1), octets::PutU16(ancien.data() + 24, 1);
    EXPECT_TRUE(EnteteLogoAdmise(ancien));
    octets::PutU16(ancien.data() + 18, uint16_t(CoteMaxLogo + 1));
    EXPECT_FALSE(EnteteLogoAdmise(ancien));
    // A stream above the bytes of the bound is refused whatever its header says.
    std::vector<uint8_t> lourd(OctetsMaxLogo + 1, 0);
    std::copy(bitmap.begin(), bitmap.end(), lourd.begin());
    EXPECT_FALSE(EnteteLogoAdmise(lourd));
}

TEST_F(LogoEtablissementTest, APictureFileIsDecodedThenKeptAsABitmap)
{
    vok::test::DossierTemporaire dossier;
    const QString png = QString::fromStdString((dossier.Chemin() / "logo.png").string());
    ASSERT_TRUE(Unie(30, 10, Qt::blue).save(png, "PNG"));
    std::vector<uint8_t> flux;
    QImage image;
    ASSERT_TRUE(LireFichierLogo(png, flux, image));
    EXPECT_EQ(image.size(), QSize(30, 10));
    ASSERT_GE(flux.size(), 54u);
    EXPECT_EQ(flux[0], 'B');
    EXPECT_EQ(flux[1], 'M');

    // Not a picture, or no file: nothing changes.
    const QString faux = QString::fromStdString((dossier.Chemin() / "faux.bmp").string());
    QFile f(faux);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM pas une image");
    f.close();
    std::vector<uint8_t> garde = {7};
    QImage gardee = Unie(2, 2, Qt::green);
    EXPECT_FALSE(LireFichierLogo(faux, garde, gardee));
    EXPECT_FALSE(LireFichierLogo(QString::fromStdString((dossier.Chemin() / "absent.bmp").string()), garde, gardee));
    EXPECT_EQ(garde, std::vector<uint8_t>{7});
    EXPECT_EQ(gardee.size(), QSize(2, 2));

    // A picture larger than the bound is taken scaled down within it, so that the base reads it back.
    const QString large = QString::fromStdString((dossier.Chemin() / "large.png").string());
    ASSERT_TRUE(Unie(CoteMaxLogo * 2, 20, Qt::blue).save(large, "PNG"));
    ASSERT_TRUE(LireFichierLogo(large, flux, image));
    EXPECT_EQ(image.size(), QSize(CoteMaxLogo, 10));
    EXPECT_TRUE(EnteteLogoAdmise(flux));
    ChargerLogo(flux);
    EXPECT_EQ(ImageLogoEtablissement().size(), QSize(CoteMaxLogo, 10));
}

// At two sizes: the logo box is Trunc(width x W / 252) by Trunc(height x H / 84) at the top left, the text
// lies right of it (or under it) and never beyond the rectangle, however long its line.
TEST_F(LogoEtablissementTest, TheHeadingPlacesTheLogoBoxAndKeepsTheTextInsideItsArea)
{
    ChargerLogo(Bitmap(Unie(50, 50, Qt::red)));
    TParametresLogo p;
    p.LargeurLogo = 100;
    p.HauteurLogo = 50;
    p.LignesTexte = {std::string(50, 'W'), "Collège Jean Moulin", "", "", ""};
    FixerParametresLogoCourants(p);

    for (auto [w, h] : {std::pair{252, 84}, std::pair{504, 168}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const int boiteW = 100 * w / 252, boiteH = 50 * h / 84;
        const QImage image = Entete(w, h, true);
        EXPECT_EQ(image.pixelColor(10 + boiteW - 1, 10 + boiteH - 1), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(10 + boiteW, 10 + 2), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(10 + 2, 10 + boiteH), QColor(Qt::white));
        // Nothing outside the rectangle.
        EXPECT_EQ(EtendueEncre(image, Qt::cyan), QRect(10, 10, w, h));
        const QRect encre = EtendueEncre(image, Qt::white, QRect(10 + boiteW, 10, w - boiteW, h));
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_LT(encre.right(), 10 + w - 1);
        EXPECT_GE(encre.left(), 10 + boiteW);
    }

    // Under the logo: the text starts below the box.
    p.TexteADroite = false;
    FixerParametresLogoCourants(p);
    const QImage dessous = Entete(252, 84, true);
    EXPECT_TRUE(EtendueEncre(dessous, Qt::white, QRect(110, 10, 152, 50)).isEmpty());
    const QRect encre = EtendueEncre(dessous, Qt::white, QRect(10, 60, 252, 34));
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GE(encre.top(), 60);

    // Printing scales the fonts with the area: the first line's ink grows with the heading.
    p.TexteADroite = true;
    p.LignesTexte = {"Hj", "", "", "", ""};
    FixerParametresLogoCourants(p);
    const QRect petite = EtendueEncre(Entete(252, 84, true), Qt::white, QRect(110, 10, 152, 84));
    const QRect grande = EtendueEncre(Entete(504, 168, true), Qt::white, QRect(210, 10, 304, 168));
    EXPECT_GT(grande.height(), petite.height() * 3 / 2);
}

TEST_F(LogoEtablissementTest, WithoutALogoTheBuiltInPictureIsDrawn)
{
    const QImage defaut = ImageLogoParDefaut();
    ASSERT_EQ(defaut.size(), QSize(84, 84)) << "the built-in picture LogoParDefaut is shipped";
    FixerParametresLogoCourants(TParametresLogo{}); // a box of 84 x 84 units
    const QImage image = Entete(252, 84, true);
    for (QPoint p : {QPoint(42, 42), QPoint(20, 30), QPoint(42, 10)})
        EXPECT_EQ(image.pixelColor(p + QPoint(10, 10)), defaut.pixelColor(p)) << p.x() << "," << p.y();

    // Without the logo shown, the box is empty and the text starts at the left.
    TParametresLogo p;
    p.AfficherLogo = false;
    p.LignesTexte = {"Lycée", "", "", "", ""};
    FixerParametresLogoCourants(p);
    const QRect encre = EtendueEncre(Entete(252, 84, true), Qt::white, QRect(10, 10, 252, 84));
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_LT(encre.left(), 10 + 20);
}

} // namespace
