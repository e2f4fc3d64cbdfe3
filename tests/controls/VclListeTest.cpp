/*
 * Drives the list control through its public calls and checks the counts, widths, geometry,
 * selection, painting and scrolling that result. Most tests start from the same small grid, so
 * nearly every expected pixel follows from cells of 50 by 20 with lines of 1: column n starts at
 * 51 * n and row n at 21 * n while nothing is scrolled. Setters that refuse a value throw, and a
 * helper turns that exception into its text for comparison. Painting is checked on captured
 * images, scrolling on the top row or pixel offset. Within a test the steps build on each other,
 * since the grid keeps its state from one check to the next.
 */
#include "controls/lists/VclListe.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QScrollBar>

#include <memory>
#include <string>
#include <vector>

namespace {

using vok::test::Capturer;

constexpr TColor BlancListe = CouleurRGB(0xFF, 0xFF, 0xFF);
constexpr TColor GrisFixeListe = CouleurRGB(0xE0, 0xE0, 0xE0);
// Same value as the data lines drawn on a white list, so a list of this colour shows whether the
// lines switch to a darker grey.
constexpr TColor ArgentListe = CouleurRGB(0xC0, 0xC0, 0xC0);
constexpr TColor SelectionListe = CouleurRGB(0x00, 0x00, 0xC8);

// A list that keeps what was invalidated.
class ListeTest : public TVokDrawList {
public:
    using TVokDrawList::TVokDrawList;
    std::vector<QRect> Invalidations;
    using TVokCustomList::ChangerTaille;

protected:
    void InvaliderRectangle(const QRect& rect) override
    {
        Invalidations.push_back(rect);
        TVokDrawList::InvaliderRectangle(rect);
    }
};

// 4 columns of 50, 10 rows of 20, lines of 1, no border nor bars: the viewport is the widget.
struct Liste : ::testing::Test {
    std::unique_ptr<ListeTest> L = std::make_unique<ListeTest>();
    Liste()
    {
        L->SetBorderStyle(TBorderStyle::bsNone);
        L->SetScrollBars(TScrollStyle::ssNone);
        L->SetDefaultColWidth(50);
        L->SetDefaultRowHeight(20);
        L->SetColCount(4);
        L->SetRowCount(10);
        L->SetColor(BlancListe);
        L->SetFixedColor(GrisFixeListe);
        L->resize(300, 200);
        L->show();
    }
    QColor Pixel(const QImage& image, int x, int y) const { return image.pixelColor(x, y); }
};

// Runs the action and returns the text of the EInvalidListOperation it throws, or an empty text
// when it throws nothing. Any other exception type passes through and fails the test.
std::string MessageListe(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInvalidListOperation& e) {
        // Message is read through the base type, so the check covers the text as seen by code that
        // only knows Exception.
        const Exception& base = e;
        return base.Message;
    }
    return {};
}

} // namespace

