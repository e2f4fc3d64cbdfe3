/*
 * Tests a plan that names, week by week, a substitute for the resource of a course's relation.
 * Until it is applied, the walkers answer as if the substitutes were already in place, without
 * touching the relations. Applying it takes a placed course off the grid, moves weeks from its
 * relation to the substitute's, and puts it back where it stood; a weekly course whose odd and
 * even weeks get different rooms can become two courses. The timetable's recalculation is held
 * back meanwhile. The fixture supplies three rooms and can record the placement calls, so that
 * their number and order are checked.
 */
#include <gtest/gtest.h>

#include "model/calendar/Periodes.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/SubstitutionRessources.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/DonneesRessources.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace test_substitution_ressources {

using namespace vok::test;
namespace G = GenreRessource;

S Impaires(const S& s) { return s & InfosBase().SemainesQ1; }
S Paires(const S& s) { return s & InfosBase().SemainesQ2; }

TEST(SubstitutionRessources, AssignmentKeepsThePlansWeeksAndTheCommonSubstituteSaysWhenTheyDiffer)
{
    TSubstitutionRessources plan(Semaines(1, 20));
    // The plan spans 1 to 20, so 21 to 30 are dropped from this assignment. After the two that
    // follow, weeks 15 and 16 hold 5, week 17 holds nothing and 18 to 20 hold 7; a later
    // assignment replaces an earlier one.
    plan.AffecterSubstitut(4, Semaines(15, 30), 5);
    ASSERT_NE(plan.Vecteur(4), nullptr);
    EXPECT_EQ(plan.Vecteur(4)->SemainesAuDessus(0), Semaines(15, 20)) << "a week outside the plan is ignored";
    plan.AffecterSubstitut(4, Semaines(18, 20), 7);
    plan.AffecterSubstitut(4, Semaines(17, 17), 0);
    EXPECT_EQ(plan.Vecteur(4)->SemainesEgales(0) & Semaines(15, 20), Semaines(17, 17)) << "0 removes the substitute";
    plan.AffecterSubstitut(9, Semaines(25, 30), 5);
    EXPECT_EQ(plan.Vecteur(9), nullptr) << "nothing within the plan's weeks";

    struct Cas {
        uint32_t relation;
        S semaines;
        uint32_t commun;
    };
    // 0xFFFFFFFF says that the weeks asked about do not share one answer: 16 to 18 mix 5, none and
    // 7. Weeks outside the plan do not count, so 18 to 40 still give 7, and 30 to 40 give 0, as
    // does a relation that was never assigned.
    const Cas cas[] = {
        {4, Semaines(15, 16), 5},         {4, Semaines(18, 40), 7},  {4, Semaines(15, 20), 0xFFFFFFFFu},
        {4, Semaines(16, 18), 0xFFFFFFFFu}, {4, Semaines(1, 14), 0},  {4, Semaines(30, 40), 0},
        {8, Semaines(1, 20), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(plan.SubstitutCommun(c.relation, c.semaines), c.commun)
            << c.relation << " " << TMethodesDomaine::DomaineEnChaine(c.semaines, 52);
}

// Adds three rooms, a period over the whole year and the means to read back rooms, split courses
// and placement calls.
class SubstitutionRessourcesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        ASSERT_TRUE(CreerPeriode("Année", S::Toutes(), 0));
        r1 = Salle("R1");
        r2 = Salle("R2");
        r3 = Salle("R3");
    }
    // The rooms of a course, as (room, weeks), in relation order.
    static std::vector<std::pair<uint32_t, S>> Salles(uint32_t cours)
    {
        std::vector<std::pair<uint32_t, S>> r;
        for (uint32_t relation : RelationsDuCours(cours))
            if (GenreRessourceDeRelation(relation) == G::Salle)
                r.emplace_back(RessourceDeRelation(relation), SemainesRelation(relation));
        return r;
    }
    using ListeSalles = std::vector<std::pair<uint32_t, S>>;
    // The courses of an identifier, in record order.
    static std::vector<uint32_t> CoursDIdentifiant(uint32_t identifiant)
    {
        std::vector<uint32_t> r;
        // Tries the numbers 1 to 200 in turn, so a course numbered higher would be missed, and
        // moves the current course of the table as it reads.
        for (uint32_t c = 1; c <= 200; ++c) {
            TCours* t = TableCoursCourante();
            if (XiLireArticle(t, c) && t->IdentifiantCours == identifiant)
                r.push_back(c);
        }
        return r;
    }
    // A recorder in front of the placement's own routine, which still runs; `avant` may inject a failure
    // before it.
    void PlacementEnregistre(std::function<void(uint8_t etat)> avant = {})
    {
        auto& crochet = CrochetsDesOperationsCours().PlacerCours;
        // reel copies the routine held by the hook while the lambda is built, before Installer
        // replaces it; a lambda calling the hook itself would call itself without end. The call is
        // noted before avant runs, so one that fails by injection is recorded too.
        Installer(crochet, [this, avant, reel = crochet](uint32_t cours, uint8_t etat, uint32_t place, bool extrait,
                                                         uint8_t periode, const S& semaines) {
            placements.emplace_back(cours, etat);
            if (avant)
                avant(etat);
            reel(cours, etat, place, extrait, periode, semaines);
        });
    }

    uint32_t r1 = 0, r2 = 0, r3 = 0;
    // Course and state asked for, in the order of the calls; NonPlace stands for taking the course
    // off the grid. A test that checks it clears it before Appliquer, to leave out its own
    // preparation.
    std::vector<std::pair<uint32_t, uint8_t>> placements;
};

