/*
 * Pins down how tree nodes and the error nodes built on them behave: adding, moving, removing and
 * walking children, which errors the collector holds, and how a tree is written, read back and
 * traced. The expected streams are put together by hand from ChaineArbre and Suite, so the byte
 * layout itself is checked and not merely a round trip. Roots sit on the stack, in a unique_ptr or
 * in the collector, while children are raw pointers that the tree frees. An error moves in and out
 * of the collector as it loses or gains a parent, and PasseDuRamasseMiettes makes the collector
 * run at a known point.
 */
#include "framework/base/Arbre.h"

#include "framework/base/Erreur.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/TraiterInstance.h"
#include "framework/base/Streams.h"

namespace {

using Octets = std::vector<uint8_t>;

// Builds a string as the binary stream holds it: a four-byte length, low byte first, then the raw
// characters. "NIL" gives 3, 0, 0, 0, 'N', 'I', 'L'. Only the low byte of the size is written, so
// the text must stay under 256 bytes.
Octets ChaineArbre(const std::string& s)
{
    Octets o{static_cast<uint8_t>(s.size()), 0, 0, 0};
    o.insert(o.end(), s.begin(), s.end());
    return o;
}

Octets Suite(std::initializer_list<Octets> parties)
{
    Octets o;
    for (const Octets& partie : parties)
        o.insert(o.end(), partie.begin(), partie.end());
    return o;
}

// Collection happens inside a pass of the application services. An error without a parent is freed
// here, so no pointer to it or to its children may be followed afterwards.
void PasseDuRamasseMiettes()
{
    TServicesApplication::TraiterServices();
}

// Copies the direct children in index order, so that one comparison checks their number, their
// order and their identity. The pointers are borrowed: the tree still owns the nodes.
std::vector<TArbre*> FilsDe(const TArbre& a)
{
    std::vector<TArbre*> v;
    for (int32_t i = 0; i < a.NombreFils(); ++i)
        v.push_back(a.FilsA(i));
    return v;
}

// Stops on the n-th object it is given.
class TArreterAu : public TCustomTraiterInstance {
public:
    explicit TArreterAu(int32_t n) : TCustomTraiterInstance(false), FN(n) {}
    // Counts before comparing, so FN starts at 1. With FN = 2 the results are 0, then 42, and Vus
    // stays at 2 if the walk really stops there.
    int32_t Traiter(TObject*) override { return ++Vus == FN ? 42 : 0; }
    int32_t Vus = 0;

private:
    int32_t FN;
};

} // namespace

TEST(Arbre, AddingRefusesNoneItselfAndPresentChildren)
{
    TArbre racine;
    auto* a = new TArbre;
    auto* b = new TArbre;
    // The result is the index given to the new child, or -1 for a refusal. Adding a again is
    // refused rather than treated as a move, so the order stays a, b.
    EXPECT_EQ(racine.AjouterFils(a), 0);
    EXPECT_EQ(racine.AjouterFils(b), 1);
    EXPECT_EQ(racine.AjouterFils(a), -1);
    EXPECT_EQ(racine.AjouterFils(nullptr), -1);
    EXPECT_EQ(racine.AjouterFils(&racine), -1);
    EXPECT_EQ(FilsDe(racine), (std::vector<TArbre*>{a, b}));
    EXPECT_EQ(a->Parent(), &racine);
}

TEST(Arbre, AddingAnAncestorMovesTheNodeIntoItsPlace)
{
    // R -> A -> B -> C; C adds A: R -> C -> A -> B.
    TArbre r;
    auto* a = new TArbre;
    auto* b = new TArbre;
    auto* c = new TArbre;
    r.AjouterFils(a);
    a->AjouterFils(b);
    b->AjouterFils(c);
    // C takes the place A had under R, then A becomes its first child, hence index 0.
    EXPECT_EQ(c->AjouterFils(a), 0);
    EXPECT_EQ(FilsDe(r), (std::vector<TArbre*>{c}));
    EXPECT_EQ(FilsDe(*c), (std::vector<TArbre*>{a}));
    EXPECT_EQ(FilsDe(*a), (std::vector<TArbre*>{b}));
    // B has to lose C in the move, otherwise the nodes would form the loop C -> A -> B -> C.
    EXPECT_EQ(FilsDe(*b), (std::vector<TArbre*>{}));
    EXPECT_EQ(c->Parent(), &r);
    EXPECT_FALSE(a->Contient(c));
}

