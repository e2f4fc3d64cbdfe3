/*
 * Checks the loops that carry cell editing from one column to the next, both on the creation row
 * and on existing rows. A mouse click or a direct call starts a loop; the loop runs the column's
 * edit routine, reads the key the routine reports and uses it to pick the next cell or to end. The
 * fixture's routines take their keys from Touches and log cells in Journal, so a whole loop runs
 * inside one click and is compared as a list of steps. The destruction test uses its own list and
 * a real text entry instead.
 */
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using TV = TypeToucheDeValidation;

// Columns A (40), B (50), C (60), no fixed column; a title row and the creation row, then six data rows.
// Every edit routine logs its cell and ends with the next scripted key (none left: it stops the loop).
struct Edition : ::testing::Test {
    std::unique_ptr<TVokStringList> L = std::make_unique<TVokStringList>();
    std::deque<TV> Touches;
    std::vector<std::string> Journal;
    // What a test looks at while a routine runs.
    std::function<void(TVokStringList*, int32_t, int32_t)> Pendant;

    Edition()
    {
        L->SetBorderStyle(TBorderStyle::bsNone);
        L->SetScrollBars(TScrollStyle::ssNone);
        L->SetDefaultRowHeight(20);
        for (int i = 0; i < 3; ++i)
            L->AjouterColonne(std::string(1, static_cast<char>('A' + i)), 40 + 10 * i, {}, {}, {},
                              [this](TVokStringList* l, int32_t colonne, int32_t ligne, TV& finale, bool& continuer) {
                                  // The routine gets a column counted from 0 while
                                  // NomColonneVisible counts from 1: column 1 on row 3 is logged
                                  // as "B3".
                                  Journal.push_back(l->NomColonneVisible(colonne + 1) + std::to_string(ligne));
                                  if (Pendant)
                                      Pendant(l, colonne, ligne);
                                  EXPECT_TRUE(l->RoutineSaisieEnCours());
                                  // Without this stop, a script that ran out would leave the loop
                                  // with no key to end on.
                                  if (Touches.empty()) {
                                      continuer = false;
                                      return;
                                  }
                                  finale = Touches.front();
                                  Touches.pop_front();
                              },
                              "");
        L->SetFixedCols(0);
        // Row 0 is the title and row 1, the last fixed row, is the creation row; the six data rows
        // are therefore grid rows 2 to 7.
        L->SetFixedRows(2);
        L->SetVokOptions(AvecCreation | AvecModification);
        L->InitialiserLignes(6, 0, 0);
        L->resize(300, 240);
        L->SurTerminerEdition = [this](TVokCustomList*) { Journal.push_back("fin"); };
        L->show();
    }
    static QPoint Centre(int32_t colonne, int32_t ligne)
    {
        // Each column and row is followed by a 1-pixel line: B covers x 41 to 90, C 92 to 151, and
        // rows come every 21 pixels, so row 3 is clicked at y 73.
        static constexpr int x[] = {20, 66, 121};
        return {x[colonne], 21 * ligne + 10};
    }
};

TEST_F(Edition, TheCreationLoopFollowsTheEntryOrderPassAfterPass)
{
    int passes = 0;
    L->SurTerminerCreation = [&](TVokCustomList*) {
        Journal.push_back("nouvelle");
        return ++passes < 2;
    };
    // Tab keeps the column, Enter goes on; after C a new pass starts at A.
    Touches = {TV::tvTabulationAvant, TV::tvRetour, TV::tvRetour, TV::tvRetour, TV::tvRetour};
    // The click lands on B, yet the pass starts at A. The five keys serve five routine runs; the
    // sixth, on B in the second pass, finds none and stops the loop, so the end-of-creation
    // callback is asked just once.
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(1, 1));
    EXPECT_EQ(Journal, (std::vector<std::string>{"A1", "A1", "B1", "C1", "nouvelle", "A1", "B1", "fin"}));
    EXPECT_EQ(L->ModeEdition(), 0);
    EXPECT_FALSE(L->RoutineSaisieEnCours());
    EXPECT_EQ(L->Options() & goEditing, 0);
}

TEST_F(Edition, TheCellShowsBlankWhileItsRoutineRunsUnlessTheListKeepsIt)
{
    // Both backgrounds are set to a colour other than white, so that a white pixel at a cell's
    // centre can only mean a blanked cell.
    L->SetColor(clAqua);
    L->SetCreateColor(clAqua);
    auto couleur = [&](int32_t c, int32_t r) {
        return L->viewport()->grab().toImage().pixel(L->RectangleCellule(c, r).center()) & 0xFFFFFF;
    };
    for (const bool vider : {true, false}) {
        SCOPED_TRACE(vider ? "vidée" : "gardée");
        L->SetViderAvantEdition(vider);
        std::vector<bool> blanches;
        Pendant = [&](TVokStringList*, int32_t c, int32_t r) { blanches.push_back(couleur(c, r) == 0xFFFFFF); };
        // The double click runs the routine on a data cell, the single click on the creation row.
        // With no key scripted each loop makes one run, hence two entries in blanches.
        QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, Centre(1, 3));
        QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(1, 1));
        EXPECT_EQ(blanches, (std::vector<bool>{vider, vider}));
        // The callback refers to blanches, which dies at the end of this turn, so it must not stay
        // installed.
        Pendant = nullptr;
        // Drawn again once the routine is over.
        EXPECT_NE(couleur(0, 1), 0xFFFFFFu);
    }
}

