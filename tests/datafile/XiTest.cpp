#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <thread>
#include <utility>
#include <set>
#include <vector>

namespace {

#pragma pack(push, 1)
struct FicheXi {
    uint32_t Cle;   // non-unique index 1
    int32_t Ident;  // unique index 2
    uint8_t Octet;  // index 3, with Cle as second part
    uint8_t Reserve;
    char Nom[10];
};
#pragma pack(pop)
static_assert(sizeof(FicheXi) == 20);

// A table of FicheXi with the three indexes above.
struct TableFiches {
    FicheXi* h = nullptr;
    explicit TableFiches(int64_t maximum = -1)
    {
        XiCreerTable(h, maximum, sizeof(FicheXi), 3);
        XiDefinirIndex(h, 1, 1, false);
        XiDefinirCle(h, 1, 1, &h->Cle, 4, ComparerCardinaux);
        XiDefinirIndex(h, 2, 1, true);
        XiDefinirCle(h, 2, 1, &h->Ident, 4, ComparerEntiers);
        XiDefinirIndex(h, 3, 2, false);
        XiDefinirCle(h, 3, 1, &h->Octet, 1, ComparerOctet);
        XiDefinirCle(h, 3, 2, &h->Cle, 4, ComparerCardinaux);
    }
    ~TableFiches() { XiDetruireTable(h); }
    TableFiches(const TableFiches&) = delete;
    TableFiches& operator=(const TableFiches&) = delete;

    uint32_t Ajouter(uint32_t cle, int32_t ident, uint8_t octet = 0)
    {
        std::memset(h, 0, sizeof(FicheXi));
        h->Cle = cle;
        h->Ident = ident;
        h->Octet = octet;
        EXPECT_TRUE(XiAjouter(h));
        EXPECT_EQ(XiResultat, 1);
        return XiNumeroCourant(h);
    }

    // Record numbers of an index, in index order.
    std::vector<uint32_t> Ordre(int32_t index) const
    {
        std::vector<uint32_t> r;
        for (uint32_t p = 1; p <= XiNombreArticles(h); ++p)
            r.push_back(XiArticleALaPosition(h, p, index));
        return r;
    }
};

bool EstNul(const void* p, size_t n)
{
    auto b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0)
            return false;
    return true;
}

TEST(Xi, PageRulesFollowRecordSizeAndMaximum)
{
    struct Cas {
        int64_t maximum;
        uint32_t taille;
        uint32_t tailleArticle;
        uint32_t parPage;
        uint32_t maximumStocke;
    };
    const Cas cas[] = {
        {-1, 5, 6, 1024, 0xFFFFFFFFu},
        {0, 100, 100, 1024, 0xFFFFFFFFu},
        {-1, 1000, 1000, 262, 0xFFFFFFFFu},
        {10, 100, 100, 10, 10},
        {1000000, 64, 64, 4096, 1000000},
    };
    for (const Cas& c : cas) {
        void* h = nullptr;
        XiCreerTable(h, c.maximum, c.taille, 0);
        XiLayout l = XiLireLayout(h);
        EXPECT_EQ(l.TailleArticle, c.tailleArticle) << c.taille;
        EXPECT_EQ(l.ArticlesParPage, c.parPage) << c.taille;
        EXPECT_EQ(l.Maximum, c.maximumStocke) << c.taille;
        EXPECT_EQ(l.NombrePages, 0u);
        XiDetruireTable(h);
    }
}

TEST(Xi, BoundedTableRefusesBeyondItsMaximum)
{
    TableFiches t(10);
    for (int i = 0; i < 10; ++i)
        t.Ajouter(1, i);
    EXPECT_EQ(XiLireLayout(t.h).NombrePages, 1u);
    XiLireArticle(t.h, 4);
    t.h->Ident = 99;
    EXPECT_FALSE(XiAjouter(t.h));
    EXPECT_EQ(XiResultat, -1);
    EXPECT_EQ(XiNombreArticles(t.h), 10u);
    EXPECT_EQ(XiNumeroCourant(t.h), 4u);
    EXPECT_EQ(t.h->Ident, 99); // the work record stays as the caller filled it
}

TEST(Xi, EmptyTableHasNothingToPositionOn)
{
    TableFiches t;
    EXPECT_FALSE(XiPremier(t.h, 1));
    EXPECT_EQ(XiResultat, 0);
    t.h->Cle = 5;
    EXPECT_EQ(XiChercher(t.h, 1), 1u);
    EXPECT_EQ(XiResultat, 0);
    EXPECT_EQ(XiNumeroCourant(t.h), 0u);
    EXPECT_TRUE(EstNul(t.h, sizeof(FicheXi)));
    EXPECT_FALSE(XiSuivant(t.h, 1));
    EXPECT_FALSE(XiPrecedent(t.h, 0));
}

TEST(Xi, FreeNumbersStayCompact)
{
    struct Cas {
        std::vector<uint32_t> supprimes;
        std::vector<uint32_t> libres;
        uint32_t suivant;
    };
    const Cas cas[] = {
        {{2}, {2}, 2},
        {{3, 2}, {}, 2},
        {{2, 3}, {}, 2},
        {{1, 3}, {1}, 1},
        {{1, 2, 3}, {}, 1},
        {{3}, {}, 3},
        {{2, 1}, {1, 2}, 1},
    };
    for (const Cas& c : cas) {
        TableFiches t;
        for (int i = 1; i <= 3; ++i)
            t.Ajouter(10, i);
        for (uint32_t n : c.supprimes) {
            ASSERT_TRUE(XiLireArticle(t.h, n));
            EXPECT_TRUE(XiSupprimer(t.h));
            EXPECT_EQ(XiResultat, 0);
        }
        EXPECT_EQ(XiNumerosLibres(t.h), c.libres);
        EXPECT_EQ(t.Ajouter(10, 50), c.suivant);
    }
}

// The record order is read from the free numbers, 64 to a word: deletions on both sides of a word's
// edge, a free number far past the others, a table without any, many deletions before the next
// question, and numbers taken again.
TEST(Xi, RecordOrderFollowsTheFreeNumbersAcrossWords)
{
    std::vector<std::vector<uint32_t>> cas = {
        {},
        {63, 64, 65},
        {1, 127, 128, 129, 256},
        {5, 290},
        {300, 299, 2},
        {64, 128, 192, 256, 1, 2, 3},
    };
    cas.emplace_back();
    for (uint32_t n = 3; n <= 300; n += 3)
        cas.back().push_back(n);
    for (const std::vector<uint32_t>& supprimes : cas) {
        SCOPED_TRACE(testing::Message() << "deleted " << testing::PrintToString(supprimes));
        TableFiches t;
        for (int i = 1; i <= 300; ++i)
            t.Ajouter(7, i);
        std::vector<uint32_t> vivants;
        for (uint32_t n = 1; n <= 300; ++n)
            vivants.push_back(n);
        auto verifier = [&] {
            ASSERT_EQ(XiNombreArticles(t.h), vivants.size());
            EXPECT_EQ(t.Ordre(0), vivants);
            EXPECT_EQ(XiArticleALaPosition(t.h, static_cast<uint32_t>(vivants.size()) + 1, 0), 0u);
            for (uint32_t p = 1; p <= vivants.size(); ++p)
                ASSERT_EQ(XiPositionDeArticle(t.h, vivants[p - 1], 0), p) << "record " << vivants[p - 1];
            std::vector<uint32_t> parcours, retour;
            for (XiPremier(t.h, 0); XiResultat > 0; XiSuivant(t.h, 0))
                parcours.push_back(XiNumeroCourant(t.h));
            for (XiDernier(t.h, 0); XiResultat > 0; XiPrecedent(t.h, 0))
                retour.insert(retour.begin(), XiNumeroCourant(t.h));
            EXPECT_EQ(parcours, vivants);
            EXPECT_EQ(retour, vivants);
        };
        for (uint32_t n : supprimes) {
            ASSERT_TRUE(XiLireArticle(t.h, n));
            ASSERT_TRUE(XiSupprimer(t.h));
            vivants.erase(std::find(vivants.begin(), vivants.end(), n));
        }
        verifier();
        for (int i = 0; i < 3; ++i) {
            const uint32_t n = t.Ajouter(8, 1000 + i);
            vivants.insert(std::lower_bound(vivants.begin(), vivants.end(), n), n);
        }
        verifier();
    }
}

