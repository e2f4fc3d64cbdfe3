/*
 * Checks a doubly linked chain whose positions start at 1, with 0 meaning that a link is not in
 * the chain. Links are created apart, inserted by position, then extracted, removed or destroyed.
 * Contenu reads the chain from both ends after a change, so a broken backward pointer shows up
 * even when the forward order is right.
 */
#include "framework/containers/Chaines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The chain walked both ways; the backward walk must mirror the forward one.
std::vector<int> Contenu(const ListeChainee* chaine)
{
    std::vector<int> avant, arriere;
    for (const Maillon* m = chaine->Premier; m != nullptr; m = m->Suivant)
        avant.push_back(*static_cast<int*>(m->Pointeur));
    for (const Maillon* m = chaine->Dernier; m != nullptr; m = m->Precedent)
        arriere.insert(arriere.begin(), *static_cast<int*>(m->Pointeur));
    EXPECT_EQ(avant, arriere);
    return avant;
}

// Gives each test its own chain and frees what is left of it. Links point into Valeurs, which the
// fixture owns, so freeing a link must not free its value.
struct Chaine : ::testing::Test {
    int Valeurs[6] = {0, 1, 2, 3, 4, 5};
    ListeChainee* C = CreerChaine();
    ~Chaine() override { LibererChaine(C); }

    Maillon* Nouveau(int i)
    {
        Maillon* m = CreerMaillon();
        m->Pointeur = &Valeurs[i];
        return m;
    }
    void Remplir(int n)
    {
        // Position i is one past the current end, so each link is appended. n may not exceed 5,
        // the last index of Valeurs.
        for (int i = 1; i <= n; ++i)
            InsererMaillon(Nouveau(i), i, C);
    }
};

} // namespace

TEST_F(Chaine, InsertsByPosition)
{
    struct Cas {
        int Position;
        std::vector<int> Attendu;
    };
    // Into a chain holding 1, 2: value 5 goes at the position.
    for (const Cas& cas : {Cas{1, {5, 1, 2}}, Cas{2, {1, 5, 2}}, Cas{3, {1, 2, 5}}, Cas{5, {1, 2, 5}},
                           Cas{0, {5, 1, 2}}, Cas{-3, {5, 1, 2}}}) {
        LibererChaine(C);
        C = CreerChaine();
        Remplir(2);
        InsererMaillon(Nouveau(5), cas.Position, C);
        EXPECT_EQ(Contenu(C), cas.Attendu) << "position " << cas.Position;
        EXPECT_EQ(NombreMaillons(C), 3);
        EXPECT_EQ(*static_cast<int*>(C->Dernier->Pointeur), cas.Attendu.back());
    }
}

TEST_F(Chaine, ExtractsFindsAndRemoves)
{
    Remplir(3);
    EXPECT_EQ(PositionMaillon(MaillonEn(2, C), C), 2);
    EXPECT_EQ(MaillonEn(4, C), nullptr);
    EXPECT_EQ(MaillonEn(0, C), nullptr);
    EXPECT_EQ(ExtraireMaillon(7, C), nullptr);

    // Extraction detaches the link but keeps it allocated, with both neighbours cleared, so the
    // test still has to destroy it.
    Maillon* milieu = ExtraireMaillon(2, C);
    ASSERT_NE(milieu, nullptr);
    EXPECT_EQ(milieu->Suivant, nullptr);
    EXPECT_EQ(milieu->Precedent, nullptr);
    EXPECT_EQ(PositionMaillon(milieu, C), 0);
    EXPECT_EQ(Contenu(C), (std::vector<int>{1, 3}));
    // Removing a link that is not in the chain leaves it as it is.
    RetirerMaillon(milieu, C);
    EXPECT_EQ(Contenu(C), (std::vector<int>{1, 3}));
    // Frees the link although it is no longer in the chain, so milieu must not be used after this.
    DetruireMaillon(milieu, C);
    EXPECT_EQ(Contenu(C), (std::vector<int>{1, 3}));

    Maillon* dernier = C->Dernier;
    RetirerMaillon(dernier, C);
    EXPECT_EQ(C->Dernier, C->Premier);
    DetruireMaillon(dernier, nullptr);
    // Here the link is still in the chain, so destroying it must also unlink it and clear both
    // ends.
    DetruireMaillon(C->Premier, C);
    EXPECT_EQ(C->Premier, nullptr);
    EXPECT_EQ(C->Dernier, nullptr);
    DetruireMaillon(nullptr, C);
}

TEST_F(Chaine, TakingOutTheOnlyLinkEmptiesTheChain)
{
    Remplir(1);
    Maillon* seul = ExtraireMaillon(1, C);
    EXPECT_EQ(C->Premier, nullptr);
    EXPECT_EQ(C->Dernier, nullptr);
    EXPECT_EQ(NombreMaillons(C), 0);
    // An extracted link can go back in, and position 4 of an empty chain simply makes it the only
    // link.
    InsererMaillon(seul, 4, C);
    EXPECT_EQ(C->Premier, seul);
    EXPECT_EQ(C->Dernier, seul);
    LibererChaine(C);
    EXPECT_EQ(C, nullptr);
    // The first call set C to null, and a second one must accept that. The fixture's destructor
    // relies on it too.
    LibererChaine(C);
}
