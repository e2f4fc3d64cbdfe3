/*
 * Checks an association from unsigned keys to sets of members 0 to 255, where one particular set
 * stands for a missing key. The tests cover union and assignment, the walk over pairs in key
 * order, and the walk over values with and without a value index. The walks are loops that pass
 * the same variables from the first call to the following ones.
 */
#include "framework/containers/AssociationCardinalSet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "framework/services/VecteursSemaine.h"

namespace {

TypeEnsemble256 EnsembleDe(std::initializer_list<int32_t> membres)
{
    TypeEnsemble256 e{};
    for (int32_t m : membres)
        InclureMembre(e, m);
    return e;
}

} // namespace

TEST(AssociationCardinalSet, EmptySetIsTheAbsentValue)
{
    TAssociationCardinalSet a;
    EXPECT_TRUE(a.EstCleUnique());
    EXPECT_FALSE(a.EstProprietaire());
    EXPECT_FALSE(a.AvecIndexInverse());

    // Uniting nothing into a missing key must not create a pair.
    a.AjouterAuxValeurs(7, TypeEnsemble256{});
    EXPECT_EQ(a.NombreCouples(), 0);

    a.AjouterAuxValeurs(7, EnsembleDe({3, 255}));
    a.AjouterAuxValeurs(7, EnsembleDe({0, 3}));
    EXPECT_EQ(a.Valeur(7), EnsembleDe({0, 3, 255}));
    a.AjouterAuxValeurs(7, TypeEnsemble256{});
    EXPECT_EQ(a.Valeur(7), EnsembleDe({0, 3, 255}));

    // By default the absent value is the empty set, so assigning it removes the key instead of
    // storing an empty entry.
    a.Affecter(7, TypeEnsemble256{});
    EXPECT_FALSE(a.ContientCle(7));
    EXPECT_EQ(a.Valeur(7), TypeEnsemble256{});
    EXPECT_EQ(a.NombreCouples(), 0);
}

TEST(AssociationCardinalSet, PairsInKeyOrderAndDistinctValues)
{
    TAssociationCardinalSet a;
    // This key would be negative as a signed number and come first. It must come last, since keys
    // are ordered as unsigned.
    a.Affecter(0xFFFFFFF0u, EnsembleDe({1}));
    a.Affecter(12, EnsembleDe({2}));
    a.Affecter(3, EnsembleDe({1}));
    a.Affecter(5, EnsembleDe({1}));
    a.Affecter(12, EnsembleDe({1, 2}));

    std::vector<uint32_t> cles;
    std::vector<TypeEnsemble256> valeurs;
    uint32_t cle = 0;
    TypeEnsemble256 valeur{};
    for (bool ok = a.PremierCouple(cle, valeur); ok; ok = a.CoupleSuivant(cle, valeur)) {
        cles.push_back(cle);
        valeurs.push_back(valeur);
    }
    EXPECT_EQ(cles, (std::vector<uint32_t>{3, 5, 12, 0xFFFFFFF0u}));
    EXPECT_EQ(valeurs, (std::vector<TypeEnsemble256>{EnsembleDe({1}), EnsembleDe({1}), EnsembleDe({1, 2}),
                                                     EnsembleDe({1})}));

    // In pair order, a value equal to the one just given is skipped.
    std::vector<TypeEnsemble256> distinctes;
    // Keys 3, 5, 12 and 0xFFFFFFF0 hold {1}, {1}, {1, 2}, {1}. Only neighbours are compared, so
    // {1} comes out twice.
    for (bool ok = a.PremiereValeur(valeur); ok; ok = a.ValeurSuivante(valeur))
        distinctes.push_back(valeur);
    EXPECT_EQ(distinctes, (std::vector<TypeEnsemble256>{EnsembleDe({1}), EnsembleDe({1, 2}), EnsembleDe({1})}));
}

TEST(AssociationCardinalSet, ValueOrderAndFullConstructor)
{
    struct Cas {
        TypeEnsemble256 a, b;
        int attendu;
    };
    // The lowest member found in just one of the sets decides, and the set holding it comes first.
    // So {5, 255} precedes {5}, and the empty set follows {128}.
    const std::vector<Cas> cas = {
        {EnsembleDe({}), EnsembleDe({}), 0},
        {EnsembleDe({4, 200}), EnsembleDe({4, 200}), 0},
        {EnsembleDe({0}), EnsembleDe({1, 2, 3}), -1},
        {EnsembleDe({9}), EnsembleDe({8}), 1},
        {EnsembleDe({5, 255}), EnsembleDe({5}), -1},
        {EnsembleDe({}), EnsembleDe({128}), 1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(OrdreEnsemble256::Comparer(c.a, c.b), c.attendu);
        EXPECT_EQ(OrdreEnsemble256::Comparer(c.b, c.a), -c.attendu);
    }

    // Several sets per key, with a value index: the value walk goes by set order.
    TAssociationCardinalSet a(EnsembleDe({255}), true, false, false);
    EXPECT_FALSE(a.EstCleUnique());
    EXPECT_TRUE(a.AvecIndexInverse());
    EXPECT_EQ(a.Valeur(1), EnsembleDe({255}));
    a.AffecterCouple(1, EnsembleDe({9}), true);
    a.AffecterCouple(1, EnsembleDe({2}), true);
    a.AffecterCouple(2, EnsembleDe({9}), true);
    EXPECT_EQ(a.NombreCouples(), 3);
    std::vector<TypeEnsemble256> parValeur;
    TypeEnsemble256 valeur{};
    for (bool ok = a.PremiereValeur(valeur); ok; ok = a.ValeurSuivante(valeur))
        parValeur.push_back(valeur);
    // In set order the two {9} entries, from keys 1 and 2, are neighbours and come out once.
    EXPECT_EQ(parValeur, (std::vector<TypeEnsemble256>{EnsembleDe({2}), EnsembleDe({9})}));
    // Uniting into a missing key starts from the empty set, not from the absent value.
    a.AjouterAuxValeurs(4, EnsembleDe({1}));
    // Starting from the absent value would have given {1, 255}.
    EXPECT_EQ(a.Valeur(4), EnsembleDe({1}));
    a.Vider();
    EXPECT_EQ(a.NombreCouples(), 0);
}
