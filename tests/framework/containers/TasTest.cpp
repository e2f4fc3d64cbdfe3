/*
 * Checks a heap of signed keys and unsigned elements that pops the largest or the smallest key
 * first, according to the flag given at construction. Equal keys leave by the smaller element in
 * both directions, so the pop order depends only on the pairs held and not on the order they were
 * pushed. The tests compare it with fixed lists and with a plain vector searched in full, and
 * follow its storage, which grows and shrinks in blocks of 64 pairs.
 */
#include "framework/containers/Tas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Works on the caller's heap through a reference and leaves it empty, so what the caller checks
// next is the state after the last pop.
std::vector<uint32_t> DepilerTout(TTas& tas)
{
    std::vector<uint32_t> sortis;
    while (tas.EstNonVide())
        sortis.push_back(tas.Depiler());
    return sortis;
}

} // namespace

TEST(Tas, PopOrderByDirectionWithTiesOnTheSmallerElement)
{
    struct Cas {
        bool decroissant;
        std::vector<TCoupleTas> couples;
        std::vector<uint32_t> attendus;
    };
    // In the first row key 7 leaves first with elements 1 then 3, followed by key 5 with 2 then 9.
    // Turning the direction swaps the two groups but not the order inside each, which gives 2, 9,
    // 1, 3.
    const std::vector<Cas> cas = {
        {true, {{5, 9}, {7, 3}, {7, 1}, {5, 2}}, {1, 3, 2, 9}},
        {false, {{5, 9}, {7, 3}, {7, 1}, {5, 2}}, {2, 9, 1, 3}},
        // Keys compare signed, elements unsigned, in both directions.
        {true, {{-1, 1}, {1, 2}, {0, 3}, {-2147483647 - 1, 4}}, {2, 3, 1, 4}},
        {false, {{-1, 1}, {1, 2}, {0, 3}, {-2147483647 - 1, 4}}, {4, 1, 3, 2}},
        {true, {{4, 0x80000000u}, {4, 7}, {4, 0xFFFFFFFFu}, {4, 0}}, {0, 7, 0x80000000u, 0xFFFFFFFFu}},
        {false, {{4, 0x80000000u}, {4, 7}, {4, 0xFFFFFFFFu}, {4, 0}}, {0, 7, 0x80000000u, 0xFFFFFFFFu}},
    };
    for (const auto& c : cas) {
        // Whatever the order of the pushes, the pops come out the same.
        std::vector<TCoupleTas> couples = c.couples;
        for (int essai = 0; essai < 2; ++essai) {
            TTas tas(c.decroissant);
            for (const auto& couple : couples)
                tas.Empiler(couple.Cle, couple.Element);
            EXPECT_EQ(tas.ElementSommet(), c.attendus.front());
            EXPECT_EQ(DepilerTout(tas), c.attendus) << c.decroissant << " essai " << essai;
            std::reverse(couples.begin(), couples.end());
        }
    }
}

TEST(Tas, MixedPushesAndPopsFollowASortedModel)
{
    // The fixed seed gives the same sequence on each run, so a failure can be reproduced.
    std::mt19937 alea(31);
    for (bool decroissant : {false, true}) {
        TTas tas(decroissant);
        std::vector<TCoupleTas> modele;
        auto avant = [decroissant](const TCoupleTas& a, const TCoupleTas& b) {
            if (a.Cle != b.Cle)
                return decroissant ? a.Cle > b.Cle : a.Cle < b.Cle;
            return a.Element < b.Element;
        };
        for (int pas = 0; pas < 3000; ++pas) {
            if (alea() % 3 != 0 || modele.empty()) {
                // Keys fall in -20..20, only 41 values, so ties are frequent and the rule on
                // elements is really exercised.
                const TCoupleTas couple{static_cast<int32_t>(alea() % 41) - 20, static_cast<uint32_t>(alea())};
                tas.Empiler(couple.Cle, couple.Element);
                modele.push_back(couple);
            } else {
                auto premier = std::min_element(modele.begin(), modele.end(), avant);
                ASSERT_EQ(tas.CleSommet(), premier->Cle);
                ASSERT_EQ(tas.Depiler(), premier->Element);
                modele.erase(premier);
            }
            ASSERT_EQ(tas.NombreCouples(), modele.size());
            // The division rounds up: 64 pairs give 127 / 64 = 1 block, 65 give 128 / 64 = 2, and
            // none gives 0.
            ASSERT_EQ(tas.NombreDeBlocs(), static_cast<int32_t>((modele.size() + 63) / 64));
        }
    }
}

TEST(Tas, ArrayGrowsAndShrinksByOneBlockPerSixtyFourPairs)
{
    TTas tas(true);
    EXPECT_FALSE(tas.TableauAlloue());
    tas.Empiler(1, 1);
    EXPECT_EQ(tas.NombreDeBlocs(), 1);
    for (uint32_t i = 2; i <= 64; ++i)
        tas.Empiler(static_cast<int32_t>(i), i);
    EXPECT_EQ(tas.NombreDeBlocs(), 1);
    tas.Empiler(65, 65);
    EXPECT_EQ(tas.NombreDeBlocs(), 2);
    // Going from 65 pairs back to 64 must free the second block at once.
    EXPECT_EQ(tas.Depiler(), 65u);
    EXPECT_EQ(tas.NombreDeBlocs(), 1);
    // The survivors were kept when the block went.
    std::vector<uint32_t> attendus;
    for (uint32_t i = 64; i >= 1; --i)
        attendus.push_back(i);
    EXPECT_EQ(DepilerTout(tas), attendus);
    EXPECT_EQ(tas.NombreDeBlocs(), 0);
    EXPECT_FALSE(tas.TableauAlloue());

    tas.Empiler(3, 3);
    EXPECT_TRUE(tas.TableauAlloue());
    // Emptying releases the array as well as the pairs, and the heap has to allocate again on the
    // next push.
    tas.Vider();
    EXPECT_FALSE(tas.EstNonVide());
    EXPECT_FALSE(tas.TableauAlloue());
    tas.Empiler(-4, 8);
    EXPECT_EQ(tas.CleSommet(), -4);
    EXPECT_EQ(tas.Depiler(), 8u);
}

TEST(Tas, EmptyHeapAnswersZeroAndStaysEmpty)
{
    TTas tas(false);
    EXPECT_FALSE(tas.EstNonVide());
    // Zero is also a valid element, so a caller must ask EstNonVide to tell an empty heap from a
    // popped 0.
    EXPECT_EQ(tas.Depiler(), 0u);
    EXPECT_EQ(tas.ElementSommet(), 0u);
    EXPECT_EQ(tas.CleSommet(), 0);
    EXPECT_EQ(tas.NombreCouples(), 0u);
    EXPECT_EQ(tas.NombreDeBlocs(), 0);
}
