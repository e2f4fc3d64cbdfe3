// The periods of courses: the common and partial weeks of a selection, the new weeks of a course, a course
// given one trimester and put back at its place, the closures lifted for the change and put back even when
// the placement throws, the sons left out of the selection.

#include "FixtureCommandesCours.h"

#include "courses/PeriodesCours.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/records/GenresRessources.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace test_periodes_cours {

using namespace vok::test;

// The chooser is replaced by two fields: vu receives what the command offered, and reponse holds
// what the user is supposed to answer. Leaving reponse empty plays a cancelled window.
class PeriodesCoursTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        Installer(InfosBase(0).NombrePlacesParSemaine, 50);
        Installer(InfosBase(0).NombrePlacesParJour, 10);
        InfosBase().NombrePlacesParSemaine = 50;
        InfosBase().NombrePlacesParJour = 10;
        // Stands for the period chooser (courses/ui/LiensListeCours, a window layer the core's test programs do not
        // start): the choice the test scripts.
        Installer(CrochetsDesCommandesCours().ChoisirPeriodes, [this](TChoixPeriodesCours& c) {
            // The offer is copied before anything else, so a test can inspect it even when the
            // choice is cancelled. The answer then overwrites the same structure, which is how the
            // command receives it.
            vu = c;
            if (!reponse)
                return false;
            c = *reponse;
            return true;
        });
    }
    static bool Clos(uint32_t periode) { return EstClotureePeriode(periode); }
    TChoixPeriodesCours vu;
    std::optional<TChoixPeriodesCours> reponse;
};

TEST_F(PeriodesCoursTest, TheCommonWeeksAreWhatEveryCourseHasAndThePartialWeeksTheRest)
{
    // Weeks are cumulated per calendar, with index 1 for the trimesters and 2 for the semesters.
    // Weeks 1 to 30 and 13 to 52 share 13 to 30, and the rest is partial. The yearly course of the
    // other calendar does not widen or narrow that result.
    const uint32_t a = CoursDe(trimestres, Semaines(1, 30)), b = CoursDe(trimestres, Semaines(13, 52));
    const uint32_t annee = CoursDe(semestres);
    const TChoixPeriodesCours c = CumulerSemainesCours({a, b, annee});
    EXPECT_EQ(c.Communes[1], Semaines(13, 30));
    EXPECT_EQ(c.Partielles[1], Semaines(1, 12) | Semaines(31, 52));
    EXPECT_TRUE(c.Utilise[1]);
    EXPECT_FALSE(c.AnneeComplete[1]);
    EXPECT_TRUE(c.AnneeComplete[2]);
    EXPECT_EQ(c.Communes[2], S::Toutes());
    // Validated as shown, each course keeps its weeks: both reported unchanged.
    Selectionner({a, b});
    // The answer is exactly what would be offered. For a, the common weeks 13 to 30 plus its own
    // share of the partial weeks, 1 to 12, give 1 to 30 again, so nothing is modified.
    reponse = CumulerSemainesCours({a, b});
    MessagesEnregistres messages(ResultatMessage::Oui);
    ModifierPeriodesCours();
    EXPECT_EQ(Lu(a).DomainePotentiel, Semaines(1, 30));
    EXPECT_EQ(Lu(b).DomainePotentiel, Semaines(13, 52));
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffCoursAucunCoursModifie")));
}

TEST_F(PeriodesCoursTest, TheNewWeeksOfACourse)
{
    TChoixPeriodesCours c;
    c.Communes[1] = Semaines(1, 12);
    c.Partielles[1] = Semaines(31, 52);
    // Common weeks are given to the course whether it had them or not, and partial weeks are kept
    // only where it already had them. From 20 to 40, weeks 31 to 40 survive, 20 to 30 are in
    // neither set and disappear, and 1 to 12 are added.
    EXPECT_EQ(NouvellesSemainesCours(c, 1, Semaines(20, 40)), Semaines(1, 12) | Semaines(31, 40));
    // Common weeks covering the whole school year give the full domain S::Toutes(), whatever weeks
    // the course had before.
    c.Communes[1] = SemainesDeLAnneeScolaire();
    EXPECT_EQ(NouvellesSemainesCours(c, 1, Semaines(1, 3)), S::Toutes());
}

