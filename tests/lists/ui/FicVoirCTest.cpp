/*
 * Fills the class list pop-up through the AfficherListeClasses hook and checks what it shows and
 * what it reports. Each test builds a TContenuListeClasses, waits for the window to be exposed,
 * then drives the form's mouse handlers or its close button. The numbers sent back through
 * SurChoix pile up in Recus and are compared as a whole list, so a missing call and an extra one
 * both fail.
 */
#include "lists/ui/FicVoirC.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "placement/ui/FicAffClasseLibre.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <vector>

namespace fic_voir_c_test {

// The free classes display's pop-up, reached through the members the start-up filled.
class FicVoirCTest : public ::testing::Test {
protected:
    std::vector<int32_t> Recus;

    void Afficher(size_t lignes)
    {
        TContenuListeClasses c;
        c.Titre = "Lundi 10h";
        // Row i is "6" plus a letter: three rows read 6A, 6B and 6C. The totals below are fixed
        // texts that don't follow the row count.
        for (size_t i = 0; i < lignes; ++i)
            c.Cellules.push_back({"6" + std::string(1, char('A' + i)), "24"});
        c.Genres.assign(lignes, 2);
        c.TotalClasses = "Nbre : 3";
        c.TotalEffectif = "Effectif : 72";
        c.EffectifMaximum = true;
        c.SurChoix = [this](int32_t n) { Recus.push_back(n); };
        ASSERT_TRUE(CrochetsDeAffClasseLibre().AfficherListeClasses);
        CrochetsDeAffClasseLibre().AfficherListeClasses(c);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FicheVoirClasses()));
    }
    void TearDown() override
    {
        // Cleared before the pop-up is masked, so that masking cannot notify through it.
        if (TFicheVoirClasses* f = FicheVoirClasses())
            f->Notification = nullptr;
        CrochetsDeAffClasseLibre().MasquerListeClasses();
    }
};

TEST_F(FicVoirCTest, ListLegendAndOneNotification)
{
    Afficher(3);
    TFicheVoirClasses& f = *FicheVoirClasses();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.ListeSelection->RowCount(), 4) << "le titre et trois classes";
    EXPECT_EQ(f.Nbre->text(), QStringLiteral("Nbre : 3"));
    EXPECT_EQ(f.Effectif->text(), QStringLiteral("Effectif : 72"));
    EXPECT_FALSE(f.LabelInterrogation->isHidden());
    EXPECT_EQ(f.Caption(), QStringLiteral("Lundi 10h"));

    // A data row double-clicked, then the unfold button; a press beyond the rows calls nothing.
    // The list's title is its fixed row: the third data row is the list's fourth.
    ASSERT_EQ(f.ListeSelection->Liste()->FixedRows(), 1);
    // Takes a grid row, title included: grid row 3 is data row 2 counted from 0.
    auto presser = [&f](int32_t ligne) {
        const QPoint p = f.ListeSelection->RectangleCellule(0, ligne).center();
        f.ListeSelectionMouseDown(p.x(), p.y());
    };
    presser(3);
    EXPECT_EQ(f.LigneCliquee(), 2);
    f.ListeSelectionDblClick();
    f.ListeSelection->OnBoutonDeploiementClick(f.ListeSelection);
    f.ListeSelectionMouseDown(10, f.ListeSelection->Liste()->height() - 2);
    f.ListeSelectionDblClick();
    presser(0);
    EXPECT_EQ(f.LigneCliquee(), -1) << "la ligne de titre";
    f.ListeSelectionDblClick();
    // The 2 comes from the double click on the third data row, the -1 from the unfold button.
    EXPECT_EQ(Recus, (std::vector<int32_t>{2, -1}));
}

TEST_F(FicVoirCTest, ClosingTellsTheOwnerOnce)
{
    Afficher(2);
    TFicheVoirClasses& f = *FicheVoirClasses();
    QTest::mouseClick(f.BoutonFermer, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Recus, (std::vector<int32_t>{-2}));
    // Deactivated while hidden: nothing.
    f.FormDeactivate();
    EXPECT_EQ(Recus, (std::vector<int32_t>{-2}));
    Afficher(2);
    // Visible this time, so losing activation closes the pop-up and adds the second -2.
    f.FormDeactivate();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Recus, (std::vector<int32_t>{-2, -2}));
}

} // namespace fic_voir_c_test
