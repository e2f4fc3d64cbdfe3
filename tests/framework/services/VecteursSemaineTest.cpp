/*
 * Tests vectors that hold one value for each week from 1 to 52, sets of weeks and of bytes, a
 * sortable object list, and the completeness check on mail settings. Operations on a vector take a
 * set of weeks and leave the weeks outside it alone; set members outside 1 to 52 are passed over.
 * Comparisons go the other way and return the set of weeks that satisfy them. The sorting tests
 * plug their own Comparer into TListeObjetTriable, one consistent and one not.
 */
#include "framework/base/Exception.h"
#include "framework/services/ListeObjetTriable.h"
#include "framework/services/VecteursSemaine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

using D = TypeDomaineHebdomadaire;

D Semaines(std::initializer_list<int> elements)
{
    D d{};
    for (int e : elements)
        d.Inclure(e);
    return d;
}

TEST(VecteurSemaine, ArithmeticOnTheWeeksOfASet)
{
    TVecteurSemaineInteger v;
    // 0 and 53 are members of the set but are not weeks of the vector, so they are skipped without
    // an error.
    v.AjouterDomaine(Semaines({1, 10, 52, 53, 0}), 5);
    EXPECT_EQ(v.Valeur(1), 5);
    EXPECT_EQ(v.Valeur(2), 0); // outside the set: unchanged
    EXPECT_EQ(v.Valeur(52), 5);
    EXPECT_EQ(v.Valeurs[0], 0);
    v.RetirerDomaine(Semaines({10}), 8);
    // Values may go below zero: 5 - 8 = -3, which the factor -2 then turns into 6.
    EXPECT_EQ(v.Valeur(10), -3);
    v.Multiplier(-2);
    EXPECT_EQ(v.Valeur(1), -10);
    EXPECT_EQ(v.Valeur(10), 6);
    v.Incrementer(2, 4);
    // Week 2 was 0 and is now 4, against -10 in week 1 and 6 in week 10.
    EXPECT_EQ(v.Maximum(Semaines({1, 2, 10})), 6);
    // With no week from 1 to 52 in the set, the answer is the lowest int32_t, which a real value
    // could also be.
    EXPECT_EQ(v.Maximum(Semaines({0, 53, 54})), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(v.Maximum(D{}), std::numeric_limits<int32_t>::min());

    TVecteurSemaineInteger w;
    w.Incrementer(10, 3);
    EXPECT_EQ(w.DomaineSuperieurA(0), Semaines({10}));
    EXPECT_EQ(w.DomaineInferieurA(1), D::Toutes() - Semaines({10}));
    // Strictly greater: 4 against 0 in week 2 and 6 against 3 in week 10. Weeks at 0 in both are
    // left out.
    EXPECT_EQ(v.DomaineSuperieurAVecteur(w), Semaines({2, 10}));
    v.Ajouter(w);
    EXPECT_EQ(v.Valeur(10), 9);
    v.Vider();
    EXPECT_EQ(v.DomaineSuperieurA(0), D{});
    // Access to a single week is checked and throws, unlike the set operations above.
    EXPECT_THROW(v.Valeur(0), EListError);
    EXPECT_THROW(v.Incrementer(53, 1), EListError);
}

TEST(VecteurSemaine, EngineOperationsStartWeekAndOperandArrays)
{
    TVecteurSemaineInteger v;
    // Each week holds its own number, so a result shows which week it came from.
    for (int w = 1; w <= 52; ++w)
        v.Valeurs[w] = w;
    v.Appliquer(TVecteurSemaineInteger::OpMinimum, 1, Semaines({3, 8}), 5);
    v.Appliquer(TVecteurSemaineInteger::OpMaximum, 1, Semaines({2}), 7);
    v.Appliquer(9, 1, D::Toutes(), 100); // unknown code: nothing
    // A start after week 52 leaves nothing to do.
    v.Appliquer(TVecteurSemaineInteger::OpAjouter, 53, D::Toutes(), 100);
    // Maximum of 2 and 7 is 7, minimum of 3 and 5 is 3, minimum of 8 and 5 is 5; week 9 is in
    // neither set.
    EXPECT_EQ((std::vector<int>{v.Valeur(2), v.Valeur(3), v.Valeur(8), v.Valeur(9)}), (std::vector<int>{7, 3, 5, 9}));
    // The i-th operand serves the i-th week from the start, in the set or not.
    const int32_t operandes[3] = {100, 200, 300};
    v.Appliquer(TVecteurSemaineInteger::OpAjouter, 50, Semaines({50, 52}), operandes);
    // Week 50 takes 100 and week 52 takes 300; the 200 belongs to week 51, which is not in the
    // set, and is passed over.
    EXPECT_EQ((std::vector<int>{v.Valeur(50), v.Valeur(51), v.Valeur(52)}), (std::vector<int>{150, 51, 352}));
    // Results stop at the bounds of the 32-bit range.
    v.Appliquer(TVecteurSemaineInteger::OpMultiplier, 1, Semaines({4}), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(v.Valeur(4), std::numeric_limits<int32_t>::max());
}

TEST(VecteurSemaine, ListsOfVectors)
{
    TListeVecteursSemaineInteger a(2), b(3);
    EXPECT_EQ(a.Nombre(), 2);
    b.Vecteur(1).Incrementer(5, 4);
    b.Vecteur(2).Incrementer(5, 9);
    // b has three vectors and a two: the lists are added index by index, and the third one is
    // ignored.
    a.Ajouter(b);
    a.Ajouter(b);
    EXPECT_EQ(a.Vecteur(1).Valeur(5), 8);
    a.Multiplier(3);
    a.RetirerDomaine(Semaines({5}), 4);
    // 4 added twice is 8, times 3 is 24, less 4 is 20. Vector 0 was 0 throughout, hence -4.
    EXPECT_EQ(a.Vecteur(1).Valeur(5), 20);
    EXPECT_EQ(a.Vecteur(0).Valeur(5), -4);
    a.Vider();
    EXPECT_EQ(a.Vecteur(1).Valeur(5), 0);
    EXPECT_THROW(a.Vecteur(2), EListError);
    // A shorter other list is refused instead of read past its end.
    EXPECT_THROW(b.Ajouter(a), EListError);
}

// The unsigned vector as the substitution plans read it: one record number per week.
TEST(VecteurSemaineCardinal, ValuesSetOverWeeksOneTo52AndTheQuestionsOnThem)
{
    TVecteurSemaineCardinal v;
    D horsAnnee = Semaines({0, 3, 4, 53, 54, 55});
    v.AffecterSemaines(horsAnnee, 9);
    v.AffecterSemaines(Semaines({10, 11}), 7);
    struct Cas {
        int32_t semaine;
        uint32_t valeur;
    };
    // Reading week 0, 53 or 55 gives 0 here, where the integer vector throws.
    for (const Cas& c : {Cas{0, 0}, Cas{3, 9}, Cas{4, 9}, Cas{5, 0}, Cas{10, 7}, Cas{52, 0}, Cas{53, 0}, Cas{55, 0}})
        EXPECT_EQ(v.Valeur(c.semaine), c.valeur) << c.semaine;
    EXPECT_EQ(v.SemainesAuDessus(0), Semaines({3, 4, 10, 11})) << "weeks 0 and 53 to 55 are never written";
    EXPECT_EQ(v.SemainesEgales(7), Semaines({10, 11}));
    // Week 3 holds 9, so the intersection keeps 1 and 52.
    EXPECT_EQ(v.SemainesEgales(0) & Semaines({1, 3, 52}), Semaines({1, 52}));

    struct Commune {
        D semaines;
        bool une;
        uint32_t valeur;
    };
    // An empty set counts as having a common value, 0. Weeks 1 and 3 hold 0 and 9 and so have
    // none.
    const Commune communes[] = {
        {Semaines({3, 4}), true, 9},   {Semaines({10, 11}), true, 7}, {Semaines({4, 10}), false, 0},
        {Semaines({1, 2}), true, 0},   {D{}, true, 0},                 {Semaines({1, 3}), false, 0},
    };
    for (const Commune& c : communes) {
        // 99 is held by no week, so finding the expected value proves that it was written.
        uint32_t valeur = 99;
        const bool une = v.ValeurCommune(c.semaines, valeur);
        EXPECT_EQ(une, c.une);
        if (c.une) {
            EXPECT_EQ(valeur, c.valeur);
        }
    }

    TVecteurSemaineCardinal copie;
    copie.AffecterSemaines(D::Toutes(), 1);
    // Week 5 is in the set and its 0 replaces the 1; 53 is not a week and is skipped.
    copie.CopierSemaines(v, Semaines({4, 5, 10, 53}));
    EXPECT_EQ(copie.Valeur(4), 9u);
    EXPECT_EQ(copie.Valeur(5), 0u);
    EXPECT_EQ(copie.Valeur(10), 7u);
    EXPECT_EQ(copie.Valeur(3), 1u) << "outside the set the copy keeps its own";
    EXPECT_EQ(copie.Valeur(11), 1u);
}

TEST(Ensemble256, MembersAndCounts)
{
    TypeEnsemble256 a{}, b{};
    InclureMembre(a, 0);
    InclureMembre(a, 255);
    // 256 and -1 lie outside 0 to 255 and are ignored, so the count stays at 2.
    InclureMembre(a, 256);
    InclureMembre(a, -1);
    EXPECT_EQ(CompterMembres(a), 2);
    InclureMembre(b, 255);
    InclureMembre(b, 7);
    UnionEnsemble(a, b);
    // 0, 7 and 255, the last being in both sets; taking b away leaves 0.
    EXPECT_EQ(CompterMembres(a), 3);
    DifferenceEnsemble(a, b);
    EXPECT_EQ(CompterMembres(a), 1);
    EXPECT_TRUE(a.Contient(0));
    ExclureMembre(a, 0);
    ExclureMembre(a, 300);
    EXPECT_EQ(CompterMembres(a), 0);
    TypeEnsemble256 plein;  // zero until filled
    for (auto& o : plein.Octets)
        o = 0xFF;
    EXPECT_EQ(CompterMembres(plein), 256);
}

struct Nombre : TObject {
    explicit Nombre(uint32_t v) : v(v) {}
    uint32_t v;
};

class ListeDecroissante : public TListeObjetTriable {
public:
    ListeDecroissante() : TListeObjetTriable(true) {}
    int32_t Comparer(TObject* a, TObject* b, int32_t parametre, uint8_t octet) override
    {
        ++appels;
        // octet is below 1000, so both arguments can be read back from one number: 7 and 3 give
        // 3007.
        parametres = parametre * 1000 + octet;
        // The casts are unchecked: the list must hold nothing but Nombre objects.
        return ComparerDecroissant(static_cast<Nombre*>(a)->v, static_cast<Nombre*>(b)->v);
    }
    std::vector<uint32_t> Valeurs() const
    {
        std::vector<uint32_t> r;
        for (int32_t i = 0; i < Count(); ++i)
            r.push_back(static_cast<Nombre*>(Item(i))->v);
        return r;
    }
    int appels = 0;
    int parametres = 0;
};

// A comparison that answers at random still leaves every object in the list once.
class ListeIncoherente : public ListeDecroissante {
public:
    int32_t Comparer(TObject*, TObject*, int32_t, uint8_t) override
    {
        // The unsigned product wraps by rule, and the fixed seed makes each run repeat the same
        // answers, which range from -1 to 1.
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 16) % 3) - 1;
    }
    uint32_t graine = 1;
};

