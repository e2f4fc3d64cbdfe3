// A table filled while loading against the same table filled one record at a time: every answer,
// code, current record and index order must agree, during the filling and after it.
#include "datafile/Xi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

#pragma pack(push, 1)
struct LigneChargee {
    uint32_t Ident;      // 1: unique
    int32_t Rang;        // 4, and 6 descending after the byte
    uint8_t Libelle[12]; // length byte, Windows-1252: 2 with the weeks (unique), 3 alone
    uint8_t Semaines[7];
    uint8_t Octet;
    double Reel; // 5: a routine without sort key
};
#pragma pack(pop)

constexpr int32_t NombreIndexLignes = 7;

LigneChargee* NouvelleTableLignes(bool uniqueSansCle = false)
{
    LigneChargee* h = nullptr;
    XiCreerTable(h, -1, sizeof(LigneChargee), NombreIndexLignes);
    XiDefinirIndex(h, 1, 1, true);
    XiDefinirCle(h, 1, 1, &h->Ident, 4, ComparerCardinaux);
    XiDefinirIndex(h, 2, 2, true);
    XiDefinirCle(h, 2, 1, h->Semaines, 7, ComparerDomainesParLeDebut);
    XiDefinirCle(h, 2, 2, h->Libelle, sizeof h->Libelle, ComparerChainesCourtes);
    XiDefinirIndex(h, 3, 1, false);
    XiDefinirCle(h, 3, 1, h->Libelle, sizeof h->Libelle, ComparerChainesCourtes);
    XiDefinirIndex(h, 4, 1, false);
    XiDefinirCle(h, 4, 1, &h->Rang, 4, ComparerEntiers);
    XiDefinirIndex(h, 5, 1, uniqueSansCle);
    XiDefinirCle(h, 5, 1, &h->Reel, 8, ComparerReels);
    XiDefinirIndex(h, 6, 2, false);
    XiDefinirCle(h, 6, 1, &h->Octet, 1, ComparerOctetInverse);
    XiDefinirCle(h, 6, 2, &h->Rang, 4, ComparerEntiersInverse);
    XiDefinirIndex(h, 7, 0, false); // no key: record order
    return h;
}

// Few values of each field, so that keys repeat and unique indexes refuse.
LigneChargee TirerLigne(std::mt19937& alea)
{
    static const char* const libelles[] = {"\xC9t\xE9", "ete", "ETE", "Ann\351e", "annee", "b", "B", "a-b", "ab", ""};
    static const uint8_t semaines[][7] = {
        {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F},
        {0x02, 0, 0, 0, 0, 0, 0},                   {0x04, 0, 0, 0, 0, 0, 0xE0},
        {0, 0, 0, 0, 0, 0, 0x10},                   {0, 0, 0, 0, 0, 0, 0},
    };
    LigneChargee l{};
    l.Ident = alea() % 400;
    l.Rang = static_cast<int32_t>(alea() % 7) - 3;
    std::string libelle = libelles[alea() % std::size(libelles)];
    l.Libelle[0] = static_cast<uint8_t>(libelle.size());
    std::memcpy(l.Libelle + 1, libelle.data(), libelle.size());
    std::memcpy(l.Semaines, semaines[alea() % std::size(semaines)], 7);
    l.Octet = static_cast<uint8_t>(alea() % 3);
    l.Reel = static_cast<double>(alea() % 5) / 3;
    return l;
}

void ComparerEtatsLignes(LigneChargee* a, LigneChargee* b, const std::string& ou)
{
    SCOPED_TRACE(ou);
    ASSERT_EQ(XiNumeroCourant(a), XiNumeroCourant(b));
    ASSERT_EQ(XiNombreArticles(a), XiNombreArticles(b));
    ASSERT_EQ(0, std::memcmp(a, b, sizeof(LigneChargee)));
}

void ComparerOrdresLignes(LigneChargee* a, LigneChargee* b)
{
    for (int32_t i = 0; i <= NombreIndexLignes; ++i)
        for (uint32_t p = 1; p <= XiNombreArticles(a) + 1; ++p)
            ASSERT_EQ(XiArticleALaPosition(a, p, i), XiArticleALaPosition(b, p, i)) << "index " << i << " position " << p;
}