TEST_F(SubstitutionRessourcesTest, WalkersGiveTheRoomsWeekByWeekAndTheCoursesOfARoom)
{
    const uint32_t cours = Cours(Semaines(1, 20));
    const uint32_t relation = Relation(cours, G::Salle, r1, Semaines(1, 20));
    const uint32_t permanence = Cours(Semaines(1, 20), PeriodeCours::SemaineAB, ParenteCours::Simple,
                                      StatutCours::Permanence);
    Relation(permanence, G::Salle, r2, Semaines(5, 6));
    TSubstitutionRessources plan(S::Toutes());
    plan.AffecterSubstitut(relation, Semaines(1, 10), r2);

    std::vector<std::tuple<uint32_t, S, uint32_t>> vus;
    // Also notes the current record of the rooms' table, which shows that the walker reads the
    // resource in before each visit. Answering 0 lets the walk go on.
    auto noter = [&](uint32_t ressource, uint8_t genre, const S& semaines, void*) {
        EXPECT_EQ(genre, G::Salle);
        vus.emplace_back(ressource, semaines, XiNumeroCourant(cadre::Handle(TableSalle)));
        return 0;
    };
    // R3 takes no part in the plan, so finding it current again after the walk shows that the
    // walker restored it.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), r3));
    EXPECT_EQ(ParcourirRessourcesSubstituees(&plan, cours, G::Salle, nullptr, noter, nullptr, S::Toutes()), 0);
    const std::vector<std::tuple<uint32_t, S, uint32_t>> attendus = {{r2, Semaines(1, 10), r2},
                                                                     {r1, Semaines(11, 20), r1}};
    EXPECT_EQ(vus, attendus);
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableSalle)), r3) << "the rooms' current record is put back";
    vus.clear();
    EXPECT_EQ(ParcourirToutesRessourcesSubstituees(&plan, cours, nullptr, noter, nullptr), 0);
    EXPECT_EQ(vus, attendus);

    int32_t appels = 0;
    EXPECT_EQ(ParcourirRessourcesSubstituees(&plan, cours, G::Salle, nullptr,
                                             [&](uint32_t, uint8_t, const S&, void*) { return ++appels * 7; },
                                             nullptr, S::Toutes()),
              7);
    EXPECT_EQ(appels, 1) << "the first non-zero answer stops the walk";

    struct Cas {
        uint8_t statuts;
        std::vector<std::pair<uint32_t, S>> cours;
    };
    // Statuts holds one bit per status. Teaching alone finds the course that gets R2 through the
    // plan in weeks 1 to 10; all statuses add the permanence, which has R2 by its own relation in
    // weeks 5 and 6.
    const Cas cas[] = {
        {uint8_t(1u << StatutCours::Enseignement), {{cours, Semaines(1, 10)}}},
        {TousStatutsCours, {{permanence, Semaines(5, 6)}, {cours, Semaines(1, 10)}}},
    };
    for (const Cas& c : cas) {
        std::vector<std::pair<uint32_t, S>> trouves;
        TParcoursCoursSubstitues parcours;
        parcours.Statuts = c.statuts;
        parcours.Routine = [&](uint32_t trouve, const S& semaines, void*) {
            EXPECT_EQ(CoursCourant(), trouve);
            trouves.emplace_back(trouve, semaines);
            return 0;
        };
        EXPECT_EQ(ParcourirCoursAvecRessourceSubstituee(&plan, G::Salle, r2, parcours), 0);
        EXPECT_EQ(trouves, c.cours) << int(c.statuts);
    }

    S semaines;
    SemainesRessourceSubstituee(&plan, G::Salle, r1, semaines, cours);
    EXPECT_EQ(semaines, Semaines(11, 20));
    SemainesRessourceSubstituee(nullptr, G::Salle, r1, semaines, cours);
    EXPECT_EQ(semaines, Semaines(1, 20)) << "without a plan, the course's own rooms";
}