TEST_F(PeriodesCoursTest, ACourseGivenTheFirstTrimesterIsPutBackAtItsPlaceAndTheClosuresComeBack)
{
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Professeur, Professeur("Martin"));
    ASSERT_TRUE(ChercherCours(cours));
    // The hook places the current course, hence the lookup just before. The third term is closed
    // only afterwards, so the course already occupies weeks in the period that the command will
    // have to reopen.
    PlacerCoursCourantParCrochet(EtatCours::Pose, 3, true, PeriodeCours::SemaineAB, S::Toutes());
    Cloturer(t3);
    Activer(t2);
    Selectionner({cours});
    TChoixPeriodesCours c;
    c.Utilise[1] = true;
    c.Communes[1] = Semaines(1, 12);
    reponse = c;
    // The answer No is for the offer to activate the whole year, which is why t2 must still be the
    // chosen period at the end.
    MessagesEnregistres messages(ResultatMessage::Non);
    ModifierPeriodesCours();
    const TCours lu = Lu(cours);
    EXPECT_EQ(lu.DomainePotentiel, Semaines(1, 12));
    EXPECT_EQ(+lu.Place, 3u);
    EXPECT_EQ(+lu.Etat, EtatCours::Pose);
    // The chooser was offered every week of the course, although t3 was closed and only t2 was
    // active.
    EXPECT_EQ(vu.Communes[1], S::Toutes());
    // The course left the active period: the whole year is offered, refused.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Recus[0].Texte.find(TraduireCle("WinAffCoursPourVoirVoulezVousActiverAnneeComplete")),
              std::string::npos);
    EXPECT_EQ(PeriodeChoisie(), t2);
    EXPECT_TRUE(Clos(t3));
}

TEST_F(PeriodesCoursTest, APlacementThatThrowsLeavesTheClosuresAndTheActivePeriodAsTheyWere)
{
    const uint32_t cours = CoursDe(trimestres);
    Cloturer(t1);
    Activer(t2);
    // The modifiable weeks are noted after the closure and the activation, to be compared with
    // those found once the exception has passed.
    const TypeDomaineHebdomadaire modifiables = SemainesDesCalendriers(1);
    Selectionner({cours});
    TChoixPeriodesCours c;
    c.Utilise[1] = true;
    c.Communes[1] = Semaines(13, 30);
    reponse = c;
    // Injects a failure of the placement.
    Installer(CrochetsDesOperationsCours().PlacerCours,
              [](uint32_t, uint8_t, uint32_t, bool, uint8_t, const TypeDomaineHebdomadaire&) {
                  throw std::runtime_error("panne");
              });
    MessagesEnregistres messages(ResultatMessage::Oui);
    // The exception must reach the caller, and the state must be restored on the way out. The
    // checks below cover the closure, the active period, the weeks derived from them and the
    // marker of a running treatment.
    EXPECT_THROW(ModifierPeriodesCours(), std::runtime_error);
    EXPECT_TRUE(Clos(t1));
    EXPECT_EQ(PeriodeChoisie(), t2);
    EXPECT_EQ(SemainesCourantes(), Semaines(13, 30));
    EXPECT_EQ(SemainesDesCalendriers(1), modifiables);
    EXPECT_FALSE(TraitementCoursEnCours());
}

TEST_F(PeriodesCoursTest, ASonInTheSelectionLeavesItBeforeTheChooserOpens)
{
    const uint32_t pere = CoursDe(trimestres), fils = CoursDe(trimestres), seul = CoursDe(trimestres);
    Famille(pere, fils);
    Selectionner({fils, seul});
    ModifierPeriodesCours();
    // No answer is scripted, so the chooser is cancelled, yet the selection stays reduced to the
    // course without a father.
    EXPECT_EQ(Selection(), std::vector<uint32_t>{seul});
    EXPECT_TRUE(vu.Utilise[1]);
}

TEST_F(PeriodesCoursTest, AfterItsPeriodsChangedACalendarsCoursesCoverTheirPeriodsWhole)
{
    const uint32_t partiel = CoursDe(trimestres, Semaines(3, 10)), autre = CoursDe(semestres, Semaines(3, 10));
    const auto& recalculer = CrochetsDesCours().RecalculerSemainesCoursDuCalendrier;
    ASSERT_TRUE(recalculer);
    recalculer(trimestres);
    // Weeks 3 to 10 touch only the first trimester, so the course is widened to 1 to 12 and not to
    // the year. The course of the other calendar has the same weeks and keeps them.
    EXPECT_EQ(Lu(partiel).DomainePotentiel, Semaines(1, 12));
    EXPECT_EQ(Lu(autre).DomainePotentiel, Semaines(3, 10));
}

} // namespace test_periodes_cours
