#include "framework/time/ComparaisonCles.h"

#include "framework/base/ChaineUnicode.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

namespace {

// A length-prefixed Windows-1252 string as fixed records hold it.
struct Courte {
    uint8_t Octets[256] = {};
    explicit Courte(const std::string& cp1252)
    {
        Octets[0] = static_cast<uint8_t>(cp1252.size());
        std::memcpy(Octets + 1, cp1252.data(), cp1252.size());
    }
};

TEST(ComparaisonCles, ByteRoutinesAnswerTheSignNotTheDifference)
{
    struct Cas {
        uint8_t a, b;
        int32_t attendu;
    };
    const Cas cas[] = {{0, 0, 0}, {1, 0, 1}, {200, 3, 1}, {0, 255, -1}, {3, 200, -1}, {128, 127, 1}};
    for (const Cas& c : cas) {
        EXPECT_EQ(ComparerOctet(&c.a, &c.b, 1), c.attendu) << int(c.a) << " " << int(c.b);
        EXPECT_EQ(ComparerOctetInverse(&c.a, &c.b, 1), -c.attendu);
    }
}

TEST(ComparaisonCles, IntegersAndBlocks)
{
    uint32_t u1 = 0x80000000u, u2 = 0x7FFFFFFFu;
    EXPECT_EQ(ComparerCardinaux(&u1, &u2, 4), 1);
    EXPECT_EQ(ComparerCardinauxInverse(&u1, &u2, 4), -1);
    int32_t i1 = -5, i2 = 3;
    EXPECT_EQ(ComparerEntiers(&i1, &i2, 4), -1);
    EXPECT_EQ(ComparerEntiersInverse(&i1, &i2, 4), 1);
    EXPECT_EQ(ComparerEntiers(7, 7), 0);

    uint32_t s1[3] = {1, 2, 0xFFFFFFFF}, s2[3] = {1, 2, 3};
    EXPECT_EQ(ComparerSuitesDeCardinaux(s1, s2, 12), 1);
    EXPECT_EQ(ComparerSuitesDeCardinaux(s1, s2, 8), 0);

    const uint8_t z1[] = {1, 0x90, 3}, z2[] = {1, 0x10, 9};
    EXPECT_EQ(ComparerZones(z1, z2, 3), 1);
    EXPECT_EQ(ComparerZonesInverse(z1, z2, 3), -1);
    EXPECT_EQ(ComparerZones(z1, z2, 1), 0);
    EXPECT_EQ(ComparerZones(z1, z2, 0), 0);
}

TEST(ComparaisonCles, ZeroTerminatedStrings)
{
    EXPECT_EQ(ComparerChainesZ("abc\0x", "abc\0y", 5), 0); // the shared terminator ends it
    EXPECT_EQ(ComparerChainesZ("abd", "abc", 3), 1);
    EXPECT_EQ(ComparerChainesZ("abd", "abc", 2), 0);
    EXPECT_EQ(ComparerChainesZ("ab", "abc", 4), -1);
    EXPECT_EQ(ComparerChainesZ("\xE9", "z", 2), 1); // unsigned bytes
    EXPECT_EQ(ComparerChainesZSansCasse("\xE9t\xE9", "\xC9T\xC9", 4), 0);
    EXPECT_EQ(ComparerChainesZSansCasse("\x9C", "\x8C", 2), 0); // oe ligature
    EXPECT_EQ(ComparerChainesZSansCasse("abc", "ABD", 4), -1);
}

TEST(ComparaisonCles, ShortStringsInFrenchOrderIgnoringCase)
{
    struct Cas {
        const char* a;
        const char* b;
        int32_t attendu;
    };
    const Cas cas[] = {
        {"dupont", "DUPONT", 0},
        {"Durand", "dupont", 1},
        {"\xE9lise", "Elise", 1},     // accents count, after the plain letter
        {"\xC9lise", "\xE9LISE", 0},  // case does not
        {"\xE9lise", "Emma", -1},     // the accent weighs less than the letters
        {"C\x9Cur", "coeur", 1},      // the oe ligature sorts beside "oe"
        {"Le Gall", "Lefort", -1},    // punctuation and spaces are not ignored
        {"abc", "abcd", -1},
        {"", "a", -1},
    };
    for (const Cas& c : cas) {
        Courte a(c.a), b(c.b);
        EXPECT_EQ(ComparerChainesCourtes(a.Octets, b.Octets, 0), c.attendu) << c.a << " / " << c.b;
        EXPECT_EQ(ComparerChainesCourtes(b.Octets, a.Octets, 0), -c.attendu) << c.a << " / " << c.b;
    }
    Courte x("MARTINEZ"), y("martin");
    EXPECT_EQ(ComparerChainesCourtesDebut(x.Octets, y.Octets, 6), 0);
    EXPECT_EQ(ComparerChainesCourtesDebut(x.Octets, y.Octets, 7), 1);

    // A length byte above the field's width (a damaged file's) reads no further than the field, in the
    // comparison as in the sort key: the bytes after a field of 6 are not its text.
    uint8_t abime[16] = {200, 'a', 'b', 'c', 'd', 'e', 'Z', 'Z'}, juste[16] = {5, 'a', 'b', 'c', 'd', 'e', 'A'};
    EXPECT_EQ(ComparerChainesCourtes(abime, juste, 6), 0);
    GrandVecteur<uint8_t> ka, kb;
    ASSERT_TRUE(AjouterCleDeTri(ComparerChainesCourtes, abime, 6, ka));
    ASSERT_TRUE(AjouterCleDeTri(ComparerChainesCourtes, juste, 6, kb));
    EXPECT_EQ(ka, kb);
}

TEST(ComparaisonCles, RealsWithTolerance)
{
    struct Cas {
        double a, b;
        int32_t attendu;
    };
    const Cas cas[] = {
        {1.0, 1.0 + 1e-13, 0},
        {1.0, 1.0 + 1e-11, -1},
        {1e6, 1e6 + 1e-7, 0}, // relative to the smaller magnitude
        {1e6, 1e6 + 1e-5, -1},
        {-2.0, 1.0, -1},
        {0.0, -0.0, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ComparerReels(&c.a, &c.b, 8), c.attendu) << c.a << " " << c.b;
        EXPECT_EQ(ComparerReelsInverse(&c.a, &c.b, 8), -c.attendu);
        EXPECT_EQ(ComparerReelsTolerance(&c.a, &c.b, 8), c.attendu);
        EXPECT_EQ(ComparerReelsToleranceInverse(&c.a, &c.b, 8), -c.attendu);
    }
    const double r1[2] = {1.0, 5.0}, r2[2] = {1.0, 4.0};
    EXPECT_EQ(ComparerReels(r1, r2, 16), 1);
    EXPECT_EQ(ComparerReels(r1, r2, 8), 0);

    // A value that is no number (the bytes of a damaged file): after every number, equal to any other such
    // value, whichever way round, so that the comparison stays an order an index can be searched in.
    const double nan = std::nan(""), autre = -std::nan("7"), infini = HUGE_VAL;
    const Cas pasDesNombres[] = {{nan, 1.0, 1}, {nan, infini, 1}, {-infini, nan, -1}, {nan, autre, 0}};
    for (const Cas& c : pasDesNombres)
        for (auto comparer : {ComparerReels, ComparerReelsTolerance}) {
            EXPECT_EQ(comparer(&c.a, &c.b, 8), c.attendu) << c.a << " " << c.b;
            EXPECT_EQ(comparer(&c.b, &c.a, 8), -c.attendu) << c.a << " " << c.b;
        }
}

TEST(ComparaisonCles, MonthsIgnoreDaysAndTimes)
{
    // 45170 is 2023-09-01, 45199.9 2023-09-30 in the evening, 45200 2023-10-01.
    const double septembre = 45170, finSeptembre = 45199.9, octobre = 45200, janvier1900 = 2;
    EXPECT_EQ(ComparerMois(&septembre, &finSeptembre, 8), 0);
    EXPECT_EQ(ComparerMois(&finSeptembre, &octobre, 8), -1);
    EXPECT_EQ(ComparerMois(&octobre, &janvier1900, 8), 1);
    const double decembre1899 = 1, veille = -1;
    EXPECT_EQ(ComparerMois(&decembre1899, &janvier1900, 8), -1);
    EXPECT_EQ(ComparerMois(&veille, &decembre1899, 8), 0);
}

TEST(ComparaisonCles, WeekSetsFromTheFirstWeek)
{
    auto domaine = [](std::initializer_list<int> semaines) {
        TypeDomaineHebdomadaire d{};
        for (int s : semaines)
            d.Inclure(s);
        return d;
    };
    auto a = domaine({3, 40}), b = domaine({4, 5}), c = domaine({3, 40, 53}), v = domaine({});
    EXPECT_EQ(ComparerDomainesParLeDebut(&a, &b, 7), -1); // A holds week 3
    EXPECT_EQ(ComparerDomainesParLeDebut(b, a), 1);
    EXPECT_EQ(ComparerDomainesParLeDebut(a, c), 0); // they differ beyond week 52 only
    EXPECT_EQ(ComparerDomainesParLeDebut(v, a), 1);
    EXPECT_EQ(ComparerDomainesParLeDebut(&a, &a, 0), 0);
}

// Both week orders against a reading week by week, on sets that often differ in one week only
// (bit 0, weeks 1..52 at byte edges, bits 53..55).
TEST(ComparaisonCles, WeekSetOrdersAgreeWithAWeekByWeekReading)
{
    auto parLeDebut = [](const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
        for (int w = 1; w <= 52; ++w)
            if (a.Contient(w) != b.Contient(w))
                return a.Contient(w) ? -1 : 1;
        return 0;
    };
    auto parLaFin = [](const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
        for (int w = 52; w >= 1; --w)
            if (a.Contient(w) != b.Contient(w))
                return a.Contient(w) ? -1 : 1;
        return 0;
    };
    std::mt19937 alea(7);
    for (int essai = 0; essai < 20000; ++essai) {
        TypeDomaineHebdomadaire a{};
        for (uint8_t& o : a.Octets)
            o = static_cast<uint8_t>(alea());
        TypeDomaineHebdomadaire b = a;
        for (int k = static_cast<int>(alea() % 3); k >= 0; --k) {
            int bit = static_cast<int>(alea() % 56);
            b.Octets[bit >> 3] ^= static_cast<uint8_t>(1u << (bit & 7));
        }
        ASSERT_EQ(ComparerDomainesParLeDebut(&a, &b, 7), parLeDebut(a, b)) << essai;
        ASSERT_EQ(TMethodesDomaine::ComparerDomainesParLaFin(a, b), parLaFin(a, b)) << essai;
    }
}

} // namespace

