/*
 * Checks the stored form of integer arrays byte by byte, then reads it back in the contiguous,
 * paged and fixed forms. A header and one occupancy flag per place come before the occupied
 * places, each written as its number and its value. Forged or shortened streams must be refused
 * with EReadError. The tests also fix how places and ranks are counted, which differs between the
 * forms.
 */
#include <gtest/gtest.h>

#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfObject.h"
#include "framework/base/Streams.h"

namespace {

std::vector<uint8_t> OctetsDuFormateur(TBinaryFormatter& f)
{
    return static_cast<TMemoryStream&>(f.Flux()).Octets();
}

} // namespace

TEST(ArrayStoredForm, ContiguousBytes)
{
    TArrayOfCardinal a(4, true, false);
    a.EcrireElement(7, 0);
    // Places 1 and 3 stay empty, so the flags read 1, 0, 1, 0 and two elements are written.
    a.EcrireElement(9, 2);
    a.SetTriInverse(true); // not stored
    TBinaryFormatter f;
    a.Serialiser(f, nullptr);
    const std::vector<uint8_t> attendu{
        0x00,                   // LibererElements
        0x04, 0x00, 0x00, 0x00, // capacity
        0x01,                   // AvecDoublons
        0x00,                   // ToujoursTrie
        0x04, 0x00, 0x00, 0x00, // ElementsParPage
        0x01,                   // Dynamique
        0x00, 0x00, 0x00, 0x00, // CritereTri
        0xFF, 0xFF, 0xFF, 0x7F, // TailleMaximale
        0x02, 0x00, 0x00, 0x00, // NombreElements
        0x01, 0x00, 0x01, 0x00, // occupancy
        0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, // place 0: 7
        0x02, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, // place 2: 9
    };
    EXPECT_EQ(OctetsDuFormateur(f), attendu);

    f.SetPosition(0);
    TArrayOfCardinal b;
    b.Deserialiser(f, nullptr);
    EXPECT_EQ(b.NombreTotalElements(), 4);
    EXPECT_EQ(b.NombreElements(), 2);
    EXPECT_EQ(b.LireElement(2), 9u);
    EXPECT_TRUE(b.PlaceVide(1));
    EXPECT_FALSE(b.TriInverse());
    // The arrays compare as equal although a sorts in reverse and b does not.
    EXPECT_EQ(b.ComparerTableau(a), 0);
}

TEST(ArrayStoredForm, PagedAndObjectsByClassName)
{
    TPagedArrayOfCardinal a(4, true, false);
    a.EcrireElement(1, 0);
    a.EcrireElement(2, 9);
    // With four places per page, place 9 falls on the third page (9 / 4 = 2), which makes 3 pages
    // and 12 places.
    EXPECT_EQ(a.NombrePages(), 3);
    EXPECT_EQ(a.NombreTotalElements(), 12);
    // Ranks count occupied places alone, so the second element, rank 1, is the one at place 9.
    EXPECT_EQ(a.PlaceDeRang(1), 9);
    EXPECT_EQ(a.RangDePlace(9), 1);

    TBinaryFormatter f;
    f.EcrireObjet(&a, nullptr);
    f.SetPosition(0);
    auto b = LireObjetDe<TPagedArrayOfCardinal>(f);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->NombrePages(), 3);
    EXPECT_EQ(b->NombreElements(), 2);
    EXPECT_EQ(b->LireElement(9), 2u);
    // The middle page held nothing and comes back without any places.
    EXPECT_EQ(b->PageA(1).NombreTotalElements(), 0);

    // Once place 9 is cleared, the empty pages at the end go too, leaving the page that holds
    // place 0.
    a.Effacer(9, true);
    EXPECT_EQ(a.NombrePages(), 1);
}