TEST_F(Liste, SettersKeepTheirRules)
{
    EXPECT_EQ(MessageListe([&] { L->SetFixedCols(-1); }), TextesListe::IndiceHorsLimites);
    // Columns must leave at least one that scrolls: with 4 columns, 4 fixed ones are refused. Rows
    // have no such rule, as the 10 fixed rows out of 10 further down show.
    EXPECT_EQ(MessageListe([&] { L->SetFixedCols(4); }), TextesListe::ColonnesFixes);
    EXPECT_EQ(L->FixedCols(), 1);
    L->SetRightFixedCols(1);
    // Both sides count together: 3 on the left and 1 on the right would use up all 4 columns. A
    // refused call leaves the earlier counts as they were.
    EXPECT_EQ(MessageListe([&] { L->SetFixedCols(3); }), TextesListe::ColonnesFixes);
    EXPECT_EQ(MessageListe([&] { L->SetRightFixedCols(4); }), TextesListe::ColonnesFixes);
    EXPECT_EQ(MessageListe([&] { L->SetRightFixedCols(-2); }), TextesListe::IndiceHorsLimites);
    EXPECT_EQ(L->FixedCols(), 1);
    EXPECT_EQ(L->RightFixedCols(), 1);
    EXPECT_EQ(MessageListe([&] { L->SetFixedRows(11); }), TextesListe::LignesFixes);
    EXPECT_EQ(MessageListe([&] { L->SetFixedRows(-1); }), TextesListe::IndiceHorsLimites);
    L->SetFixedRows(10); // no data row at all
    EXPECT_EQ(L->FixedRows(), 10);
    L->SetFixedRows(1);
    EXPECT_EQ(MessageListe([&] { L->AffecterLargeurColonneGrille(4, 10); }), TextesListe::IndiceHorsLimites);
    EXPECT_EQ(MessageListe([&] { L->AffecterHauteurLigne(-1, 10); }), TextesListe::IndiceHorsLimites);
    EXPECT_EQ(MessageListe([&] { L->DeplacerCourant(4, 1, true); }), TextesListe::IndiceHorsLimites);

    struct Cas {
        int32_t Colonnes, Fixes, FixesDroite; // before
        int32_t Valeur;
        int32_t AttenduColonnes, AttenduFixes, AttenduFixesDroite;
    };
    // Shrinking the column count adapts the fixed counts instead of throwing. Zero is accepted as
    // zero columns, but -5 becomes 1. Going from 4 to 2 with 2 + 1 fixed keeps 1 on the left and 0
    // on the right. Going to 3 with 1 + 2 fixed drops the right side entirely rather than trimming
    // it to 1. Growing to 6 changes neither.
    for (const Cas& c : {Cas{4, 1, 1, 0, 0, 0, 0}, Cas{4, 1, 1, -5, 1, 0, 0}, Cas{4, 2, 1, 2, 2, 1, 0},
                         Cas{4, 1, 2, 3, 3, 1, 0}, Cas{4, 1, 1, 6, 6, 1, 1}}) {
        L->SetColCount(c.Colonnes);
        // The right side is cleared before the left is set because SetFixedCols counts both; a
        // value left by the previous case could otherwise make the new one be refused.
        L->SetRightFixedCols(0);
        L->SetFixedCols(c.Fixes);
        L->SetRightFixedCols(c.FixesDroite);
        L->SetColCount(c.Valeur);
        EXPECT_EQ(L->ColCount(), c.AttenduColonnes) << c.Valeur;
        EXPECT_EQ(L->FixedCols(), c.AttenduFixes) << c.Valeur;
        EXPECT_EQ(L->RightFixedCols(), c.AttenduFixesDroite) << c.Valeur;
    }
    // A negative row count becomes 1, and the fixed row stays even though no data row remains.
    L->SetRowCount(-3);
    EXPECT_EQ(L->RowCount(), 1);
    EXPECT_EQ(L->FixedRows(), 1);

    EInvalidListOperation e("x");
    const Exception* base = &e;
    EXPECT_STREQ(base->what(), "x");
}

TEST_F(Liste, WidthsTakeDefaultsAndMinimum)
{
    EXPECT_FALSE(L->AvecLargeurs());
    L->AffecterLargeurColonneGrille(2, 3); // raised to the minimum of 5
    EXPECT_TRUE(L->AvecLargeurs());
    EXPECT_EQ(L->LargeurColonneGrille(2), 5);
    EXPECT_EQ(L->LargeurColonneGrille(1), 50);
    L->AffecterLargeurColonneGrille(1, 30);
    // Raising the minimum lifts the stored widths below it, here 5 and 30, to 40. Column 0 and the
    // default, both 50, are already wide enough and do not move.
    L->SetDefaultMinColWidth(40);
    EXPECT_EQ(L->LargeurColonneGrille(2), 40);
    EXPECT_EQ(L->LargeurColonneGrille(1), 40);
    EXPECT_EQ(L->LargeurColonneGrille(0), 50);
    EXPECT_EQ(L->DefaultColWidth(), 50);
    // This time the minimum passes the default, so the default itself goes from 50 to 60.
    L->SetDefaultMinColWidth(60);
    EXPECT_EQ(L->DefaultColWidth(), 60);
    L->SetDefaultColWidth(10); // drops the block, raised to the minimum
    EXPECT_FALSE(L->AvecLargeurs());
    EXPECT_EQ(L->LargeurColonneGrille(2), 60);
    // A larger grid gives its new columns the default.
    L->SetDefaultMinColWidth(5);
    L->AffecterLargeurColonneGrille(0, 70);
    L->SetColCount(6);
    EXPECT_EQ(L->LargeurColonneGrille(5), 60);
    EXPECT_EQ(L->LargeurColonneGrille(0), 70);
}

