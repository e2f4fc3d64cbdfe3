/*
 * Checks how courses and their resource relations follow a change of the school calendar: shifted
 * week numbers, a longer or shorter year, moved periods, new week A weeks and standard
 * alternations. Each test builds its records with the fixture's helpers, calls one of the
 * operations directly or through its hook, then reads the records back. Several operations work on
 * the current record of a table, so the right record must be read just before they are called. A
 * recurring rule is that a course or relation left with no week is removed, while one that merely
 * loses its placed weeks is unplaced.
 */
#include <gtest/gtest.h>

#include "model/calendar/Alternances.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/Quinzaines.h"
#include "model/courses/ChangementsSemainesCours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FixtureOperationsCours.h"

#include <tuple>
#include <vector>

namespace test_changements_semaines_cours {

using namespace vok::test;
namespace G = GenreRessource;

class ChangementsSemainesCoursTest : public FixtureOperationsCours {
protected:
    // The order matters: index 0 holds the whole year, 1 the Q1 weeks and 2 the Q2 weeks. The week
    // A test overwrites index 1 to simulate a new numbering.
    TablesSemaines Tables() const
    {
        const TypeInfosBase& infos = InfosBase();
        return {infos.SemainesAnnee, infos.SemainesQ1, infos.SemainesQ2};
    }
};

TEST_F(ChangementsSemainesCoursTest, AShiftOfTwoWeeksMovesCutsAndDeletesCoursesAndRelations)
{
    std::vector<std::tuple<uint8_t, uint32_t, uint32_t>> precisionsSupprimees;
    Installer(CrochetsDesRelationsCoursRessource().SupprimerPrecisionsDeRelation, [&](uint8_t genre, uint32_t r, uint32_t c) {
        precisionsSupprimees.emplace_back(genre, r, c);
    });
    const uint32_t prof = Professeur("Durand");
    const uint32_t salle = Salle("B12");
    const uint32_t moyen = Cours(Semaines(5, 10));
    const uint32_t gardee = Relation(moyen, G::Professeur, prof, Semaines(5, 10));
    // The course keeps weeks but this relation does not: 1 and 2 fall before the new first week.
    // It alone must be deleted, and the hook above must be told its kind, resource and course.
    const uint32_t videe = Relation(moyen, G::Salle, salle, Semaines(1, 2));
    const uint32_t court = Cours(Semaines(1, 2));
    const uint32_t annee = Cours(S::Toutes());
    Placer(annee, 3, S::Toutes());
    // A father whose second son runs in weeks 1 and 2 only: the whole family goes.
    const uint32_t pere = Cours(Semaines(1, 20));
    const uint32_t fils1 = Cours(Semaines(1, 20));
    const uint32_t fils2 = Cours(Semaines(1, 2));
    Famille(pere, fils1);
    Famille(pere, fils2);

    // Year of 40 weeks starting now at week 3, ending at week 42 of the old count.
    DecalerSemainesDesCours(3, 42, 40, Tables());

    EXPECT_EQ(Lu(moyen).DomainePotentiel, Semaines(3, 8));
    EXPECT_EQ(SemainesRelation(gardee), Semaines(3, 8));
    EXPECT_FALSE(RelationCoursRessourceExiste(videe));
    ASSERT_EQ(precisionsSupprimees.size(), 1u);
    EXPECT_EQ(precisionsSupprimees[0], std::make_tuple(uint8_t(G::Salle), salle, moyen));
    EXPECT_FALSE(CoursExiste(court));
    // A full-year course stays full instead of being cut to the 40 weeks, and it keeps its place.
    EXPECT_EQ(Lu(annee).DomainePotentiel, S::Toutes());
    EXPECT_EQ(Lu(annee).DomaineCours, S::Toutes());
    // The unary plus makes a temporary value, so the macro does not bind a reference to the
    // record's field itself.
    EXPECT_EQ(+Lu(annee).Etat, EtatCours::Pose);
    for (uint32_t c : {pere, fils1, fils2})
        EXPECT_FALSE(CoursExiste(c)) << c;
}

TEST_F(ChangementsSemainesCoursTest, AShiftRegisteredAsAStepOfTheDateChange)
{
    // The other tests call the operations by hand; this one checks that they are also reachable
    // from the date change and the fortnight code, through the registered steps and filled hooks.
    EXPECT_TRUE(DecalageSemainesInscrit(EtapeChangementDates::SemainesCours));
    EXPECT_TRUE(DecalageSemainesInscrit(EtapeChangementDates::AutresTablesCours));
    EXPECT_TRUE(CrochetsDesCours().RecalculerCoursAlternance);
    EXPECT_TRUE(CrochetsDesQuinzaines().RecalculerSemainesCoursFrequence);
    EXPECT_TRUE(CrochetsDesQuinzaines().DeposerCoursQuinzaine);
}

TEST_F(ChangementsSemainesCoursTest, APlacedCourseLeftWithoutWeeksOfItsKindIsUnplaced)
{
    const uint32_t a = Cours(Semaines(5, 5), PeriodeCours::SemaineA);
    Placer(a, 4, Semaines(5, 5));
    TablesSemaines tables = Tables();
    tables[1] = Semaines(2, 2); // week A holds only week 2 once shifted
    // The shift is 1, so week 5 becomes 4. That is not in the new week A set {2}, so no week is
    // left to be placed in; the potential weeks are not empty, so the course is unplaced rather
    // than deleted.
    DecalerSemainesDesCours(2, 41, 40, tables);
    EXPECT_EQ(Lu(a).DomainePotentiel, Semaines(4, 4));
    EXPECT_EQ(+Lu(a).Etat, EtatCours::NonPlace);
    EXPECT_EQ(+Lu(a).Place, NONPLACE());
}

TEST_F(ChangementsSemainesCoursTest, SubstitutesShiftTheirPlacedWeeksOrLeaveTheWeeklyTimetable)
{
    std::vector<uint32_t> retires;
    // Starts from a copy of the hooks in place, so that only the one replaced below differs.
    CrochetsTableCoursExterne externes = CrochetsExternesDeLaTableCours();
    externes.RetirerCoursDesSemaines = [&](uint32_t cours) { retires.push_back(cours); };
    // Declared after retires, which the lambda holds by reference, so it is destroyed first.
    TInstallationCrochet garde(CrochetsExternesDeLaTableCours(), externes);
    // Starts at -1 so that a hook that is not called cannot be mistaken for a shift.
    int32_t decalageLiens = -1;
    Installer(CrochetsDesOperationsCours().DecalerLiensEtAnnulations, [&](int32_t d, int32_t, int32_t) { decalageLiens = d; });
    const uint32_t gardee = Cours(Semaines(6, 8), PeriodeCours::SemaineAB, ParenteCours::Simple, StatutCours::Remplacement);
    Placer(gardee, 1, Semaines(6, 8));
    const uint32_t partie = Cours(Semaines(1, 2), PeriodeCours::SemaineAB, ParenteCours::Simple, StatutCours::Annule);
    Placer(partie, 1, Semaines(1, 2));
    // With a shift of 2, 6 to 8 becomes 4 to 6 in both the placed and the potential weeks. The
    // cancelled course in weeks 1 and 2 has nothing left and is handed to RetirerCoursDesSemaines.
    DecalerSemainesDesSubstitutions(3, 42, 40);
    EXPECT_EQ(decalageLiens, 2);
    EXPECT_EQ(Lu(gardee).DomaineCours, Semaines(4, 6));
    EXPECT_EQ(Lu(gardee).DomainePotentiel, Semaines(4, 6));
    EXPECT_EQ(retires, std::vector<uint32_t>{partie});
}

TEST_F(ChangementsSemainesCoursTest, NewDatesCutOrExtendCoursesAndTheirRelations)
{
    const uint32_t prof = Professeur("Durand");
    const uint32_t salle = Salle("B12");
    const uint32_t cours = Cours(Semaines(10, 36));
    const uint32_t finissante = Relation(cours, G::Professeur, prof, Semaines(20, 36));
    const uint32_t avant = Relation(cours, G::Professeur, prof, Semaines(10, 15));
    const uint32_t salleRelation = Relation(cours, G::Salle, salle, Semaines(10, 36));

    OptionsNouvelleAnnee options;
    // The year goes from 36 weeks to 35, the new count coming first, so whatever ended at 36 now
    // ends at 35.
    AdapterCoursANouvelleAnnee(options, Tables(), 35, 36, S::Toutes(), S::Toutes());
    EXPECT_EQ(Lu(cours).DomainePotentiel, Semaines(10, 35));
    EXPECT_EQ(SemainesRelation(finissante), Semaines(20, 35));

    // Back to 36, then a year of 37: the course and the relations that ended at its old end follow.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
    ASSERT_TRUE(FixerDomainePotentielCoursCourant(Semaines(10, 36)));
    ASSERT_TRUE(RelationCoursRessourceExiste(finissante));
    ASSERT_TRUE(XiLireArticle(RelationCoursRessourceCourante(), finissante));
    ASSERT_TRUE(ModifierSemainesRelationCourante(Semaines(20, 36)));
    // Only what reached the old last week is extended: 20 to 36 becomes 20 to 37, while the
    // relation ending at 15 stays as it was.
    AdapterCoursANouvelleAnnee(options, Tables(), 37, 36, S::Toutes(), S::Toutes());
    EXPECT_EQ(Lu(cours).DomainePotentiel, Semaines(10, 37));
    EXPECT_EQ(SemainesRelation(finissante), Semaines(20, 37));
    EXPECT_EQ(SemainesRelation(avant), Semaines(10, 15));

    // Old and new lengths are equal from here on, so the option alone accounts for what
    // disappears: the room relation goes, the teacher's and the course stay.
    options.retirerSalles = true;
    AdapterCoursANouvelleAnnee(options, Tables(), 37, 37, S::Toutes(), S::Toutes());
    EXPECT_FALSE(RelationCoursRessourceExiste(salleRelation));
    EXPECT_TRUE(RelationCoursRessourceExiste(avant));
    EXPECT_TRUE(CoursExiste(cours));

    options.garderCours = false;
    AdapterCoursANouvelleAnnee(options, Tables(), 37, 37, S::Toutes(), S::Toutes());
    EXPECT_FALSE(CoursExiste(cours));
}

TEST_F(ChangementsSemainesCoursTest, NewDatesUnplaceOnRequestAndDeleteCoursesLeftOutsideTheYear)
{
    const uint32_t place = Cours(S::Toutes());
    Placer(place, 3, S::Toutes());
    const uint32_t hors = Cours(Semaines(40, 45));
    OptionsNouvelleAnnee options;
    options.deplacer = true;
    // Weeks 40 to 45 lie wholly beyond the 35 weeks, so that course is deleted. The full-year one
    // only loses its place: its potential weeks stay S::Toutes() and are not cut to 1 to 35.
    AdapterCoursANouvelleAnnee(options, Tables(), 35, 36, S::Toutes(), S::Toutes());
    EXPECT_FALSE(CoursExiste(hors));
    EXPECT_EQ(+Lu(place).Etat, EtatCours::NonPlace);
    EXPECT_EQ(Lu(place).DomainePotentiel, S::Toutes());
}

TEST_F(ChangementsSemainesCoursTest, APeriodLosingAllItsWeeksDeletesItsCoursesAndConvertsThoseOverTheNextOne)
{
    const S p1 = Semaines(1, 10), p2 = Semaines(11, 20);
    const uint32_t dansP1 = Cours(p1);
    const uint32_t surLesDeux = Cours(Semaines(1, 20));
    const uint32_t dansP2 = Cours(p2);
    const uint32_t prof = Professeur("Durand");
    const uint32_t relationP1 = Relation(surLesDeux, G::Professeur, prof, Semaines(3, 6));
    // The relation in weeks 3 to 6 goes even though its course keeps weeks 1 to 20. The result is
    // 1 here and also below where nothing changes, so it is not a count of the courses modified.
    EXPECT_EQ(AdapterCoursAuxPeriodes(0, p1, S::Vide(), Semaines(1, 20), p2), 1);
    EXPECT_FALSE(CoursExiste(dansP1));
    EXPECT_EQ(Lu(surLesDeux).DomainePotentiel, Semaines(1, 20));
    // A relation within P1 alone loses every week: its resource leaves the course.
    EXPECT_FALSE(RelationCoursRessourceExiste(relationP1));
    // Only part of P1's weeks (none) and not all of P2: left as it was.
    EXPECT_EQ(Lu(dansP2).DomainePotentiel, p2);

    // Equal old and new weeks: nothing done.
    EXPECT_EQ(AdapterCoursAuxPeriodes(0, p2, p2, S::Vide(), S::Vide()), 1);
    EXPECT_EQ(Lu(dansP2).DomainePotentiel, p2);
}

TEST_F(ChangementsSemainesCoursTest, PeriodConversionOfAWeekSet)
{
    struct Cas {
        S semaines, attendu;
    };
    const S p1o = Semaines(1, 10), p1n = Semaines(1, 12), p2o = Semaines(11, 20), p2n = Semaines(13, 20);
    // Touching a period is enough to receive all its new weeks, and weeks outside both periods are
    // kept. 5 to 8 touches P1 and becomes 1 to 12; 15 to 30 touches P2 and becomes 13 to 20 plus
    // 21 to 30; 30 to 40 touches neither.
    for (const Cas& cas : {Cas{Semaines(30, 40), Semaines(30, 40)}, Cas{Semaines(5, 8), p1n},
                           Cas{Semaines(15, 30), Semaines(13, 30)}, Cas{Semaines(1, 52), S::Toutes()}})
        EXPECT_EQ(ConvertirSemainesPeriodes(p1o, p1n, p2o, p2n, cas.semaines), cas.attendu)
            << TMethodesDomaine::DomaineEnChaine(cas.semaines, 52);
}

TEST_F(ChangementsSemainesCoursTest, NewWeeksOfWeekAReplaceOrUnplaceTheWeekACourses)
{
    const uint32_t a = Cours(Semaines(1, 10), PeriodeCours::SemaineA);
    Placer(a, 2, Semaines(1, 10) & InfosBase().SemainesQ1);
    const uint32_t vide = Cours(Semaines(20, 20), PeriodeCours::SemaineA);
    Placer(vide, 2, Semaines(20, 20));
    const uint32_t b = Cours(Semaines(1, 10), PeriodeCours::SemaineB);
    Placer(b, 5, Semaines(1, 10) & InfosBase().SemainesQ2);
    // The displayed courses are computed again: a flag left wrong is put right.
    CalculerCoursDansDomaine();
    const uint8_t dansDomaine = Lu(b).DansDomaine;
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, b));
    t->DansDomaine = uint8_t(!dansDomaine);
    ASSERT_TRUE(XiModifier(t));
    // Placed weeks become the potential weeks that are also in 1 to 4. The first course gets 1 to
    // 4; the one in week 20 gets none and is unplaced. The week B course keeps its weeks, yet its
    // wrong flag must still be corrected.
    CrochetsDesQuinzaines().RecalculerSemainesCoursFrequence(1, Semaines(1, 4));
    EXPECT_EQ(Lu(a).DomaineCours, Semaines(1, 4));
    EXPECT_EQ(+Lu(vide).Etat, EtatCours::NonPlace);
    EXPECT_EQ(Lu(b).DomaineCours, Semaines(1, 10) & InfosBase().SemainesQ2);
    EXPECT_EQ(Lu(b).DansDomaine, dansDomaine);
}

