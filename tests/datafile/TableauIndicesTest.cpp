/*
 * Checks a growable array of unsigned 32-bit values by comparing its contents with literal lists
 * or with what std::set computes. Positions start at 1, and the tests watch the room as well as
 * the element count: room is taken and given back in whole pages, whose size is set at
 * construction. Tests that need ascending contents build them with AjouterTrie; those that need
 * disorder or repeats append through Remplir or Ajouter. The closing tests cover the binary form,
 * creation by class name and the trace text.
 */
#include "datafile/TableauIndices.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/base/Streams.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

// Reads positions 1 to NombreElements inclusive, so one comparison checks both the values and
// their count. Spare room past the last element is not read.
std::vector<uint32_t> Valeurs(const TTableauIndices& t)
{
    std::vector<uint32_t> v;
    for (int32_t i = 1; i <= t.NombreElements; ++i)
        v.push_back(t.Element(i));
    return v;
}

// Appends in the order given, neither sorting nor dropping repeats, which is how a test obtains
// contents such as {4, 1, 4, 9, 1, 2}.
void Remplir(TTableauIndices& t, std::initializer_list<uint32_t> valeurs)
{
    for (uint32_t v : valeurs)
        t.Ajouter(v);
}

TEST(TableauIndices, SortedInsertionKeepsOneOfEachValue)
{
    TTableauIndices t(16);
    EXPECT_TRUE(t.AjouterTrie(5));
    EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{5}));
    t.AjouterTrie(9);
    t.AjouterTrie(3);
    // False tells that 5 was already present; the list checked next still holds it once.
    EXPECT_FALSE(t.AjouterTrie(5));
    EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{3, 5, 9}));
    EXPECT_TRUE(t.AjouterTrie(4));
    EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{3, 4, 5, 9}));
    EXPECT_TRUE(t.AjouterTrieAvecDoublons(4));
    EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{3, 4, 4, 5, 9}));
    // The result tells whether the value was found: 4 is there, 6 was never inserted.
    EXPECT_TRUE(t.Supprimer(4));
    EXPECT_FALSE(t.Supprimer(6));
    // These values lie on both sides of the sign bit. Compared as signed numbers, 0x80000000 and
    // 0xFFFFFFFF would come before 1, so the expected order holds only with unsigned comparison.
    TTableauIndices u(16);
    u.AjouterTrie(0xFFFFFFFFu);
    u.AjouterTrie(1);
    u.AjouterTrie(0x80000000u);
    u.AjouterTrie(0x7FFFFFFFu);
    EXPECT_EQ(Valeurs(u), (std::vector<uint32_t>{1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}));
}

TEST(TableauIndices, RoomGrowsAndShrinksByWholeSteps)
{
    TTableauIndices t(16);
    for (uint32_t v = 1; v <= 16; ++v)
        t.AjouterTrie(v);
    // Sixteen elements fill the first page exactly; the second is taken by the seventeenth, not in
    // advance.
    EXPECT_EQ(t.NombreMaxElements, 16);
    t.AjouterTrie(17);
    EXPECT_EQ(t.NombreMaxElements, 32);
    t.Supprimer(17);
    EXPECT_EQ(t.NombreMaxElements, 16);
    // Value 16 alone remains after these fifteen removals, and one element is enough to keep its
    // page. Removing it by position then brings the room down to 0.
    for (uint32_t v = 1; v <= 15; ++v)
        t.Supprimer(v);
    EXPECT_EQ(t.NombreMaxElements, 16);
    t.SupprimerPosition(1);
    EXPECT_EQ(t.NombreMaxElements, 0);
    EXPECT_EQ(t.NombreElements, 0);
    // Growth from no room at all still uses the page size given at construction, 16.
    EXPECT_TRUE(t.Ajouter(8));
    EXPECT_EQ(t.NombreMaxElements, 16);
}

TEST(TableauIndices, InsertingBeyondTheEndFillsWithZeros)
{
    TTableauIndices t(4);
    Remplir(t, {11, 12});
    // Position 5 is past the two elements, so positions 3 and 4 become zeros. Five elements need
    // two pages of 4, hence a room of 8.
    EXPECT_TRUE(t.Inserer(7, 5));
    EXPECT_EQ(Valeurs(t), (std::vector<uint32_t>{11, 12, 0, 0, 7}));
    EXPECT_EQ(t.NombreMaxElements, 8);
    TTableauIndices vide(16);
    EXPECT_TRUE(vide.Inserer(7, 5));
    EXPECT_EQ(Valeurs(vide), (std::vector<uint32_t>{0, 0, 0, 0, 7}));
    // Position 2 lies inside the array this time: nothing is overwritten, and the elements from
    // there on move one place to the right.
    EXPECT_TRUE(vide.Inserer(3, 2));
    EXPECT_EQ(Valeurs(vide), (std::vector<uint32_t>{0, 3, 0, 0, 0, 7}));
    EXPECT_FALSE(vide.Inserer(1, 0));
    EXPECT_EQ(vide.NombreElements, 6);
}