TEST_F(Liste, AFailedResizePutsTheOldCountsBack)
{
    // An individual width and a second fixed column are set first, so the failed resize has more
    // than the two counts to preserve.
    L->AffecterLargeurColonneGrille(0, 70);
    L->SetFixedCols(2);
    EXPECT_EQ(MessageListe([&] { L->ChangerTaille(200'000'000, 10); }), TextesListe::GrilleTropGrande);
    EXPECT_EQ(L->ColCount(), 4);
    EXPECT_EQ(L->RowCount(), 10);
    EXPECT_EQ(L->FixedCols(), 2);
    EXPECT_EQ(L->LargeurColonneGrille(0), 70);
    EXPECT_EQ(L->LargeurColonneGrille(3), 50);
}

TEST_F(Liste, LineWidthsFollowTheirOptions)
{
    struct Cas {
        TListOptions Options;
        int32_t Horizontale, Verticale, LimiteFixeX;
    };
    // Horz describes the x axis, so its line width comes from the vertical lines, and Vert takes
    // its own from the horizontal ones. A fixed-area option alone is enough to reserve the pixel:
    // goFixedVertLine gives Horz a width of 1 and puts the fixed limit at 50 + 1 = 51.
    for (const Cas& c : {Cas{OptionsListeParDefaut, 1, 1, 51}, Cas{goHorzLine, 0, 1, 50},
                         Cas{goFixedVertLine, 1, 0, 51}, Cas{0, 0, 0, 50}}) {
        L->SetOptions(c.Options);
        const TInfosDessinListe i = L->CalculerInfosDessin();
        EXPECT_EQ(i.Horz.LargeurLigne, c.Horizontale) << c.Options;
        EXPECT_EQ(i.Vert.LargeurLigne, c.Verticale) << c.Options;
        EXPECT_EQ(i.Horz.LimiteFixe, c.LimiteFixeX) << c.Options;
        // Every position computation takes the same width.
        EXPECT_EQ(L->RectangleCellule(2, 1).left(), 2 * (50 + c.Horizontale));
    }
}

TEST_F(Liste, HitTestsByBand)
{
    L->SetColCount(10);
    L->SetRowCount(20);
    L->SetRightFixedCols(1);
    L->DeplacerCoin(3, 4);
    const TInfosDessinListe i = L->CalculerInfosDessin();
    // The right fixed column and its line take 51 pixels from the right edge: 300 - 51 = 249.
    EXPECT_EQ(i.LimiteFixeDroite, 249);
    struct Cas {
        int32_t X, Y;
        TListCoord Attendu;
    };
    // A line belongs to the cell before it: x = 101 is still column 3, which starts at 51, and x =
    // 102 begins column 4. At y = 199, (199 - 21) / 21 gives 8, so the row is 4 + 8 = 12. From x =
    // 249 the hit is column 9, whatever the scroll position. Points outside the client give -1,
    // -1.
    for (const Cas& c : {Cas{0, 0, {0, 0}}, Cas{50, 20, {0, 0}}, Cas{51, 21, {3, 4}}, Cas{101, 41, {3, 4}},
                         Cas{102, 42, {4, 5}}, Cas{248, 199, {6, 12}}, Cas{249, 5, {9, 0}},
                         Cas{299, 30, {9, 4}}, Cas{300, 30, {-1, -1}}, Cas{-1, 5, {-1, -1}}, Cas{10, 200, {-1, -1}}}) {
        EXPECT_EQ(L->CelluleAuPoint(c.X, c.Y), c.Attendu) << c.X << "," << c.Y;
    }
    // Rows run out below the last one.
    L->SetRowCount(5);
    EXPECT_EQ(L->CelluleAuPoint(60, 190), (TListCoord{-1, -1}));
}

