/*
 * Exercises growable arrays through their public calls and reads the results in two ways: by rank,
 * which counts filled elements, and by place, which also counts the holes between them. Most tests
 * build a small array, change an option or an element, then compare the whole content with a
 * literal list. The ownership tests watch a destruction counter that outlives the arrays. The last
 * test drives three arrays with random operations next to a plain vector that serves as the model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfClasses.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/ArrayOfObject.h"
#include "framework/containers/ArrayTemplateStockage.h"

namespace {

// Reads by rank, so holes do not show: places 4, empty, 6 give {4, 6}. Use Places when the
// position of a hole matters.
template <class A>
std::vector<uint32_t> Valeurs(const A& a)
{
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < a.NombreElements(); ++i)
        r.push_back(a.Element(i));
    return r;
}

// Places from 0 to the capacity: the element, or -1 for an empty place.
template <class A>
std::vector<int64_t> Places(const A& a)
{
    // Signed 64-bit entries keep the -1 marker apart from every uint32_t value, 4294967295
    // included.
    std::vector<int64_t> r;
    // The walk ends at the last occupied place, so empty places after it do not appear in the
    // result.
    for (int32_t p = 0; p <= a.DernierePlaceOccupee(); ++p)
        r.push_back(a.PlaceVide(p) ? -1 : static_cast<int64_t>(a.LireElement(p)));
    return r;
}

// Goes through Ajouter, so the options already set on the array apply to these values, and the
// returned places are dropped.
template <class A>
void Remplir(A& a, std::initializer_list<uint32_t> valeurs)
{
    for (uint32_t v : valeurs)
        a.Ajouter(v);
}

// Counts its own destructions in an int that belongs to the test. That int must outlive the
// object, since the destructor writes through the pointer.
struct Suivi : TObject {
    explicit Suivi(int* compteur) : Compteur(compteur) {}
    ~Suivi() override { ++*Compteur; }
    int* Compteur;
};

} // namespace

TEST(ArrayTemplate, NewArrayAndCapacityByPages)
{
    TArrayOfCardinal a;
    EXPECT_EQ(a.NombreElements(), 0);
    EXPECT_EQ(a.NombreTotalElements(), 0);
    EXPECT_TRUE(a.AvecDoublons());
    EXPECT_FALSE(a.ToujoursTrie());
    EXPECT_FALSE(a.TriInverse());
    EXPECT_EQ(a.CritereTri(), 0);
    EXPECT_EQ(a.ContexteTri(), 0);
    EXPECT_EQ(a.TailleMaximale(), 2147483647);
    EXPECT_EQ(a.PremierePlaceVide(), 0);

    EXPECT_EQ(a.Ajouter(10), 0);
    EXPECT_EQ(a.NombreTotalElements(), 32);
    // One element is already there, so 32 more make 33, one past a page of 32, and the capacity
    // goes to two pages.
    for (uint32_t i = 1; i < 33; ++i)
        a.Ajouter(i);
    EXPECT_EQ(a.NombreTotalElements(), 64);
    // No array is ever full: the maximum size is only recorded.
    a.SetTailleMaximale(2);
    a.Ajouter(99);
    EXPECT_EQ(a.NombreElements(), 34);

    // The constructor takes the page size, the Dynamique option and whether the array owns its
    // elements.
    TArrayOfCardinal b(32, false, false);
    // A requested capacity is rounded up to whole pages: 33 gives 64 and 1 gives 32. Zero and
    // negative requests give 0. The array holds nothing, so shrinking it loses no element.
    for (auto [demande, attendu] : {std::pair{33, 64}, {0, 0}, {-5, 0}, {1, 32}}) {
        b.SetNombreTotalElements(demande);
        EXPECT_EQ(b.NombreTotalElements(), attendu) << demande;
    }
    a.Vider();
    EXPECT_EQ(a.NombreTotalElements(), 0);
    EXPECT_EQ(a.NombreElements(), 0);
}

TEST(ArrayTemplate, DuplicatesRefused)
{
    TArrayOfCardinal a;
    a.SetAvecDoublons(false);
    a.Ajouter(7);
    // A refused element is reported as -1, where an accepted one returns its place.
    EXPECT_EQ(a.Ajouter(7), -1);
    EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{7}));

    TArrayOfCardinal b;
    Remplir(b, {7, 7});
    // The array already holds 7 twice, so the request to refuse duplicates is not taken and the
    // option stays true.
    b.SetAvecDoublons(false);
    EXPECT_TRUE(b.AvecDoublons());
    TArrayOfCardinal c;
    // The two 3s are not neighbours, so in this unsorted array a check of adjacent elements alone
    // would miss them.
    Remplir(c, {3, 9, 3});
    EXPECT_TRUE(c.ContientDoublons());
}

TEST(ArrayTemplate, SortedArray)
{
    TArrayOfCardinal a;
    int32_t rang = 0;
    // A search in an empty sorted array must still set the rank, to 0. Sorting is then switched
    // off so that 5, 1, 3 go in unsorted and the next switch has real work to do.
    a.SetToujoursTrie(true);
    EXPECT_FALSE(a.Chercher(4, rang));
    EXPECT_EQ(rang, 0);
    a.SetToujoursTrie(false);

    Remplir(a, {5, 1, 3});
    a.SetToujoursTrie(true);
    EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{1, 3, 5}));
    EXPECT_EQ(a.Ajouter(2), 1);
    EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{1, 2, 3, 5}));
    // A failed search gives the rank where the value would be inserted: in {1, 2, 3, 5} the value
    // 4 belongs before 5, at rank 3.
    EXPECT_FALSE(a.Chercher(4, rang));
    EXPECT_EQ(rang, 3);
    EXPECT_TRUE(a.Chercher(3, rang));
    EXPECT_EQ(rang, 2);

    // Changing the direction reorders the elements at once, and searches follow it: in {5, 3, 2,
    // 1} the value 4 belongs at rank 1.
    a.SetTriInverse(true);
    EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{5, 3, 2, 1}));
    EXPECT_FALSE(a.Chercher(4, rang));
    EXPECT_EQ(rang, 1);

    // Inserting by rank keeps the option on, whatever the order.
    TArrayOfCardinal b;
    Remplir(b, {4, 6, 8});
    b.SetToujoursTrie(true);
    b.Inserer(9, 0);
    EXPECT_EQ(Valeurs(b), (std::vector<uint32_t>{9, 4, 6, 8}));
    EXPECT_TRUE(b.ToujoursTrie());
}

TEST(ArrayTemplate, SortedInsertAmongEqualsGoesBeforeTheOneMet)
{
    // Objects equal by the comparison but told apart by their criterion-independent identity:
    // Integer pairs packed as value * 100 + tag, compared by value only.
    struct ParDizaine {
        static int32_t Comparer(uint32_t a, uint32_t b, int32_t, int32_t)
        {
            // Integer division drops the tag, so 200, 201, 202 and 299 all compare as 2 and tie,
            // while Element still tells them apart.
            return a / 100 < b / 100 ? -1 : (a / 100 > b / 100 ? 1 : 0);
        }
        static void Copier(uint32_t s, uint32_t& d, TContexteAssignation*) { d = s; }
        // The test only adds, compares and reads elements, so tracing and the stored form can
        // return empty results.
        static std::string Tracer(uint32_t, uint8_t, TCustomTraceur&) { return {}; }
        static void Ecrire(uint32_t, IFormatter&, TClassRef) {}
        static uint32_t Lire(IFormatter&, TClassRef) { return 0; }
    };
    _ARRAY_CLASS_<uint32_t, ParDizaine> a;
    a.SetToujoursTrie(true);
    // The order among 200, 201 and 202 depends on the path of each bisection. That is why the
    // element at rank 2 is read back below rather than written as a literal.
    for (uint32_t v : {100, 200, 201, 202, 300})
        a.Ajouter(v);
    // Bisection over 5 elements meets rank 2 first: the new one goes just before that element.
    const uint32_t rencontre = a.Element(2);
    EXPECT_EQ(a.Ajouter(299), 2);
    EXPECT_EQ(a.Element(2), 299u);
    EXPECT_EQ(a.Element(3), rencontre);
    EXPECT_EQ(a.NombreElements(), 6);
}

TEST(ArrayTemplate, PlacesAndRanks)
{
    TArrayOfCardinal a;
    Remplir(a, {4, 8, 6});
    // Leaves place 1 empty without moving 6, which stays at place 2 but becomes rank 1.
    a.Effacer(1);
    EXPECT_EQ(a.NombreElements(), 2);
    EXPECT_EQ(a.Element(1), 6u);
    EXPECT_EQ(a.PlaceDeRang(1), 2);
    EXPECT_EQ(a.RangDePlace(2), 1);
    // An empty place answers 0 here, not -1.
    EXPECT_EQ(a.RangDePlace(1), 0);
    // The first empty place is filled before the array is extended, so 9 lands between 4 and 6.
    EXPECT_EQ(a.Ajouter(9), 1);
    EXPECT_EQ(Places(a), (std::vector<int64_t>{4, 9, 6}));

    // A sorted Dynamique array closes the gap; one that is not leaves a hole, and the next write
    // switches sorting off.
    TArrayOfCardinal dyn(32, true, false);
    Remplir(dyn, {1, 2, 3});
    dyn.SetToujoursTrie(true);
    dyn.Effacer(1);
    EXPECT_EQ(Places(dyn), (std::vector<int64_t>{1, 3}));
    TArrayOfCardinal fixe(32, false, false);
    Remplir(fixe, {1, 2, 3});
    fixe.SetToujoursTrie(true);
    fixe.Effacer(1);
    EXPECT_EQ(Places(fixe), (std::vector<int64_t>{1, -1, 3}));
    EXPECT_TRUE(fixe.ToujoursTrie());
    fixe.Ajouter(5);
    EXPECT_FALSE(fixe.ToujoursTrie());

    // Out-of-range ranks change nothing.
    TArrayOfCardinal b;
    Remplir(b, {4, 8, 6});
    // With three elements the valid ranks are 0 to 2, so these values test just below, just above
    // and far beyond the range.
    for (int32_t r : {-1, 3, 100}) {
        b.Effacer(r);
        EXPECT_FALSE(b.Supprimer(r));
    }
    EXPECT_FALSE(b.Retirer(5));
    EXPECT_EQ(Places(b), (std::vector<int64_t>{4, 8, 6}));
    EXPECT_FALSE(b.Supprimer(5, true));
    // Unlike Effacer, Supprimer closes the gap, so 8 and 6 both move down one place.
    b.Supprimer(0);
    EXPECT_EQ(Places(b), (std::vector<int64_t>{8, 6}));
}

TEST(ArrayTemplate, RemovalShrinksByPages)
{
    for (bool dynamique : {false, true}) {
        TArrayOfCardinal a(32, dynamique, false);
        for (uint32_t i = 0; i < 33; ++i)
            a.Ajouter(i);
        ASSERT_EQ(a.NombreTotalElements(), 64);
        // Only place 32 lies on the second page. Once it is empty a Dynamique array gives that
        // page back, while the other one keeps 64.
        a.Effacer(32);
        EXPECT_EQ(a.NombreTotalElements(), dynamique ? 32 : 64);
        // Puts 32 back at place 32, so both kinds have 33 elements again. Supprimer(5) then leaves
        // 32, which fit in one page, and both shrink. Values above 5 sit one rank lower, hence 6
        // at rank 5 and 32 at rank 31.
        a.Ajouter(32);
        a.Supprimer(5);
        EXPECT_EQ(a.NombreTotalElements(), 32) << dynamique;
        EXPECT_EQ(a.Element(5), 6u);
        EXPECT_EQ(a.Element(31), 32u);
    }
}

TEST(ArrayTemplate, InsertTasserExchangeMove)
{
    TArrayOfCardinal a;
    Remplir(a, {4, 8, 6});
    // A rank past the end appends instead of failing.
    a.Inserer(5, 10);
    EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{4, 8, 6, 5}));
    a.SetAvecDoublons(false);
    a.Inserer(5, 10);
    EXPECT_EQ(a.NombreElements(), 4);

    TArrayOfCardinal t;
    // Writing at chosen places leaves 1 and 3 empty. Tasser then closes the holes and keeps the
    // order.
    t.EcrireElement(4, 0);
    t.EcrireElement(8, 2);
    t.EcrireElement(6, 4);
    t.Tasser();
    EXPECT_EQ(Places(t), (std::vector<int64_t>{4, 8, 6}));

    TArrayOfCardinal e;
    e.EcrireElement(4, 0);
    e.EcrireElement(6, 2);
    // The last argument makes 0 and 1 places rather than ranks, so 4 is exchanged with the hole.
    // As ranks they would have named 4 and 6.
    e.Echanger(0, 1, true);
    EXPECT_EQ(Places(e), (std::vector<int64_t>{-1, 4, 6}));

    TArrayOfCardinal d;
    Remplir(d, {4, 8, 6});
    // The target rank is read before the element is taken out. Moving 4 from rank 0 to 2 puts it
    // just before 6, not at the end, while moving down from 2 to 0 lands exactly on rank 0.
    d.Deplacer(0, 2);
    EXPECT_EQ(Valeurs(d), (std::vector<uint32_t>{8, 4, 6}));
    d.Deplacer(2, 0);
    EXPECT_EQ(Valeurs(d), (std::vector<uint32_t>{6, 8, 4}));

    // Inserting at a place fills the hole above rather than growing.
    TArrayOfCardinal h;
    h.EcrireElement(1, 0);
    h.EcrireElement(2, 1);
    h.EcrireElement(3, 3);
    h.Inserer(9, 1, true);
    EXPECT_EQ(Places(h), (std::vector<int64_t>{1, 9, 2, -1, 3}));
}

TEST(ArrayTemplate, CompareArrays)
{
    struct Cas {
        std::vector<uint32_t> a, b;
        int32_t attendu;
    };
    // The first differing element decides, whatever the lengths: {1, 3} comes after {1, 2, 3}.
    // Length matters only when one array is the beginning of the other, and then the shorter comes
    // first.
    for (const Cas& c : {Cas{{1, 2}, {1, 2, 3}, -1}, Cas{{1, 3}, {1, 2, 3}, 1}, Cas{{}, {}, 0}, Cas{{1, 2}, {1, 2}, 0}}) {
        TArrayOfCardinal a;
        TArrayOfCardinal b;
        for (uint32_t v : c.a)
            a.Ajouter(v);
        for (uint32_t v : c.b)
            b.Ajouter(v);
        EXPECT_EQ(a.ComparerTableau(b), c.attendu);
    }
    TArrayOfCardinal a;
    TArrayOfInteger i;
    // Assigner rejects an array of another element type even when both are empty, whereas
    // comparing two empty ones is accepted.
    EXPECT_THROW(a.Assigner(i), EInvalidCast);
    EXPECT_EQ(a.ComparerTableau(i), 0); // nothing visited, nothing raised
    i.Ajouter(1);
    EXPECT_THROW(a.AjouterTableau(i), EInvalidCast);
}

TEST(ArrayTemplate, AssignCopiesOptionsAndPlaces)
{
    TArrayOfCardinal source(4, false, false);
    source.EcrireElement(5, 0);
    source.EcrireElement(7, 2);
    source.SetCritereTri(3);
    source.SetTailleMaximale(9);
    TArrayOfCardinal cible;
    cible.EcrireElement(1, 1);
    TContexteAssignation contexte;
    // Elements are copied place by place. Place 1 is empty in the source, so the target keeps its
    // own 1 there. The page size, Dynamique and the sort criterion follow the source, but the
    // maximum size does not.
    cible.Assigner(source, &contexte);
    EXPECT_EQ(Places(cible), (std::vector<int64_t>{5, 1, 7}));
    EXPECT_EQ(cible.ElementsParPage(), 4);
    EXPECT_FALSE(cible.Dynamique());
    EXPECT_EQ(cible.CritereTri(), 3);
    EXPECT_EQ(cible.TailleMaximale(), 2147483647);
    // After the copy the context holds the last source place, 2.
    EXPECT_EQ(contexte.Place, 2);
}

TEST(ArrayTemplate, OwnedObjects)
{
    int detruits = 0;
    {
        TArrayOfTObject a(32, true, true);
        auto* x = new Suivi(&detruits);
        auto* y = new Suivi(&detruits);
        a.Ajouter(x);
        a.Ajouter(y);
        a.Ajouter(x); // the same object twice
        a.Effacer(0);
        EXPECT_EQ(detruits, 0); // still at another place
        // Reordering passes objects through places without removing them, so none of these calls
        // may count as a release. An owning array that freed on overwrite would destroy x or y
        // here.
        a.Echanger(0, 1);
        a.Deplacer(0, 1);
        a.SetToujoursTrie(true);
        EXPECT_EQ(detruits, 0);
        // This was the last place holding x, so the object goes with it.
        a.Retirer(x);
        EXPECT_EQ(detruits, 1);
        a.SetElement(0, new Suivi(&detruits)); // replaces y
        EXPECT_EQ(detruits, 2);
        a.Ajouter(new Suivi(&detruits));
        a.Supprimer(0);
        EXPECT_EQ(detruits, 3);
    }
    // Four objects were created: x, y and the two replacements. The one left in the array dies
    // with it at the end of the block.
    EXPECT_EQ(detruits, 4);

    // Emptying frees each object once, however many places hold it.
    detruits = 0;
    {
        TArrayOfTObject a(32, false, true);
        std::vector<TObject*> objets;
        for (int i = 0; i < 1000; ++i)
            objets.push_back(new Suivi(&detruits));
        for (int tour = 0; tour < 2; ++tour)
            for (TObject* o : objets)
                a.Ajouter(o);
        // The object at place 5 is also at place 1005, so nothing is destroyed yet, and emptying
        // the other 1999 places must bring the count to exactly 1000.
        a.Effacer(5);
        a.Vider();
        EXPECT_EQ(detruits, 1000);
        EXPECT_EQ(a.NombreElements(), 0);
    }

    // Paged and fixed object arrays release nothing.
    detruits = 0;
    // Lives on the stack and outside the block, so it outlives the array. Although ownership is
    // requested, neither Effacer nor the array's destructor may delete it.
    Suivi s(&detruits);
    {
        TPagedArrayOfTObject p(4, true, true);
        p.Ajouter(&s);
        p.Effacer(0);
        p.Ajouter(&s);
    }
    EXPECT_EQ(detruits, 0);
}

TEST(ArrayTemplate, ComparableObjectsSortByTheirOwnOrder)
{
    // Compared by value, with the sort criterion as the context: 1 sorts descending.
    struct Nombre : TCustomComparable {
        explicit Nombre(int32_t v) : V(v) {}
        int32_t Comparer(TObject* autre, void* contexte) override
        {
            // The cast takes for granted that the other object is also a Nombre, so the two kinds
            // must not be mixed in one array. The values are small enough for the subtraction not
            // to overflow.
            int32_t d = V - static_cast<Nombre*>(autre)->V;
            return reinterpret_cast<intptr_t>(contexte) == 1 ? -d : d;
        }
        int32_t V;
    };
    Nombre objets[3] = {Nombre(5), Nombre(1), Nombre(3)};
    TArrayOfTObject a;
    for (auto& o : objets)
        a.Ajouter(&o);
    a.SetToujoursTrie(true);
    EXPECT_EQ(a.Element(0), &objets[1]);
    EXPECT_EQ(a.Element(2), &objets[0]);
    // A new criterion sorts the array again at once, here from 1, 3, 5 to 5, 3, 1.
    a.SetCritereTri(1);
    EXPECT_EQ(a.Element(0), &objets[0]);
    // A separate object with the value 3 is found, so the search goes by Comparer and not by
    // address.
    Nombre trois(3);
    EXPECT_TRUE(a.Contient(&trois));
}

TEST(ArrayTemplate, ClassesCompareByNameIgnoringCase)
{
    TClass a("TFoo", nullptr);
    TClass b("tfoo", nullptr);
    TClass c("TBar", nullptr);
    TArrayOfClasses t;
    t.SetAvecDoublons(false);
    EXPECT_EQ(t.Ajouter(&a), 0);
    // The name differs from the first only in case, so it counts as a duplicate and is refused.
    EXPECT_EQ(t.Ajouter(&b), -1);
    t.Ajouter(&c);
    t.SetToujoursTrie(true);
    EXPECT_EQ(t.Element(0), &c);
}

TEST(ArrayTemplate, Trace)
{
    EXPECT_EQ(TArrayOfCardinal::TexteDeTrace(nullptr, 1), "NULL");
    TArrayOfCardinal a;
    a.Ajouter(7);
    TCustomTraceur t;
    std::string texte = a.Tracer(0, &t);
    // The text is compared whole, so the order of the properties, the two-space indent per level
    // and the CR LF line ends are all fixed by this test.
    EXPECT_EQ(texte, "TArrayOfCardinal\r\n"
                     "  LibererElements = False\r\n"
                     "  Dynamique = True\r\n"
                     "  AvecDoublons = True\r\n"
                     "  ToujoursTrie = False\r\n"
                     "  TriInverse = False\r\n"
                     "  ElementsParPage = 32\r\n"
                     "  NombreTotalElements = 32\r\n"
                     "  NombreElements = 1\r\n"
                     "  CARDINAL\r\n"
                     "    Valeur = 7\r\n");
    a.SetTracageActif(false);
    EXPECT_EQ(a.Tracer(0, &t), "");
}

// Random operations against a plain vector of places, in both contiguous and paged storage.
template <class A>
void VerifierContreModele(A& a, unsigned graine)
{
    std::vector<int64_t> modele; // -1 for an empty place
    // A fixed seed repeats the same sequence on each run, so the step number in a failure is
    // enough to reproduce it.
    std::mt19937 alea(graine);
    // Places stops at the last occupied place, so the model must drop its trailing holes too, or
    // equal contents would compare as different.
    auto nettoyer = [&] {
        while (!modele.empty() && modele.back() == -1)
            modele.pop_back();
    };
    for (int i = 0; i < 3000; ++i) {
        const uint32_t v = alea() % 1000;
        const int32_t n = static_cast<int32_t>(modele.size());
        switch (alea() % 5) {
        case 0:
        case 1: {
            // The first hole is the expected place. Without one, find returns the end, whose
            // offset is the size, and that is where an append goes.
            auto libre = std::find(modele.begin(), modele.end(), -1);
            int32_t place = a.Ajouter(v);
            EXPECT_EQ(place, static_cast<int32_t>(libre - modele.begin()));
            if (libre == modele.end())
                modele.push_back(v);
            else
                *libre = v;
            break;
        }
        case 2:
            if (n > 0) {
                // The place may already be empty: Effacer then changes nothing, and Supprimer
                // below still closes it. The test on n avoids a modulo by zero.
                int32_t p = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
                a.Effacer(p, true);
                modele[static_cast<size_t>(p)] = -1;
            }
            break;
        case 3:
            if (n > 0) {
                int32_t p = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
                a.Supprimer(p, true);
                modele.erase(modele.begin() + p);
            }
            break;
        default:
            if (n > 0) {
                int32_t p = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
                a.Inserer(v, p, true);
                // Contiguous storage moves every later place; paged fills the next hole.
                if constexpr (std::is_base_of_v<_PAGED_ARRAY_CLASS_<uint32_t, TMethodesCardinal>, A>) {
                    // The search starts at p itself, so an empty p is simply filled and nothing
                    // moves. Otherwise the places from p up to the hole shift by one: inserting 9
                    // at 0 into 1, empty, 3 gives 9, 1, 3. Without a hole, one is added at the
                    // end.
                    auto libre = std::find(modele.begin() + p, modele.end(), -1);
                    if (libre == modele.end()) {
                        modele.push_back(-1);
                        libre = modele.end() - 1;
                    }
                    std::move_backward(modele.begin() + p, libre, libre + 1);
                } else {
                    modele.insert(modele.begin() + p, -1);
                }
                modele[static_cast<size_t>(p)] = v;
            }
            break;
        }
        nettoyer();
        ASSERT_EQ(Places(a), modele) << "step " << i;
        int32_t compte = static_cast<int32_t>(std::count_if(modele.begin(), modele.end(), [](int64_t x) { return x != -1; }));
        ASSERT_EQ(a.NombreElements(), compte);
        if (compte > 0) {
            // Converting a random rank to a place and back must return the same rank, which checks
            // that both conversions skip the same holes.
            int32_t r = static_cast<int32_t>(alea() % static_cast<uint32_t>(compte));
            int32_t place = a.PlaceDeRang(r);
            ASSERT_EQ(a.RangDePlace(place), r);
        }
    }
}

TEST(ArrayTemplate, RandomOperationsContiguousAndPaged)
{
    // Pages of 4 make the capacity cross page limits often, and the other two arrays cover fixed
    // capacity and paged storage.
    TArrayOfCardinal contigu(4, true, false);
    VerifierContreModele(contigu, 1);
    TArrayOfCardinal large(32, false, false);
    VerifierContreModele(large, 2);
    TPagedArrayOfCardinal pagine(4, true, false);
    VerifierContreModele(pagine, 3);
}