TEST(Xi, EqualKeysComeInRecordOrderAndKeepCodeOne)
{
    TableFiches t;
    const uint32_t cles[] = {5, 3, 5, 3, 7, 5};
    for (int i = 0; i < 6; ++i)
        t.Ajouter(cles[i], i);
    EXPECT_EQ(t.Ordre(1), (std::vector<uint32_t>{2, 4, 1, 3, 6, 5}));

    std::memset(t.h, 0, sizeof(FicheXi));
    t.h->Cle = 5;
    EXPECT_EQ(XiChercher(t.h, 1), 3u);
    EXPECT_EQ(XiResultat, 1);
    std::vector<uint32_t> vus{XiNumeroCourant(t.h)};
    std::vector<int32_t> codes{XiResultat};
    while (XiSuivant(t.h, 1)) {
        vus.push_back(XiNumeroCourant(t.h));
        codes.push_back(XiResultat);
    }
    EXPECT_EQ(vus, (std::vector<uint32_t>{1, 3, 6, 5}));
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 1, 1, 2}));
    EXPECT_EQ(XiResultat, 0);

    // A key between two others: the next greater one, code 2; beyond the last: past the end.
    t.h->Cle = 4;
    EXPECT_EQ(XiChercher(t.h, 1), 3u);
    EXPECT_EQ(XiResultat, 2);
    t.h->Cle = 8;
    EXPECT_EQ(XiChercher(t.h, 1), 7u);
    EXPECT_EQ(XiResultat, 0);
    EXPECT_EQ(XiNumeroCourant(t.h), 0u);
}

TEST(Xi, ByteKeysSortByValueWhateverTheirDistance)
{
    TableFiches t;
    const uint8_t octets[] = {200, 0, 3, 255, 1, 128, 2};
    for (int i = 0; i < 7; ++i)
        t.Ajouter(0, i, octets[i]);
    std::vector<uint8_t> vus;
    for (XiPremier(t.h, 3); XiResultat > 0; XiSuivant(t.h, 3))
        vus.push_back(t.h->Octet);
    EXPECT_EQ(vus, (std::vector<uint8_t>{0, 1, 2, 3, 128, 200, 255}));
    t.h->Octet = 128;
    t.h->Cle = 0;
    XiChercher(t.h, 3);
    EXPECT_EQ(XiResultat, 1);
    EXPECT_EQ(XiNumeroCourant(t.h), 6u);
}

TEST(Xi, RefusalsLeaveTheTableAsItWas)
{
    TableFiches t;
    t.Ajouter(1, 10);
    t.Ajouter(2, 20);
    t.Ajouter(3, 30);
    const auto avant = t.Ordre(2);

    // Duplicate key in a unique index on insertion.
    XiLireArticle(t.h, 1);
    t.h->Ident = 20;
    EXPECT_FALSE(XiAjouter(t.h));
    EXPECT_EQ(XiResultat, -2);
    EXPECT_EQ(XiNombreArticles(t.h), 3u);
    EXPECT_EQ(XiNumeroCourant(t.h), 1u);
    EXPECT_EQ(t.h->Ident, 20);

    // Writing back the record with its own unchanged key succeeds; with another's key it is refused.
    XiLireArticle(t.h, 2);
    t.h->Cle = 9;
    EXPECT_TRUE(XiModifier(t.h));
    EXPECT_EQ(XiResultat, 0);
    t.h->Ident = 30;
    EXPECT_FALSE(XiModifier(t.h));
    EXPECT_EQ(XiResultat, -5);
    XiLireArticle(t.h, 2);
    EXPECT_EQ(t.h->Ident, 20);
    EXPECT_EQ(t.Ordre(2), avant);

    // No current record: writing back and deleting are refused.
    XiLireArticle(t.h, 0);
    EXPECT_FALSE(XiModifier(t.h));
    EXPECT_EQ(XiResultat, -4);
    EXPECT_FALSE(XiSupprimer(t.h));
    EXPECT_EQ(XiResultat, -3);
    EXPECT_EQ(XiNombreArticles(t.h), 3u);
}

TEST(Xi, WritingBackMovesTheRecordInEveryChangedIndex)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 5; ++i)
        t.Ajouter(i * 10, static_cast<int32_t>(i));
    XiLireArticle(t.h, 2);
    t.h->Cle = 45;
    ASSERT_TRUE(XiModifier(t.h));
    EXPECT_EQ(t.Ordre(1), (std::vector<uint32_t>{1, 3, 4, 2, 5}));
    XiLireArticle(t.h, 5);
    t.h->Cle = 0;
    ASSERT_TRUE(XiModifier(t.h));
    EXPECT_EQ(t.Ordre(1), (std::vector<uint32_t>{5, 1, 3, 4, 2}));
    EXPECT_EQ(t.Ordre(0), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    // The record stays current; the walk goes on from its new place.
    EXPECT_EQ(XiNumeroCourant(t.h), 5u);
    EXPECT_TRUE(XiSuivant(t.h, 1));
    EXPECT_EQ(XiNumeroCourant(t.h), 1u);
}

// Records moved in runs to the far end of an index and back among the others, as courses taken off and
// placed again: whole chunks empty and splits take them again. Order and searches must stay those of
// the keys; a chunk taken again with a stale entry misleads the searches, which read it as padding.
TEST(Xi, ChunksEmptiedAndTakenAgainKeepOrderAndSearches)
{
    TableFiches t;
    constexpr uint32_t nombre = 3000;
    std::vector<uint32_t> cles(nombre + 1);
    for (uint32_t i = 1; i <= nombre; ++i)
        cles[t.Ajouter(2 * i, static_cast<int32_t>(i))] = 2 * i;
    auto verifier = [&](int tour) {
        std::vector<std::pair<uint32_t, uint32_t>> attendu;
        for (uint32_t n = 1; n <= nombre; ++n)
            attendu.emplace_back(cles[n], n);
        std::sort(attendu.begin(), attendu.end());
        std::vector<uint32_t> ordre;
        for (const auto& e : attendu)
            ordre.push_back(e.second);
        ASSERT_EQ(t.Ordre(1), ordre) << "tour " << tour;
        // Keys among those at the far end too: a chunk taken there again may come from the others.
        std::vector<uint32_t> cherchees;
        for (uint32_t cle = 0; cle <= 2 * nombre + 2; cle += 7)
            cherchees.push_back(cle);
        for (uint32_t cle = 1000000; cle <= 1001000; cle += 3)
            cherchees.push_back(cle);
        for (uint32_t cle : cherchees) {
            const auto position = std::lower_bound(attendu.begin(), attendu.end(), std::make_pair(cle, 0u));
            std::memset(t.h, 0, sizeof(FicheXi));
            t.h->Cle = cle;
            ASSERT_EQ(XiChercher(t.h, 1), static_cast<uint32_t>(position - attendu.begin()) + 1)
                << "tour " << tour << ", clé " << cle;
        }
    };
    auto deplacer = [&](uint32_t n, uint32_t cle) {
        ASSERT_TRUE(XiLireArticle(t.h, n));
        t.h->Cle = cle;
        ASSERT_TRUE(XiModifier(t.h));
        cles[n] = cle;
    };
    for (int tour = 0; tour < 12; ++tour) {
        // A run of neighbours goes past every other key, then each comes back to a spread place.
        const uint32_t premier = 1 + static_cast<uint32_t>(tour) * 197 % (nombre - 700);
        for (uint32_t n = premier; n < premier + 700; ++n)
            deplacer(n, 1000000 + (n * 31) % 997);
        verifier(tour);
        if (HasFatalFailure())
            return;
        for (uint32_t n = premier; n < premier + 700; ++n)
            deplacer(n, (n * 7919 + static_cast<uint32_t>(tour)) % (2 * nombre));
        verifier(tour);
        if (HasFatalFailure())
            return;
    }
}