TEST_F(Liste, RangeRectangles)
{
    L->SetColCount(10);
    L->DeplacerCoin(4, 3);
    EXPECT_TRUE(L->RectangleZone(1, 1, 3, 2).isEmpty());           // wholly left of LeftCol
    // The hidden columns 2 and 3 are cut off, leaving 4 and 5: 50 + 1 + 50 = 101 wide. The closing
    // line is left out unless the last argument asks for it, as in the 51 by 21 case below.
    EXPECT_EQ(L->RectangleZone(2, 3, 5, 3), QRect(51, 21, 101, 20)); // starts at LeftCol
    EXPECT_EQ(L->RectangleZone(0, 0, 0, 0), QRect(0, 0, 50, 20));
    EXPECT_EQ(L->RectangleZone(4, 3, 4, 3, true), QRect(51, 21, 51, 21));
    EXPECT_TRUE(L->RectangleZone(5, 3, 4, 3).isEmpty());             // inverted
    EXPECT_TRUE(L->RectangleZone(9, 3, 9, 3).isEmpty());             // after the last visible + 1
    // Ending beyond what is seen: up to the partly shown column, clipped to the client.
    EXPECT_EQ(L->RectangleZone(4, 3, 9, 3), QRect(51, 21, 249, 20));
}

TEST_F(Liste, OptionsOfTheOwner)
{
    L->SetFixedRows(0);
    // SansSelection wins over AvecMultiSelec, which is dropped from the stored options.
    // AvecCreation raises the fixed rows from 0 to 1, and removing the option later does not lower
    // them again.
    L->SetVokOptions(AvecMultiSelec | SansSelection | AvecCreation);
    EXPECT_EQ(L->VokOptions(), SansSelection | AvecCreation);
    EXPECT_EQ(L->FixedRows(), 1); // the creation row is the last fixed row
    L->SetVokOptions(AvecMultiSelec);
    EXPECT_EQ(L->VokOptions(), AvecMultiSelec);
    EXPECT_EQ(L->FixedRows(), 1);
}

TEST_F(Liste, ACurrentCellMoveInvalidatesOnlyWhatDiffers)
{
    L->SetOptions(OptionsListeParDefaut);
    L->DeplacerCourant(1, 2, true);
    L->Invalidations.clear();
    // The anchor stays (range select): the range grows by one row.
    L->DeplacerCourant(1, 3, false);
    EXPECT_EQ(L->Ancre(), (TListCoord{1, 2}));
    ASSERT_GE(L->Invalidations.size(), 1u);
    // Row 3 starts at 3 * 21 = 63, column 1 at 51, and both sizes include the line. Later
    // rectangles may also touch row 2, but nothing outside the two cells.
    EXPECT_EQ(L->Invalidations[0], QRect(51, 63, 51, 21)) << "only the new row";
    for (const QRect& r : L->Invalidations)
        EXPECT_TRUE(QRect(51, 42, 51, 42).contains(r));

    // Without range selection the anchor follows the current cell, even when the cell itself does
    // not move.
    L->SetOptions(OptionsListeParDefaut & ~goRangeSelect);
    L->DeplacerCourant(1, 3, false);
    EXPECT_EQ(L->Ancre(), (TListCoord{1, 3}));
    bool refuser = true;
    // The handler can veto a move: with possible set to false, the current cell stays at 1, 3.
    L->OnSelectCell = [&](TVokCustomList*, int32_t, int32_t, bool& possible) { possible = !refuser; };
    L->DeplacerCourant(2, 2, true);
    EXPECT_EQ(L->Courant(), (TListCoord{1, 3}));
}

TEST_F(Liste, SelectionIsSortedDataRowNumbers)
{
    // The numbers are given out of order with 2 twice; the list keeps 2, 5, 7. Positions are read
    // from 1, and one past the end gives 0 instead of failing.
    for (uint32_t n : {7u, 2u, 5u, 2u})
        L->SelectionnerLigne(n);
    EXPECT_EQ(L->NombreLignesSelectionnees(), 3);
    EXPECT_EQ(L->LigneSelectionnee(1), 2u);
    EXPECT_EQ(L->LigneSelectionnee(3), 7u);
    EXPECT_EQ(L->LigneSelectionnee(4), 0u);
    EXPECT_TRUE(L->LigneEstSelectionnee(5));
    EXPECT_TRUE(L->DeselectionnerLigne(5));
    EXPECT_FALSE(L->LigneEstSelectionnee(5));
    L->ViderSelection();
    EXPECT_EQ(L->NombreLignesSelectionnees(), 0);
}

