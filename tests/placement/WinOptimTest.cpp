#include <gtest/gtest.h>

#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/solver/WinOptim.h"

namespace test_win_optim {

// A keeper of its own on a clock the test moves, in days.
class NiveauResolution : public ::testing::Test {
protected:
    NiveauResolution() { niveau.Maintenant = [this] { return maintenant; }; }
    double maintenant = 1000;
    TNiveauDeResolutionOptimisation niveau;
};

TEST_F(NiveauResolution, EveryLevelStartsAtItsFirstCounter)
{
    const uint32_t initiaux[] = {0, 1, 1, 3, 1, 1, 1, 3, 3, 4, 1, 1};
    for (int32_t n = 0; n < 12; ++n) {
        EXPECT_EQ(niveau.Commencer(n, false), 0u) << n;
        EXPECT_EQ(niveau.Niveau(), initiaux[n]) << n;
    }
    niveau.Terminer();
    EXPECT_EQ(niveau.NiveauCourant(), 0);
    // Out of range: nothing changes.
    EXPECT_EQ(niveau.Commencer(12, true), 0u);
    EXPECT_EQ(niveau.NiveauCourant(), 0);
}

// A run lowers its level on starting and raises it per pass: the first pass of a fresh level runs at its
// first counter, a resumed one repeats its last pass.
TEST_F(NiveauResolution, AResumedLevelRepeatsItsLastPassWithinAWeek)
{
    EXPECT_EQ(niveau.Commencer(3, true), 0u);
    EXPECT_EQ(niveau.Niveau(), 2u);
    niveau.PasseSuivante();
    EXPECT_EQ(niveau.Niveau(), 3u);
    niveau.PasseSuivante();
    niveau.PasseSuivante();
    EXPECT_EQ(niveau.PassesFaites(3), 2u);
    EXPECT_TRUE(niveau.Reprenable(3));
    niveau.Terminer();
    maintenant += 6.9;
    EXPECT_EQ(niveau.Commencer(3, true), 2u);
    niveau.PasseSuivante();
    EXPECT_EQ(niveau.Niveau(), 5u);
    // Started again more than 7 days after its last pass: from the first counter.
    maintenant += 7.01;
    EXPECT_FALSE(niveau.Reprenable(3));
    EXPECT_EQ(niveau.Commencer(3, false), 0u);
    EXPECT_EQ(niveau.Niveau(), 3u);
}

// Only levels 1 to 3 and 11 are resumable; ToutReinitialiser puts every level back.
TEST_F(NiveauResolution, OnlySomeLevelsAreResumable)
{
    for (int32_t n = 0; n < 12; ++n) {
        niveau.Commencer(n, false);
        niveau.PasseSuivante();
        EXPECT_EQ(niveau.Reprenable(n), n == 1 || n == 2 || n == 3 || n == 11) << n;
    }
    niveau.ToutReinitialiser();
    for (int32_t n = 0; n < 12; ++n) {
        EXPECT_EQ(niveau.PassesFaites(n), 0u) << n;
        EXPECT_FALSE(niveau.Reprenable(n)) << n;
    }
    // Lowering stops at 0.
    EXPECT_EQ(niveau.Commencer(0, true), 0u);
    EXPECT_EQ(niveau.Niveau(), 0u);
}

TEST(PrefixeResultats, AMissingKeyGivesOneSpace)
{
    EXPECT_EQ(PrefixeDeCle("CleAbsenteDuDictionnaire"), " ");
    EXPECT_EQ(PrefixeDeCle("FicrescaFichierOrigineVok"), "Base d'origine\u00a0: ");
}

} // namespace test_win_optim
