/*
 * Checks the cached per-resource figures for teachers and classes: computed on first read, kept
 * until the resource is marked, then computed again by the next read. The first fixture replaces
 * the walk over a resource's courses with a lookup in a map and counts the walks, so a test can
 * tell a cached answer from a recompute. The second fixture leaves that walk to the
 * course-resource relations. Both set up the tables, the week sets and the year's weeks before
 * creating the cache, and destroy the cache before the tables.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/DonneesRessources.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <map>
#include <string>
#include <vector>

namespace test_donnees_ressources {

// One course of a resource as the relations would give it.
struct CoursDeTest {
    uint32_t cours;
    uint8_t genreRelation;
    // Weighs the course in the teacher's weighted occupation but not in the plain duration.
    double coefficient;
};

class DonneesRessourcesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 25;
    std::map<std::pair<uint8_t, uint32_t>, std::vector<CoursDeTest>> coursDe;
    std::map<std::pair<uint8_t, uint32_t>, int> parcours; // walks of each resource's courses
    std::vector<int> listes;
    // Declared after the maps and the list its lambdas use through this, so these exist before the
    // hooks go in and are destroyed after them.
    TInstallationCrochet<CrochetsDonneesRessources> crochets{
        CrochetsDesDonneesRessources(), CrochetsDonneesRessources{
            .ParcourirCoursDeRessource =
                [this](uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire&,
                       const std::function<void(const TCoursDeRessource&)>& routine) {
                    // Counted before the loop, so a resource without courses still counts as
                    // walked.
                    ++parcours[{genre, ressource}];
                    for (const CoursDeTest& c : coursDe[{genre, ressource}]) {
                        // The course is made current first because the values handed to the
                        // routine hold neither its duration nor its state.
                        ASSERT_TRUE(ChercherCours(c.cours));
                        routine(TCoursDeRessource{c.cours, c.genreRelation, TypeDomaineHebdomadaire::Toutes(),
                                                  c.coefficient});
                    }
                },
            .OccupationMaxProfesseur = [](uint32_t, const TypeDomaineHebdomadaire&) { return 3u; },
            .ApresRecalculProfesseur = {},
            .ListeARafraichir = [this](uint8_t genre) { listes.push_back(genre); },
        }};
    // The relation of every course given here runs over the course's weeks, without alternation.
    TInstallationCrochet<CrochetsCoursCalendrier> relations{CrochetsDesCours(), [] {
        // Starts from a copy of the hooks in place, so only the three set below change.
        CrochetsCoursCalendrier c = CrochetsDesCours();
        c.AlternanceRelationCourante = [] { return 0u; };
        c.SemainesRelationCourante = [] { return TypeDomaineHebdomadaire::Toutes(); };
        c.SemainesCoursCourant = [] { return TypeDomaineHebdomadaire::Toutes(); };
        return c;
    }()};
    uint32_t prof = 0, autre = 0, classe = 0;

    DonneesRessourcesTest() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The year's weeks as a loading sets them: the durations are pro-rated over them.
        InitialiserDomaines();
        CalculerSemainesAnneeScolaire();
        CreerTableDonneesRessources();
        // A fatal failure here makes gtest skip the test body, so no test runs with the numbers
        // below left at 0.
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
        // A new record goes to the end of its table, so the count right after the creation is its
        // number.
        prof = cadre::Nombre(TableProfesseur);
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        autre = cadre::Nombre(TableProfesseur);
        ASSERT_TRUE(CreerClasse("6A"));
        classe = cadre::Nombre(TableClasse);
    }
    void TearDown() override
    {
        // Goes before the base class takes down the tables the cache is computed from.
        DetruireTableDonneesRessources();
        TablesDeTest::TearDown();
    }

    // A resource never walked gives 0, since the map creates the missing entry.
    int Parcours(uint8_t genre, uint32_t ressource) { return parcours[{genre, ressource}]; }

    // Adds a course through the table's shared record buffer and returns its number. It leaves
    // that course current, so a test that needs another one must seek it again.
    static uint32_t Cours(uint32_t duree, uint8_t etat, const TypeDomaineHebdomadaire& semaines,
                          uint8_t parente = ParenteCours::Simple)
    {
        TCours* c = cadre::Article<TCours>(TableCours);
        *c = TCours{};
        c->Duree = duree;
        c->Etat = etat;
        c->Parente = parente;
        c->DomaineCours = semaines;
        c->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
        // EXPECT rather than ASSERT, which gtest allows only in functions returning void.
        EXPECT_TRUE(AjouterCoursCourant());
        return XiNumeroCourant(c);
    }
    static double Duree(uint8_t genre, uint32_t ressource)
    {
        // Starts at -1 so that a value left unfilled can't pass for a duration of 0.
        TypeDuree d{-1};
        EXPECT_TRUE(DureeRessource(genre, ressource, d));
        return d.Valeur;
    }
};

TEST_F(DonneesRessourcesTest, AResourceIsComputedOnceAfterAnyNumberOfMarks)
{
    const double place = InfosBase().DureePlace;
    const uint32_t a = Cours(2, EtatCours::Pose, TypeDomaineHebdomadaire::Toutes());
    const uint32_t pere = Cours(4, EtatCours::Pose, TypeDomaineHebdomadaire::Toutes(), ParenteCours::Pere);
    coursDe[{0, prof}] = {{a, 0, 1.5}, {pere, 0, 1}};
    coursDe[{0, autre}] = {{a, 0, 1}};
    // The course's own resources are walked from its relations.
    ASSERT_TRUE(AjouterRessourceAuCours(a, prof, 0, TypeDomaineHebdomadaire::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(a, autre, 0, TypeDomaineHebdomadaire::Toutes()));

    // Read for the first time: computed at once; a father course counts for nothing.
    EXPECT_DOUBLE_EQ(Duree(0, prof), 2 * place);
    EXPECT_EQ(Parcours(0, prof), 1);
    TProfesseur lu{};
    // Reads the stored record itself, to see what the computation wrote back into it.
    cadre::SurArticle(TableProfesseur, prof, 0, [&](void* p) {
        lu = *static_cast<TProfesseur*>(p);
        return 0;
    });
    // 2 places with coefficient 1.5 give 3; the father course would have brought it to 7.
    EXPECT_DOUBLE_EQ(double(lu.OccupationPonderee), 3 * place);
    EXPECT_DOUBLE_EQ(Duree(0, prof), 2 * place);
    EXPECT_EQ(Parcours(0, prof), 1);

    // Marked twice, read twice: one recompute.
    MarquerRessourceAMettreAJour(0, prof);
    MarquerRessourceAMettreAJour(0x80, prof);
    EXPECT_TRUE(RessourceMarquee(0, prof));
    // The value is dropped: these calls are there only to trigger a recompute if one is due.
    Duree(0, prof);
    Duree(0, prof);
    EXPECT_EQ(Parcours(0, prof), 2);

    // A change of the course marks its resources; each shows the new value, the others keep theirs.
    Duree(0, autre);
    // Changing the duration and marking the resources both act on the current course, so it is
    // sought before each.
    ASSERT_TRUE(ChercherCours(a));
    ASSERT_TRUE(FixerDureeCoursCourant(6));
    ASSERT_TRUE(ChercherCours(a));
    MarquerRessourcesDuCoursCourantAMettreAJour();
    EXPECT_TRUE(RessourceMarquee(0, prof));
    EXPECT_TRUE(RessourceMarquee(0, autre));
    // The class has no relation with this course, so the mark must not reach it.
    EXPECT_FALSE(RessourceMarquee(2, classe));
    EXPECT_DOUBLE_EQ(Duree(0, prof), 6 * place);
    EXPECT_DOUBLE_EQ(Duree(0, autre), 6 * place);
    EXPECT_EQ(Parcours(0, autre), 2);

    // Everything marked: every read computes again.
    MarquerToutesLesRessourcesAMettreAJour();
    EXPECT_TRUE(RessourceMarquee(0, autre));
    EXPECT_TRUE(RessourceMarquee(2, classe));
    Duree(0, prof);
    // The four walks: first read, read after the double mark, read after the new duration, and
    // this one.
    EXPECT_EQ(Parcours(0, prof), 4);
    RetirerRessourceCouranteDeLaMAJ(0);

    // A set of resources gathered by genre is marked whole.
    DetruireTableDonneesRessources();
    // A new table holds no marks, so those found below come from the set alone.
    CreerTableDonneesRessources();
    RessourcesParGenre r{};
    InitialiserRessourcesParGenre(r);
    // The lists are indexed by genre: 0 for teachers, 2 for classes.
    AjouterDansListeTriee(autre, r.Listes[0]);
    AjouterDansListeTriee(classe, r.Listes[2]);
    AjouterRessourcesAMettreAJour(r);
    LibererRessourcesParGenre(r);
    EXPECT_FALSE(RessourceMarquee(0, prof));
    EXPECT_TRUE(RessourceMarquee(0, autre));
    EXPECT_TRUE(RessourceMarquee(2, classe));
}

TEST_F(DonneesRessourcesTest, ClassesCountThePlacesOfTheirPlacedCoursesEachWeek)
{
    const uint32_t place = Cours(2, EtatCours::Pose, TypeDomaineHebdomadaire::DeA(1, 10));
    const uint32_t impose = Cours(1, EtatCours::Impose, TypeDomaineHebdomadaire::DeA(5, 6));
    const uint32_t nonPlace = Cours(3, EtatCours::NonPlace, TypeDomaineHebdomadaire::Toutes());
    coursDe[{2, classe}] = {{place, 2, 1}, {impose, 2, 1}, {nonPlace, 2, 1}};
    const TDonneesRessource* d = ObtenirDonneesRessource(2, classe);
    ASSERT_NE(d, nullptr);
    // Index 0 is week 1. Week 1 has the 2 places of the first course, week 5 (index 4) adds the
    // imposed one for 3, and week 11 (index 10) has none. The unplaced course would add 3 to each.
    EXPECT_EQ(uint32_t(d->Semaines[0]), 2u);
    EXPECT_EQ(uint32_t(d->Semaines[4]), 3u);
    EXPECT_EQ(uint32_t(d->Semaines[10]), 0u);
    // One computation of a class asks once for the refresh of the list of genre 2.
    EXPECT_EQ(listes, std::vector<int>{2});
}

TEST_F(DonneesRessourcesTest, ATeacherOfSeveralOccurrencesTakesTheMostItHoldsAtOnePlace)
{
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof));
    p->NombreDOccurences = 4;
    ASSERT_TRUE(XiModifier(p));
    // The 3 comes straight from the fixture's OccupationMaxProfesseur hook and is not multiplied
    // by the duration of a place; the courses are not walked at all.
    EXPECT_DOUBLE_EQ(Duree(0, prof), 3);
    EXPECT_EQ(Parcours(0, prof), 0);
}

TEST_F(DonneesRessourcesTest, TheCacheLivesFromLoadingToClosing)
{
    coursDe[{0, prof}] = {{Cours(2, EtatCours::Pose, TypeDomaineHebdomadaire::Toutes()), 0, 1}};
    Duree(0, prof);
    MarquerRessourceAMettreAJour(0, autre);
    DetruireTableDonneesRessources();
    TypeDuree d{};
    // Without the table a read fails instead of computing.
    EXPECT_FALSE(DureeRessource(0, prof, d));
    EXPECT_EQ(ObtenirDonneesRessource(0, prof), nullptr);
    CreerTableDonneesRessources();
    EXPECT_FALSE(RessourceMarquee(0, autre));
    Duree(0, prof);
    // One walk before the table was destroyed and one after: the figures don't survive it.
    EXPECT_EQ(Parcours(0, prof), 2);

    // A whole recompute visits every teacher and class once, marked or not.
    RecalculerToutesLesDonneesRessources();
    EXPECT_EQ(Parcours(0, prof), 3);
    // No course was given for the class, yet it is walked.
    EXPECT_EQ(Parcours(2, classe), 1);
}

} // namespace test_donnees_ressources

namespace test_donnees_ressources {

// The start-up's hooks: the courses come from the course-resource relations.
class DonneesRessourcesParRelationsTest : public vok::test::TablesDeTest {
protected:
    DonneesRessourcesParRelationsTest() : TablesDeTest(25, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        InitialiserDomaines();
        CalculerSemainesAnneeScolaire();
        CreerTableDonneesRessources();
    }
    void TearDown() override
    {
        DetruireTableDonneesRessources();
        TablesDeTest::TearDown();
    }
};

TEST_F(DonneesRessourcesParRelationsTest, ATeachersTimeIsTheTimeOfTheCoursesItsRelationsReach)
{
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
    const uint32_t prof = cadre::Nombre(TableProfesseur);
    TCours* c = cadre::Article<TCours>(TableCours);
    *c = TCours{};
    // Sets the defaults first; the fields assigned below would otherwise be overwritten.
    InitialiserCours(*c);
    c->Duree = 3;
    c->Etat = EtatCours::Pose;
    c->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
    ASSERT_TRUE(AjouterCoursCourant());
    const uint32_t cours = XiNumeroCourant(c);
    TypeDuree avant{-1};
    // This read also caches the 0, so the mark set after adding the relation is what makes the new
    // course show.
    ASSERT_TRUE(DureeRessource(0, prof, avant));
    EXPECT_DOUBLE_EQ(avant.Valeur, 0);
    ASSERT_TRUE(AjouterRessourceAuCours(cours, prof, 0, TypeDomaineHebdomadaire::Toutes()));
    ASSERT_TRUE(ChercherCours(cours));
    MarquerRessourcesDuCoursCourantAMettreAJour();
    EXPECT_TRUE(RessourceMarquee(0, prof));
    // The teacher's own reader brings the teacher up to date before it answers.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof));
    EXPECT_GT(OccupationPondereeProfesseurCourant(), 0.0);
    // The read above has used up the mark, so the next one can answer from the cache.
    EXPECT_FALSE(RessourceMarquee(0, prof));
    TypeDuree apres{};
    ASSERT_TRUE(DureeRessource(0, prof, apres));
    EXPECT_GT(apres.Valeur, 0);
    // The course's 3 places are the upper bound; the small margin absorbs floating-point rounding.
    EXPECT_LE(apres.Valeur, 3 * InfosBase().DureePlace + 1e-12);
}

} // namespace test_donnees_ressources