// A save gives every record its place in the file in record order: each leaves the front of the
// index for its end (a new table, all at 0), or moves a little inside its chunk (records shifted by a
// deletion before them), now and then beside an addition or a deletion. Order, positions and finds
// stay right at every step checked.
TEST(Xi, RecordsRenumberedInRecordOrderKeepTheIndexRight)
{
    TableFiches t;
    constexpr uint32_t nombre = 5000;
    std::map<uint32_t, uint32_t> cles; // record -> key
    for (uint32_t i = 1; i <= nombre; ++i)
        cles[t.Ajouter(0, static_cast<int32_t>(i))] = 0;
    auto verifier = [&](const char* etape) {
        std::vector<std::pair<uint32_t, uint32_t>> attendu;
        for (const auto& [n, cle] : cles)
            attendu.emplace_back(cle, n);
        std::sort(attendu.begin(), attendu.end());
        std::vector<uint32_t> ordre;
        for (const auto& e : attendu)
            ordre.push_back(e.second);
        ASSERT_EQ(t.Ordre(1), ordre) << etape;
        for (size_t k = 0; k < attendu.size(); k += 97) {
            ASSERT_TRUE(XiLireArticle(t.h, attendu[k].second));
            ASSERT_EQ(XiPositionCourante(t.h, 1), k + 1) << etape;
            std::memset(t.h, 0, sizeof(FicheXi));
            t.h->Cle = attendu[k].first;
            const auto premier = std::lower_bound(attendu.begin(), attendu.end(), std::make_pair(attendu[k].first, 0u));
            ASSERT_EQ(XiChercher(t.h, 1), static_cast<uint32_t>(premier - attendu.begin()) + 1) << etape;
        }
    };
    auto ecrire = [&](uint32_t n, uint32_t cle) {
        ASSERT_TRUE(XiLireArticle(t.h, n));
        t.h->Cle = cle;
        ASSERT_TRUE(XiModifier(t.h));
        cles[n] = cle;
    };
    int32_t ident = static_cast<int32_t>(nombre);
    const char* const etapes[] = {"nouvelle table", "décalée", "décalée avec ajouts et suppressions"};
    for (int e = 0; e < 3; ++e) {
        const char* etape = etapes[e];
        uint32_t rang = 0;
        const std::vector<std::pair<uint32_t, uint32_t>> avant(cles.begin(), cles.end());
        for (const auto& [n, cle] : avant) {
            if (!cles.contains(n))
                continue;
            ecrire(n, cle == 0 ? 1000 + 10 * n : cle - 3);
            if (HasFatalFailure())
                return;
            if (e == 2 && ++rang % 701 == 0) {
                cles[t.Ajouter(cle + 1, ++ident)] = cle + 1;
                const uint32_t partant = std::next(cles.begin(), static_cast<ptrdiff_t>(cles.size() / 2))->first;
                ASSERT_TRUE(XiLireArticle(t.h, partant));
                ASSERT_TRUE(XiSupprimer(t.h));
                cles.erase(partant);
            }
            if (n % 1250 == 0)
                verifier(etape);
        }
        verifier(etape);
        if (HasFatalFailure())
            return;
    }
}

// An index grows far past the chunks whose last entries it holds in itself, then shrinks back below
// them: at every size a find by a whole-number key lands on the first key not below it, chunk bounds
// included, in the unsigned index and in the signed one, and copies that record.
TEST(Xi, FindsFollowAnIndexGrowingPastItsChunksHeldInPlaceAndBack)
{
    TableFiches t;
    constexpr int32_t nombre = 6000; // added at random, chunks split to about half full: far past 32
    std::vector<int32_t> valeurs(nombre);
    for (int32_t v = 0; v < nombre; ++v)
        valeurs[static_cast<size_t>(v)] = v;
    std::mt19937 alea(11);
    std::shuffle(valeurs.begin(), valeurs.end(), alea);
    // Keys 2v on index 1, 2v - nombre across the sign on index 2; sorted, as the indexes should be.
    std::vector<int32_t> presentes;
    auto trouver = [&](int32_t index, int32_t cle, const char* etape) {
        const int32_t decalage = index == 1 ? 0 : nombre;
        auto it = std::lower_bound(presentes.begin(), presentes.end(), cle + decalage, [](int32_t v, int32_t c) {
            return 2 * v < c;
        });
        std::memset(t.h, 0, sizeof(FicheXi));
        if (index == 1)
            t.h->Cle = static_cast<uint32_t>(cle);
        else
            t.h->Ident = cle;
        const uint32_t attendue = static_cast<uint32_t>(it - presentes.begin()) + 1;
        ASSERT_EQ(XiChercher(t.h, index), attendue) << etape << ", index " << index << ", clé " << cle;
        if (it == presentes.end()) {
            ASSERT_EQ(XiResultat, 0) << etape << ", clé " << cle;
            return;
        }
        ASSERT_EQ(XiResultat, 2 * *it == cle + decalage ? 1 : 2) << etape << ", clé " << cle;
        ASSERT_EQ(t.h->Cle, static_cast<uint32_t>(2 * *it)) << etape << ", clé " << cle;
        ASSERT_EQ(t.h->Ident, 2 * *it - nombre) << etape << ", clé " << cle;
    };
    // Every key and every value between two, so every chunk's bounds.
    auto tout = [&](const char* etape) {
        for (int32_t cle = -1; cle <= 2 * nombre + 1; ++cle) {
            trouver(1, std::max(cle, 0), etape);
            trouver(2, cle - nombre, etape);
            if (testing::Test::HasFatalFailure())
                return;
        }
    };
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t v = valeurs[static_cast<size_t>(i)];
        t.Ajouter(static_cast<uint32_t>(2 * v), 2 * v - nombre);
        presentes.insert(std::lower_bound(presentes.begin(), presentes.end(), v), v);
        if (i % 500 == 499) {
            tout("ajouts");
            if (HasFatalFailure())
                return;
        }
    }
    std::shuffle(valeurs.begin(), valeurs.end(), alea);
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t v = valeurs[static_cast<size_t>(i)];
        std::memset(t.h, 0, sizeof(FicheXi));
        t.h->Ident = 2 * v - nombre;
        ASSERT_EQ(XiChercher(t.h, 2), static_cast<uint32_t>(std::lower_bound(presentes.begin(), presentes.end(), v) -
                                                             presentes.begin()) + 1);
        ASSERT_TRUE(XiSupprimer(t.h));
        presentes.erase(std::lower_bound(presentes.begin(), presentes.end(), v));
        // A few keys after each deletion, the moment the index comes back below the chunks held in
        // place among them; every key now and then.
        for (int k = 0; k < 4; ++k) {
            const auto cle = static_cast<int32_t>(alea() % (2 * nombre + 2));
            trouver(1, cle, "suppressions");
            trouver(2, cle - nombre, "suppressions");
        }
        if (i % 250 == 249)
            tout("suppressions");
        if (HasFatalFailure())
            return;
    }
}

// A find reads its key where the index's definition says, as that definition changes, and an index
// past the first ones, or whose records are too large to be copied in place, finds the same way.
TEST(Xi, FindsReadTheKeyTheIndexIsDefinedOn)
{
    struct Grande {
        uint32_t A;
        int32_t B;
        uint8_t Octet;
        char Reste[291];
    };
    static_assert(sizeof(Grande) == 300);
    constexpr int32_t indexes = 40;
    for (const uint32_t taille : {uint32_t{sizeof(FicheXi)}, uint32_t{sizeof(Grande)}}) {
        SCOPED_TRACE(testing::Message() << "taille " << taille);
        Grande* h = nullptr;
        XiCreerTable(h, -1, taille, indexes);
        for (int32_t i = 1; i <= indexes; ++i) {
            XiDefinirIndex(h, i, 1, false);
            XiDefinirCle(h, i, 1, &h->A, 4, ComparerCardinaux);
        }
        // Index 1 now on B, signed, and index 4 too by its key part alone; index 2 on a byte; index 3 on
        // no field at all; the last one on B.
        XiDefinirIndex(h, 1, 1, false);
        XiDefinirCle(h, 1, 1, &h->B, 4, ComparerEntiers);
        XiDefinirCle(h, 4, 1, &h->B, 4, ComparerEntiers);
        XiDefinirIndex(h, 2, 1, false);
        XiDefinirCle(h, 2, 1, &h->Octet, 1, ComparerOctet);
        XiDefinirIndex(h, 3, 1, false);
        XiDefinirIndex(h, indexes, 1, false);
        XiDefinirCle(h, indexes, 1, &h->B, 4, ComparerEntiers);
        for (int32_t v = 0; v < 300; ++v) {
            std::memset(h, 0, taille);
            h->A = static_cast<uint32_t>(300 - v);
            h->B = v - 150;
            h->Octet = static_cast<uint8_t>(v % 256);
            std::memset(h->Reste, 'a' + v % 26, taille - offsetof(Grande, Reste));
            ASSERT_TRUE(XiAjouter(h));
        }
        for (const int32_t index : {1, 4, indexes}) {
            std::memset(h, 0, taille);
            h->B = -100;
            h->A = 7; // what index 1 first read
            EXPECT_EQ(XiChercher(h, index), 51u) << index;
            EXPECT_EQ(XiResultat, 1) << index;
            EXPECT_EQ(h->A, 250u) << index;
            EXPECT_EQ(h->Reste[taille - offsetof(Grande, Reste) - 1], 'a' + 50 % 26) << index;
        }
        std::memset(h, 0, taille);
        h->Octet = 200;
        h->A = 7;
        // Bytes 0 to 199 once, 0 to 43 twice.
        EXPECT_EQ(XiChercher(h, 2), 245u);
        EXPECT_EQ(h->Octet, 200u);
        EXPECT_EQ(h->A, 100u);
        h->A = 7;
        EXPECT_EQ(XiChercher(h, 3), 1u);
        EXPECT_EQ(XiResultat, 1);
        EXPECT_EQ(h->A, 300u);
        h->A = 7;
        EXPECT_EQ(XiChercher(h, indexes - 1), 7u);
        EXPECT_EQ(h->A, 7u);
        XiDetruireTable(h);
    }
}