TEST_F(Liste, PaintsAreasLinesAndSelection)
{
    L->SelectionnerLigne(2); // row 2
    L->CouleurSelection = SelectionListe;
    // Row 2 covers y = 42 to 61 and column 1 covers x = 51 to 100, so 75, 52 falls inside a
    // selected cell, while x = 50 and x = 101 fall on lines.
    const QImage image = Capturer(*L, QStringLiteral("liste-zones"));
    EXPECT_EQ(Pixel(image, 25, 10), QCouleur(GrisFixeListe));
    EXPECT_EQ(Pixel(image, 50, 10), QColor(Qt::black));     // fixed line
    EXPECT_EQ(Pixel(image, 101, 30), QColor(0xC0, 0xC0, 0xC0)); // data line
    EXPECT_EQ(Pixel(image, 75, 30), QColor(Qt::white));
    EXPECT_EQ(Pixel(image, 75, 52), QColor(0, 0, 0xC8));   // selected row, scrolling column
    EXPECT_EQ(Pixel(image, 25, 52), QCouleur(GrisFixeListe));   // its fixed cell keeps its colour
    EXPECT_EQ(Pixel(image, 260, 100), QColor(Qt::white));  // right of the grid
    EXPECT_EQ(Pixel(image, 75, 195), QColor(Qt::white));   // below the last row (10 rows end at 210)

    // Lines of 0xC0 would vanish on a list of the same colour, so they are drawn in 0x80 there.
    L->SetColor(ArgentListe);
    EXPECT_EQ(Pixel(Capturer(*L, QStringLiteral("liste-argent")), 101, 30), QColor(0x80, 0x80, 0x80));

    // Hidden lines stay strips of the cells' colour.
    L->SetColor(BlancListe);
    // Only the fixed lines are shown now. The data lines still take their pixel, so the cells do
    // not shift, but x = 101 and y = 41 are painted white among the data cells and x = 101 stays
    // black in the fixed row.
    L->SetOptions(goFixedVertLine | goFixedHorzLine);
    const QImage sans = Capturer(*L, QStringLiteral("liste-sans-lignes"));
    EXPECT_EQ(Pixel(sans, 101, 30), QColor(Qt::white));
    EXPECT_EQ(Pixel(sans, 75, 41), QColor(Qt::white));
    EXPECT_EQ(Pixel(sans, 50, 30), QColor(Qt::black));
    EXPECT_EQ(Pixel(sans, 101, 10), QColor(Qt::black));
}

TEST_F(Liste, RecordWalkPerArea)
{
    L->SetRowCount(4);
    // With one fixed column on each side, painting splits into three areas: column 0, columns 1
    // and 2, and column 3.
    L->SetRightFixedCols(1);
    std::vector<std::string> journal;
    L->SurSauverPointeurs = [&](TVokCustomList*) { journal.push_back("sauver"); };
    L->SurAccederAuPremier = [&](TVokCustomList*, TListCoord c) {
        journal.push_back("premier " + std::to_string(c.X) + "," + std::to_string(c.Y));
        return true;
    };
    L->SurAvancer = [&](TVokCustomList*, TListCoord c) {
        journal.push_back("avancer " + std::to_string(c.X) + "," + std::to_string(c.Y));
        return true;
    };
    L->SurRestaurerPointeurs = [&](TVokCustomList*) { journal.push_back("restaurer"); };
    int infos = 0;
    L->SurAfficherInfos = [&](TVokCustomList*) { ++infos; };
    std::vector<std::string> cellules;
    L->OnDrawCell = [&](TVokCustomList*, int32_t c, int32_t r, QRect&, TListVokDrawState e) {
        if (r == 2)
            cellules.push_back(std::to_string(c) + (e & gdFixed ? "f" : ""));
    };
    Capturer(*L, QStringLiteral("liste-parcours"));
    // Each area saves the record position, goes to its first data row, advances once per further
    // row and restores the position. The areas therefore do not depend on where the previous one
    // stopped, and the fixed row 0 takes no part in the walk.
    const std::vector<std::string> attendu = {
        "sauver", "premier 0,1", "avancer 0,2", "avancer 0,3", "restaurer",
        "sauver", "premier 1,1", "avancer 1,2", "avancer 1,3", "restaurer",
        "sauver", "premier 3,1", "avancer 3,2", "avancer 3,3", "restaurer"};
    EXPECT_EQ(journal, attendu);
    EXPECT_EQ(cellules, (std::vector<std::string>{"0f", "1", "2", "3f"}));
    L->ToutRedessiner();
    // The count covers both the capture and the full redraw: the information event is raised once
    // in all.
    EXPECT_EQ(infos, 1);
}

