#include "settings/gfx/LogoEtablissement.h"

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

    // A header claiming 60000 x 60000 pixels: the reader's allocation limit refuses it, nothing is allocated.
    std::vector<uint8_t> geant(54, 0);
    const auto u32 = [&geant](size_t position, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            geant[position + size_t(i)] = uint8_t(v >> (8 * i));
    };
    geant[0] = 'B', geant[1] = 'M';
    u32(2, 54), u32(10, 54), u32(14, 40), u32(18, 60000), u32(22, 60000);
    geant[26] = 1, geant[28] = 24;
    ChargerLogo(geant);
    EXPECT_TRUE(ImageLogoEtablissement().isNull());
    EXPECT_EQ(SauverLogo(), geant);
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