TEST(Xi, StepsAroundTheEnds)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 4; ++i)
        t.Ajouter(5 - i, static_cast<int32_t>(i)); // index 1 order: 4 3 2 1

    XiLireArticle(t.h, 0);
    EXPECT_TRUE(XiSuivant(t.h, 1)); // no current record: the first
    EXPECT_EQ(XiNumeroCourant(t.h), 4u);
    EXPECT_FALSE(XiPrecedent(t.h, 1)); // from position 1: nothing
    EXPECT_EQ(XiResultat, 0);
    EXPECT_EQ(XiNumeroCourant(t.h), 0u);
    EXPECT_TRUE(XiPrecedent(t.h, 1)); // no current record: the last
    EXPECT_EQ(XiNumeroCourant(t.h), 1u);
    EXPECT_TRUE(XiDernier(t.h, 0));
    EXPECT_EQ(XiNumeroCourant(t.h), 4u);
    EXPECT_EQ(XiPositionCourante(t.h, 1), 1u);
    EXPECT_FALSE(XiAllerALaPosition(t.h, 1, 5));
    EXPECT_TRUE(EstNul(t.h, sizeof(FicheXi)));
    EXPECT_EQ(XiPositionCourante(t.h, 1), 0u);
}

TEST(Xi, NextAfterDeletingSkipsTheSuccessor)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 5; ++i)
        t.Ajouter(i, static_cast<int32_t>(i));
    XiAllerALaPosition(t.h, 1, 2);
    ASSERT_TRUE(XiSupprimer(t.h));
    EXPECT_EQ(XiNumeroCourant(t.h), 0u);
    EXPECT_TRUE(EstNul(t.h, sizeof(FicheXi)));
    // The former position 2 now holds record 3; the walk continues at position 3, record 4.
    EXPECT_EQ(XiPositionCourante(t.h, 1), 2u);
    EXPECT_TRUE(XiSuivant(t.h, 1));
    EXPECT_EQ(XiNumeroCourant(t.h), 4u);

    XiAllerALaPosition(t.h, 1, 3);
    ASSERT_TRUE(XiSupprimer(t.h));
    EXPECT_TRUE(XiPrecedent(t.h, 1));
    EXPECT_EQ(XiNumeroCourant(t.h), 3u);
}

// A query on another index forgets the position a deletion kept: the walk on the first index starts
// again.
TEST(Xi, AQueryOnAnotherIndexForgetsThePositionKeptByADeletion)
{
    struct Valeur {
        uint32_t V;
    };
    Valeur* h = nullptr;
    XiCreerTable(h, -1, sizeof(Valeur), 1);
    XiDefinirIndex(h, 1, 1, true);
    XiDefinirCle(h, 1, 1, &h->V, 4, ComparerCardinaux);
    for (uint32_t v : {10u, 20u, 30u}) {
        h->V = v;
        ASSERT_TRUE(XiAjouter(h));
    }
    ASSERT_TRUE(XiPremier(h, 1));
    ASSERT_TRUE(XiSuivant(h, 1));
    EXPECT_EQ(XiNumeroCourant(h), 2u);
    ASSERT_TRUE(XiSupprimer(h));
    EXPECT_EQ(XiPositionCourante(h, 0), 0u);
    EXPECT_EQ(XiPositionCourante(h, 1), 0u);
    ASSERT_TRUE(XiSuivant(h, 1));
    EXPECT_EQ(XiNumeroCourant(h), 1u);
    // Backwards too: from no position, the previous record is the last one.
    ASSERT_TRUE(XiSupprimer(h));
    EXPECT_EQ(XiPositionCourante(h, 0), 0u);
    ASSERT_TRUE(XiPrecedent(h, 1));
    EXPECT_EQ(h->V, 30u);
    XiDetruireTable(h);
}

TEST(Xi, ReadingAFreeOrMissingNumberClearsTheWorkRecord)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 3; ++i)
        t.Ajouter(i, static_cast<int32_t>(i));
    XiLireArticle(t.h, 2);
    XiSupprimer(t.h);
    for (uint32_t n : {0u, 2u, 4u, 1025u, 0xFFFFFFFFu}) {
        XiLireArticle(t.h, 1);
        EXPECT_FALSE(XiLireArticle(t.h, n)) << n;
        EXPECT_EQ(XiResultat, 0);
        EXPECT_EQ(XiNumeroCourant(t.h), 0u);
        EXPECT_TRUE(EstNul(t.h, sizeof(FicheXi)));
    }
    EXPECT_TRUE(XiLireArticle(t.h, 3));
    EXPECT_EQ(XiResultat, 1);
    EXPECT_EQ(t.h->Cle, 3u);
}

TEST(Xi, SavedPositionsComeBackInOrder)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 3; ++i)
        t.Ajouter(i, static_cast<int32_t>(i));
    XiLireArticle(t.h, 0);
    XiEmpiler(t.h); // nothing current
    XiLireArticle(t.h, 2);
    {
        XiPositionGuard garde(t.h);
        XiLireArticle(t.h, 3);
        t.h->Cle = 77; // unsaved change, dropped by the restore
    }
    EXPECT_EQ(XiNumeroCourant(t.h), 2u);
    EXPECT_EQ(XiResultat, 1);
    EXPECT_EQ(t.h->Cle, 2u);
    EXPECT_FALSE(XiDepiler(t.h));
    EXPECT_EQ(XiNumeroCourant(t.h), 0u);
    EXPECT_FALSE(XiDepiler(t.h)); // empty stack: nothing changes
    EXPECT_EQ(XiResultat, 0);
    XiEmpiler(nullptr);
    EXPECT_FALSE(XiDepiler(nullptr));
}

// The guarded record's own changes not written yet come back with it; a record written or deleted inside the
// guard comes back as the table holds it.
TEST(Xi, AGuardKeepsTheUnwrittenChangesOfItsRecord)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 3; ++i)
        t.Ajouter(i, static_cast<int32_t>(i));
    enum class Dedans { Lire, Ecrire, Supprimer };
    struct Cas {
        Dedans Quoi;
        uint32_t NumeroApres, CleApres;
        int32_t IdentApres;
    };
    const Cas cas[] = {{Dedans::Lire, 2, 2, 42}, {Dedans::Ecrire, 2, 55, 2}, {Dedans::Supprimer, 0, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Quoi));
        ASSERT_TRUE(XiLireArticle(t.h, 2));
        t.h->Ident = 42; // changed, not written
        {
            XiPositionGuard garde(t.h);
            ASSERT_TRUE(XiLireArticle(t.h, 2));
            if (c.Quoi == Dedans::Ecrire) {
                t.h->Cle = 55;
                ASSERT_TRUE(XiModifier(t.h));
            } else if (c.Quoi == Dedans::Supprimer) {
                ASSERT_TRUE(XiSupprimer(t.h));
            }
            XiLireArticle(t.h, 3);
        }
        EXPECT_EQ(XiNumeroCourant(t.h), c.NumeroApres);
        EXPECT_EQ(t.h->Cle, c.CleApres);
        EXPECT_EQ(t.h->Ident, c.IdentApres);
        if (c.Quoi == Dedans::Supprimer)
            t.Ajouter(2, 2);
    }
}

struct Visite {
    void* h;
    std::vector<uint32_t> vus;
    int ajouts = 0;
    uint32_t arret = 0;
};

bool SupprimerEtAjouter(void* argument)
{
    auto& v = *static_cast<Visite*>(argument);
    uint32_t n = XiNumeroCourant(v.h);
    v.vus.push_back(n);
    auto* f = static_cast<FicheXi*>(v.h);
    uint32_t cle = f->Cle;
    XiSupprimer(v.h);
    if (v.ajouts < 2) {
        ++v.ajouts;
        f->Cle = cle;
        f->Ident = 1000 + v.ajouts;
        XiAjouter(v.h);
    }
    return n == v.arret;
}

bool CleImpaire(void* h)
{
    return static_cast<FicheXi*>(h)->Cle % 2 == 1;
}

