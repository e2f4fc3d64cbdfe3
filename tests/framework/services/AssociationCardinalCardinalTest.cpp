/*
 * Checks maps between 32-bit unsigned numbers in which one chosen number stands for absence, so
 * that storing it removes instead of adding. The first two tests hold one value per key, the next
 * two several values per key. Walks share one pattern: a Premier or Premiere call opens the walk,
 * and the Suivant or Suivante call takes the same variable back until it answers false. Removals
 * can also be queued during a walk and applied after it, with a count of the pairs that really
 * went.
 */
#include "framework/services/AssociationCardinalCardinal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint32_t> ValeursDe(_TEMPLATE_ASSOC<uint32_t, uint32_t>& a, uint32_t cle)
{
    std::vector<uint32_t> r;
    uint32_t v = 0;
    // The walk passes v back in to move on, so v must not be changed between calls; a key without
    // values leaves r empty.
    for (bool ok = a.PremiereValeurDeCle(cle, v); ok; ok = a.ValeurSuivanteDeCle(cle, v))
        r.push_back(v);
    return r;
}

std::vector<uint32_t> Cles(_TEMPLATE_ASSOC<uint32_t, uint32_t>& a)
{
    std::vector<uint32_t> r;
    uint32_t k = 0;
    for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivanteDistincte(k))
        r.push_back(k);
    return r;
}

} // namespace

TEST(AssociationCardinalCardinal, AbsentValueIsTheOneGivenAtCreation)
{
    // Both ends of the range are tried, so neither 0 nor 0xFFFFFFFF may be built in as the absent
    // value.
    for (uint32_t absente : {0u, 0xFFFFFFFFu}) {
        TAssociationCardinalCardinal a(absente);
        EXPECT_EQ(a.Valeur(7), absente);
        a.Affecter(7, absente); // a missing key stays missing
        EXPECT_EQ(a.NombreCles(), 0);
        a.Affecter(7, 70);
        // A second value replaces the first, so the count stays at 1.
        a.Affecter(7, 71);
        EXPECT_EQ(a.Valeur(7), 71u);
        EXPECT_EQ(a.NombreCles(), 1);
        a.Affecter(7, absente);
        EXPECT_FALSE(a.ContientCle(7));
        EXPECT_EQ(a.Valeur(7), absente);
    }
}

TEST(AssociationCardinalCardinal, KeysAndValuesCompareUnsigned)
{
    TAssociationCardinalCardinal a(0, true);
    a.Affecter(0xFFFFFFFF, 1);
    a.Affecter(1, 0xFFFFFFFE);
    a.Affecter(0x80000000, 5);
    // Compared as signed numbers, 0x80000000 and 0xFFFFFFFF would be negative and come before 1.
    EXPECT_EQ(Cles(a), (std::vector<uint32_t>{1, 0x80000000, 0xFFFFFFFF}));
    EXPECT_EQ(a.PositionCle(0xFFFFFFFF), 2);
    EXPECT_EQ(a.PositionCle(2), -1);
    EXPECT_EQ(a.CleALaPosition(1), 0x80000000u);

    std::vector<uint32_t> valeurs;
    uint32_t v = 0;
    for (bool ok = a.PremiereValeur(v); ok; ok = a.ValeurSuivanteDistincte(v))
        valeurs.push_back(v);
    EXPECT_EQ(valeurs, (std::vector<uint32_t>{1, 5, 0xFFFFFFFE}));
    uint32_t k = 0;
    EXPECT_TRUE(a.PremiereCleDeValeur(0xFFFFFFFE, k));
    EXPECT_EQ(k, 1u);
    // Key 1 is the sole holder of this value, so the walk ends after one step.
    EXPECT_FALSE(a.CleSuivanteDeValeur(0xFFFFFFFE, k));
}

TEST(MultiAssociationCardinalCardinal, ValuesOfAKeyComeInOrder)
{
    TMultiAssociationCardinalCardinal a(0, true);
    a.AffecterCouple(9, 5, true);
    a.AffecterCouple(9, 3, true);
    a.AffecterCouple(9, 3, true); // never twice the same pair
    a.AffecterCouple(4, 5, true);
    EXPECT_EQ(ValeursDe(a, 9), (std::vector<uint32_t>{3, 5}));
    EXPECT_EQ(a.Valeur(9), 3u);
    EXPECT_EQ(a.NombreCles(), 2);
    EXPECT_EQ(a.NombreCouples(), 3);
    EXPECT_TRUE(a.ContientCouple(9, 5));

    std::vector<uint32_t> clesDe5;
    uint32_t k = 0;
    for (bool ok = a.PremiereCleDeValeur(5, k); ok; ok = a.CleSuivanteDeValeur(5, k))
        clesDe5.push_back(k);
    // Pair (4, 5) was added last, yet 4 comes first: keys sharing a value are walked in key order,
    // not insertion order.
    EXPECT_EQ(clesDe5, (std::vector<uint32_t>{4, 9}));

    // Affecter works on the key's first pair; the absent value through AffecterCouple drops them all.
    a.Affecter(9, 8);
    // The first pair (9, 3) became (9, 8), which leaves 5 as the first value; storing 0 next
    // therefore removes 5 and keeps 8.
    EXPECT_EQ(ValeursDe(a, 9), (std::vector<uint32_t>{5, 8}));
    a.Affecter(9, 0);
    EXPECT_EQ(ValeursDe(a, 9), (std::vector<uint32_t>{8}));
    a.AffecterCouple(4, 0, true);
    EXPECT_FALSE(a.ContientCle(4));
    a.AffecterCouple(9, 8, false);
    EXPECT_EQ(a.NombreCouples(), 0);
}

TEST(MultiAssociationCardinalCardinal, DeferredRemovalsCountOnlyWhatWasThere)
{
    TMultiAssociationCardinalCardinal a(0xFFFFFFFF);
    for (uint32_t v : {1u, 2u, 3u})
        a.AffecterCouple(10, v, true);
    a.AffecterCouple(20, 1, true);

    // Collected during a walk, removed after it.
    uint32_t k = 0, v = 0;
    for (bool ok = a.PremierCouple(k, v); ok; ok = a.CoupleSuivant(k, v))
        if (v == 1)
            a.RetirerPlusTard(k, v);
    a.RetirerPlusTard(30, 1);    // absent pair
    a.RetirerPlusTard(10, 1);    // already queued: gone by then
    // Four requests were queued, but only (10, 1) and (20, 1) existed when they were applied.
    EXPECT_EQ(a.AppliquerRetraits(), 2);
    EXPECT_EQ(ValeursDe(a, 10), (std::vector<uint32_t>{2, 3}));
    EXPECT_FALSE(a.ContientCle(20));

    a.RetirerPlusTard(10, 0xFFFFFFFF); // the absent value: every pair of the key
    a.RetirerPlusTard(40, 0xFFFFFFFF);
    // Key 10 still held 2 and 3, which makes two; key 40 held nothing and adds nothing.
    EXPECT_EQ(a.AppliquerRetraits(), 2);
    EXPECT_EQ(a.NombreCouples(), 0);
    EXPECT_EQ(a.AppliquerRetraits(), 0);

    a.AffecterCouple(5, 5, true);
    a.RetirerPlusTard(5, 5);
    a.AnnulerRetraits();
    EXPECT_EQ(a.AppliquerRetraits(), 0);
    EXPECT_TRUE(a.ContientCouple(5, 5));
}
