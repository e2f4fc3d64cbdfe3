// Locks, unplacing, variability and deletion of the selected courses: what each command asks or refuses,
// what it writes; a course taken off its resources keeps its length whatever fails meanwhile.

#include "FixtureCommandesCours.h"

#include "courses/EtatsSuppressionCours.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Salles.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace test_etats_suppression {

using namespace vok::test;

// Expected texts are built from the dictionary keys, so an assertion pins which message appears
// and how its pieces are joined, while the wording itself stays free to change.
std::string T(std::string_view cle) { return TraduireCle(cle); }

// Adds to the command fixture a known grid and the teacher Martin, whose number is valid only
// after SetUp. Pose supplies courses that are already placed; the free ones come from CoursDe and
// hold no teacher unless the test adds one.
class EtatsSuppression : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // The grid size is written through InfosBase(0) and again through InfosBase() without
        // argument. Fifty places at ten a day make five days, so places 0 and 4, the ones used
        // below, both fall in the first day.
        Installer(InfosBase(0).NombrePlacesParSemaine, 50);
        Installer(InfosBase(0).NombrePlacesParJour, 10);
        InfosBase().NombrePlacesParSemaine = 50;
        InfosBase().NombrePlacesParJour = 10;
        martin = Professeur("Martin");
    }
    // A course of the teacher placed at its own place, in that state.
    uint32_t Pose(uint32_t place, uint8_t etat = EtatCours::Pose, uint8_t periode = PeriodeCours::SemaineAB)
    {
        const uint32_t cours = CoursDe(trimestres);
        Relation(cours, GenreRessource::Professeur, martin);
        // The period goes into the record before the placing, which receives the same value as an
        // argument. Changer moves the course table to the record it edits, so the course is made
        // current after it: PlacerCoursCourantParCrochet takes no course number and works on the
        // current one.
        Changer(cours, [&](TCours& c) { c.Periode = periode; });
        EXPECT_TRUE(ChercherCours(cours));
        PlacerCoursCourantParCrochet(etat, place, true, periode, S::Toutes());
        return cours;
    }
    static uint8_t Etat(uint32_t cours) { return Lu(cours).Etat; }
    uint32_t martin = 0;
};

// The blocks share three courses and depend on their order: the second leaves `place` in Impose,
// which the third needs to find nothing to do and the fourth needs to find one course locked at
// its place. Request 1 leads to Impose, request 2 to ToujoursPose.
TEST_F(EtatsSuppression, LockingAtTheSamePlace)
{
    const uint32_t libre = CoursDe(trimestres), place = Pose(0), autre = Pose(4);
    {
        // A single unplaced course: the refusal alone, nothing written.
        Selectionner({libre});
        // A copy by value, taken before the command, lets memcmp compare the whole record
        // afterwards: a refusal that changed a field no assertion names would still be caught.
        const TCours avant = Lu(libre);
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierEtatCours(true, 1, true);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursVerrouillageAMemePlaceImpossible"));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
        EXPECT_EQ(std::memcmp(&Lu(libre), &avant, sizeof(TCours)), 0);
    }
    {
        // Some unplaced: the count, then the others confirmed and locked.
        Selectionner({libre, place});
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierEtatCours(true, 1, true);
        ASSERT_EQ(messages.Nombre(), 1u);
        // The count is of the courses left aside: `libre` is the one unplaced course out of two
        // selected, hence (1/2).
        EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace") +
                                               " (1/2)\r\n" + T("WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCours"));
        EXPECT_EQ(Etat(place), EtatCours::Impose);
        EXPECT_EQ(Etat(libre), EtatCours::NonPlace);
    }
    {
        // Everything already locked: nothing shown.
        Selectionner({place});
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierEtatCours(true, 1, true);
        EXPECT_EQ(messages.Nombre(), 0u);
    }
    {
        // Always placed: a single course locked at the same place turns; several leave it and count it.
        Selectionner({place, autre});
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierEtatCours(true, 2, true);
        EXPECT_EQ(Etat(place), EtatCours::Impose);
        EXPECT_EQ(Etat(autre), EtatCours::ToujoursPose);
        ASSERT_EQ(messages.Nombre(), 1u);
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means the text starts with this sentence and count. What follows them is not compared.
        EXPECT_EQ(messages.Recus[0].Texte.rfind(
                      T("WinAffCoursDoiventEtreDeverrouillesPourPourvoirEtreVerrouillesToujoursPlaces") + " (1/2)", 0),
                  0u);
        // The course left aside among several is accepted when it is alone, with no unlocking in
        // between.
        Selectionner({place});
        ModifierEtatCours(true, 2, true);
        EXPECT_EQ(Etat(place), EtatCours::ToujoursPose);
    }
}