TEST_F(Edition, APassWithNothingEditedEndsTheCreationLoop)
{
    // Columns are numbered from 1 here, so this locks all three and a pass finds no cell to edit.
    for (int32_t n = 1; n <= 3; ++n)
        L->AutoriserModificationColonne(n, false);
    bool demande = false;
    // The callback would ask for another pass. If the loop consulted it after an empty pass, it
    // would go round without end.
    L->SurTerminerCreation = [&](TVokCustomList*) { return demande = true; };
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(0, 1));
    EXPECT_EQ(Journal, std::vector<std::string>{"fin"});
    EXPECT_FALSE(demande);
}

// The loops run straight from the test, with no event of the list under them.
struct ListeEditee : TVokStringList {
    using TVokCustomList::EditerCreation;
    using TVokCustomList::EditerModification;
};

TEST(EditionListeDetruite, TheListDestroyedDuringAnEntryEndsTheLoopWithoutTouchingIt)
{
    for (const bool creation : {true, false}) {
        SCOPED_TRACE(creation ? "création" : "modification");
        // The list has no parent and is deleted by the timer below; the QPointer lets the test see
        // that without touching freed memory.
        QPointer<ListeEditee> l = new ListeEditee;
        // Starts as true so that the false expected below must come from the interrupted text
        // entry.
        bool resultat = true;
        int fins = 0;
        l->AjouterColonne("A", 60, {}, {}, {},
                          [&](TVokStringList* liste, int32_t c, int32_t r, TV& finale, bool&) {
                              // The timer cannot fire before events are processed, which happens
                              // inside the text entry that follows. The list thus goes while its
                              // own loop and routine are still on the call stack.
                              QTimer::singleShot(0, [&] { delete l.data(); });
                              std::string texte = "x";
                              resultat = SaisirTexteDansListe(liste, TypeDonnee::Texte, c, r, 10, false, false,
                                                              nullptr, finale, texte);
                          },
                          "");
        l->SetFixedCols(0);
        l->SetFixedRows(2);
        l->SetVokOptions(AvecCreation | AvecModification);
        l->InitialiserLignes(3, 0, 0);
        l->SurTerminerEdition = [&](TVokCustomList*) { ++fins; };
        l->resize(200, 200);
        l->show();
        if (creation)
            l->EditerCreation({0, 1});
        else
            l->EditerModification({0, 2});
        EXPECT_TRUE(l.isNull());
        EXPECT_FALSE(resultat);
        // The end-of-edit callback belongs to the list, so a loop whose list is gone must return
        // without calling it.
        EXPECT_EQ(fins, 0);
        EXPECT_EQ(ChampTexteOuvert(), nullptr);
    }
}

TEST_F(Edition, TheModificationLoopSkipsLockedColumnsAndEndsAtTheEdges)
{
    L->AutoriserModificationColonne(2, false);
    struct Cas {
        TListCoord depart;
        std::deque<TV> touches;
        std::vector<std::string> journal;
    };
    // With B locked, Right goes from A straight to C, and a second Right finds no column and ends.
    // Enter on the last cell ends too. Down keeps the column, and a backward Tab from A ends
    // instead of climbing to the row above.
    const Cas cas[] = {
        {{0, 3}, {TV::tvFlecheDroite, TV::tvFlecheDroite}, {"A3", "C3", "fin"}},
        {{2, 7}, {TV::tvRetour}, {"C7", "fin"}},
        {{0, 2}, {TV::tvFlecheBas, TV::tvTabulationArriere}, {"A2", "A3", "fin"}},
    };
    for (const Cas& c : cas) {
        Journal.clear();
        // The script is copied because the routines empty Touches as they go.
        Touches = c.touches;
        QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, Centre(c.depart.X, c.depart.Y));
        EXPECT_EQ(Journal, c.journal) << c.depart.X << "," << c.depart.Y;
        EXPECT_EQ(L->CelluleEditee(), (TListCoord{-1, -1}));
        EXPECT_EQ(L->ModeEdition(), 0);
    }
    // The row moved to is selected alone.
    EXPECT_EQ(L->NombreLignesSelectionnees(), 1);
    // The last case ended on grid row 3. Selected rows are numbered from the first data row, grid
    // row 2, so this one is number 2.
    EXPECT_EQ(L->LigneSelectionnee(1), 2u);
}

} // namespace
