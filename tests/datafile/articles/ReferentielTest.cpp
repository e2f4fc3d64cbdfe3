/*
 * Tests the tree of article classes together with the bases and tables that are entered in it.
 * Small article classes are published and registered by constants built before the tests run;
 * making a table then gives nodes to its class, its ancestors and the classes its fields
 * designate. The tree is shared and outlives each test, so the tests count from what was already
 * there, narrow their questions to their own base, and undo what they change on published fields.
 * Positions count from zero, while the numbers taken by Article and SupprimerNumero count from
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "datafile/articles/Article.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/ChampPublie.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ParametreReferenceArticle.h"
#include "datafile/articles/Referentiel.h"
#include "datafile/articles/Table.h"
#include "framework/containers/ProprietesPubliees.h"
#include "framework/base/Streams.h"
#include "support/InscriptionsDeTest.h"

// A small family: TRefParent (Poids) with two children, TRefEnfantA (adds Taille) and TRefEnfantB;
// TRefDesignant designates a TRefEnfantB (Cible).
class TRefParent : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    // The accessors hold nothing. The tests need a published property, and the references they
    // store are written through the fields of the table.
    uint32_t Poids() const { return 0; }
    void SetPoids(uint32_t) {}
};

class TRefEnfantA : public TRefParent {
public:
    using AncetreArticle = TRefParent;
    using TRefParent::TRefParent;
    // Published at index 1, after the inherited Poids at index 0.
    uint32_t Taille() const { return 0; }
    void SetTaille(uint32_t) {}
};

// Adds no property, so its publication is empty; it serves as a designated class and as a sibling
// of TRefEnfantA.
class TRefEnfantB : public TRefParent {
public:
    using AncetreArticle = TRefParent;
    using TRefParent::TRefParent;
};

class TRefDesignant : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    // Declared as a plain TObject: the class designated is told by the publication, not by this
    // type.
    TObject* Cible() const { return nullptr; }
    void SetCible(TObject*) {}
};

// TOrdreA and TOrdreB register in that order; TOrdreA2 (below A) designates TOrdreB2 (below B), so
// the designating class comes first in the tree: a fault of order.
class TOrdreA : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
};
class TOrdreB : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
};
// The target of TOrdreA2. Its place in the tree follows from its parent TOrdreB, which comes after
// TOrdreA.
class TOrdreB2 : public TOrdreB {
public:
    using AncetreArticle = TOrdreB;
    using TOrdreB::TOrdreB;
};
class TOrdreA2 : public TOrdreA {
public:
    using AncetreArticle = TOrdreA;
    using TOrdreA::TOrdreA;
    TObject* Cible() const { return nullptr; }
    void SetCible(TObject*) {}
};

// A class that no table ever registers.
class TArticleVideRef : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    uint32_t Poids() const { return 0; }
    void SetPoids(uint32_t) {}
};

// TDefautRef gives its second article as the default one; TVersDefaut designates it.
class TDefautRef : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    uint32_t Poids() const { return 0; }
    void SetPoids(uint32_t) {}
    // Article counts from one, so number 2 is the record at position 1: a test needs two articles
    // in the table before a default exists. A table that is not a TTable has no default and gives
    // null.
    static TArticle* ArticleParDefaut(TCustomTable& table)
    {
        auto* t = dynamic_cast<TTable*>(&table);
        return t != nullptr ? t->Article(2) : nullptr;
    }
};
class TVersDefaut : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    TObject* Cible() const { return nullptr; }
    void SetCible(TObject*) {}
};

// Access paths: TCheminSource designates a TCheminCible (0) and has fields the tests derive: a
// number (1), a list (2) and a text (3); TCheminCible holds a number (0), a text (1) and a list (2).
// The getters of the path classes, which hold nothing.
class TCheminBase : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;
    uint32_t Nombre() const { return 0; }
    void SetNombre(uint32_t) {}
    std::string Nom() const { return {}; }
    void SetNom(std::string) {}
    TObject* Objet() const { return nullptr; }
    void SetObjet(TObject*) {}
};
// Adds no code. The path classes share the accessors of TCheminBase and differ by what their
// publications list, and at which index.
class TCheminCible : public TCheminBase {
public:
    using AncetreArticle = TCheminBase;
    using TCheminBase::TCheminBase;
};
class TCheminSource : public TCheminBase {
public:
    using AncetreArticle = TCheminBase;
    using TCheminBase::TCheminBase;
};
// Has a single number field. Its node lies after that of TCheminSource, which lets a test see
// where the verification stops.
class TCheminTiers : public TCheminBase {
public:
    using AncetreArticle = TCheminBase;
    using TCheminBase::TCheminBase;
};

namespace {

// The last number is the index of the field, the one later given to Champ and ChampPublie.
const TPublicationProprietes<TDefautRef, TArticle> PublicationDefaut({
    ProprieteDe<TDefautRef, uint32_t>("Poids", "Cardinal", tkInteger, &TDefautRef::Poids, &TDefautRef::SetPoids, 0),
});
// The class reference at the end is what makes this a designation of TDefautRef: making a table of
// TVersDefaut needs a node for that class too.
const TPublicationProprietes<TVersDefaut, TArticle> PublicationVersDefaut({
    ProprieteDe<TVersDefaut, TObject*>("Cible", "TDefautRef", tkClass, &TVersDefaut::Cible, &TVersDefaut::SetCible, 0,
                                       ClassOf<TDefautRef>()),
});
// Kept for the work of their constructors; nothing reads them afterwards. Constants of one file
// are built in the order written, so each publication here exists before the inscription of its
// class.
const TInscriptionClasseArticle<TDefautRef> InscriptionDefaut;
const TInscriptionClasseArticle<TVersDefaut> InscriptionVersDefaut;

// Describes a number property of TCheminBase under a chosen name and index, so that several
// classes can publish the same accessors at different places.
TInfoPropriete Nombre(const char* nom, int32_t index)
{
    return ProprieteDe<TCheminBase, uint32_t>(nom, "Cardinal", tkInteger, &TCheminBase::Nombre,
                                              &TCheminBase::SetNombre, index);
}
TInfoPropriete Nom(int32_t index)
{
    return ProprieteDe<TCheminBase, std::string>("Nom", "string", tkLString, &TCheminBase::Nom, &TCheminBase::SetNom,
                                                 index);
}
// The type name is taken from the class reference, so the text and the class cannot disagree.
TInfoPropriete Objet(const char* nom, TClassRef classe, int32_t index)
{
    return ProprieteDe<TCheminBase, TObject*>(nom, classe->ClassName(), tkClass, &TCheminBase::Objet,
                                              &TCheminBase::SetObjet, index, classe);
}
// Publishes nothing itself: the accessors are only lent to the classes below it.
const TPublicationProprietes<TCheminBase, TArticle> PublicationCheminBase(std::vector<TInfoPropriete>{});
// These indexes are the numbers used in the path steps: {cible, 0} is Nombre, {cible, 1} is Nom
// and {cible, 2} is Liste.
const TPublicationProprietes<TCheminCible, TCheminBase> PublicationCheminCible({
    Nombre("Nombre", 0),
    Nom(1),
    Objet("Liste", ClassOf<TListeArticles>(), 2),
});
// Cible at 0 is the field that links the two classes; a path goes through it forward to the
// target, or backward to the sources.
const TPublicationProprietes<TCheminSource, TCheminBase> PublicationCheminSource({
    Objet("Cible", ClassOf<TCheminCible>(), 0),
    Nombre("Nombre", 1),
    Objet("Liste", ClassOf<TListeArticles>(), 2),
    Nom(3),
});
const TPublicationProprietes<TCheminTiers, TCheminBase> PublicationCheminTiers({Nombre("Nombre", 0)});
const TInscriptionClasseArticle<TCheminBase> InscriptionCheminBase;
const TInscriptionClasseArticle<TCheminCible> InscriptionCheminCible;
const TInscriptionClasseArticle<TCheminSource> InscriptionCheminSource;
const TInscriptionClasseArticle<TCheminTiers> InscriptionCheminTiers;

const TPublicationProprietes<TArticleVideRef, TArticle> PublicationVide({
    ProprieteDe<TArticleVideRef, uint32_t>("Poids", "Cardinal", tkInteger, &TArticleVideRef::Poids,
                                           &TArticleVideRef::SetPoids, 0),
});
const TInscriptionClasseArticle<TArticleVideRef> InscriptionVide;
const TPublicationProprietes<TRefParent, TArticle> PublicationParent({
    ProprieteDe<TRefParent, uint32_t>("Poids", "Cardinal", tkInteger, &TRefParent::Poids, &TRefParent::SetPoids, 0),
});
// Only the property added here is listed; Poids comes from the publication of TRefParent.
const TPublicationProprietes<TRefEnfantA, TRefParent> PublicationEnfantA({
    ProprieteDe<TRefEnfantA, uint32_t>("Taille", "Cardinal", tkInteger, &TRefEnfantA::Taille, &TRefEnfantA::SetTaille,
                                       1),
});
const TPublicationProprietes<TRefEnfantB, TRefParent> PublicationEnfantB(std::vector<TInfoPropriete>{});
const TPublicationProprietes<TRefDesignant, TArticle> PublicationDesignant({
    ProprieteDe<TRefDesignant, TObject*>("Cible", "TRefEnfantB", tkClass, &TRefDesignant::Cible,
                                         &TRefDesignant::SetCible, 0, ClassOf<TRefEnfantB>()),
});
const TPublicationProprietes<TOrdreA2, TOrdreA> PublicationOrdre({
    ProprieteDe<TOrdreA2, TObject*>("Cible", "TOrdreB2", tkClass, &TOrdreA2::Cible, &TOrdreA2::SetCible, 0,
                                    ClassOf<TOrdreB2>()),
});
const TInscriptionClasseArticle<TRefParent> InscriptionParent;
const TInscriptionClasseArticle<TRefEnfantA> InscriptionEnfantA;
const TInscriptionClasseArticle<TRefEnfantB> InscriptionEnfantB;
const TInscriptionClasseArticle<TRefDesignant> InscriptionDesignant;
const TInscriptionClasseArticle<TOrdreA> InscriptionOrdreA;
const TInscriptionClasseArticle<TOrdreB> InscriptionOrdreB;
// TOrdreB2 is inscribed before TOrdreA2, yet TOrdreA2 comes first in a depth-first walk, because
// the order of the parents decides.
const TInscriptionClasseArticle<TOrdreB2> InscriptionOrdreB2;
const TInscriptionClasseArticle<TOrdreA2> InscriptionOrdreA2;

// Gives null for a class that has no node yet, which callers must expect unless they have
// registered the class or made a table of it.
TNoeudReferentiel* Noeud(TClassRef classe)
{
    return TReferentiel::Racine()->TrouverNoeud(classe);
}

// Adds a record and gives its position, counted from zero. A failure is reported without stopping
// the test, and the result may then still be -1.
int32_t NouvelleRef(TCustomTable& table)
{
    int32_t p = -1;
    EXPECT_TRUE(table.NouvellePosition(p));
    return p;
}

// Labels in the order of the list, so that a comparison checks the order of the fields as well as
// their presence.
std::vector<std::string> Noms(TListeProprietesPubliees& liste)
{
    std::vector<std::string> noms;
    for (int32_t i = 0; i < liste.NombreElements(); ++i)
        noms.push_back(liste.Propriete(i)->Libelle);
    return noms;
}

} // namespace

TEST(Referentiel, AFirstTableRegistersItsClassItsAncestorsAndTheClassesItDesignates)
{
    // Tables of the class that earlier tests left alive (a transient table waiting for the collector) still count.
    int32_t avant = 0;
    if (TNoeudReferentiel* existant = Noeud(ClassOf<TRefDesignant>())) {
        // The trace ends with "Nombre tables = N", so the number after the last '=' is the count;
        // std::stoi skips the space before it.
        const std::string trace = existant->TexteDeTrace();
        avant = std::stoi(trace.substr(trace.rfind('=') + 1));
    }
    TBase base("essai", 0);
    // Held by a unique_ptr declared after the base, so the table is deleted first and has left the
    // base by the time the base frees its own tables.
    std::unique_ptr<TCustomTable> designant(base.CreerTable(ClassOf<TRefDesignant>()));

    // The one table made above, of TRefDesignant, is enough to give these three nodes.
    TNoeudReferentiel* enfantB = Noeud(ClassOf<TRefEnfantB>());
    TNoeudReferentiel* parent = Noeud(ClassOf<TRefParent>());
    TNoeudReferentiel* noeud = Noeud(ClassOf<TRefDesignant>());
    ASSERT_NE(enfantB, nullptr);
    ASSERT_NE(noeud, nullptr);
    EXPECT_EQ(enfantB->Pere(), parent);
    EXPECT_EQ(parent->Pere(), TReferentiel::Racine());
    EXPECT_EQ(enfantB->Niveau, 2);
    // An address joins the ranks from the root down: with ranks 1 for the parent and 0 for the
    // child it would read "0.1.0".
    EXPECT_EQ(enfantB->Adresse(), "0." + std::to_string(parent->Rang) + "." + std::to_string(enfantB->Rang));
    // The designated class comes first in a depth-first walk.
    EXPECT_EQ(noeud->ComparerOrdre(enfantB), -1);
    // The sign tells where the argument stands in the walk: 1 when it comes after the node, -1
    // when it comes before.
    EXPECT_EQ(enfantB->ComparerOrdre(noeud), 1);
    // Zero does not mean the same node: an ancestor and its descendant have no order between them.
    EXPECT_EQ(parent->ComparerOrdre(enfantB), 0);
    // No class of the test designates TRefDesignant, so its node collects no reference field.
    EXPECT_EQ(noeud->References().size(), 0u);
    // The transient tables that earlier tests left may have entered their reference fields too.
    const auto& references = enfantB->References();
    // Only the field of this test's table is counted; it must have entered the target's node
    // exactly once.
    ASSERT_EQ(std::count_if(references.begin(), references.end(),
                            [&](TChampReference* champ) { return champ->Table() == designant.get(); }),
              1);
    EXPECT_NE(std::find(references.begin(), references.end(), designant->Champ(0)), references.end());
    // The earlier count plus the table made here, so the result does not depend on which tests ran
    // before.
    EXPECT_EQ(noeud->TexteDeTrace(), "Classe = TRefDesignant; Adresse = " + noeud->Adresse() +
                                         "; Nombre champs = 1; Nombre tables = " + std::to_string(avant + 1));

    // A class without node has no fields for the referential.
    std::unique_ptr<TListeChampsPublies> aucun(TReferentiel::ChampsPublies(ClassOf<TArticleVideRef>()));
    // The answer is an empty list, not a null pointer.
    EXPECT_EQ(aucun->NombreElements(), 0);
    // Registering gives the class a node without any table, and its fields can then be listed.
    TReferentiel::EnregistrerClasse(ClassOf<TRefEnfantA>());
    std::unique_ptr<TListeChampsPublies> champs(TReferentiel::ChampsPublies(ClassOf<TRefEnfantA>()));
    // Inherited fields come first, then those of the class. The node itself counts only its own,
    // one of the two.
    EXPECT_EQ(Noms(*champs), (std::vector<std::string>{"Poids", "Taille"}));
    EXPECT_EQ(Noeud(ClassOf<TRefEnfantA>())->NombreChampsPropres(), 1);
}

TEST(Referentiel, BasesFindTheirTablesByClass)
{
    TBase base("essai", 1);
    TCustomTable* a = base.CreerTable(ClassOf<TRefEnfantA>());
    TCustomTable* b = base.CreerTable(ClassOf<TRefEnfantB>());
    // Two subclasses and none of the class itself: no single table.
    EXPECT_EQ(base.Table(ClassOf<TRefParent>()), nullptr);
    // The order of the tables is not part of what is tested, so both sides are sorted by address
    // before they are compared.
    std::vector<TCustomTable*> tables = base.Tables(ClassOf<TRefParent>());
    std::sort(tables.begin(), tables.end());
    std::vector<TCustomTable*> attendues{a, b};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(tables, attendues);
    // An exact class has its single table, where the common ancestor with two tables below it gave
    // none.
    EXPECT_EQ(base.Table(ClassOf<TRefEnfantA>()), a);
    EXPECT_EQ(base.TexteCourt(), "TBase contenant 2 tables(s)");

    // With a base, the table of a class hides the tables of its subclasses made after it.
    TBase famille("famille", 0);
    // Made before the child's table on purpose: this is the order in which the table of the
    // ancestor is the answer for the ancestor.
    TCustomTable* p = famille.CreerTable(ClassOf<TRefParent>());
    TCustomTable* enfant = famille.CreerTable(ClassOf<TRefEnfantA>());
    EXPECT_EQ(famille.Table(ClassOf<TRefParent>()), p);
    EXPECT_EQ(famille.Table(ClassOf<TRefEnfantA>()), enfant);

    // A second table of a class in one base stays out, and its going leaves the first alone.
    {
        // Given the same base and class as an existing table. It is destroyed at the end of the
        // block, and its destructor must not take the first table's entry with it.
        TTable doublon(ClassOf<TRefEnfantA>(), 1024, true, &base);
        EXPECT_EQ(base.Table(ClassOf<TRefEnfantA>()), a);
    }
    EXPECT_EQ(base.Table(ClassOf<TRefEnfantA>()), a);

    // The last table of a base below a node takes the base's pairs away up the tree.
    TBase autre("autre", 0);
    TCustomTable* seule = autre.CreerTable(ClassOf<TRefEnfantA>());
    // The table is of a subclass, yet the pair is known to the parent's node and to the root as
    // well.
    EXPECT_TRUE(Noeud(ClassOf<TRefParent>())->PossedeBase(&autre));
    EXPECT_TRUE(TReferentiel::Racine()->PossedeBase(&autre));
    // A table made by the base may be deleted directly: it leaves the base, which then does not
    // free it again.
    delete seule;
    EXPECT_FALSE(Noeud(ClassOf<TRefParent>())->PossedeBase(&autre));
    EXPECT_FALSE(TReferentiel::Racine()->PossedeBase(&autre));

    // Written as the name, then the byte value.
    TMemoryStream m;
    TBinaryFormatter f(&m);
    base.Ecrire(f, nullptr);
    // 5 is the length of "essai" in four bytes, and the final 1 is the value given to the
    // constructor.
    EXPECT_EQ(m.Octets(), (std::vector<uint8_t>{5, 0, 0, 0, 'e', 's', 's', 'a', 'i', 1}));
    // Writing left the position at the end; reading has to start from the beginning.
    f.SetPosition(0);
    TBase relue;
    relue.Lire(f, nullptr);
    EXPECT_EQ(relue.Nom, "essai");
    EXPECT_EQ(relue.Valeur, 1);
    relue.Assigner(base, true);
    // Assignment takes no table from the source, which keeps its two.
    EXPECT_EQ(relue.NombreTables(), 0);

    // A state the base already has leaves the tables alone, even when one differs.
    auto* table = dynamic_cast<TTable*>(a);
    // Changes one table without telling the base, so that the two differ.
    table->FixerEtatIndex(EI_EnChargement);
    base.FixerEtat(EI_Valide);
    EXPECT_EQ(table->EtatIndex(), EI_EnChargement);
    // Going through another state makes the return to EI_Valide a real change, and a real change
    // is passed on to the tables.
    base.FixerEtat(EI_EnChargement);
    base.FixerEtat(EI_Valide);
    EXPECT_EQ(table->EtatIndex(), EI_Valide);
    // The base's tables go with it (the sanitizer tells otherwise).
}

TEST(Referentiel, ArticlesDesignatingAnArticle)
{
    TBase base("essai", 0);
    TCustomTable* cibles = base.CreerTable(ClassOf<TRefEnfantB>());
    TCustomTable* designants = base.CreerTable(ClassOf<TRefDesignant>());
    const int32_t cible = NouvelleRef(*cibles);
    const int32_t autre = NouvelleRef(*cibles);
    // Field 0 is Cible. The reference cast throws if the table did not make a reference field of
    // it.
    auto& champ = dynamic_cast<TChampReference&>(*designants->Champ(0));
    const int32_t d1 = NouvelleRef(*designants);
    const int32_t d2 = NouvelleRef(*designants);
    // The order is the designated position, its table, then the position of the article that
    // designates.
    champ.EcrireReference(cible, cibles, d1);
    champ.EcrireReference(autre, cibles, d2);

    TypeReferenceArticle reference;
    reference.Table = cibles;
    reference.IndiceArticle = cible;
    std::unique_ptr<TListeArticles> liste(TReferentiel::ArticlesReferencant(reference, nullptr, true, nullptr));
    // The list comes back under the collector. It has to be taken out before the unique_ptr may
    // own it, or it would be freed twice.
    liste->RetirerDuRamasseMiettes();
    ASSERT_EQ(liste->NombreElements(), 1);
    EXPECT_EQ(liste->Element(0).Table, designants);
    // The second article designates another target, so it stays out of the answer.
    EXPECT_EQ(liste->Element(0).IndiceArticle, d1);

    // The filter of deletions leaves out the fields that fall back on a default value.
    TFiltreSuppressionReferencant filtre;
    std::unique_ptr<TListeArticles> filtree(TReferentiel::ArticlesReferencant(reference, &filtre, true, nullptr));
    filtree->RetirerDuRamasseMiettes();
    EXPECT_EQ(filtree->NombreElements(), 0);
    // The field follows the default rule, so it neither appears in the list nor forbids the
    // deletion.
    EXPECT_FALSE(filtre.SuppressionInterdite);
}

TEST(Referentiel, VerificationReportsAClassPlacedBeforeTheClassItDesignates)
{
    // TOrdreA is registered before TOrdreB so that, whichever test runs first, the branch holding
    // the designating class comes before the other.
    TReferentiel::EnregistrerClasse(ClassOf<TOrdreA>());
    TReferentiel::EnregistrerClasse(ClassOf<TOrdreB>());
    TReferentiel::EnregistrerClasse(ClassOf<TOrdreB2>());
    TReferentiel::EnregistrerClasse(ClassOf<TOrdreA2>());
    TNoeudReferentiel* racine = TReferentiel::Racine();

    TErreur* erreur = nullptr;
    // Switched on by hand so that a check really runs. It finds nothing, and the run switches the
    // flag off again.
    racine->SetVerificationActive(true);
    racine->Verifier(OptionVerification(OV_Globale), erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_FALSE(racine->GetVerificationActive());

    TBase base("ordre", 0);
    // The nodes were there already; the table is what makes the fault of order count, and making
    // it switches verification back on.
    base.CreerTable(ClassOf<TOrdreA2>());
    EXPECT_TRUE(racine->GetVerificationActive());
    racine->Verifier(OptionVerification(OV_Globale), erreur);
    ASSERT_NE(erreur, nullptr);
    // Takes ownership before the next assertion, which may leave the test at once.
    std::unique_ptr<TErreur> garde(erreur);
    // The error returned is a parent: each fault found is one of its children, with its own
    // message.
    ASSERT_EQ(erreur->NombreFils(), 1);
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(0))->Message,
              "Erreur d'ordonnancement des tables dans le référentiel : TOrdreA2 --> TOrdreB2");
    // Nothing changed since: nothing is checked again.
    TErreur* encore = nullptr;
    // The run above switched verification off, so this one leaves the pointer null although the
    // fault of order is still there.
    racine->Verifier(OptionVerification(OV_Globale), encore);
    EXPECT_EQ(encore, nullptr);
}

TEST(Referentiel, DeletionRulesOfTheDesignatingFields)
{
    TBase base("regles", 0);
    auto* cibles = dynamic_cast<TTable*>(base.CreerTable(ClassOf<TRefEnfantB>()));
    auto* designants = dynamic_cast<TTable*>(base.CreerTable(ClassOf<TRefDesignant>()));
    auto& champ = dynamic_cast<TChampReference&>(*designants->Champ(0));
    const int32_t c1 = NouvelleRef(*cibles);
    const int32_t c2 = NouvelleRef(*cibles);
    const int32_t c3 = NouvelleRef(*cibles);
    const int32_t d1 = NouvelleRef(*designants);
    const int32_t d2 = NouvelleRef(*designants);
    // Each designating article has its own target, so that a rule applied to one target can be
    // seen to spare the other.
    champ.EcrireReference(c1, cibles, d1);
    champ.EcrireReference(c2, cibles, d2);

    // Default rule, and a class without default article: the designating article gets the null reference.
    ASSERT_TRUE(cibles->SupprimerNumero(c1 + 1)) << cibles->CodeErreur() << " " << cibles->TexteErreur();
    TypeReferenceArticle valeur;
    champ.LireReference(d1, valeur);
    EXPECT_TRUE(EstReferenceNulle(valeur));
    // Only the reference was reset; the designating article itself stays in the table.
    EXPECT_TRUE(designants->EstValide(d1));

    // Forbidden while designated.
    champ.RegleSuppressionReference = RSR_SuppressionInterdite;
    TArticle* article = cibles->Article(c2 + 1);
    ASSERT_NE(article, nullptr);
    // The caller owns the error returned. An error means that the deletion would be refused; the
    // same refusal is then met by SupprimerNumero.
    std::unique_ptr<TErreur> refus(article->TesterSuppression());
    EXPECT_NE(refus, nullptr);
    EXPECT_FALSE(cibles->SupprimerNumero(c2 + 1));
    EXPECT_TRUE(cibles->EstValide(c2));

    // Deleted together.
    champ.RegleSuppressionReference = RSR_Suppression;
    // The first designating article has held the null reference since the first deletion; it now
    // gets a new target.
    champ.EcrireReference(c3, cibles, d1);
    ASSERT_TRUE(cibles->SupprimerNumero(c3 + 1));
    EXPECT_FALSE(designants->EstValide(d1));
    // The second one designates another target, so it is not deleted with the first.
    EXPECT_TRUE(designants->EstValide(d2));
}

TEST(Referentiel, ReferenceParametersAreNeverStored)
{
    TBase base("parametres", 0);
    TCustomTable* table = base.CreerTable(ClassOf<TRefEnfantB>());
    TParametreReferenceArticle parametre("A", false);
    TCustomTraceur t;
    // A null reference traces no value at all: the class name is the whole text.
    EXPECT_EQ(parametre.Tracer(0, &t), "TParametreReferenceArticle\r\n");

    TypeReferenceArticle reference;
    reference.Table = table;
    // The table is empty, so no article stands at position 3: the parameter holds and traces the
    // pair without asking for the article.
    reference.IndiceArticle = 3;
    parametre.FixerValeur(reference);
    const std::string trace = parametre.Tracer(0, &t);
    // Searching backward from position 0 can only match at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(trace.rfind("TParametreReferenceArticle\r\n  TypeReferenceArticle\r\n    Table\r\n", 0), 0u);
    EXPECT_NE(trace.find("    IndiceArticle = 3\r\n"), std::string::npos);

    TMemoryStream m;
    TBinaryFormatter f(&m);
    parametre.Ecrire(f, nullptr);
    // Name, tag and flag only: no byte is written for the reference.
    EXPECT_EQ(m.Octets(), (std::vector<uint8_t>{1, 0, 0, 0, 'A', 0, 0, 0, 0, 0}));
    f.SetPosition(0);
    // Read into the parameter that still holds a reference, which shows that reading clears it to
    // the null reference.
    parametre.Lire(f, nullptr);
    EXPECT_TRUE(EstReferenceNulle(parametre.Valeur()));
}

TEST(Referentiel, BasesAndTheTreeInXml)
{
    TBase base("xml", 0);
    base.CreerTable(ClassOf<TRefEnfantA>());
    TDocumentXML document;
    TNoeudXML racine = document.CreerDocumentElement("racine");

    // Mode 0: the tree for this base alone.
    base.SauverXML(racine, 0);
    TNoeudXML noeud = racine.Fils("referentiel").Fils("noeud");
    EXPECT_EQ(noeud.Attribut("classe"), "TArticle");
    TNoeudXML parent = noeud.Fils("noeud");
    EXPECT_EQ(parent.Attribut("classe"), "TRefParent");
    // One field, Poids, and one node, TRefEnfantA. TRefEnfantB is left out even if another test
    // gave it a node, since this base has no table of it.
    ASSERT_EQ(parent.Fils().size(), 2u);
    EXPECT_EQ(parent.Fils("champ").Attribut("nom"), "Poids");
    EXPECT_EQ(parent.Fils("noeud").Attribut("classe"), "TRefEnfantA");

    // In this mode the element made for the base is returned, with its tables directly inside.
    TNoeudXML element = base.SauverXML(racine, 2);
    EXPECT_EQ(element.Nom(), "base");
    EXPECT_EQ(element.Attribut("classe"), "TBase");
    EXPECT_EQ(element.Fils("table").Attribut("classe"), "TRefEnfantA");

    // Mode 6 gives two parts for the base: its entry under "schema", and its tables under "data".
    TReferentiel::SauverXML(racine, 6, &base);
    EXPECT_EQ(racine.Fils("schema").Fils("base").Attribut("classe"), "TBase");
    EXPECT_EQ(racine.Fils("data").Fils("base").Fils("table").Attribut("classe"), "TRefEnfantA");
}

namespace {

// Classe and Champ name the field that receives the path, Etapes the path itself.
struct CasChemin {
    TClassRef Classe;
    int32_t Champ;
    // A step is a class and the number of one of its fields, in the order in which they are
    // walked.
    std::vector<std::pair<TClassRef, uint32_t>> Etapes;
    std::string Fautif; // "" when the path is correct
};

// The class must already have a node, since the result of Noeud is used unchecked. A field that is
// not a TChampPublie gives null.
TChampPublie* ChampDuNoeud(TClassRef classe, int32_t numero)
{
    return dynamic_cast<TChampPublie*>(Noeud(classe)->ChampPublie(numero));
}

// The path messages of one verification run.
std::vector<std::string> MessagesChemin()
{
    TNoeudReferentiel* racine = TReferentiel::Racine();
    // A run switches verification off when it ends, so it is switched on each time; otherwise a
    // second call would check nothing.
    racine->SetVerificationActive(true);
    TErreur* erreur = nullptr;
    racine->Verifier(OptionVerification(OV_Globale), erreur);
    // The error is owned from here on. It is null when the run found nothing, which is why the
    // loop below tests it.
    std::unique_ptr<TErreur> garde(erreur);
    std::vector<std::string> messages;
    for (int32_t i = 0; erreur != nullptr && i < erreur->NombreFils(); ++i) {
        const std::string& message = static_cast<TErreur*>(erreur->FilsA(i))->Message;
        // The tree is shared, so a run may also report faults of another kind, such as the order
        // of classes; only path messages are kept.
        if (message.find("du chemin est incorrect") != std::string::npos)
            messages.push_back(message);
    }
    return messages;
}

// Gives the field a path for the life of the guard.
class CheminTemporaire {
public:
    // The class needs a node and the field must exist there: the pointer found is used at once and
    // again by the destructor.
    CheminTemporaire(TClassRef classe, int32_t numero, const std::vector<std::pair<TClassRef, uint32_t>>& etapes)
        : FChamp(ChampDuNoeud(classe, numero))
    {
        auto* infos = new TInfosAcces();
        // Steps are added in the order given, each with a filter of its own.
        for (const auto& [k, n] : etapes)
            infos->AjouterEtape(k, n, new TCustomFiltreArticle());
        FChamp->FixerInfosAcces(infos);
    }
    ~CheminTemporaire()
    {
        // The field belongs to the shared tree: left with its path, it would be reported again in
        // later verifications.
        FChamp->FixerInfosAcces(nullptr);
        FChamp->Stockee = true;
    }

private:
    TChampPublie* FChamp;
};

} // namespace

TEST(Referentiel, AccessPathsThatCannotBeWalkedAreReported)
{
    // TCheminCible needs no line of its own, as registering TCheminSource brings in the class it
    // designates.
    TReferentiel::EnregistrerClasse(ClassOf<TCheminSource>());
    TReferentiel::EnregistrerClasse(ClassOf<TCheminTiers>());
    TClassRef source = ClassOf<TCheminSource>();
    TClassRef cible = ClassOf<TCheminCible>();
    // A case read through: {source, 1} with steps {source, 0} and {cible, 0} fills Nombre of the
    // source by going through Cible to Nombre of the target, number to number, so it is correct.
    // Ending on {cible, 1} instead would put a text into a number, and that last step is the one
    // reported.
    const std::vector<CasChemin> cas{
        // Through the designated article to a value of the same kind, or to a text for a text.
        {source, 1, {{source, 0}, {cible, 0}}, ""},
        {source, 3, {{source, 0}, {cible, 1}}, ""},
        {source, 1, {{source, 0}, {cible, 1}}, "TCheminCible, 1"},
        // To the designated articles themselves: a list of articles only.
        {source, 2, {{source, 0}}, ""},
        {source, 1, {{source, 0}}, "TCheminSource, 0"},
        // Backward, from a target to the sources designating it.
        {cible, 2, {{source, 0}}, ""},
        // Values of any kind go into an array.
        {source, 2, {{source, 0}, {cible, 1}}, ""},
        // A value in the middle, a class the walk cannot reach, a field the class does not have.
        {source, 1, {{source, 1}, {cible, 0}}, "TCheminSource, 1"},
        {source, 1, {{cible, 0}}, "TCheminCible, 0"},
        {source, 1, {{source, 9}}, "TCheminSource, 9"},
    };
    for (const CasChemin& c : cas) {
        // Lives for one turn of the loop, so each case starts from fields without a path.
        CheminTemporaire chemin(c.Classe, c.Champ, c.Etapes);
        const std::vector<std::string> attendus =
            c.Fautif.empty() ? std::vector<std::string>{}
                             : std::vector<std::string>{"L'élément (" + c.Fautif + ") du chemin est incorrect"};
        // The whole list is compared, so a second path message would fail the case as surely as a
        // wrong one.
        EXPECT_EQ(MessagesChemin(), attendus) << c.Classe->ClassName() << " " << c.Champ << " -> " << c.Fautif;
    }

    // Every wrong field of a node is told; the visit then stops before the next nodes.
    CheminTemporaire nombre(source, 1, {{source, 0}});
    // Wrong for another reason than the path above it: it starts at a class that the source does
    // not reach in one step.
    CheminTemporaire nom(source, 3, {{cible, 0}});
    // This path cannot be walked either, but it lies on a later node, so no message is expected
    // for it.
    CheminTemporaire tiers(ClassOf<TCheminTiers>(), 0, {{source, 0}});
    // The two messages follow the order of the fields in the node, 1 then 3.
    EXPECT_EQ(MessagesChemin(), (std::vector<std::string>{"L'élément (TCheminSource, 0) du chemin est incorrect",
                                                          "L'élément (TCheminCible, 0) du chemin est incorrect"}));
}

TEST(Referentiel, ClassReferencesAndArticleDescriptorsTellOneAncestry)
{
    for (TClassRef classe : {ClassOf<TRefEnfantA>(), ClassOf<TRefParent>(), ClassOf<TCheminSource>()}) {
        TClassArticle descripteur = ClasseArticleDe(classe);
        ASSERT_NE(descripteur, nullptr);
        // The parent known to the class reference must agree with the ancestor kept by the article
        // descriptor; TRefEnfantA gives TRefParent on both sides.
        EXPECT_EQ(classe->ClassParent(), descripteur->Ancetre->Classe) << classe->ClassName();
    }
    EXPECT_TRUE(ClassOf<TRefEnfantA>()->InheritsFrom(ClassOf<TArticle>()));
    // Two children of one parent do not inherit from each other.
    EXPECT_FALSE(ClassOf<TRefEnfantA>()->InheritsFrom(ClassOf<TRefEnfantB>()));
    EXPECT_TRUE(ClassOf<TListeArticles>()->InheritsFrom(ClassOf<TCustomArray>()));
    EXPECT_FALSE(ClassOf<TListeArticles>()->InheritsFrom(ClassOf<TArticle>()));
}

TEST(Referentiel, DesignatingArticlesComeFromTheFieldsIndexesInPositionOrder)
{
    // One base with indexed reference fields, one without: the same answer.
    TReferentiel::EnregistrerClasse(ClassOf<TVersDefaut>());
    // The published field is the model for the fields of tables made later; changing it does not
    // touch tables already made.
    TChampPublie* publie = ChampDuNoeud(ClassOf<TVersDefaut>(), 0);
    ASSERT_NE(publie, nullptr);
    for (bool indexee : {true, false}) {
        // Has to be set before the table of TVersDefaut is made, since the table's field takes the
        // setting at that moment.
        publie->ReferenceIndexee = indexee;
        TBase base("index", 0);
        auto* cibles = dynamic_cast<TTable*>(base.CreerTable(ClassOf<TDefautRef>()));
        auto* designants = dynamic_cast<TTable*>(base.CreerTable(ClassOf<TVersDefaut>()));
        // Put back as soon as the table exists, so that nothing later in the test can leave the
        // shared field changed.
        publie->ReferenceIndexee = true;
        auto& champ = dynamic_cast<TChampReference&>(*designants->Champ(0));
        EXPECT_EQ(champ.IndexReferences() != nullptr, indexee);
        const int32_t supprimee = NouvelleRef(*cibles);
        // It must be the second record: the default article of the class is number 2, which is
        // position 1.
        const int32_t defaut = NouvelleRef(*cibles);
        std::vector<int32_t> positions;
        for (int32_t i = 0; i < 5; ++i)
            positions.push_back(NouvelleRef(*designants));
        // Written out of order, one of them first to the other target.
        for (int32_t i : {3, 0, 4, 1})
            champ.EcrireReference(supprimee, cibles, positions[i]);
        // Rewriting moves a reference from one target to another. Position 2 goes to the default
        // and comes back, position 4 goes there and stays, which leaves positions 0 to 3 on the
        // first target.
        champ.EcrireReference(defaut, cibles, positions[2]);
        champ.EcrireReference(defaut, cibles, positions[4]);
        champ.EcrireReference(supprimee, cibles, positions[2]);

        TypeReferenceArticle reference;
        reference.Table = cibles;
        reference.IndiceArticle = supprimee;
        std::unique_ptr<TListeArticles> liste(TReferentiel::ArticlesReferencant(reference, nullptr, true, &base));
        liste->RetirerDuRamasseMiettes();
        std::vector<int32_t> trouvees;
        for (int32_t i = 0; i < liste->NombreElements(); ++i)
            trouvees.push_back(liste->Element(i).IndiceArticle);
        // Order of position, although the references were written in the order 3, 0, 1 and, last,
        // 2.
        EXPECT_EQ(trouvees, (std::vector<int32_t>{positions[0], positions[1], positions[2], positions[3]}))
            << "indexee " << indexee;
        // The same question asked from an article instead of a reference; its number is the
        // position plus one.
        std::unique_ptr<TListeArticles> parArticle(
            TReferentiel::ArticlesReferencantArticle(*cibles->Article(supprimee + 1), nullptr, true, &base));
        parArticle->RetirerDuRamasseMiettes();
        EXPECT_EQ(parArticle->NombreElements(), 4);

        // Deleting the target puts every designating article on the default one, though each one
        // moves in the index while the designating articles are gathered.
        ASSERT_TRUE(cibles->SupprimerNumero(supprimee + 1)) << cibles->TexteErreur();
        // All five are checked: the four that were moved by the deletion, and the one that was on
        // the default already.
        for (int32_t p : positions) {
            TypeReferenceArticle valeur;
            champ.LireReference(p, valeur);
            EXPECT_EQ(valeur.Table, cibles);
            EXPECT_EQ(valeur.IndiceArticle, defaut) << "indexee " << indexee << " position " << p;
        }
    }
}

TEST(Referentiel, ANodeTracesItsFieldsItsBaseClassesAndItsPairs)
{
    TBase base("trace", 0);
    TCustomTable* table = base.CreerTable(ClassOf<TRefEnfantA>());
    TNoeudReferentiel* noeud = Noeud(ClassOf<TRefEnfantA>());
    TCustomTraceur t;
    const std::string trace = noeud->Tracer(0, &t);
    // Lines are looked for one by one, since bases left by other tests may add pairs of their own
    // to the same node.
    for (const std::string& ligne : std::vector<std::string>{
             "Classe = TRefEnfantA\r\n", "Adresse = " + noeud->Adresse() + "\r\n", "Libelle = Taille\r\n",
          "RegleSuppressionReference = RSR_ValeurParDefaut\r\n", "Base = " + base.TexteCourt() + "\r\n",
          "Table = " + table->ClassName() + " de TRefEnfantA\r\n"})
        EXPECT_NE(trace.find(ligne), std::string::npos) << ligne << "\n" << trace;
    // Only the field the class adds.
    EXPECT_EQ(trace.find("Libelle = Poids"), std::string::npos);
}

TEST(Referentiel, NullReferencesAndTheirReset)
{
    TBase base("nulles", 0);
    auto* cibles = dynamic_cast<TTable*>(base.CreerTable(ClassOf<TDefautRef>()));
    auto* sansDefaut = dynamic_cast<TTable*>(base.CreerTable(ClassOf<TRefEnfantB>()));
    // A single record for now, so the class has no default article yet.
    NouvelleRef(*cibles);
    TypeReferenceArticle versCibles;
    versCibles.Table = cibles;
    versCibles.IndiceArticle = 0;
    TypeReferenceArticle versSansDefaut;
    versSansDefaut.Table = sansDefaut;
    versSansDefaut.IndiceArticle = 0;
    // The null reference is refused under every rule when the field refuses it; a default article
    // stands in for the designated one under the default rule only.
    for (TypeRegleSuppressionReference regle : {RSR_Suppression, RSR_SuppressionInterdite, RSR_ValeurParDefaut}) {
        // The field is built by hand, without a table. The fourth argument is what decides whether
        // the null reference is accepted.
        TChampReference refuse("Cible", false, regle, false, 32, ClassOf<TDefautRef>(), nullptr);
        EXPECT_FALSE(refuse.ReferenceAcceptable(ReferenceArticleNulle)) << regle;
        TChampReference accepte("Cible", false, regle, true, 32, ClassOf<TDefautRef>(), nullptr);
        EXPECT_TRUE(accepte.ReferenceAcceptable(ReferenceArticleNulle)) << regle;
    }
    TChampReference defaut("Cible", false, RSR_ValeurParDefaut, false, 32, ClassOf<TDefautRef>(), nullptr);
    // The second record becomes the default article of TDefautRef, so the field below can accept a
    // reference to the first.
    NouvelleRef(*cibles);
    EXPECT_TRUE(defaut.ReferenceAcceptable(versCibles));
    // TRefEnfantB declares no default article, so nothing can stand in and the reference is
    // refused.
    TChampReference aucun("Cible", false, RSR_ValeurParDefaut, false, 32, ClassOf<TRefEnfantB>(), nullptr);
    EXPECT_FALSE(aucun.ReferenceAcceptable(versSansDefaut));

    // Resetting a reference that no position holds changes nothing.
    auto* designants = dynamic_cast<TTable*>(base.CreerTable(ClassOf<TVersDefaut>()));
    auto& champ = dynamic_cast<TChampReference&>(*designants->Champ(0));
    const int32_t p = NouvelleRef(*designants);
    // Writes from an article instead of a position: number 1 is stored as position 0 of its table.
    champ.EcrireArticle(cibles->Article(1), p);
    TypeReferenceArticle valeur;
    champ.LireReference(p, valeur);
    EXPECT_EQ(valeur.Table, cibles);
    EXPECT_EQ(valeur.IndiceArticle, 0);
    TypeReferenceArticle autre = versCibles;
    autre.IndiceArticle = 1;
    // The result tells whether a reference was reset. Position 1 is designated by nobody, so it is
    // false and the field keeps its value.
    EXPECT_FALSE(champ.AnnulerReferences(autre));
    EXPECT_TRUE(champ.AnnulerReferences(versCibles));
    champ.LireReference(p, valeur);
    EXPECT_TRUE(EstReferenceNulle(valeur));
    // The reset must be seen by the search too: the former target no longer has a designating
    // article.
    std::unique_ptr<TListeArticles> aucunDesignant(
        TReferentiel::ArticlesReferencant(versCibles, nullptr, true, &base));
    aucunDesignant->RetirerDuRamasseMiettes();
    EXPECT_EQ(aucunDesignant->NombreElements(), 0);
}