TEST(ListeObjetTriable, SortsWithTheDescendantsComparison)
{
    ListeDecroissante l;
    // 4000000000 does not fit in a signed 32-bit integer; a comparison by signed difference would
    // misplace it. The two 5s cover equal keys.
    for (uint32_t v : {5u, 1u, 4000000000u, 3u, 5u, 0u, 2u})
        l.Add(new Nombre(v));
    l.Trier(7, 3);
    EXPECT_EQ(l.Valeurs(), (std::vector<uint32_t>{4000000000u, 5, 5, 3, 2, 1, 0}));
    EXPECT_EQ(l.parametres, 3007);

    ListeDecroissante un, vide;
    un.Add(new Nombre(9));
    un.Trier(0, 0);
    vide.Trier(0, 0);
    EXPECT_EQ(un.Valeurs(), std::vector<uint32_t>{9});
    // With fewer than two objects there is nothing to compare.
    EXPECT_EQ(un.appels, 0);
    EXPECT_EQ(vide.appels, 0);

    ListeIncoherente folle;
    for (uint32_t v = 0; v < 200; ++v)
        folle.Add(new Nombre(v));
    folle.Trier(0, 0);
    std::vector<uint32_t> tries = folle.Valeurs();
    // The order left by the inconsistent comparison means nothing, so it is sorted again by value
    // to show that 0 to 199 are each present once.
    std::sort(tries.begin(), tries.end());
    for (uint32_t v = 0; v < 200; ++v)
        ASSERT_EQ(tries[v], v);
}

