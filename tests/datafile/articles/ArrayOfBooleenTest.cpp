#include <gtest/gtest.h>

#include "datafile/articles/ArrayOfBooleen.h"
#include "framework/base/Streams.h"

TEST(ArrayOfBooleen, ElementOrderTextAndTrace)
{
    struct Cas {
        bool a, b;
        int32_t attendu;
    };
    for (const Cas& c : {Cas{false, true, -1}, Cas{true, false, 1}, Cas{true, true, 0}, Cas{false, false, 0}})
        EXPECT_EQ(TMethodesBooleen::Comparer(c.a, c.b, 0, 0), c.attendu) << c.a << c.b;

    TCustomTraceur t;
    EXPECT_EQ(TMethodesBooleen::Tracer(true, 0, t), "Booleen\r\n  Valeur = True\r\n");
    EXPECT_EQ(TMethodesBooleen::Tracer(false, 0, t), "Booleen\r\n  Valeur = False\r\n");

    // Sorted without duplicates, false comes first whatever the order of insertion.
    TArrayOfBooleen a(32, true, false);
    a.SetAvecDoublons(false);
    a.SetToujoursTrie(true);
    for (bool v : {true, false, true, false})
        a.Ajouter(v);
    ASSERT_EQ(a.NombreElements(), 2);
    EXPECT_FALSE(a.Element(0));
    EXPECT_TRUE(a.Element(1));
}

TEST(ArrayOfBooleen, FixedAndPagedShapes)
{
    TFixedArrayOfBooleen f(5, false);
    EXPECT_EQ(f.NombreElements(), 5);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_FALSE(f.Element(i));
    f.EcrireElement(true, 3);
    f.SetNombreTotalElements(7); // kept slots keep their values, new ones are false
    EXPECT_EQ(f.NombreElements(), 7);
    EXPECT_TRUE(f.Element(3));
    EXPECT_FALSE(f.Element(6));
    f.Vider();
    EXPECT_EQ(f.NombreElements(), 7);
    EXPECT_FALSE(f.Element(3));

    TFixedArrayOfBooleen owning(5, true);
    owning.Vider();
    EXPECT_EQ(owning.NombreElements(), 0);

    TPagedArrayOfBooleen p(32, true, false);
    p.EcrireElement(true, 40);
    EXPECT_EQ(p.NombrePages(), 2);
    EXPECT_EQ(p.NombreTotalElements(), 64);
    EXPECT_EQ(p.NombreElements(), 1);
    EXPECT_TRUE(p.LireElement(40));
    EXPECT_EQ(p.PageA(1).NombreElements(), 1);
}

TEST(ArrayOfBooleen, StoredBytesAndReadBackByClassName)
{
    TArrayOfBooleen a(2, true, false);
    a.EcrireElement(true, 1);
    TBinaryFormatter f;
    a.Serialiser(f, nullptr);
    const std::vector<uint8_t> attendu{
        0x00,                   // LibererElements
        0x02, 0x00, 0x00, 0x00, // capacity
        0x01,                   // AvecDoublons
        0x00,                   // ToujoursTrie
        0x02, 0x00, 0x00, 0x00, // ElementsParPage
        0x01,                   // Dynamique
        0x00, 0x00, 0x00, 0x00, // CritereTri
        0xFF, 0xFF, 0xFF, 0x7F, // TailleMaximale
        0x01, 0x00, 0x00, 0x00, // NombreElements
        0x00, 0x01,             // occupancy, one byte a place
        0x01, 0x00, 0x00, 0x00, 0x01, // place 1: true, one byte
    };
    EXPECT_EQ(static_cast<TMemoryStream&>(f.Flux()).Octets(), attendu);

    for (TCustomArray* tableau : std::initializer_list<TCustomArray*>{
             &a, new TPagedArrayOfBooleen(4, true, false), new TFixedArrayOfBooleen(3, false)}) {
        std::unique_ptr<TCustomArray> libere(tableau == &a ? nullptr : tableau);
        TBinaryFormatter g;
        g.EcrireObjet(tableau, nullptr);
        g.SetPosition(0);
        std::unique_ptr<TCustomArray> lu;
        EXPECT_NO_THROW(lu = LireObjetDe<TCustomArray>(g)) << tableau->ClassName();
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->ClassName(), tableau->ClassName());
        EXPECT_EQ(lu->NombreElements(), tableau->NombreElements());
        EXPECT_EQ(lu->ComparerTableau(*tableau), 0);
    }

    // A stream cut inside the last value is refused.
    std::vector<uint8_t> court = attendu;
    court.pop_back();
    TMemoryStream flux(court);
    TBinaryFormatter lecteur(&flux);
    TArrayOfBooleen b;
    EXPECT_THROW(b.Deserialiser(lecteur, nullptr), EReadError);
}
