#include <gtest/gtest.h>

#include "placement/EtatFenetresSolveur.h"
#include "placement/WinOptim.h"

namespace test_win_optim {

// A keeper of its own on a clock the test moves, in days.
class NiveauResolution : public ::testing::Test {
protected:
    NiveauResolution() { niveau.Maintenant = [this] { return maintenant; }; }
    double maintenant = 1000;
    TNiveauDeResolutionOptimisation niveau;
};

TEST_F(NiveauResolution, ARaisedLevelIsRememberedForAWeek)
{
    EXPECT_EQ(niveau.Selectionner(1, false), 0);
    EXPECT_EQ(niveau.NiveauCourant(), 1);
    niveau.Elever();
    niveau.Elever();
    EXPECT_EQ(niveau.NiveauCourant(), 3);
    EXPECT_TRUE(niveau.EleveRecemment(1));
    maintenant += 6.9;
    // Selected again within the week: kept, its time renewed, and lowered by one when asked.
    EXPECT_EQ(niveau.Selectionner(1, true), 2);
    EXPECT_EQ(niveau.NiveauAuDessusDuMinimum(1), 1);
    maintenant += 6.9;
    EXPECT_TRUE(niveau.EleveRecemment(1));
    maintenant += 0.2;
    EXPECT_FALSE(niveau.EleveRecemment(1));
    EXPECT_EQ(niveau.Selectionner(1, true), 0);
    EXPECT_EQ(niveau.NiveauCourant(), 1);
}

// Only kinds 1 to 3 and 11 are remembered; the others start again from their minimum.
TEST_F(NiveauResolution, OtherKindsStartFromTheirMinimum)
{
    struct Cas {
        int32_t Genre;
        int32_t Minimum;
        bool Memorise;
    };
    const Cas cas[] = {{0, 0, false}, {3, 3, true}, {4, 1, false}, {9, 4, false}, {11, 1, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Genre);
        niveau.Selectionner(c.Genre, false);
        EXPECT_EQ(niveau.NiveauCourant(), c.Minimum);
        niveau.Elever();
        EXPECT_EQ(niveau.EleveRecemment(c.Genre), c.Memorise);
        EXPECT_EQ(niveau.Selectionner(c.Genre, false), c.Memorise ? 1 : 0);
        niveau.Reinitialiser(c.Genre);
        EXPECT_EQ(niveau.NiveauAuDessusDuMinimum(c.Genre), 0);
    }
    niveau.Deselectionner();
    EXPECT_EQ(niveau.GenreCourant(), 0);
    EXPECT_EQ(niveau.Selectionner(12, false), 0);
    EXPECT_EQ(niveau.GenreCourant(), 0);
}

TEST(PrefixeResultats, AMissingKeyGivesOneSpace)
{
    EXPECT_EQ(PrefixeDeCle("CleAbsenteDuDictionnaire"), " ");
    EXPECT_EQ(PrefixeDeCle("FicrescaFichierOrigineVok"), "Base d'origine\u00a0: ");
}

} // namespace test_win_optim
