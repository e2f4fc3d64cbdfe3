/*
 * Checks the general association through several key and value types: numbers, texts, objects and
 * sets of weeks. Pairs are kept in key order and, when the reverse index is on, in value order
 * too; walks, position queries and removals all have to agree with these orders. Object maps may
 * own their values, so destructions are counted to see when each one is freed. The last numeric
 * test replays random changes on a std::set and compares both orders with it.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "framework/services/AssociationCardinalDomaine.h"
#include "framework/services/AssociationCardinalObjet.h"

namespace {

// Counts its destructions, so that a double free or a leak shows.
struct Suivi : TObject {
    explicit Suivi(int* compteur) : Compteur(compteur) {}
    // The counter lives outside the object, so it can still be read after the destruction; it must
    // outlive every Suivi that points to it.
    ~Suivi() override { ++*Compteur; }
    int* Compteur;
};

using AssocEntiers = _TEMPLATE_ASSOC<uint32_t, uint32_t>;

// Gives the pairs in walk order, so that one comparison checks both content and order.
std::vector<std::pair<uint32_t, TObject*>> Couples(TAssociationObjets<uint32_t>& a)
{
    std::vector<std::pair<uint32_t, TObject*>> r;
    uint32_t k = 0;
    TObject* v = nullptr;
    for (bool ok = a.PremierCouple(k, v); ok; ok = a.CoupleSuivant(k, v))
        r.emplace_back(k, v);
    return r;
}

} // namespace

TEST(Association, DefaultValueMeansAbsent)
{
    TAssociationCardinalString a("?", true);
    EXPECT_EQ(a.Valeur(4), "?");
    a.Affecter(4, "?");
    EXPECT_EQ(a.NombreCouples(), 0);
    // Storing the absent value under a missing key takes no slot either.
    EXPECT_EQ(a.NombreCases(), 0);
    a.Affecter(4, "quatre");
    // Storing the same pair again changes nothing, and the count stays at 1.
    a.Affecter(4, "quatre");
    EXPECT_EQ(a.NombreCouples(), 1);
    EXPECT_EQ(a.Valeur(4), "quatre");
    a.Affecter(4, "?");
    EXPECT_FALSE(a.ContientCle(4));
    EXPECT_EQ(a.Valeur(4), "?");
}

TEST(Association, FreedSlotsAreReusedLastFreedFirst)
{
    AssocEntiers a(0, true, false, true);
    for (uint32_t k = 1; k <= 3; ++k)
        a.Affecter(k, 10 * k);
    // A position is a rank in key order and moves with insertions, while a slot is where the pair
    // is stored; the slots are noted before the removals to be recognised later.
    const int32_t case1 = a.CaseAPosition(a.PositionDeCle(1));
    const int32_t case3 = a.CaseAPosition(a.PositionDeCle(3));
    a.SupprimerCle(1);
    a.SupprimerCle(3);
    a.Affecter(5, 50);
    // Key 3 was removed last, so its slot is handed out first; key 6 then gets the one left by key
    // 1.
    EXPECT_EQ(a.CaseAPosition(a.PositionDeCle(5)), case3);
    a.Affecter(6, 60);
    EXPECT_EQ(a.CaseAPosition(a.PositionDeCle(6)), case1);
    a.Affecter(7, 70);
    // Both freed slots are taken again by now, so key 7 needs a new one: three from the start plus
    // one.
    EXPECT_EQ(a.NombreCases(), 4);
    uint32_t cle = 0;
    EXPECT_TRUE(a.CleDeValeur(60, cle));
    EXPECT_EQ(cle, 6u);
}

TEST(Association, KeysAreUnsigned)
{
    TAssociationCardinalString a;
    a.Affecter(0xFFFFFFFFu, "max");
    a.Affecter(1, "un");
    EXPECT_EQ(a.CleAPosition(0), 1u);
    EXPECT_EQ(a.CleAPosition(1), 0xFFFFFFFFu);
}

TEST(Association, SeveralValuesPerKey)
{
    int detruits = 0;
    // These objects live on the stack, so the map must be created without ownership; freeing one
    // of them would be an invalid delete.
    Suivi objets[3] = {Suivi(&detruits), Suivi(&detruits), Suivi(&detruits)};
    TObject* a = &objets[0];
    TObject* b = &objets[1];
    TObject* c = &objets[2];
    TMultiAssociationCardinalObjet m(false, true);

    m.AffecterCouple(7, b, true);
    m.AffecterCouple(7, a, true);
    m.AffecterCouple(7, a, true);
    m.AffecterCouple(9, c, true);
    // Values of a key are ordered by address, and array elements have rising addresses, so a comes
    // before b although b was added first. The repeated (7, a) is stored once.
    EXPECT_EQ(Couples(m), (std::vector<std::pair<uint32_t, TObject*>>{{7, a}, {7, b}, {9, c}}));
    EXPECT_EQ(m.Valeur(7), a);
    EXPECT_EQ(m.NombreCles(), 2);

    uint32_t k = 0;
    std::vector<uint32_t> cles;
    for (bool ok = m.PremiereCle(k); ok; ok = m.CleSuivante(k))
        cles.push_back(k);
    // Key 7 has two pairs but is given once, because this walk goes from key to key and not from
    // pair to pair.
    EXPECT_EQ(cles, (std::vector<uint32_t>{7, 9}));

    TObject* v = nullptr;
    std::vector<TObject*> valeurs;
    for (bool ok = m.PremiereValeurDeCle(7, v); ok; ok = m.ValeurSuivanteDeCle(7, v))
        valeurs.push_back(v);
    EXPECT_EQ(valeurs, (std::vector<TObject*>{a, b}));

    m.AffecterCouple(7, a, false);
    EXPECT_FALSE(m.ContientCouple(7, a));
    EXPECT_TRUE(m.ContientCouple(7, b));
    m.AffecterCouple(7, a, true);
    // The null pointer is the absent value here: adding it drops every pair of key 7, as 0 does in
    // the numeric maps.
    m.AffecterCouple(7, nullptr, true);
    EXPECT_FALSE(m.ContientCle(7));
    m.AffecterCouple(7, a, true);
    m.AffecterCouple(7, b, true);
    // The answer is the number of pairs removed, not of keys, hence 2 and then 0 once the key is
    // gone.
    EXPECT_EQ(m.SupprimerCle(7), 2);
    EXPECT_EQ(m.SupprimerCle(7), 0);
    EXPECT_EQ(detruits, 0);
}

TEST(Association, OwnedValues)
{
    int detruits = 0;
    {
        // Without the reverse index: a replacement frees nothing, a removal frees the value.
        TAssociationCardinalObjet a(true, false);
        auto* premier = new Suivi(&detruits);
        a.Affecter(5, premier);
        a.Affecter(5, new Suivi(&detruits));
        EXPECT_EQ(detruits, 0);
        // The replaced object is still the caller's to delete. That gives one destruction, and
        // storing null on key 5 then frees the second object, which gives two.
        delete premier;
        a.Affecter(5, nullptr);
        EXPECT_EQ(detruits, 2);
        a.Affecter(6, new Suivi(&detruits));
    }
    // The third destruction comes from the map's own destructor, which frees the value left under
    // key 6.
    EXPECT_EQ(detruits, 3);

    detruits = 0;
    {
        // With it, a value shared by two keys goes with its last pair, and Vider frees it once.
        TAssociationCardinalObjet a(true, true);
        auto* partage = new Suivi(&detruits);
        a.Affecter(1, partage);
        a.Affecter(2, partage);
        a.SupprimerCle(1);
        EXPECT_EQ(detruits, 0);
        a.SupprimerCle(2);
        EXPECT_EQ(detruits, 1);

        auto* autre = new Suivi(&detruits);
        a.Affecter(1, autre);
        a.Affecter(2, autre);
        a.Affecter(3, new Suivi(&detruits));
        a.Vider();
        // One destruction dates from partage; Vider adds one for autre, held by two keys, and one
        // for the value of key 3.
        EXPECT_EQ(detruits, 3);
        EXPECT_EQ(a.NombreCouples(), 0);
        EXPECT_EQ(a.NombreCases(), 0);

        a.Affecter(4, new Suivi(&detruits));
        // The same object is now under keys 4 and 8, so the destructor too must free a shared
        // value once: 3 + 1 = 4.
        a.Affecter(8, a.Valeur(4));
    }
    EXPECT_EQ(detruits, 4);
}

TEST(Association, WalkLeftOpenResumes)
{
    TAssociationCardinalObjet a(false, false);
    TObject objets[4];
    for (uint32_t k = 0; k < 4; ++k)
        a.Affecter(k * 10, &objets[k]);
    uint32_t k = 0;
    TObject* v = nullptr;
    ASSERT_TRUE(a.PremierCouple(k, v));
    ASSERT_TRUE(a.CoupleSuivant(k, v));
    EXPECT_EQ(k, 10u);
    // Abandoned here: the next walk goes on after it.
    ASSERT_TRUE(a.CoupleSuivant(k, v));
    EXPECT_EQ(k, 20u);
    EXPECT_EQ(v, &objets[2]);
    // Closing the walk makes the next CoupleSuivant start again at the first pair, key 0, instead
    // of going on to key 30.
    a.FinParcoursCles();
    ASSERT_TRUE(a.CoupleSuivant(k, v));
    EXPECT_EQ(k, 0u);
    a.FinIterationCles();
    // No walk is open any more, which the cursor shows as -1.
    EXPECT_EQ(a.PositionCurseurCles(), -1);
}

TEST(Association, ForEachPairStopsAtFirstTrue)
{
    AssocEntiers a(0, true, false, false);
    // On an empty map the callback is never called, so the answer is false although the callback
    // would return true.
    EXPECT_FALSE(a.PourChaqueCouple(nullptr, [](uint32_t, uint32_t, void*) { return true; }));
    for (uint32_t k = 1; k <= 5; ++k)
        a.Affecter(k, k);
    std::vector<uint32_t> vus;
    // The lambda captures nothing and gets the vector through the untyped pointer, which must be
    // cast back to the exact type passed in.
    EXPECT_TRUE(a.PourChaqueCouple(&vus, [](uint32_t k, uint32_t, void* p) {
        static_cast<std::vector<uint32_t>*>(p)->push_back(k);
        return k == 3;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2, 3}));
}

TEST(Association, QueuedRemovals)
{
    AssocEntiers a(0, false, false, true);
    a.AffecterCouple(4, 1, true);
    a.AffecterCouple(4, 2, true);
    a.AffecterCouple(6, 7, true);
    a.AffecterCouple(6, 8, true);
    a.AjouterSuppression(4, 0);
    a.AjouterSuppression(6, 8);
    a.AjouterSuppression(6, 9); // absent: passed over
    // Requests are counted here, including the one for an absent pair.
    EXPECT_EQ(a.NombreASupprimer(), 3);
    // Pairs are counted here: two for key 4, whose request carries the absent value 0, one for (6,
    // 8) and none for (6, 9). The equality with the number of requests is a coincidence.
    EXPECT_EQ(a.AppliquerSuppressions(), 3);
    EXPECT_EQ(a.NombreASupprimer(), 0);
    EXPECT_FALSE(a.ContientCle(4));
    EXPECT_TRUE(a.ContientCouple(6, 7));
    EXPECT_EQ(a.NombreCouples(), 1);

    a.MarquerPourSuppression(6, 7);
    // Forgetting the queue leaves the pairs themselves in place.
    a.OublierSuppressions();
    EXPECT_EQ(a.AppliquerSuppressions(), 0);
}

TEST(Association, ReverseIndexWalks)
{
    TAssociationCardinalString a("", true);
    a.Affecter(1, "b");
    a.Affecter(2, "a");
    a.Affecter(3, "b");
    a.Affecter(4, "c");
    a.Affecter(4, "a"); // replacement moves the pair in the value order

    std::string v;
    std::vector<std::string> valeurs;
    for (bool ok = a.PremiereValeur(v); ok; ok = a.ValeurSuivante(v))
        valeurs.push_back(v);
    // Value "c" must vanish from the value order, since key 4, its sole holder, now has "a".
    EXPECT_EQ(valeurs, (std::vector<std::string>{"a", "b"}));

    uint32_t k = 0;
    std::vector<uint32_t> cles;
    for (bool ok = a.PremiereCleDeValeur("b", k); ok; ok = a.CleSuivanteDeValeur("b", k))
        cles.push_back(k);
    EXPECT_EQ(cles, (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(a.CleDeValeur("a", k));
    EXPECT_EQ(k, 2u);
    EXPECT_FALSE(a.CleDeValeur("c", k));

    std::vector<std::pair<uint32_t, std::string>> parValeur;
    for (bool ok = a.PremierCoupleParValeur(k, v); ok; ok = a.CoupleSuivantParValeur(k, v))
        parValeur.emplace_back(k, v);
    // Values come first in the order and keys decide between equal values, so key 4 lands right
    // after key 2.
    EXPECT_EQ(parValeur, (std::vector<std::pair<uint32_t, std::string>>{{2, "a"}, {4, "a"}, {1, "b"}, {3, "b"}}));
}

// Random changes checked against a plain ordered set, in the key order and in the value order.
TEST(Association, RandomChangesKeepBothOrders)
{
    for (bool unique : {true, false}) {
        AssocEntiers a(0, unique, false, true);
        std::set<std::pair<uint32_t, uint32_t>> modele;
        // Erases the half-open range from (k, 0) up to (k + 1, 0), that is, every pair of k. Keys
        // stay below 40, so k + 1 cannot wrap round.
        auto retirerCle = [&](uint32_t k) { modele.erase(modele.lower_bound({k, 0}), modele.lower_bound({k + 1, 0})); };
        // Fixed seeds give the same sequence on every run, so a failure can be replayed.
        std::mt19937 alea(unique ? 1 : 2);
        for (int i = 0; i < 4000; ++i) {
            uint32_t k = alea() % 40;
            // Few keys and values make collisions frequent; v is 0, the absent value, about once
            // in six draws, so additions also exercise removal.
            uint32_t v = alea() % 6;
            switch (alea() % 3) {
            case 0:
                if (unique) {
                    a.Affecter(k, v);
                    // The model can hold several pairs per key, so the old one must go before the
                    // new one is inserted.
                    retirerCle(k);
                    if (v != 0)
                        modele.insert({k, v});
                } else {
                    a.AffecterCouple(k, v, true);
                    if (v == 0)
                        retirerCle(k);
                    else
                        modele.insert({k, v});
                }
                break;
            case 1:
                if (!unique) {
                    a.AffecterCouple(k, v, false);
                    if (v == 0)
                        retirerCle(k);
                    else
                        modele.erase({k, v});
                    break;
                }
                // With unique keys there is no removal of a single pair to try, so the draw
                // becomes a removal of the whole key.
                [[fallthrough]];
            default:
                // The model must still hold the pairs of k while they are counted, so it is
                // updated only after this comparison.
                EXPECT_EQ(a.SupprimerCle(k),
                          static_cast<int32_t>(std::distance(modele.lower_bound({k, 0}), modele.lower_bound({k + 1, 0}))));
                retirerCle(k);
                break;
            }
        }
        std::vector<std::pair<uint32_t, uint32_t>> parCle;
        std::vector<std::pair<uint32_t, uint32_t>> parValeur;
        uint32_t k = 0;
        uint32_t v = 0;
        for (bool ok = a.PremierCouple(k, v); ok; ok = a.CoupleSuivant(k, v))
            parCle.emplace_back(k, v);
        for (bool ok = a.PremierCoupleParValeur(k, v); ok; ok = a.CoupleSuivantParValeur(k, v))
            parValeur.emplace_back(v, k);
        EXPECT_EQ(parCle, (std::vector<std::pair<uint32_t, uint32_t>>(modele.begin(), modele.end())));
        std::vector<std::pair<uint32_t, uint32_t>> attendu;
        for (auto [cle, valeur] : modele)
            attendu.emplace_back(valeur, cle);
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(parValeur, attendu);
    }
}

TEST(AssociationCardinalDomaine, WeekSetsByKey)
{
    TAssociationCardinalDomaine a;
    EXPECT_TRUE(a.AjouterSemaine(3, 56).EstVide());
    EXPECT_FALSE(a.ContientCle(3));
    // Week 0 and weeks 53 to 55 alone count as nothing: the key is not stored.
    a.AjouterSemaine(3, 53);
    EXPECT_FALSE(a.ContientCle(3));
    a.AjouterSemaine(3, 5);
    TypeDomaineHebdomadaire d = a.AjouterDomaine(3, TypeDomaineHebdomadaire::DeA(10, 11));
    EXPECT_TRUE(d.Contient(5) && d.Contient(10) && d.Contient(11));
    a.RetirerDomaine(3, TypeDomaineHebdomadaire::DeA(10, 11));
    EXPECT_TRUE(a.ContientCle(3));
    // Taking out the last stored week leaves an empty set, and the key goes with it.
    EXPECT_TRUE(a.RetirerDomaine(3, TypeDomaineHebdomadaire::DeA(1, 52)).EstVide());
    EXPECT_FALSE(a.ContientCle(3));

    // The set holding the first differing week comes first.
    EXPECT_EQ(OrdreDomaine::Comparer(TypeDomaineHebdomadaire::DeA(2, 3), TypeDomaineHebdomadaire::DeA(3, 9)), -1);
    EXPECT_EQ(OrdreDomaine::Comparer(TypeDomaineHebdomadaire::DeA(4, 4), TypeDomaineHebdomadaire::DeA(3, 3)), 1);
}

// Short texts sort by character codes (upper case before lower, a prefix first); the default text is absence.
TEST(Association, TextsToTextsSortByCharacterCodes)
{
    TAssociationStringString a;
    for (const char* cle : {"b", "B", "ab", "a"})
        a.Affecter(cle, std::string(cle) + "_1");
    ASSERT_EQ(a.NombreCouples(), 4);
    const std::vector<std::string> attendu{"B", "a", "ab", "b"};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(a.CleAPosition(i), attendu[static_cast<size_t>(i)]);
    // "a" is stored but "A" is not, so the default text comes back.
    EXPECT_EQ(a.Valeur("A"), "");
    a.Affecter("ab", "");
    EXPECT_FALSE(a.ContientCle("ab"));
    EXPECT_EQ(a.Valeur("a"), "a_1");
}
