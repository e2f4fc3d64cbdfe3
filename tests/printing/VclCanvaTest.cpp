/*
 * Checks how a print destination picks the canvas it draws on, the printer's or a preview image's,
 * and how it derives the image's size and its scale, kept in hundredths so that 100 maps one to
 * one. The fixture tests work over a recording printer with a destination of their own. They give
 * it a scroll box, an image and a zoom, then read back the size, the scale and the number of
 * changes the image announced. Drawing and measuring go through whichever canvas is current. While
 * a document is open on the printer, the settings tried here are refused by an exception.
 */
#include "printing/VclCanva.h"

#include "framework/time/Temps.h"
#include "printing/VCLPrint.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <gtest/gtest.h>

namespace vcl_canva_test {

// Gives a client area of exactly the size passed in, so the sizes a fit is worked out from are
// fixed by the test.
class BoiteFixe : public TBoiteDefilement {
public:
    BoiteFixe(int32_t largeur, int32_t hauteur) : Largeur(largeur), Hauteur(hauteur) {}
    int32_t LargeurClient() const override { return Largeur; }
    int32_t HauteurClient() const override { return Hauteur; }
    int32_t Largeur, Hauteur;
};

// A destination of its own over the recording printer (600 pixels per inch, a printable page 4960 × 7016) and
// a 96-pixel-per-inch screen.
class Destination : public ::testing::Test {
protected:
    Destination()
    {
        factices.Pilote->Portrait.LargeurPage = 4960;
        factices.Pilote->Portrait.HauteurPage = 7016;
        destination.PixelsParPouceEcran = 96;
        destination.HauteurBarreHorizontale = destination.LargeurBarreVerticale = 17;
        // The image announces its changes here, so the counter tells a setting that caused a
        // recompute from one that was ignored.
        image.SurChangement = [this] { ++changements; };
        VokPrinter().Canvas().Font = QFont(QStringLiteral("Arial"));
        VokPrinter().Canvas().Font.setPixelSize(100);
    }

