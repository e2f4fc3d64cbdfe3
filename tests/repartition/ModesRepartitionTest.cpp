#include "repartition/ModesRepartition.h"

#include "courses/ModesPrecisions.h"
#include "datafile/Xi.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "support/CalendrierDeTest.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_modes_repartition {

using S = TypeDomaineHebdomadaire;

class ModesRepartitionTest : public vok::test::EcolePlacement {
protected:
    ModesRepartitionTest() { AvecCoursDeLEcole = false; }
    void SetUp() override
    {
        EcolePlacement::SetUp();
        prof3 = Professeur("PETIT");
    }
    uint32_t prof3 = 0;

    // The course's week kind and weeks set apart, as a course edited after its creation.
    static void FixerSemaines(uint32_t cours, uint8_t periode, const S& potentiel)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Periode = periode;
        t->DomainePotentiel = potentiel;
        ASSERT_TRUE(XiModifier(t));
    }
    static void FixerMode(uint32_t cours, uint8_t mode)
    {
        ASSERT_TRUE(ChercherCours(cours));
        ASSERT_TRUE(FixerModeRepartitionCoursCourant(mode));
    }
    static bool Applicable(uint32_t cours, uint8_t mode)
    {
        EXPECT_TRUE(ChercherCours(cours));
        const bool r = ModeRepartitionApplicable(mode);
        EXPECT_EQ(CoursCourant(), cours) << "the test leaves its course current";
        return r;
    }
};