TEST(ParametresSmtp, DefaultsAndCompleteness)
{
    const TypeParametresSmtp& d = ParametresSmtpParDefaut();
    EXPECT_EQ(d.PortIpServeur, 25);
    EXPECT_EQ(d.PortIpProxy, 8080);
    EXPECT_FALSE(d.UtiliserProxy || d.AvecAuthentification);
    EXPECT_TRUE(ParametresSmtpIncomplets(d));

    TypeParametresSmtp p = d;
    p.NomServeur = "smtp.exemple.fr";
    p.NomExpediteur = "Vie scolaire";
    p.AdresseExpediteur = "vie.scolaire@exemple.fr";
    EXPECT_FALSE(ParametresSmtpIncomplets(p)); // no reply address needed
    struct Cas {
        const char* quoi;
        void (*changer)(TypeParametresSmtp&);
    };
    // Each change spoils one requirement of a complete set. The proxy port case fills in the name
    // so that the port alone is at fault, and authentication needs both the user and the password.
    const Cas cas[] = {
        {"port", [](TypeParametresSmtp& q) { q.PortIpServeur = 0; }},
        {"sender", [](TypeParametresSmtp& q) { q.NomExpediteur.clear(); }},
        {"address", [](TypeParametresSmtp& q) { q.AdresseExpediteur.clear(); }},
        {"proxy name", [](TypeParametresSmtp& q) { q.UtiliserProxy = true; }},
        {"proxy port", [](TypeParametresSmtp& q) { q.UtiliserProxy = true; q.NomProxy = "p"; q.PortIpProxy = 0; }},
        {"password", [](TypeParametresSmtp& q) { q.AvecAuthentification = true; q.Identifiant = "u"; }},
        {"user", [](TypeParametresSmtp& q) { q.AvecAuthentification = true; q.MotDePasse = "x"; }},
    };
    for (const auto& c : cas) {
        // A fresh copy each time, so that one case does not spoil the next.
        TypeParametresSmtp q = p;
        c.changer(q);
        EXPECT_TRUE(ParametresSmtpIncomplets(q)) << c.quoi;
    }
    // The proxy port keeps its default of 8080, so a name is enough to complete the proxy.
    p.UtiliserProxy = true;
    p.NomProxy = "proxy";
    p.AvecAuthentification = true;
    p.Identifiant = "u";
    p.MotDePasse = "x";
    EXPECT_FALSE(ParametresSmtpIncomplets(p));
}

} // namespace
