/*
 * Exercises the composite list: an inner list, a sort title band above it and two scroll strips
 * carrying buttons and count labels. Its geometry is worked out for a list of 200 by 150, so the
 * expected numbers depend on the ListeDe helper. Scrolling, sorting and level changes go in
 * through the strips, cursors and buttons and are read back from the list or its events. Events of
 * the inner list are fired by hand to show that they come out with the outer list as sender. The
 * last tests compare colours before and after a skin is set.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A list of `n` columns named "C1".."Cn" of `largeur` pixels, no fixed column, 200 × 150.
std::unique_ptr<TQxSkinListe> ListeDe(int n, int largeur = 40)
{
    // Without a fixed column the inner list counts its columns from 0, while the composite list
    // numbers its own from 1.
    auto liste = std::make_unique<TQxSkinListe>();
    liste->Liste()->SetFixedCols(0);
    for (int i = 1; i <= n; ++i)
        liste->AjouterColonne("C" + std::to_string(i), largeur, nullptr, nullptr, nullptr, nullptr, "");
    // Expected positions throughout the tests come from this size; changing it shifts them.
    liste->resize(200, 150);
    return liste;
}

TEST(SkinListe, LayoutForEveryBandAndStrip)
{
    struct Cas {
        int32_t tris;
        TScrollStyle barres;
        QRect bande, v, h, liste;
    };
    // A strip is 17 thick, so two of them leave 183 by 133, and a strip that is absent has a
    // thickness of 0. One sort key gives a band 13 high, moving the list from y 1 to 15 and the
    // vertical strip from 0 to 14. The list keeps a pixel free at the left and top, and at the
    // right or bottom where no strip stands.
    const Cas cas[] = {
        {0, TScrollStyle::ssBoth, {1, 1, 198, 0}, {183, 0, 17, 133}, {0, 133, 183, 17}, {1, 1, 182, 132}},
        {0, TScrollStyle::ssVertical, {1, 1, 198, 0}, {183, 0, 17, 150}, {0, 150, 183, 0}, {1, 1, 182, 148}},
        {0, TScrollStyle::ssHorizontal, {1, 1, 198, 0}, {200, 0, 0, 133}, {0, 133, 200, 17}, {1, 1, 198, 132}},
        {0, TScrollStyle::ssNone, {1, 1, 198, 0}, {200, 0, 0, 150}, {0, 150, 200, 0}, {1, 1, 198, 148}},
        {1, TScrollStyle::ssBoth, {1, 1, 198, 13}, {183, 14, 17, 119}, {0, 133, 183, 17}, {1, 15, 182, 118}},
        {1, TScrollStyle::ssNone, {1, 1, 198, 13}, {200, 14, 0, 136}, {0, 150, 200, 0}, {1, 15, 198, 134}},
    };
    for (const Cas& c : cas) {
        auto l = ListeDe(3);
        l->SetNombreTris(c.tris);
        l->SetScrollBars(c.barres);
        EXPECT_EQ(l->ScrollBars(), c.barres);
        // Names the failing case by its number of sorts and its bar style.
        const std::string ou = std::to_string(c.tris) + " " + std::to_string(int(c.barres));
        EXPECT_EQ(l->BandeTitreTri()->geometry(), c.bande) << ou;
        EXPECT_EQ(l->AscenseurV()->geometry(), c.v) << ou;
        EXPECT_EQ(l->AscenseurH()->geometry(), c.h) << ou;
        EXPECT_EQ(l->Liste()->geometry(), c.liste) << ou;
        // Only between two strips is the bottom-right corner rounded.
        const TCoinsArrondis coins = c.barres == TScrollStyle::ssBoth
                                         ? TCoinsArrondis{TCoinsArrondisKind::akBasDroit}
                                         : TCoinsArrondis{};
        EXPECT_EQ(l->CoinsArrondis(), coins) << ou;
    }
}

TEST(SkinListe, StripLayouts)
{
    auto l = ListeDe(3);
    // Horizontal: selection label, extraction label, then the added buttons and the bar.
    l->LibelleSelection().SetVisible(true);
    l->LibelleExtraction().SetVisible(true);
    TQxFlatBoutonImage* bh = l->AjouterBouton(false, -1);
    TQxAscenseurHListe* h = l->AscenseurH();
    // The pieces follow each other with a pixel between: 1 + 20 + 1 = 22, 22 + 50 + 1 = 73, and
    // the button ends at 88, where the bar begins. The bar takes the rest of the strip less one
    // pixel, 183 - 88 - 1 = 94.
    EXPECT_EQ(h->LabelSelection()->geometry(), QRect(1, 1, 20, 15));
    EXPECT_EQ(h->LabelExtraction()->geometry(), QRect(22, 1, 50, 15));
    EXPECT_EQ(bh->geometry(), QRect(73, 1, 15, 15));
    EXPECT_EQ(h->Barre()->geometry(), QRect(88, 0, 183 - 89, 16));
    l->LibelleSelection().SetVisible(false);
    // A hidden label gives up its room, and the next one moves to the start of the strip.
    EXPECT_EQ(h->LabelExtraction()->geometry().left(), 1);

    // Vertical: key, expand, statistics (4 apart), levels from the no-totals one down, 3 more, extra buttons.
    l->SetAvecBoutonCle(true);
    l->SetAvecBoutonDeploiement(true);
    l->SetAvecBoutonStat(true);
    l->SetNombreNiveaux(3);
    l->SetAvecBoutonSansCumul(true);
    // The first argument picks the strip: true for the vertical one, false for the horizontal one
    // as above.
    TQxFlatBoutonImage* bv = l->AjouterBouton(true, -1);
    // At the first height of 150 the column of eight buttons would leave hardly any room for the
    // bar.
    l->resize(200, 300);
    l->show();
    TQxAscenseurVListe* v = l->AscenseurV();
    std::vector<int> hauts;
    // Listed from top to bottom. The level buttons are stored from the bottom up, so index 2 comes
    // before index 0.
    for (TQxFlatBoutonImage* b : {v->BoutonCle, v->BoutonDeploiement, v->BoutonStat, v->BoutonSansCumul,
                                  v->BoutonsNiveau[2], v->BoutonsNiveau[1], v->BoutonsNiveau[0], bv}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->size(), QSize(15, 15));
        hauts.push_back(b->y());
    }
    // Each button is 15 high. The first three steps are 15 + 4 = 19, those among the level buttons
    // 16, and the added button stands 3 further: 106 + 16 + 3 = 125. The bar starts at its end,
    // 140.
    EXPECT_EQ(hauts, (std::vector<int>{1, 20, 39, 58, 74, 90, 106, 125}));
    EXPECT_EQ(v->Barre()->geometry(), QRect(0, 140, 16, v->height() - 141));
    // Captions 3, 2, 1 from bottom to top.
    EXPECT_EQ(v->BoutonsNiveau[0]->Caption(), QStringLiteral("3"));
    EXPECT_EQ(v->BoutonsNiveau[1]->Caption(), QStringLiteral("2"));
    EXPECT_EQ(v->BoutonsNiveau[2]->Caption(), QStringLiteral("1"));
    l->SupprimerBouton(true, bv);
    EXPECT_TRUE(v->BoutonsAjoutes().empty());
}

TEST(SkinListe, ColumnsAndNeededWidths)
{
    auto l = ListeDe(3);
    std::vector<QString> textes;
    // Adding the columns opens message boxes that would block the test; the second function
    // answers each one and notes its text.
    vok::test::RepondreAuxModales(
        [&] {
            // The name is already taken, yet the column is added after the warning, with 4 as its
            // number. The same goes for the empty name below.
            EXPECT_EQ(l->AjouterColonne("C2", 30, nullptr, nullptr, nullptr, nullptr, ""), 4);
            l->AjouterColonne("", 30, nullptr, nullptr, nullptr, nullptr, "");
        },
        [&](QWidget& modale) {
            auto* boite = qobject_cast<QMessageBox*>(&modale);
            // Inside the lambda this ASSERT leaves only the lambda, not the test.
            ASSERT_NE(boite, nullptr);
            textes.push_back(boite->text());
            boite->accept();
        });
    EXPECT_EQ(textes, (std::vector<QString>{QStringLiteral("ATTENTION : la colonne nommée 'C2' existe déjà "),
                                             QStringLiteral("ATTENTION : impossible de gérer une colonne nommée '' ")}));
    // When two columns share a name, the first one answers.
    EXPECT_EQ(l->IndiceColonne("C2"), 2);
    // The range of the horizontal strip follows the columns added.
    EXPECT_EQ(l->LargeurTotale(), 3 * 41 + 2 * 31 - 1);
    // 40 + 40 + 40 + 30 + 30 with a line between, 1 before, the vertical strip after.
    EXPECT_EQ(l->LargeurNecessaire(), 1 + 180 + 4 + 17);
    // Every column at width 0 still leaves the leading pixel, the 4 lines between the five columns
    // and the strip.
    EXPECT_EQ(l->LargeurMinimale(), 1 + 4 + 17);
    // The width the column could take with the others unchanged: the list needs 202 pixels and has
    // 200, so column 1 could have 38 of its 40.
    EXPECT_EQ(l->LargeurDisponibleColonne(1), 200 + 40 - l->LargeurNecessaire());
    EXPECT_EQ(l->LargeurDisponibleColonneNommee("X"), 0);
    EXPECT_EQ(l->AbscisseColonne("C3"), 1 + 41 + 41);
    // C1 covers x 1 to 40 and a line follows, so 50 falls in C2, which starts at 42.
    EXPECT_EQ(l->NomColonneAuPoint(50), "C2");
    l->AfficherColonne("C2", false);
    EXPECT_EQ(l->AbscisseColonne("C3"), 1 + 41);
    // A hidden column has no place of its own, so it answers with the position after the shown
    // ones: C1, C3 and the two of 30. Only the first column named C2 was hidden.
    EXPECT_EQ(l->AbscisseColonne("C2"), 1 + 41 + 41 + 31 + 31);

    auto vide = std::make_unique<TQxSkinListe>();
    vide->Liste()->SetFixedCols(0);
    vide->SetColCount(0);
    // With no columns only the leading pixel and the vertical strip remain. Without that strip a
    // closing pixel takes its place, and a single border adds 4.
    EXPECT_EQ(vide->LargeurNecessaire(), 1 + 17);
    vide->SetScrollBars(TScrollStyle::ssHorizontal);
    EXPECT_EQ(vide->LargeurNecessaire(), 1 + 1);
    vide->Liste()->SetBorderStyle(TBorderStyle::bsSingle);
    EXPECT_EQ(vide->LargeurNecessaire(), 1 + 1 + 4);
}

TEST(SkinListe, RangeCommandsAndThumb)
{
    auto l = ListeDe(10); // 10 × 41 - 1 = 409 pixels of columns in 182
    l->SetRowCount(30);
    l->show();
    TQxAscenseurHListe* h = l->AscenseurH();
    h->MettreAJourPlage();
    EXPECT_EQ(l->LargeurTotale(), 409);
    // 200 less the leading pixel and the 17 of the vertical strip.
    EXPECT_EQ(l->LargeurVisible(), 182);
    EXPECT_EQ(h->Max(), 409);
    EXPECT_EQ(h->Page(), 182);
    EXPECT_EQ(h->Barre()->minimum(), 1);
    // The bar runs from 1 and its last position is the one that shows the final page: 409 - 182 +
    // 1 = 228.
    EXPECT_EQ(h->Barre()->maximum(), 409 - 182 + 1);
    EXPECT_TRUE(h->Barre()->isEnabled());

    // A strip command scrolls the list; the thumb follows the first shown column.
    h->Defiler(TScrollCode::scLineDown);
    EXPECT_EQ(l->Liste()->LeftCol(), 1);
    // The position is the abscissa of the first shown column: 1 for the first, 1 + 41 for the
    // next.
    EXPECT_EQ(h->Position(), 1 + 41);

    // A thumb drag picks the column at the position; at the maximum the last column ends flush.
    h->SetGlisse(true);
    // 1 + 41 * 3 = 124 is where the column of index 3 begins.
    h->Barre()->setSliderPosition(1 + 41 * 3);
    // Called by hand after the slider is set; with the drag flag on, it is the bar that moves the
    // list and not the reverse.
    h->PositionChange();
    EXPECT_EQ(l->Liste()->LeftCol(), 3);
    h->Barre()->setSliderPosition(h->Barre()->maximum());
    h->PositionChange();
    EXPECT_EQ(l->Liste()->LeftCol(), l->Liste()->CoinMaximum().X);
    h->SetGlisse(false);
    // The drag may stop between two columns, so once it is over the bar is put back on the
    // position of the list.
    h->SynchroniserPosition();
    // The thumb stays within the bar's range.
    EXPECT_EQ(h->Position(), std::min(1 + 41 * l->Liste()->LeftCol(), h->Barre()->maximum()));
    // At the end the strip still goes back.
    const int32_t finale = l->Liste()->LeftCol();
    // The list is at its last corner, so a further step forward changes nothing.
    h->Defiler(TScrollCode::scLineDown);
    EXPECT_EQ(l->Liste()->LeftCol(), finale);
    h->Defiler(TScrollCode::scPageUp);
    EXPECT_LT(l->Liste()->LeftCol(), finale);

    // Enlarging the list scrolled to its end leaves no empty band after the last column.
    l->Liste()->AffecterPremiereColonneVisible(l->Liste()->CoinMaximum().X);
    l->resize(400, 150);
    // Lets pending events run before the position is read.
    QApplication::processEvents();
    EXPECT_EQ(l->Liste()->LeftCol(), l->Liste()->CoinMaximum().X);
    // The view is now 382 pixels wide. Hiding one column leaves 409 - 41 = 368, which fits, so the
    // first shown column is at most the second.
    EXPECT_LE(l->Liste()->LeftCol(), 1);

    // Rows: 30 rows less the title row, 25 pixels each.
    TQxAscenseurVListe* v = l->AscenseurV();
    v->MettreAJourPlage();
    // 29 rows of 24 with a line after each make 29 * 25, less the last line.
    EXPECT_EQ(v->Max(), 29 * 25 - 1);
    v->SetGlisse(true);
    v->Barre()->setSliderPosition(1 + 25 * 4);
    v->PositionChange();
    // Row 0 is the title and does not scroll: the top starts at row 1, and four rows of 25 further
    // is row 5.
    EXPECT_EQ(l->Liste()->TopRow(), 5);
    v->SetGlisse(false);
}

// A single column wider than the view cannot be scrolled column by column, so the position becomes
// a pixel offset into it, 600 - 182 = 418 at most.
TEST(SkinListe, SingleColumnScrollsByPixels)
{
    auto l = ListeDe(1, 600);
    l->show();
    TQxAscenseurHListe* h = l->AscenseurH();
    h->MettreAJourPlage();
    EXPECT_EQ(h->Barre()->maximum(), 600 - 182);
    // In this mode the position is the offset itself, without the leading pixel counted when there
    // are several columns.
    l->Liste()->DefilementHorizontal(TScrollCode::scPosition, 37);
    EXPECT_EQ(l->Liste()->DecalageColonne(), 37);
    EXPECT_EQ(h->Position(), 37);
    h->SetGlisse(true);
    h->Barre()->setSliderPosition(100);
    // The reverse way: during a drag the position of the bar becomes the offset of the list.
    h->PositionChange();
    EXPECT_EQ(l->Liste()->DecalageColonne(), 100);
    h->SetGlisse(false);
}

TEST(SkinListe, WideListsTakeTheirExtentFromTheCounts)
{
    auto l = std::make_unique<TQxSkinListe>();
    l->SetRowCount(100001);
    // No per-row height is held: the extent is counted, not walked.
    EXPECT_FALSE(l->Liste()->AvecHauteurs());
    // 100000 rows of 24 under the title row, and the 99999 lines between them.
    EXPECT_EQ(l->HauteurTotale(), 100000 * 24 + 99999);
}

// ---- Sorting

struct ListeTriee {
    // A list of four columns with a journal of its sort events. The handlers keep the address of
    // this object, so it must neither be copied nor moved once built.
    std::unique_ptr<TQxSkinListe> L = ListeDe(4);
    std::vector<std::pair<std::string, int>> Journal;
    ListeTriee()
    {
        // Bits holds one bit per changed key: 1 for the first, 3 for the first two together.
        L->SurTrierColonnes = [this](QObject*, TypeTrisChanges t) { Journal.emplace_back("trier", t.Bits); };
        L->SurInverserTri = [this](QObject*, TypeTrisChanges t) { Journal.emplace_back("inverser", t.Bits); };
    }
    // Drops a cursor at the middle of a column, as the mouse does.
    void Deposer(int32_t cle, const std::string& colonne)
    {
        TCurseurTri* c = L->CurseurTri(cle);
        // Half of the 40 pixel columns that ListeDe makes by default; other widths would need
        // another offset.
        const int32_t x = L->AbscisseColonne(colonne) + 20;
        c->Presser(Qt::LeftButton, c->LargeurImage() / 2);
        // The release is given in the cursor's own coordinates, hence the subtraction of its
        // position.
        c->Relacher(x - c->x());
    }
};

TEST(SkinListe, TwoKeysSwapWithOneNotification)
{
    ListeTriee t;
    t.L->SetNombreTris(2);
    t.L->AffecterColonneDeTri(1, "C1");
    t.L->AffecterColonneDeTri(2, "C3");
    // Assigning the columns is itself noted, so the journal is emptied to leave only what the drop
    // causes.
    t.Journal.clear();
    // C1 already belongs to key 1. The drop gives it to key 2 and sends key 1 to C3, the column
    // that key 2 leaves, and both changes come in one event with bits 1 + 2 = 3.
    t.Deposer(2, "C1");
    EXPECT_EQ(t.L->ColonneDeTri(1), "C3");
    EXPECT_EQ(t.L->ColonneDeTri(2), "C1");
    EXPECT_EQ(t.Journal, (std::vector<std::pair<std::string, int>>{{"trier", 3}}));
}

TEST(SkinListe, OwnColumnReversesAndProgramSameColumnIsSilent)
{
    ListeTriee t;
    t.L->SetNombreTris(1);
    t.L->AffecterColonneDeTri(1, "C2");
    EXPECT_EQ(t.Journal, (std::vector<std::pair<std::string, int>>{{"trier", 1}}));
    t.Journal.clear();
    // Assigning the column a key already has is no change when the program does it, so no sort is
    // asked for.
    t.L->AffecterColonneDeTri(1, "C2");
    EXPECT_TRUE(t.Journal.empty());
    // The same column reached by dropping the cursor means a change of direction, which has its
    // own event.
    t.Deposer(1, "C2");
    EXPECT_EQ(t.Journal, (std::vector<std::pair<std::string, int>>{{"inverser", 1}}));
    t.Journal.clear();
    // A double click on the cursor asks for the sort again and does not reverse it.
    t.L->CurseurTri(1)->DoubleCliquer();
    EXPECT_EQ(t.Journal, (std::vector<std::pair<std::string, int>>{{"trier", 1}}));
}

// A cursor on a column cut by the band's right edge stays whole in the band over its column; on a column
// scrolled out, nothing of it shows.
TEST(SkinListe, ACursorStaysWholeInTheBandOrLeavesIt)
{
    // With columns of 70 the third starts at 1 + 2 * 71 = 143 and would end at 213, past the 198
    // pixels of the band.
    std::unique_ptr<TQxSkinListe> L = ListeDe(5, 70);
    L->SetNombreTris(2);
    L->AffecterLibelleTri(1, QStringLiteral("1er tri"));
    L->AffecterLibelleTri(2, QStringLiteral("2e tri"));
    L->AffecterColonneDeTri(1, "C1");
    L->AffecterColonneDeTri(2, "C3");
    L->show();
    QCoreApplication::processEvents();
    TCurseurTri* second = L->CurseurTri(2);
    const int32_t bande = second->parentWidget()->width();
    // From the coordinates of the list to those of the band, the cursor's parent.
    const int32_t colonne = L->AbscisseDansTitre(L->AbscisseColonne("C3"));
    // These two conditions set the scene: the column must be cut while the cursor still has room,
    // or the checks below would not test the shift.
    ASSERT_GT(colonne + 70, bande) << "the third column is cut by the band's edge";
    ASSERT_GE(bande - colonne, second->width()) << "with room for the whole cursor";
    EXPECT_LE(second->geometry().right(), bande - 1);
    EXPECT_GE(second->x(), colonne);
    // Scrolled by two columns: the first is out, its cursor with it.
    L->Liste()->DeplacerCoin(2, L->Liste()->FixedRows());
    QCoreApplication::processEvents();
    TCurseurTri* premier = L->CurseurTri(1);
    // The cursor moves out with its column; it is not pushed back to the left edge of the band.
    EXPECT_LE(premier->geometry().right(), 0);
}

TEST(SkinListe, HidingASortedColumnMovesItsCursor)
{
    ListeTriee t;
    t.L->SetNombreTris(1);
    t.L->AffecterColonneDeTri(1, "C3");
    // The key cannot stay on a hidden column, so it goes to the nearest shown one on the left,
    // here C2.
    t.L->AfficherColonneIndice(3, false);
    EXPECT_EQ(t.L->ColonneDeTri(1), "C2");
    // None shown on the left: the nearest on the right.
    t.L->AfficherColonneIndice(3, true);
    t.L->AffecterColonneDeTri(1, "C1");
    t.L->AfficherColonneIndice(1, false);
    EXPECT_EQ(t.L->ColonneDeTri(1), "C2");
}

TEST(SkinListe, BandClickSortsWithOneKeyAndOpensTheMenuWithTwo)
{
    ListeTriee t;
    t.L->SetNombreTris(1);
    t.L->show();
    // With a single key there is nothing to choose, so releasing the button over the band sorts by
    // that column at once.
    t.L->TitreTriRelache(Qt::LeftButton, t.L->AbscisseColonne("C4") + 5, 5);
    EXPECT_EQ(t.L->ColonneDeTri(1), "C4");
    EXPECT_EQ(t.Journal, (std::vector<std::pair<std::string, int>>{{"trier", 1}}));
    t.Journal.clear();
    t.L->SetNombreTris(2);
    t.L->AffecterLibelleTri(2, QStringLiteral("Classe"));
    ASSERT_NE(t.L->MenuTri(), nullptr);
    // One entry per key. The first has had no label set and shows the default text.
    ASSERT_EQ(t.L->MenuTri()->actions().size(), 2);
    EXPECT_EQ(t.L->MenuTri()->actions()[0]->text(), QStringLiteral("Trier"));
    EXPECT_EQ(t.L->MenuTri()->actions()[1]->text(), QStringLiteral("Classe"));
    t.L->TitreTriRelache(Qt::LeftButton, t.L->AbscisseColonne("C3") + 5, 5);
    EXPECT_TRUE(t.L->MenuTri()->isVisible());
    // The clicked column is remembered while the menu is open, since the entry chosen later tells
    // only which key to set.
    EXPECT_EQ(t.L->ColonneCliquee(), "C3");
    t.L->MenuTri()->actions()[1]->trigger();
    t.L->MenuTri()->hide();
    // The second entry has given key 2 to the remembered column.
    EXPECT_EQ(t.L->ColonneDeTri(2), "C3");
}

// ---- Levels and buttons

TEST(SkinListe, LevelButtons)
{
    auto l = ListeDe(2);
    int clics = 0;
    l->OnBoutonNiveauClick = [&](QObject* s) {
        // The sender is the composite list, not the small button that was clicked.
        EXPECT_EQ(s, l.get());
        ++clics;
    };
    l->SetNombreNiveaux(3);
    EXPECT_EQ(l->NiveauCourant(), 1);
    // The button captioned 2 sets level 2.
    l->AscenseurV()->BoutonsNiveau[1]->OnClick(l->AscenseurV()->BoutonsNiveau[1]);
    EXPECT_EQ(l->NiveauCourant(), 2);
    EXPECT_EQ(clics, 1);
    // Level 0 belongs to the no-totals button; without that button the request is ignored and
    // level 2 stays.
    l->SetNiveauCourant(0);
    EXPECT_EQ(l->NiveauCourant(), 2);
    l->SetAvecBoutonSansCumul(true);
    l->SetNiveauCourant(0);
    EXPECT_EQ(l->NiveauCourant(), 0);
    // Five levels are too many and the count stays at 3; another test sets 4, which is taken.
    l->SetNombreNiveaux(5);
    EXPECT_EQ(l->NombreNiveaux(), 3);
    // Taking the levels away removes their buttons and the no-totals button with them.
    l->SetNombreNiveaux(0);
    EXPECT_FALSE(l->AvecBoutonSansCumul());
    EXPECT_EQ(l->NiveauCourant(), 0);
    EXPECT_EQ(l->AscenseurV()->BoutonsNiveau[0], nullptr);

    l->SetAvecBoutonStat(true);
    EXPECT_TRUE(l->AvecBoutonStat());
    EXPECT_FALSE(l->EstStatistique());
    l->SetEstStatistique(true);
    EXPECT_TRUE(l->EstStatistique());
    // The statistics state does not outlive its button: removing it also puts the state back to
    // false.
    l->SetAvecBoutonStat(false);
    EXPECT_FALSE(l->AvecBoutonStat());
    EXPECT_FALSE(l->EstStatistique());
}

// ---- Relays

TEST(SkinListe, EveryInnerEventReachesTheListWithItsDefault)
{
    auto l = ListeDe(2);
    TVokStringList* in = l->Liste();
    std::vector<std::string> recus;
    QObject* emetteur = nullptr;
    // Called by the assigned handlers to record which event came and from which sender.
    auto noter = [&](const char* nom, QObject* s) {
        recus.emplace_back(nom);
        emetteur = s;
    };
    // One relayed event: how to fire it on the inner list, how to listen on the outer one, and the
    // answer expected while nobody listens.
    struct Cas {
        const char* Nom;
        std::function<std::string()> Declencher; // fires the inner event, gives its result
        std::function<void()> Assigner;          // assigns the list's event
        std::string Defaut;                      // the result with no event assigned
    };
    const TListCoord cel{1, 1};
    // Results are turned into text to share one type, so booleans read "0" and "1". With no
    // handler the SurRequete questions and SurTerminerCreation answer yes, while
    // SurAccederAuPremier, SurAvancer and SurCreation answer no and SurParseur gives -1. The
    // SurTerminerCreation and SurTerminerEdition handlers receive a list pointer and not a sender,
    // so they note the outer list themselves.
    const std::vector<Cas> cas = {
        {"OnClick", [&] { in->OnClick(in); return std::string(); }, [&] { l->OnClick = [&](QObject* s) { noter("OnClick", s); }; }, ""},
        {"OnDblClick", [&] { in->OnDblClick(in); return std::string(); }, [&] { l->OnDblClick = [&](QObject* s) { noter("OnDblClick", s); }; }, ""},
        {"OnMouseLeave", [&] { in->OnMouseLeave(in); return std::string(); }, [&] { l->OnMouseLeave = [&](QObject* s) { noter("OnMouseLeave", s); }; }, ""},
        {"OnColumnMoved", [&] { in->OnColumnMoved(in, 1, 2); return std::string(); }, [&] { l->OnColumnMoved = [&](QObject* s, int32_t, int32_t) { noter("OnColumnMoved", s); }; }, ""},
        {"OnRowMoved", [&] { in->OnRowMoved(in, 1, 2); return std::string(); }, [&] { l->OnRowMoved = [&](QObject* s, int32_t, int32_t) { noter("OnRowMoved", s); }; }, ""},
        {"OnColWidthsChanged", [&] { in->OnColWidthsChanged(in); return std::string(); }, [&] { l->OnColWidthsChanged = [&](QObject* s) { noter("OnColWidthsChanged", s); }; }, ""},
        {"SurTailleColonneChangee", [&] { in->SurTailleColonneChangee(in, 1); return std::string(); }, [&] { l->SurTailleColonneChangee = [&](QObject* s, int32_t) { noter("SurTailleColonneChangee", s); }; }, ""},
        {"OnRowCountChanged", [&] { in->OnRowCountChanged(in); return std::string(); }, [&] { l->OnRowCountChanged = [&](QObject* s) { noter("OnRowCountChanged", s); }; }, ""},
        {"OnRowHeightsChanged", [&] { in->OnRowHeightsChanged(in); return std::string(); }, [&] { l->OnRowHeightsChanged = [&](QObject* s) { noter("OnRowHeightsChanged", s); }; }, ""},
        {"OnTopLeftChanged", [&] { in->OnTopLeftChanged(in); return std::string(); }, [&] { l->OnTopLeftChanged = [&](QObject* s) { noter("OnTopLeftChanged", s); }; }, ""},
        {"OnPreTopLeftChanged", [&] { in->OnPreTopLeftChanged(in, cel, cel); return std::string(); }, [&] { l->OnPreTopLeftChanged = [&](QObject* s, const TListCoord&, const TListCoord&) { noter("OnPreTopLeftChanged", s); }; }, ""},
        {"OnSelectCell", [&] { bool b = true; in->OnSelectCell(in, 1, 1, b); return std::string(); }, [&] { l->OnSelectCell = [&](QObject* s, int32_t, int32_t, bool&) { noter("OnSelectCell", s); }; }, ""},
        {"OnDrawCell", [&] { QRect r; in->OnDrawCell(in, 1, 1, r, 0); return std::string(); }, [&] { l->OnDrawCell = [&](QObject* s, int32_t, int32_t, QRect&, TListVokDrawState) { noter("OnDrawCell", s); }; }, ""},
        {"OnVokHint", [&] { return in->OnVokHint(in, 1, 1); }, [&] { l->OnVokHint = [&](QObject* s, int32_t, int32_t) { noter("OnVokHint", s); return std::string("h"); }; }, ""},
        {"SurAfficherInfos", [&] { in->SurAfficherInfos(in); return std::string(); }, [&] { l->SurAfficherInfos = [&](QObject* s) { noter("SurAfficherInfos", s); }; }, ""},
        {"SurAccederAuPremier", [&] { return std::to_string(in->SurAccederAuPremier(in, cel)); }, [&] { l->SurAccederAuPremier = [&](QObject* s, TListCoord) { noter("SurAccederAuPremier", s); return true; }; }, "0"},
        {"SurAvancer", [&] { return std::to_string(in->SurAvancer(in, cel)); }, [&] { l->SurAvancer = [&](QObject* s, TListCoord) { noter("SurAvancer", s); return true; }; }, "0"},
        {"SurCreation", [&] { return std::to_string(in->SurCreation(in)); }, [&] { l->SurCreation = [&](QObject* s) { noter("SurCreation", s); return true; }; }, "0"},
        {"SurParseur", [&] { return std::to_string(in->SurParseur(in, "x")); }, [&] { l->SurParseur = [&](QObject* s, const std::string&) { noter("SurParseur", s); return 3; }; }, "-1"},
        {"SurRequeteSelection", [&] { return std::to_string(in->SurRequeteSelection(in, cel)); }, [&] { l->SurRequeteSelection = [&](QObject* s, TListCoord) { noter("SurRequeteSelection", s); return false; }; }, "1"},
        {"SurRequeteSuppression", [&] { return std::to_string(in->SurRequeteSuppression(in, cel)); }, [&] { l->SurRequeteSuppression = [&](QObject* s, TListCoord) { noter("SurRequeteSuppression", s); return false; }; }, "1"},
        {"SurRequeteDeplacement", [&] { return std::to_string(in->SurRequeteDeplacement(in, cel)); }, [&] { l->SurRequeteDeplacement = [&](QObject* s, TListCoord) { noter("SurRequeteDeplacement", s); return false; }; }, "1"},
        {"SurRequeteModification", [&] { return std::to_string(in->SurRequeteModification(in, cel)); }, [&] { l->SurRequeteModification = [&](QObject* s, TListCoord) { noter("SurRequeteModification", s); return false; }; }, "1"},
        {"SurRequeteCreation", [&] { return std::to_string(in->SurRequeteCreation(in, cel)); }, [&] { l->SurRequeteCreation = [&](QObject* s, TListCoord) { noter("SurRequeteCreation", s); return false; }; }, "1"},
        {"SurTerminerCreation", [&] { return std::to_string(in->SurTerminerCreation(in)); }, [&] { l->SurTerminerCreation = [&](TVokCustomList*) { noter("SurTerminerCreation", l.get()); return false; }; }, "1"},
        {"SurTerminerEdition", [&] { in->SurTerminerEdition(in); return std::string(); }, [&] { l->SurTerminerEdition = [&](TVokCustomList*) { noter("SurTerminerEdition", l.get()); }; }, ""},
        {"SurAccederInfoFantome", [&] { return in->SurAccederInfoFantome(in, 1, 1); }, [&] { l->SurAccederInfoFantome = [&](QObject* s, int32_t, int32_t) { noter("SurAccederInfoFantome", s); return std::string("f"); }; }, ""},
        {"SurDeplacement", [&] { in->SurDeplacement(in, Qt::LeftButton, {}, 1, 1); return std::string(); }, [&] { l->SurDeplacement = [&](QObject* s, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) { noter("SurDeplacement", s); }; }, ""},
        {"SurModification", [&] { in->SurModification(in); return std::string(); }, [&] { l->SurModification = [&](QObject* s) { noter("SurModification", s); }; }, ""},
        {"SurSelection", [&] { in->SurSelection(in); return std::string(); }, [&] { l->SurSelection = [&](QObject* s) { noter("SurSelection", s); }; }, ""},
        {"SurSuppression", [&] { in->SurSuppression(in); return std::string(); }, [&] { l->SurSuppression = [&](QObject* s) { noter("SurSuppression", s); }; }, ""},
        {"SurSauverPointeurs", [&] { in->SurSauverPointeurs(in); return std::string(); }, [&] { l->SurSauverPointeurs = [&](QObject* s) { noter("SurSauverPointeurs", s); }; }, ""},
        {"SurRestaurerPointeurs", [&] { in->SurRestaurerPointeurs(in); return std::string(); }, [&] { l->SurRestaurerPointeurs = [&](QObject* s) { noter("SurRestaurerPointeurs", s); }; }, ""},
    };
    for (const Cas& c : cas) {
        recus.clear();
        // Fired first with nothing assigned: the relay must already be in place on the inner list
        // and give the default.
        EXPECT_EQ(c.Declencher(), c.Defaut) << c.Nom;
        EXPECT_TRUE(recus.empty()) << c.Nom;
        c.Assigner();
        // The second firing must reach the handler just assigned; its result is not compared.
        c.Declencher();
        EXPECT_EQ(recus, std::vector<std::string>{c.Nom});
        EXPECT_EQ(emetteur, l.get()) << c.Nom;
    }
    // The default continuation: Enter goes to the next row outside the creation row.
    TListCoord suivant;
    // The answer is a displacement and not a cell: {0, 1} from {1, 2} means same column, one row
    // down.
    in->SurContinuerEdition(in, {1, 2}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(suivant, (TListCoord{0, 1}));
    // The ghost's colours: white shape, green outside a list that deletes nothing.
    TColor fond = 0, forme = 0;
    // Takes the pointer well away from the list, as the ghost's background colour depends on where
    // it is.
    QCursor::setPos(-500, -500);
    in->SurAccederCouleursFantome(in, fond, forme);
    EXPECT_EQ(forme, clWhite);
    EXPECT_EQ(fond, CouleurRGB(0, 0x80, 0));
}

TEST(SkinListe, KeysAndMouseOfTheInnerListReachTheList)
{
    auto l = ListeDe(2);
    l->SetRowCount(5);
    l->show();
    std::vector<std::string> recus;
    l->OnKeyDown = [&](QObject* s, int& touche, Qt::KeyboardModifiers) {
        EXPECT_EQ(s, l.get());
        recus.push_back("touche " + std::to_string(touche));
        // The key comes by reference, and setting it to 0 keeps the list from acting on it.
        touche = 0;
    };
    l->OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        recus.push_back("bas " + std::to_string(x) + "," + std::to_string(y));
    };
    l->OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) { recus.push_back("haut"); };
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(l->Liste(), &touche);
    QWidget* vue = l->Liste()->viewport();
    // Mouse events go to the viewport, which receives them in a scrolling widget, and (10, 30)
    // arrives unchanged in the list's handler.
    QMouseEvent bas(QEvent::MouseButtonPress, QPointF(10, 30), vue->mapToGlobal(QPointF(10, 30)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &bas);
    QMouseEvent haut(QEvent::MouseButtonRelease, QPointF(10, 30), vue->mapToGlobal(QPointF(10, 30)), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &haut);
    EXPECT_EQ(recus, (std::vector<std::string>{"touche " + std::to_string(Qt::Key_Down), "bas 10,30", "haut"}));
    // The key taken by the owner moved nothing.
    EXPECT_EQ(l->Liste()->Courant().Y, 1);
}

TEST(SkinListe, AutomaticCounts)
{
    auto l = ListeDe(2);
    l->SetRowCount(8);
    l->SelectionnerLigne(2);
    l->SelectionnerLigne(5);
    l->LibelleExtraction().SetVisible(true);
    l->LibelleSelection().SetVisible(true);
    // A caption that is not automatic belongs to the program and must survive the refresh.
    l->LibelleSelection().Automatique = false;
    l->LibelleSelection().SetCaption(QStringLiteral("x"));
    // Fires the inner event directly: the counts are refreshed by the relay, before any handler is
    // called.
    l->Liste()->SurAfficherInfos(l->Liste());
    // Eight rows less the title row.
    EXPECT_EQ(l->LibelleExtraction().Caption(), QStringLiteral("7"));
    EXPECT_EQ(l->LibelleSelection().Caption(), QStringLiteral("x"));
    l->LibelleSelection().Automatique = true;
    l->Liste()->SurAfficherInfos(l->Liste());
    // Rows 2 and 5 are both selected, since selecting the second one kept the first.
    EXPECT_EQ(l->LibelleSelection().Caption(), QStringLiteral("2"));
}

TEST(SkinListe, HintThatFitsIsNotShownUnlessAllowed)
{
    auto l = ListeDe(2, 100);
    l->Liste()->ShowVokHint = true;
    l->SetRowCount(5);
    l->show();
    // Captured by reference in the handler below, so changing it later changes the hint offered.
    std::string texte = "court";
    l->SurAccederHint = [&](QObject*, uint32_t c, uint32_t r, TypeNomColonne& nom, int32_t&) {
        // The handler counts columns from 1, although the cell was asked for as column 0.
        EXPECT_EQ(c, 1u);
        EXPECT_EQ(r, 2u);
        nom = "C1";
        return texte;
    };
    const QRect cellule = l->RectangleCellule(0, 2);
    l->GererHint(cellule.center().x(), cellule.center().y());
    // "court" fits in 100 pixels, so the hint would add nothing. The cell is not recorded as shown
    // either, and stays at {0, 0}.
    EXPECT_TRUE(l->Liste()->toolTip().isEmpty());
    EXPECT_EQ(l->DerniereCelluleHint(), (TListCoord{0, 0}));
    bool autoriser = true;
    // A yes from this event shows the text even though it fits.
    l->SurAutoriserHint = [&](QObject*, uint32_t, const TypeNomColonne&) { return autoriser; };
    l->GererHint(cellule.center().x(), cellule.center().y());
    EXPECT_EQ(l->Liste()->toolTip(), QStringLiteral("court"));
    EXPECT_EQ(l->DerniereCelluleHint(), (TListCoord{1, 2}));
    // A text longer than the column is shown without being allowed.
    autoriser = false;
    texte = std::string(60, 'W');
    // The pointer has not left the cell, so the flag asks for its hint to be worked out again.
    l->HintAReevaluer = true;
    l->GererHint(cellule.center().x(), cellule.center().y());
    EXPECT_EQ(l->Liste()->toolTip().size(), 60);
    // Over a title cell: nothing.
    l->GererHint(cellule.center().x(), 2);
    EXPECT_TRUE(l->Liste()->toolTip().isEmpty());
}

TEST(SkinListe, ContextMenuOnlyOnASelectedRowOrFromTheKeyboard)
{
    auto l = ListeDe(2);
    l->SetRowCount(5);
    QMenu menu;
    l->PopupMenu = &menu;
    l->show();
    l->SelectionnerLigne(1);
    // The menu request is made in the coordinates of the whole list, while cell rectangles are
    // relative to the inner viewport.
    const QPoint ligne1 = l->Liste()->viewport()->mapTo(l.get(), l->RectangleCellule(0, 1).center());
    const QPoint ligne2 = l->Liste()->viewport()->mapTo(l.get(), l->RectangleCellule(0, 2).center());
    // True means that the request was dealt with, not that a menu opened: row 2 is not selected,
    // so nothing shows.
    EXPECT_TRUE(l->MenuContextuel(ligne2));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(l->MenuContextuel(ligne1));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    // (-1, -1) stands for a request from the keyboard, which has no pointer position and opens the
    // menu directly.
    EXPECT_TRUE(l->MenuContextuel(QPoint(-1, -1)));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    // Any other point outside the list is left for someone else to handle.
    EXPECT_FALSE(l->MenuContextuel(QPoint(-5, 10)));
}

TEST(SkinListe, DragsOverAnyPartReachTheList)
{
    auto l = ListeDe(2);
    l->show();
    // An inner part is replaced by the list it belongs to, so that handlers see a single source; a
    // foreign widget comes back unchanged.
    EXPECT_EQ(l->SourceGlisser(l->Liste()->viewport()), l.get());
    QWidget ailleurs;
    EXPECT_EQ(l->SourceGlisser(&ailleurs), &ailleurs);
    QPoint recu;
    l->OnDragOver = [&](QObject* s, QObject*, int32_t x, int32_t y, bool& accepte) {
        EXPECT_EQ(s, l.get());
        recu = QPoint(x, y);
        accepte = true;
    };
    QMimeData donnees;
    QWidget* cible = l->Liste()->viewport();
    // A drag entering any part: Qt routes the later moves to the part that took it.
    QDragEnterEvent e(QPoint(3, 4), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &e);
    // The point is translated from the part under the pointer to the whole list.
    EXPECT_EQ(recu, cible->mapTo(l.get(), QPoint(3, 4)));
    // The handler's yes has to travel back to the Qt event, or the drag would be refused.
    EXPECT_TRUE(e.isAccepted());
}

TEST(SkinListe, ClickRowsHoldsCtrlForSeveral)
{
    auto l = ListeDe(2);
    l->SetRowCount(10);
    l->show();
    l->CliquerLignes({2, 4});
    EXPECT_EQ(l->NombreLignesSelectionnees(), 2);
    // Selected rows are numbered from 1, in row order here.
    EXPECT_EQ(l->LigneSelectionnee(1), 2u);
    EXPECT_EQ(l->LigneSelectionnee(2), 4u);
    // A click on a single row, without Ctrl, replaces the selection.
    l->CliquerLigne(3);
    EXPECT_EQ(l->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(l->LigneSelectionnee(1), 3u);
}

// ---- Colours

TEST(SkinListe, ColoursBeforeAndAfterTheSkin)
{
    const TJeuxCouleurs& L = TQxSkinListe::JeuCouleursListeParDefaut();
    EXPECT_EQ(L.Couleurs[0], TColor(0xE5FFFE));
    auto l = ListeDe(2);
    EXPECT_EQ(l->Color(), L.Couleurs[3]);
    EXPECT_EQ(l->Liste()->FixedColor(), L.Couleurs[0]);
    EXPECT_EQ(l->Liste()->CouleurLignesSkin, L.Couleurs[3]);
    EXPECT_EQ(l->Liste()->CreateColor(), clWhite);
    EXPECT_EQ(l->BandeTitreTri()->Color(), L.Couleurs[0]);
    EXPECT_EQ(l->CouleurFondSkin(), CouleurRGB(0x80, 0x80, 0x80));
    EXPECT_EQ(l->Liste()->CouleurSelection, clHighlight);

    const TJeuxCouleurs C = JeuxCouleursPredefinis()[5];
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(C);
    // A colour set by hand does not survive the skin: white is back after SetQxSkinData.
    l->Liste()->SetCreateColor(0x123456);
    l->SetNombreTris(2);
    // The sort menu exists from two keys on, and is coloured from the default set before any skin
    // comes.
    EXPECT_EQ(l->MenuTri()->Reglages.SelectedColor, L.Couleurs[5]);
    l->SetQxSkinData(&skin);
    EXPECT_EQ(l->MenuTri()->Reglages.Color, C.Couleurs[3]);
    EXPECT_EQ(l->MenuTri()->Reglages.SelectedColor, C.Couleurs[5]);
    EXPECT_EQ(l->MenuTri()->Reglages.BarWidth, 10);
    EXPECT_EQ(l->Color(), C.Couleurs[3]);
    EXPECT_EQ(l->Liste()->FixedColor(), C.Couleurs[0]);
    EXPECT_EQ(l->Liste()->CouleurTexteFixeSkin, C.Couleurs[5]);
    EXPECT_EQ(l->AscenseurH()->Color(), C.Couleurs[3]);
    EXPECT_EQ(l->Liste()->CreateColor(), clWhite);
    EXPECT_EQ(l->CouleurFondSkin(), C.Couleurs[1]);
    EXPECT_EQ(l->Liste()->CouleurSelection, C.Couleurs[5]);

    // Owner-drawn cells.
    EXPECT_EQ(TQxSkinListe::SkinListeDeListe(l->Liste()), l.get());
    // Goes up through the parents, so a part nested two deep still finds its list.
    EXPECT_EQ(TQxSkinListe::SkinListeParente(l->AscenseurV()->Barre()), l.get());
    EXPECT_EQ(TQxSkinListe::CouleurFondListe(l->Liste()), C.Couleurs[1]);
    // A list that belongs to no composite list: the lookups give null, white or the default set.
    TVokStringList seule;
    EXPECT_EQ(TQxSkinListe::SkinListeDeListe(&seule), nullptr);
    EXPECT_EQ(TQxSkinListe::CouleurFondListe(&seule), clWhite);
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(&seule, jeu);
    EXPECT_EQ(jeu.Couleurs, JeuCouleursParDefaut().Couleurs);
    TQxSkinListe::JeuCouleursListe(l->Liste(), jeu);
    EXPECT_EQ(jeu.Couleurs, C.Couleurs);

    l->SetNombreNiveaux(4);
    struct Cas {
        int32_t niveau, reference;
        TColor attendue;
    };
    // The colour depends on reference minus level, where -1 means the list's own 4 levels. A
    // difference of 0 or -1 gives colour 0, then 1, 2, 3 and 4 give colours 2, 4, 5 and 6. Too far
    // apart either way, as with 0 against 6 or 7 against 4, the result is white.
    for (const Cas& c : {Cas{4, -1, C.Couleurs[0]}, Cas{5, 4, C.Couleurs[0]}, Cas{3, -1, C.Couleurs[2]},
                         Cas{2, 4, C.Couleurs[4]}, Cas{1, 4, C.Couleurs[5]}, Cas{0, 4, C.Couleurs[6]},
                         Cas{0, 6, clWhite}, Cas{7, 4, clWhite}})
        EXPECT_EQ(TQxSkinListe::CouleurNiveauListe(l->Liste(), c.niveau, c.reference), c.attendue)
            << c.niveau << " " << c.reference;
    EXPECT_EQ(TQxSkinListe::CouleurNiveauListe(&seule, 0, 0), clWhite);
}

TEST(SkinListe, PaintedInItsColours)
{
    auto l = ListeDe(3);
    l->SetRowCount(4);
    l->SetNombreTris(1);
    l->AffecterColonneDeTri(1, "C2");
    l->SetNombreNiveaux(2);
    l->show();
    const QImage image = vok::test::Capturer(*l, QStringLiteral("skinliste"));
    const TJeuxCouleurs& L = TQxSkinListe::JeuCouleursListeParDefaut();
    // The title band above the list and the vertical strip beside its scroll bar.
    EXPECT_EQ(image.pixelColor(150, 7), QCouleur(L.Couleurs[0]));
    // The strip starts at 183 and its bar takes 16 of the 17 pixels, so x = 199 is the one column
    // where the strip's own colour shows.
    EXPECT_EQ(image.pixelColor(199, 100), QCouleur(L.Couleurs[3]));

    // A selected row in the system's highlight, then in the skin's selection colour.
    l->SelectionnerLigne(2);
    const QRect cellule = l->Liste()->RectangleCellule(1, 2);
    // Three pixels in from the corner, clear of the lines around the cell, then converted to the
    // coordinates of the captured list.
    const QPoint dansLaCellule = l->Liste()->viewport()->mapTo(l.get(), cellule.topLeft() + QPoint(3, 3));
    EXPECT_EQ(vok::test::Capturer(*l, QStringLiteral("skinliste-selection")).pixelColor(dansLaCellule),
              QCouleur(clHighlight));
    const TJeuxCouleurs C = JeuxCouleursPredefinis()[4];
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(C);
    // The same row stays selected and only the colour source changes, so the same pixel is read
    // again.
    l->SetQxSkinData(&skin);
    EXPECT_EQ(vok::test::Capturer(*l, QStringLiteral("skinliste-selection-skin")).pixelColor(dansLaCellule),
              QCouleur(C.Couleurs[5]));
}

// A list whose creation row takes a colour of its own under the skin.
class ListeCreationJaune : public TQxSkinListe {
public:
    // Asked for only once a skin is set: without one the creation row stays white, as the test
    // below shows.
    TColor CouleurLigneCreation() const override { return clYellow; }
};

TEST(SkinListe, CreationRowColourUnderTheSkin)
{
    ListeCreationJaune l;
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[2]);
    // Read before the skin is set, to show that the override has no effect yet.
    EXPECT_EQ(l.Liste()->CreateColor(), clWhite);
    l.SetQxSkinData(&skin);
    EXPECT_EQ(l.Liste()->CreateColor(), clYellow);
}

} // namespace