TEST(Arbre, RemovingAGrandchildDetachesItFromItsOwnParent)
{
    TArbre r;
    auto* a = new TArbre;
    auto* b = new TArbre;
    r.AjouterFils(a);
    a->AjouterFils(b);
    // The call is made on r although b hangs under a: the search goes below the direct children,
    // and it is a that loses the node.
    EXPECT_TRUE(r.RetirerFils(b));
    EXPECT_EQ(a->NombreFils(), 0);
    EXPECT_EQ(b->Parent(), nullptr);
    TArbre autre;
    // A node from another tree is not found, so the call reports false.
    EXPECT_FALSE(autre.RetirerFils(a));
    // Once removed, b has no parent to free it, so the test must.
    delete b;
}

TEST(Arbre, AChildFreedDirectlyLeavesItsParent)
{
    TArbre r;
    auto* a = new TArbre;
    auto* b = new TArbre;
    r.AjouterFils(a);
    r.AjouterFils(b);
    // The destructor has to take the node out of its parent's list, or r would free it a second
    // time at the end of the test.
    delete a;
    EXPECT_EQ(FilsDe(r), (std::vector<TArbre*>{b}));
}

TEST(Arbre, WalksStopAtTheFirstNonZeroResult)
{
    TArbre r;
    for (int i = 0; i < 3; ++i)
        r.AjouterFils(new TErreur(std::to_string(i)));
    TArreterAu arret(2);
    // The visitor's own non-zero result comes back from the walk, and the third child is never
    // visited.
    EXPECT_EQ(r.Parcourir(arret), 42);
    EXPECT_EQ(arret.Vus, 2);
    TCompterInstances compter(false);
    EXPECT_EQ(r.Parcourir(compter), 0);
    // Three and not four: the root on which the walk starts is not handed to the visitor.
    EXPECT_EQ(compter.Nombre, 3);

    TCustomTraceur t;
    TTracerInstance enBlocs(0, 0, &t, false);
    r.Parcourir(enBlocs);
    EXPECT_EQ(enBlocs.Texte, "TErreur\r\n  Message = 0\r\nTErreur\r\n  Message = 1\r\nTErreur\r\n  Message = 2\r\n");
    // Only the second argument differs from the trace above. With 1, an empty line separates two
    // objects, and none follows the last.
    TTracerInstance enTexte(0, 1, &t, false);
    r.Parcourir(enTexte);
    EXPECT_EQ(enTexte.Texte, "TErreur\r\n  Message = 0\r\n\r\nTErreur\r\n  Message = 1\r\n\r\nTErreur\r\n  Message = 2\r\n");
}

TEST(Erreur, BelongsToTheCollectorOnlyWhileItHasNoParent)
{
    auto* racine = new TErreur("racine");
    auto* fils = new TErreur("fils");
    EXPECT_TRUE(racine->DansRamasseMiettes());
    racine->AjouterFils(fils);
    EXPECT_FALSE(fils->DansRamasseMiettes());
    // Removal does not free the child. Having no parent again, it goes back to the collector and
    // needs no delete here.
    racine->RetirerFils(fils);
    EXPECT_TRUE(fils->DansRamasseMiettes());
    // Put back under the root so that the pass below has to free it through its parent, once.
    racine->AjouterFils(fils);
    auto* garde = new TErreur("gardée");
    delete garde; // freed by its owner: out of the collector first
    PasseDuRamasseMiettes(); // frees the root and its child (the sanitizer checks both)
    EXPECT_FALSE(TRamasseMiettes::Contient(racine));

    auto* tout = new TErreur("");
    EXPECT_EQ(tout->Message, "Erreur globale");
    PasseDuRamasseMiettes();
}

TEST(Erreur, GathersFailuresUnderOneRoot)
{
    TErreur* erreur = nullptr;
    // A null failure creates no root, so a run in which nothing fails ends with a null pointer.
    AjouterErreur(erreur, nullptr, "Op");
    EXPECT_EQ(erreur, nullptr);
    auto* a = new TErreur("a");
    auto* b = new TErreur("b");
    // The first real failure creates the root, which takes "Op" as its message. The second finds
    // that root and is added after a.
    AjouterErreur(erreur, a, "Op");
    AjouterErreur(erreur, b, "Op");
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->Message, "Op");
    EXPECT_EQ(FilsDe(*erreur), (std::vector<TArbre*>{a, b}));
    delete erreur;
}