// After a new fortnight numbering, the placed fortnight courses holding every week of a period touched are
// the ones whose place is checked again.
TEST_F(ChangementsSemainesCoursTest, TheFortnightCoursesCoveringATouchedPeriodAreCheckedAgain)
{
    ASSERT_TRUE(CreerPeriode("P1", Semaines(1, 10), 0));
    // Read straight after the creation, while the new period is still the current record.
    const uint32_t periode = PeriodeCourante();
    struct Cas {
        const char* quoi;
        uint8_t periode;
        S potentiel;
        bool place;
        bool listee;
    };
    // Each row marked false breaks a single condition: not placed, not a fortnight kind, weeks 9
    // and 10 missing from the period, or running the whole year.
    const Cas cas[] = {
        {"week A over the period", PeriodeCours::SemaineA, Semaines(1, 10), true, true},
        {"fortnight beyond it", PeriodeCours::SemaineQ, Semaines(1, 20), true, true},
        {"not placed", PeriodeCours::SemaineB, Semaines(1, 10), false, false},
        {"every week", PeriodeCours::SemaineAB, Semaines(1, 10), true, false},
        {"part of the period", PeriodeCours::SemaineA, Semaines(1, 8), true, false},
        {"the whole year", PeriodeCours::SemaineA, S::Toutes(), true, false},
    };
    // Filled in creation order, and vectors compare element by element, so the hook must return
    // the courses in that order too.
    std::vector<uint32_t> attendus;
    for (const Cas& c : cas) {
        const uint32_t n = Cours(c.potentiel, c.periode);
        if (c.place)
            Placer(n, 2, c.potentiel & InfosBase().SemainesQ1);
        if (c.listee)
            attendus.push_back(n);
    }
    EXPECT_EQ(CrochetsDesQuinzaines().CoursAReverifierQuinzaine({periode}), attendus);
    // With no period touched, nothing is to be checked, even though matching courses exist.
    EXPECT_TRUE(CrochetsDesQuinzaines().CoursAReverifierQuinzaine({}).empty());
}

