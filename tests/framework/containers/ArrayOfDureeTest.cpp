/*
 * Checks arrays of durations, counted in days, in their contiguous, paged and fixed forms. Values
 * are compared with a tolerance, which governs duplicates, order and equality between arrays. The
 * other tests fix the stored bytes, the rebuilding of an array from its class name and the text of
 * its trace.
 */
#include <gtest/gtest.h>

#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayOfDuree.h"
#include "framework/base/Streams.h"

namespace {

TypeDureeStockee Jours(double jours)
{
    return TypeDureeStockee(jours);
}

std::vector<uint8_t> Octets(TBinaryFormatter& f)
{
    // The cast relies on the formatter having been built without a stream of its caller's, in
    // which case it writes to a memory stream.
    return static_cast<TMemoryStream&>(f.Flux()).Octets();
}

} // namespace

TEST(ArrayOfDuree, ToleranceDecidesDuplicatesAndOrder)
{
    TArrayOfDuree a;
    a.SetAvecDoublons(false);
    a.SetToujoursTrie(true);
    EXPECT_EQ(a.Ajouter(Jours(0.5)), 0);
    // Ajouter returns the rank taken in the sorted array: -0.25 goes before 0.5 and gets rank 0.
    EXPECT_EQ(a.Ajouter(Jours(-0.25)), 0);
    EXPECT_EQ(a.Ajouter(Jours(2)), 2);
    // Within the tolerance of one already present: refused; just beyond it: kept, in order.
    EXPECT_EQ(a.Ajouter(Jours(0.5 + 1e-13)), -1);
    // This value is 1e-12 away from 2 and still counts as equal to it.
    EXPECT_EQ(a.Ajouter(Jours(2 * (1 + 5e-13))), -1);
    EXPECT_EQ(a.Ajouter(Jours(0.5 + 1e-9)), 2);
    EXPECT_TRUE(a.Contient(Jours(0.5 - 1e-13)));
    EXPECT_FALSE(a.Contient(Jours(1)));
    // Two of the six additions were refused, which leaves -0.25, 0.5, 0.5 + 1e-9 and 2.
    ASSERT_EQ(a.NombreElements(), 4);
    EXPECT_EQ(a.Element(0).Valeur, -0.25);
    EXPECT_EQ(a.Element(1).Valeur, 0.5);
    EXPECT_EQ(a.Element(3).Valeur, 2.0);

    TArrayOfDuree b;
    b.AjouterTableau(a);
    // The arrays now differ by 1e-13 at rank 3, and the comparison between arrays must absorb that
    // too.
    b.EcrireElement(Jours(2 + 1e-13), 3);
    EXPECT_EQ(b.ComparerTableau(a), 0);
}

TEST(ArrayOfDuree, StoredFormIsTheEightByteDuration)
{
    TArrayOfDuree a(2, true, false);
    a.EcrireElement(Jours(1.5), 0);
    a.EcrireElement(Jours(-0.25), 1);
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
        0x02, 0x00, 0x00, 0x00, // NombreElements
        0x01, 0x01,             // occupancy
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, // place 0: 1.5
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0xBF, // place 1: -0.25
    };
    EXPECT_EQ(Octets(f), attendu);

    // Cut anywhere, including inside a duration: refused.
    for (size_t n = 0; n < attendu.size(); ++n) {
        TMemoryStream flux(std::vector<uint8_t>(attendu.begin(), attendu.begin() + static_cast<std::ptrdiff_t>(n)));
        TBinaryFormatter lecteur(&flux);
        TArrayOfDuree b;
        EXPECT_THROW(b.Deserialiser(lecteur, nullptr), EReadError) << n;
    }
}

TEST(ArrayOfDuree, RecreatedByClassName)
{
    TPagedArrayOfDuree a(2, true, false);
    // With pages of two places, place 3 lies on the second page; the empty places before it do not
    // count as elements.
    a.EcrireElement(Jours(0.75), 3);
    TBinaryFormatter f;
    f.EcrireObjet(&a, nullptr);
    f.SetPosition(0);
    auto b = LireObjetDe<TPagedArrayOfDuree>(f);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->NombreElements(), 1);
    EXPECT_EQ(b->LireElement(3).Valeur, 0.75);
    EXPECT_EQ(b->LireElement(3).Interface, nullptr);

    // In a fixed array both places count from the start, so place 0, never written, reads back as
    // 0.0.
    TFixedArrayOfDuree fixe(2, false);
    fixe.EcrireElement(Jours(1.0 / 24), 1);
    TBinaryFormatter g;
    g.EcrireObjet(&fixe, nullptr);
    g.SetPosition(0);
    auto c = LireObjetDe<TFixedArrayOfDuree>(g);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NombreElements(), 2);
    EXPECT_EQ(c->Element(0).Valeur, 0.0);
    EXPECT_EQ(c->Element(1).Valeur, 1.0 / 24);

    // Rebuilding an object by name needs its class in this registry, so the three forms must be
    // registered.
    for (const char* nom : {"TArrayOfDuree", "TPagedArrayOfDuree", "TFixedArrayOfDuree"})
        EXPECT_NE(TGestionnaireNomsDeClasse::Classe(nom), nullptr) << nom;
}

TEST(ArrayOfDuree, TraceShowsTheDebuggingText)
{
    TArrayOfDuree a;
    a.Ajouter(Jours(1.5));
    a.Ajouter(Jours(-0.25));
    TCustomTraceur t;
    // The text is compared to the character, spaces and CR LF included. The fraction of a day
    // becomes hours: 0.25 × 24 = 6.
    EXPECT_EQ(a.TracerElements(0, &t), "TypeDureeStockee\r\n"
                                       "  Valeur = 1.5 soit 1 jour 12 heures\r\n"
                                       "TypeDureeStockee\r\n"
                                       "  Valeur = -0.25 soit-  6 heures\r\n");
}