TEST(Xi, WalkOnASnapshotToleratesChangesFromTheAction)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 6; ++i)
        t.Ajouter(7 - i, static_cast<int32_t>(i)); // index 1 order: 6 5 4 3 2 1
    Visite v{t.h, {}, 0, 0};
    XiLireArticle(t.h, 3);
    EXPECT_FALSE(XiPourChaque(t.h, 1, SupprimerEtAjouter, &v, nullptr, nullptr, true));
    EXPECT_EQ(v.vus, (std::vector<uint32_t>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(XiNombreArticles(t.h), 2u); // only the two records added by the action remain
    EXPECT_EQ(XiNumeroCourant(t.h), 0u);  // the saved record 3 was deleted meanwhile

    TableFiches u;
    for (uint32_t i = 1; i <= 6; ++i)
        u.Ajouter(i, static_cast<int32_t>(i));
    Visite w{u.h, {}, 2, 3};
    EXPECT_TRUE(XiPourChaque(u.h, 1, SupprimerEtAjouter, &w, CleImpaire, u.h, false));
    EXPECT_EQ(w.vus, (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(XiNombreArticles(u.h), 4u);

    int compte = 0;
    EXPECT_FALSE(XiPourChaqueMethode(
        u.h, 2, nullptr, [&](void*) { return ++compte, false; }, {}, nullptr, true));
    EXPECT_EQ(compte, 4);
    EXPECT_FALSE(XiPourChaque(nullptr, 0, SupprimerEtAjouter, &w, nullptr, nullptr, true));
}

TEST(Xi, LastPageIsFreedWhenItEmpties)
{
    void* h = nullptr;
    XiCreerTable(h, -1, 0x40000 / 2, 0); // two records per page
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(XiAjouter(h));
    EXPECT_EQ(XiLireLayout(h).NombrePages, 3u);
    for (uint32_t n : {3u, 4u}) { // the middle page empties but stays
        XiLireArticle(h, n);
        XiSupprimer(h);
    }
    EXPECT_EQ(XiLireLayout(h).NombrePages, 3u);
    XiLireArticle(h, 6);
    XiSupprimer(h);
    EXPECT_EQ(XiLireLayout(h).NombrePages, 3u);
    XiLireArticle(h, 5); // the last page empties: it goes, and the middle one after it
    XiSupprimer(h);
    XiLayout l = XiLireLayout(h);
    EXPECT_EQ(l.NombrePages, 1u);
    EXPECT_EQ(l.Capacite, 2u);
    EXPECT_EQ(l.NombreLibres, 0u);
    EXPECT_TRUE(XiAjouter(h));
    EXPECT_EQ(XiNumeroCourant(h), 3u);
    XiDetruireTable(h);
}

// A table of one page reads its records without looking the page up: each record must still come
// from its own page once a second page comes, after it goes, and in a copy (which copies the pages
// themselves, so that a record stored in the wrong place is missing there).
TEST(Xi, RecordsComeFromTheirOwnPageAsPagesComeAndGo)
{
    TableFiches t;
    const auto cleDe = [](int32_t ident) { return static_cast<uint32_t>(ident) * 3; };
    const auto verifier = [&](FicheXi* h, std::initializer_list<int32_t> idents) {
        for (int32_t ident : idents) {
            h->Ident = ident;
            XiChercher(h, 2);
            EXPECT_EQ(XiResultat, 1) << ident;
            EXPECT_EQ(h->Cle, cleDe(ident)) << ident;
        }
    };
    for (int32_t ident = 1; ident <= 1030; ++ident) // 1,024 records a page
        t.Ajouter(cleDe(ident), ident);
    ASSERT_EQ(XiLireLayout(t.h).NombrePages, 2u);
    FicheXi* c = nullptr;
    XiDupliquerTable(t.h, c);
    for (FicheXi* h : {t.h, c})
        verifier(h, {1, 1024, 1025, 1030});
    XiDetruireTable(c);
    for (uint32_t n = 1030; n > 1024; --n) {
        ASSERT_TRUE(XiLireArticle(t.h, n));
        ASSERT_TRUE(XiSupprimer(t.h));
    }
    ASSERT_EQ(XiLireLayout(t.h).NombrePages, 1u);
    XiDupliquerTable(t.h, c);
    // The original changes: the copy reads its own page.
    ASSERT_TRUE(XiLireArticle(t.h, 7));
    t.h->Nom[0] = 'x';
    ASSERT_TRUE(XiModifier(t.h));
    for (FicheXi* h : {t.h, c})
        verifier(h, {1, 1024, 7});
    EXPECT_EQ(t.h->Nom[0], 'x');
    EXPECT_EQ(c->Nom[0], 0);
    XiDetruireTable(c);
}

TEST(Xi, CopyIsIndependentAndReadsItsCurrentRecordAgain)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 4; ++i)
        t.Ajouter(i, static_cast<int32_t>(i));
    XiLireArticle(t.h, 2);
    XiEmpiler(t.h);
    XiLireArticle(t.h, 3);
    t.h->Cle = 99; // not written back: the copy reads the stored record
    FicheXi* c = nullptr;
    XiDupliquerTable(t.h, c);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(XiResultat, 0);
    EXPECT_EQ(XiNumeroCourant(c), 3u);
    EXPECT_EQ(c->Cle, 3u);
    XiLireArticle(c, 1);
    XiSupprimer(c);
    EXPECT_EQ(XiNombreArticles(t.h), 4u);
    EXPECT_EQ(XiNombreArticles(c), 3u);
    EXPECT_TRUE(XiDepiler(c));
    EXPECT_EQ(XiNumeroCourant(c), 2u);
    c->Ident = 1;
    EXPECT_TRUE(XiAjouter(c));
    EXPECT_EQ(XiNumeroCourant(c), 1u);
    XiDetruireTable(c);
}

TEST(Xi, LookupsLeaveTheCurrentRecordAlone)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 5; ++i)
        t.Ajouter(6 - i, static_cast<int32_t>(i));
    XiLireArticle(t.h, 2);
    t.h->Nom[0] = 'x';
    EXPECT_EQ(XiPositionDeArticle(t.h, 1, 1), 5u);
    EXPECT_EQ(XiPositionDeArticle(t.h, 5, 1), 1u);
    EXPECT_EQ(XiPositionDeArticle(t.h, 9, 1), 0u);
    EXPECT_EQ(XiPositionDeArticle(t.h, 1, 4), 0u);
    EXPECT_EQ(XiArticleALaPosition(t.h, 2, 1), 4u);
    EXPECT_EQ(XiArticleALaPosition(t.h, 6, 1), 0u);
    EXPECT_EQ(XiArticleALaPosition(t.h, 1, 4), 0u);
    EXPECT_EQ(XiNumeroCourant(t.h), 2u);
    EXPECT_EQ(t.h->Nom[0], 'x');
}

TEST(Xi, PositionsOfAListOfRecords)
{
    TableFiches t;
    for (uint32_t i = 1; i <= 5; ++i)
        t.Ajouter(6 - i, static_cast<int32_t>(i)); // index 1 order: 5 4 3 2 1
    XiLireArticle(t.h, 2);
    XiSupprimer(t.h);
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    for (uint32_t n : {1u, 2u, 5u, 9u, 4u})
        AjouterEnFinDeListe(n, liste);
    XiPositionsDesArticles(liste, t.h, 1);
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre), (std::vector<uint32_t>{1, 2, 4}));
    EXPECT_EQ(XiNumeroCourant(t.h), 4u);
    LibererListeCardinaux(liste);
}

TEST(Xi, ResultCodeBelongsToEachThread)
{
    TableFiches t;
    t.Ajouter(1, 1);
    EXPECT_EQ(XiResultat, 1);
    int32_t ailleurs = -99;
    std::thread([&] { ailleurs = XiResultat; }).join();
    EXPECT_EQ(ailleurs, 0);
    EXPECT_EQ(XiResultat, 1);
}

