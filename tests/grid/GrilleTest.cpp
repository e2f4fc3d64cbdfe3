/*
 * Checks the grid's defaults, counts, layout, geometry, scrolling and titles by setting properties
 * and reading values back, with no mouse or key events. Expected pixels are worked out from the
 * cell size, which comes from DimensionnerGrille or from a grid resized and shown by hand. Some
 * tables run on a single grid, each row starting from the state left by the one before, so their
 * order matters. Where a call takes an axis number, 0 is the vertical direction and 1 the
 * horizontal one. The drawing area is 2 pixels larger than its cells each way.
 */
#include "grid/Grille.h"

#include "controls/gfx/DessinCellule.h"
#include "support/ui/Fenetres.h"
#include "GrilleDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QScrollBar>

#include <string>
#include <vector>

using vok::test::DimensionnerGrille;
using vok::test::MargeGrille;

namespace {

// Records the count notifications.
class GrilleComptee : public TCustomGrille {
public:
    std::vector<std::string> Journal;
    // The count is read inside the hook, so the journal also shows that the new value is in place
    // when it runs.
    void ColCountChanged() override { Journal.push_back("colonnes " + std::to_string(ColCount())); }
    void RowCountChanged() override { Journal.push_back("lignes " + std::to_string(RowCount())); }
};

} // namespace

TEST(GrilleModele, DefaultsOfTheProperties)
{
    TCustomGrille g;
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.RowCount(), 20);
    EXPECT_EQ(g.VisibleCol(), 6);
    EXPECT_EQ(g.VisibleRow(), 6);
    EXPECT_EQ(g.CellulesParLigne(), 2);
    EXPECT_EQ(g.CellulesParColonne(), 1);
    EXPECT_TRUE(g.CellulesAvantLignes());
    EXPECT_TRUE(g.Cell3D());
    EXPECT_FALSE(g.UneSeuleInfo());
    EXPECT_EQ(g.MinColWidth(), 0);
    EXPECT_EQ(g.MinRowHeight(), 0);
    EXPECT_EQ(g.MargeDroite(), 0);
    EXPECT_EQ(g.MargeBasse(), 0);
    EXPECT_EQ(g.GrilleBevelWidth(), 1);
    EXPECT_EQ(g.GrilleColor(), clBtnFace);
    EXPECT_EQ(g.LinesColor(), clWhite);
    EXPECT_EQ(g.GrilleCursor(), 0);
    EXPECT_EQ(g.GrilleOption(), TGrilleOption::go_NoSelection);
    EXPECT_EQ(g.EscapeOptions(), TEscapeOptions{});
    EXPECT_EQ(g.ScrollingOption(), TScrollingOption::so_Continu);
    EXPECT_EQ(g.CadrePrioritaire(), cs_Colonnes);
    EXPECT_EQ(g.PrioriteAffichage(), TPrioriteAffichage::paLignes);
    EXPECT_EQ(g.HorzCadreAdjust(), TCadreAdjust::caLeft);
    EXPECT_EQ(g.VertCadreAdjust(), TCadreAdjust::caLeft);
    EXPECT_EQ(g.VertCadreOrientation(), 0);
    EXPECT_EQ(g.EpaisseurTitreColonnes(), 30);
    EXPECT_EQ(g.EpaisseurTitreLignes(), 30);
    EXPECT_FALSE(g.TitreColonnesTransparent());
    EXPECT_FALSE(g.TitreLignesTransparent());
    EXPECT_FALSE(g.SeparateurTitreColonne());
    EXPECT_FALSE(g.SeparateurTitreLigne());
    EXPECT_EQ(g.CreationBlocManuelle(), nullptr);
    EXPECT_EQ(g.Orientation(), 2);
    EXPECT_EQ(g.LigneSelectionnee(), 0);
    EXPECT_EQ(g.ColonneSelectionnee(), 0);
    EXPECT_EQ(g.BevelOuter(), TBevelCut::bvRaised);
    EXPECT_EQ(g.BevelInner(), TBevelCut::bvNone);
    EXPECT_EQ(g.BevelWidth(), 1);
    EXPECT_EQ(g.DisabledColor(), clNone);
    EXPECT_EQ(g.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(g.CadreColonnes()->Direction(), cs_Colonnes);
    EXPECT_EQ(g.CadreLignes()->Direction(), cs_Lignes);
    // The drawing area sits in the container, the container and both bands in the inner panel.
    EXPECT_EQ(g.ZoneDessin()->parentWidget(), g.Conteneur()->viewport());
    EXPECT_EQ(g.ConteneurCree()->parentWidget(), g.Panneau());
    EXPECT_EQ(g.CadreColonnes()->parentWidget(), g.Panneau());
}