TEST(TableauIndices, SetOperations)
{
    // One row gives two ascending operands and the expected results. The difference is a without
    // b, and inclus asks whether a lies within b, so swapping the operands changes both.
    struct Cas {
        std::vector<uint32_t> a, b, union_, difference, commun;
        bool inclus, intersecte;
    };
    // The empty operands fix the conventions: an empty array is included in the other one yet
    // intersects nothing, and a non-empty array is not included in an empty one.
    const Cas cas[] = {
        {{1, 4, 9}, {2, 4, 10, 11}, {1, 2, 4, 9, 10, 11}, {1, 9}, {4}, false, true},
        {{1, 2, 3}, {2, 5}, {1, 2, 3, 5}, {1, 3}, {2}, false, true},
        {{2, 3}, {1, 2, 3}, {1, 2, 3}, {}, {2, 3}, true, true},
        {{2, 4}, {1, 2, 3}, {1, 2, 3, 4}, {4}, {2}, false, true},
        {{}, {1, 2}, {1, 2}, {}, {}, true, false},
        {{5, 6}, {}, {5, 6}, {5, 6}, {}, false, false},
        {{7, 20}, {1, 30}, {1, 7, 20, 30}, {7, 20}, {}, false, false},
    };
    for (const Cas& c : cas) {
        TTableauIndices a(16), b(16);
        for (uint32_t v : c.a)
            a.AjouterTrie(v);
        for (uint32_t v : c.b)
            b.AjouterTrie(v);
        EXPECT_EQ(a.EstInclusDans(b), c.inclus);
        EXPECT_EQ(a.Intersecte(b), c.intersecte);
        EXPECT_EQ(Valeurs(*a.Intersection(b)), c.commun);
        // Union and Soustraire change the array they are called on, so each gets its own copy of a
        // and the second does not start from the first one's result.
        TTableauIndices u(16), d(16);
        u.Assigner(a);
        u.Union(b);
        EXPECT_EQ(Valeurs(u), c.union_);
        d.Assigner(a);
        d.Soustraire(b);
        EXPECT_EQ(Valeurs(d), c.difference);
        EXPECT_EQ(Valeurs(b), c.b); // the other array never changes
    }
}

TEST(TableauIndices, UnionIntoAFreshArrayTakesTheOthersRoom)
{
    TTableauIndices autre(512);
    for (uint32_t v = 1; v <= 20; ++v)
        autre.AjouterTrie(v * 2);
    TTableauIndices t(16);
    // The receiver is empty, so it ends with the other array's room of 512, while its own page
    // size stays 16 for later growth.
    t.Union(autre);
    EXPECT_EQ(t.NombreMaxElements, 512);
    EXPECT_EQ(t.TaillePage, 16);
    EXPECT_EQ(Valeurs(t), Valeurs(autre));

    TTableauIndices d(16);
    Remplir(d, {4, 1, 4, 9, 1, 2});
    // The first occurrence of each value stays where it was and nothing is sorted: {4, 1, 4, 9, 1,
    // 2} gives {4, 1, 9, 2}.
    d.SupprimerDoublons();
    EXPECT_EQ(Valeurs(d), (std::vector<uint32_t>{4, 1, 9, 2}));
    EXPECT_EQ(d.NombreMaxElements, 16);

    // Out of order, the merge inserts in front of the first greater element it meets.
    TTableauIndices x(16), y(16);
    Remplir(x, {5, 1});
    y.Ajouter(3);
    x.Union(y);
    EXPECT_EQ(Valeurs(x), (std::vector<uint32_t>{3, 5, 1}));
}

TEST(TableauIndices, LongUnionsAndDifferencesAgreeWithSets)
{
    // A fixed seed makes each run draw the same values, so a failure can be replayed.
    std::mt19937 alea(7);
    for (int tour = 0; tour < 50; ++tour) {
        std::set<uint32_t> sa, sb;
        TTableauIndices a(16), b(512);
        for (int i = 0; i < 300; ++i) {
            uint32_t v = alea() % 1000;
            sa.insert(v);
            a.AjouterTrie(v);
            uint32_t w = alea() % 1000;
            sb.insert(w);
            b.AjouterTrie(w);
        }
        TTableauIndices u(16);
        u.Assigner(a);
        u.Union(b);
        std::set<uint32_t> su = sa;
        su.insert(sb.begin(), sb.end());
        ASSERT_EQ(Valeurs(u), std::vector<uint32_t>(su.begin(), su.end()));
        // The room must remain a multiple of the receiver's page of 16 although b works in pages
        // of 512. The spare part is bounded too: less than two pages plus the 300 values that b
        // can hold at most.
        ASSERT_EQ(u.NombreMaxElements % 16, 0);
        ASSERT_GE(u.NombreMaxElements, u.NombreElements);
        ASSERT_LT(u.NombreMaxElements - u.NombreElements, 2 * 16 + 300);
        // Taking b away from the union of a and b leaves the values of a that b lacks, not a
        // itself.
        u.Soustraire(b);
        std::vector<uint32_t> diff;
        for (uint32_t v : sa)
            if (!sb.count(v))
                diff.push_back(v);
        ASSERT_EQ(Valeurs(u), diff);
    }
}

