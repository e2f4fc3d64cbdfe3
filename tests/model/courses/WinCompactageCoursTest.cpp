#include <gtest/gtest.h>

#include "framework/base/Crochets.h"
#include "model/courses/WinCompactageCours.h"

#include <stdexcept>
#include <utility>

namespace test_compactage_cours {

// Counts the recomputations of the weekly timetable.
class SuspensionRecalculTest : public ::testing::Test {
protected:
    int recalculs = 0;
    TInstallationCrochet<std::function<void()>> recalcul{CrochetsDeLEmploiDuTempsParSemaine().Recalculer,
                                                         [this] { ++recalculs; }};
    void TearDown() override { EXPECT_EQ(NiveauSuspensionRecalcul(), 0); }
};

TEST_F(SuspensionRecalculTest, NestedHoldsRecomputeOnceAtTheOuterRelease)
{
    {
        auto externe = SuspendreRecalculEmploiDuTemps();
        {
            auto interne = SuspendreRecalculEmploiDuTemps();
            EXPECT_EQ(NiveauSuspensionRecalcul(), 2);
            ReprendreRecalculEmploiDuTemps(); // a request under a hold waits
        }
        EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
        EXPECT_EQ(recalculs, 0);
    }
    EXPECT_EQ(recalculs, 1);
}

TEST_F(SuspensionRecalculTest, ARequestWithoutHoldRecomputesAndLeavesTheCounterAtZero)
{
    ReprendreRecalculEmploiDuTemps();
    ReprendreRecalculEmploiDuTemps();
    EXPECT_EQ(recalculs, 2);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

TEST_F(SuspensionRecalculTest, AHoldHandedToTheCallerIsReleasedOnceWhereverItEnds)
{
    auto ouvrir = [] {
        auto garde = SuspendreRecalculEmploiDuTemps();
        return garde;
    };
    TSuspensionRecalcul garde = ouvrir();
    EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
    TSuspensionRecalcul autre = std::move(garde);
    EXPECT_FALSE(garde.Active());
    EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
    autre.Reprendre();
    autre.Reprendre();
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    EXPECT_EQ(recalculs, 1);
}

TEST_F(SuspensionRecalculTest, ACommandThatFailsHalfWayLeavesTheCounterWhereItStarted)
{
    auto externe = SuspendreRecalculEmploiDuTemps();
    EXPECT_THROW(
        {
            auto garde = SuspendreRecalculEmploiDuTemps();
            throw std::runtime_error("échec");
        },
        std::runtime_error);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
    externe.Reprendre();
    EXPECT_EQ(recalculs, 1);
}

} // namespace test_compactage_cours