TEST(XiChargement, FillingWhileLoadingMatchesAdditionsOneByOne)
{
    for (uint32_t graine = 1; graine <= 7; ++graine) {
        SCOPED_TRACE(testing::Message() << "seed " << graine);
        std::mt19937 alea(graine);
        LigneChargee* a = NouvelleTableLignes();
        LigneChargee* b = NouvelleTableLignes();
        XiDebutChargement(b);
        const int ajouts = 50 + static_cast<int>(graine) * 60;
        uint32_t montant = 0;
        for (int k = 0; k < ajouts; ++k) {
            LigneChargee l = TirerLigne(alea);
            // Seeds 4 and 5 bring most idents in increasing order, as files hold them (the fifth
            // repeating the last one now and then), then at random.
            if ((graine == 4 || graine == 5) && k < ajouts * 2 / 3)
                l.Ident = montant += (graine == 5 && alea() % 8 == 0) ? 0 : 1 + alea() % 3;
            // Seed 7: labels alike in their first bytes, more than the sorts take eight at a time.
            if (graine == 7) {
                const std::string libelle = "Semaine " + std::to_string(alea() % 150);
                l.Libelle[0] = static_cast<uint8_t>(libelle.size());
                std::memcpy(l.Libelle + 1, libelle.data(), libelle.size());
            }
            *a = l;
            *b = l;
            bool ra = XiAjouter(a);
            int32_t ca = XiResultat;
            bool rb = XiAjouter(b);
            ASSERT_EQ(ra, rb) << k;
            ASSERT_EQ(ca, XiResultat) << k;
            ComparerEtatsLignes(a, b, "addition " + std::to_string(k));
            // Reading by number and the saved positions do not need the indexes.
            if (k % 17 == 5) {
                uint32_t n = alea() % (XiNombreArticles(a) + 2);
                XiEmpiler(a);
                XiEmpiler(b);
                ASSERT_EQ(XiLireArticle(a, n), XiLireArticle(b, n));
                ASSERT_EQ(XiDepiler(a), XiDepiler(b));
                ComparerEtatsLignes(a, b, "read " + std::to_string(k));
            }
        }
        // The end comes from XiFinChargement, or from the first operation that needs an index.
        if (graine % 2 == 0)
            XiFinChargement(b);
        int32_t index = static_cast<int32_t>(graine % (NombreIndexLignes + 1));
        ASSERT_EQ(XiPremier(a, index), XiPremier(b, index));
        ComparerEtatsLignes(a, b, "first");
        ComparerOrdresLignes(a, b);
        if (HasFatalFailure())
            return;
        // Both go on as ordinary tables.
        for (int k = 0; k < 300; ++k) {
            LigneChargee l = TirerLigne(alea);
            int32_t i = static_cast<int32_t>(alea() % (NombreIndexLignes + 1));
            int op = static_cast<int>(alea() % 4);
            // The same operation on both, each answer and code kept.
            auto faire = [&](LigneChargee* h, uint32_t& v, bool& r, int32_t& code) {
                if (op == 0 || op == 3)
                    *h = l;
                if (op == 0)
                    v = XiChercher(h, i);
                else if (op == 1)
                    r = XiSuivant(h, i);
                else if (op == 2)
                    r = XiSupprimer(h);
                else
                    r = XiAjouter(h);
                code = XiResultat;
            };
            uint32_t va = 0, vb = 0;
            bool ra = false, rb = false;
            int32_t ca = 0, cb = 0;
            faire(a, va, ra, ca);
            faire(b, vb, rb, cb);
            ASSERT_EQ(ra, rb) << k;
            ASSERT_EQ(va, vb) << k;
            ASSERT_EQ(ca, cb) << k;
            ComparerEtatsLignes(a, b, "step " + std::to_string(k));
        }
        ComparerOrdresLignes(a, b);
        XiDetruireTable(a);
        XiDetruireTable(b);
        if (HasFatalFailure())
            return;
    }
}

// Keys past the bytes all share are sorted on eight bytes first: two keys alike on those eight and
// differing on the ninth must still come in key order, not in the order they were added.
TEST(XiChargement, KeysLongerThanTheirEightSortedBytesAreOrderedWhole)
{
    struct Zone {
        uint8_t Octets[10];
    };
    Zone* h = nullptr;
    XiCreerTable(h, -1, sizeof(Zone), 1);
    XiDefinirIndex(h, 1, 1, false);
    XiDefinirCle(h, 1, 1, h->Octets, 10, ComparerZones);
    XiDebutChargement(h);
    for (const char* cle : {"XAAAAAAAAC", "XAAAAAAAAB", "XBBBBBBBBB", "XAAAAAAAAB"}) {
        std::memcpy(h->Octets, cle, 10);
        ASSERT_TRUE(XiAjouter(h));
    }
    XiFinChargement(h);
    const uint32_t attendus[] = {2, 4, 1, 3};
    for (uint32_t p = 1; p <= 4; ++p)
        EXPECT_EQ(XiArticleALaPosition(h, p, 1), attendus[p - 1]) << p;
    XiDetruireTable(h);
}

TEST(XiChargement, LoadingStopsAtTheFirstChangeAndIsRefusedWhereItCannotHelp)
{
    std::mt19937 alea(11);
    LigneChargee* a = NouvelleTableLignes();
    LigneChargee* b = NouvelleTableLignes();
    XiDebutChargement(b);
    for (int k = 0; k < 40; ++k) {
        *a = *b = TirerLigne(alea);
        ASSERT_EQ(XiAjouter(a), XiAjouter(b));
    }
    // A change in the middle of a load: the indexes are built first, then the change made.
    ASSERT_TRUE(XiLireArticle(a, 3));
    ASSERT_TRUE(XiLireArticle(b, 3));
    a->Rang = b->Rang = 100;
    ASSERT_TRUE(XiModifier(a));
    ASSERT_TRUE(XiModifier(b));
    for (int k = 0; k < 40; ++k) {
        *a = *b = TirerLigne(alea);
        ASSERT_EQ(XiAjouter(a), XiAjouter(b));
        ComparerEtatsLignes(a, b, "after the change " + std::to_string(k));
    }
    ComparerOrdresLignes(a, b);
    // A table holding records, or with a unique index whose routine has no sort key, stays as it is.
    XiDebutChargement(a);
    *a = TirerLigne(alea);
    XiAjouter(a);
    ASSERT_EQ(XiArticleALaPosition(a, XiNombreArticles(a), 7), XiNombreArticles(a));
    LigneChargee* c = NouvelleTableLignes(true);
    LigneChargee* d = NouvelleTableLignes(true);
    XiDebutChargement(d);
    for (int k = 0; k < 60; ++k) {
        *c = *d = TirerLigne(alea);
        ASSERT_EQ(XiAjouter(c), XiAjouter(d));
        ASSERT_EQ(XiArticleALaPosition(c, 1, 5), XiArticleALaPosition(d, 1, 5));
    }
    ComparerOrdresLignes(c, d);
    for (LigneChargee* h : {a, b, c, d})
        XiDetruireTable(h);
}

} // namespace