// Request 6 unlocks and request 0 unplaces. Each block acts on a course of its own, so no block
// needs the result of another.
TEST_F(EtatsSuppression, UnlockingAndUnplacing)
{
    const uint32_t libre = CoursDe(trimestres), verrouille = Pose(0, EtatCours::Impose),
                   q1 = Pose(4, EtatCours::Pose, PeriodeCours::SemaineA);
    {
        Selectionner({libre});
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierEtatCours(true, 6, true);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursCoursPasVerrouille"));
        EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursDeverrouillageImpossible"));
    }
    {
        // A single locked course asked to be unplaced is unlocked first.
        Selectionner({verrouille});
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierEtatCours(true, 0, true);
        EXPECT_EQ(Etat(verrouille), EtatCours::NonPlace);
        // The unary plus passes EXPECT_EQ a promoted copy of the value instead of the record's
        // member itself.
        EXPECT_EQ(+Lu(verrouille).Place, NONPLACE());
    }
    {
        // A course placed on Q1 becomes fortnightly without fortnight.
        Selectionner({q1});
        MessagesEnregistres messages(ResultatMessage::Oui);
        ModifierEtatCours(true, 0, true);
        EXPECT_EQ(Etat(q1), EtatCours::NonPlace);
        EXPECT_EQ(+Lu(q1).Periode, PeriodeCours::SemaineQ);
    }
}

TEST_F(EtatsSuppression, MakingCoursesVariableWithATrimesterActiveAlwaysAsks)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    // CoursDe creates courses with Fractionnable at 1, so both are first put back to 0; otherwise
    // finding 1 at the end would prove nothing.
    Changer(a, [](TCours& c) { c.Fractionnable = 0; });
    Changer(b, [](TCours& c) { c.Fractionnable = 0; });
    Activer(t2);
    Selectionner({a, b});
    // Confirmations are off in the preferences, yet the recorded message must have Afficher set:
    // with a trimester active, the question does not depend on that preference.
    PreferencesUtilisateur().AfficherConfirmations = false;
    MessagesEnregistres messages(ResultatMessage::Oui);
    ModifierEtatCours(true, 8, true);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Recus[0].Afficher);
    EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursPeriodeActive") + " T2");
    // Variability holds on every period: no piece is cut off.
    EXPECT_EQ(+Lu(a).Fractionnable, 1);
    EXPECT_EQ(Lu(a).DomainePotentiel, S::Toutes());
    EXPECT_EQ(+Lu(b).Fractionnable, 1);
}

// The course runs over 52 weeks and T2 covers 13 to 30. Deleting takes away those 18 weeks and
// leaves 12 + 22 = 34, carried by another record: the original number no longer exists, so the
// remaining course has to be found through the selection.
TEST_F(EtatsSuppression, DeletingOverATrimesterKeepsTheOuterPartSelected)
{
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Professeur, martin);
    Activer(t2);
    Selectionner({cours});
    // Stands for the shell's situation of the displays, which the core's tests do not start: the timetable
    // grid is the current display.
    Installer(CrochetsDesCommandesCours().Situation, [] {
        TSituationAffichagesCours s;
        s.NumeroGroupe = 3;
        s.GrilleCourante = true;
        return s;
    });
    MessagesEnregistres messages(ResultatMessage::Oui);
    SupprimerSelectionCours();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, T("WinAffCoursPeriodeActive") + " T2");
    EXPECT_FALSE(CoursExiste(cours));
    const std::vector<uint32_t> reste = Selection();
    ASSERT_EQ(reste.size(), 1u);
    EXPECT_EQ(Lu(reste[0]).DomainePotentiel, Semaines(1, 12) | Semaines(31, 52));
}