TEST_F(ModesRepartitionTest, LesReglesDesModesSelonSemainesEtRessources)
{
    const uint32_t deuxProfs1 = Cours(1, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    const uint32_t deuxProfs2 = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    const uint32_t deuxProfsA = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    // Every week by its kind, yet running in week A only: the fortnight modes have no week B to use.
    FixerSemaines(deuxProfsA, PeriodeCours::SemaineAB, SemainesA());
    const uint32_t deuxProfsQ = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}}, PeriodeCours::SemaineQ);
    const uint32_t troisProfs = Cours(4, {{GProf, prof1}, {GProf, prof2}, {GProf, prof3}, {GClasse, classe1}});
    const uint32_t unProfClasse1 = Cours(1, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t unProfClasse3 = Cours(3, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t unProfParties = Cours(2, {{GProf, prof1}, {GPartie, partie1}, {GPartie, partie2}});
    const uint32_t unProfTrois = Cours(3, {{GProf, prof1}, {GPartie, partie1}, {GPartie, partie2}, {GClasse, classe2}});
    const uint32_t unProfTroisCourt = Cours(2, {{GProf, prof1}, {GPartie, partie1}, {GPartie, partie2}, {GClasse, classe2}});
    const uint32_t sansProf = Cours(2, {{GClasse, classe1}});

    struct Cas {
        const char* Nom;
        uint32_t Cours;
        uint8_t Mode;
        bool Attendu;
    };
    const std::vector<Cas> cas = {
        {"Aucun sans professeur", sansProf, 0, true},
        {"Simple, deux professeurs", deuxProfs1, 1, true},
        {"Simple, un professeur", unProfClasse3, 1, false},
        {"Alterné, durée 1 pour deux professeurs", deuxProfs1, 2, false},
        {"Alterné, durée 2 pour deux professeurs", deuxProfs2, 2, true},
        {"Alterné, trois professeurs sur 4 places", troisProfs, 2, true},
        {"SimpleQ, deux professeurs chaque semaine", deuxProfs2, 3, true},
        {"SimpleQ, semaine A seulement", deuxProfsA, 3, false},
        {"SimpleQ, cours en quinzaine", deuxProfsQ, 3, false},
        {"SimpleQ, trois professeurs", troisProfs, 3, false},
        {"AlternéQ, durée 1", deuxProfs1, 4, false},
        {"AlternéQ, durée 2", deuxProfs2, 4, true},
        {"AlternéQ, semaine A seulement", deuxProfsA, 4, false},
        {"Personnalisé jamais", deuxProfs2, 5, false},
        {"QUnProf, une classe", unProfClasse1, 6, true},
        {"QUnProf, deux parties", unProfParties, 6, true},
        {"QUnProf, trois ressources", unProfTrois, 6, false},
        {"QUnProf, deux professeurs", deuxProfs2, 6, false},
        {"AUnProf, une classe sur 1 place", unProfClasse1, 7, false},
        {"AUnProf, une classe sur 3 places", unProfClasse3, 7, true},
        {"AUnProf, trois ressources sur 3 places", unProfTrois, 7, true},
        {"AUnProf, trois ressources sur 2 places", unProfTroisCourt, 7, false},
        {"AUnProf sans classe", sansProf, 7, false},
        {"mode inconnu", deuxProfs2, 8, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Applicable(c.Cours, c.Mode), c.Attendu) << c.Nom;
}

// A course whose second teacher comes in the second half-year has one teacher in the first one: the modes of
// two teachers do not hold there, though the course counts two over the year.
TEST_F(ModesRepartitionTest, LeTestDesRessourcesSeFaitParPeriode)
{
    const uint32_t annee = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    const uint32_t tour = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    ASSERT_TRUE(AjouterRessourceAuCours(tour, prof2, GProf, S::DeA(27, 52)));
    EXPECT_TRUE(Applicable(tour, 1)) << "une seule période : les deux professeurs comptent";
    vok::test::AjouterPeriodeDeTest("S1", S::DeA(1, 26), 0);
    vok::test::AjouterPeriodeDeTest("S2", S::DeA(27, 52), 0);
    EXPECT_FALSE(Applicable(tour, 1));
    EXPECT_FALSE(Applicable(tour, 2));
    EXPECT_TRUE(Applicable(tour, 0));
    EXPECT_TRUE(Applicable(annee, 1));
    EXPECT_TRUE(Applicable(annee, 2));
}

TEST_F(ModesRepartitionTest, LibelleDesModes)
{
    EXPECT_EQ(LibelleModeRepartition(0), "Aucun");
    EXPECT_EQ(LibelleModeRepartition(4), "AlternéQ");
    EXPECT_EQ(LibelleModeRepartition(7), "AUnProf");
    EXPECT_EQ(LibelleModeRepartition(0x81), "Simple");
    EXPECT_EQ(LibelleModeRepartition(8), "?");
}

TEST_F(ModesRepartitionTest, UnModeQuiNeConvientPlusEstEfface)
{
    const uint32_t quinzaine = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    const uint32_t simple = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    FixerMode(quinzaine, 3);
    FixerMode(simple, 1);
    // The week-B weeks gone from the course (as after the fortnight sets change).
    FixerSemaines(quinzaine, PeriodeCours::SemaineAB, SemainesA());
    FixerSemaines(simple, PeriodeCours::SemaineAB, SemainesA());
    for (uint32_t cours : {quinzaine, simple}) {
        ASSERT_TRUE(ChercherCours(cours));
        EffacerModeInapplicable();
    }
    EXPECT_EQ(ModeRepartitionCours(quinzaine), 0);
    EXPECT_EQ(ModeRepartitionCours(simple), 1);
}

// The start-up fills the course model's and the precisions window's tests with these rules.
TEST_F(ModesRepartitionTest, LesCrochetsSuiventLesRegles)
{
    const uint32_t unProf = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    ASSERT_TRUE(CrochetsDesOperationsCours().ModeRepartitionValide);
    ASSERT_TRUE(ChercherCours(unProf));
    // Without the rules the precisions window would allow SimpleQ for any course.
    EXPECT_FALSE(ModeRepartitionPossiblePrecisions(ModePrecision::SimpleQ));
    EXPECT_TRUE(ModeRepartitionPossiblePrecisions(ModePrecision::QUnProf));
    // The caller's record buffer, not yet written, is left as it was.
    TableCoursCourante()->Duree = 9;
    EXPECT_FALSE(ModeRepartitionPossiblePrecisions(ModePrecision::Alterne));
    EXPECT_EQ(TableCoursCourante()->Duree, 9u);
    ASSERT_TRUE(ChercherCours(unProf));
    // A simple course whose stored mode no longer fits is reset when the course model checks it.
    FixerMode(unProf, 1);
    ASSERT_TRUE(ChercherCours(unProf));
    ValiderModeRepartitionCoursCourant();
    EXPECT_EQ(ModeRepartitionCours(unProf), 0);
}

// ---- The lessons a mode makes ----

constexpr uint32_t NonPlaceTest = 80;
using V = std::vector<TSeancePrevue>;

TEST(PlanSeancesRepartition, AlterneSurCinqPlacesEnDeuxTours)
{
    // Turns of 2 then 3 places; in the second the groups are swapped.
    EXPECT_EQ(PlanSeancesRepartition(2, 0, 2, 5, 0, PeriodeCours::SemaineAB, 0, NonPlaceTest),
              (V{{0, 0, -1, 0, 2, 2}, {1, 1, -1, 0, 2, 2}, {0, 1, -1, 2, 3, 2}, {1, 0, -1, 2, 3, 2}}));
}

TEST(PlanSeancesRepartition, AlterneQDonneUneSeanceAEtUneBParTourEtProfesseur)
{
    EXPECT_EQ(PlanSeancesRepartition(4, 0, 2, 2, 0, PeriodeCours::SemaineAB, 0, NonPlaceTest),
              (V{{0, 0, -1, 0, 1, 0},
                 {0, 1, -1, 0, 1, 1},
                 {1, 1, -1, 0, 1, 0},
                 {1, 0, -1, 0, 1, 1},
                 {0, 1, -1, 1, 1, 0},
                 {0, 0, -1, 1, 1, 1},
                 {1, 0, -1, 1, 1, 0},
                 {1, 1, -1, 1, 1, 1}}));
}

TEST(PlanSeancesRepartition, LesModesSurToutLaDuree)
{
    // SimpleQ: each teacher his group in week A, the other's in week B.
    const V simpleQ{{0, 0, -1, 0, 2, 0}, {0, 1, -1, 0, 2, 1}, {1, 1, -1, 0, 2, 0}, {1, 0, -1, 0, 2, 1}};
    EXPECT_EQ(PlanSeancesRepartition(3, 0, 2, 2, 0, PeriodeCours::SemaineAB, 0, NonPlaceTest), simpleQ);
    // Its own mode SimpleQ wins over an imposed Simple (SimpleQ is tested first).
    EXPECT_EQ(PlanSeancesRepartition(3, 1, 2, 2, 0, PeriodeCours::SemaineAB, 0, NonPlaceTest), simpleQ);
    // Simple: no turn even when the length would allow one.
    EXPECT_EQ(PlanSeancesRepartition(1, 0, 2, 4, 0, PeriodeCours::SemaineA, 0, NonPlaceTest),
              (V{{0, 0, -1, 0, 4, 0}, {1, 1, -1, 0, 4, 0}}));
    // QUnProf: the first line in week A, the second in week B.
    EXPECT_EQ(PlanSeancesRepartition(6, 0, 1, 2, 0, PeriodeCours::SemaineAB, 2, NonPlaceTest),
              (V{{0, 0, 0, 0, 2, 0}, {0, 0, 1, 0, 2, 1}}));
}

TEST(PlanSeancesRepartition, AUnProfCoupeLaDuree)
{
    // One class and no part: two lessons of 1 and 2 places, one a line of the class.
    EXPECT_EQ(PlanSeancesRepartition(7, 0, 1, 3, 0, PeriodeCours::SemaineAB, 2, NonPlaceTest),
              (V{{0, 0, 0, 0, 1, 2}, {0, 0, 1, 1, 2, 2}}));
    // Three parts on 7 places: 2, 2 then the rest; an unplaced start stays unplaced.
    EXPECT_EQ(PlanSeancesRepartition(7, 0, 1, 7, NonPlaceTest, PeriodeCours::SemaineAB, 3, NonPlaceTest),
              (V{{0, 0, 0, NonPlaceTest, 2, 2}, {0, 0, 1, NonPlaceTest, 2, 2}, {0, 0, 2, NonPlaceTest, 3, 2}}));
}

} // namespace test_modes_repartition