TEST_F(Liste, CreationRowAndCaption)
{
    // With two fixed rows the creation row is row 1, from y = 21 to 40, and row 0 keeps the fixed
    // colour.
    L->SetFixedRows(2);
    L->SetVokOptions(AvecCreation);
    L->SetCreateColor(CouleurRGB(0x80, 0xFF, 0xFF));
    const QColor creation(0x80, 0xFF, 0xFF);
    const QImage image = Capturer(*L, QStringLiteral("liste-creation"));
    EXPECT_EQ(Pixel(image, 25, 30), creation);  // fixed column too
    EXPECT_EQ(Pixel(image, 75, 30), creation);
    EXPECT_EQ(Pixel(image, 25, 10), QCouleur(GrisFixeListe));

    L->SetCouleursSkinnees(true);
    // Lies inside the creation row, clear of its edges, and ends at x = 197, within the four
    // columns.
    const QRect bande(2, 22, 196, 18);
    auto encre = [&](const char* nom) {
        return vok::test::EtendueEncre(Capturer(*L, QString::fromLatin1(nom)), creation, bande);
    };
    // Neither caption: the cells and their lines only.
    EXPECT_EQ(Pixel(Capturer(*L, QStringLiteral("liste-sans-libelle")), 50, 30), QColor(Qt::black));
    L->LibelleCreationCourt = "nouveau";
    const QRect court = encre("liste-court");
    L->LibelleCreationLong = "nouvel élève";
    const QRect longue = encre("liste-long");
    ASSERT_FALSE(court.isEmpty());
    EXPECT_GT(longue.width(), court.width());
    EXPECT_LE(court.left(), 2 + 3 + 1);
    // A long caption that does not fit is replaced by the short one rather than cut, so the extent
    // equals that of the short caption.
    L->LibelleCreationLong = std::string(80, 'W'); // wider than the band
    EXPECT_EQ(encre("liste-trop-long"), court);
}

TEST_F(Liste, ScrollPositionsAndRanges)
{
    L->SetScrollBars(TScrollStyle::ssBoth);
    L->SetRowCount(100);
    // Lets the scroll bars settle before the viewport height is read, since the expected values
    // are derived from it.
    QApplication::processEvents();
    const int hauteur = L->viewport()->height();
    // Rows of 21 below a fixed row of 21: as many as fit end the list.
    const int32_t tiennent = (hauteur - 21 + 1) / 21;
    EXPECT_EQ(L->CoinMaximum().Y, 100 - tiennent);
    QScrollBar* v = L->verticalScrollBar();
    EXPECT_EQ(v->maximum(), 32767);
    const int32_t max = L->CoinMaximum().Y;
    L->DeplacerCoin(1, 46);
    // The bar's range of 0 to 32767 is spread over top rows 1 to max. Row 46 is 45 steps from the
    // start, and doubling both terms rounds to the nearest integer: with max = 92, 45 * 32767 / 91
    // is about 16203.5 and gives 16203.
    EXPECT_EQ(v->value(), static_cast<int>((45LL * 32767 * 2 + (max - 1)) / (2 * (max - 1))));
    L->DeplacerCoin(1, 500);
    L->SetRowCount(99); // a resize brings the top-left back
    EXPECT_EQ(L->TopRow(), max - 1);
    // Every column fits: no horizontal range.
    EXPECT_EQ(L->horizontalScrollBar()->maximum(), 0);
}