TEST_F(SubstitutionRessourcesTest, ApplyingMovesDeletesOrLeavesRelationsAndPutsTheCourseBackWhereItStood)
{
    struct Cas {
        const char* nom;
        S travail;                // the plan's weeks
        S substituees;            // R1 -> substitute
        bool substitutPropre;     // the substitute is R1 itself
        bool r2Existante;         // the course already has R2 over weeks 15 to 20
        ListeSalles attendues;
    };
    // Each course starts with R1 over weeks 1 to 20. In the first case the plan's weeks cut the
    // substitution to 1 to 10 and R1 keeps the rest; in the second, R2's existing relation grows
    // to hold both stretches, without a second one for the same room. In the third, R1 has no week
    // left and its relation disappears; in the fourth, the rooms come out unchanged.
    const Cas cas[] = {
        {"moved in one step", Semaines(1, 10), S::Toutes(), false, false,
         {{r1, Semaines(11, 20)}, {r2, Semaines(1, 10)}}},
        {"into the existing relation", Semaines(1, 10), S::Toutes(), false, true,
         {{r1, Semaines(11, 20)}, {r2, Semaines(1, 10) | Semaines(15, 20)}}},
        {"left without weeks", S::Toutes(), Semaines(1, 20), false, false, {{r2, Semaines(1, 20)}}},
        {"its own resource", S::Toutes(), Semaines(1, 20), true, false, {{r1, Semaines(1, 20)}}},
    };
    // Each case's course stands where the former ones stand, in the same rooms: putting it back is not
    // refused for an overlap that was there before, under the real placement.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t cours = Cours(Semaines(1, 20));
        Placer(cours, 3, Semaines(1, 20), EtatCours::Impose);
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        // Set to 1 so that a field lost while the course is off the grid would show afterwards.
        t->CoursFilsVolatiles = 1;
        t->EstExtrait = 1;
        ASSERT_TRUE(XiModifier(t));
        // A copy, not a pointer: the calls that follow move and rewrite the table's record.
        const TCours avant = *t;
        const uint32_t relation = Relation(cours, G::Salle, r1, Semaines(1, 20));
        if (c.r2Existante)
            Relation(cours, G::Salle, r2, Semaines(15, 20));
        TSubstitutionRessources plan(c.travail);
        plan.AffecterSubstitut(relation, c.substituees, c.substitutPropre ? r1 : r2);
        plan.Appliquer();
        EXPECT_EQ(Salles(cours), c.attendues);
        const TCours& lu = Lu(cours);
        EXPECT_EQ(+lu.Etat, avant.Etat);
        EXPECT_EQ(+lu.EstExtrait, avant.EstExtrait);
        EXPECT_EQ(lu.DomaineCours, avant.DomaineCours);
        EXPECT_EQ(+lu.Periode, avant.Periode);
        EXPECT_EQ(+lu.Place, avant.Place);
        EXPECT_EQ(+lu.CoursFilsVolatiles, avant.CoursFilsVolatiles);
        // The places noted for putting courses back are given up at the end, and the suspension of
        // recalculation has returned to its level of none.
        EXPECT_EQ(plan.Emplacements, nullptr);
        EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    }
}