TEST(Xi, StampsFollowEveryChangeOfTheTableAndOfEachIndex)
{
    TableFiches t;
    const uint32_t a = t.Ajouter(5, 1, 2);
    t.Ajouter(7, 2, 3);
    uint64_t table = XiEstampille(t.h);
    uint64_t cle = XiEstampilleIndex(t.h, 1);
    uint64_t octet = XiEstampilleIndex(t.h, 3);
    EXPECT_NE(table, 0u);

    // Reads, seeks and walks change nothing.
    XiPremier(t.h, 1);
    XiSuivant(t.h, 1);
    t.h->Cle = 7;
    XiChercher(t.h, 1);
    EXPECT_EQ(XiEstampille(t.h), table);
    EXPECT_EQ(XiEstampilleIndex(t.h, 1), cle);

    // A write that leaves the keys of index 1 alone renews the table's stamp and index 3's only.
    ASSERT_TRUE(XiLireArticle(t.h, a));
    t.h->Octet = 9;
    ASSERT_TRUE(XiModifier(t.h));
    EXPECT_NE(XiEstampille(t.h), table);
    EXPECT_EQ(XiEstampilleIndex(t.h, 1), cle);
    EXPECT_NE(XiEstampilleIndex(t.h, 3), octet);

    // Written back unchanged: the table's stamp moves, no index's.
    table = XiEstampille(t.h);
    octet = XiEstampilleIndex(t.h, 3);
    ASSERT_TRUE(XiLireArticle(t.h, a));
    ASSERT_TRUE(XiModifier(t.h));
    EXPECT_NE(XiEstampille(t.h), table);
    EXPECT_EQ(XiEstampilleIndex(t.h, 3), octet);

    for (const bool ajouter : {true, false}) {
        table = XiEstampille(t.h);
        cle = XiEstampilleIndex(t.h, 1);
        octet = XiEstampilleIndex(t.h, 3);
        if (ajouter) {
            t.Ajouter(1, 3);
        } else {
            ASSERT_TRUE(XiLireArticle(t.h, a));
            ASSERT_TRUE(XiSupprimer(t.h));
        }
        EXPECT_NE(XiEstampille(t.h), table);
        EXPECT_NE(XiEstampilleIndex(t.h, 1), cle);
        EXPECT_NE(XiEstampilleIndex(t.h, 3), octet);
    }

    // A copy and a refused change: a copy never shares a stamp with its source; a refusal keeps them.
    void* copie = nullptr;
    XiDupliquerTable(t.h, copie);
    EXPECT_NE(XiEstampille(copie), XiEstampille(t.h));
    EXPECT_NE(XiNaissance(copie), XiNaissance(t.h));
    EXPECT_NE(XiEstampilleIndex(copie, 1), XiEstampilleIndex(t.h, 1));
    XiDetruireTable(copie);
    table = XiEstampille(t.h);
    t.h->Ident = 2;
    EXPECT_FALSE(XiAjouter(t.h));
    EXPECT_EQ(XiEstampille(t.h), table);
    EXPECT_EQ(XiEstampille(nullptr), 0u);
    EXPECT_EQ(XiEstampilleIndex(t.h, 9), 0u);
}

// An addition or a deletion renews the table's stamp and every index's at once: each gets a value of
// its own, never one answered before, by this table or another.
TEST(Xi, StampsRenewedTogetherAreAllNew)
{
    TableFiches t, autre;
    std::vector<uint64_t> vues;
    auto noter = [&](void* h) {
        vues.push_back(XiEstampille(h));
        for (int32_t i = 0; i <= 3; ++i)
            vues.push_back(XiEstampilleIndex(h, i));
    };
    const uint32_t a = t.Ajouter(5, 1);
    noter(t.h);
    autre.Ajouter(5, 1);
    noter(autre.h);
    t.Ajouter(6, 2);
    noter(t.h);
    ASSERT_TRUE(XiLireArticle(t.h, a));
    ASSERT_TRUE(XiSupprimer(t.h));
    noter(t.h);
    autre.Ajouter(6, 2);
    noter(autre.h);
    const uint64_t depuis = XiEstampille(t.h);
    t.Ajouter(7, 3);
    noter(t.h);
    std::vector<uint32_t> changes;
    XiArticlesChangesDepuis(t.h, depuis, changes);
    EXPECT_EQ(changes, std::vector<uint32_t>{a});

    // Each change above renewed all five stamps of its table: none may repeat.
    std::vector<uint64_t> tries = vues;
    std::sort(tries.begin(), tries.end());
    EXPECT_EQ(std::adjacent_find(tries.begin(), tries.end()), tries.end());
    EXPECT_NE(tries.front(), 0u);
}

TEST(Xi, RecordsChangedSinceAStampAreListedInOrder)
{
    TableFiches t;
    const uint32_t a = t.Ajouter(5, 1), b = t.Ajouter(6, 2), c = t.Ajouter(7, 3);
    const uint64_t naissance = XiNaissance(t.h);
    std::vector<uint32_t> changes{99};
    XiArticlesChangesDepuis(t.h, 0, changes);
    EXPECT_EQ(changes, (std::vector<uint32_t>{a, b, c}));
    const uint64_t avant = XiEstampille(t.h);
    XiArticlesChangesDepuis(t.h, avant, changes);
    EXPECT_TRUE(changes.empty());

    // Read only, written back unchanged, deleted, added in the freed number: a read is no change.
    ASSERT_TRUE(XiLireArticle(t.h, a));
    ASSERT_TRUE(XiLireArticle(t.h, c));
    ASSERT_TRUE(XiModifier(t.h));
    const uint64_t milieu = XiEstampille(t.h);
    ASSERT_TRUE(XiLireArticle(t.h, b));
    ASSERT_TRUE(XiSupprimer(t.h));
    XiArticlesChangesDepuis(t.h, avant, changes);
    EXPECT_EQ(changes, (std::vector<uint32_t>{b, c}));
    XiArticlesChangesDepuis(t.h, milieu, changes);
    EXPECT_EQ(changes, std::vector<uint32_t>{b});
    EXPECT_EQ(t.Ajouter(8, 4), b);
    XiArticlesChangesDepuis(t.h, milieu, changes);
    EXPECT_EQ(changes, std::vector<uint32_t>{b});
    EXPECT_EQ(XiNaissance(t.h), naissance);
    XiArticlesChangesDepuis(nullptr, 0, changes);
    EXPECT_TRUE(changes.empty());
    // Each record's own stamp tells the same.
    EXPECT_LE(XiEstampilleArticle(t.h, a), avant);
    EXPECT_GT(XiEstampilleArticle(t.h, c), avant);
    EXPECT_LE(XiEstampilleArticle(t.h, c), milieu);
    EXPECT_GT(XiEstampilleArticle(t.h, b), milieu);
    EXPECT_EQ(XiEstampilleArticle(t.h, 99), 0u);
    EXPECT_EQ(XiEstampilleArticle(nullptr, a), 0u);
}

// The records changed since a stamp come from the table's last changes while they reach back that far,
// else from every record's stamp: over hundreds of writes, deletions and additions (the last changes
// cut back many times), each stamp answered gives the records whose own stamp is above it, each once.
TEST(Xi, RecordsChangedSinceAnyStampMatchTheirOwnStamps)
{
    TableFiches t;
    std::vector<uint32_t> vivants;
    int32_t ident = 0;
    for (uint32_t i = 0; i < 12; ++i)
        vivants.push_back(t.Ajouter(i, ++ident));
    std::vector<uint64_t> vues = {0, XiNaissance(t.h), XiEstampille(t.h)};
    std::mt19937 hasard(2026);
    std::vector<uint32_t> changes, attendus;
    const auto verifier = [&] {
        for (const uint64_t depuis : vues) {
            attendus.clear();
            for (uint32_t numero = 1; numero <= 40; ++numero)
                if (XiEstampilleArticle(t.h, numero) > depuis)
                    attendus.push_back(numero);
            XiArticlesChangesDepuis(t.h, depuis, changes);
            ASSERT_EQ(changes, attendus) << "depuis " << depuis;
        }
    };
    for (int32_t pas = 0; pas < 600; ++pas) {
        const uint32_t choix = hasard() % 10;
        const size_t k = hasard() % vivants.size();
        if (choix < 7 || vivants.size() < 4) {
            // Written back, once in three unchanged.
            ASSERT_TRUE(XiLireArticle(t.h, vivants[k]));
            if (choix % 3 != 0)
                t.h->Octet = uint8_t(hasard());
            ASSERT_TRUE(XiModifier(t.h));
        } else if (choix < 9 && vivants.size() < 20) {
            vivants.push_back(t.Ajouter(uint32_t(hasard() % 50), ++ident));
        } else {
            ASSERT_TRUE(XiLireArticle(t.h, vivants[k]));
            ASSERT_TRUE(XiSupprimer(t.h));
            vivants.erase(vivants.begin() + ptrdiff_t(k));
        }
        vues.push_back(XiEstampille(t.h));
        if (pas % 50 == 49)
            ASSERT_NO_FATAL_FAILURE(verifier());
    }
    // A read or a move changes nothing.
    ASSERT_TRUE(XiLireArticle(t.h, vivants.front()));
    ASSERT_TRUE(XiPremier(t.h, 1));
    XiArticlesChangesDepuis(t.h, vues.back(), changes);
    EXPECT_TRUE(changes.empty());
    ASSERT_NO_FATAL_FAILURE(verifier());
}

