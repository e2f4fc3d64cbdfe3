#include "framework/base/Crochets.h"
#include "support/Cablage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// After the core's start-up and the interface's, as the program runs them: every member of every hook
// struct, the interface's and the core's, is filled or waits for a unit not built yet; the members that
// wait for a window unit are judged here (the core's test leaves them).
TEST(CablageInterface, EveryHookMemberIsInstalledAtStartOrWaitsForAUnitNotBuilt)
{
    const vok::test::BilanCablage bilan = vok::test::VerifierCablage(true);
    for (const std::string& faute : bilan.Fautes)
        ADD_FAILURE() << faute;
    // The interface's own structs are there beside the core's.
    const std::vector<MembreCrochet> membres = MembresDesCrochetsInscrits();
    EXPECT_TRUE(std::any_of(membres.begin(), membres.end(),
                            [](const MembreCrochet& m) { return m.Nom.starts_with("CrochetsDeFicheArrondie()."); }));
}

} // namespace