TEST(GrilleModele, CountsIgnoreNegativeAndUnchangedValues)
{
    GrilleComptee g;
    DimensionnerGrille(g, 6, 20, 40, 10, 6, 6);
    g.Journal.clear();
    g.SetColCount(-1);
    g.SetColCount(6);
    g.SetRowCount(-3);
    g.SetRowCount(20);
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.RowCount(), 20);
    EXPECT_TRUE(g.Journal.empty());

    // A change lays out, scrolls back to the first cell and notifies.
    g.FixerPositionDefilement(0, 50);
    g.SetColCount(8);
    EXPECT_EQ(g.Journal, std::vector<std::string>{"colonnes 8"});
    // The vertical axis, moved five rows down above, is reset even though it is the number of
    // columns that changed.
    EXPECT_EQ(g.PositionDefilement(0), 0);
    EXPECT_EQ(g.ZoneDessin()->width(), 8 * g.ColWidth() + 2);
    EXPECT_TRUE(g.BarreVisible(1));

    // A count of 0 hides the container; both back above 0 show it.
    g.SetRowCount(0);
    EXPECT_TRUE(g.ConteneurCree()->isHidden());
    g.SetRowCount(3);
    EXPECT_FALSE(g.ConteneurCree()->isHidden());
    // Unlike a negative count, 0 is accepted and notified.
    EXPECT_EQ(g.Journal, (std::vector<std::string>{"colonnes 8", "lignes 0", "lignes 3"}));
}

TEST(GrilleModele, VisibleCountsBelowOneAreIgnoredAndAboveTheCountShowNoBar)
{
    TCustomGrille g;
    DimensionnerGrille(g, 6, 20, 40, 10, 6, 6);
    g.SetVisibleCol(0);
    g.SetVisibleRow(-2);
    EXPECT_EQ(g.VisibleCol(), 6);
    EXPECT_EQ(g.VisibleRow(), 6);
    EXPECT_FALSE(g.BarreVisible(1));
    EXPECT_TRUE(g.BarreVisible(0));
    g.SetVisibleCol(9);
    // Kept as given, not reduced to the 6 columns that exist.
    EXPECT_EQ(g.VisibleCol(), 9);
    EXPECT_FALSE(g.BarreVisible(1));
    g.SetVisibleCol(3);
    EXPECT_TRUE(g.BarreVisible(1));
}

