#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiLectures.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace curseur_test {

#pragma pack(push, 1)
struct FicheC {
    uint32_t Cle;  // non-unique index 1
    int32_t Ident; // unique index 2
    uint8_t Octet; // index 3, with Cle as second part
    char Nom[8];
};
#pragma pack(pop)
static_assert(sizeof(FicheC) == 17); // odd: the table's records are one byte longer

struct TableDeFichesC {
    FicheC* h = nullptr;
    TableDeFichesC()
    {
        XiCreerTable(h, -1, sizeof(FicheC), 3);
        XiDefinirIndex(h, 1, 1, false);
        XiDefinirCle(h, 1, 1, &h->Cle, 4, ComparerCardinaux);
        XiDefinirIndex(h, 2, 1, true);
        XiDefinirCle(h, 2, 1, &h->Ident, 4, ComparerEntiers);
        XiDefinirIndex(h, 3, 2, false);
        XiDefinirCle(h, 3, 1, &h->Octet, 1, ComparerOctet);
        XiDefinirCle(h, 3, 2, &h->Cle, 4, ComparerCardinaux);
    }
    ~TableDeFichesC() { XiDetruireTable(h); }
    TableDeFichesC(const TableDeFichesC&) = delete;
    TableDeFichesC& operator=(const TableDeFichesC&) = delete;

    uint32_t Ajouter(uint32_t cle, int32_t ident, uint8_t octet = 0)
    {
        std::memset(h, 0, sizeof(FicheC));
        h->Cle = cle;
        h->Ident = ident;
        h->Octet = octet;
        std::snprintf(h->Nom, sizeof h->Nom, "n%d", ident);
        EXPECT_TRUE(XiAjouter(h));
        return XiNumeroCourant(h);
    }

    // Record numbers of an index, in index order, as the table itself walks it.
    std::vector<uint32_t> Ordre(int32_t index) const
    {
        std::vector<uint32_t> r;
        for (uint32_t p = 1; p <= XiNombreArticles(h); ++p)
            r.push_back(XiArticleALaPosition(h, p, index));
        return r;
    }
};

std::vector<uint32_t> Parcours(XiCurseurDe<FicheC>& c)
{
    std::vector<uint32_t> r;
    for (bool b = c.Premier(); b; b = c.Suivant())
        r.push_back(c.Numero());
    return r;
}

// What the table shows of itself: its current record, its work record, its result code.
struct VueDeLaTable {
    uint32_t Courant;
    FicheC Travail;
    int32_t Resultat;
    explicit VueDeLaTable(FicheC* h) : Courant(XiNumeroCourant(h)), Travail(*h), Resultat(XiResultat) {}
    bool operator==(const VueDeLaTable& e) const
    {
        return Courant == e.Courant && std::memcmp(&Travail, &e.Travail, sizeof Travail) == 0 &&
               Resultat == e.Resultat;
    }
};

} // namespace curseur_test

using namespace curseur_test;

TEST(XiCurseur, ReadByNumberFillsTheCallersCopyAndLeavesTheTableAlone)
{
    TableDeFichesC t;
    const uint32_t a = t.Ajouter(5, 50), b = t.Ajouter(3, 30);
    t.Ajouter(9, 90);
    ASSERT_TRUE(XiLireArticle(t.h, b));
    t.h->Cle = 77; // an unwritten change of the current record
    const VueDeLaTable avant(t.h);
    const uint64_t lectures = XiLecturesFaites;

    FicheC copie{};
    ASSERT_TRUE(XiLireCopie(t.h, a, copie));
    EXPECT_EQ(uint32_t{copie.Cle}, 5u);
    EXPECT_EQ(int32_t{copie.Ident}, 50);
    EXPECT_STREQ(copie.Nom, "n50");
    EXPECT_EQ(XiLecturesFaites, lectures + 1);
    EXPECT_TRUE(VueDeLaTable(t.h) == avant);

    // A number naming no record, or a deleted one: false, the copy untouched.
    XiLireArticle(t.h, a);
    XiSupprimer(t.h);
    XiLireArticle(t.h, b);
    t.h->Cle = 77;
    const VueDeLaTable apres(t.h);
    for (uint32_t n : {0u, a, 4u, 1000u}) {
        FicheC vierge{};
        vierge.Ident = -1;
        EXPECT_FALSE(XiLireCopie(t.h, n, vierge)) << n;
        EXPECT_EQ(int32_t{vierge.Ident}, -1);
    }
    EXPECT_TRUE(VueDeLaTable(t.h) == apres);
    FicheC copie2{};
    EXPECT_FALSE(XiLireCopie(static_cast<FicheC*>(nullptr), 1, copie2));
}