TEST_F(Liste, LineWheelPageAndThumbMoves)
{
    L->SetRowCount(100);
    const int32_t max = L->CoinMaximum().Y;
    struct Cas {
        TScrollCode Code;
        int32_t Position;
        int32_t Avant, Apres;
    };
    // Measured at the first top row. Page down moves by this distance, so the last visible row
    // becomes the top one.
    const int32_t page = L->CalculerInfosDessin().Vert.DernierVisible - L->TopRow();
    // Page up moves by the 8 whole rows that fit, from 20 to 12, and stops at row 1 when it starts
    // from 3. The position only counts for scPosition and scTrack, where 0 and 32767 stand for the
    // first and the largest top row.
    for (const Cas& c : {Cas{TScrollCode::scLineDown, 0, 1, 2}, Cas{TScrollCode::scLineUp, 0, 1, 1},
                         Cas{TScrollCode::scPageDown, 0, 20, 20 + page}, Cas{TScrollCode::scPageUp, 0, 20, 20 - 8},
                         Cas{TScrollCode::scPageUp, 0, 3, 1}, Cas{TScrollCode::scBottom, 0, 5, max},
                         Cas{TScrollCode::scTop, 0, 5, 1}, Cas{TScrollCode::scPosition, 32767, 5, max},
                         Cas{TScrollCode::scTrack, 0, 5, 1}}) {
        L->DeplacerCoin(1, c.Avant);
        L->DefilementVertical(c.Code, c.Position);
        EXPECT_EQ(L->TopRow(), c.Apres) << static_cast<int>(c.Code);
    }
    // Without goThumbTracking, dragging the thumb does not move the list.
    L->SetOptions(OptionsListeParDefaut & ~goThumbTracking);
    L->DeplacerCoin(1, 5);
    L->DefilementVertical(TScrollCode::scTrack, 0);
    EXPECT_EQ(L->TopRow(), 5);
    // The bar's own actions go the same way.
    L->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(L->TopRow(), 6);

    QWheelEvent bas(QPointF(10, 10), L->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(L->viewport(), &bas);
    EXPECT_EQ(L->TopRow(), 7);
    L->DeplacerCoin(1, 1);
    QWheelEvent haut(QPointF(10, 10), L->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(L->viewport(), &haut);
    EXPECT_EQ(L->TopRow(), 1);
}

// A wheel event on the list: a mouse's angle, or a touchpad's pixels with the angle Qt makes of them.
void Molette(TVokCustomList& liste, int angle, int pixels = 0)
{
    QWheelEvent e(QPointF(10, 10), liste.mapToGlobal(QPointF(10, 10)), QPoint(0, pixels), QPoint(0, angle),
                  Qt::NoButton, Qt::NoModifier, pixels != 0 ? Qt::ScrollUpdate : Qt::NoScrollPhase, false);
    QApplication::sendEvent(liste.viewport(), &e);
}

TEST_F(Liste, TheWheelScrollsARowANotchAndATouchpadAsFarForTheSameTurn)
{
    L->SetRowCount(100);
    L->DeplacerCoin(1, 10);
    // Three notches in one event: three rows.
    Molette(*L, -360);
    EXPECT_EQ(L->TopRow(), 13);
    // A touchpad's eighths of a notch add up to one row.
    for (int i = 0; i < 7; ++i)
        Molette(*L, -15);
    EXPECT_EQ(L->TopRow(), 13);
    Molette(*L, -15);
    EXPECT_EQ(L->TopRow(), 14);
    // Turning back first takes back what was left: half a notch down, one up, half a notch up.
    Molette(*L, -60);
    Molette(*L, 120);
    EXPECT_EQ(L->TopRow(), 14);
    Molette(*L, 60);
    EXPECT_EQ(L->TopRow(), 13);
    // Pixels, where Qt gives them, count one row a row height (20 and a line of 1).
    Molette(*L, -12, -10);
    Molette(*L, -12, -10);
    EXPECT_EQ(L->TopRow(), 13);
    Molette(*L, -1, -1);
    EXPECT_EQ(L->TopRow(), 14);
    Molette(*L, 120, 63);
    EXPECT_EQ(L->TopRow(), 11);
    // Never past the ends.
    Molette(*L, 120 * 50);
    EXPECT_EQ(L->TopRow(), 1);
    Molette(*L, -120 * 500);
    EXPECT_EQ(L->TopRow(), L->CoinMaximum().Y);
}

TEST_F(Liste, ASingleColumnScrollsByPixels)
{
    L->SetScrollBars(TScrollStyle::ssHorizontal);
    // A single column cannot move column by column, so the horizontal bar holds a pixel offset
    // from 0 to the hidden width, not the 0 to 32767 range.
    L->SetColCount(1);
    L->AffecterLargeurColonneGrille(0, 500);
    QApplication::processEvents();
    const int client = L->viewport()->width();
    QScrollBar* h = L->horizontalScrollBar();
    EXPECT_EQ(h->maximum(), 500 - client);
    int32_t signale = -1;
    L->SurDecalageColonne = [&](TVokCustomList*, int32_t d) { signale = d; };
    // A line step is as wide as the digit 0 in the list's font, so it is measured rather than
    // written as a number.
    const int zero = L->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    L->DefilementHorizontal(TScrollCode::scLineDown, 0);
    EXPECT_EQ(L->DecalageColonne(), zero);
    EXPECT_EQ(signale, zero);
    EXPECT_EQ(h->value(), zero);
    // A full page would pass the end, so the offset stops at the hidden width, 500 less the
    // viewport.
    L->DefilementHorizontal(TScrollCode::scPageDown, 0);
    EXPECT_EQ(L->DecalageColonne(), 500 - client);
    L->DefilementHorizontal(TScrollCode::scPosition, 40);
    EXPECT_EQ(L->DecalageColonne(), 40);
    EXPECT_EQ(L->CelluleAuPoint(0, 30), (TListCoord{0, 1}));
    EXPECT_EQ(L->RectangleCellule(0, 1).left(), -40);
}

TEST_F(Liste, ShortMovesScrollPixelsLongOnesRepaint)
{
    L->SetRowCount(100);
    // Cells are counted as they are drawn, so the window must be on screen before the first count
    // means anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(L.get()));
    int cellules = 0;
    L->OnDrawCell = [&](TVokCustomList*, int32_t, int32_t, QRect&, TListVokDrawState) { ++cellules; };
    L->viewport()->repaint();
    const int tout = cellules;
    ASSERT_GT(tout, 30);
    cellules = 0;
    L->DeplacerCoin(1, 2);
    QApplication::processEvents();
    // One row of scrolling shifts the existing pixels and draws little more than the row that
    // appears. The full view is 4 columns by 10 rows including the fixed one, about 40 cells, so
    // fewer than 20 are allowed.
    EXPECT_LT(cellules, tout / 2);
    cellules = 0;
    // Rows 2 and 40 are too far apart for any shown row to be reused, so the whole view is drawn
    // again.
    L->DeplacerCoin(1, 40);
    QApplication::processEvents();
    EXPECT_GE(cellules, tout);
}

TEST(ListeFiche, FoundUpTheParents)
{
    // Parents are declared before their children, so the children are destroyed first and detach
    // themselves; in the reverse order a parent would delete an object that lives on the stack.
    QDialog fiche;
    TVokPanel panneau(&fiche);
    TVokDrawList dansPanneau(&panneau);
    EXPECT_EQ(dansPanneau.Fiche(), &fiche);
    EXPECT_EQ(FicheDeListe(&dansPanneau), &fiche);
    // The panel sits in the same dialog, yet gives null because it is not a list.
    EXPECT_EQ(FicheDeListe(&panneau), nullptr);
    // The search stops at the nearest form: a TQxFrame counts as one, so the dialog further up is
    // not reached. A list without a parent has none.
    TQxFrame cadre(&panneau);
    TVokDrawList dansCadre(&cadre);
    EXPECT_EQ(dansCadre.Fiche(), &cadre);
    TVokDrawList seule;
    EXPECT_EQ(seule.Fiche(), nullptr);
}
