/*
 * Checks the arrays that hold one integer per week and the arrays of week sets, from single values
 * up to whole-array operations and stored bytes. Most cases set a few weeks, run one operation
 * limited to a week set, then read back weeks both inside and outside that set, so that a write in
 * the wrong place shows. D builds the week sets and OctetsEcrits exposes the bytes a formatter has
 * produced. Value arrays have places for weeks 1 to 52, while a week set can also hold weeks
 * beyond 52, and several cases test that gap.
 */
#include <gtest/gtest.h>

#include "framework/containers/ArrayOfArrayOfTypeValeur.h"
#include "framework/containers/ArrayOfDomaine.h"
#include "framework/containers/TableauDomaine.h"
#include "framework/base/Streams.h"

namespace {

TypeDomaineHebdomadaire D(std::initializer_list<int32_t> semaines)
{
    TypeDomaineHebdomadaire d;
    for (int32_t w : semaines)
        d.Inclure(w);
    return d;
}

// The downcast is unchecked, so f must be writing to a TMemoryStream, as the default-built
// formatters passed here do.
std::vector<uint8_t> OctetsEcrits(TBinaryFormatter& f)
{
    return static_cast<TMemoryStream&>(f.Flux()).Octets();
}

} // namespace

TEST(TypeValeurSemaines, SaturatingAdditionTable)
{
    // The upper bound is 2147483647 and can be left again: adding -5 gives 2147483642. At the
    // bottom, -2147483640 - 10 stops at -2147483646, one above -2147483647. That value and
    // INT32_MIN are absorbing: adding 1000 or 5 leaves them as they were, so a clamped sum must
    // not land on them.
    struct Cas {
        int32_t depart, ajout, attendu;
    } cas[] = {
        {2147483640, 10, 2147483647},   {2147483647, -5, 2147483642}, {-2147483640, -10, -2147483646},
        {-2147483647, 1000, -2147483647}, {INT32_MIN, 5, INT32_MIN},   {INT32_MIN, -5, INT32_MIN},
        {-3, 10, 7},                     {5, -9, -4},
    };
    TFixedArrayOfTypeValeur t;
    for (const Cas& c : cas) {
        t.FixerValeurDeLaSemaine(3, c.depart);
        t.AjouterValeur(c.ajout, 3);
        EXPECT_EQ(t.ValeurDeLaSemaine(3), c.attendu) << c.depart << " + " << c.ajout;
    }
}

TEST(TypeValeurSemaines, NewArrayDomainsAndConsumption)
{
    TFixedArrayOfTypeValeur t;
    EXPECT_EQ(t.NombreElements(), 52);
    EXPECT_EQ(t.ExtremumSurDomaine(TypeDomaineHebdomadaire::Toutes(), true), 0);
    // Over no week at all the result is the neutral value of the search: the lowest for a maximum
    // (true), the highest for a minimum (false). Any real week then replaces it.
    EXPECT_EQ(t.ExtremumSurDomaine(D({}), true), -2147483647);
    EXPECT_EQ(t.ExtremumSurDomaine(D({}), false), 2147483647);

    t.InitialiserSurDomaine(7, D({1, 52}));
    EXPECT_EQ(t.ValeurDeLaSemaine(1), 7);
    EXPECT_EQ(t.ValeurDeLaSemaine(52), 7);
    EXPECT_EQ(t.ValeurDeLaSemaine(2), 0);

    // Weeks outside 1..52 have no place: ignored, read as 0.
    t.FixerValeurDeLaSemaine(53, 9);
    t.FixerValeurDeLaSemaine(0, 9);
    t.AjouterValeurSurDomaine(4, D({0, 53, 54, 55}));
    EXPECT_EQ(t.ValeurDeLaSemaine(53), 0);
    EXPECT_EQ(t.ValeurDeLaSemaine(255), 0);
    // A write to week 0 or 53 that had spilled into a neighbouring place would show here as 9.
    EXPECT_EQ(t.ExtremumSurDomaine(TypeDomaineHebdomadaire::Toutes(), true), 7);

    TFixedArrayOfTypeValeur r;
    r.FixerValeurDeLaSemaine(1, 5);
    // The result turns false when the withdrawal brings the week to zero: 5 - 3 leaves 2 and gives
    // true, 3 - 3 leaves 0 and gives false. A negative value is not drawn on and gives true.
    EXPECT_TRUE(r.RetirerValeur(3, 1));
    EXPECT_EQ(r.ValeurDeLaSemaine(1), 2);
    r.FixerValeurDeLaSemaine(1, 3);
    EXPECT_FALSE(r.RetirerValeur(3, 1));
    EXPECT_EQ(r.ValeurDeLaSemaine(1), 0);
    r.FixerValeurDeLaSemaine(1, -4);
    EXPECT_TRUE(r.RetirerValeur(3, 1));
    EXPECT_EQ(r.ValeurDeLaSemaine(1), -4);

    r.FixerValeurDeLaSemaine(1, 5);
    r.FixerValeurDeLaSemaine(2, 2);
    r.FixerValeurDeLaSemaine(3, -1);
    // Week 40 is put in beforehand to show that the output set is replaced, not added to. Only
    // week 2, going from 2 to 0, comes out as used up.
    TypeDomaineHebdomadaire epuisees = D({40});
    r.RetirerValeurSurDomaine(2, D({1, 2, 3}), epuisees);
    EXPECT_EQ(r.ValeurDeLaSemaine(1), 3);
    EXPECT_EQ(r.ValeurDeLaSemaine(2), 0);
    EXPECT_EQ(r.ValeurDeLaSemaine(3), -1);
    EXPECT_EQ(epuisees, D({2}));
}

