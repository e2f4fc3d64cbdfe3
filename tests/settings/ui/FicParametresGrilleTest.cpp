/*
 * Drives the window that sets the length and number of the day's sequences, by typing in its edit,
 * choosing in its combos and clicking, then reading back its controls and the record. Creer writes
 * the record first and builds the window over it, and the window's handlers do the rest while the
 * test changes one control at a time. The record returned by InfosBase() is shared, so a change
 * made to it after Creer is seen by the open window too. Refusals are read from the recorded
 * messages.
 */
#include "settings/ui/FicParametresGrille.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using vok::test::GardeEmplacementBase;
using vok::test::MessagesEnregistres;

class FicParametresGrilleTest : public ::testing::Test {
protected:
    GardeEmplacementBase principale{0};
    MessagesEnregistres messages;

    // The window over a record of the given sequence length (minutes) and count.
    std::unique_ptr<TFicheParametresGrille> Creer(int32_t minutes, int32_t sequences, bool conversion = false)
    {
        // The record has to be filled before the window is made: the count selected and the counts
        // offered on opening come from these values.
        TypeInfosBase& infos = InfosBase();
        // The length is kept as a fraction of a day, so 60 minutes is 60 / 1440 = 1/24, the value
        // DureeSequence() gives back in the unit test below.
        infos.DureeHeure = minutes / 1440.0;
        infos.NombreHeuresParJour = sequences;
        infos.NombrePlacesParHeure = 2;
        return std::make_unique<TFicheParametresGrille>(nullptr, conversion);
    }
    static void Taper(TFicheParametresGrille& f, int32_t valeur)
    {
        // Setting the text is enough for the window to react: the tests read the dependent
        // controls on the next line, with no Return and no change of focus.
        f.EditDureeSequence->setText(QString::number(valeur));
    }
};

// The steps a length allows, and a checked step that no longer fits falling back to one place.
TEST_F(FicParametresGrilleTest, TheLengthEnablesTheStepsThatDivideItsMinutes)
{
    // 50 splits into 2 x 25 but not into 4 or 6; 45 and 55 are odd, so no step is left; 36 gives
    // 18, 9 and 6. One window takes all the cases in turn, so 48 after 55 also shows that disabled
    // steps come back.
    const struct {
        int32_t Minutes;
        bool Deux, Quatre, Six;
    } cas[] = {{50, true, false, false}, {60, true, true, true}, {55, false, false, false}, {48, true, true, true},
               {36, true, true, true},   {45, false, false, false}};
    auto f = Creer(60, 8);
    for (const auto& c : cas) {
        Taper(*f, c.Minutes);
        EXPECT_EQ(f->RB2Places->isEnabled(), c.Deux) << c.Minutes;
        EXPECT_EQ(f->RB4Places->isEnabled(), c.Quatre) << c.Minutes;
        EXPECT_EQ(f->RB6Places->isEnabled(), c.Six) << c.Minutes;
    }
    Taper(*f, 60);
    f->RB6Places->SetChecked(true);
    Taper(*f, 50);
    EXPECT_TRUE(f->RBUnePlace->Checked());
    EXPECT_FALSE(f->RB6Places->Checked());
    EXPECT_EQ(f->PlacesParSequence(), 1);
}

TEST_F(FicParametresGrilleTest, SwitchingTheUnitConvertsTheLength)
{
    // Part of an hour counts as a whole one: 90 minutes is 1.5 h and gives 2, 150 gives 3, and 20
    // gives 1, which is also the lowest value the edit takes in hours.
    const struct {
        int32_t Minutes;
        int32_t Heures;
    } cas[] = {{120, 2}, {20, 1}, {90, 2}, {150, 3}};
    for (const auto& c : cas) {
        auto f = Creer(60, 8);
        Taper(*f, c.Minutes);
        f->ComboUniteDuree->setCurrentIndex(0);
        EXPECT_EQ(f->EditDureeSequence->text().toInt(), c.Heures) << c.Minutes;
        EXPECT_EQ(f->EditDureeSequence->MinValue, 1);
        EXPECT_EQ(f->EditDureeSequence->MaxValue, 12);
    }
    auto f = Creer(60, 8);
    f->ComboUniteDuree->setCurrentIndex(0);
    EXPECT_EQ(f->EditDureeSequence->text().toInt(), 1);
    // Item 0 is hours and item 1 minutes. The limits change with the unit: 12 h and 720 minutes
    // are the same ceiling, while the floor is 1 h in one and 30 minutes in the other.
    f->ComboUniteDuree->setCurrentIndex(1);
    EXPECT_EQ(f->EditDureeSequence->text().toInt(), 60);
    EXPECT_EQ(f->EditDureeSequence->MinValue, 30);
    EXPECT_EQ(f->EditDureeSequence->MaxValue, 720);
    EXPECT_NEAR(f->DureeSequence(), 1.0 / 24, 1e-12);
}

