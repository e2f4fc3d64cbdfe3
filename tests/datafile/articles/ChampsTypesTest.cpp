/*
 * Exercises the typed fields: default values, texts, comparison, search, change events, copying,
 * derived values and typed interfaces. Most tests use a field alone, made by ChampSeul with a
 * default at position 0, a given value at position 1 and free positions beyond. Others go through
 * a table of TArticleMesure, whose published type names decide the field classes. The
 * derived-value test replaces global hooks and puts them back at its end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "datafile/articles/Article.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/articles/ReferentielHooks.h"
#include "datafile/articles/Table.h"
#include "framework/containers/ProprietesPubliees.h"
#include "support/InscriptionsDeTest.h"

// An article of two cardinals and a text: Quantite (0), Total (1, derived in one test), Libelle (2).
class TArticleMesure : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;

    // The number must match the index under which the property is published, and the template
    // argument the field class that the table makes from the published type name.
    uint32_t Quantite() const { return Valeur<TChampCardinal>(0); }
    void SetQuantite(uint32_t v) { FixerValeur<TChampCardinal>(0, v); }
    uint32_t Total() const { return Valeur<TChampCardinal>(1); }
    void SetTotal(uint32_t v) { FixerValeur<TChampCardinal>(1, v); }
    std::string Libelle() const { return Valeur<TChampString>(2); }
    void SetLibelle(std::string v) { FixerValeur<TChampString>(2, v); }
};

namespace {

// LongCard and Cardinal are two names for one field class, so Quantite and Total both become
// TChampCardinal.
const TPublicationProprietes<TArticleMesure, TArticle> PublicationMesure({
    ProprieteDe<TArticleMesure, uint32_t>("Quantite", "LongCard", tkInteger, &TArticleMesure::Quantite,
                                          &TArticleMesure::SetQuantite, 0),
    ProprieteDe<TArticleMesure, uint32_t>("Total", "Cardinal", tkInteger, &TArticleMesure::Total,
                                          &TArticleMesure::SetTotal, 1),
    ProprieteDe<TArticleMesure, std::string>("Libelle", "string", tkLString, &TArticleMesure::Libelle,
                                             &TArticleMesure::SetLibelle, 2),
});
const TInscriptionClasseArticle<TArticleMesure> InscriptionMesure;

class TTableMesures : public TCustomTable {
public:
    TTableMesures() : TCustomTable(ClassOf<TArticleMesure>(), nullptr, 1024) {}
    int32_t Nouvelle()
    {
        int32_t p = -1;
        EXPECT_TRUE(NouvellePosition(p));
        return p;
    }
};

template <class C>
C& Champ(TCustomTable& table, int32_t numero)
{
    // Casting to a reference makes a wrong field class throw instead of yielding a null pointer.
    return dynamic_cast<C&>(*table.Champ(numero));
}

// Keeps the events in order of arrival, so a test can count them and see which actions publish
// nothing.
class TEcouteurChamp : public TObjetAbonne {
public:
    bool Recevoir(TObject*, TypeEventId id, TObject*) override
    {
        Recus.push_back(id);
        return true;
    }
    std::vector<TypeEventId> Recus;
};

// A field alone, without table, with its first position made.
template <class C>
std::unique_ptr<C> ChampSeul(const typename C::TypeElement& valeur)
{
    auto champ = std::make_unique<C>("essai", nullptr, 1024, 0, 0);
    // NouvellePosition fills position 0 with the type's default, while FixerValeur creates
    // position 1 directly.
    champ->NouvellePosition(0);
    champ->FixerValeur(1, valeur);
    return champ;
}

} // namespace

TEST(ChampsTypes, NewPositionsHoldTheDefaultAndValuesTheirText)
{
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<TCustomChamp>()> creer;
        std::string texteDefaut;
        std::string texteValeur;
    };
    // Numbers are written with a decimal comma. A date counts days from 30/12/1899, so 45000.5 is
    // noon on 15/03/2023, and a zero time of day is left out of the text. In the WideString case
    // the second character has no narrow counterpart and becomes a question mark.
    const std::vector<Cas> cas = {
        {"Booleen", [] { return ChampSeul<TChampBooleen>(true); }, "False", "True"},
        {"Cardinal", [] { return ChampSeul<TChampCardinal>(4294967295u); }, "0", "4294967295"},
        {"Integer", [] { return ChampSeul<TChampInteger>(-1); }, "0", "-1"},
        {"Int64", [] { return ChampSeul<TChampInt64>(-5000000000); }, "0", "-5000000000"},
        {"Double", [] { return ChampSeul<TChampDouble>(1.5); }, "0", "1,5"},
        {"Real", [] { return ChampSeul<TChampReal>(0.25); }, "0", "0,25"},
        {"Single", [] { return ChampSeul<TChampSingle>(0.5f); }, "0", "0,5"},
        {"TDateTime", [] { return ChampSeul<TChampTDateTime>(45000.5); }, "30/12/1899", "15/03/2023 12:00:00"},
        {"String", [] { return ChampSeul<TChampString>("Aïe"); }, "", "Aïe"},
        {"WideString", [] { return ChampSeul<TChampWideString>(u"é\u4E2D"); }, "", "é?"},
    };
    for (const Cas& c : cas) {
        auto champ = c.creer();
        EXPECT_EQ(champ->Texte(0), c.texteDefaut) << c.nom;
        EXPECT_EQ(champ->Texte(1), c.texteValeur) << c.nom;
        EXPECT_TRUE(champ->EstValeurNulle(0)) << c.nom;
        EXPECT_FALSE(champ->EstValeurNulle(1)) << c.nom;
        // A free position is not a null value.
        EXPECT_FALSE(champ->EstValeurNulle(2)) << c.nom;
        // Positions 0 and 1 are held, hence two values and a first free position of 2.
        EXPECT_EQ(champ->NombreValeurs(), 2) << c.nom;
        EXPECT_EQ(champ->PremierePositionLibre(), 2) << c.nom;
    }
    // Durations are checked apart because their element is a structure, and their expected text
    // comes from TMethodesDuree instead of a literal.
    auto duree = ChampSeul<TChampDuree>(TypeDureeStockee(1.0 / 24));
    EXPECT_TRUE(duree->EstValeurNulle(0));
    EXPECT_EQ(duree->Valeur(0).Valeur, 0.0);
    EXPECT_EQ(duree->Texte(1), TMethodesDuree::TexteElement(TypeDureeStockee(1.0 / 24)));
}

TEST(ChampsTypes, ComparisonsFollowTheElementOrder)
{
    auto a = ChampSeul<TChampString>("Dupont");
    auto b = ChampSeul<TChampString>("DUPONT");
    // The first position belongs to the other field and the second to the field called. The result
    // places the other value relative to the field's own; texts compare without regard to case.
    EXPECT_EQ(a->Comparer(*b, 1, 1, 0, 0), 0);
    // Position 0 of b is the empty default, which sorts before Dupont, so the result is -1.
    EXPECT_EQ(a->Comparer(*b, 0, 1, 0, 0), -1);
    // The field's own position free: -2.
    EXPECT_EQ(a->Comparer(*b, 1, 5, 0, 0), -2);
    EXPECT_EQ(a->ComparerValeur("dupont", 1, 0, 0), 0);
    EXPECT_EQ(a->ComparerValeur("x", 7, 0, 0), -2);

    auto d = ChampSeul<TChampDouble>(1.0);
    // Doubles compare with a tolerance: a gap of 5e-10 counts as equal, while the 2e-9 set below
    // makes the other value greater and gives 1.
    auto e = ChampSeul<TChampDouble>(1.0 + 5e-10);
    EXPECT_EQ(d->Comparer(*e, 1, 1, 0, 0), 0);
    e->FixerValeur(1, 1.0 + 2e-9);
    EXPECT_EQ(d->Comparer(*e, 1, 1, 0, 0), 1);

    auto c = ChampSeul<TChampCardinal>(4294967295u);
    // 0 sorts before 4294967295 only in an unsigned comparison. The Integer case below holds -1,
    // which has the same 32 bits, and gives the opposite sign.
    EXPECT_EQ(c->ComparerValeur(0, 1, 0, 0), -1);
    auto i = ChampSeul<TChampInteger>(-1);
    EXPECT_EQ(i->ComparerValeur(0, 1, 0, 0), 1);
    auto f = ChampSeul<TChampBooleen>(true);
    // The field is compared with itself: false at position 0 sorts before true at position 1.
    EXPECT_EQ(f->Comparer(*f, 0, 1, 0, 0), -1);

    // A field of another type is no partner.
    EXPECT_THROW(c->Comparer(*i, 1, 1, 0, 0), EInvalidCast);
}

// Texts sort without case, but a record whose text changes only in case is written.
TEST(ChampsTypes, AChangeOfCaseIsWritten)
{
    TTable table(ClassOf<TArticleMesure>(), 1024, true, nullptr);
    auto* nouveau = dynamic_cast<TArticleMesure*>(
        TArticle::ObtenirArticle(ClassOf<TArticleMesure>(), nullptr, PositionAucune));
    ASSERT_NE(nouveau, nullptr);
    nouveau->SetLibelle("Dupont");
    // A null result means that the article was accepted; an error object would belong to the
    // caller, hence the unique_ptr.
    std::unique_ptr<TErreur> erreur(nouveau->Creer(&table));
    ASSERT_EQ(erreur, nullptr);
    nouveau->Rendre();
    // Articles are numbered from 1, so this asks for the one just created.
    auto* copie = dynamic_cast<TArticleMesure*>(TArticle::ObtenirArticle(ClassOf<TArticleMesure>(), &table, 1));
    ASSERT_NE(copie, nullptr);
    copie->SetLibelle("DUPONT");
    // Modifier has to detect the change by exact text: under the sorting comparison Dupont and
    // DUPONT are equal and nothing would be written.
    erreur.reset(copie->Modifier());
    EXPECT_EQ(erreur, nullptr);
    copie->Rendre();
    // The value is read from the table, not from copie, to show that it was really stored.
    EXPECT_EQ(dynamic_cast<TArticleMesure*>(table.Article(1))->Libelle(), "DUPONT");
}

TEST(ChampsTypes, SearchRunsOverTheRanksOfTheHeldValues)
{
    TChampInteger champ("essai", nullptr, 1024, 0, 0);
    // A rank counts held values and skips free positions: 7 at position 2 has rank 0. Once 9 and 7
    // are added at positions 4 and 6, they have ranks 1 and 2.
    champ.FixerValeur(2, 7);
    int32_t rang = 0;
    EXPECT_TRUE(champ.Chercher(7, rang));
    EXPECT_EQ(rang, 0);

    champ.FixerValeur(4, 9);
    champ.FixerValeur(6, 7);
    // The starting rank is itself excluded: after rank 0 the next 7 is at rank 2, and after rank 2
    // there is none, which sets rang to RangAucun.
    EXPECT_TRUE(champ.Chercher(7, rang, 0));
    EXPECT_EQ(rang, 2);
    EXPECT_FALSE(champ.Chercher(7, rang, 2));
    EXPECT_EQ(rang, RangAucun);
    EXPECT_TRUE(champ.ChercherDepuisLaFin(7, rang));
    EXPECT_EQ(rang, 2);
    EXPECT_TRUE(champ.ChercherDepuisLaFin(7, rang, 2));
    EXPECT_EQ(rang, 0);
    // Backward searches exclude the starting rank as well: the 9 sits at rank 1, so starting from
    // 1 leaves just rank 0, which holds 7.
    EXPECT_FALSE(champ.ChercherDepuisLaFin(9, rang, 1));
    EXPECT_EQ(rang, RangAucun);
}

TEST(ChampsTypes, FreeingAndCopyingPublishTheChangeEvent)
{
    auto champ = ChampSeul<TChampCardinal>(3);
    TEcouteurChamp ecouteur;
    ecouteur.Abonner(champ.get(), {champ->EvenementModification()});

    champ->FixerValeur(5, 1);
    champ->SupprimerValeur(5);
    // Neither FixerValeur nor SupprimerValeur publishes the event.
    EXPECT_TRUE(ecouteur.Recus.empty());
    EXPECT_TRUE(champ->EstLibre(5));

    EXPECT_TRUE(champ->SupprimerPosition(1));
    EXPECT_FALSE(champ->SupprimerPosition(1));
    // The second removal returns false because the position was already free, yet it still
    // publishes, so two events have arrived.
    EXPECT_EQ(ecouteur.Recus.size(), 2u);
    EXPECT_TRUE(champ->EstLibre(1));
    EXPECT_EQ(champ->PremierePositionLibre(), 1);

    auto source = ChampSeul<TChampCardinal>(42);
    // Copies position 1 of the source to position 3, which was free, and publishes the third
    // event.
    champ->CopierValeur(*source, 1, 3);
    EXPECT_EQ(champ->Valeur(3), 42u);
    EXPECT_EQ(ecouteur.Recus.size(), 3u);
}

TEST(ChampsTypes, ValuesTravelThroughParametersAndArrays)
{
    auto champ = ChampSeul<TChampString>("Salle 12");
    TParametreString parametre("p", false);
    champ->VersParametre(1, parametre);
    EXPECT_EQ(parametre.Valeur(), "Salle 12");
    parametre.FixerValeur("CDI");
    champ->DepuisParametre(0, parametre);
    EXPECT_EQ(champ->Valeur(0), "CDI");
    // A parameter of another type is refused with an exception; no conversion is attempted.
    TParametreInteger autre("q", false);
    EXPECT_THROW(champ->VersParametre(1, autre), EInvalidCast);

    std::unique_ptr<TCustomArray> vide(champ->NouveauTableau(0));
    EXPECT_EQ(vide->NombreElements(), 0);
    std::unique_ptr<TCustomArray> tableau(champ->NouveauTableau(2));
    auto& chaines = dynamic_cast<TArrayOfString&>(*tableau);
    ASSERT_EQ(chaines.NombreElements(), 2);
    EXPECT_EQ(chaines.Element(1), "");
    // The last argument is the index in the array: 1 replaces an existing element, while 2, just
    // past the end, makes the array grow to three.
    champ->AjouterATableau(1, chaines, 1);
    EXPECT_EQ(chaines.Element(1), "Salle 12");
    champ->AjouterATableau(0, chaines, 2);
    ASSERT_EQ(chaines.NombreElements(), 3);
    EXPECT_EQ(chaines.Element(2), "CDI");
}

TEST(ChampsTypes, TablesMakeTheirFieldsFromTheTypeNamesAndCopyThem)
{
    // Type names are matched without regard to case, and several names can lead to one field
    // class.
    EXPECT_EQ(TCustomChamp::ClasseDuType("uint32"), ClasseChamp<TChampCardinal>());
    EXPECT_EQ(TCustomChamp::ClasseDuType("typenumeroarticle"), ClasseChamp<TChampInteger>());
    EXPECT_EQ(TCustomChamp::ClasseDuType("TYPEDUREESTOCKEE"), ClasseChamp<TChampDuree>());

    TTableMesures table;
    ASSERT_EQ(table.NombreChamps(), 3);
    EXPECT_EQ(table.Champ(0)->ClassName(), "TChampCardinal");
    EXPECT_EQ(table.Champ(2)->ClassName(), "TChampString");
    EXPECT_EQ(table.Champ(2)->NumeroChamp(), 2);
    const int32_t p = table.Nouvelle();
    EXPECT_TRUE(table.EstValide(p));
    Champ<TChampCardinal>(table, 0).FixerValeur(p, 12);
    Champ<TChampString>(table, 2).FixerValeur(p, "craie");

    // A default-constructed field takes both its name and its values from the source.
    TChampString copie;
    copie.Assigner(*table.Champ(2), 0, nullptr, &table, nullptr);
    EXPECT_EQ(copie.Nom, "Libelle");
    EXPECT_EQ(copie.Valeur(p), "craie");
    // The copy is a copy: changing it leaves the table's field alone.
    copie.FixerValeur(p, "feutre");
    EXPECT_EQ(Champ<TChampString>(table, 2).Valeur(p), "craie");
}

namespace {

// Access information standing for a path from every article to the article at position 0 of the
// same table: field 1 is derived from field 0 of that article.
bool Perime = false;
// Counts the walks made by the hook, which tells a computed value from a kept one. It is shared
// between the hook and the test, which resets it at its start.
int Calculs = 0;

TListeArticles* ArticlesAtteintsTypes(TObject*, const TypeReferenceArticle& depart, uint32_t& numero)
{
    ++Calculs;
    // numero tells the caller which field of the reached articles to read, here Quantite.
    numero = 0;
    auto* liste = new TListeArticles(true);
    TypeReferenceArticle premier;
    premier.Table = depart.Table;
    premier.IndiceArticle = 0;
    liste->Ajouter(premier);
    return liste;
}

} // namespace

TEST(ChampsTypes, DerivedValuesAreComputedOnceUntilTheirSourceChanges)
{
    Calculs = 0;
    Perime = false;
    CrochetsReferentiel referentiel = CrochetsDuReferentiel();
    // The hooks are global, so the previous ones are kept and put back at the end for the other
    // tests.
    const CrochetsReferentiel avant = referentiel;
    referentiel.CreerInfosAccesPourChamp = [](TClassRef, int32_t numero) -> TObject* {
        // A non-null object is what makes field 1 derived; the other fields get null and stay
        // plain.
        return numero == 1 ? new TObject() : nullptr;
    };
    referentiel.InfosAccesModifiees = [](TObject*) {
        const bool perime = Perime;
        // The change is reported once and then cleared; otherwise every reading would compute the
        // value again.
        Perime = false;
        return perime;
    };
    CrochetsDuReferentiel() = referentiel;
    const CrochetsValeursDerivees derivees = CrochetsDesValeursDerivees();
    CrochetsDesValeursDerivees() = CrochetsValeursDerivees{&ArticlesAtteintsTypes};

    {
        // The inner block destroys the table while the test's hooks are still installed.
        TTableMesures table;
        auto& quantite = Champ<TChampCardinal>(table, 0);
        auto& total = Champ<TChampCardinal>(table, 1);
        ASSERT_TRUE(total.EstDerive());
        const int32_t a = table.Nouvelle();
        const int32_t b = table.Nouvelle();
        quantite.FixerValeur(a, 10);

        // b is read although 10 was written to a, at position 0, so the value can have come only
        // through the path. The second reading reuses it and Calculs stays at 1.
        EXPECT_EQ(total.Valeur(b), 10u);
        EXPECT_EQ(total.Valeur(b), 10u);
        EXPECT_EQ(Calculs, 1);
        // Kept until the access information reports a change.
        quantite.FixerValeur(a, 11);
        EXPECT_EQ(total.Valeur(b), 10u);
        Perime = true;
        // The reported change leads to one new walk, which picks up the 11 written earlier.
        EXPECT_EQ(total.Valeur(b), 11u);
        EXPECT_EQ(Calculs, 2);
        EXPECT_EQ(total.Texte(a), "11");

        // An empty list gives the default value.
        TListeArticles vide;
        EXPECT_EQ(total.ValeurDepuisListe(vide, 0), 0u);
    }
    CrochetsDesValeursDerivees() = derivees;
    CrochetsDuReferentiel() = avant;
}

TEST(ChampsTypes, EachMemberAnswersItsOwnTypedInterface)
{
    TChampCardinal cardinal("c", nullptr, 1024, 0, 0);
    using ICardinal = TChampCardinal::Interface;
    ICardinal* i = Interroger<ICardinal>(&cardinal);
    ASSERT_NE(i, nullptr);
    // Members sharing an element type still answer apart.
    TChampReal reel("r", nullptr, 1024, 0, 0);
    // TChampReal and TChampDouble have separate interfaces, and asking for one that a field lacks
    // gives null, not an exception.
    EXPECT_EQ(Interroger<TChampDouble::Interface>(&reel), nullptr);
    EXPECT_NE(Interroger<TChampReal::Interface>(&reel), nullptr);
    EXPECT_EQ(Interroger<ICardinal>(&reel), nullptr);

    // The interface reaches the field's own values.
    i->FixerValeur(2, 7);
    // Ajouter takes the first free position and returns it: 9 goes to position 0, ahead of the 7
    // at position 2. The 7 therefore has rank 1 and the 9 rank 0 in the searches below.
    EXPECT_EQ(i->Ajouter(9), 0);
    EXPECT_EQ(i->NombreValeurs(), 2);
    EXPECT_EQ(i->Valeur(2), 7u);
    int32_t rang = 0;
    EXPECT_TRUE(i->Chercher(7, rang, RangAucun));
    EXPECT_EQ(rang, 1);
    EXPECT_TRUE(i->ChercherDepuisLaFin(9, rang, RangAucun));
    EXPECT_EQ(rang, 0);
    // 8 is greater than the 7 at position 2, hence 1; position 1 is free, hence -2 on the next
    // line.
    EXPECT_EQ(i->ComparerValeur(8, 2, 0, 0), 1);
    EXPECT_EQ(i->ComparerValeur(8, 1, 0, 0), -2);
    EXPECT_FALSE(i->EstValeurNulle(0));
    TParametreCardinal parametre("p", false);
    i->VersParametre(2, parametre);
    EXPECT_EQ(parametre.Valeur(), 7u);
    i->SupprimerValeur(2);
    EXPECT_TRUE(cardinal.EstLibre(2));
    i->Vider();
    EXPECT_EQ(cardinal.NombreValeurs(), 0);

    TChampCardinal copie;
    cardinal.FixerValeur(0, 4);
    // Assigning through the interface fills the copy from the field itself, with no base or table
    // involved.
    Interroger<ICardinal>(&copie)->Assigner(cardinal, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(copie.Valeur(0), 4u);
}
