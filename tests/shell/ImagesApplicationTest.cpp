/*
 * Checks how pictures are cached and handed out, how the colour-blind option changes pictures and
 * state colours, and how letter pictures are built on a base. The tests work on the one
 * ApplicationVok(), so the option and the letter jobs outlive a test unless they are put back.
 * ImageRessource fetches through the cache, and ChargerImageRessource gives the picture to compare
 * with. Cache keys tell whether two images share their data, pixels whether they look the same.
 */
#include "controls/base/ImagesApplication.h"

#include "controls/gfx/ImagesRessources.h"
#include "framework/base/Crochets.h"
#include "grid/GrilleZoom.h"
#include "shell/ApplicationVok.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>

namespace {

// Alpha comes first, as QImage::pixel returns it: opaque, red 0xE0, no green or blue. Compter
// wants this exact value, so a blended edge pixel is not counted.
constexpr QRgb Rouge = 0xFFE00000; // the red of the state pictures

// The application's pictures with the option off, the declarations and the letter jobs made as at start;
// the option is put back off and its pictures dropped afterwards.
class ImagesApplication : public ::testing::Test {
protected:
    void SetUp() override
    {
        TImagesApplication::DeclarerImagesDaltoniennes();
        Images().CreerImagesLettres();
        Appliquer(false);
    }
    void TearDown() override { Appliquer(false); }

    static TImagesApplication& Images() { return ApplicationVok().Images(); }
    static void Appliquer(bool option)
    {
        ApplicationVok().AccessibiliteCouleur = option;
        ApplicationVok().AppliquerAccessibiliteCouleur();
    }
    // Counts the pixels whose three channels all reach 0xC0 (192): a smoothed near-white (200,
    // 195, 195) counts, while Rouge (224, 0, 0) fails on green. Alpha is not looked at.
    static int CompterClairs(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() >= 0xC0 && c.green() >= 0xC0 && c.blue() >= 0xC0;
            }
        return n;
    }
    static int Compter(const QImage& image, QRgb couleur)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == couleur;
        return n;
    }
};

TEST_F(ImagesApplication, OneCachedPictureOrACopyOfItsOwn)
{
    EXPECT_EQ(TImagesApplication::CleImage("VerrouRouge", TClasseGraphique::Png), "TQxPngObject-#VerrouRouge");
    const QImage a = ImageRessource("VerrouRouge");
    const QImage b = ImageRessource("VerrouRouge");
    // Copies of a QImage keep its key while they share its data, so equal keys show that the
    // second call loaded nothing anew.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(a.size(), QSize(16, 16));
    EXPECT_GT(Compter(a, Rouge), 20);

    const QImage c = ImageRessource("VerrouRouge", TClasseGraphique::Png, true);
    const QImage d = ImageRessource("VerrouRouge", TClasseGraphique::Png, true);
    EXPECT_NE(c.cacheKey(), a.cacheKey());
    EXPECT_NE(c.cacheKey(), d.cacheKey());
    EXPECT_EQ(c, a);
    EXPECT_EQ(c, d);
}

// Switching the option drops the pictures that have a variant, and only those; a picture a caller holds
// stays whole and can still be drawn.
TEST_F(ImagesApplication, TheOptionSwitchesToTheColourBlindVariants)
{
    for (const char* nom : {"VerrouRouge", "i+Vert", "CoursExportSVCours&Service", "PinceauViolet"})
        EXPECT_TRUE(AVarianteDaltonien(TClasseGraphique::Png, nom)) << nom;
    EXPECT_FALSE(AVarianteDaltonien(TClasseGraphique::Png, "CoursFixe"));

    const QImage tenue = ImageRessource("VerrouRouge");
    // Puts a picture without variant in the cache, so that the switch has something to leave in
    // place.
    ImageRessource("CoursFixe");
    Appliquer(true);
    EXPECT_FALSE(Images().EnCache("TQxPngObject-#VerrouRouge"));
    EXPECT_TRUE(Images().EnCache("TQxPngObject-#CoursFixe"));

    QImage toile(16, 16, QImage::Format_ARGB32);
    toile.fill(Qt::white);
    // The temporary painter ends with this statement, before the pixel is read. The held image
    // shares its data by reference count, so dropping the cache's copy cannot empty it.
    QPainter(&toile).drawImage(0, 0, tenue);
    EXPECT_EQ(toile.pixel(8, 12), Rouge);

    const QImage variante = ImageRessource("VerrouRouge");
    EXPECT_EQ(variante, ChargerImageRessource(TClasseGraphique::Png, "VerrouRouge"));
    // With the mode at 0 the variant is loaded under its own full name, which shows what the short
    // name gave while the option was on.
    FixerModeDaltonien(0);
    EXPECT_EQ(variante, ChargerImageRessource(TClasseGraphique::Png, "DaltonienVerrouRouge"));
    EXPECT_EQ(Compter(variante, Rouge), 0);
}

