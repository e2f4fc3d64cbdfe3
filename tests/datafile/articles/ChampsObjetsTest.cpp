#include <gtest/gtest.h>

#include "ArticlesFixture.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ChampsObjets.h"
#include "datafile/articles/ReferentielHooks.h"
#include "framework/containers/ProprietesPubliees.h"
#include "framework/base/ServiceTarvesk.h"
#include "support/InscriptionsDeTest.h"

// Quantite (0, cardinal), Cible (1, a reference to a test article), Relie (2, an interface),
// Calcul (3, an object: derived in one test).
class TArticleCompose : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;

    uint32_t Quantite() const { return Valeur<TChampCardinal>(0); }
    void SetQuantite(uint32_t v) { FixerValeur<TChampCardinal>(0, v); }
    TObject* Cible() const { return nullptr; }
    void SetCible(TObject*) {}
    TObject* Relie() const { return nullptr; }
    void SetRelie(TObject*) {}
    TObject* Calcul() const { return Valeur<TChampObject>(3); }
    void SetCalcul(TObject* v) { FixerValeur<TChampObject>(3, v); }
};

namespace {

const TPublicationProprietes<TArticleCompose, TArticle> PublicationCompose({
    ProprieteDe<TArticleCompose, uint32_t>("Quantite", "Cardinal", tkInteger, &TArticleCompose::Quantite,
                                           &TArticleCompose::SetQuantite, 0),
    ProprieteDe<TArticleCompose, TObject*>("Cible", "TArticleTest", tkClass, &TArticleCompose::Cible,
                                           &TArticleCompose::SetCible, 1, ClassOf<TArticleTest>()),
    ProprieteDe<TArticleCompose, TObject*>("Relie", "IInterface", tkInterface, &TArticleCompose::Relie,
                                           &TArticleCompose::SetRelie, 2),
    ProprieteDe<TArticleCompose, TObject*>("Calcul", "TObject", tkClass, &TArticleCompose::Calcul,
                                           &TArticleCompose::SetCalcul, 3, ClassOf<TObject>()),
});
const TInscriptionClasseArticle<TArticleCompose> InscriptionCompose;

class TTableComposes : public TCustomTable {
public:
    TTableComposes() : TCustomTable(ClassOf<TArticleCompose>(), nullptr, 1024) {}
    int32_t Nouvelle()
    {
        int32_t p = -1;
        EXPECT_TRUE(NouvellePosition(p));
        return p;
    }
};

// The path of field 3 reaches every article of the table; it ends on field Fin.
uint32_t Fin = 0;

TListeArticles* ArticlesAtteints(TObject*, const TypeReferenceArticle& depart, uint32_t& numero)
{
    numero = Fin;
    auto* liste = new TListeArticles(true);
    for (int32_t i = 0; i < depart.Table->NombreArticles(); ++i) {
        TypeReferenceArticle reference;
        reference.Table = depart.Table;
        reference.IndiceArticle = i;
        liste->Ajouter(reference);
    }
    return liste;
}

class CrochetsDerivees {
public:
    CrochetsDerivees() : Referentiel(CrochetsDuReferentiel()), Derivees(CrochetsDesValeursDerivees())
    {
        CrochetsReferentiel r = Referentiel;
        r.CreerInfosAccesPourChamp = [](TClassRef classe, int32_t numero) -> TObject* {
            return classe == ClassOf<TArticleCompose>() && numero == 3 ? new TObject() : nullptr;
        };
        r.InfosAccesModifiees = [](TObject*) { return true; };
        CrochetsDuReferentiel() = r;
        CrochetsDesValeursDerivees() = CrochetsValeursDerivees{&ArticlesAtteints};
    }
    ~CrochetsDerivees()
    {
        CrochetsDuReferentiel() = Referentiel;
        CrochetsDesValeursDerivees() = Derivees;
    }

private:
    CrochetsReferentiel Referentiel;
    CrochetsValeursDerivees Derivees;
};

} // namespace