TEST(TypeValeurSemaines, ArrayOperationsAndCopyParameter)
{
    TFixedArrayOfTypeValeur a;
    TFixedArrayOfTypeValeur b;
    a.FixerValeurDeLaSemaine(1, 10);
    a.FixerValeurDeLaSemaine(2, 10);
    b.FixerValeurDeLaSemaine(1, 3);
    b.FixerValeurDeLaSemaine(3, 3);
    a.AjouterTableauSurDomaine(b, D({1, 2}));
    EXPECT_EQ(a.ValeurDeLaSemaine(1), 13);
    EXPECT_EQ(a.ValeurDeLaSemaine(2), 10);
    EXPECT_EQ(a.ValeurDeLaSemaine(3), 0);
    // Week 2 now favours b (20 against 10) while week 1 still favours a (13 against 3), so the
    // maximum has to be taken week by week.
    b.FixerValeurDeLaSemaine(2, 20);
    a.MaximiserSurDomaine(b, TypeDomaineHebdomadaire::Toutes());
    EXPECT_EQ(a.ValeurDeLaSemaine(1), 13);
    EXPECT_EQ(a.ValeurDeLaSemaine(2), 20);

    TFixedArrayOfTypeValeur source;
    for (uint8_t w = 1; w <= 52; ++w)
        source.FixerValeurDeLaSemaine(w, 7);
    source.FixerValeurDeLaSemaine(4, 8);
    TFixedArrayOfTypeValeur c;
    c.FixerValeurDeLaSemaine(10, 1);
    c.CopierSurDomaine(source, D({3, 4}), 2147483647);
    EXPECT_EQ(c.ValeurDeLaSemaine(3), 7);
    EXPECT_EQ(c.ValeurDeLaSemaine(4), 8);
    EXPECT_EQ(c.ValeurDeLaSemaine(5), 0);
    EXPECT_EQ(c.ValeurDeLaSemaine(10), 1);
    // The last argument is a ceiling on the values copied. With 7, week 3 (value 7) passes and
    // week 4 (value 8) does not, so it reads 0.
    TFixedArrayOfTypeValeur e;
    e.CopierSurDomaine(source, D({3, 4}), 7);
    EXPECT_EQ(e.ValeurDeLaSemaine(3), 7);
    EXPECT_EQ(e.ValeurDeLaSemaine(4), 0);

    TCustomTraceur t;
    // 65537 is 0x00010001: bits 0 and 16 are set, and each 16-bit half equals 1. For -1 both
    // halves are read as signed, hence -1 twice.
    const std::string trace = TMethodesTypeValeur::Tracer(65537, 0, t) + TMethodesTypeValeur::Tracer(-1, 0, t);
    EXPECT_NE(trace.find("Val = 65537"), std::string::npos);
    EXPECT_NE(trace.find(", Ens = [0,16]"), std::string::npos);
    EXPECT_NE(trace.find(", Mots = (1, 1)"), std::string::npos);
    EXPECT_NE(trace.find(", Mots = (-1, -1)"), std::string::npos);
}

TEST(TypeValeurSemaines, ArrayOfArraysOwnsCopiesAndReadsBack)
{
    TFixedArrayOfArrayOfTypeValeur a(3);
    TFixedArrayOfArrayOfTypeValeur b(3);
    // The arguments are the value, the week, then the index of the inner array: this puts 5 in
    // week 2 of a[1].
    a.AjouterValeur(5, 2, 1);
    b.AjouterValeur(4, 2, 1);
    b.AjouterValeur(4, 9, 2);
    a.AjouterTableauSurDomaine(b, D({2}));
    EXPECT_EQ(a[1]->ValeurDeLaSemaine(2), 9);
    EXPECT_EQ(a[2]->ValeurDeLaSemaine(9), 0);
    a.MaximiserSurDomaine(b, D({9}));
    EXPECT_EQ(a[2]->ValeurDeLaSemaine(9), 4);

    // The address is kept to prove that Assigner copies values into the arrays a already has.
    // Taking over b's pointers would leave two owners for the same object.
    TFixedArrayOfTypeValeur* propre = a[2];
    TParametreDomaineInteger p(D({2, 9}), 2147483647);
    TContexteParametre contexte(&p);
    a.Assigner(b, &contexte);
    EXPECT_EQ(a[2], propre);
    EXPECT_NE(a[2], b[2]);
    EXPECT_EQ(a[1]->ValeurDeLaSemaine(2), 4);

    a.Vider();
    EXPECT_EQ(a.NombreElements(), 3);
    EXPECT_EQ(a[1]->ValeurDeLaSemaine(2), 0);

}