namespace {

// Sort keys against the routines on fields drawn from few values, so that equal, near and different
// fields all come up: the key order is the routine's, equality included.
// Text keys and comparisons are made from each character's weights, not by the collator: sorted by
// key, every text of one or two characters of the code page, and longer ones, must meet the
// collator's answer with each neighbour (its order being total, agreeing with each neighbour agrees
// with all), and so must the comparison routine, on neighbours and on texts drawn at random.
TEST(ComparaisonCles, TextKeysFollowTheCollatorOnTheWholeCodePage)
{
    std::vector<std::string> textes;
    for (int a = 0; a < 256; ++a) {
        textes.emplace_back(1, static_cast<char>(a));
        for (int b = 0; b < 256; ++b)
            textes.push_back({static_cast<char>(a), static_cast<char>(b)});
    }
    // Letters with and without accents and case, ligatures, "l·" weighed as one, digits, separators,
    // ignorable bytes.
    const std::string frequents = "aAeE\xE9\xC9\xE8\xEA\xEBoO\x9C\x8C\xE6\xC6sS\xDF\xE7\xC7iIlL\xB7\xEF" "0129 -'.,\x85\x96\x81\x01";
    std::mt19937 alea(7);
    for (int essai = 0; essai < 30000; ++essai) {
        std::string t;
        for (int n = 3 + static_cast<int>(alea() % 6); n > 0; --n)
            t += alea() % 8 == 0 ? static_cast<char>(alea() % 256) : frequents[alea() % frequents.size()];
        textes.push_back(t);
    }
    std::vector<GrandVecteur<uint8_t>> cles(textes.size());
    for (size_t i = 0; i < textes.size(); ++i)
        ASSERT_TRUE(AjouterCleDeTri(ComparerChainesCourtes, Courte(textes[i]).Octets, 0, cles[i]));
    std::vector<size_t> ordre(textes.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return cles[a] < cles[b]; });
    auto collateur = [&](size_t a, size_t b) {
        return ComparerTextesSansCasse(TChaineUnicode::ToWide(textes[a], CodePageWindows1252),
                                       TChaineUnicode::ToWide(textes[b], CodePageWindows1252));
    };
    auto routine = [&](size_t a, size_t b) {
        return ComparerChainesCourtes(Courte(textes[a]).Octets, Courte(textes[b]).Octets, 0);
    };
    for (size_t k = 1; k < ordre.size(); ++k) {
        const size_t a = ordre[k - 1], b = ordre[k];
        const int32_t attendu = collateur(a, b);
        ASSERT_EQ(cles[a] == cles[b] ? 0 : -1, attendu) << k;
        ASSERT_EQ(routine(a, b), attendu) << k;
        ASSERT_EQ(routine(b, a), -attendu) << k;
    }
    for (int essai = 0; essai < 100000; ++essai) {
        const size_t a = alea() % textes.size(), b = alea() % textes.size();
        ASSERT_EQ(routine(a, b), collateur(a, b)) << essai;
    }
}