TEST_F(ChangementsSemainesCoursTest, TheWeeksOfOneCourseCarryTheirChangesToItsRelations)
{
    const uint32_t prof = Professeur("Durand");
    const uint32_t pere = Cours(Semaines(1, 20));
    const uint32_t fils = Cours(Semaines(1, 20));
    Famille(pere, fils);
    const uint32_t partielle = Relation(pere, G::Professeur, prof, Semaines(5, 20));
    const uint32_t disparue = Relation(fils, G::Professeur, prof, Semaines(1, 4));
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    // Weeks 1 to 4 go, 21 to 30 come, but only within weeks 1 to 25.
    ModifierDomainePotentielCoursCourant(Semaines(5, 30), Semaines(1, 25));
    EXPECT_EQ(Lu(pere).DomainePotentiel, Semaines(5, 30));
    EXPECT_EQ(Lu(fils).DomainePotentiel, Semaines(5, 30));
    EXPECT_EQ(SemainesRelation(partielle), Semaines(5, 25));
    // The son's relation loses weeks 1 to 4 and gains 21 to 25.
    EXPECT_EQ(SemainesRelation(disparue), Semaines(21, 25));
    // Read again because the modification applies to the current record, and other records have
    // been read since.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), pere));
    // Now weeks 21 to 30 go and none come. The son's relation held only 21 to 25, so this time it
    // is left empty and deleted.
    ModifierDomainePotentielCoursCourant(Semaines(5, 20), S::Toutes());
    EXPECT_EQ(SemainesRelation(partielle), Semaines(5, 20));
    EXPECT_FALSE(RelationCoursRessourceExiste(disparue));
}