TEST(TableauIndices, SerialisedFormIsTheCountThenTheElements)
{
    TTableauIndices t(16);
    Remplir(t, {3, 0x01020304u});
    TMemoryStream flux;
    {
        TBinaryFormatter f(&flux);
        t.Ecrire(f, nullptr);
    }
    // The count and each element take four bytes, lowest byte first: 2 is written 2, 0, 0, 0 and
    // 0x01020304 is written 4, 3, 2, 1.
    EXPECT_EQ(flux.Octets(), (std::vector<uint8_t>{2, 0, 0, 0, 3, 0, 0, 0, 4, 3, 2, 1}));

    std::vector<uint8_t> octets{20, 0, 0, 0};
    for (uint8_t i = 1; i <= 20; ++i)
        octets.insert(octets.end(), {i, 0, 0, 0});
    // An array built with a page size of 0 must also come out of the reading with pages of 16;
    // twenty elements then occupy two pages, a room of 32.
    for (int32_t pas : {16, 0}) {
        TMemoryStream entree(octets);
        TBinaryFormatter f(&entree);
        TTableauIndices lu(pas);
        // Cleared beforehand so that the check below proves that reading sets it again.
        lu.Actif = false;
        lu.Lire(f, nullptr);
        EXPECT_EQ(lu.NombreElements, 20);
        EXPECT_EQ(lu.NombreMaxElements, 32);
        EXPECT_EQ(lu.TaillePage, 16);
        EXPECT_TRUE(lu.Actif);
        EXPECT_EQ(lu.Element(20), 20u);
    }
}

TEST(TableauIndices, ShortOrCraftedStreamsAreRefused)
{
    const std::vector<std::vector<uint8_t>> flux = {
        {3, 0, 0, 0, 1, 0, 0, 0},  // three elements announced, one present
        {0xFF, 0xFF, 0xFF, 0x7F},  // a huge count with nothing behind it
        {0xFF, 0xFF, 0xFF, 0xFF},  // a negative count
        {1, 0},                    // not even a count
    };
    // The count cannot be believed before the bytes behind it are checked: 0x7FFFFFFF elements
    // would need about 8 GB.
    for (const auto& octets : flux) {
        TMemoryStream entree(octets);
        TBinaryFormatter f(&entree);
        TTableauIndices t(16);
        t.Ajouter(5);
        EXPECT_THROW(t.Lire(f, nullptr), EReadError);
    }
}

TEST(TableauIndices, RegisteredForReCreationByName)
{
    TClassRef classe = TGestionnaireNomsDeClasse::Classe("TTableauIndices");
    // Stops the test if the name is unknown, since the next line dereferences the class reference.
    ASSERT_NE(classe, nullptr);
    std::unique_ptr<TObject> objet(classe->NewInstance());
    EXPECT_NE(dynamic_cast<TTableauIndices*>(objet.get()), nullptr);
    EXPECT_NE(Interroger<ISerializable>(dynamic_cast<TTableauIndices*>(objet.get())), nullptr);
}

TEST(TableauIndices, Traces)
{
    TCustomTraceur traceur;
    TTableauIndices t(16);
    // Level 0 puts the elements on one line; level 1, used further down, gives each its type and
    // value.
    EXPECT_EQ(t.TracerElements(0, &traceur), "Elements = []\r\n");
    Remplir(t, {3, 17, 42});
    std::string texte = t.Tracer(0, &traceur);
    EXPECT_NE(texte.find("TTableauIndices"), std::string::npos);
    EXPECT_NE(texte.find("  TaillePage = 16"), std::string::npos);
    EXPECT_NE(texte.find("  NombreMaxElements = 16"), std::string::npos);
    EXPECT_NE(texte.find("  NombreElements = 3"), std::string::npos);
    EXPECT_NE(texte.find("  Elements = [3, 17, 42]"), std::string::npos);
    std::string detail = t.TracerElements(1, &traceur);
    EXPECT_NE(detail.find("CARDINAL"), std::string::npos);
    EXPECT_NE(detail.find("  Valeur = 42"), std::string::npos);
    // An inactive array leaves no trace at all, not even its class name.
    t.Actif = false;
    EXPECT_EQ(t.Tracer(1, &traceur), "");
}

} // namespace
