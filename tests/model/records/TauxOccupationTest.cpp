/*
 * Checks the occupancy figures of a resource: its weekly load, the places it has left, and the
 * percentage obtained by dividing the first by the second. The fixture lays down a tiny calendar,
 * and its helpers create real records in the test tables and return their numbers. The tests of
 * load, capacity and rate then compare exact fractions or whole percentages. Creating a record
 * leaves the shared table handle on it, so the helpers read the new number from the handle, and
 * some tests go on editing the current record.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/Salles.h"
#include "model/records/TauxOccupation.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_taux_occupation {

namespace G = GenreRessource;
using S = TypeDomaineHebdomadaire;

// Fixture whose calendar is small enough to count places by hand. Places are numbered through the
// week from 0 to 19: day 0 holds 0 to 9 and day 1 holds 10 to 19.
class TauxOccupationTest : public vok::test::TablesDeTest {
protected:
    TauxOccupationTest() : TablesDeTest(31, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Two days of ten places, the midday window at places 4 and 5, the afternoon of day 1 closed.
        TypeInfosBase& i = InfosBase();
        i.NombreJours = 2;
        i.NombrePlacesParJour = 10;
        // Must stay the product of the two values above, 2 x 10, since the expected rates are
        // worked out on 20 places a week.
        i.NombrePlacesParSemaine = 20;
        i.MatinsFermes = {};
        i.ApresMidisFermes = {};
        i.MiJournee = TypeMiJournee{};
        i.MiJournee.DebutMiJournee = 4;
        i.MiJournee.DebutApresMidi = 6;
        i.JoursDemiPension = {};
        i.SemainesFeriees = S::Vide();
        // The current weeks are shared state that a test may overwrite, so they are kept here and
        // put back in TearDown.
        semaines = SemainesCourantes();
    }
    void TearDown() override
    {
        SemainesCourantes() = semaines;
        TablesDeTest::TearDown();
    }

    // A teaching course of the resource: duration, week kind, potential weeks.
    static uint32_t Cours(uint8_t genre, uint32_t ressource, uint32_t duree, uint8_t periode,
                          const S& potentiel = S::Toutes())
    {
        // This local record only supplies the default weighting passed to CreerCours; the
        // duration, week kind and weeks are written to the created record afterwards.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        auto* h = cadre::Article<TCours>(TableCours);
        h->Duree = duree;
        h->Periode = periode;
        h->DomainePotentiel = potentiel;
        EXPECT_TRUE(XiModifier(h));
        const uint32_t n = XiNumeroCourant(h);
        // The resource is attached for all weeks, so the potential weeks of the course alone limit
        // when it counts.
        EXPECT_TRUE(AjouterRessourceAuCours(n, ressource, genre, S::Toutes()));
        return n;
    }
    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    static uint32_t Partition(uint32_t classe, const std::string& nom)
    {
        EXPECT_TRUE(CreerPartition(nom, classe, 0));
        return XiNumeroCourant(cadre::Handle(TablePartition));
    }
    static uint32_t Partie(const std::string& nom, uint32_t classe, uint32_t partition)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // Weekly load as a fraction of places. By default it is taken over all weeks with no flag set.
    static TFraction Charge(uint8_t genre, uint32_t ressource, const S& s = S::Toutes(), uint32_t drapeaux = 0)
    {
        TFraction f;
        ChargeHebdomadaireRessource(s, genre, ressource, f, drapeaux);
        return f;
    }

    // Value of the current weeks before the test.
    S semaines;
};

TEST_F(TauxOccupationTest, FractionsStayReducedWithAPositiveDenominator)
{
    EXPECT_EQ(Fraction(6, -4), (TFraction{-3, 2}));
    EXPECT_EQ(Fraction(0, 5), (TFraction{0, 1}));
    // With 0 as second term the divisor is the other term, which lets a zero numerator reduce to
    // 0/1: the divisor of 0 and 5 is 5.
    EXPECT_EQ(PGCD(12, 0), 12);
    EXPECT_EQ(AjouterFractions({1, 6}, {1, 4}), (TFraction{5, 12}));
    EXPECT_EQ(DiviserFractions({3, 4}, {9, 8}), (TFraction{2, 3}));
    // Terms that overflow 32 bits once multiplied still come out exact.
    const TFraction grand{2147483647, 104};
    EXPECT_EQ(DiviserFractions(grand, {2147483647, 52}), (TFraction{1, 2}));
    // Consecutive integers share no factor, so the sum 2147483646 + 2147483647 = 4294967293 stays
    // over their full product, which needs 64 bits.
    EXPECT_EQ(AjouterFractions({1, 2147483647}, {1, 2147483646}),
              (TFraction{4294967293, int64_t(2147483647) * 2147483646}));
}

TEST_F(TauxOccupationTest, LoadCountsFortnightsAndSingleWeeksAsTheyRun)
{
    struct Cas {
        const char* nom;
        uint32_t duree;
        uint8_t periode;
        S potentiel;
        uint32_t drapeaux;
        TFraction attendue;
    };
    // A course of 2 places held every other week weighs 2 / 2 = 1 a week, whether it is given as a
    // fortnight or as week A. The last case stays at zero because the helper never places the
    // course.
    const Cas cas[] = {
        {"weekly", 2, PeriodeCours::SemaineAB, S::Toutes(), 0, {2, 1}},
        {"fortnightly", 2, PeriodeCours::SemaineQ, S::Toutes(), 0, {1, 1}},
        {"week A", 2, PeriodeCours::SemaineA, S::Toutes(), 0, {1, 1}},
        // One week of the set counts as weekly in it: 2 x 2 / (2 x 52).
        {"one week", 2, PeriodeCours::SemaineA, S::DeA(5, 5), 0, {1, 26}},
        {"unplaced, placed only", 2, PeriodeCours::SemaineAB, S::Toutes(), DrapeauxTaux::CoursPlacesSeuls, {0, 1}},
    };
    for (const Cas& c : cas) {
        // A new teacher for each case keeps the courses of the earlier cases out of the load.
        const uint32_t prof = Professeur(c.nom);
        Cours(G::Professeur, prof, c.duree, c.periode, c.potentiel);
        EXPECT_EQ(Charge(G::Professeur, prof, S::Toutes(), c.drapeaux), c.attendue) << c.nom;
    }
}

TEST_F(TauxOccupationTest, FatherCoursesAreLeftOutOfTheLoad)
{
    const uint32_t prof = Professeur("Durand");
    const uint32_t pere = Cours(G::Professeur, prof, 4, PeriodeCours::SemaineAB);
    auto* h = cadre::Article<TCours>(TableCours);
    // Reads the father back by number before changing it, so that the edit starts from the stored
    // record with its resource already attached.
    ASSERT_TRUE(XiLireArticle(h, pere));
    h->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(h));
    Cours(G::Professeur, prof, 1, PeriodeCours::SemaineAB);
    // Only the second course of 1 place counts; with the father included the load would be 4 + 1 =
    // 5.
    EXPECT_EQ(Charge(G::Professeur, prof), (TFraction{1, 1}));
}

TEST_F(TauxOccupationTest, AClassAddsItsPartsDividedByThePartsTaughtBesideThem)
{
    const uint32_t classe = Classe("3A");
    const uint32_t partition = Partition(classe, "Moitiés");
    const uint32_t g1 = Partie("G1", classe, partition);
    const uint32_t g2 = Partie("G2", classe, partition);
    Cours(G::Classe, classe, 20, PeriodeCours::SemaineAB);
    Cours(G::Partie, g1, 4, PeriodeCours::SemaineAB);
    Cours(G::Partie, g2, 4, PeriodeCours::SemaineAB);
    // The two halves are taught at the same time, so each counts for half: 20 + 4/2 + 4/2 = 24.
    EXPECT_EQ(Charge(G::Classe, classe), (TFraction{24, 1}));
    // Parts sharing students are not taught in parallel: the halves then count whole.
    ASSERT_TRUE(LierPartiesDeClasse(g1, g2, true));
    // Once linked, neither half can run beside the other and both divisors fall to 1: 20 + 4 + 4 =
    // 28.
    EXPECT_EQ(Charge(G::Classe, classe), (TFraction{28, 1}));
}

TEST_F(TauxOccupationTest, DivisorsOfLinkedAndUnlinkedParts)
{
    // A link is a pair of indexes into the parts of the case, counted from 0. In these cases the
    // divisor of a part is the size of the largest set of mutually unlinked parts that contains
    // it.
    struct Cas {
        const char* nom;
        int32_t parties;
        std::vector<std::pair<int32_t, int32_t>> liens;
        std::vector<int32_t> diviseurs;
    };
    // In the one-link case, part 0 can run beside 1 or beside 2 but not both, as those two are
    // linked, so its largest set has 2 parts. Parts 1 and 2 each pair with part 0, which also
    // gives 2.
    const Cas cas[] = {
        {"two halves", 2, {}, {2, 2}},
        {"four unrelated parts", 4, {}, {4, 4, 4, 4}},
        // Two partitions in halves whose students cross: each half beside its sister only.
        {"crossed partitions", 4, {{0, 2}, {0, 3}, {1, 2}, {1, 3}}, {2, 2, 2, 2}},
        // B and C share students: beside A only one of them at a time.
        {"one link", 3, {{1, 2}}, {2, 2, 2}},
        {"all linked", 3, {{0, 1}, {0, 2}, {1, 2}}, {1, 1, 1}},
    };
    int32_t rang = 0;
    for (const Cas& c : cas) {
        // Each case gets its own class, because the divisors are computed over all the parts of
        // one class.
        const uint32_t classe = Classe("C" + std::to_string(++rang));
        const uint32_t partition = Partition(classe, "P" + std::to_string(rang));
        std::vector<uint32_t> crees;
        for (int32_t i = 0; i < c.parties; ++i)
            crees.push_back(Partie("p" + std::to_string(i), classe, partition));
        for (const auto& [a, b] : c.liens)
            ASSERT_TRUE(LierPartiesDeClasse(crees[size_t(a)], crees[size_t(b)], false)) << c.nom;
        std::vector<uint32_t> parties;
        std::vector<int32_t> diviseurs;
        // The two output lists run side by side: the divisor at an index belongs to the part at
        // that index. The check on creation order below is what makes the expected divisors
        // comparable.
        DiviseursPartiesDeClasse(classe, parties, diviseurs);
        EXPECT_EQ(parties, crees) << c.nom;
        EXPECT_EQ(diviseurs, c.diviseurs) << c.nom;
    }
}

TEST_F(TauxOccupationTest, CapacityLeavesUnavailablePlacesTheMiddayBreakAndClosedHalfDays)
{
    TypeInfosBase& i = InfosBase();
    // Day 1 starts at place 10 and its afternoon 6 places later, hence 16.
    i.ApresMidisFermes[1] = true; // places 16 to 19
    i.MiJournee.AvecDemiPension = true;
    i.MiJournee.ServicesDP[0].Actif = true;
    i.MiJournee.ServicesDP[0].Debut = 4;
    i.MiJournee.ServicesDP[0].Fin = 5; // a break of one place
    // Lunch is served on day 0 only, so the break can cost at most one place a week here.
    i.JoursDemiPension[0] = true;
    const uint32_t prof = Professeur("Durand");
    const S deux = S::DeA(1, 2);
    // The last two arguments are the last place and then the first, as the wider ranges of the
    // later tests show.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, S::DeA(1, 1), 4, 4));
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, S::Toutes(), 17, 17));
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteSouple, S::Toutes(), 0, 0));
    // A placed course over places 16 and 17, both in the closed afternoon.
    const uint32_t cours = Cours(G::Professeur, prof, 2, PeriodeCours::SemaineAB, deux);
    auto* h = cadre::Article<TCours>(TableCours);
    ASSERT_TRUE(XiLireArticle(h, cours));
    h->Place = 16;
    h->Etat = EtatCours::Pose;
    ASSERT_TRUE(XiModifier(h));
    // 40 places over two weeks, less 3 unavailable (4 in week 1, 17 twice), less the break of week 2
    // (week 1's is kept by the unavailable place 4), less the 8 closed places of which 2 were counted.
    struct Cas {
        uint32_t drapeaux;
        TFraction attendue;
    };
    // The result is a weekly average over the two weeks. Hard only: 40 - 3 - 1 - (8 - 2) = 30, and
    // 30 / 2 = 15. The soft place 0 takes 2 more, giving 28 / 2 = 14. Giving back places 16 and 17
    // in both weeks adds 4, hence 32 / 2 = 16 and 34 / 2 = 17.
    const Cas cas[] = {
        {0, {14, 1}},                                         // the soft place 0 too
        {DrapeauxTaux::IndisponibilitesDuresSeules, {15, 1}}, // hard only
        {DrapeauxTaux::RendrePlacesDesCours, {16, 1}},        // 16 and 17 given back
        {DrapeauxTaux::RendrePlacesDesCours | DrapeauxTaux::IndisponibilitesDuresSeules, {17, 1}},
    };
    for (const Cas& c : cas) {
        TFraction f;
        PlacesDisponiblesRessource(deux, G::Professeur, prof, f, c.drapeaux);
        EXPECT_EQ(f, c.attendue) << c.drapeaux;
    }
}

TEST_F(TauxOccupationTest, RatesInPercentWithTheCurrentWeeksByDefault)
{
    const uint32_t prof = Professeur("Durand");
    Cours(G::Professeur, prof, 2, PeriodeCours::SemaineAB, S::DeA(1, 26));
    SemainesCourantes() = S::DeA(1, 26);
    // An empty set of weeks stands for the current weeks, set just above to the 26 in which the
    // course runs.
    EXPECT_EQ(TauxOccupationRessource(G::Professeur, prof, 0, S::Vide()), 10); // 2 of 20
    // Over 52 weeks the course runs half the time, so it averages 1 place of 20.
    EXPECT_EQ(TauxOccupationRessource(G::Professeur, prof, 0, S::Toutes()), 5);
    // Holiday weeks are no weeks of the count.
    InfosBase().SemainesFeriees = S::DeA(27, 52);
    // With weeks 27 to 52 on holiday only the 26 taught weeks remain, and the rate is again 2 of
    // 20.
    EXPECT_EQ(TauxOccupationRessource(G::Professeur, prof, 0, S::Toutes()), 10);

    // A room of two occurrences offers twice the places.
    EXPECT_TRUE(CreerSalle("Labo"));
    auto* salle = cadre::Article<TSalle>(TableSalle);
    salle->NombreDOccurences = 2;
    ASSERT_TRUE(XiModifier(salle));
    const uint32_t labo = XiNumeroCourant(salle);
    Cours(G::Salle, labo, 2, PeriodeCours::SemaineAB);
    // Two occurrences of 20 places make 40, and 2 / 40 is 5 percent.
    EXPECT_EQ(TauxOccupationRessource(G::Salle, labo, 0, S::DeA(1, 26)), 5);

    // No place left: the highest rate.
    const uint32_t plein = Professeur("Martin");
    // Covers places 0 to 19, the whole week, in every week.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, plein, GD_IndisponibiliteDure, S::Toutes(), 19, 0));
    // Checked first without a course, then with one: zero capacity gives the same rate even when
    // the load is zero too, so no division by zero takes place.
    EXPECT_EQ(TauxOccupationRessource(G::Professeur, plein, 0, S::Toutes()), TauxCapaciteNulle);
    Cours(G::Professeur, plein, 1, PeriodeCours::SemaineAB);
    EXPECT_EQ(TauxOccupationRessource(G::Professeur, plein, 0, S::Toutes()), TauxCapaciteNulle);
}

TEST_F(TauxOccupationTest, AHugeRateIsHeldAtTheHighestValue)
{
    const uint32_t prof = Professeur("Durand");
    // One place left over 52 weeks and a load far above it.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, S::Toutes(), 18, 0));
    // Each duration fits in 32 bits but their sum, 6000000000, does not. Against a single free
    // place the percentage would be 600000000000, so the result has to be capped.
    for (int k = 0; k < 3; ++k)
        Cours(G::Professeur, prof, 2000000000u, PeriodeCours::SemaineAB);
    EXPECT_EQ(TauxOccupationRessource(G::Professeur, prof, 0, S::Toutes()), TauxCapaciteNulle);
}

} // namespace test_taux_occupation
