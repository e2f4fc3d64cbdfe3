// The course state frame: the action code of each radio by the course's state, the radios a state allows,
// a blocked placed course, an unplaced course that cannot be confirmed, and the dialog's OK running the state
// command.

#include "courses/FixtureCommandesCours.h"

#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "courses/ui/CadreEtatCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace test_cadre_etat_cours {

using namespace vok::test;

// Each row gives a radio, a state and the expected code, and the same radio gives different codes
// by state: radio 3 gives 6 from Impose but 3 from ToujoursPose. The last row checks radio 3 on
// Pose, a pair the next test shows as disabled in the frame, so the function is tested apart from
// what the user can click.
TEST(CadreEtatCours, ActionCodesByRadioAndState)
{
    // Radio (0 take off, 1 lock always placed, 2 lock same place, 3 unlock) x state -> action code.
    const struct {
        int32_t radio;
        uint8_t etat;
        uint8_t action;
    } cas[] = {{0, EtatCours::Impose, 10},      {0, EtatCours::ToujoursPose, 9}, {0, EtatCours::Pose, 0},
               {0, EtatCours::EnEchec, 0},     {1, EtatCours::Pose, 2},         {1, EtatCours::Impose, 2},
               {2, EtatCours::Pose, 1},        {2, EtatCours::ToujoursPose, 1}, {3, EtatCours::Impose, 6},
               {3, EtatCours::ToujoursPose, 3}, {3, EtatCours::Pose, 3}};
    // The state is cast to int because a uint8_t would be streamed as a character in the failure
    // message.
    for (const auto& c : cas)
        EXPECT_EQ(ActionEtatCours(c.radio, c.etat), c.action) << c.radio << " " << int(c.etat);
}

// The index in Actifs is the radio number of the table above, and the second argument tells
// whether the course is blocked.
TEST(CadreEtatCours, RadiosByState)
{
    using A = std::array<bool, 4>;
    EXPECT_EQ(RadiosEtatCours(EtatCours::EnEchec, false).Actifs, (A{true, false, false, false}));
    // Radio 2 sets the lock this course already has, so it is the disabled one, and unlocking is
    // chosen at first.
    EXPECT_EQ(RadiosEtatCours(EtatCours::Impose, false).Actifs, (A{true, true, false, true}));
    EXPECT_EQ(RadiosEtatCours(EtatCours::Impose, false).Choisi, 3);
    EXPECT_EQ(RadiosEtatCours(EtatCours::ToujoursPose, false).Actifs, (A{true, false, true, true}));
    EXPECT_EQ(RadiosEtatCours(EtatCours::Pose, false).Actifs, (A{true, true, true, false}));
    EXPECT_EQ(RadiosEtatCours(EtatCours::Pose, false).Choisi, 0);
    const TRadiosEtatCours nonPlace = RadiosEtatCours(EtatCours::NonPlace, false);
    EXPECT_EQ(nonPlace.Actifs, (A{false, false, false, false}));
    EXPECT_FALSE(nonPlace.OKPossible);
    // Blocked on the active period: taking off is disabled but still chosen; the locks stay usable.
    const TRadiosEtatCours bloque = RadiosEtatCours(EtatCours::Pose, true);
    EXPECT_EQ(bloque.Actifs, (A{false, true, true, false}));
    EXPECT_EQ(bloque.Choisi, 0);
    EXPECT_TRUE(bloque.OKPossible);
}

// GoogleTest refuses TEST and TEST_F in one suite, so the tests that need a base take a name other
// than CadreEtatCours.
class CadreEtatCoursTest : public FixtureCommandesCours {};

TEST_F(CadreEtatCoursTest, TheFrameReadsTheCourseAndKeepsTheTablesRecord)
{
    const uint32_t impose = CoursDe(trimestres), autre = CoursDe(trimestres);
    Placer(impose, 3, S::Toutes(), EtatCours::Impose);
    // Makes another course current, so that the check after loading can tell whether the frame
    // moved the table's record.
    ASSERT_TRUE(ChercherCours(autre));
    std::unique_ptr<TCadreEtatCours> cadre(TQxCustomFrame::Creer<TCadreEtatCours>(nullptr));
    EXPECT_EQ(cadre->size(), QSize(215, 101));
    cadre->ChargerEtatCours(impose);
    EXPECT_EQ(CoursCourant(), autre);
    EXPECT_TRUE(cadre->Radio(3)->Checked());
    EXPECT_FALSE(cadre->Radio(2)->isEnabled());
    // No radio was clicked: the code comes from radio 3, chosen on loading, with the state Impose.
    EXPECT_EQ(cadre->Action(), 6) << "unlock the same-place lock";
    // A number with no course, loaded over a locked one: the radios enabled for the first course
    // must all go off.
    cadre->ChargerEtatCours(999);
    EXPECT_EQ(cadre->Etat(), EtatCours::NonPlace);
    EXPECT_FALSE(cadre->OKPossible());
    for (int32_t tag = 0; tag < 4; ++tag)
        EXPECT_FALSE(cadre->Radio(tag)->isEnabled()) << tag;
}

TEST_F(CadreEtatCoursTest, OkUnlocksTheSelectedCourseAndAnUnplacedOneCannotBeConfirmed)
{
    const uint32_t cours = CoursDe(trimestres);
    Placer(cours, 3, S::Toutes(), EtatCours::Impose);
    Selectionner({cours});
    ASSERT_TRUE(ChercherCours(cours));
    MessagesEnregistres messages(ResultatMessage::Oui);
    // The command blocks in its modal dialog, so the click has to come from this callback.
    const int ouvertes = RepondreAuxModales(EditerEtatCours, [](QWidget& modale) {
        auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
        ASSERT_NE(boite, nullptr);
        QTest::mouseClick(boite->Bouton(QxBOK), Qt::LeftButton);
    });
    EXPECT_EQ(ouvertes, 1);
    // Radio 3 is already chosen for an Impose course, so OK alone is enough to unlock it.
    EXPECT_EQ(Lu(cours).Etat, EtatCours::Pose) << "unlocked, still placed";

    const uint32_t nonPlace = CoursDe(trimestres);
    ASSERT_TRUE(ChercherCours(nonPlace));
    // Starts at true so that the final check also fails if no dialog opens.
    bool okActif = true;
    RepondreAuxModales(EditerEtatCours, [&](QWidget& modale) {
        auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
        ASSERT_NE(boite, nullptr);
        okActif = boite->Bouton(QxBOK)->isEnabled();
        // With OK disabled, Escape is what ends the modal loop.
        QTest::keyClick(&modale, Qt::Key_Escape);
    });
    EXPECT_FALSE(okActif);
}

} // namespace test_cadre_etat_cours