// Grid 286 × 236 (bevel 1, bands 30): the container's room is 250 × 200 at (31, 31) of the inner panel.
TEST(GrilleModele, LayoutSteps)
{
    struct Cas {
        const char* nom;
        // The visibles pair is what is asked for, and the Apres pair what the layout leaves, which
        // a minimum cell size can lower.
        int32_t colonnes, lignes, visiblesC, visiblesL, minL, minH, margeD, margeB;
        bool barreH, barreV;
        int32_t visiblesCApres, visiblesLApres;
    };
    // In "marges", 250 - 50 = 200 gives 5 columns of 40 and 200 - 20 = 180 gives 10 rows of 18. In
    // "hauteur minimale", rows of 200 / 10 = 20 are below 30, so 200 div 30 = 6 rows are shown and
    // a vertical bar reaches the others.
    const Cas cas[] = {
        {"tout tient", 5, 10, 5, 10, 0, 0, 0, 0, false, false, 5, 10},
        {"barre horizontale", 10, 10, 5, 10, 0, 0, 0, 0, true, false, 5, 10},
        {"deux barres", 10, 20, 5, 5, 0, 0, 0, 0, true, true, 5, 5},
        {"marges", 5, 10, 5, 10, 0, 0, 50, 20, false, false, 5, 10},
        // Columns of 50 below the minimum of 60: 250 div 60 = 4 columns shown, and a bar for the fifth.
        {"largeur minimale", 5, 10, 5, 10, 60, 0, 0, 0, true, false, 4, 10},
        {"hauteur minimale", 5, 10, 5, 10, 0, 30, 0, 0, false, true, 5, 6},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TCustomGrille g;
        g.resize(286, 236);
        g.SetMinColWidth(c.minL);
        g.SetMinRowHeight(c.minH);
        g.SetMargeDroite(c.margeD);
        g.SetMargeBasse(c.margeB);
        g.SetColCount(c.colonnes);
        g.SetRowCount(c.lignes);
        g.SetVisibleCol(c.visiblesC);
        g.SetVisibleRow(c.visiblesL);
        g.show();
        EXPECT_EQ(g.BarreVisible(1), c.barreH);
        EXPECT_EQ(g.BarreVisible(0), c.barreV);
        EXPECT_EQ(g.VisibleCol(), c.visiblesCApres);
        EXPECT_EQ(g.VisibleRow(), c.visiblesLApres);
        // Read from the grid, since the thickness of a bar depends on the platform's style; a bar
        // not shown takes no room.
        const int32_t barreV = c.barreV ? g.LargeurBarreVerticale(0) : 0;
        const int32_t barreH = c.barreH ? g.HauteurBarreHorizontale(1) : 0;
        // A vertical bar costs width and a horizontal one height: in "barre horizontale" columns
        // keep 250 / 5 = 50 while rows lose room.
        const int32_t w = 250 - c.margeD - barreV, h = 200 - c.margeB - barreH;
        EXPECT_EQ(g.ColWidth(), w / c.visiblesCApres);
        EXPECT_EQ(g.RowHeight(), h / c.visiblesLApres);
        const QWidget* conteneur = g.ConteneurCree();
        EXPECT_EQ(conteneur->pos(), QPoint(31, 31));
        // Made of whole cells, so the remainder of the division is dropped: in "hauteur minimale"
        // 200 / 6 gives rows of 33 and a height of 6 × 33 + 2 = 200.
        EXPECT_EQ(conteneur->size(), QSize(g.ColWidth() * g.VisibleCol() + 2 + barreV,
                                           g.RowHeight() * g.VisibleRow() + 2 + barreH));
        // Holds the cells out of view too: with the minimum width, 250 / 4 = 62 and 5 × 62 + 2 =
        // 312 pixels.
        EXPECT_EQ(g.ZoneDessin()->size(),
                  QSize(c.colonnes * g.ColWidth() + 2, c.lignes * g.RowHeight() + 2));
        EXPECT_EQ(g.IncrementDefilement(1), g.ColWidth());
        EXPECT_EQ(g.IncrementDefilement(0), g.RowHeight());
        // The bands: columns across the whole width, rows below them.
        EXPECT_EQ(g.CadreColonnes()->geometry(), QRect(1, 1, 284, 30));
        EXPECT_EQ(g.CadreLignes()->geometry(), QRect(1, 31, 30, 204));
    }
}

TEST(GrilleModele, AWidthThatHoldsNoColumnOfTheMinimumHidesTheContainer)
{
    TCustomGrille g;
    g.resize(286, 236);
    g.SetColCount(5);
    g.SetRowCount(10);
    g.SetVisibleCol(5);
    g.SetVisibleRow(10);
    g.show();
    EXPECT_FALSE(g.ConteneurCree()->isHidden());
    g.SetMinColWidth(300);
    EXPECT_TRUE(g.ConteneurCree()->isHidden());
    EXPECT_TRUE(g.isVisible());
    g.hide();
    // Changing the layout of a hidden grid must not show it again.
    g.SetMinColWidth(301);
    EXPECT_FALSE(g.isVisible());
    g.SetMinColWidth(0);
    EXPECT_FALSE(g.isVisible());
    // isHidden() is the container's own state; isVisible() would be false because the grid around
    // it is hidden.
    EXPECT_FALSE(g.ConteneurCree()->isHidden());
}

TEST(GrilleModele, TheRowBandTakesTheCornerWhenItHasPriority)
{
    TCustomGrille g;
    g.resize(286, 236);
    g.SetCadrePrioritaire(cs_Lignes);
    g.show();
    // The full inner height is 236 - 2 = 234; the column band then gets 284 - 30 = 254 of the
    // width.
    EXPECT_EQ(g.CadreLignes()->geometry(), QRect(1, 1, 30, 234));
    EXPECT_EQ(g.CadreColonnes()->geometry(), QRect(31, 1, 254, 30));
    // Its titles start below the column band.
    EXPECT_EQ(g.CadreLignes()->PanneauDecoupe()->y(), 31);
    EXPECT_EQ(g.CadreColonnes()->PanneauDecoupe()->x(), 1);
}

