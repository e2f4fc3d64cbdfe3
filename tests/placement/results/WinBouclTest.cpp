/*
 * Checks the ranges a series of placement runs steps through, and how they tie in with the
 * placement weights of the current base. ReglerCriteresStandard fills the table, a criterion's
 * Valeur picks one point of its range, and Appliquer carries that point into CriteresPlacement.
 * AjusterPoidsCoursImpairs goes through both at once. The table hangs from the shared placement
 * context, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/results/WinBoucl.h"
#include "support/EcolePlacement.h"

#include <string>
#include <vector>

namespace test_win_boucl {

using namespace vok::test;

// The table put back as the start-up left it.
class MultiCalcul : public EcolePlacement {
protected:
    void TearDown() override
    {
        InitialiserMultiCalcul(ContextePlacement());
        ContextePlacement().CritereCoursImpairManuel = false;
        EcolePlacement::TearDown();
    }
    static std::vector<int32_t> Valeurs(int32_t critere)
    {
        const TCritereMultiCalcul& c = CritereMultiCalcul(ContextePlacement(), critere);
        std::vector<int32_t> valeurs;
        // The cap ends the walk if a zero or negative step would keep it from passing the maximum.
        for (int32_t v = c.Minimum; v <= c.Maximum && valeurs.size() < 1000; v += c.Pas)
            valeurs.push_back(v);
        // Cross-checks the count computed from the bounds against the values really walked.
        EXPECT_EQ(valeurs.size(), c.NombreValeurs()) << critere;
        return valeurs;
    }
};

TEST_F(MultiCalcul, TheStandardTableTriesSeventyTwoCombinations)
{
    ReglerCriteresStandard(ContextePlacement());
    // The maximum need not be hit: from 280, a step of 50 gives 330, beyond the end at 300.
    EXPECT_EQ(Valeurs(1), (std::vector<int32_t>{30, 80, 130, 180, 230, 280}));
    EXPECT_EQ(Valeurs(2).size(), 12u);
    EXPECT_EQ(Valeurs(2).back(), 560);
    for (int32_t k : {3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(Valeurs(k).size(), 1u) << k;
    // 6 values times 12, times 1 for each of the seven others.
    EXPECT_EQ(NombreCombinaisonsMultiCalcul(ContextePlacement()), 72u);
}

// Criteria write into the weights of the base current when the table was set, negated where the weight
// is a penalty; criterion 4 starts from the base's own weight.
TEST_F(MultiCalcul, ACombinationIsWrittenIntoTheBaseWeights)
{
    // Has to come before the table is set, which takes both bounds from this weight with its sign
    // reversed.
    InfosBase().CriteresPlacement[4] = -200;
    ReglerCriteresStandard(ContextePlacement());
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 4).Minimum, 200);
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 4).Maximum, 200);
    CritereMultiCalcul(ContextePlacement(), 1).Valeur = 80;
    CritereMultiCalcul(ContextePlacement(), 2).Valeur = 60;
    // Appliquer uses Valeur, not the bounds: criterion 1 gives 80 although its range starts at 30.
    for (const TCritereMultiCalcul& c : CriteresMultiCalcul(ContextePlacement()).Criteres)
        c.Appliquer();
    EXPECT_EQ(InfosBase().CriteresPlacement[1], 80);
    EXPECT_EQ(InfosBase().CriteresPlacement[2], -60);
    EXPECT_EQ(InfosBase().CriteresPlacement[0], 10); // no criterion
}

TEST_F(MultiCalcul, TheStandardValuesBringAWidenedCriterionBack)
{
    const std::string libelle = CritereMultiCalcul(ContextePlacement(), 3).Libelle;
    ASSERT_FALSE(libelle.empty());
    CritereMultiCalcul(ContextePlacement(), 3).Maximum = 500;
    CritereMultiCalcul(ContextePlacement(), 3).Pas = 10;
    CritereMultiCalcul(ContextePlacement(), 3).Valeur = 40;
    ReglerCriteresStandard(ContextePlacement());
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 3).Minimum, 10);
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 3).Maximum, 10);
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 3).Pas, 1);
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 3).Libelle, libelle);
    // Only the range is reset; the current value stays, even outside the new bounds.
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 3).Valeur, 40);
}

// The odd-courses weight adjusted from the courses reaches both bounds of criterion 9, negated.
TEST_F(MultiCalcul, TheOddCoursesWeightReachesCriterionNine)
{
    InfosBase().CriteresPlacement[9] = -70;
    AjusterPoidsCoursImpairs(ContextePlacement()); // 4 odd courses out of 11
    EXPECT_EQ(InfosBase().CriteresPlacement[9], 0);
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 9).Minimum, 0);
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 9).Maximum, 0);
    // Brings the courses from 11 to 51, which changes the share of odd ones enough for a nonzero
    // weight.
    for (int i = 0; i < 40; ++i)
        Cours(2, {{GProf, prof1}});
    AjusterPoidsCoursImpairs(ContextePlacement());
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 9).Minimum, 70);
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 9).Maximum, 70);
}

} // namespace test_win_boucl