TEST_F(SubstitutionRessourcesTest, AnEveryWeekCourseWhoseWeeksAAndBDifferBecomesTwoCoursesRecomputedOnce)
{
    int32_t recalculs = 0;
    // The weekly timetable's recalculation, counted on the way.
    Installer(CrochetsDeLEmploiDuTempsParSemaine().Recalculer,
              [&, reelle = CrochetsDeLEmploiDuTempsParSemaine().Recalculer] {
                  ++recalculs;
                  reelle();
              });
    PlacementEnregistre();
    const uint32_t cours = Cours(Semaines(1, 20));
    Placer(cours, 5, Semaines(1, 20));
    const uint32_t prof = Professeur("Durand");
    Relation(cours, G::Professeur, prof, Semaines(1, 20));
    const uint32_t relation = Relation(cours, G::Salle, r1, Semaines(1, 20));
    ASSERT_TRUE(FixerModeRepartitionCours(cours, 2));
    // The distribution modes belong to the repartition, not built yet: the course's mode fails.
    Installer(CrochetsDesOperationsCours().ModeRepartitionValide, [] { return false; });
    const uint32_t identifiant = Lu(cours).IdentifiantCours;

    TSubstitutionRessources plan(S::Toutes());
    // Odd weeks go to R2 and even ones to R3, so no single substitute fits the weekly course and
    // it must be split.
    plan.AffecterSubstitut(relation, Impaires(S::Toutes()), r2);
    plan.AffecterSubstitut(relation, Paires(S::Toutes()), r3);
    placements.clear();
    plan.Appliquer();

    // Both halves keep the identifier, by which they are found; the original, with the lower
    // number, becomes week A and the copy week B.
    const std::vector<uint32_t> moities = CoursDIdentifiant(identifiant);
    ASSERT_EQ(moities.size(), 2u);
    EXPECT_EQ(moities.front(), cours);
    const uint32_t copie = moities.back();
    struct Attendu {
        uint32_t cours;
        uint8_t periode;
        S semaines;
        uint32_t salle;
    };
    for (const Attendu& a : {Attendu{cours, PeriodeCours::SemaineA, Impaires(Semaines(1, 20)), r2},
                             Attendu{copie, PeriodeCours::SemaineB, Paires(Semaines(1, 20)), r3}}) {
        const TCours& lu = Lu(a.cours);
        EXPECT_EQ(+lu.Periode, a.periode) << a.cours;
        EXPECT_EQ(lu.DomainePotentiel, a.semaines) << a.cours;
        EXPECT_EQ(+lu.Etat, EtatCours::Pose) << a.cours;
        EXPECT_EQ(+lu.Place, 5u) << a.cours;
        EXPECT_EQ(lu.DomaineCours, a.semaines) << a.cours;
        EXPECT_EQ(Salles(a.cours), (ListeSalles{{a.salle, a.semaines}})) << a.cours;
        EXPECT_EQ(RelationsDuCours(a.cours).size(), 2u) << "the teacher goes with each half";
    }
    EXPECT_EQ(+Lu(cours).ModeRepartition, 0);
    EXPECT_EQ(+Lu(copie).ModeRepartition, 0);
    EXPECT_EQ(recalculs, 1) << "held back, then recomputed once";
    // Each half leaves the grid once and comes back once (the copy is made off the grid).
    EXPECT_EQ(std::count(placements.begin(), placements.end(), std::make_pair(cours, EtatCours::NonPlace)), 1);
    EXPECT_EQ(std::count(placements.begin(), placements.end(), std::make_pair(cours, EtatCours::Pose)), 1);
    EXPECT_EQ(std::count(placements.begin(), placements.end(), std::make_pair(copie, EtatCours::Pose)), 1);
}

