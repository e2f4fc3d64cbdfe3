/*
 * Checks a growable list of unsigned 32-bit numbers through free functions that act on a plain
 * structure of block, count and capacity. Positions start at 1, and the capacity moves in steps of
 * five. The sorted functions rely on their input being in ascending unsigned order, so the tests
 * build such lists either in order or through the sorted add. Raw zero-filled memory blocks are
 * checked at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/containers/ArrayOfCardinal.h"
#include "framework/time/ListeCardinaux.h"

namespace {

// A list that frees its block at the end of the test.
struct Liste : TListeCardinaux {
    Liste() = default;
    // Values are appended in the order given and not sorted, so a list meant for the sorted
    // functions must be written in ascending order.
    Liste(std::initializer_list<uint32_t> valeurs)
    {
        for (uint32_t v : valeurs)
            AjouterEnFinDeListe(v, *this);
    }
    ~Liste() { LibererListeCardinaux(*this); }
    // A member-by-member copy would share the block, and both destructors would release it.
    Liste(const Liste&) = delete;
    // Copies only the counted elements, leaving out the spare slots up to Capacite.
    std::vector<uint32_t> Valeurs() const { return std::vector<uint32_t>(Elements, Elements + Nombre); }
};

} // namespace

TEST(ListeCardinaux, GrowsAndShrinksByFive)
{
    Liste l;
    InitialiserListeCardinaux(l);
    EXPECT_EQ(l.Capacite, 5u);
    EXPECT_EQ(l.Nombre, 0u);
    AjouterEnFinDeListe(4, l);
    // Removing the last element releases the block altogether; the next add allocates five slots
    // again.
    EXPECT_TRUE(SupprimerDeListeALaPosition(1, l));
    EXPECT_EQ(l.Capacite, 0u);
    EXPECT_EQ(l.Elements, nullptr);
    AjouterEnFinDeListe(4, l);
    EXPECT_EQ(l.Capacite, 5u);

    Liste six{1, 2, 3, 4, 5, 6};
    // The sixth element no longer fits in five slots, so the capacity goes to 10, and it falls
    // back to 5 once five elements remain.
    EXPECT_EQ(six.Capacite, 10u);
    RetirerDeListe(3, six);
    EXPECT_EQ(six.Capacite, 5u);
    EXPECT_EQ(six.Valeurs(), (std::vector<uint32_t>{1, 2, 4, 5, 6}));

    // Positions are checked.
    for (uint32_t position : {0u, 6u, 100u})
        EXPECT_FALSE(SupprimerDeListeALaPosition(position, six));
    EXPECT_EQ(six.Nombre, 5u);
    Liste vide;
    EXPECT_FALSE(SupprimerDeListeALaPosition(1, vide));
}

TEST(ListeCardinaux, InsertBeyondTheCountFillsWithZeros)
{
    Liste l;
    EXPECT_FALSE(InsererDansListe(9, 0, l));
    // Position 8 in an empty list creates seven zeros before the 9, and eight elements need two
    // steps of five.
    EXPECT_TRUE(InsererDansListe(9, 8, l));
    EXPECT_EQ(l.Valeurs(), (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(l.Capacite, 10u);
    InsererDansListe(5, 2, l);
    EXPECT_EQ(l.Valeurs(), (std::vector<uint32_t>{0, 5, 0, 0, 0, 0, 0, 0, 9}));
}

TEST(ListeCardinaux, SortedSearchAndAdd)
{
    Liste l;
    // The value 20 comes twice to show that duplicates are kept, and 0xFFFFFFFF would sort first
    // if compared as signed.
    for (uint32_t v : {30u, 10u, 20u, 0xFFFFFFFFu, 20u})
        AjouterDansListeTriee(v, l);
    EXPECT_EQ(l.Valeurs(), (std::vector<uint32_t>{10, 20, 20, 30, 0xFFFFFFFFu}));
    EXPECT_EQ(PositionDansListeTriee(5, l), 1u);
    // An absent value gets the position where it would be inserted: here after 30 and before
    // 0xFFFFFFFF, which is fifth.
    EXPECT_EQ(PositionDansListeTriee(0xFFFFFFFEu, l), 5u);
    uint32_t position = 0;
    EXPECT_TRUE(ChercherDansListeTriee(30, l, position));
    EXPECT_EQ(position, 4u);
    EXPECT_FALSE(AjouterDansListeTrieeSansDoublon(30, l));
    EXPECT_EQ(l.Nombre, 5u);
    EXPECT_TRUE(RetirerDeListeTriee(20, l));
    EXPECT_FALSE(RetirerDeListeTriee(25, l));
    Liste vide;
    EXPECT_FALSE(ChercherDansListeTriee(3, vide, position));
    EXPECT_EQ(position, 1u);

    // Unlike the sorted search, which gives an insertion place on failure, the plain search leaves
    // position untouched.
    position = 77;
    EXPECT_FALSE(ChercherDansListe(99, l, position));
    EXPECT_EQ(position, 77u);
    int visites = 0;
    // The walk stops at the first element for which the callback answers true. Removing 20 took
    // away just one of the two, leaving 10, 20, 30, so 30 is now third instead of fourth.
    EXPECT_TRUE(ParcourirListe(
        l, [](uint32_t e, void* c) { return ++*static_cast<int*>(c), e == 30; }, &visites, position));
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(visites, 3);
}

TEST(ListeCardinaux, SetOperations)
{
    {
        Liste source{1, 3, 5};
        Liste cible{2, 3, 6};
        // The result goes into the second list, and the shared 3 appears once.
        FusionnerListesTriees(source, cible);
        EXPECT_EQ(cible.Valeurs(), (std::vector<uint32_t>{1, 2, 3, 5, 6}));
        Liste sansBloc;
        FusionnerListesTriees(source, sansBloc);
        EXPECT_EQ(sansBloc.Valeurs(), source.Valeurs());
    }
    {
        Liste source{3, 6};
        Liste cible{1, 3, 5, 6, 8};
        RetirerListeDeListeTriee(source, cible);
        EXPECT_EQ(cible.Valeurs(), (std::vector<uint32_t>{1, 5, 8}));
        Liste autre{5, 8, 9};
        // The first list is narrowed to the common values, and the answer tells whether any
        // remain.
        EXPECT_TRUE(IntersecterListesTriees(cible, autre));
        EXPECT_EQ(cible.Valeurs(), (std::vector<uint32_t>{5, 8}));
        Liste disjointe{7};
        EXPECT_FALSE(IntersecterListesTriees(cible, disjointe));
    }
    {
        Liste a{1, 2, 3, 4};
        Liste b{2, 4, 6};
        // Both lists change: 2 and 4 leave each of them, so the order of the arguments does not
        // decide which one is trimmed.
        RetirerElementsCommuns(a, b);
        EXPECT_EQ(a.Valeurs(), (std::vector<uint32_t>{1, 3}));
        EXPECT_EQ(b.Valeurs(), (std::vector<uint32_t>{6}));
        Liste c{1, 3, 9};
        EXPECT_TRUE(ListeIncluseDansListeTriee(a, c));
        EXPECT_FALSE(ListeIncluseDansListeTriee(c, a));
        Liste vide;
        EXPECT_TRUE(ListeIncluseDansListeTriee(vide, a));
        AjouterListeALaFin(c, a);
        EXPECT_EQ(a.Valeurs(), (std::vector<uint32_t>{1, 3, 1, 3, 9}));
        // The list is both source and target here, so the number of elements to copy must be the
        // five present at the start, and the source must still be readable after the block grows.
        AjouterListeALaFin(a, a);
        EXPECT_EQ(a.Nombre, 10u);
        TrierListeCardinaux(a);
        EXPECT_EQ(a.Valeurs(), (std::vector<uint32_t>{1, 1, 1, 1, 3, 3, 3, 3, 9, 9}));
    }
    struct Cas {
        std::vector<uint32_t> a, b;
        int32_t attendu;
    };
    // Length decides before content: {9} comes before {1, 2} although 9 is greater than 1. At
    // equal length the first differing element decides, compared as unsigned.
    for (const Cas& c : {Cas{{9}, {1, 2}, -1}, Cas{{1, 2}, {1, 3}, -1}, Cas{{0xFFFFFFFFu}, {1}, 1}, Cas{{}, {}, 0}}) {
        Liste a;
        Liste b;
        for (uint32_t v : c.a)
            AjouterEnFinDeListe(v, a);
        for (uint32_t v : c.b)
            AjouterEnFinDeListe(v, b);
        EXPECT_EQ(ComparerListesCardinaux(a, b), c.attendu);
    }
}

TEST(ListeCardinaux, CopyReleasesTheTargetsBlock)
{
    Liste source{1, 2, 3};
    Liste cible{7, 8, 9, 10, 11, 12};
    CopierListeCardinaux(source, cible); // the leak checker watches the old block
    EXPECT_EQ(cible.Valeurs(), source.Valeurs());
    EXPECT_NE(cible.Elements, source.Elements);
    // Copying a list onto itself must not release the block before its content has been read.
    CopierListeCardinaux(cible, cible);
    EXPECT_EQ(cible.Nombre, 3u);

    auto tableau = ListeEnTableau(source);
    EXPECT_EQ(tableau->NombreElements(), 3);
    // The array counts from 0, unlike the list's positions, so index 2 is the third value.
    EXPECT_EQ(tableau->Element(2), 3u);
    ReinitialiserListeCardinaux(cible);
    EXPECT_EQ(cible.Nombre, 0u);
    EXPECT_EQ(cible.Capacite, 5u);
}

// Emptied in place: the block of twelve kept, every slot zero; a list without a block gets the first one.
TEST(ListeCardinaux, EmptyingKeepsTheBlock)
{
    Liste pleine{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Leaves a slot beyond Nombre that once held 12, so the zero check over the whole capacity
    // covers slots outside the count too.
    SupprimerDeListeALaPosition(12, pleine);
    const uint32_t* bloc = pleine.Elements;
    const uint32_t capacite = pleine.Capacite;
    ViderListeCardinaux(pleine);
    EXPECT_EQ(pleine.Nombre, 0u);
    EXPECT_EQ(pleine.Elements, bloc);
    EXPECT_EQ(pleine.Capacite, capacite);
    EXPECT_EQ(std::count(pleine.Elements, pleine.Elements + pleine.Capacite, 0u), capacite);
    Liste vide;
    ViderListeCardinaux(vide);
    EXPECT_NE(vide.Elements, nullptr);
    EXPECT_EQ(vide.Capacite, 5u);
    EXPECT_EQ(vide.Nombre, 0u);
}

TEST(ListeCardinaux, TemporaryListStartsFreshOrAsACopyOfItsOwn)
{
    Liste source{1, 2, 3};
    {
        const TListeCardinauxTemporaire fraiche;
        EXPECT_EQ(fraiche.L.Capacite, 5u);
        EXPECT_EQ(fraiche.L.Nombre, 0u);
        TListeCardinauxTemporaire copie(source);
        EXPECT_NE(copie.L.Elements, source.Elements);
        // Appending to the copy must leave the source at three elements, as checked after the
        // scope.
        AjouterEnFinDeListe(4, copie.L);
        EXPECT_EQ(copie.L.Nombre, 4u);
    } // the leak checker watches both blocks
    EXPECT_EQ(source.Valeurs(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(ZonesMemoire, ZeroFilledBlocks)
{
    EXPECT_EQ(AllouerZoneRemplieDeZeros(0), nullptr);
    void* bloc = AllouerZoneRemplieDeZeros(4);
    // Marks the last byte of the old size: growing from 4 to 8 must keep it and fill bytes 4 to 7
    // with zeros.
    static_cast<uint8_t*>(bloc)[3] = 7;
    RedimensionnerZone(bloc, 4, 8);
    const auto* octets = static_cast<const uint8_t*>(bloc);
    EXPECT_EQ(octets[3], 7);
    EXPECT_EQ(octets[7], 0);
    // Resizing to zero frees the block and sets the caller's pointer to null, matching what an
    // allocation of size zero returns.
    RedimensionnerZone(bloc, 8, 0);
    EXPECT_EQ(bloc, nullptr);
    bloc = AllouerZoneRemplieDeZeros(2);
    LibererZone(bloc, 2);
    EXPECT_EQ(bloc, nullptr);
}
