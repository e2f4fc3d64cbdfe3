/*
 * Checks the floating ghost that lists and a calendar widget put on screen: its looks, placement,
 * outline, painting and window behaviour. The creator functions share one ghost, which Fantome()
 * hands back, so a pointer got from one creator dies as soon as another creator runs. Placement
 * goes through PlacerFantome or PlacerFantomeSurCible, which move and restyle that same ghost. The
 * fixture replaces the real screens with two made-up monitors, so the expected coordinates hold on
 * any machine.
 */
#include "controls/calendar/VclEdDom.h"
#include "controls/base/VclFanto.h"
#include "controls/lists/VokStringList.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

// The list's editing mode is its own; the ghost reads it to choose red or green.
struct ListeFantome : TVokStringList {
    using TVokCustomList::FModeEdition;
};

// Two monitors side by side, 1000 x 800 each; the desktop is the first one.
const QRect MoniteurGauche(0, 0, 1000, 800);
const QRect MoniteurDroit(1000, 0, 1000, 800);

struct GhostTest : ::testing::Test {
    // The first function gives the monitor under a point, the second the desktop. The split is at
    // x 1000 because a rectangle starting at 0 and 1000 wide covers 0 to 999.
    GardeEcransFantome Ecrans{{[](const QPoint& p) { return p.x() >= 1000 ? MoniteurDroit : MoniteurGauche; },
                               [] { return MoniteurGauche; }}};
    std::unique_ptr<ListeFantome> L = std::make_unique<ListeFantome>();

    GhostTest()
    {
        // A selection ghost takes its first size from the default cell, hence the 80 x 20 expected
        // further down.
        L->SetDefaultColWidth(80);
        L->SetDefaultRowHeight(20);
    }
    // The destructor's body runs before the members go, so the ghost is freed while the list and
    // the made-up screens still exist.
    ~GhostTest() override { LibererFantome(); }
};

// Columns of the picture holding a pixel other than the background.
std::pair<int, int> ColonnesEncreFantome(const QImage& image, QRgb fond)
{
    // A picture without ink keeps these starting values and returns {width, -1}, a left edge
    // beyond the right one. The mask in the loop leaves alpha out of the comparison.
    int gauche = image.width(), droite = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (fond & 0xFFFFFF)) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    return {gauche, droite};
}

} // namespace

TEST_F(GhostTest, ThereIsAtMostOneAndFreeingTwiceDoesNothing)
{
    EXPECT_EQ(Fantome(), nullptr);
    // QPointer turns null when its object is destroyed, which is how the test sees that the second
    // creator deleted the first ghost; a raw pointer would just dangle.
    QPointer<TFantome> premier = CreerFantomeSelection(L.get());
    TFantome* second = CreerFantomeBulle(L.get());
    EXPECT_TRUE(premier.isNull());
    EXPECT_EQ(Fantome(), second);
    LibererFantome();
    EXPECT_EQ(Fantome(), nullptr);
    LibererFantome();
    EXPECT_EQ(Fantome(), nullptr);
}