TEST(GrilleModele, OrientationFollowsTheSubdividedAxis)
{
    struct Cas {
        int32_t parLigne, parColonne;
        uint8_t changement, attendue;
    };
    // Each case starts from the state the previous one left.
    const Cas cas[] = {
        {2, 1, 0, 2}, {1, 2, 0, 1}, {2, 2, 0, 1}, {2, 2, 2, 2}, {4, 2, 1, 2}, {1, 4, 2, 1},
    };
    TCustomGrille g;
    for (const Cas& c : cas) {
        g.SetCellulesParLigne(c.parLigne);
        g.SetCellulesParColonne(c.parColonne);
        if (c.changement != 0)
            g.ChangerOrientation(c.changement);
        // With one count at 1 the other decides: 2,1 gives 2 and 1,2 gives 1. With 2,2 the
        // previous orientation stays until ChangerOrientation asks for 2. The last two requests
        // are not followed: 4,2 asked for 1 stays at 2, and 1,4 asked for 2 gives 1.
        EXPECT_EQ(g.Orientation(), c.attendue) << c.parLigne << " " << c.parColonne;
    }
}

TEST(GrilleGeometrie, CellRectanglesAndHitTests)
{
    TCustomGrille g;
    DimensionnerGrille(g, 6, 20, 50, 10);
    ASSERT_EQ(g.ColWidth(), 50);
    ASSERT_EQ(g.RowHeight(), 10);
    // Left and top are index × size + 1, and the bottom lies 3 pixels past the row: for {2, 3}, y
    // runs from 3 × 10 + 1 = 31 to 40 + 3 = 43, over the start of row 4.
    EXPECT_EQ(g.RectangleCellule({0, 0}), RectangleBords(1, 1, 51, 13));
    EXPECT_EQ(g.RectangleCellule({2, 3}), RectangleBords(101, 31, 151, 43));
    // A QRect made of two points includes both: columns 1 to 3, rows 2 to 4, so the right edge is
    // 4 × 50 + 1 = 201.
    EXPECT_EQ(g.RectangleZone(QRect(QPoint(1, 2), QPoint(3, 4))), RectangleBords(51, 21, 201, 53));
    EXPECT_EQ(g.ZoneDeRectangle(RectangleBords(60, 25, 140, 45)), QRect(QPoint(1, 2), QPoint(2, 4)));

    struct Cas {
        int32_t x, y;
        TCoordonneeGrille attendue;
    };
    // Division without the 1 pixel offset of the rectangles: x 49 is column 0, x 50 column 1.
    // Points outside are brought to the nearest cell, each axis on its own.
    const Cas cas[] = {
        {0, 0, {0, 0}}, {49, 9, {0, 0}}, {50, 10, {1, 1}}, {299, 199, {5, 19}},
        {-500, -7, {0, 0}}, {100000, 100000, {5, 19}}, {-1, 100000, {0, 19}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(g.CelluleDuPoint(c.x, c.y), c.attendue) << c.x << "," << c.y;
    EXPECT_EQ(g.CelluleDePixel(QPoint(120, 35)), (TCoordonneeGrille{2, 3}));

    TCoordonneeGrille cellule;
    double fx = 0, fy = 0;
    const QWidget* zone = g.ZoneDessin();
    // fx and fy are fractions of the cell: (125 - 100) / 50 = 0.5 and (37 - 30) / 10 = 0.7.
    ASSERT_TRUE(g.CelluleSousPointEcran(zone->mapToGlobal(QPoint(125, 37)), cellule, fx, fy));
    EXPECT_EQ(cellule, (TCoordonneeGrille{2, 3}));
    EXPECT_DOUBLE_EQ(fx, 0.5);
    EXPECT_NEAR(fy, 0.7, 1e-9);
    // Points outside are refused here, not brought back as in CelluleDuPoint; y equal to the
    // height is already outside.
    EXPECT_FALSE(g.CelluleSousPointEcran(zone->mapToGlobal(QPoint(-3, 5)), cellule, fx, fy));
    EXPECT_FALSE(g.CelluleSousPointEcran(zone->mapToGlobal(QPoint(5, zone->height())), cellule, fx, fy));
}

TEST(GrilleGeometrie, UnionOfRectanglesSkipsEmptyOnes)
{
    QRect c;
    UnionRectangles(QRect(0, 0, 10, 10), QRect(20, 5, 5, 5), c);
    EXPECT_EQ(c, QRect(0, 0, 25, 10));
    // A width of 0 makes it empty, so its corner (3, 3) must not stretch the union.
    UnionRectangles(QRect(3, 3, 0, 7), QRect(20, 5, 5, 5), c);
    EXPECT_EQ(c, QRect(20, 5, 5, 5));
    UnionRectangles(QRect(), QRect(), c);
    EXPECT_TRUE(c.isEmpty());
    TCustomGrille g;
    EXPECT_EQ(ParentDeClasse<TCustomGrille>(g.ZoneDessin()), &g);
    EXPECT_EQ(ParentDeClasse<TCadreLibelles>(g.CadreLignes()->Shape()), g.CadreLignes());
    EXPECT_EQ(ParentDeClasse<TGrille>(&g), nullptr);
}

// 5 columns of 50 and 5 rows of 20 shown out of 10 × 20.
TEST(GrilleDefilement, MinimalScrollingToACellOrAZone)
{
    TCustomGrille g;
    DimensionnerGrille(g, 10, 20, 50, 20, 5, 5);
    ASSERT_EQ(g.RowHeight(), 20);
    ASSERT_EQ(g.ColWidth(), 50);
    struct Cas {
        const char* nom;
        TCoordonneeGrille cellule;
        int32_t x, y;
    };
    // Each case starts where the previous one left the grid.
    const Cas cellules[] = {
        {"en dessous", {0, 7}, 0, 60},    {"au-dessus", {0, 2}, 0, 40},  {"visible", {4, 4}, 0, 40},
        {"a droite", {8, 6}, 200, 40},    {"negative", {-1, -4}, 200, 40}, {"a gauche", {1, 6}, 50, 40},
    };
    // Row 7 becomes the last of five, so row 3 is first: 3 × 20 = 60. Row 2 is then above and
    // comes first, 40. Column 8 gives 4 × 50 = 200, while row 6 is already the last one shown.
    // Negative indices move nothing.
    for (const Cas& c : cellules) {
        g.RendreCelluleVisible(c.cellule);
        EXPECT_EQ(g.PositionDefilement(1), c.x) << c.nom;
        EXPECT_EQ(g.PositionDefilement(0), c.y) << c.nom;
    }
    EXPECT_EQ(g.PremiereColonneVisible(), 1);
    EXPECT_EQ(g.PremiereLigneVisible(), 2);

    g.AllerA(0, 0);
    struct CasZone {
        const char* nom;
        int32_t haut, bas;
        int32_t y;
    };
    // A zone ending at row 8 puts row 4 first: 4 × 20 = 80. A negative end drops the whole request
    // even though the other end is valid; rows 2 to 6 stay in view and hold the last zone.
    const CasZone zones[] = {
        {"plus bas", 3, 8, 80},         // the bottom end comes to the last row
        {"plus haut", 1, 2, 20},        // the top end comes to the first row
        {"plus grande", 2, 12, 40},     // taller than the view: its top comes first
        {"bout negatif", -1, 15, 40},   // nothing
        {"deja visible", 3, 5, 40},
    };
    for (const CasZone& z : zones) {
        g.RendreZoneVisible(0, z.haut, 0, z.bas);
        EXPECT_EQ(g.PositionDefilement(0), z.y) << z.nom;
    }
    // Whole columns: scrolling to a column keeps the first row.
    g.AllerAColonne(3);
    EXPECT_EQ(g.PositionDefilement(1), 150);
    EXPECT_EQ(g.PositionDefilement(0), 40);
}

TEST(GrilleDefilement, ThumbTrackingByIncrementsMovesByWholeCells)
{
    TCustomGrille g;
    DimensionnerGrille(g, 5, 20, 50, 20, 5, 5);
    std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;
    int changements = 0;
    g.OnTopLeftMoved = [&](QObject*, TGrilleCoord a, TGrilleCoord n) { deplacements.push_back({a, n}); };
    g.OnTopLeftChanged = [&](QObject*) { ++changements; };
    QScrollBar* barre = g.Conteneur()->verticalScrollBar();

    // Continuous: the thumb goes where it is dragged; the top-left cell is the nearest.
    barre->setSliderPosition(27);
    // setSliderPosition() acts as a drag of the thumb, since the bar tracks by default. 27 / 20 =
    // 1.35, so the nearest row is 1.
    EXPECT_EQ(barre->value(), 27);
    ASSERT_EQ(deplacements.size(), 1u);
    EXPECT_EQ(deplacements[0].first, (TGrilleCoord{0, 0}));
    EXPECT_EQ(deplacements[0].second, (TGrilleCoord{0, 1}));
    EXPECT_EQ(changements, 1);

    g.SetScrollingOption(TScrollingOption::so_Increments);
    g.AllerA(0, 0);
    deplacements.clear();
    // 15 is less than one row and falls back to 0 without a notice; 47 holds two full rows and
    // ends at 40.
    barre->setSliderPosition(15);
    EXPECT_EQ(barre->value(), 0);
    EXPECT_TRUE(deplacements.empty());
    barre->setSliderPosition(47);
    EXPECT_EQ(barre->value(), 40);
    ASSERT_EQ(deplacements.size(), 1u);
    EXPECT_EQ(deplacements[0].second, (TGrilleCoord{0, 2}));
    // Line steps go as usual.
    barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(barre->value(), 60);
    EXPECT_EQ(deplacements.size(), 2u);
    // Other actions are ignored.
    barre->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(barre->value(), 60);
}

TEST(GrilleDefilement, ACellSizeOfZeroNeverDividesByZero)
{
    TCustomGrille g;
    g.resize(300, 30); // no room for a row
    g.SetColCount(5);
    g.SetRowCount(10);
    g.show();
    ASSERT_LE(g.RowHeight(), 0);
    EXPECT_TRUE(g.ConteneurCree()->isHidden());
    EXPECT_EQ(g.CelluleDuPoint(100, 100).Ligne, 0);
    // Columns may still have a width here; the condition keeps the test itself from dividing by
    // zero.
    EXPECT_EQ(g.CelluleDuPoint(100, 100).Colonne, g.ColWidth() > 0 ? 100 / g.ColWidth() : 0);
    EXPECT_EQ(g.CoinHautGauche(), (TGrilleCoord{0, 0}));
    g.RendreCelluleVisible({3, 7});
    g.RendreZoneVisible(0, 2, 3, 9);
    EXPECT_EQ(g.PositionDefilement(0), 0);
    // Cells per time line below 1 count as one: every line is full.
    g.SetCellulesParLigne(0);
    EXPECT_EQ(g.Separateur(ds_Horizontale, 3), TSeparateurGrille::ssPlein);
    g.SetCellulesParColonne(-2);
    EXPECT_EQ(g.Separateur(ds_Verticale, 1), TSeparateurGrille::ssPlein);
}

TEST(GrilleTitres, BarTitlesSitOnTheLinesAndCountOneMore)
{
    TCustomGrille g;
    DimensionnerGrille(g, 6, 10, 40, 20);
    TShapeLibelles* shape = g.CadreColonnes()->Shape();
    const int32_t largeurZone = g.ZoneDessin()->width();
    EXPECT_EQ(shape->x(), 0);
    EXPECT_EQ(shape->width(), largeurZone);
    EXPECT_EQ(g.CadreColonnes()->PanneauDecoupe()->width(), 6 * 40);

    g.SetHorzCadreAdjust(TCadreAdjust::caBarre);
    // Half a column to the left, so that the middle of a title falls on a line.
    EXPECT_EQ(shape->x(), -20);
    // 40 more for the extra title and 20 for the shift.
    EXPECT_EQ(shape->width(), largeurZone + 40 + 20);
    EXPECT_EQ(g.CadreColonnes()->PanneauDecoupe()->width(), 7 * 40);
    EXPECT_EQ(g.CadreColonnes()->Decalage(), 20);

    // Seven titles for six columns: the seventh is drawn with caBarre only.
    g.SurTitreColonneDblClickOnLibelle = [](QObject*, const QRect&, TCadreLibelles::TInfosLibelle*, bool&) {};
    g.SetTitreColonnes(QStringList{"8h", "9h", "10h", "11h", "12h", "13h", "14h"});
    shape->grab();
    EXPECT_FALSE(g.CadreColonnes()->RectangleLibelle(6).isEmpty());
    g.SetHorzCadreAdjust(TCadreAdjust::caLeft);
    // Set again so that rectangle 6, stored under caBarre, does not remain for the next check.
    g.SetTitreColonnes(QStringList{"8h", "9h", "10h", "11h", "12h", "13h", "14h"});
    shape->grab();
    EXPECT_FALSE(g.CadreColonnes()->RectangleLibelle(5).isEmpty());
    EXPECT_TRUE(g.CadreColonnes()->RectangleLibelle(6).isEmpty());
}

TEST(GrilleTitres, TitlesFollowTheScrolling)
{
    TCustomGrille g;
    DimensionnerGrille(g, 10, 20, 40, 20, 5, 5);
    g.AllerA(3, 4);
    // 3 × 40 = 120 and 4 × 20 = 80; each band follows its own axis.
    EXPECT_EQ(g.ZoneDessin()->pos(), QPoint(-120, -80));
    EXPECT_EQ(g.CadreColonnes()->Shape()->x(), -120);
    EXPECT_EQ(g.CadreLignes()->Shape()->y(), -80);
}

TEST(GrilleTitres, HitRectanglesOfTheLabels)
{
    TCustomGrille g;
    TCadreLibelles* c = g.CadreColonnes();
    g.SetTitreColonnes(QStringList{"a", "b", "c"});
    EXPECT_EQ(c->InfosLibelle(0), nullptr);
    EXPECT_TRUE(c->RectangleLibelle(0).isEmpty());
    EXPECT_EQ(c->LibelleSousPoint(5, 5), -1);
    c->MemoriserRectangleLibelle(1, RectangleBords(50, 0, 100, 20));
    // Overlaps label 1 from 90 to 100, where the lower index wins. The right edge is excluded, so
    // x 100 belongs to label 2 alone.
    c->MemoriserRectangleLibelle(2, RectangleBords(90, 0, 150, 20));
    c->MemoriserRectangleLibelle(7, RectangleBords(0, 0, 500, 500)); // no such title
    ASSERT_NE(c->InfosLibelle(1), nullptr);
    EXPECT_EQ(c->InfosLibelle(1)->Indice, 1);
    EXPECT_EQ(c->LibelleSousPoint(50, 0), 1);
    EXPECT_EQ(c->LibelleSousPoint(95, 10), 1); // the first that holds it
    EXPECT_EQ(c->LibelleSousPoint(100, 10), 2);
    EXPECT_EQ(c->LibelleSousPoint(150, 10), -1);
    // The rectangle given for title 7 covers this point, so -1 shows that it was dropped.
    EXPECT_EQ(c->LibelleSousPoint(10, 10), -1);

    // A title given with its own record keeps it; the frame owns it.
    TCadreLibelles::TTitres titres;
    auto infos = std::make_unique<TCadreLibelles::TInfosLibelle>();
    // Moving the unique_ptr keeps the address, so the record can be recognised later; after
    // ViderLibelles this pointer must not be read.
    TCadreLibelles::TInfosLibelle* garde = infos.get();
    titres.push_back({QStringLiteral("x"), std::move(infos)});
    g.SetTitreColonnes(std::move(titres));
    EXPECT_EQ(c->InfosLibelle(0), garde);
    c->ViderLibelles();
    EXPECT_TRUE(g.TitreColonnes().empty());
}

TEST(GrilleTitres, TextRectangleOfALabel)
{
    struct Cas {
        uint16_t format;
        QRect attendu;
    };
    const QRect libelle = RectangleBords(1, 10, 50, 30);
    // The label is 20 high and the text 14. At the top or bottom the text gets 14 + 3 = 17 pixels
    // from that edge, 10 to 27 or 13 to 30; centred, one pixel goes above and below.
    const Cas cas[] = {
        {DT_VCENTER, RectangleBords(1, 11, 50, 29)},
        {DT_BOTTOM, RectangleBords(1, 13, 50, 30)},
        {0, RectangleBords(1, 10, 50, 27)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TShapeLibelles::RectangleTexte(libelle, c.format, 14), c.attendu) << c.format;
    // Text as tall as the label gets the label unchanged.
    EXPECT_EQ(TShapeLibelles::RectangleTexte(libelle, DT_VCENTER, 20), libelle);
}
