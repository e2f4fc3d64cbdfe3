/*
 * Checks the arrays of numbers, dates and texts where their element types differ: how close two
 * values must be to count as equal, how texts compare, how values are traced and how they are
 * stored. Comparison rules are tested directly on the method classes or through an array that
 * refuses duplicates, where -1 means the value was found equal to one already held.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/base/FormatSettings.h"
#include "framework/containers/ArrayOfDouble.h"
#include "framework/containers/ArrayOfInt64.h"
#include "framework/containers/ArrayOfReal.h"
#include "framework/containers/ArrayOfSingle.h"
#include "framework/containers/ArrayOfString.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayOfWideString.h"
#include "framework/base/Streams.h"

TEST(ScalairesTableaux, TolerancesByType)
{
    TArrayOfDouble d;
    d.SetAvecDoublons(false);
    d.Ajouter(1.0);
    // A gap of 0.0000000005 counts as equal and one of 0.000000002 does not.
    EXPECT_EQ(d.Ajouter(1.0000000005), -1);
    EXPECT_GE(d.Ajouter(1.000000002), 0);
    d.Ajouter(0.3);
    // In binary 0.1 + 0.2 is slightly more than 0.3, so an exact comparison would miss it.
    EXPECT_TRUE(d.Contient(0.1 + 0.2));

    struct Cas {
        double a, b;
        int32_t attendu;
    } reels[] = {
        {1000000, 1000000.0000005, 0}, {1, 1.000000000002, -1}, {0, 0.0000000000005, 0}, {2, 1, 1},
    };
    for (const Cas& c : reels)
        EXPECT_EQ(TMethodesReal::Comparer(c.a, c.b, 0, 0), c.attendu) << c.a << " " << c.b;

    EXPECT_EQ(TMethodesSingle::Comparer(0.001f, 0.0010000005f, 0, 0), 0);
    EXPECT_EQ(TMethodesSingle::Comparer(1.0f, std::nextafter(1.0f, 2.0f), 0, 0), -1);
    // One millisecond, as a fraction of a day, is enough to order two dates.
    EXPECT_EQ(TMethodesTDateTime::Comparer(45000.5, 45000.5 + 1.0 / 86400000, 0, 0), -1);

    TArrayOfInt64 n;
    n.SetToujoursTrie(true);
    n.Ajouter(0);
    n.Ajouter(-1);
    EXPECT_EQ(n[0], -1);
}

TEST(ScalairesTableaux, TextsCompareCaseIgnoredAccentsKept)
{
    TArrayOfString s;
    s.SetAvecDoublons(false);
    s.Ajouter("abc");
    EXPECT_EQ(s.Ajouter("ABC"), -1);
    s.Ajouter("ete");
    EXPECT_GE(s.Ajouter("été"), 0);

    TArrayOfWideString w;
    w.SetAvecDoublons(false);
    w.Ajouter(u"Élève");
    EXPECT_EQ(w.Ajouter(u"éLÈVE"), -1);
    EXPECT_GE(w.Ajouter(u"Eleve"), 0);

    // The array keeps its own copy, released as it goes (the sanitizer checks no hold remains).
    std::string texte = "salle";
    TArrayOfString t;
    t.Ajouter(texte);
    t.Ajouter("b");
    t.Ajouter("c");
    // Changing the original afterwards must not reach the array.
    texte[0] = 'S';
    EXPECT_EQ(t[0], "salle");
    t.Retirer("b");
    t.SetElement(0, "autre");
    EXPECT_EQ(t[1], "c");
    t.Vider();
}

TEST(ScalairesTableaux, TracesAndStoredForms)
{
    // Sets the decimal comma expected in the next trace, so it has to come first.
    RestoreFrenchFormatSettings();
    TCustomTraceur tr;
    // Widened to double, 0.1f is no longer 0.1, and the trace shows those extra digits.
    EXPECT_NE(TMethodesSingle::Tracer(0.1f, 0, tr).find("0,100000001490116"), std::string::npos);
    EXPECT_NE(TMethodesInt64::Tracer(-42, 0, tr).find("-42"), std::string::npos);
    const double jour = 45000; // 14/03/2023
    // Half a second does not change the text, but half a day does.
    EXPECT_EQ(TexteDateHeure(jour), TexteDateHeure(jour + 0.5 / 86400));
    EXPECT_NE(TexteDateHeure(jour + 0.5), TexteDateHeure(jour));
    EXPECT_NE(TMethodesWideString::Tracer(u"a\u4E2Db", 0, tr).find("a?b"), std::string::npos);

    TArrayOfSingle a(4, true, false);
    a.Ajouter(0.1f);
    TBinaryFormatter f;
    TMethodesSingle::Ecrire(0.1f, f, nullptr);
    // A single takes eight bytes in the stream. Widening it is exact, so it reads back equal.
    EXPECT_EQ(f.GetPosition(), 8);
    f.SetPosition(0);
    EXPECT_EQ(TMethodesSingle::Lire(f, nullptr), 0.1f);

    TBinaryFormatter g;
    g.EcrireObjet(&a, nullptr);
    g.SetPosition(0);
    auto lu = LireObjetDe<TArrayOfSingle>(g);
    ASSERT_EQ(lu->NombreElements(), 1);
    EXPECT_EQ(lu->Element(0), 0.1f);

    TArrayOfWideString w;
    w.Ajouter(u"\u4E2D");
    TBinaryFormatter h;
    h.EcrireObjet(&w, nullptr);
    h.SetPosition(0);
    // The stored form keeps a character that the trace replaces with a question mark.
    EXPECT_EQ(LireObjetDe<TArrayOfWideString>(h)->Element(0), u"\u4E2D");
}