TEST_F(FicParametresGrilleTest, TheSequenceCountsOfferedFollowTheLength)
{
    // The most is the whole sequences in 1440 minutes, capped at 24: 1440 / 100 gives 14, 1440 /
    // 55 gives 26 and so 24. The combo starts at 2, hence Plus - 1 items with the last at index
    // Plus - 2.
    const struct {
        int32_t Minutes, Plus;
    } cas[] = {{55, 24}, {120, 12}, {60, 24}, {100, 14}, {720, 2}};
    for (const auto& c : cas) {
        auto f = Creer(c.Minutes, 9);
        ASSERT_EQ(f->CBSequences->count(), c.Plus - 1) << c.Minutes;
        EXPECT_EQ(f->CBSequences->itemText(0).toStdString(), TexteNombreSequences(2));
        EXPECT_EQ(f->CBSequences->itemText(c.Plus - 2).toStdString(), TexteNombreSequences(c.Plus));
        EXPECT_EQ(f->NombreSequencesMax, c.Plus);
    }
    // The count of the record is selected; one no longer offered gives the last.
    auto f = Creer(55, 9);
    EXPECT_EQ(f->NombreSequences(), 9);
    // Index 20 is the count 22. At 120 minutes only 2 to 12 are offered, so the selection falls to
    // 12.
    f->CBSequences->setCurrentIndex(20);
    Taper(*f, 120);
    EXPECT_EQ(f->NombreSequences(), 12);
    EXPECT_EQ(TexteNombreSequences(1), " " + TraduireCleFormat("FicParametresGrilleSequence", {1}));
    EXPECT_EQ(TexteNombreSequences(12), TraduireCleFormat("FicParametresGrilleSequences", {12}));
}

TEST_F(FicParametresGrilleTest, TheFirstDayOfTheWeekCannotBeSwitchedByAClick)
{
    auto f = Creer(60, 8);
    TypeInfosBase& infos = InfosBase();
    infos.JoursOuvres = {true, true, true, true, true, true, false};
    const auto avant = infos.JoursOuvres;
    // The cells are 49 pixels wide: x = 10 is in cell 0, 3 * 49 + 10 = 157 in cell 3 and 304 in
    // cell 6.
    QTest::mouseClick(f->ListeJoursOuvres, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(infos.JoursOuvres, avant);
    QTest::mouseClick(f->ListeJoursOuvres, Qt::LeftButton, {}, QPoint(3 * 49 + 10, 10));
    EXPECT_FALSE(infos.JoursOuvres[3]);
    QTest::mouseClick(f->ListeJoursOuvres, Qt::LeftButton, {}, QPoint(6 * 49 + 10, 10));
    EXPECT_TRUE(infos.JoursOuvres[6]);
    // Choosing Wednesday (item 2 from Monday) makes it the first day.
    infos.PremierJour = 2;
    // The item is counted from the first day in force: 2 + 2 = 4. The combo is then listed again
    // from the new first day, so its item 0 becomes Wednesday.
    f->CBPremierJourChange(2);
    EXPECT_EQ(infos.PremierJour, 4);
    EXPECT_EQ(f->CBPremierJour->itemText(0).toStdString(), "Mercredi");
}

TEST_F(FicParametresGrilleTest, WithoutAWorkingDayTheWindowSaysSoAndStaysOpen)
{
    auto f = Creer(60, 8);
    InfosBase().JoursOuvres.fill(false);
    f->OKBtnClick();
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("FicParametresGrilleAuMoinsJourOuvre")});
    EXPECT_EQ(f->result(), 0);
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(FicParametresGrilleTest, CancellingRaisesTheGEPConstructionsCancelFlag)
{
    bool annule = false;
    // Stands for the construction from GEP (exchange/gep/ui/), not built yet.
    TInstallationCrochet annuler(CrochetsDesFenetresParametres().AnnulerConstructionGEP, [&] { annule = true; });
    auto f = Creer(60, 8);
    f->CancelBtn->Cliquer();
    EXPECT_EQ(f->result(), 2);
    EXPECT_TRUE(annule);
}

// Conversion: the counts the start and end combos offer, and the two refusals of an addition.
TEST_F(FicParametresGrilleTest, ConversionOffersTheCountsThatFitAndRefusesAnAdditionThatDoesNot)
{
    auto f = Creer(60, 10, true);
    // Qt reports a child as visible only once its window is shown, so the panel check needs this.
    f->show();
    EXPECT_TRUE(f->PanelSequencesDebut->isVisible());
    EXPECT_FALSE(f->CBSequences->isEnabled());
    EXPECT_TRUE(f->RBAjouterDebut->Checked() && f->RBAjouterFin->Checked());
    const auto bornes = [](TQxbsSkinComboBox* combo) {
        return std::pair{combo->itemData(0).toInt(), combo->itemData(combo->count() - 1).toInt()};
    };
    // Adding: 0 to 24 - 10.
    EXPECT_EQ(bornes(f->CBSequencesDebut), std::pair(0, 14));
    f->FixerSequencesFin(4);
    EXPECT_EQ(f->NombreSequences(), 14);
    EXPECT_EQ(bornes(f->CBSequencesDebut), std::pair(0, 10));
    // Removing at the start while adding 4 at the end: up to 10 + 4 - 2.
    f->RBEnleverDebut->SetChecked(true);
    EXPECT_EQ(bornes(f->CBSequencesDebut), std::pair(0, 12));
    f->FixerSequencesDebut(3);
    EXPECT_EQ(f->NombreSequences(), 11);
    // More than the day holds: refused, back to removing.
    f->SequencesDebut = 11;
    f->RBAjouterDebut->SetChecked(true);
    EXPECT_TRUE(f->RBEnleverDebut->Checked());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("FicheParametresGrilleNombreMaximumSequenceAtteint", {24}));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCleFormat("FicheParametresGrilleAjoutSequenceImpossible", {11}));

    auto longues = Creer(120, 10, true);
    longues->SequencesDebut = 1;
    longues->RBAjouterFin->CocherSansNotification(false);
    longues->RBEnleverDebut->SetChecked(true);
    // Sequences of 120 minutes fit 12 times in a day, and 10 + 3 = 13 does not. Below 24 the
    // refusal blames the length instead of the maximum count.
    longues->SequencesDebut = 3;
    longues->RBAjouterDebut->SetChecked(true);
    EXPECT_TRUE(longues->RBEnleverDebut->Checked());
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("FicheParametresGrilleDureeSequenceTropGrande"));
}

} // namespace
