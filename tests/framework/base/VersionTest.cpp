#include "framework/base/Version.h"

#include <gtest/gtest.h>

namespace {

// Starts from the program's version so that the name is filled in as well, then replaces the four
// numbers.
TypeVersion V(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    TypeVersion v;
    InitialiserVersionDuProgramme(v);
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    v.Construction = d;
    return v;
}

TEST(Version, ComparesFieldByFieldOverTheFirstN)
{
    TypeVersion ancienne = V(12, 0, 4, 9), nouvelle = V(12, 0, 5, 0);
    struct Cas {
        int32_t n;
        bool anterieure, egale;
    } cas[] = {{0, false, false}, {1, false, true}, {2, false, true}, {3, true, false}, {4, true, false}};
    // The first differing field decides: over three fields 4 < 5 makes the first version older,
    // and the 9 against 0 in the fourth no longer matters. With n = 0 nothing is compared and both
    // answers are false.
    for (const Cas& c : cas) {
        EXPECT_EQ(VersionAnterieure(ancienne, nouvelle, c.n), c.anterieure) << c.n;
        EXPECT_EQ(VersionsEgales(ancienne, nouvelle, c.n), c.egale) << c.n;
    }
    TypeVersion p = V(13, 0, 5, 7);
    EXPECT_TRUE(VersionAnterieureOuEgaleA(p, 13, 0, 5, 7, 4));
    EXPECT_FALSE(VersionAnterieureA(p, 13, 0, 5, 7, 4));
    EXPECT_FALSE(VersionAnterieureOuEgaleA(p, 13, 0, 5, 7, 0));
    // Numbers compare unsigned.
    EXPECT_TRUE(VersionAnterieureA(p, 0x80000000u, 0, 0, 0, 1));
    // The length of the table is the number of fields compared, so 13.0 is held against 13.1; an
    // empty table behaves like a count of 0.
    const uint32_t t[] = {13, 1};
    EXPECT_TRUE(VersionAnterieureATableau(p, t));
    EXPECT_FALSE(VersionEgaleATableau(p, t));
    EXPECT_TRUE(VersionEgaleATableau(p, std::span<const uint32_t>(t, 1)));
    EXPECT_FALSE(VersionAnterieureOuEgaleATableau(p, {}));
}

TEST(Version, Texts)
{
    TypeVersion p;
    InitialiserVersionDuProgramme(p);
    EXPECT_EQ(TexteVersionDuProgramme(), "13.0.5.7");
    EXPECT_EQ(TexteVersion(p, false, 2, "x"), "13.0");
    EXPECT_EQ(TexteVersion(p, true, 4, "version"), "VOK version 13.0.5.7");
    // For majors 12 and 13 a year replaces the first number, which still counts towards the limit:
    // 4 leaves three numbers after the dash and 1 leaves none. Major 10 keeps its plain number.
    EXPECT_EQ(LibelleVersion(p, "", "", 4), "VOK 2007 - 0.5.7");
    EXPECT_EQ(LibelleVersion(p, "", "", 1), "VOK 2007");
    EXPECT_EQ(LibelleVersion(V(12, 1, 2, 3), "v", " Pro", 3), "VOK Pro 2006 - v1.2");
    EXPECT_EQ(LibelleVersion(V(10, 2, 0, 0), "Version ", "", 2), "Version 10.2");
}

TEST(Version, ParsesDottedTexts)
{
    struct Cas {
        const char* texte;
        TypeVersion attendu;
    } cas[] = {
        {"12.x.3", V(12, 0, 3, 99)},      // a part that is no number takes its default; the build keeps its value
        {"11.2.3.4.5", V(11, 2, 3, 4)},   // parts after the fourth are ignored
        {"", V(13, 1, 1, 99)},            // the only part is empty: the major's default
        {"12.", V(12, 0, 1, 99)},         // the end closes an empty second part
        {"-1.99999999999", V(13, 0, 1, 99)},
    };
    for (const Cas& c : cas) {
        // Parts missing from the text must leave these values alone, and 99 makes that visible. In
        // "12." the second part exists but is empty, so it takes its default 0, while the revision
        // stays 1. A negative or oversized part also takes its default.
        TypeVersion v = V(1, 1, 1, 99);
        FixerNomVersion(v, "");
        LireVersion(c.texte, v);
        EXPECT_EQ(NomVersion(v), "VOK");
        EXPECT_EQ(TexteVersionComplete(v), TexteVersionComplete(c.attendu)) << c.texte;
    }
}

TEST(Version, StoredLayout)
{
    TypeVersion p;
    InitialiserVersionDuProgramme(p);
    auto o = VersionVersOctets(p);
    // The name is a length byte followed by its characters, and the numbers start at offset 256,
    // four little-endian bytes each.
    EXPECT_EQ(o[0], 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&o[1]), 3), "VOK");
    const uint8_t nombres[16] = {13, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(nombres), std::end(nombres), o.begin() + 256));
    o[259] = 0x01; // most significant byte of the major number
    // The low byte is still 13, or 0x0D, and the new top byte adds 0x01000000.
    EXPECT_EQ(VersionDepuisOctets(o.data()).Majeure, 0x0100000Du);
}

} // namespace
