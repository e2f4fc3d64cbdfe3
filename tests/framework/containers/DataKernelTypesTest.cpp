/*
 * Checks the text given to enumeration values and to sets of 0 to 255, and the rule that makes an
 * article reference null. Values outside the named ones are forced in by casts to reach the
 * fallback text.
 */
#include "framework/containers/DataKernelTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace {

// One bit per member, lowest bit first: member 10 sets bit 2 of byte 1. Members must lie between 0
// and 255, or the index leaves the array.
std::array<uint8_t, 32> Ensemble(std::initializer_list<int> membres)
{
    std::array<uint8_t, 32> e{};
    for (int n : membres)
        e[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
    return e;
}

TEST(TChaineTypeTest, NamesEachValueAndUnknownOnes)
{
    EXPECT_EQ(TChaineType::TexteEtatInstance(EI_EnChargement), "EI_EnChargement");
    EXPECT_EQ(TChaineType::TexteEtatInstance(static_cast<TypeEtatInstance>(3)), "Inconnu");
    EXPECT_EQ(TChaineType::TexteRegleUnicite(ruiCleUniqueSiNonNulle), "ruiCleUniqueSiNonNulle");
    EXPECT_EQ(TChaineType::TexteRegleUnicite(static_cast<TypeRegleUnicite>(255)), "Inconnu");
    EXPECT_EQ(TChaineType::TexteRegleSuppression(RSR_SuppressionInterdite), "RSR_SuppressionInterdite");
    EXPECT_EQ(TChaineType::TexteRegleSuppression(static_cast<TypeRegleSuppressionReference>(3)), "Inconnu");
}

TEST(TChaineTypeTest, WritesSetsAsRuns)
{
    std::array<uint8_t, 32> plein;
    plein.fill(0xFF);
    EXPECT_EQ(TChaineType::TexteEnsemble(plein), "[0..255]");
    EXPECT_EQ(TChaineType::TexteEnsemble(Ensemble({})), "[]");
    EXPECT_EQ(TChaineType::TexteEnsemble(Ensemble({255})), "[255]");
    EXPECT_EQ(TChaineType::TexteEnsemble(Ensemble({0, 2})), "[0,2]");
    EXPECT_EQ(TChaineType::TexteEnsemble(Ensemble({1, 2, 3, 7, 255})), "[1..3,7,255]");
    // Two consecutive members already make a run, and 7..8 crosses from one byte to the next.
    EXPECT_EQ(TChaineType::TexteEnsemble(Ensemble({7, 8, 254, 255})), "[7..8,254..255]");
}

TEST(ReferenceArticleTest, EitherNoIndexOrNoTableMakesItNull)
{
    // Only the identity of a table matters here.
    alignas(8) static char zone;
    auto* table = reinterpret_cast<TCustomTable*>(&zone);
    EXPECT_TRUE(EstReferenceNulle(ReferenceArticleNulle));
    EXPECT_TRUE(EstReferenceNulle(TypeReferenceArticle{}));
    // A real table does not help when the index is the largest int32_t, the mark for no index.
    // Index 0 with a table is a valid reference.
    EXPECT_TRUE(EstReferenceNulle({nullptr, 2147483647, table}));
    EXPECT_TRUE(EstReferenceNulle({nullptr, 5, nullptr}));
    EXPECT_FALSE(EstReferenceNulle({nullptr, 0, table}));
}

} // namespace