TEST(Erreur, TreeIsWrittenAsNestedObjectsAndReadBack)
{
    std::unique_ptr<TErreur> racine(new TErreur("racine"));
    racine->AjouterFils(new TErreur("a"));
    racine->AjouterFils(new TErreur("b"));
    // A leaf is its class name, "NIL", its message and a child count of 0 on four bytes.
    const Octets feuilleA = Suite({ChaineArbre("TErreur"), ChaineArbre("NIL"), ChaineArbre("a"), Octets{0, 0, 0, 0}});
    const Octets feuilleB = Suite({ChaineArbre("TErreur"), ChaineArbre("NIL"), ChaineArbre("b"), Octets{0, 0, 0, 0}});
    // The root has the same layout with a count of 2, followed by the complete record of each
    // child in order.
    const Octets attendu =
        Suite({ChaineArbre("TErreur"), ChaineArbre("NIL"), ChaineArbre("racine"), Octets{2, 0, 0, 0}, feuilleA, feuilleB});

    TMemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(racine.get(), nullptr);
    EXPECT_EQ(m.Octets(), attendu);

    // Writing left the position at the end of the stream, and the same formatter now reads from
    // it, so it must be rewound.
    m.SetPosition(0);
    auto lu = LireObjetDe<TErreur>(f);
    ASSERT_NE(lu, nullptr);
    EXPECT_FALSE(lu->DansRamasseMiettes()); // the reader owns it
    EXPECT_EQ(lu->Message, "racine");
    ASSERT_EQ(lu->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(lu->FilsA(0))->Message, "a");
    EXPECT_EQ(static_cast<TErreur*>(lu->FilsA(1))->Message, "b");
    EXPECT_FALSE(static_cast<TErreur*>(lu->FilsA(0))->DansRamasseMiettes());
}

TEST(Erreur, BadTreeStreamsFailWithoutLeavingPartialObjects)
{
    // The reader finds classes by name. With this one registered, the first case fails because the
    // object is no tree and not because its name is unknown.
    TGestionnaireNomsDeClasse::Enregistrer(ClassOf<TCustomSerializable>());
    struct Cas {
        const char* nom;
        Octets flux;
    };
    // The streams go wrong at the child count or just after it. FF FF FF 7F announces 2147483647
    // children with no byte behind it, and the last case holds one of the four count bytes.
    const std::vector<Cas> cas = {
        {"child that is no tree", Suite({ChaineArbre("TErreur"), ChaineArbre("NIL"), ChaineArbre("r"), Octets{1, 0, 0, 0},
                                          ChaineArbre("TCustomSerializable"), ChaineArbre("NIL")})},
        {"huge child count", Suite({ChaineArbre("TErreur"), ChaineArbre("NIL"), ChaineArbre("r"), Octets{0xFF, 0xFF, 0xFF, 0x7F}})},
        {"missing child count", Suite({ChaineArbre("TErreur"), ChaineArbre("NIL"), ChaineArbre("r"), Octets{1}})},
    };
    for (const auto& c : cas) {
        TMemoryStream m(c.flux);
        TBinaryFormatter f(&m);
        EXPECT_THROW(LireObjetDe<TErreur>(f), Exception) << c.nom;
    }
    // A "NIL" child is skipped.
    TMemoryStream m(Suite({ChaineArbre("TArbre"), ChaineArbre("NIL"), Octets{1, 0, 0, 0}, ChaineArbre("NIL")}));
    TBinaryFormatter f(&m);
    auto lu = LireObjetDe<TArbre>(f);
    ASSERT_NE(lu, nullptr);
    // The count says how many records to read, not how many children are kept: one was read and
    // none added.
    EXPECT_EQ(lu->NombreFils(), 0);
    PasseDuRamasseMiettes();
}

TEST(Erreur, TracesItsMessageThenItsChildren)
{
    std::unique_ptr<TErreur> racine(new TErreur("racine"));
    auto* a = new TErreur("a");
    racine->AjouterFils(a);
    a->AjouterFils(new TErreur("a1"));
    racine->AjouterFils(new TErreur("b"));
    TCustomTraceur t;
    // Each level adds two spaces, and a field sits two further in than its class name. For a1, two
    // levels down, that gives 4 spaces before TErreur and 6 before Message.
    const std::string attendu = "TErreur\r\n  Message = racine\r\n  TErreur\r\n    Message = a\r\n    TErreur\r\n"
                                "      Message = a1\r\n  TErreur\r\n    Message = b\r\n";
    // The text is both returned and gathered by the tracer, and the two must agree.
    EXPECT_EQ(racine->Tracer(0, &t), attendu);
    EXPECT_EQ(t.Contenu(), attendu);
    ITracable* tracable = Interroger<ITracable>(racine.get());
    ASSERT_NE(tracable, nullptr);
    // Switching off the root silences its children too, whichever of the two calls is used.
    tracable->SetActif(false);
    EXPECT_EQ(racine->TexteDeTrace(), "");
    EXPECT_EQ(racine->TracerFils(0, &t), "");
}