// A course of one room cannot be shared between teachers: the fortnightly course the substitution leaves loses
// its distribution mode.
TEST_F(SubstitutionRessourcesTest, ADistributionModeTheCourseNoLongerAllowsIsCleared)
{
    const uint32_t cours = Cours(Semaines(1, 20));
    const uint32_t relation = Relation(cours, G::Salle, r1, Semaines(1, 20));
    ASSERT_TRUE(FixerModeRepartitionCours(cours, 2));
    TSubstitutionRessources plan(S::Toutes());
    // The same split as above, but with the real check of the distribution mode in place instead
    // of one that refuses.
    plan.AffecterSubstitut(relation, Impaires(S::Toutes()), r2);
    plan.AffecterSubstitut(relation, Paires(S::Toutes()), r3);
    plan.Appliquer();
    EXPECT_EQ(+Lu(cours).Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(+Lu(cours).ModeRepartition, 0);
}

TEST_F(SubstitutionRessourcesTest, ALessonTakesItsComplexCourseOffAndBackAndOneCourseTouchesNoOther)
{
    PlacementEnregistre();
    const uint32_t pere = Cours(Semaines(1, 20));
    const uint32_t lecon = Cours(Semaines(1, 20), PeriodeCours::SemaineA);
    Famille(pere, lecon);
    Placer(pere, 2, Semaines(1, 20));
    Placer(lecon, 0, Impaires(Semaines(1, 20)));
    Relation(pere, G::Salle, r1, Semaines(1, 20));
    const uint32_t relationLecon = Relation(lecon, G::Salle, r1, Semaines(1, 20));
    const uint32_t autre = Cours(Semaines(1, 20));
    const uint32_t relationAutre = Relation(autre, G::Salle, r1, Semaines(1, 20));

    TSubstitutionRessources plan(S::Toutes());
    plan.AffecterSubstitut(relationLecon, S::Toutes(), r2);
    plan.AffecterSubstitut(relationAutre, S::Toutes(), r3);
    placements.clear();
    plan.Appliquer(lecon);

    EXPECT_EQ(Salles(lecon), (ListeSalles{{r2, Semaines(1, 20)}}));
    EXPECT_EQ(Salles(pere), (ListeSalles{{r2, Semaines(1, 20)}})) << "the father follows its only lesson";
    EXPECT_EQ(Salles(autre), (ListeSalles{{r1, Semaines(1, 20)}}));
    // The father is taken off first and put back last, around the lesson's return.
    const std::vector<std::pair<uint32_t, uint8_t>> attendus = {
        {pere, EtatCours::NonPlace}, {lecon, EtatCours::Pose}, {pere, EtatCours::Pose}};
    EXPECT_EQ(placements, attendus);
    EXPECT_EQ(+Lu(pere).Place, 2u);
    EXPECT_EQ(Lu(pere).DomaineCours, Semaines(1, 20));
    EXPECT_EQ(Lu(lecon).DomaineCours, Impaires(Semaines(1, 20)));
}

TEST_F(SubstitutionRessourcesTest, AFailureRestoresPlacementsTheTimetableAndTheCurrentRecords)
{
    bool lancer = true;
    // Injected failure: the placement fails once as a course comes back to the grid.
    PlacementEnregistre([&](uint8_t etat) {
        // Only a return to the grid uses up the failure: a removal stops at the first condition
        // and leaves lancer set. Once thrown, lancer is false, so the placement that restores the
        // course goes through. It is captured by reference so the test can arm it again.
        if (etat != EtatCours::NonPlace && std::exchange(lancer, false))
            throw std::runtime_error("placement");
    });
    const uint32_t cours = Cours(Semaines(1, 20));
    Placer(cours, 4, Semaines(1, 20));
    const uint32_t relation = Relation(cours, G::Salle, r1, Semaines(1, 20));
    // The last course and relation created have no part in the plan. They stay the current
    // records, and must be current again after a failed Appliquer.
    const uint32_t autreRelation = Relation(Cours(Semaines(1, 5)), G::Salle, r3, Semaines(1, 5));
    const uint32_t courant = CoursCourant();
    ASSERT_EQ(RelationCourante(), autreRelation);
    TSubstitutionRessources plan(S::Toutes());
    plan.AffecterSubstitut(relation, Semaines(1, 10), r2);
    EXPECT_THROW(plan.Appliquer(), std::runtime_error);
    EXPECT_EQ(+Lu(cours).Etat, EtatCours::Pose);
    EXPECT_EQ(+Lu(cours).Place, 4u);
    EXPECT_EQ(plan.Emplacements, nullptr);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    // Lu read another course, so the current one is set back by hand before the second attempt,
    // and once more after the new assignment.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), courant));
    plan.AffecterSubstitut(relation, Semaines(11, 20), r3);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), courant));
    lancer = true;
    EXPECT_THROW(plan.Appliquer(), std::runtime_error);
    EXPECT_EQ(CoursCourant(), courant);
    EXPECT_EQ(RelationCourante(), autreRelation);
}

