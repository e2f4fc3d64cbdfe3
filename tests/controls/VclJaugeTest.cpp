/*
 * Checks the arithmetic and layout of a progress gauge and of a scrolling value graph. Both
 * compute their child widgets' geometry in Disposer(), which the tests call by hand after a change
 * before they read positions. The gauge tests cover the rules linking start, end and progress,
 * then the pixel widths; the graph tests cover labels, scale and scroll position.
 */
#include "controls/waits/VclGraph.h"
#include "controls/waits/VclJauge.h"
#include "controls/gfx/Couleurs.h"
#include "support/ui/Fenetres.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(Jauge, ValuesStayBetweenTheStartAndTheEnd)
{
    TJauge j;
    j.SetArrive(20);
    j.SetProgress(15);
    // A progress out of range is ignored, not clamped: 21 leaves 15 in place instead of giving 20.
    // Only a moving bound drags the progress along.
    j.SetProgress(21); // beyond the end
    EXPECT_EQ(j.Progress(), 15u);
    j.SetDepart(5);
    j.SetProgress(4); // below the start
    EXPECT_EQ(j.Progress(), 15u);
    j.SetArrive(12); // pulls the progress down
    EXPECT_EQ(j.Progress(), 12u);
    j.SetArrive(5); // not above the start: refused
    EXPECT_EQ(j.Arrive(), 12u);
    // The end is 12 here, and the start must stay strictly below it, so 12 is refused and 5
    // remains.
    j.SetDepart(12);
    EXPECT_EQ(j.Depart(), 5u);
    j.SetDepart(8);
    j.SetProgress(9);
    j.SetDepart(10); // raises the progress to it
    EXPECT_EQ(j.Progress(), 10u);

    j.SetResteVisible(true); // refused while the progress is hidden
    EXPECT_FALSE(j.ResteVisible());
    j.SetProgressVisible(true);
    j.SetResteVisible(true);
    EXPECT_TRUE(j.ResteVisible());
    // Hiding the progress also switches the remaining part off, which keeps the rule that it
    // cannot show alone.
    j.SetProgressVisible(false);
    EXPECT_FALSE(j.ResteVisible());
}

TEST(Jauge, TheFilledPartIsEmptyAtTheStartAndOnePixelWiderThanItsShareAfter)
{
    TJauge j;
    j.resize(200, 20);
    j.SetDepartVisible(false);
    j.SetArriveVisible(false);
    j.Disposer();
    EXPECT_EQ(j.Cadre->geometry(), QRect(3, 0, 195, 20));
    // At the start there is no extra pixel, so an untouched gauge shows no sliver of fill.
    EXPECT_EQ(j.PartieRemplie->width(), 0);
    // Room inside the frame: 195 − 2 × 2 − 4 = 187; 3/10 of it is 56.1, so 56, drawn 57 wide.
    j.SetProgress(3);
    j.Disposer();
    EXPECT_EQ(j.PartieRemplie->width(), 57);
    EXPECT_EQ(j.PartieRemplie->height(), 20 - 4 - 2);
    j.SetProgress(10);
    j.Disposer();
    // At the end the share is the whole room, 187, plus the extra pixel.
    EXPECT_EQ(j.PartieRemplie->width(), 188);

    // Shown, the progress label sits left of the marker, the remaining label right of it.
    j.SetProgress(5);
    j.SetProgressVisible(true);
    j.SetResteVisible(true);
    j.resize(200, 40);
    j.Disposer();
    const QRect marqueur = j.Marqueur->geometry();
    EXPECT_EQ(marqueur.x(), j.Cadre->x() + j.PartieRemplie->x() + j.PartieRemplie->width() - 2);
    // right() is the last pixel inside a rectangle, so a difference of 2 leaves one free pixel
    // between label and marker.
    EXPECT_EQ(j.LabelProgress->geometry().right() + 2, marqueur.x());
    EXPECT_EQ(j.LabelReste->x(), marqueur.right() + 2);
    EXPECT_EQ(j.LabelReste->text(), QStringLiteral("5"));
    EXPECT_EQ(j.PartieRestante->geometry().left(), j.PartieRemplie->geometry().right() + 1);
}

TEST(Graphe, ASingleValueShowsOneDiscAndNoLastLabel)
{
    TVCLGraphe g;
    g.resize(300, 150);
    g.SetColor(clBlack);
    g.AjouterValeur(7);
    g.show();
    const QImage image = vok::test::Capturer(g, QStringLiteral("graphe-une-valeur"));
    EXPECT_TRUE(g.LabelDernier->isHidden());
    EXPECT_FALSE(g.LabelPremier->isHidden());
    EXPECT_EQ(g.LabelPremier->text(), QStringLiteral("   7  "));
    // The red ink is the one disc at the value's point.
    QRect rouge;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::red))
                rouge |= QRect(x, y, 1, 1);
    EXPECT_LE(rouge.width(), 5);
    EXPECT_LE(rouge.height(), 5);
    // Without any red pixel the rectangle stays null and passes both size checks; this line is
    // what proves that the disc is there.
    EXPECT_TRUE(rouge.contains(g.Point(0)));
}

TEST(Graphe, NegativeValuesScaleFromZeroAndTheNewestValueStaysInView)
{
    TVCLGraphe g;
    g.resize(200, 120);
    // The empty minimum is INT_MAX so that the first value replaces it, while the maximum starts
    // at 0 and negative values never lower it.
    EXPECT_EQ(g.ValeurMin(), INT_MAX);
    EXPECT_EQ(g.ValeurMax(), 0);
    g.SetListeCoordonnee({QStringLiteral("-5"), QStringLiteral("-9"), QStringLiteral("-2")});
    EXPECT_EQ(g.ValeurMax(), 0);
    EXPECT_EQ(g.ValeurMin(), -9);
    g.Disposer();
    const double h = g.ZoneCourbe().height();
    // The range reaches 3 below the lowest value and adds 3 more: 0 + 12 + 3 = 15. The scale is
    // cut, not rounded, to a tenth: a height of 100 gives 6.66, so 6.6.
    EXPECT_DOUBLE_EQ(g.Echelle(), std::trunc(h / (0 - (-12) + 3) * 10) / 10);

    g.Vider();
    for (int i = 0; i < 60; ++i)
        g.AjouterValeur(i % 7);
    g.Disposer();
    ASSERT_FALSE(g.Barre->isHidden());
    EXPECT_EQ(g.Barre->maximum(), 60 - g.NombreVisibles());
    g.AjouterValeur(3);
    g.Disposer();
    EXPECT_EQ(g.Barre->value(), g.Barre->maximum());
    // First visible index plus visible count equals the 61 values, so the newest one is the last
    // in view.
    EXPECT_EQ(g.PremierVisible() + g.NombreVisibles(), 61);
    EXPECT_EQ(g.Pas(), g.PasMin());
}

} // namespace
