/*
 * Checks RunDataChange through three hooks that write to a shared journal, each entry ending with
 * the name on top of the treatment stack at that moment. The fixture installs the hooks and
 * empties the journal before each test. Comparing the whole journal therefore fixes both the order
 * of the steps and the span during which the treatment stays pushed.
 */
#include "framework/base/Crochets.h"
#include "framework/codes/DataChange.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

std::string Sommet()
{
    const TPileTraitements& p = PileDesTraitements();
    return p.Nombre() == 0 ? "-" : std::string(p.Nom(p.Nombre() - 1));
}

void Debut(bool a, bool b) { journal.push_back("debut " + std::to_string(a) + std::to_string(b) + " " + Sommet()); }
void Fin(bool a) { journal.push_back("fin " + std::to_string(a) + " " + Sommet()); }
void Modifiee() { journal.push_back("modifiee " + Sommet()); }

class DataChangeTest : public ::testing::Test {
protected:
    TInstallationCrochet<CrochetsModifications> crochets{CrochetsDesModifications(), {Debut, Fin, Modifiee}};
    void SetUp() override { journal.clear(); }
};

TEST_F(DataChangeTest, RunsTheKernelStepsAroundTheChangeInOrder)
{
    // This change returns nothing and counts as a success, since the "modifiee" hook runs after
    // it.
    RunDataChange(0x80680100, [] { journal.push_back("change " + Sommet()); });
    EXPECT_EQ(journal, (std::vector<std::string>{"debut 11 CM_CREER_COURS", "change CM_CREER_COURS",
                                                 "modifiee CM_CREER_COURS", "fin 0 CM_CREER_COURS"}));
    EXPECT_EQ(PileDesTraitements().Nombre(), 0u);
}

TEST_F(DataChangeTest, FailedChangeLeavesTheBaseUnmarked)
{
    EXPECT_FALSE(RunDataChange(0x80130300, [] { return false; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"debut 11 CM_SUPPRIMER_PROFESSEUR", "fin 0 CM_SUPPRIMER_PROFESSEUR"}));

    journal.clear();
    // The exception must reach the caller, but only after the closing hook has run and the
    // treatment has been popped.
    EXPECT_THROW(RunDataChange(0x80130300, []() -> bool { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"debut 11 CM_SUPPRIMER_PROFESSEUR", "fin 0 CM_SUPPRIMER_PROFESSEUR"}));
    EXPECT_EQ(PileDesTraitements().Nombre(), 0u);
}

TEST_F(DataChangeTest, WithoutHooksOnlyTheTreatmentIsPushed)
{
    // The hooks are emptied while the fixture's installation is still alive; the depth is read
    // inside the change, the one moment when it is 1.
    CrochetsDesModifications() = {};
    uint32_t profondeur = 0;
    EXPECT_TRUE(RunDataChange(0x80680100, [&] {
        profondeur = PileDesTraitements().Nombre();
        return true;
    }));
    EXPECT_EQ(profondeur, 1u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(PileDesTraitements().Nombre(), 0u);
}

} // namespace