TEST_F(SubstitutionRessourcesTest, RelationsFollowTheWeekKindOfTheirCourse)
{
    const S annee = Semaines(1, 20);
    const uint32_t prof = Professeur("Durand");
    struct Cas {
        const char* nom;
        uint8_t periode;
        bool pereDeLeconsB;
        uint8_t parDefaut;
        S semaines; // given
        ListeSalles avant;
        ListeSalles apres;
    };
    // A relation none of whose weeks fall in the course's kind of week is removed: R1 over even
    // weeks for week A, over odd ones for week B. The others are cut to the weeks given: for the
    // fortnight, 1 to 8 and 5 to 20 leave 5 to 8. There the kind comes from the default passed in,
    // and for the father from its lessons. A weekly course is left alone: R1 keeps weeks 1 and 3
    // though the weeks given start at 5.
    const Cas cas[] = {
        {"week A", PeriodeCours::SemaineA, false, 2, Semaines(1, 10),
         {{r1, Paires(annee)}, {r2, annee}}, {{r2, Semaines(1, 10)}}},
        {"week B father", PeriodeCours::SemaineAB, true, 2, annee,
         {{r1, Impaires(annee)}, {r2, Semaines(1, 15)}}, {{r2, Semaines(1, 15)}}},
        {"fortnight", PeriodeCours::SemaineQ, false, PeriodeCours::SemaineB, Semaines(5, 20),
         {{r1, Impaires(annee)}, {r2, Semaines(1, 8)}}, {{r2, Semaines(5, 8)}}},
        {"every week", PeriodeCours::SemaineAB, false, 0, Semaines(5, 20),
         {{r1, Impaires(annee)}}, {{r1, Impaires(annee)}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t cours = Cours(annee, c.periode);
        if (c.pereDeLeconsB)
            for (int i = 0; i < 2; ++i)
                Famille(cours, Cours(annee, PeriodeCours::SemaineB));
        for (const auto& [salle, semaines] : c.avant)
            Relation(cours, G::Salle, salle, semaines);
        // In the week A case the teacher's even weeks would make this relation go as well, were
        // the genre not looked at.
        Relation(cours, G::Professeur, prof, Paires(annee));
        AlignerRelationsSurSemaines(cours, G::Salle, c.semaines, c.parDefaut);
        EXPECT_EQ(Salles(cours), c.apres);
        EXPECT_EQ(RelationsDuCours(cours).size(), c.apres.size() + 1) << "other genres are left alone";
    }
}

TEST_F(SubstitutionRessourcesTest, ACourseThatIsNeverSplitTakesItsSubstitutesOverTheWholeSpan)
{
    const auto& precisions = CrochetsDesRelationsCoursRessource();
    const uint32_t prof = Professeur("Durand");
    for (const bool pere : {true, false}) {
        SCOPED_TRACE(pere ? "complex course" : "course with precisions");
        const uint32_t cours = Cours(Semaines(1, 30));
        if (pere)
            Famille(cours, Cours(Semaines(1, 30), PeriodeCours::SemaineA));
        const uint32_t relationProf = Relation(cours, G::Professeur, prof, Semaines(1, 30));
        const uint32_t relation = Relation(cours, G::Salle, r1, Semaines(1, 30));
        // Being a father or having a precision, which here ties the teacher to R1, is each enough
        // to keep the course whole.
        if (!pere) {
            ASSERT_TRUE(precisions.CreerPrecision(relationProf, cours, prof, G::Salle, r1));
        }
        TSubstitutionRessources plan(Semaines(1, 20));
        plan.AffecterSubstitut(relation, Impaires(S::Toutes()), r2);
        plan.AffecterSubstitut(relation, Paires(S::Toutes()), r3);
        const uint32_t nombre = NombreCours();
        // True means that substitutions were carried out, not that a course was created: the
        // number of courses stays the same. Weeks 21 to 30 lie outside the plan and stay with R1.
        EXPECT_TRUE(plan.ScinderCoursAB());
        EXPECT_EQ(NombreCours(), nombre);
        EXPECT_EQ(Salles(cours), (ListeSalles{{r1, Semaines(21, 30)},
                                              {r2, Impaires(Semaines(1, 20))},
                                              {r3, Paires(Semaines(1, 20))}}));
        ASSERT_NE(plan.Vecteur(relation), nullptr);
        EXPECT_TRUE(plan.Vecteur(relation)->SemainesAuDessus(0).EstVide()) << "the vector is cleared";
        // The first call used up the assignments, so nothing is left to do.
        EXPECT_FALSE(plan.ScinderCoursAB());
        if (!pere) {
            // The single precision for R1 is carried over to both substitutes and kept for R1,
            // which still has weeks 21 to 30.
            for (uint32_t salle : {r1, r2, r3})
                EXPECT_EQ(precisions.PrecisionsDe(cours, G::Salle, salle).size(), 1u) << "the teacher serves " << salle;
        }
    }
}

// The room a course now takes has its data computed again, as the course's own resources do.
TEST_F(SubstitutionRessourcesTest, ARoomOfSeveralOccurrencesHasItsUseUpdatedOverTheYear)
{
    const uint32_t multiple = Salle("Gymnase", 3);
    const uint32_t cours = Cours(Semaines(1, 20));
    const uint32_t relation = Relation(cours, G::Salle, r1, Semaines(1, 20));
    // Brings the room up to date first, so that the mark found at the end comes from the
    // substitution.
    MettreAJourRessourceSiMarquee(G::Salle, multiple);
    ASSERT_FALSE(RessourceMarquee(G::Salle, multiple));
    TSubstitutionRessources plan(S::Toutes());
    plan.AffecterSubstitut(relation, Semaines(1, 4), multiple);
    plan.Appliquer();
    EXPECT_TRUE(RessourceMarquee(G::Salle, multiple));
}

} // namespace test_substitution_ressources