TEST_F(ChangementsSemainesCoursTest, AStandardAlternationGoesOnlyToTheCoursesOfItsWeekKind)
{
    if (!ChercherAlternanceDeCode(CodeAlternanceQ1())) {
        ASSERT_TRUE(CreerAlternance(CodeAlternanceQ1(), 1, 0, S::Toutes()));
    }
    // Relies on both paths above, found or created, leaving this alternation as the current
    // record.
    const uint32_t q1 = AlternanceCourante();
    ASSERT_TRUE(CreerAlternance("Z9", 1, 0, S::Toutes()));
    const uint32_t autre = AlternanceCourante();
    const uint32_t parDefaut = AlternanceDIdent(IdentAlternanceParDefaut());
    ASSERT_NE(parDefaut, 0u);
    auto coursA = [&](const S& semaines, bool automatique) {
        const uint32_t c = Cours(semaines, PeriodeCours::SemaineA);
        // Relies on Cours() leaving the new course as the current record: it is changed here
        // without being read first.
        TCours* t = TableCoursCourante();
        t->Alternance = parDefaut;
        t->AlternanceAutomatique = automatique ? 1 : 0;
        EXPECT_TRUE(XiModifier(t));
        return c;
    };
    // Only this course meets all the conditions: week A, the whole year and an automatic
    // alternation. The next three each miss one of them.
    const uint32_t vise = coursA(S::Toutes(), true);
    const uint32_t partiel = coursA(Semaines(1, 30), true);
    const uint32_t manuel = coursA(S::Toutes(), false);
    const uint32_t semaineB = Cours(S::Toutes(), PeriodeCours::SemaineB);

    // Z9 is not a standard alternation, so even the course that meets every condition keeps its
    // default.
    AttribuerAlternanceStandard(autre);
    for (uint32_t c : {vise, partiel, manuel})
        EXPECT_EQ(+Lu(c).Alternance, parDefaut);
    CrochetsDesCours().RecalculerCoursAlternance(q1);
    EXPECT_EQ(+Lu(vise).Alternance, q1);
    for (uint32_t c : {partiel, manuel})
        EXPECT_EQ(+Lu(c).Alternance, parDefaut);
    // This course was never given the default explicitly, so the check is only that it did not
    // receive q1.
    EXPECT_NE(+Lu(semaineB).Alternance, q1);
}

} // namespace test_changements_semaines_cours