TEST(Xi, ReadsInPlaceSeeTheRecordsAndLeaveTheTableAlone)
{
    TableFiches t;
    const uint32_t a = t.Ajouter(5, 1, 7), b = t.Ajouter(6, 2), c = t.Ajouter(7, 3);
    ASSERT_TRUE(XiLireArticle(t.h, b));
    ASSERT_TRUE(XiSupprimer(t.h));
    ASSERT_TRUE(XiLireArticle(t.h, c));
    t.h->Nom[0] = 'x'; // the work record, not written back
    ASSERT_EQ(XiPositionCourante(t.h, 1), 2u);
    XiResultat = 42;

    const XiArticleEnPlace<FicheXi> vueA(t.h, a), vueC(t.h, c);
    ASSERT_TRUE(vueA);
    EXPECT_EQ(uint32_t{vueA->Cle}, 5u);
    EXPECT_EQ(vueA->Octet, 7);
    EXPECT_EQ(int32_t{vueC->Ident}, 3);
    EXPECT_EQ(vueC->Nom[0], 0) << "the stored record, not the work record";
    for (uint32_t libre : {0u, b, 4u, 99u})
        EXPECT_FALSE(XiArticleEnPlace<FicheXi>(t.h, libre)) << libre;
    EXPECT_FALSE(XiArticleEnPlace<FicheXi>(nullptr, a));

    const XiEstampillesArticles estampilles(t.h);
    for (uint32_t n : {0u, a, b, c, 4u, 99u})
        EXPECT_EQ(estampilles[n], XiEstampilleArticle(t.h, n)) << n;
    EXPECT_GT(estampilles[b], estampilles[a]);
    EXPECT_EQ(XiEstampillesArticles(nullptr)[a], 0u);

    // Nothing of the table moved: current record, work record, kept position, result code.
    EXPECT_EQ(XiNumeroCourant(t.h), c);
    EXPECT_EQ(t.h->Nom[0], 'x');
    EXPECT_EQ(XiResultat, 42);
    EXPECT_EQ(XiPositionCourante(t.h, 1), 2u);
    EXPECT_TRUE(XiPrecedent(t.h, 1));
    EXPECT_EQ(XiNumeroCourant(t.h), a);
}

#ifndef NDEBUG
// A view holds until the table's next change: the checked build refuses it after any of them, even a
// record written back unchanged or a change of another record.
TEST(Xi, ViewsInPlaceAreRefusedAfterAChangeOfTheirTable)
{
    enum class Changement { Ajout, Reecriture, Suppression, Aucun };
    for (Changement changement : {Changement::Ajout, Changement::Reecriture, Changement::Suppression, Changement::Aucun}) {
        TableFiches t, autre;
        const uint32_t a = t.Ajouter(5, 1), b = t.Ajouter(6, 2);
        autre.Ajouter(1, 1);
        const XiArticleEnPlace<FicheXi> vue(t.h, a);
        const XiEstampillesArticles estampilles(t.h);
        switch (changement) {
        case Changement::Ajout:
            t.Ajouter(7, 3);
            break;
        case Changement::Reecriture:
            ASSERT_TRUE(XiLireArticle(t.h, b));
            ASSERT_TRUE(XiModifier(t.h));
            break;
        case Changement::Suppression:
            ASSERT_TRUE(XiLireArticle(t.h, b));
            ASSERT_TRUE(XiSupprimer(t.h));
            break;
        case Changement::Aucun:
            // Reads, moves and saved positions of the table, and changes of another table, keep the view.
            XiLireArticle(t.h, b);
            XiPremier(t.h, 2);
            {
                XiPositionGuard garde(t.h);
                XiLireArticle(t.h, a);
            }
            ASSERT_TRUE(XiLireArticle(autre.h, 1));
            ASSERT_TRUE(XiModifier(autre.h));
            break;
        }
        const int cas = static_cast<int>(changement);
        if (changement == Changement::Aucun) {
            EXPECT_EQ(uint32_t{vue->Cle}, 5u) << cas;
            EXPECT_EQ(estampilles[a], XiEstampilleArticle(t.h, a)) << cas;
        } else {
            EXPECT_THROW((void)vue->Cle, EXiVuePerimee) << cas;
            EXPECT_THROW((void)estampilles[a], EXiVuePerimee) << cas;
            // Taken again, they read the table as it is.
            EXPECT_EQ(uint32_t{XiArticleEnPlace<FicheXi>(t.h, a)->Cle}, 5u) << cas;
            EXPECT_EQ(XiEstampillesArticles(t.h)[b], XiEstampilleArticle(t.h, b)) << cas;
        }
    }
}
#endif

TEST(Xi, WrongDefinitionsAreRefused)
{
    TableFiches t;
    EXPECT_THROW(XiDefinirIndex(t.h, 4, 1, false), EXiDefinition);
    EXPECT_THROW(XiDefinirCle(t.h, 1, 2, &t.h->Cle, 4, ComparerCardinaux), EXiDefinition);
    int32_t ailleurs = 0;
    EXPECT_THROW(XiDefinirCle(t.h, 1, 1, &ailleurs, 4, ComparerEntiers), EXiDefinition);
    t.Ajouter(1, 1);
    EXPECT_THROW(XiDefinirIndex(t.h, 1, 1, false), EXiDefinition);
}