// The son is not selected, yet it disappears with its father, and the count ignores it: (1/2) is
// one locked course out of two selected ones.
TEST_F(EtatsSuppression, AFatherGoesWithItsSonsAndALockedCourseIsNeverDeleted)
{
    const uint32_t pere = CoursDe(trimestres), fils = CoursDe(trimestres);
    Famille(pere, fils);
    const uint32_t verrouille = Pose(0, EtatCours::Impose);
    Selectionner({pere, verrouille});
    MessagesEnregistres messages(ResultatMessage::Oui);
    SupprimerSelectionCours();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes") + " ( 1 / 2 ).\r\n" +
                                           T("WinAffCoursConfirmezLaSuppressionDesAutres"));
    EXPECT_FALSE(CoursExiste(pere));
    EXPECT_FALSE(CoursExiste(fils));
    EXPECT_TRUE(CoursExiste(verrouille));
    Selectionner({verrouille});
    // Emptying the recorder makes the next count apply to the second command alone. When the whole
    // selection is locked, the text carries neither count nor question, and the selection stays as
    // it was.
    messages.Effacer();
    SupprimerSelectionCours();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, T("WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes") + ".");
    EXPECT_TRUE(CoursExiste(verrouille));
    EXPECT_EQ(Selection(), std::vector<uint32_t>{verrouille});
}

TEST_F(EtatsSuppression, TheCompactionDeletesASessionAsTheListDoes)
{
    const uint32_t pere = CoursDe(trimestres), fils = CoursDe(trimestres);
    Famille(pere, fils);
    // The hook takes no argument: it deletes the current course, so the father has to be made
    // current just before the call.
    const auto& supprimer = CrochetsDuCompactageCours().SupprimerSeanceCourante;
    ASSERT_TRUE(supprimer);
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_TRUE(supprimer());
    EXPECT_FALSE(CoursExiste(pere));
    EXPECT_FALSE(CoursExiste(fils));
}

TEST_F(EtatsSuppression, ACourseTakenOffItsResourcesKeepsItsLengthWhateverFails)
{
    const uint32_t cours = CoursDe(trimestres);
    // The relation's number is kept to read its weeks after the removal. The teacher holds the
    // whole year and loses only weeks 13 to 30, while the room is held on just those weeks and
    // must be gone entirely.
    const uint32_t prof = Relation(cours, GenreRessource::Professeur, martin);
    Relation(cours, GenreRessource::Salle, Salle("S1"), Semaines(13, 30));
    Changer(cours, [](TCours& c) { c.Duree = 3; });
    ASSERT_TRUE(ChercherCours(cours));
    RetirerRessourcesCoursSurSemaines(Semaines(13, 30));
    EXPECT_EQ(SemainesRelation(prof), Semaines(1, 12) | Semaines(31, 52));
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Salle, S::Toutes()), 0u);
    EXPECT_EQ(+Lu(cours).Duree, 3u);
    // Injects a failure of the rooms' update.
    Relation(cours, GenreRessource::Salle, Salle("S2"), Semaines(1, 5));
    Installer(CrochetsDesSalles().MettreAJourOccurrences,
              [](uint32_t, const TypeDomaineHebdomadaire&) { throw std::runtime_error("panne"); });
    // The course is made current again because the calls in between may have moved the table. The
    // exception has to reach the caller, and the length is read after it; what remains of the
    // resources at that point is not asserted.
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_THROW(RetirerRessourcesCoursSurSemaines(Semaines(1, 5)), std::runtime_error);
    EXPECT_EQ(+Lu(cours).Duree, 3u);
}

} // namespace test_etats_suppression