    // Members are built in the order they are declared and destroyed in reverse, so the recording
    // printer is in place before the destination exists and outlasts it.
    vok::test::ImprimantesFactices factices;
    TVokCanvasDestination destination;
    TImageApercu image{300, 200};
    int changements = 0;
};

TEST_F(Destination, OnThePrinterEveryDrawingMapsOneToOne)
{
    destination.SetSurImprimante(true);
    EXPECT_EQ(destination.Echelle(), 100);
    EXPECT_EQ(&destination.Canvas(), &VokPrinter().Canvas());
    VokPrinter().BeginDoc();
    // Leaves a threefold scale on the canvas. The rectangle has to put the identity back,
    // otherwise a page would inherit the transformation of whatever drew before it.
    VokPrinter().Canvas().Transformation = QTransform::fromScale(3, 3);
    destination.Rectangle(0, 0, 100, 100);
    EXPECT_TRUE(VokPrinter().Canvas().Transformation.isIdentity());
    EXPECT_EQ(destination.TextWidth(QStringLiteral("abc")), VokPrinter().Canvas().TextWidth(QStringLiteral("abc")));
    VokPrinter().EndDoc();
}

// The width is 4960 × 100 / 688 = 720.9, rounded to 721, then 721 × 110 / 100 = 793.1, so 793. The
// height gives 1020, then 1122. The page is 4960 / 600 = 8.27 inches wide, which is about 793
// pixels on a 96-pixel-per-inch screen, hence the real size.
TEST_F(Destination, AtZoom110ThePreviewShowsThePageAtItsRealSize)
{
    BoiteFixe boite(500, 400);
    destination.SetDefilement(&boite);
    destination.SetImage(&image);
    destination.SetAvecZoom(true);
    destination.SetZoom(110);
    EXPECT_EQ(destination.Echelle(), 688);
    EXPECT_EQ(image.Largeur(), 793);
    EXPECT_EQ(image.Hauteur(), MulDiv(MulDiv(7016, 100, 688), 110, 100));
    EXPECT_EQ(image.Graphique().width(), 793);
    EXPECT_EQ(&destination.Canvas(), &image.Canevas());
    destination.TextWidth(QStringLiteral("x"));
    // One printer pixel becomes 110 / 688, about 0.16 image pixel, which is the ratio 96 / 600 of
    // the two resolutions.
    EXPECT_DOUBLE_EQ(image.Canevas().Transformation.m11(), 110.0 / 688.0);
}

// A box 300 wide gives 300 × 100 / 721 = 41.6, rounded to 42, less one: 41 percent, so the image
// is 296 × 418. When only the height overflows, the width still decides, less the 17 pixels of the
// vertical bar, and 783 / 721 enlarges the page to 108 percent. Asking for the full page, or
// landscape, makes the height decide instead. A page that fits both ways keeps its size.
TEST_F(Destination, FittingScalesToOnePercentUnderTheRatio)
{
    struct Cas {
        const char* Nom;
        int32_t Orientation, LargeurBoite, HauteurBoite;
        bool PleinePage;
        int32_t Largeur, Hauteur;
    };
    // The page is 721 × 1020 preview pixels at scale (100 / 688), 1020 × 721 in landscape.
    const std::vector<Cas> cas = {
        {"portrait étroit", 0, 300, 2000, false, MulDiv(721, 41, 100), MulDiv(1020, 41, 100)},
        {"portrait bas, barre verticale", 0, 800, 500, false, MulDiv(721, MulDiv(800 - 17, 100, 721) - 1, 100),
         MulDiv(1020, MulDiv(800 - 17, 100, 721) - 1, 100)},
        {"portrait bas, page entière", 0, 800, 500, true, MulDiv(721, MulDiv(500, 100, 1020) - 1, 100),
         MulDiv(1020, MulDiv(500, 100, 1020) - 1, 100)},
        {"paysage bas", 1, 2000, 300, false, MulDiv(1020, MulDiv(300, 100, 721) - 1, 100),
         MulDiv(721, MulDiv(300, 100, 721) - 1, 100)},
        {"tient", 0, 2000, 2000, false, 721, 1020},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TVokCanvasDestination d;
        d.PixelsParPouceEcran = 96;
        d.HauteurBarreHorizontale = d.LargeurBarreVerticale = 17;
        // The orientation comes first because it swaps the page's sides, and the image comes last
        // because attaching it is what sets its size.
        VokPrinter().SetOrientation(c.Orientation);
        BoiteFixe boite(c.LargeurBoite, c.HauteurBoite);
        TImageApercu apercu;
        d.SetPleinePage(c.PleinePage);
        d.SetDefilement(&boite);
        d.SetImage(&apercu);
        EXPECT_EQ(apercu.Largeur(), c.Largeur);
        EXPECT_EQ(apercu.Hauteur(), c.Hauteur);
        // The scale follows the rounded image width rather than the percentage: 4960 × 100 / 296
        // gives 1676 in the first case.
        EXPECT_EQ(d.Echelle(), MulDiv(VokPrinter().PageWidth(), 100, c.Largeur));
    }
}

TEST_F(Destination, ASettingOnlyRecomputesWhenItChanges)
{
    BoiteFixe boite(500, 400);
    destination.SetDefilement(&boite);
    EXPECT_EQ(changements, 0) << "sans image, la boîte seule ne change rien";
    EXPECT_EQ(destination.Echelle(), 100);
    destination.SetImage(&image);
    EXPECT_EQ(changements, 1);
    destination.SetAvecZoom(true);
    destination.SetZoom(120);
    EXPECT_EQ(changements, 3);
    // Values equal to the current ones leave the counter at 3, so repeating a setting costs no
    // redraw.
    destination.SetZoom(120);
    destination.SetAvecZoom(true);
    EXPECT_EQ(changements, 3);
    destination.SetSurEmail(true);
    EXPECT_EQ(changements, 4);
}

TEST_F(Destination, WithoutABoxThePictureKeepsItsSizeAtScaleOne)
{
    destination.SetImage(&image);
    EXPECT_EQ(destination.Echelle(), 100);
    EXPECT_EQ(destination.Zoom(), 100u);
    EXPECT_EQ(image.Graphique().size(), QSize(300, 200));
    // Detaching the image sends the canvas back to the printer's, so the destination no longer
    // refers to an image that may be gone.
    destination.SetImage(nullptr);
    EXPECT_EQ(&destination.Canvas(), &VokPrinter().Canvas()) << "aucun canevas d'une image disparue";
}

TEST_F(Destination, EmptyTextsMeasureABlankAndAmpersandsArePrinted)
{
    destination.SetImage(&image);
    QRect vide(10, 10, 0, 0);
    destination.DrawText(vide, 0, 0, QString(), FormatTexte::CalculerRect | FormatTexte::UneLigne, 0);
    EXPECT_EQ(vide.width(), destination.TextWidth(QStringLiteral(" ")));
    EXPECT_GT(vide.width(), 0);
    EXPECT_EQ(vide.height(), destination.TextHeight(QStringLiteral(" ")));
    // The ampersand counts as a character of its own instead of marking a shortcut letter, which
    // is why the result is wider than "RD".
    QRect esperluette(0, 0, 0, 0);
    destination.DrawText(esperluette, 0, 0, QStringLiteral("R&D"), FormatTexte::CalculerRect | FormatTexte::UneLigne,
                         0);
    EXPECT_EQ(esperluette.width(), destination.TextWidth(QStringLiteral("R&D")));
    EXPECT_GT(esperluette.width(), destination.TextWidth(QStringLiteral("RD")));
    QRect long_(0, 0, 0, 0);
    destination.DrawText(long_, 0, 0, QString(300, QLatin1Char('i')), FormatTexte::CalculerRect, 0);
    EXPECT_EQ(long_.width(), destination.TextWidth(QString(255, QLatin1Char('i')))) << "coupé à 255 caractères";
}

// With no box the scale stays at 100, so the ink can be compared directly with the position given:
// it rises from 350, with two pixels of tolerance at the bottom, and stays to the right of 200.
TEST_F(Destination, AnAngleOfNinetyDegreesWritesUpwards)
{
    TImageApercu grande(400, 400);
    destination.SetImage(&grande);
    VokPrinter().Canvas().Font.setPixelSize(40);
    VokPrinter().Canvas().Pen = QPen(Qt::black);
    QRect cadre(0, 0, 400, 400);
    destination.DrawText(cadre, 200, 350, QStringLiteral("Verticalement"), 0, 90);
    const QRect encre = vok::test::EtendueEncre(grande.Graphique(), Qt::white);
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GT(encre.height(), 3 * encre.width());
    EXPECT_LE(encre.bottom(), 352);
    EXPECT_GE(encre.left(), 200);
}

TEST_F(Destination, NothingChangesWhileADocumentIsOpen)
{
    destination.SetImage(&image);
    VokPrinter().BeginDoc();
    for (const auto& changer : std::vector<std::function<void()>>{
             [&] { destination.SetZoom(50); }, [&] { destination.SetSurImprimante(true); },
             [&] { destination.SetImage(nullptr); }, [&] { destination.Actualiser(); }}) {
        try {
            changer();
            // This records a failure without leaving the loop, so the remaining setters are still
            // tried.
            ADD_FAILURE() << "accepté pendant l'impression";
        } catch (const EVokPrinter& e) {
            EXPECT_EQ(e.Message, "Impression en cours");
        }
    }
    // A refused setting must leave no trace: the zoom, the target and the image are those from
    // before the document was opened.
    EXPECT_EQ(destination.Zoom(), 100u);
    EXPECT_FALSE(destination.SurImprimante());
    EXPECT_EQ(destination.Image(), &image);
    VokPrinter().EndDoc();
    destination.SetAvecZoom(true);
    EXPECT_TRUE(destination.AvecZoom());
}

// Reads the program's shared destination, which the tests above leave alone because they work on
// their own.
TEST(VokCanvasDestinationTest, TheProgramsDestinationStartsAsTheGlobalFormHoldsIt)
{
    EXPECT_FALSE(VokCanvasDestination().AvecZoom());
    EXPECT_EQ(VokCanvasDestination().Zoom(), 90u);
    EXPECT_EQ(VokCanvasDestination().Echelle(), 100);
}

} // namespace vcl_canva_test
