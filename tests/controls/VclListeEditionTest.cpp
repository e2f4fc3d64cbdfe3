#include "controls/Saisies.h"
#include "controls/VokStringList.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <deque>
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

    Edition()
    {
        L->SetBorderStyle(TBorderStyle::bsNone);
        L->SetScrollBars(TScrollStyle::ssNone);
        L->SetDefaultRowHeight(20);
        for (int i = 0; i < 3; ++i)
            L->AjouterColonne(std::string(1, static_cast<char>('A' + i)), 40 + 10 * i, {}, {}, {},
                              [this](TVokStringList* l, int32_t colonne, int32_t ligne, TV& finale, bool& continuer) {
                                  Journal.push_back(l->NomColonneVisible(colonne + 1) + std::to_string(ligne));
                                  EXPECT_TRUE(l->RoutineSaisieEnCours());
                                  if (Touches.empty()) {
                                      continuer = false;
                                      return;
                                  }
                                  finale = Touches.front();
                                  Touches.pop_front();
                              },
                              "");
        L->SetFixedCols(0);
        L->SetFixedRows(2);
        L->SetVokOptions(AvecCreation | AvecModification);
        L->InitialiserLignes(6, 0, 0);
        L->resize(300, 240);
        L->SurTerminerEdition = [this](TVokCustomList*) { Journal.push_back("fin"); };
        L->show();
    }
    static QPoint Centre(int32_t colonne, int32_t ligne)
    {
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
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(1, 1));
    EXPECT_EQ(Journal, (std::vector<std::string>{"A1", "A1", "B1", "C1", "nouvelle", "A1", "B1", "fin"}));
    EXPECT_EQ(L->ModeEdition(), 0);
    EXPECT_FALSE(L->RoutineSaisieEnCours());
    EXPECT_EQ(L->Options() & goEditing, 0);
}

TEST_F(Edition, APassWithNothingEditedEndsTheCreationLoop)
{
    for (int32_t n = 1; n <= 3; ++n)
        L->AutoriserModificationColonne(n, false);
    bool demande = false;
    L->SurTerminerCreation = [&](TVokCustomList*) { return demande = true; };
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, Centre(0, 1));
    EXPECT_EQ(Journal, std::vector<std::string>{"fin"});
    EXPECT_FALSE(demande);
}

TEST_F(Edition, TheModificationLoopSkipsLockedColumnsAndEndsAtTheEdges)
{
    L->AutoriserModificationColonne(2, false);
    struct Cas {
        TListCoord depart;
        std::deque<TV> touches;
        std::vector<std::string> journal;
    };
    const Cas cas[] = {
        {{0, 3}, {TV::tvFlecheDroite, TV::tvFlecheDroite}, {"A3", "C3", "fin"}},
        {{2, 7}, {TV::tvRetour}, {"C7", "fin"}},
        {{0, 2}, {TV::tvFlecheBas, TV::tvTabulationArriere}, {"A2", "A3", "fin"}},
    };
    for (const Cas& c : cas) {
        Journal.clear();
        Touches = c.touches;
        QTest::mouseDClick(L->viewport(), Qt::LeftButton, {}, Centre(c.depart.X, c.depart.Y));
        EXPECT_EQ(Journal, c.journal) << c.depart.X << "," << c.depart.Y;
        EXPECT_EQ(L->CelluleEditee(), (TListCoord{-1, -1}));
        EXPECT_EQ(L->ModeEdition(), 0);
    }
    // The row moved to is selected alone.
    EXPECT_EQ(L->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(L->LigneSelectionnee(1), 2u);
}

} // namespace