// Composite keys of bytes and 32-bit numbers, each index in the order of its parts taken one by one
// (ascending and descending bytes, signed and unsigned numbers, values across byte and sign borders),
// through loading, additions, writes of one field at a time (a key's first or last byte, or bytes in no
// key), deletions, searches and a copy. A write that changes a key renews its index's stamp and one
// that does not leaves it.
TEST(Xi, CompositeKeysFollowTheirPartsThroughEveryChange)
{
    enum Sorte : uint8_t { Oct, Inv, Card, Ent };
    struct Partie {
        uint32_t decalage;
        Sorte sorte;
    };
    struct Cas {
        const char* nom;
        uint32_t taille;
        std::vector<std::vector<Partie>> index; // the last unique
    };
    const Cas cas[] = {
        // Under eight bytes; keys end at the record's last byte.
        {"6 octets", 6, {{{0, Oct}, {1, Inv}, {2, Card}}, {{2, Card}, {1, Inv}}}},
        // 22 bytes, not a multiple of eight: bytes 10 to 13 in no key; a key of 16 bytes (two words) and
        // one ending at the record's last byte.
        {"22 octets",
         22,
         {{{0, Oct}, {1, Inv}, {2, Ent}, {6, Card}},
          {{18, Ent}, {14, Card}, {2, Ent}, {6, Card}},
          {{14, Card}, {0, Oct}}}},
    };
    const uint32_t cardinaux[] = {0, 1, 255, 256, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    const int32_t entiers[] = {INT32_MIN, -65536, -256, -1, 0, 1, 255, 256, INT32_MAX};
    const uint8_t octets[] = {0, 1, 127, 128, 255};

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto nombreIndex = static_cast<int32_t>(c.index.size());
        void* h = nullptr;
        XiCreerTable(h, -1, c.taille, nombreIndex);
        auto* travail = static_cast<uint8_t*>(h);
        for (int32_t i = 1; i <= nombreIndex; ++i) {
            const auto& parties = c.index[static_cast<size_t>(i) - 1];
            XiDefinirIndex(h, i, static_cast<int32_t>(parties.size()), i == nombreIndex);
            int32_t k = 1;
            for (const Partie& p : parties) {
                static const TComparaisonCle routines[] = {ComparerOctet, ComparerOctetInverse, ComparerCardinaux,
                                                           ComparerEntiers};
                XiDefinirCle(h, i, k++, travail + p.decalage, p.sorte <= Inv ? 1 : 4, routines[p.sorte]);
            }
        }

        // The model: live records by number, each index compared part by part.
        std::map<uint32_t, std::vector<uint8_t>> articles;
        const auto comparer = [&](int32_t i, const uint8_t* a, const uint8_t* b) {
            for (const Partie& p : c.index[static_cast<size_t>(i) - 1]) {
                const uint8_t* x = a + p.decalage;
                const uint8_t* y = b + p.decalage;
                uint32_t u, v;
                int32_t s, r;
                switch (p.sorte) {
                case Oct: if (*x != *y) return *x < *y ? -1 : 1; break;
                case Inv: if (*x != *y) return *y < *x ? -1 : 1; break;
                case Card:
                    std::memcpy(&u, x, 4);
                    std::memcpy(&v, y, 4);
                    if (u != v) return u < v ? -1 : 1;
                    break;
                case Ent:
                    std::memcpy(&s, x, 4);
                    std::memcpy(&r, y, 4);
                    if (s != r) return s < r ? -1 : 1;
                    break;
                }
            }
            return 0;
        };
        const auto ordre = [&](int32_t i) {
            std::vector<std::pair<uint32_t, const uint8_t*>> a;
            for (const auto& [n, article] : articles)
                a.emplace_back(n, article.data());
            std::stable_sort(a.begin(), a.end(), [&](const auto& x, const auto& y) {
                return comparer(i, x.second, y.second) < 0;
            });
            std::vector<uint32_t> o;
            for (const auto& x : a)
                o.push_back(x.first);
            return o;
        };
        const auto verifier = [&](void* table, const char* quand) {
            for (int32_t i = 1; i <= nombreIndex; ++i) {
                std::vector<uint32_t> vu;
                for (uint32_t p = 1; p <= XiNombreArticles(table); ++p)
                    vu.push_back(XiArticleALaPosition(table, p, i));
                ASSERT_EQ(vu, ordre(i)) << quand << ", index " << i;
            }
        };
        const auto conflit = [&](uint32_t numero) {
            for (const auto& a : articles)
                if (a.first != numero && comparer(nombreIndex, a.second.data(), travail) == 0)
                    return true;
            return false;
        };

        std::mt19937 alea(7);
        const auto tirer = [&](size_t n) { return static_cast<size_t>(alea() % n); };
        // One field of the work record drawn again: a part of some key, or the bytes in no key.
        const auto changer = [&] {
            const auto& parties = c.index[tirer(c.index.size())];
            const Partie& p = parties[tirer(parties.size())];
            if (c.taille > 14 && tirer(4) == 0) {
                travail[10 + tirer(4)] = static_cast<uint8_t>(alea());
            } else if (p.sorte <= Inv) {
                travail[p.decalage] = tirer(2) == 0 ? octets[tirer(std::size(octets))] : static_cast<uint8_t>(alea());
            } else {
                // A value across a border, or any.
                uint32_t v = p.sorte == Card ? cardinaux[tirer(std::size(cardinaux))]
                                             : static_cast<uint32_t>(entiers[tirer(std::size(entiers))]);
                if (tirer(2) == 0)
                    v = static_cast<uint32_t>(alea());
                std::memcpy(travail + p.decalage, &v, 4);
            }
        };
        const auto ajouter = [&] {
            std::memset(travail, 0, c.taille);
            for (int k = 0; k < 6; ++k)
                changer();
            const bool attendu = !conflit(0);
            ASSERT_EQ(XiAjouter(h), attendu);
            if (attendu)
                articles[XiNumeroCourant(h)].assign(travail, travail + c.taille);
        };

        XiDebutChargement(h);
        for (int k = 0; k < 150; ++k)
            ajouter();
        XiFinChargement(h);
        verifier(h, "chargement");
        ASSERT_FALSE(HasFatalFailure());
        for (int pas = 0; pas < 1500 && !HasFatalFailure(); ++pas) {
            SCOPED_TRACE(testing::Message() << "pas " << pas);
            const size_t choix = tirer(10);
            if (choix < 2 || articles.empty()) {
                ajouter();
            } else {
                auto it = articles.begin();
                std::advance(it, static_cast<ptrdiff_t>(tirer(articles.size())));
                const uint32_t n = it->first;
                ASSERT_TRUE(XiLireArticle(h, n));
                if (choix == 2) {
                    ASSERT_TRUE(XiSupprimer(h));
                    articles.erase(it);
                } else {
                    changer();
                    std::vector<uint64_t> estampilles;
                    for (int32_t i = 1; i <= nombreIndex; ++i)
                        estampilles.push_back(XiEstampilleIndex(h, i));
                    const bool attendu = !conflit(n);
                    ASSERT_EQ(XiModifier(h), attendu);
                    if (attendu) {
                        for (int32_t i = 1; i <= nombreIndex; ++i)
                            EXPECT_EQ(XiEstampilleIndex(h, i) != estampilles[static_cast<size_t>(i) - 1],
                                      comparer(i, it->second.data(), travail) != 0)
                                << "index " << i;
                        it->second.assign(travail, travail + c.taille);
                    }
                }
            }
            verifier(h, "pas");
            // A search for a key drawn again: the first record not before it.
            const int32_t i = static_cast<int32_t>(tirer(c.index.size())) + 1;
            changer();
            const std::vector<uint32_t> o = ordre(i);
            const auto attendue = static_cast<uint32_t>(
                std::find_if(o.begin(), o.end(),
                             [&](uint32_t a) { return comparer(i, articles[a].data(), travail) >= 0; }) -
                o.begin() + 1);
            ASSERT_EQ(XiChercher(h, i), attendue) << "index " << i;
        }

        void* copie = nullptr;
        XiDupliquerTable(h, copie);
        XiDetruireTable(h);
        verifier(copie, "copie");
        ASSERT_TRUE(XiLireArticle(copie, articles.begin()->first));
        travail = static_cast<uint8_t*>(copie);
        for (int k = 0; k < 6; ++k)
            changer();
        if (!conflit(articles.begin()->first)) {
            ASSERT_TRUE(XiModifier(copie));
            articles.begin()->second.assign(travail, travail + c.taille);
        }
        verifier(copie, "copie changée");
        XiDetruireTable(copie);
        if (HasFatalFailure())
            return;
    }
}

TEST(Stockage, PileAndQueueGrowAndShrinkByTens)
{
    TPile pile;
    TQueue file;
    for (intptr_t i = 1; i <= 11; ++i) {
        pile.Empiler(reinterpret_cast<void*>(i));
        file.Empiler(reinterpret_cast<void*>(i));
    }
    EXPECT_EQ(pile.NombreBlocs(), 2);
    EXPECT_EQ(reinterpret_cast<intptr_t>(pile.Depiler()), 11);
    EXPECT_EQ(pile.NombreBlocs(), 1);
    EXPECT_EQ(reinterpret_cast<intptr_t>(file.Depiler()), 1);
    EXPECT_EQ(reinterpret_cast<intptr_t>(file.Depiler()), 2);
    TPile copie;
    copie.EmpilerTout(&file);
    EXPECT_EQ(copie.Nombre(), 9);
    EXPECT_EQ(reinterpret_cast<intptr_t>(copie.Depiler()), 11);
    while (pile.EstNonVide())
        pile.Depiler();
    EXPECT_EQ(pile.NombreBlocs(), 0);
    EXPECT_EQ(pile.Depiler(), nullptr);
    file.Vider();
    EXPECT_EQ(file.Nombre(), 0);
    EXPECT_EQ(file.NombreBlocs(), 0);
}

// Keys whose comparison is no order (a chain of values each equal to the next within the tolerance, as a
// damaged file can hold): every change and deletion finds its record where it lies, never moves another's
// entry, and the index keeps each live record once.
TEST(Xi, KeysInNoOrderNeverMoveAnotherRecordsEntry)
{
    struct Fiche {
        double Valeur;
        uint32_t Ident;
        uint32_t Reserve;
    };
    Fiche* h = nullptr;
    XiCreerTable(h, -1, sizeof(Fiche), 1);
    XiDefinirIndex(h, 1, 1, false);
    XiDefinirCle(h, 1, 1, &h->Valeur, 8, ComparerReelsTolerance);
    std::mt19937 alea(1); // a run whose searches meet the chain
    std::multiset<uint32_t> vivants;
    for (uint32_t pas = 1; pas <= 40; ++pas) {
        const double valeur = (alea() % 8) * 6e-13;
        const uint32_t choix = alea() % 3;
        if (choix == 0 || vivants.empty()) {
            h->Valeur = valeur;
            h->Ident = pas;
            ASSERT_TRUE(XiAjouter(h));
            vivants.insert(XiNumeroCourant(h));
            continue;
        }
        const uint32_t n = *std::next(vivants.begin(), std::ptrdiff_t(alea() % vivants.size()));
        ASSERT_TRUE(XiLireArticle(h, n));
        if (choix == 1) {
            h->Valeur = valeur;
            ASSERT_TRUE(XiModifier(h));
        } else {
            ASSERT_TRUE(XiSupprimer(h));
            vivants.erase(n);
        }
        std::multiset<uint32_t> dansLIndex;
        for (uint32_t p = 1; p <= XiNombreArticles(h); ++p)
            dansLIndex.insert(XiArticleALaPosition(h, p, 1));
        ASSERT_EQ(dansLIndex, vivants) << "pas " << pas;
    }
    XiDetruireTable(h);
}

} // namespace