// The reads of one record counted apart: into the work record, by a guard putting it back, into a copy and
// by a cursor; the same number in another table, another record and a failed read count nothing.
TEST(XiCurseur, TheReadsOfOneRecordAreCountedApart)
{
    TableDeFichesC t, autre;
    const uint32_t a = t.Ajouter(5, 50), b = t.Ajouter(3, 30);
    autre.Ajouter(1, 10);
    autre.Ajouter(2, 20);
    vok::test::GardeValeur<XiLecturesDeArticle> suivi(XiArticleSuivi, {t.h, b, 0});
    const uint64_t lectures = XiLecturesFaites;

    ASSERT_TRUE(XiLireArticle(t.h, b));
    {
        XiPositionGuard garde(t.h);
        XiLireArticle(t.h, a);
    }
    FicheC copie{};
    EXPECT_TRUE(XiLireCopie(t.h, b, copie));
    XiCurseurDe<FicheC> curseur(t.h, 1);
    EXPECT_EQ(Parcours(curseur), (std::vector<uint32_t>{b, a}));
    EXPECT_EQ(XiArticleSuivi.Lectures, 4u);

    XiLireArticle(autre.h, b);
    XiLireArticle(t.h, a);
    EXPECT_FALSE(XiLireCopie(t.h, 1000, copie));
    EXPECT_EQ(XiArticleSuivi.Lectures, 4u);
    EXPECT_EQ(XiLecturesFaites - lectures, 8u);
}

TEST(XiCurseur, WalksEveryIndexInTheTablesOwnOrder)
{
    TableDeFichesC t;
    std::mt19937 alea(7);
    std::set<int32_t> idents;
    for (int i = 0; i < 3000; ++i) {
        int32_t ident = int32_t(alea() % 100000);
        if (idents.insert(ident).second)
            t.Ajouter(alea() % 50, ident, uint8_t(alea() % 4));
    }
    // Holes in the record order.
    for (uint32_t n = 3; n < 2000; n += 7)
        if (XiLireArticle(t.h, n))
            XiSupprimer(t.h);
    for (int32_t index = 0; index <= 3; ++index) {
        XiCurseurDe<FicheC> c(t.h, index);
        const std::vector<uint32_t> attendu = t.Ordre(index);
        EXPECT_EQ(Parcours(c), attendu) << index;
        // Backwards too, and the copy is each record's.
        std::vector<uint32_t> arriere;
        for (bool b = c.Dernier(); b; b = c.Precedent()) {
            arriere.insert(arriere.begin(), c.Numero());
            FicheC lu{};
            ASSERT_TRUE(XiLireCopie(t.h, c.Numero(), lu));
            ASSERT_EQ(std::memcmp(&lu, &c.Article(), sizeof lu), 0);
        }
        EXPECT_EQ(arriere, attendu) << index;
        EXPECT_EQ(c.Numero(), 0u);
        EXPECT_FALSE(c.Suivant()); // on no record, stays so
    }
}

TEST(XiCurseur, SeveralCursorsNestOnOneTableWithoutMovingIt)
{
    TableDeFichesC t;
    for (int32_t i = 1; i <= 6; ++i)
        t.Ajouter(uint32_t(i % 3), i * 10);
    ASSERT_TRUE(XiLireArticle(t.h, 4));
    const VueDeLaTable avant(t.h);
    // Every pair of records by two cursors at once, one inside the other.
    XiCurseurDe<FicheC> dehors(t.h, 2), dedans(t.h, 1);
    int paires = 0;
    for (bool a = dehors.Premier(); a; a = dehors.Suivant())
        for (bool b = dedans.Premier(); b; b = dedans.Suivant()) {
            ++paires;
            EXPECT_EQ(int32_t{dedans->Ident}, int32_t(dedans.Numero()) * 10);
        }
    EXPECT_EQ(paires, 36);
    EXPECT_TRUE(VueDeLaTable(t.h) == avant);
}

TEST(XiCurseur, FindsByKeyAndTellsAnEqualKey)
{
    TableDeFichesC t;
    const uint32_t a = t.Ajouter(10, 1), b = t.Ajouter(20, 2), c2 = t.Ajouter(20, 3), d = t.Ajouter(30, 4);
    XiCurseurDe<FicheC> c(t.h, 1);
    struct Cas {
        uint32_t cle;
        bool trouve;
        uint32_t numero;
        bool egal;
    };
    for (Cas x : {Cas{20, true, b, true}, Cas{15, true, b, false}, Cas{0, true, a, false}, Cas{30, true, d, true},
                  Cas{31, false, 0, false}}) {
        FicheC cle{};
        cle.Cle = x.cle;
        EXPECT_EQ(c.Chercher(cle), x.trouve) << x.cle;
        EXPECT_EQ(c.Numero(), x.numero) << x.cle;
        EXPECT_EQ(c.Egal(), x.egal) << x.cle;
    }
    // Equal keys in record order, then on.
    FicheC cle{};
    cle.Cle = 20;
    ASSERT_TRUE(c.Chercher(cle));
    ASSERT_TRUE(c.Suivant());
    EXPECT_EQ(c.Numero(), c2);
    // A key of two parts (a byte then a number) and a unique one.
    XiCurseurDe<FicheC> u(t.h, 2);
    cle.Ident = 3;
    ASSERT_TRUE(u.Chercher(cle));
    EXPECT_TRUE(u.Egal());
    EXPECT_EQ(u.Numero(), c2);
    XiCurseurDe<FicheC> deux(t.h, 3);
    cle.Octet = 0;
    cle.Cle = 25;
    ASSERT_TRUE(deux.Chercher(cle));
    EXPECT_FALSE(deux.Egal());
    EXPECT_EQ(deux.Numero(), d);
    // Back on a record by its number, at its place in the index.
    ASSERT_TRUE(c.Lire(c2));
    EXPECT_EQ(c.Position(), 3u);
    ASSERT_TRUE(c.Precedent());
    EXPECT_EQ(c.Numero(), b);
    EXPECT_FALSE(c.Lire(99));
    EXPECT_EQ(c.Numero(), 0u);
}