TEST(ChampsObjets, TablesMakeThemFromThePropertyKindAndTheirTextIsFixed)
{
    PreparerModeleTest();
    // Made before the table, so that it outlives the reference the table keeps to it.
    TObjetInterfacable objet;
    TTableComposes table;
    ASSERT_EQ(table.NombreChamps(), 4);
    EXPECT_TRUE(table.Champ(1)->EstReference());
    auto& relie = dynamic_cast<TChampInterface&>(*table.Champ(2));
    auto& calcul = dynamic_cast<TChampObject&>(*table.Champ(3));
    EXPECT_FALSE(calcul.EstDerive());
    const int32_t p = table.Nouvelle();

    relie.FixerValeur(p, InterfacePtr<>(&objet));
    EXPECT_EQ(relie.Texte(p), "IInterface");
    calcul.FixerValeur(p, &objet);
    EXPECT_EQ(calcul.Texte(p), "objet");
    EXPECT_EQ(calcul.Valeur(p), &objet);
    // Not derived: the field never frees what it holds (the object lives on the stack here).
    calcul.FixerValeur(p, nullptr);
    EXPECT_TRUE(calcul.EstValeurNulle(p));

    EXPECT_EQ(TCustomChamp::ClasseDuType("tobject"), ClasseChamp<TChampObject>());
    EXPECT_EQ(TCustomChamp::ClasseDuType("IINTERFACE"), ClasseChamp<TChampInterface>());
}

TEST(ChampsObjets, DerivedObjectFieldsHoldTheListOrTheValuesReached)
{
    PreparerModeleTest();
    CrochetsDerivees crochets;
    TTableComposes table;
    auto& quantite = dynamic_cast<TChampCardinal&>(*table.Champ(0));
    auto& calcul = dynamic_cast<TChampObject&>(*table.Champ(3));
    ASSERT_TRUE(calcul.EstDerive());
    const int32_t a = table.Nouvelle();
    const int32_t b = table.Nouvelle();
    quantite.FixerValeur(a, 4);
    quantite.FixerValeur(b, 9);

    // Ending on a plain field: an array of the values, in list order.
    Fin = 0;
    auto* valeurs = dynamic_cast<TArrayOfCardinal*>(calcul.Valeur(a));
    ASSERT_NE(valeurs, nullptr);
    ASSERT_EQ(valeurs->NombreElements(), 2);
    EXPECT_EQ(valeurs->Element(0), 4u);
    EXPECT_EQ(valeurs->Element(1), 9u);

    // Ending on a reference: the list itself, which the collector no longer holds; the array it
    // replaces is freed by the field (the sanitizer tells otherwise).
    Fin = 1;
    auto* liste = dynamic_cast<TListeArticles*>(calcul.Valeur(a));
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(liste->DansRamasseMiettes());
    EXPECT_EQ(liste->NombreElements(), 2);
    TServicesApplication::TraiterServices();
    EXPECT_EQ(liste->Element(1).IndiceArticle, b);

    TListeArticles vide;
    EXPECT_EQ(calcul.ValeurDepuisListe(vide, 1), nullptr);

    // Set through the typed interface, an object leaves the collector for the owning field.
    auto* donnee = new TListeArticles(true);
    ASSERT_TRUE(donnee->DansRamasseMiettes());
    Interroger<TChampObject::Interface>(&calcul)->FixerValeur(b, donnee);
    EXPECT_FALSE(donnee->DansRamasseMiettes());

    // A copy is not derived and owns none of these objects: each is freed once, by the field.
    TChampObject copie;
    copie.Assigner(calcul, 0, nullptr, &table, nullptr);
    EXPECT_FALSE(copie.EstDerive());
    EXPECT_FALSE(copie.EstLibre(b));
    EXPECT_EQ(copie.Valeur(b), nullptr);
}