TEST(DomainesTableaux, RunsOrderDuplicatesAndStoredForm)
{
    TArrayOfDomaine a;
    // Each run of consecutive weeks becomes a set of its own, so 1-3, 5 and 7-8 give three
    // entries; an empty set has no run and adds none.
    a.AjouterPlages(D({1, 2, 3, 5, 7, 8}));
    ASSERT_EQ(a.NombreElements(), 3);
    EXPECT_EQ(a[0], D({1, 2, 3}));
    EXPECT_EQ(a[1], D({5}));
    EXPECT_EQ(a[2], D({7, 8}));
    a.AjouterPlages(D({}));
    EXPECT_EQ(a.NombreElements(), 3);

    TArrayOfDomaine trie;
    // Both settings are made before the first insertion. A refused duplicate returns -1 and leaves
    // the count at three.
    trie.SetAvecDoublons(false);
    trie.SetToujoursTrie(true);
    trie.Ajouter(D({2}));
    trie.Ajouter(D({2, 9}));
    trie.Ajouter(D({10}));
    EXPECT_EQ(trie.Ajouter(D({2, 9})), -1);
    EXPECT_EQ(trie.Ajouter(D({2, 9, 53})), -1); // differs only outside 1..52
    ASSERT_EQ(trie.NombreElements(), 3);
    EXPECT_EQ(trie[0], D({10}));
    EXPECT_EQ(trie[1], D({2, 9}));
    EXPECT_EQ(trie[2], D({2}));

    TBinaryFormatter f;
    TMethodesDomaineHebdomadaire::Ecrire(D({2, 7, 40}), f, nullptr);
    TMethodesDomaineHebdomadaire::Ecrire(D({}), f, nullptr);
    // The stored form is a 32-bit count, low byte first, then each week as a 32-bit integer in
    // rising order. The empty set is a lone zero count, which makes 16 + 4 = 20 bytes.
    const std::vector<uint8_t> attendu{3, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(OctetsEcrits(f), attendu);
    f.SetPosition(0);
    EXPECT_EQ(TMethodesDomaineHebdomadaire::Lire(f, nullptr), D({2, 7, 40}));
    EXPECT_EQ(TMethodesDomaineHebdomadaire::Lire(f, nullptr), D({}));

    // A count larger than the stream is refused before anything is read.
    TBinaryFormatter g;
    // The count claims 1000000 weeks, or 4000000 bytes, while only four bytes follow it.
    g.EcrireEntier(1000000);
    g.EcrireEntier(3);
    g.SetPosition(0);
    EXPECT_THROW(TMethodesDomaineHebdomadaire::Lire(g, nullptr), EReadError);

    // The copy parameter keeps only its members.
    TArrayOfDomaine source;
    source.Ajouter(D({1, 2, 30}));
    TArrayOfDomaine copie;
    TParametreEnsemble p;
    p.Ensemble.Octets[0] = 0x06; // weeks 1 and 2
    TContexteParametre contexte(&p);
    copie.Assigner(source, &contexte);
    EXPECT_EQ(copie[0], D({1, 2}));
}

TEST(DomainesTableaux, PlainArrayOfWeekSets)
{
    TTableauDomaine a(5);
    TTableauDomaine b(3);
    a.Remplir(D({1}));
    b.Remplir(D({2}));
    // The arrays differ in length, so copying and intersecting stop at the shorter one: entries 0
    // to 2 change, 3 and 4 keep their sets.
    a.CopierTableau(b);
    EXPECT_EQ(a.LireDomaine(2), D({2}));
    EXPECT_EQ(a.LireDomaine(3), D({1}));
    a.UnirDomaine(D({4}), 4);
    a.IntersecterTableau(b);
    EXPECT_EQ(a.LireDomaine(4), D({1, 4}));
    EXPECT_EQ(a.LireDomaine(0), D({2}));
    // Week 55 is the last one an entry accepts; 56 is ignored. An index outside the array, such as
    // 9 or -1 below, reads as false and writes nothing.
    a.AjouterSemaine(56, 0);
    a.AjouterSemaine(55, 0);
    EXPECT_EQ(a.LireDomaine(0), D({2, 55}));
    EXPECT_FALSE(a.ContientSemaine(0, 56));
    EXPECT_FALSE(a.ContientSemaine(9, 2));
    a.EcrireDomaine(-1, D({3}));
    a.Vider();
    EXPECT_EQ(a.LireDomaine(4), D({}));
}