// The walk goes on from where its record lies after the table changed under it: changes made by the
// walk's own body, through the table's work record.
TEST(XiCurseur, AWalkGoesOnAcrossChangesOfTheTable)
{
    struct Cas {
        const char* nom;
        int changement; // 0 delete the record, 1 add one after, 2 move it to the end, 3 delete the next one
    };
    for (Cas x : {Cas{"suppression", 0}, Cas{"ajout", 1}, Cas{"deplacement", 2}, Cas{"suivant supprime", 3}}) {
        TableDeFichesC t;
        for (uint32_t i = 1; i <= 6; ++i)
            t.Ajouter(i * 10, int32_t(i));
        XiCurseurDe<FicheC> c(t.h, 1);
        std::vector<uint32_t> vus;
        for (bool b = c.Premier(); b; b = c.Suivant()) {
            vus.push_back(uint32_t(c->Ident));
            if (c->Ident != 3)
                continue;
            switch (x.changement) {
            case 0:
                ASSERT_TRUE(XiLireArticle(t.h, c.Numero()));
                ASSERT_TRUE(XiSupprimer(t.h));
                break;
            case 1: t.Ajouter(35, 7); break;
            case 2:
                ASSERT_TRUE(XiLireArticle(t.h, c.Numero()));
                t.h->Cle = 1000;
                ASSERT_TRUE(XiModifier(t.h));
                break;
            case 3:
                ASSERT_TRUE(XiLireArticle(t.h, 4));
                ASSERT_TRUE(XiSupprimer(t.h));
                break;
            }
        }
        const std::vector<std::vector<uint32_t>> attendus = {
            {1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 3}, {1, 2, 3, 5, 6}};
        EXPECT_EQ(vus, attendus[size_t(x.changement)]) << x.nom;
    }
}

// Going back to the record the table still stands on reads nothing while its work record holds the record's
// bytes; a work record changed and not written, a record changed in the table, another record current or a
// deleted record read again as before.
TEST(XiCurseur, GoingBackToTheRecordStillCurrentReadsNothing)
{
    TableDeFichesC t;
    const uint32_t a = t.Ajouter(5, 50), b = t.Ajouter(3, 30);
    vok::test::GardeValeur<XiLecturesDeArticle> suivi(XiArticleSuivi, {t.h, b, 0});
    ASSERT_TRUE(XiLireArticle(t.h, b));
    XiResultat = 0;
    {
        XiPositionGuard garde(t.h);
        FicheC copie{};
        EXPECT_TRUE(XiLireCopie(t.h, a, copie));
    }
    EXPECT_EQ(XiArticleSuivi.Lectures, 1u);
    EXPECT_EQ(XiNumeroCourant(t.h), b);
    EXPECT_EQ(XiResultat, 1);
    // A step from there goes on from the record, as after a read.
    EXPECT_TRUE(XiSuivant(t.h, 1));
    EXPECT_EQ(XiNumeroCourant(t.h), a);

    ASSERT_TRUE(XiRevenir(t.h, b));
    EXPECT_EQ(XiArticleSuivi.Lectures, 2u);
    t.h->Cle = 99; // not written: going back drops it
    EXPECT_TRUE(XiRevenir(t.h, b));
    EXPECT_EQ(uint32_t{t.h->Cle}, 3u);
    EXPECT_EQ(XiArticleSuivi.Lectures, 3u);
    {
        XiPositionGuard garde(t.h);
        XiLireArticle(t.h, a);
        t.h->Cle = 4;
        ASSERT_TRUE(XiModifier(t.h));
    }
    EXPECT_EQ(XiNumeroCourant(t.h), b);
    EXPECT_EQ(XiArticleSuivi.Lectures, 4u);

    ASSERT_TRUE(XiLireArticle(t.h, a));
    ASSERT_TRUE(XiSupprimer(t.h));
    EXPECT_FALSE(XiRevenir(t.h, a));
    EXPECT_EQ(XiNumeroCourant(t.h), 0u);
}
