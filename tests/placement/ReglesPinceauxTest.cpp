#include "placement/model/ReglesPinceaux.h"

#include <gtest/gtest.h>

namespace vok::test {
namespace test_regles_pinceaux {

constexpr uint32_t V = CaseAnnuelle::Genre0, O = CaseAnnuelle::Genre1, I = CaseAnnuelle::Genre2,
                   P = CaseAnnuelle::MemesSemaines, Cours = 0x000123;

TEST(ReglesPinceaux, SettingAStateFollowsTheStrengthOfTheStates)
{
    const struct {
        uint32_t Etat, Cellule;
        bool Marquer;
        uint32_t Attendu;
    } cas[] = {
        // An unavailability replaces every state and keeps the course.
        {I, Cours | V | O, true, Cours | I | P},
        {I, V, false, I},
        // An optional unavailability replaces a wish, not an unavailability.
        {O, V | P, true, O | P},
        {O, I | P, true, I | P},
        {O, I, true, I | O},
        {O, I, false, I},
        // A wish goes alone and solid on a cell without unavailability, beside one only on a hatched cell.
        {V, 0, true, V | P},
        {V, I | P, true, I | P},
        {V, O, true, O | V},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ChoisirEtatCase(c.Etat, c.Cellule, c.Marquer), c.Attendu) << std::hex << c.Etat << " " << c.Cellule;
}

TEST(ReglesPinceaux, ClearingMarksAnEmptyCellSolid)
{
    EXPECT_EQ(RetirerDrapeaux(I, Cours | I | P, true), Cours | P);
    EXPECT_EQ(RetirerDrapeaux(V, O, true), O);
    EXPECT_EQ(RetirerDrapeaux(V, 0, true), P);
    EXPECT_EQ(RetirerDrapeaux(V, 0, false), 0u);
}

TEST(ReglesPinceaux, TheCourseMaskCellsTakeTheSameRulesOnTheirOwnBits)
{
    using namespace CaseMasqueCours;
    const uint32_t MV = Voeu, MO = Optionnelle, MI = Indisponible, MP = Pleine, MX = Interdite;
    const struct {
        uint32_t Etat, Cellule;
        bool Marquer;
        uint32_t Attendu;
    } pose[] = {
        {MI, MV | MO, true, MI | MP},
        {MI, MX, true, MX | MI | MP},
        {MO, MV | MP, true, MO | MP},
        {MO, MI | MP, true, MI | MP},
        {MO, MI, true, MI | MO},
        {MV, 0, true, MV | MP},
        {MV, MO, true, MO | MV},
        {MV, MO | MP, true, MO | MP},
        {MV, MO, false, MO},
    };
    for (const auto& c : pose)
        EXPECT_EQ(AppliquerEtatCase(c.Etat, c.Cellule, c.Marquer), c.Attendu) << std::hex << c.Etat << " " << c.Cellule;
    // Clearing leaves a solid free cell, still forbidden where it was.
    EXPECT_EQ(RetirerEtatCase(MI, MI | MP, true), MP);
    EXPECT_EQ(RetirerEtatCase(MI, MX | MI | MP, true), MX | MP);
    EXPECT_EQ(RetirerEtatCase(MV, MO | MV, true), MO);
    EXPECT_EQ(RetirerEtatCase(MV, MO | MV | MP, false), MO);
}

TEST(ReglesPinceaux, MergingPairsKeepsTheSolidMarkOnlyWhereEveryResourceAgrees)
{
    TOccupationAB cible{std::vector<uint32_t>{Cours | I | P, O | P, V | P}, std::vector<uint32_t>{0, 0, 0}};
    const TOccupationAB source{std::vector<uint32_t>{I | P, V | P, 0x000456}, std::vector<uint32_t>{O, 0, 0}};
    TOccupationAB fusion = cible;
    FusionnerOccupationAB(source, fusion, false, false);
    EXPECT_EQ(fusion[0], (std::vector<uint32_t>{I | P, O | V, V}));
    EXPECT_EQ(fusion[1], (std::vector<uint32_t>{O, 0, 0}));
    // Merging keeps no course. Replacing takes the source's course; converting makes an optional unavailability a hard one.
    fusion = cible;
    FusionnerOccupationAB(source, fusion, true, true);
    EXPECT_EQ(fusion[0][2], 0x000456u | V | P);
    EXPECT_EQ(fusion[0][1], V | P | I);
    EXPECT_EQ(fusion[1][0], I);
    TOccupationAB copie;
    CopierOccupationAB(source, copie);
    EXPECT_EQ(copie, source);
}

} // namespace test_regles_pinceaux
} // namespace vok::test