TEST_F(GhostTest, TheCreatorsGiveTheirLooks)
{
    struct Cas {
        const char* nom;
        int32_t mode;
        bool skin, clair;
        TColor couleur, texte;
        QSize taille;
    };
    const Cas selection[] = {
        {"suppression", ModeEditionListe::GlisserSuppression, false, false, clRed, clWhite, {80, 20}},
        {"deplacement", ModeEditionListe::GlisserDeplacement, false, false, clGreen, clWhite, {80, 20}},
        {"clair", ModeEditionListe::GlisserSuppression, false, true, 0xDBFFFF, clBlack, {80, 20}},
        {"bulle", ModeEditionListe::GlisserDeplacement, true, false, clGreen, clWhite, {96, 20}},
    };
    for (const Cas& c : selection) {
        SCOPED_TRACE(c.nom);
        L->FModeEdition = c.mode;
        L->SetCouleursSkinnees(c.skin);
        L->FantomeClair = c.clair;
        // The list's font is made bold on each turn, so a plain ghost in the light look proves
        // that the creator dropped the bold rather than inherited a plain font.
        QFont gras = L->font();
        gras.setBold(true);
        L->setFont(gras);
        TFantome* f = CreerFantomeSelection(L.get());
        EXPECT_EQ(f->Texte(), QStringLiteral("Sélection"));
        EXPECT_EQ(f->Couleur(), c.couleur);
        EXPECT_EQ(f->CouleurTexte(), c.texte);
        EXPECT_EQ(f->Bulle, c.skin);
        EXPECT_EQ(f->Clair, c.clair);
        EXPECT_TRUE(f->SousLeCurseur);
        EXPECT_FALSE(f->AvecPointe);
        EXPECT_EQ(f->Police().bold(), !c.clair); // the light look writes plain
        // The light look's size is not compared, so the 80 x 20 in its row has no effect. The
        // skinned ghost is expected 16 pixels wider than the 80-pixel column.
        if (!c.clair) {
            EXPECT_EQ(f->size(), c.taille);
        }
    }
    for (const bool skin : {false, true}) {
        SCOPED_TRACE(skin ? "bulle de titre habillee" : "bulle de titre");
        L->SetCouleursSkinnees(skin);
        L->FantomeClair = false;
        TFantome* f = CreerFantomeBulle(L.get());
        EXPECT_EQ(f->Couleur(), skin ? clWhite : TColor(0xE1FFFF));
        EXPECT_EQ(f->CouleurTexte(), clBlack);
        EXPECT_EQ(f->Police().family(), QStringLiteral("Arial"));
        // The list's font is still bold from the loop above: the title bubble brings its own font
        // instead of copying the list's.
        EXPECT_FALSE(f->Police().bold());
        EXPECT_TRUE(f->AvecPointe && f->SousLeCurseur);
        EXPECT_EQ(f->Bulle, skin);
    }
    TCustomDomaine domaine;
    domaine.resize(400, 60);
    TFantome* f = CreerFantomeDomaine(&domaine);
    EXPECT_EQ(f->Texte(), QStringLiteral("Sélection"));
    EXPECT_EQ(f->Couleur(), clYellow);
    EXPECT_EQ(f->CouleurTexte(), clBlack);
    EXPECT_FALSE(f->Bulle || f->Clair || f->AvecPointe || f->SousLeCurseur);
    // The ghost covers the widget's height less its month band: with a band of 20, it would be 60
    // - 20 = 40 high.
    EXPECT_EQ(f->height(), 60 - domaine.HauteurBandeMois());
}

TEST_F(GhostTest, ABubbleNearAMonitorsRightEdgeFlipsWithForcerAndComesBack)
{
    L->SetCouleursSkinnees(true);
    TFantome* f = CreerFantomeBulle(L.get());
    f->SetTexte(QStringLiteral("Conseil"));
    // Expected bubble width: the text plus 26 pixels. With a text 60 wide that is 86, giving x =
    // 1000 - 86 - 3 = 911 when not forced and 990 - 86 = 904 when forced.
    const int32_t largeur = f->LargeurTexte() + 26;
    // Not forced, it stays whole on the monitor, tail on the left.
    PlacerFantome({990, 100}, false);
    EXPECT_EQ(f->x(), 1000 - largeur - 3);
    EXPECT_EQ(f->y(), 105);
    EXPECT_FALSE(f->PointeADroite);
    // Forced, it goes to the left of the pointer with its tail on the right.
    PlacerFantome({990, 100}, true);
    EXPECT_TRUE(f->PointeADroite);
    EXPECT_EQ(f->x(), 990 - largeur);
    // The tail fills the bottom corner on its own side, while the opposite corner lies outside the
    // outline. Testing both corners shows that the region was mirrored, not just the flag.
    EXPECT_TRUE(f->RegionBulle().contains(QPoint(f->width() - 2, f->height() - 2)));
    EXPECT_FALSE(f->RegionBulle().contains(QPoint(1, f->height() - 2)));
    PlacerFantome({500, 100}, true);
    // The flip must be undone once there is room again; a PointeADroite left over from the last
    // placement would draw the tail away from the pointer.
    EXPECT_FALSE(f->PointeADroite);
    EXPECT_EQ(f->x(), 500);
    EXPECT_TRUE(f->RegionBulle().contains(QPoint(1, f->height() - 2)));
    EXPECT_FALSE(f->RegionBulle().contains(QPoint(f->width() - 2, f->height() - 2)));
    // The monitor is the pointer's: near the second one's left edge nothing moves it.
    PlacerFantome({1010, 790}, true);
    // Measured against the left monitor, x 1010 would be past the edge and flip the bubble.
    // Vertically the bubble is held back so that it ends at 797, 3 pixels short of the monitor's
    // 800.
    EXPECT_EQ(f->x(), 1010);
    EXPECT_EQ(f->y() + f->height(), 797);
}