TEST(ArrayStoredForm, ForgedCountsAreRefused)
{
    TArrayOfCardinal a(4, true, false);
    a.Ajouter(5);
    TBinaryFormatter f;
    a.Serialiser(f, nullptr);
    const std::vector<uint8_t> bon = OctetsDuFormateur(f);
    struct Cas {
        // Offset in the stored form: 1 is the capacity, 7 the page size, 20 the element count and
        // 28 the first place number, after four occupancy flags.
        size_t position;
        std::vector<uint8_t> octets;
    };
    // A capacity far beyond the stream, a page size of 0, a count that the flags deny, a place
    // outside the capacity, and a stream cut short.
    for (const Cas& c : {Cas{1, {0xFF, 0xFF, 0xFF, 0x7F}}, Cas{7, {0, 0, 0, 0}}, Cas{20, {3, 0, 0, 0}},
                         Cas{28, {0x40, 0, 0, 0}}}) {
        std::vector<uint8_t> forge = bon;
        std::copy(c.octets.begin(), c.octets.end(), forge.begin() + static_cast<std::ptrdiff_t>(c.position));
        TMemoryStream flux(forge);
        TBinaryFormatter lecteur(&flux);
        TArrayOfCardinal b;
        EXPECT_THROW(b.Deserialiser(lecteur, nullptr), EReadError) << c.position;
    }
    // Each proper prefix of the valid form is tried, from the empty stream to the one lacking its
    // last byte.
    for (size_t n = 0; n < bon.size(); ++n) {
        TMemoryStream flux(std::vector<uint8_t>(bon.begin(), bon.begin() + static_cast<std::ptrdiff_t>(n)));
        TBinaryFormatter lecteur(&flux);
        TArrayOfCardinal b;
        EXPECT_THROW(b.Deserialiser(lecteur, nullptr), EReadError) << n;
    }
}

TEST(FixedArray, AllPlacesOccupied)
{
    TFixedArrayOfCardinal a(5, false);
    EXPECT_EQ(a.NombreElements(), 5);
    EXPECT_EQ(a.NombreTotalElements(), 5);
    EXPECT_EQ(a.TailleMaximale(), 5);
    EXPECT_EQ(a.Element(4), 0u);
    // The five places are already taken, so the new element gets rank 5 and the array grows to
    // six.
    EXPECT_EQ(a.Ajouter(7), 5);
    EXPECT_EQ(a.NombreElements(), 6);
    EXPECT_EQ(a.NombreTotalElements(), 6);
    // With false as second argument, Vider resets the values to 0 and keeps the six places.
    a.Vider();
    EXPECT_EQ(a.NombreElements(), 6);
    EXPECT_EQ(a.Element(5), 0u);

    TFixedArrayOfCardinal b(3, true);
    // With true, Vider removes the places themselves. Writing at place 1 afterwards creates places
    // 0 and 1, and both count.
    b.Vider();
    EXPECT_EQ(b.NombreTotalElements(), 0);
    EXPECT_EQ(b.NombreElements(), 0);
    b.EcrireElement(4, 1);
    EXPECT_EQ(b.NombreElements(), 2);
}

TEST(ArrayStoredForm, FixedArrayReadsBackAndRefusesAPlaceTwice)
{
    TFixedArrayOfCardinal a(3, false);
    a.EcrireElement(5, 0);
    a.EcrireElement(6, 1);
    a.EcrireElement(7, 2);
    TBinaryFormatter f;
    a.Serialiser(f, nullptr);
    std::vector<uint8_t> octets = OctetsDuFormateur(f);

    f.SetPosition(0);
    TFixedArrayOfCardinal b(3, false);
    b.Deserialiser(f, nullptr);
    EXPECT_EQ(b.NombreElements(), 3);
    EXPECT_EQ(b.LireElement(2), 7u);
    EXPECT_EQ(b.ComparerTableau(a), 0);

    // The same place given twice in the stream is a forged one.
    const size_t derniere = octets.size() - 8;
    // The last element takes 8 bytes, four for its place and four for its value. Changing the low
    // byte from 2 to 1 gives place 1 twice while the count stays right.
    octets[derniere] = 0x01;
    TBinaryFormatter g;
    static_cast<TMemoryStream&>(g.Flux()).Write(octets.data(), static_cast<int32_t>(octets.size()));
    g.SetPosition(0);
    TFixedArrayOfCardinal c(3, false);
    EXPECT_THROW(c.Deserialiser(g, nullptr), EReadError);
}
