/*
 * Checks a map from text to number, where keys are case-sensitive and sorted by character code,
 * and values can be walked in their own order. Storing the absent value removes a key.
 */
#include <gtest/gtest.h>

#include "framework/base/Association.h"

#include <string>
#include <vector>

namespace {

TEST(AssociationStringCardinal, KeysByCharacterCodes)
{
    TAssociationStringCardinal a(0, true);
    a.Affecter("abc", 3);
    a.Affecter("ABC", 1);
    a.Affecter("ab", 7);
    a.Affecter("b", 3);
    EXPECT_EQ(a.NombreCles(), 4);
    EXPECT_EQ(a.Valeur("abc"), 3u);
    EXPECT_EQ(a.Valeur("ABC"), 1u);
    EXPECT_EQ(a.Valeur("Abc"), 0u);

    std::vector<std::string> cles;
    std::string cle;
    for (bool ok = a.PremiereCle(cle); ok; ok = a.CleSuivanteDistincte(cle))
        cles.push_back(cle);
    // 'A' (65) sorts before 'a' (97), and "ab" before the longer "abc".
    EXPECT_EQ(cles, (std::vector<std::string>{"ABC", "ab", "abc", "b"}));

    std::vector<uint32_t> valeurs;
    uint32_t v = 0;
    for (bool ok = a.PremiereValeur(v); ok; ok = a.ValeurSuivanteDistincte(v))
        valeurs.push_back(v);
    // Keys "abc" and "b" both hold 3, which the distinct walk gives once.
    EXPECT_EQ(valeurs, (std::vector<uint32_t>{1, 3, 7}));

    // The absent value removes the key; a missing key answers it.
    a.Affecter("abc", 0);
    EXPECT_FALSE(a.ContientCle("abc"));
    a.Affecter("zz", 0);
    EXPECT_EQ(a.NombreCles(), 3);
    TAssociationStringCardinal b(0xFFFFFFFF, false);
    EXPECT_EQ(b.Valeur("x"), 0xFFFFFFFFu);
}

} // namespace