TEST_F(GhostTest, APlainGhostIsKeptWithinTheDesktop)
{
    L->FModeEdition = ModeEditionListe::GlisserSuppression;
    TFantome* f = CreerFantomeSelection(L.get());
    // Placing a plain ghost fits its width to the text plus 10 pixels, replacing the column width
    // it was created with.
    const int32_t largeur = f->LargeurTexte() + 10;
    const int32_t h = f->height();
    struct Cas {
        QPoint point;
        bool forcer;
        QPoint attendu;
    };
    // The usual place is the pointer plus 3 both ways. From -20 that would be -17, but the ghost
    // stops at 3; from 995 it is pulled back until 3 pixels remain before the desktop's edge.
    const Cas cas[] = {
        {{100, 100}, false, {103, 103}},
        {{-20, -20}, false, {3, 3}},
        {{995, 795}, false, {1000 - largeur - 3, 800 - h - 3}},
    };
    for (const Cas& c : cas) {
        PlacerFantome(c.point, c.forcer);
        EXPECT_EQ(f->pos(), c.attendu) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(f->width(), largeur);
    }
    // Without SousLeCurseur it is raised by three quarters of its height, never above the top.
    f->SousLeCurseur = false;
    PlacerFantome({100, 100}, false);
    // The product comes before the integer division: a height of 20 gives 15, so y is 85. With the
    // pointer at y 5 the same sum gives -10, which is held at 0.
    EXPECT_EQ(f->y(), 100 - h * 3 / 4);
    PlacerFantome({100, 5}, false);
    EXPECT_EQ(f->y(), 0);
}

TEST_F(GhostTest, TheRadiusIsTheSmallerSideBelowSixteen)
{
    L->SetCouleursSkinnees(true);
    TFantome* f = CreerFantomeSelection(L.get());
    // The radius is the least of width, height and 16: 12 x 30 gives 12, 40 x 10 gives 10, and 40
    // x 30 stays at 16.
    const struct {
        QSize taille;
        int32_t rayon;
    } cas[] = {{{40, 30}, 16}, {{12, 30}, 12}, {{40, 10}, 10}, {{16, 16}, 16}};
    for (const auto& c : cas) {
        f->resize(c.taille);
        EXPECT_EQ(f->RayonRegion(), c.rayon) << c.taille.width() << "x" << c.taille.height();
        EXPECT_TRUE(f->RegionAFaire);
    }
}

TEST_F(GhostTest, OnTheTargetsRightEdgeThePointIsOutside)
{
    CreerFantomeSelection(L.get());
    const struct {
        QPoint client;
        TColor fond, texte;
    } cas[] = {
        {{0, 0}, clYellow, clBlack}, {{99, 49}, clYellow, clBlack}, {{100, 10}, clRed, clWhite},
        {{10, 50}, clRed, clWhite},  {{-1, 10}, clRed, clWhite},
    };
    for (const auto& c : cas) {
        // The target is 100 x 50, so its inside runs from 0 to 99 and from 0 to 49; x 100 and y 50
        // already count as outside. The client point only picks the colours, while the screen
        // point alone sets the position, 200 + 3.
        PlacerFantomeSurCible({200, 200}, c.client, 100, 50);
        EXPECT_EQ(Fantome()->Couleur(), c.fond) << c.client.x() << "," << c.client.y();
        EXPECT_EQ(Fantome()->CouleurTexte(), c.texte);
        EXPECT_EQ(Fantome()->pos(), QPoint(203, 203));
    }
}

TEST_F(GhostTest, AOneLineTextTooWideStartsAtTheLeftAndIsCut)
{
    L->FModeEdition = ModeEditionListe::GlisserSuppression;
    TFantome* f = CreerFantomeSelection(L.get());
    f->SetTexte(QStringLiteral("Mm"));
    f->resize(80, 20);
    // grab() paints the ghost without showing it. The red passed here is the background of the
    // deletion look chosen above, so whatever differs from it is text.
    const auto court = ColonnesEncreFantome(f->grab().toImage(), qRgb(255, 0, 0));
    EXPECT_GT(court.first, 20); // centred
    f->SetTexte(QStringLiteral("Mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm"));
    // If the font let the long text fit into 80 pixels, the checks below would say nothing about
    // cutting, so the test stops here.
    ASSERT_GT(f->LargeurTexte(), 80);
    const auto long_ = ColonnesEncreFantome(f->grab().toImage(), qRgb(255, 0, 0));
    EXPECT_LE(long_.first, 3);
    EXPECT_GE(long_.second, 76);
}

TEST_F(GhostTest, ItStaysOnTopAndNeverTakesTheActiveWindow)
{
    QWidget fenetre;
    fenetre.show();
    fenetre.activateWindow();
    // The window has to be active before the ghost appears, otherwise the last check could not
    // tell whether the ghost took the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre, 5000));
    TFantome* f = CreerFantomeSelection(L.get());
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f->testAttribute(Qt::WA_ShowWithoutActivating));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f, 5000));
    EXPECT_EQ(QApplication::activeWindow(), &fenetre);
}