TEST(ComparaisonCles, SortKeysOrderFieldsAsTheirRoutines)
{
    struct Cas {
        const char* nom;
        TComparaisonCle comparer;
        uint32_t largeur;
    };
    const Cas cas[] = {
        {"zones", ComparerZones, 5},
        {"zones inverse", ComparerZonesInverse, 5},
        {"chaines z", ComparerChainesZ, 5},
        {"chaines z sans casse", ComparerChainesZSansCasse, 5},
        {"courtes", ComparerChainesCourtes, 6},
        {"courtes debut", ComparerChainesCourtesDebut, 2},
        {"octet", ComparerOctet, 1},
        {"octet inverse", ComparerOctetInverse, 1},
        {"cardinaux", ComparerCardinaux, 4},
        {"cardinaux inverse", ComparerCardinauxInverse, 4},
        {"suites de cardinaux", ComparerSuitesDeCardinaux, 11},
        {"entiers", ComparerEntiers, 4},
        {"entiers inverse", ComparerEntiersInverse, 4},
        {"semaines", ComparerDomainesParLeDebut, 7},
    };
    // Bytes that matter to the text routines: case, accents, punctuation, zero, the top of the page.
    const uint8_t octets[] = {0, 1, 'a', 'A', 'b', 0xE9, 0xC9, 'e', '-', ' ', 0x80, 0xFF};
    std::mt19937 alea(3);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(ACleDeTri(c.comparer));
        for (int essai = 0; essai < 3000; ++essai) {
            uint8_t a[16] = {}, b[16] = {};
            for (int i = 0; i < 16; ++i) {
                a[i] = octets[alea() % std::size(octets)];
                b[i] = alea() % 3 == 0 ? octets[alea() % std::size(octets)] : a[i];
            }
            if (c.comparer == ComparerChainesCourtes || c.comparer == ComparerChainesCourtesDebut) {
                a[0] = static_cast<uint8_t>(alea() % 6);
                b[0] = alea() % 2 == 0 ? a[0] : static_cast<uint8_t>(alea() % 6);
            }
            GrandVecteur<uint8_t> ka, kb;
            ASSERT_TRUE(AjouterCleDeTri(c.comparer, a, c.largeur, ka));
            ASSERT_TRUE(AjouterCleDeTri(c.comparer, b, c.largeur, kb));
            int32_t attendu = c.comparer(a, b, c.largeur);
            int32_t obtenu = ka < kb ? -1 : (kb < ka ? 1 : 0);
            ASSERT_EQ(obtenu, attendu) << essai;
            // A key never starts with another, so that keys of several fields go end to end.
            if (ka != kb) {
                const auto& courte = ka.size() < kb.size() ? ka : kb;
                const auto& longue = ka.size() < kb.size() ? kb : ka;
                ASSERT_FALSE(std::equal(courte.begin(), courte.end(), longue.begin())) << essai;
            }
        }
    }
    uint8_t zero[8] = {};
    GrandVecteur<uint8_t> k;
    EXPECT_FALSE(ACleDeTri(ComparerReels));
    EXPECT_FALSE(AjouterCleDeTri(ComparerReels, zero, 8, k));
}

} // namespace