TEST_F(ImagesApplication, LetterPicturesAreBuiltOnTheirBase)
{
    EXPECT_EQ(Images().NombreTraitements(), 21u);
    const QImage base = ChargerImageRessource(TClasseGraphique::Png, "DiagFicheCoursRouge");
    const QImage absence = ImageRessource("DiagFicheCoursAbsence");
    ASSERT_EQ(absence.size(), base.size());
    // The base has no light pixel at all, so those counted in the built picture can come from the
    // letter alone.
    EXPECT_EQ(CompterClairs(base), 0);
    // The letter is drawn smoothed: its strokes are white or nearly.
    EXPECT_GT(CompterClairs(absence), 6);
    EXPECT_GT(Compter(absence, Rouge), 60);
    // The letter stands in the middle: the border is the base's.
    EXPECT_EQ(absence.pixel(0, 0), base.pixel(0, 0));
    EXPECT_EQ(absence.pixel(1, 8), base.pixel(1, 8));
    Images().LibererTraitementsImages();
    EXPECT_EQ(Images().NombreTraitements(), 0u);
    Images().CreerImagesLettres();
}

TEST_F(ImagesApplication, StateColoursAnswerTheOption)
{
    // TColor holds blue, green, red from high to low, the reverse of QRgb: 0x00BFFF is red 255,
    // green 191, blue 0, and 0xFF0000 is pure blue. Sans is expected with the option off, Avec
    // with it on.
    const struct {
        const char* Nom;
        TColor (*Couleur)();
        TColor Sans, Avec;
    } cas[] = {
        {"CouleurRouge", CouleurRouge, 0x0000FF, 0x000099},
        {"CouleurVerte", CouleurVerte, 0x008000, 0x00CC00},
        {"CouleurOrange", CouleurOrange, 0x00BFFF, 0x00CCFF},
        {"CouleurRougeFoncee", CouleurRougeFoncee, 0x2E31A7, 0x000099},
        {"CouleurVerteFoncee", CouleurVerteFoncee, 0x305A2E, 0x00CC00},
        {"CouleurOrangeFoncee", CouleurOrangeFoncee, 0x00A6DD, 0x00CCFF},
        {"CouleurRougeVive", CouleurRougeVive, 0x0000FF, 0x000099},
        {"CouleurVerteVive", CouleurVerteVive, 0x00FF00, 0x00CC00},
        {"CouleurJaune", CouleurJaune, 0x00FFFF, 0x00CCFF},
        {"CouleurCoursNormal", CouleurCoursNormal, 0x0000FF, 0x000099},
        {"CouleurCoursPermanence", CouleurCoursPermanence, 0xFF0000, 0xFF9900},
    };
    // Sets the field alone, without Appliquer. The functions are called after it changes, so a
    // colour worked out once and kept would fail on the second pass.
    for (bool option : {false, true}) {
        TInstallationCrochet garde(ApplicationVok().AccessibiliteCouleur, option);
        for (const auto& c : cas)
            EXPECT_EQ(c.Couleur(), option ? c.Avec : c.Sans) << c.Nom << " " << option;
    }
}

} // namespace

namespace {

// The timetable grid reads the same option through the start-up's wiring.
TEST_F(ImagesApplication, TheGridsStateColoursFollowTheOption)
{
    EXPECT_EQ(CouleurCaseRougeFoncee(), TColor(0x2E31A7));
    Appliquer(true);
    EXPECT_EQ(CouleurCaseRougeFoncee(), TColor(0x000099));
}

} // namespace
