/*
 * Checks how a table keeps its indexes: key order, uniqueness, deferred sorting, searches, copies,
 * XML, traces and events. A test typically fills a table with known codes, changes it, then reads
 * the order back through Ordre. Ordre returns positions counted from 0, whereas Article,
 * SupprimerNumero and the searches count from 1. An index holds a sorted list and a pending list,
 * and reading it places what is pending, so the two counts have to be checked before Ordre is
 * called. Two article classes, registered by static objects, serve the verification and XML tests.
 */
#include <gtest/gtest.h>

#include "ArticlesFixture.h"
#include "datafile/articles/ArrayOfIndex.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/Table.h"
#include "framework/containers/ProprietesPubliees.h"
#include "support/InscriptionsDeTest.h"

namespace {

// Reads the whole index k as a list of zero-based article positions. The index must exist:
// ListeArticles gives null for an empty slot and the result is used unchecked. The call also
// changes the index, since pending articles are placed by the read.
std::vector<int32_t> Ordre(TTable& table, int32_t k)
{
    std::unique_ptr<TListeArticles> liste(table.ListeArticles(k));
    // The unique_ptr deletes the list on return, so the list is first withdrawn from the garbage
    // collector; otherwise it would have two owners.
    liste->RetirerDuRamasseMiettes();
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < liste->NombreElements(); ++i)
        positions.push_back(liste->Element(i).IndiceArticle);
    return positions;
}

// Creates an article of that code; the error, if any, is dropped.
bool Creer(TTable& table, int32_t code)
{
    TArticleTest* article = ArticleTransitoire(code, 0);
    // Creer returns null on success and otherwise an error that the caller must delete. The
    // table's own CodeErreur stays readable afterwards, which is how the tests learn the cause.
    std::unique_ptr<TErreur> erreur(article->Creer(&table));
    article->Rendre();
    return erreur == nullptr;
}

// One key field: field 0 (Code), not descending, mode 0. Field 1 is Quantite.
const std::vector<TDefinitionCleIndex> ParCode = {{0, false, 0}};

} // namespace

TEST(Index, ArticlesInKeyOrderTiesByPosition)
{
    auto table = TableDeCodes({3, 1, 2, 1});
    EXPECT_EQ(table->Index(0)->Nom, "Index0");
    EXPECT_EQ(Ordre(*table, 0), (std::vector<int32_t>{0, 1, 2, 3}));
    // Slot 0 already holds "Index0", which lists the articles by position, so the first index
    // created gets 1.
    const int32_t k = table->CreerIndexDefinitions("ParCode", ParCode, ruiSansRegle);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{1, 3, 2, 0}));
    const int32_t d = table->CreerIndexDefinitions("ParCodeInverse", {{0, true, 0}}, ruiSansRegle);
    // Descending reverses the keys but not the ties: codes 3, 2, 1, 1 give positions 0, 2, 1, 3,
    // with the two 1s still in rising position.
    EXPECT_EQ(Ordre(*table, d), (std::vector<int32_t>{0, 2, 1, 3}));

    // A freed slot is taken by the next index.
    table->SupprimerIndex(k);
    EXPECT_EQ(table->Index(k), nullptr);
    EXPECT_EQ(table->ListeArticles(k), nullptr);
    EXPECT_EQ(table->CodeErreur(), ErreurIndexInexistant);
    EXPECT_EQ(table->CreerIndexDefinitions("Autre", ParCode, ruiSansRegle), k);

    // Changes and deletions follow.
    ASSERT_TRUE(Creer(*table, 0));
    // Number 3 is position 2, the article of code 2. The other positions do not shift: codes 0, 1,
    // 1, 3 remain at 4, 1, 3, 0.
    ASSERT_TRUE(table->SupprimerNumero(3));
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{4, 1, 3, 0}));
}

TEST(Index, ADuplicateIsRefusedAndLeavesTheTableAsItWas)
{
    auto table = TableDeCodes({1, 2});
    const int32_t k = table->CreerIndexDefinitions("Unique", ParCode, ruiCleUnique);
    EXPECT_FALSE(Creer(*table, 2));
    EXPECT_EQ(table->CodeErreur(), ErreurDoublon);
    EXPECT_EQ(table->TexteErreur(), "Table : Création d'un doublon");
    // The table remembers which index refused the key, here the slot of "Unique".
    EXPECT_EQ(table->IndexDoublon(), k);
    EXPECT_EQ(table->NombreArticles(), 2);
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{0, 1}));

    // A change onto a taken key is refused; keeping one's own key is not a duplicate.
    auto* copie = dynamic_cast<TArticleTest*>(table->Article(1, true));
    copie->SetCode(2);
    std::unique_ptr<TErreur> refus(copie->Modifier());
    EXPECT_NE(refus, nullptr);
    EXPECT_EQ(dynamic_cast<TArticleTest*>(table->Article(1))->Code(), 1);
    copie->SetCode(1);
    copie->SetQuantite(5);
    std::unique_ptr<TErreur> accepte(copie->Modifier());
    EXPECT_EQ(accepte, nullptr);
    EXPECT_EQ(dynamic_cast<TArticleTest*>(table->Article(1))->Quantite(), 5);
    // An accepted change also clears the index remembered from the earlier refusal.
    EXPECT_EQ(table->IndexDoublon(), PositionAucune);
}

TEST(Index, NullKeysMayRepeatUnderTheNonNullRule)
{
    auto table = TableDeCodes({0, 4});
    const int32_t k = table->CreerIndexDefinitions("SaufZero", ParCode, ruiCleUniqueSiNonNulle);
    EXPECT_TRUE(Creer(*table, 0));
    EXPECT_FALSE(Creer(*table, 4));
    // The second 0 went in at position 2 and sorts after the first; the refused 4 left no trace.
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{0, 2, 1}));
}

TEST(Index, LoadingDefersPlacingUntilTheIndexIsValid)
{
    auto table = TableDeCodes({5});
    const int32_t k = table->CreerIndexDefinitions("Unique", ParCode, ruiCleUnique);
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{0}));
    // While loading, a new article only joins the pending list, so a second 5 is accepted here
    // although the rule is unique. The conflict comes to light at the switch back to valid.
    table->FixerEtatIndex(EI_EnChargement);
    EXPECT_TRUE(Creer(*table, 5));
    EXPECT_TRUE(Creer(*table, 1));
    EXPECT_EQ(table->Index(k)->NombreATrier(), 2);
    table->FixerEtatIndex(EI_Valide);
    // The second 5 cannot be placed: it stays pending, and the 1 after it is placed all the same.
    // The table keeps loading; "Index0", switched before, stays valid.
    EXPECT_EQ(table->CodeErreur(), ErreurTriIndex);
    EXPECT_EQ(table->TexteErreur(), "Table : Echec dans le tri des articles selon index");
    EXPECT_EQ(table->EtatIndex(), EI_EnChargement);
    EXPECT_EQ(table->Index(0)->Etat, EI_Valide);
    EXPECT_EQ(table->Index(k)->Etat, EI_EnChargement);
    // Position 1 (the second 5) waits; positions 0 and 2 (codes 5 and 1) are sorted.
    EXPECT_EQ(table->Index(k)->NombreATrier(), 1);
    EXPECT_EQ(table->Index(k)->NombreTries(), 2);

    // A copy keeps the states: it still refuses to switch.
    TTable copie;
    copie.Assigner(*table, 0, nullptr);
    EXPECT_EQ(copie.EtatIndex(), EI_EnChargement);
    EXPECT_EQ(copie.Index(k)->Etat, EI_EnChargement);
    // The copy carries the pending duplicate too, so its own attempt to become valid fails with
    // the same error and leaves it loading.
    copie.FixerEtatIndex(EI_Valide);
    EXPECT_EQ(copie.CodeErreur(), ErreurTriIndex);
    EXPECT_EQ(copie.EtatIndex(), EI_EnChargement);

    // Once the duplicate is gone the switch succeeds.
    ASSERT_TRUE(table->SupprimerNumero(2));
    table->FixerEtatIndex(EI_Valide);
    EXPECT_EQ(table->EtatIndex(), EI_Valide);
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{2, 0}));
}

TEST(Index, AnIndexThatStillRefusesKeepsTheArticleInOneListOfEachIndex)
{
    // The index on Quantite keeps the table loading; the one on Code is valid already and refuses.
    auto table = TableDeCodes({});
    const int32_t parCode = table->CreerIndexDefinitions("Code", ParCode, ruiCleUnique);
    const int32_t parQuantite = table->CreerIndexDefinitions("Quantite", {{1, false, 0}}, ruiCleUnique);
    // Both articles below have quantity 1. The loading state lets them in; in the valid state the
    // index on Quantite would refuse the second one.
    table->FixerEtatIndex(EI_EnChargement);
    for (int32_t code : {7, 8}) {
        TArticleTest* article = ArticleTransitoire(code, 1);
        // Creer returns null on success, and deleting null does nothing, so this frees an error if
        // there is one.
        delete article->Creer(table.get());
        article->Rendre();
    }
    // Each index switches on its own: codes 7 and 8 differ, so that index becomes valid, while the
    // repeated quantity 1 holds the other one back, and the table with it.
    table->FixerEtatIndex(EI_Valide);
    ASSERT_EQ(table->Index(parCode)->Etat, EI_Valide);
    ASSERT_EQ(table->Index(parQuantite)->Etat, EI_EnChargement);

    // Code 7 is already taken in the valid index, while quantity 2 is new to the loading one. The
    // refusal therefore comes from the index on Code alone.
    TArticleTest* article = ArticleTransitoire(7, 2);
    int32_t position = PositionAucune;
    EXPECT_FALSE(table->Affecter(*article, position));
    article->Rendre();
    EXPECT_EQ(table->CodeErreur(), ErreurIndexation);
    EXPECT_EQ(table->TexteErreur(), "Table : Erreur sur indexation");
    // The values stay at their new position, still listed by "Index0", waiting in the refusing index.
    EXPECT_EQ(position, 2);
    EXPECT_EQ(Ordre(*table, 0), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(table->Index(parCode)->NombreATrier(), 1);
    EXPECT_EQ(table->Index(parCode)->NombreTries(), 2);
    // The article of code 8, held back by its quantity, and the new article, which waits because
    // this index is still loading.
    EXPECT_EQ(table->Index(parQuantite)->NombreATrier(), 2);
}

TEST(Index, AChangedKeyWaitsAndIsPlacedAtTheNextRead)
{
    auto table = TableDeCodes({1, 2, 3});
    const int32_t k = table->CreerIndexDefinitions("ParCode", ParCode, ruiSansRegle);
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{0, 1, 2}));
    auto* copie = dynamic_cast<TArticleTest*>(table->Article(1, true));
    copie->SetCode(9);
    std::unique_ptr<TErreur> erreur(copie->Modifier());
    ASSERT_EQ(erreur, nullptr);
    // The changed article has left the sorted list for the pending one. These counts must come
    // before the next Ordre, which places it: codes 2, 3, 9 are then at positions 1, 2, 0.
    EXPECT_EQ(table->Index(k)->NombreATrier(), 1);
    EXPECT_EQ(table->Index(k)->NombreTries(), 2);
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{1, 2, 0}));
    // Only Quantite changes: the index is not touched.
    copie->SetQuantite(4);
    erreur.reset(copie->Modifier());
    // Pending is still 0 with no read in between, so a change outside the key fields did not move
    // the article.
    EXPECT_EQ(table->Index(k)->NombreATrier(), 0);
}

// Refuses a negative code.
class TArticleControle : public TArticleTest {
public:
    using AncetreArticle = TArticleTest;
    using TArticleTest::TArticleTest;
    void Verifier(TypeOptionsVerification, TErreur*& erreur) override
    {
        // An error already present is kept rather than replaced, which would lose the pointer to
        // it.
        if (Code() < 0 && erreur == nullptr)
            erreur = new TErreur("Code " + std::to_string(Code()));
    }
};

namespace {

// The empty list publishes no new field; Code and Quantite come from the parent class. Objects of
// one file are constructed in the order they are written, so the publication comes before the
// registration.
const TPublicationProprietes<TArticleControle, TArticleTest> PublicationControle(std::vector<TInfoPropriete>{});
const TInscriptionClasseArticle<TArticleControle> InscriptionControle;

} // namespace

TEST(Index, VerificationWalksTheArticlesByPosition)
{
    PreparerModeleTest();
    TTable table(ClassOf<TArticleControle>(), 1024, true, nullptr);
    // By position the two bad codes come as -1 then -3, but by key as -3 then -1. The order of the
    // messages thus shows which way the table was walked.
    for (int32_t code : {-1, 5, -3}) {
        TArticle* article = TArticle::ObtenirArticle(ClassOf<TArticleControle>(), nullptr, PositionAucune);
        dynamic_cast<TArticleControle*>(article)->SetCode(code);
        delete article->Creer(&table);
        article->Rendre();
    }
    table.CreerIndexDefinitions("ParCode", ParCode, ruiSansRegle);
    // Verifier creates the error itself and hands it back through this raw pointer; the unique_ptr
    // then takes over its deletion. The table's error groups one child for each refused article.
    TErreur* brute = nullptr;
    table.Verifier(OptionVerification(OV_Globale), brute);
    std::unique_ptr<TErreur> erreur(brute);
    ASSERT_NE(erreur, nullptr);
    ASSERT_EQ(erreur->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(0))->Message, "Code -1");
    EXPECT_EQ(static_cast<TErreur*>(erreur->FilsA(1))->Message, "Code -3");
}

TEST(Index, SearchByTheKeyOfAnArticle)
{
    auto table = TableDeCodes({10, 30, 20});
    const int32_t k = table->CreerIndexDefinitions("ParCode", ParCode, ruiSansRegle);
    int32_t code = -1;
    TArticleTest* cle = ArticleTransitoire(20, 0);
    TArticle* trouve = table->Chercher(*cle, k, false, code);
    // Result code 0 means the key was found, 1 that the next greater article is returned, 2 that
    // no article follows the key. With keys 10, 20, 30, searching 25 returns 30 with code 1, and
    // 99 returns null with code 2.
    EXPECT_EQ(code, 0);
    ASSERT_NE(trouve, nullptr);
    EXPECT_EQ(dynamic_cast<TArticleTest*>(trouve)->Code(), 20);
    // The place in the index, counted from 1: 20 comes second although its article is number 3.
    EXPECT_EQ(table->PositionArticle(*cle, k, code), 2);

    cle->SetCode(25);
    trouve = table->Chercher(*cle, k, false, code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(dynamic_cast<TArticleTest*>(trouve)->Code(), 30);
    cle->SetCode(99);
    EXPECT_EQ(table->Chercher(*cle, k, false, code), nullptr);
    EXPECT_EQ(code, 2);
    // Place 1 holds the smallest code, 10, which is article number 1. Places outside 1 to 3 give
    // PositionAucune.
    EXPECT_EQ(table->NumeroALaPosition(1, k), 1);
    EXPECT_EQ(table->NumeroALaPosition(9, k), PositionAucune);
    EXPECT_EQ(table->NumeroALaPosition(0, k), PositionAucune);
    EXPECT_EQ(table->PositionArticle(*cle, 7, code), PositionAucune);
    EXPECT_EQ(table->CodeErreur(), ErreurIndexInexistant);
    cle->Rendre();
}

TEST(Index, ABaseCopyCopiesItsTablesWithTheirIndexes)
{
    PreparerModeleTest();
    TBase source("source", 3);
    auto* table = dynamic_cast<TTable*>(source.CreerTable(ClassOf<TArticleTest>()));
    for (int32_t code : {4, 2})
        ASSERT_TRUE(Creer(*table, code));
    const int32_t k = table->CreerIndexDefinitions("Unique", ParCode, ruiCleUnique);

    TBase copie;
    copie.Assigner(source);
    EXPECT_EQ(copie.Nom, "source");
    EXPECT_EQ(copie.Valeur, 3);
    // The copied base is asked for its table by article class; it must be a distinct object
    // attached to the copy, with each index in the same slot, so k stays usable.
    auto* copiee = dynamic_cast<TTable*>(copie.Table(ClassOf<TArticleTest>()));
    ASSERT_NE(copiee, nullptr);
    EXPECT_NE(copiee, table);
    EXPECT_EQ(copiee->Base(), &copie);
    EXPECT_EQ(copiee->NombreArticles(), 2);
    ASSERT_NE(copiee->Index(k), nullptr);
    EXPECT_EQ(copiee->Index(k)->Nom, "Unique");
    EXPECT_EQ(Ordre(*copiee, k), (std::vector<int32_t>{1, 0}));
    // The uniqueness rule is copied along with the index: 4 is already taken in the copy.
    EXPECT_FALSE(Creer(*copiee, 4));
    EXPECT_EQ(dynamic_cast<TArticleTest*>(copiee->Article(1))->Code(), 4);
}

TEST(Index, TreatmentsWalkTheArticlesInIndexOrder)
{
    auto table = TableDeCodes({3, 1, 2});
    const int32_t k = table->CreerIndexDefinitions("ParCode", ParCode, ruiSansRegle);
    TTracerArticle traceur(nullptr, true, 0);
    EXPECT_FALSE(table->PourChaqueArticle(k, traceur));
    EXPECT_EQ(traceur.Texte, table->TexteArticle(1) + "\r\n" + table->TexteArticle(2) + "\r\n" + table->TexteArticle(0));
    // False does not tell success from failure here: the completed walk above returned false as
    // well as this call on a missing index.
    EXPECT_FALSE(table->PourChaqueArticle(9, traceur));
}

// Declares an index on Quantite descending then Code in mode 3.
class TArticleIndexe : public TArticleTest {
public:
    using AncetreArticle = TArticleTest;
    using TArticleTest::TArticleTest;
    // Runs during the construction of a table of this class, so the index exists before the first
    // article. That is why the XML test counts two declared indexes at once: "Index0" and this
    // one.
    static void DeclarerIndex(TTable& table)
    {
        table.CreerIndexDefinitions("QuantiteCode", {{1, true, 0}, {0, false, 3}}, ruiCleUniqueSiNonNulle);
    }
};

namespace {

const TPublicationProprietes<TArticleIndexe, TArticleTest> PublicationIndexe(std::vector<TInfoPropriete>{});
const TInscriptionClasseArticle<TArticleIndexe> InscriptionIndexe;

} // namespace

TEST(Index, XmlFormWritesTheDeclaredIndexesOrTheArticlesByPosition)
{
    PreparerModeleTest();
    TTable table(ClassOf<TArticleIndexe>(), 1024, true, nullptr);
    ASSERT_EQ(table.NombreIndexDeclares(), 2);
    for (int32_t code : {8, 6, 7}) {
        TArticle* article = TArticle::ObtenirArticle(ClassOf<TArticleIndexe>(), nullptr, PositionAucune);
        dynamic_cast<TArticleIndexe*>(article)->SetCode(code);
        delete article->Creer(&table);
        article->Rendre();
    }
    // Created after construction: not part of the schema.
    table.CreerIndexDefinitions("ParCode", ParCode, ruiCleUnique);

    TDocumentXML document;
    TNoeudXML racine = document.CreerDocumentElement("base");
    // The second argument selects what is written: 1 the schema, 2 the articles, 0 neither. The
    // schema leaves out "Index0" as well as the later "ParCode", hence the single child.
    TNoeudXML schema = table.SauverXML(racine, 1);
    EXPECT_EQ(schema.Nom(), "table");
    EXPECT_EQ(schema.Attribut("classe"), "TArticleIndexe");
    std::vector<TNoeudXML> index = schema.Fils();
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].Nom(), "index");
    EXPECT_EQ(index[0].Attribut("nom"), "QuantiteCode");
    EXPECT_EQ(index[0].Attribut("unicite"), "saufzero");
    std::vector<TNoeudXML> cle = index[0].Fils();
    ASSERT_EQ(cle.size(), 2u);
    // One row per key field in key order: name, type, direction and mode, matching {1, true, 0}
    // and {0, false, 3}.
    const std::vector<std::vector<std::string>> attendus = {{"Quantite", "EntierTest", "decroissant", "0"},
                                                           {"Code", "EntierTest", "croissant", "3"}};
    for (size_t i = 0; i < cle.size(); ++i) {
        EXPECT_EQ(cle[i].Nom(), "champ");
        EXPECT_EQ(cle[i].Attribut("nom"), attendus[i][0]);
        EXPECT_EQ(cle[i].Attribut("type"), attendus[i][1]);
        EXPECT_EQ(cle[i].Attribut("sens"), attendus[i][2]);
        EXPECT_EQ(cle[i].Attribut("mode"), attendus[i][3]);
    }

    // Data: the articles by position, whatever the other indexes say.
    std::vector<std::string> codes;
    for (const TNoeudXML& article : table.SauverXML(racine, 2).Fils()) {
        EXPECT_EQ(article.Nom(), "article");
        codes.push_back(article.Fils()[0].Texte());
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"8", "6", "7"}));
    EXPECT_TRUE(table.SauverXML(racine, 0).Fils().empty());
}

TEST(Index, TheIndexArrayNumbersBySlotAndTakesAnIndexOnce)
{
    auto table = TableDeCodes({});
    // Declared after the table, so it is destroyed first, while the table its indexes were given
    // is still alive.
    TArrayOfIndex tableau;
    auto* a = new TIndex("ParCode", ruiSansRegle, ParCode, table.get());
    auto* b = new TIndex("parcode", ruiSansRegle, {}, table.get());
    EXPECT_EQ(tableau.AjouterIndex(a), 0);
    // An index already held is refused with -1, recognised by its pointer and not by its name: b,
    // whose name differs only in case, still gets a slot.
    EXPECT_EQ(tableau.AjouterIndex(a), -1);
    EXPECT_EQ(tableau.AjouterIndex(b), 1);
    // Names are compared without regard to case, whatever the criterion.
    tableau.SetCritereTri(1);
    EXPECT_EQ(tableau.ComparerElement(a, 1), 0);
    tableau.LibererIndex(0);
    EXPECT_EQ(tableau.Index(0), nullptr);
    // The freed slot 0 is reused, and b keeps number 1. Numbers held by callers stay valid when
    // another index goes away.
    EXPECT_EQ(tableau.AjouterIndex(new TIndex("Autre", ruiSansRegle, {}, table.get())), 0);
    EXPECT_EQ(tableau.Index(1), b);
}

TEST(Index, ACopiedIndexKeepsItsListsAndFollowsTheCopysFields)
{
    auto table = TableDeCodes({3, 1, 2});
    const int32_t k = table->CreerIndexDefinitions("ParCode", ParCode, ruiSansRegle);
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{1, 2, 0}));
    // Position 1 changes key: it waits in the source's pending list, and so in the copy's.
    auto* article = dynamic_cast<TArticleTest*>(table->Article(2, true));
    article->SetCode(9);
    std::unique_ptr<TErreur> erreur(article->Modifier());
    ASSERT_EQ(erreur, nullptr);

    TTable copie;
    copie.Assigner(*table, 0, nullptr);
    TIndex* index = copie.Index(k);
    ASSERT_NE(index, nullptr);
    EXPECT_NE(index, table->Index(k));
    EXPECT_EQ(index->Nom, "ParCode");
    EXPECT_EQ(index->Table(), &copie);
    // Checked before any call to Ordre on the copy, as that read would place the pending article
    // and change both counts.
    EXPECT_EQ(index->NombreTries(), 2);
    EXPECT_EQ(index->NombreATrier(), 1);
    EXPECT_EQ(copie.NombreIndexDeclares(), table->NombreIndexDeclares());

    // The copy's key reads the copy's values: a change there leaves the source's order alone.
    auto* copieArticle = dynamic_cast<TArticleTest*>(copie.Article(1, true));
    copieArticle->SetCode(10);
    erreur.reset(copieArticle->Modifier());
    ASSERT_EQ(erreur, nullptr);
    // In the copy the codes are 10, 9, 2 by position, giving 2, 1, 0. In the source they are 3, 9,
    // 2, giving 2, 0, 1.
    EXPECT_EQ(Ordre(copie, k), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{2, 0, 1}));
}

TEST(Index, AnIndexFromAFlatListOfValues)
{
    auto table = TableDeCodes({5, 7, 6});
    // A flat list is read three values at a time: field number, descending or not, mode. Numbers
    // may also come as text or reals. {0, 1, 0} sorts Code descending, so codes 5, 7, 6 give
    // positions 1, 2, 0.
    struct Cas {
        const char* nom;
        std::vector<TValeurPubliee> champs;
        std::vector<int32_t> ordre; // empty: refused
    };
    const std::vector<Cas> cas = {
        {"Entiers", {int64_t{0}, int64_t{1}, int64_t{0}}, {1, 2, 0}},
        {"Textes", {std::string("0"), std::string("False"), std::string("0")}, {0, 2, 1}},
        {"Reels", {0.0, 0.0, 0.0}, {0, 2, 1}},
        {"DeuxChamps", {int64_t{1}, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}}, {0, 2, 1}},
        {"Incomplet", {int64_t{0}, int64_t{0}}, {}},
        {"ChampInconnu", {int64_t{0}, int64_t{0}, int64_t{0}, int64_t{2}, int64_t{0}, int64_t{0}}, {}},
        {"TexteNonNumerique", {std::string("Code"), int64_t{0}, int64_t{0}}, {}},
        {"Objet", {int64_t{0}, static_cast<TObject*>(nullptr), int64_t{0}}, {}},
        {"Vide", {std::monostate{}, int64_t{0}, int64_t{0}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int32_t k = table->CreerIndex(c.nom, c.champs, ruiSansRegle);
        // An empty expected order marks a refusal: a list that is not a multiple of three, a field
        // beyond 0 and 1, text that is not a number, an object or an empty value.
        if (c.ordre.empty()) {
            EXPECT_EQ(k, PositionAucune);
            continue;
        }
        ASSERT_NE(k, PositionAucune);
        EXPECT_EQ(table->Index(k)->Nom, c.nom);
        EXPECT_EQ(Ordre(*table, k), c.ordre);
        // Frees the slot so that each case starts alike; the check after the loop relies on it to
        // get slot 1.
        table->SupprimerIndex(k);
    }
    // Refusals take no slot.
    EXPECT_EQ(table->CreerIndex("Dernier", {}, ruiSansRegle), 1);
}

TEST(Index, AUniqueIndexOnDuplicatesSortsAtOnceAndKeepsTheDuplicatePending)
{
    auto table = TableDeCodes({4, 2, 4});
    // Clears the table's error first, so the final check concerns only what happens from here on:
    // creating a unique index over existing duplicates reports no error and merely leaves one 4
    // pending.
    table->FixerErreur(0);
    const int32_t k = table->CreerIndexDefinitions("Unique", ParCode, ruiCleUnique);
    EXPECT_EQ(table->Index(k)->NombreTries(), 2);
    EXPECT_EQ(table->Index(k)->NombreATrier(), 1);
    EXPECT_EQ(table->CodeErreur(), 0);
}

TEST(Index, AReadWhileLoadingSeesEveryArticle)
{
    auto table = TableDeCodes({3});
    const int32_t k = table->CreerIndexDefinitions("ParCode", ParCode, ruiSansRegle);
    table->FixerEtatIndex(EI_EnChargement);
    ASSERT_TRUE(Creer(*table, 1));
    // The article created while loading is included and in its sorted place, without the table
    // having been switched back to valid.
    EXPECT_EQ(Ordre(*table, k), (std::vector<int32_t>{1, 0}));
}

TEST(Index, TracesOfTheIndexAndTheTable)
{
    auto table = TableDeCodes({3, 1});
    const int32_t k = table->CreerIndexDefinitions("Unique", {{1, false, 0}, {0, true, 2}}, ruiCleUnique);
    table->FixerEtatIndex(EI_EnChargement);
    // Added while loading, so it stays pending and the traces have both lists to show: positions 0
    // and 1 sorted (codes 3 and 1, descending), position 2 waiting. Tracing does not place it,
    // unlike Ordre.
    ASSERT_TRUE(Creer(*table, 2));
    TIndex* index = table->Index(k);
    TCustomTraceur t;
    EXPECT_EQ(index->TracerProprietes(&t), "Nom = Unique\r\n"
                                           "Etat = EI_EnChargement\r\n"
                                           "Table de classe = TArticleTest\r\n"
                                           "RegleUnicite = ruiCleUnique\r\n"
                                           "NombreChamps = 2\r\n"
                                           "ChampsConcernes = [0..1]\r\n"
                                           "Nombre articles triés = 2\r\n"
                                           "Nombre articles à trier = 1\r\n");
    // Quantite is 0 everywhere: Code descending decides.
    EXPECT_EQ(index->TracerElements(0, &t), "Elements = [0, 1]\r\nElements = [2]\r\n");
    // Turns off the traces of this index alone; the table's traces below still come out until
    // SetTracageActif is called.
    index->Actif = false;
    EXPECT_EQ(index->TracerProprietes(&t), "");
    EXPECT_EQ(index->TracerElements(0, &t), "");

    // The articles in "Index0" order, one level below the table's block.
    const std::string elements = "TTable (TArticleTest)\r\n"
                                 "  TArticleTest\r\n    Code = 3\r\n    Quantite = 0\r\n"
                                 "  TArticleTest\r\n    Code = 1\r\n    Quantite = 0\r\n"
                                 "  TArticleTest\r\n    Code = 2\r\n    Quantite = 0\r\n";
    EXPECT_EQ(table->TraceElements(1, &t), elements);
    EXPECT_EQ(table->TraceChamps(&t), "Nombre Articles = 3\r\n");
    EXPECT_EQ(table->TraceAvecClasse(0, &t), "Table de 'TArticleTest' (3 élément(s))");
    std::string complet = "TTable\r\n  Nombre Articles = 3\r\n";
    // Indents each line by two spaces to build the nested form. Every line ends with "\r\n", so
    // find succeeds each time, and adding 2 keeps the line end: the first line has 21 characters,
    // so the next one starts at 23.
    for (size_t debut = 0; debut < elements.size();) {
        const size_t fin = elements.find("\r\n", debut) + 2;
        complet += "  " + elements.substr(debut, fin - debut);
        debut = fin;
    }
    EXPECT_EQ(table->TraceAvecClasse(1, &t), complet);
    EXPECT_EQ(table->Trace(), "3 | 0\r\n1 | 0\r\n2 | 0");
    table->SetTracageActif(false);
    EXPECT_EQ(table->Trace(), "");
    EXPECT_EQ(table->TraceElements(1, &t), "");
}

TEST(Index, AnArticleOfTheTableIsFoundAtItsOwnPlaceAmongEqualKeys)
{
    auto table = TableDeCodes({5, 5, 5, 5, 5});
    const int32_t k = table->CreerIndexDefinitions("ParCode", ParCode, ruiSansRegle);
    int32_t code = -1;
    // Met by the search on its way to the first equal key.
    EXPECT_EQ(table->PositionArticle(*table->Article(3), k, code), 3);
    EXPECT_EQ(code, 0);
    TArticle* copie = table->Article(3, true);
    EXPECT_EQ(table->PositionArticle(*copie, k, code), 3);
    // Not met: the place remembered from the article's last visit is tried first.
    TArticle* quatrieme = table->ArticleALaPosition(k, 4);
    ASSERT_NE(quatrieme, nullptr);
    // Fetching an article through an index records its place there, and the next call relies on
    // that.
    EXPECT_EQ(quatrieme->PositionIndex(), 4);
    EXPECT_EQ(table->PositionArticle(*quatrieme, k, code), 4);
    EXPECT_EQ(table->PositionArticle(*table->Article(4), k, code), 4);
    // A key standing for no record of the table finds the first equal key.
    TArticleTest* cle = ArticleTransitoire(5, 0);
    // This article has an equal key but no number in the table, so the answer is the first of the
    // equal places.
    EXPECT_EQ(table->PositionArticle(*cle, k, code), 1);
    cle->Rendre();
}

TEST(Index, EventsSurroundTheChangesMadeAndOnlyThem)
{
    auto table = TableDeCodes({1});
    table->CreerIndexDefinitions("Unique", ParCode, ruiCleUnique);
    // Records each event with its data in order of arrival, so that whole sequences can be
    // compared at once.
    struct Ecouteur : TObjetAbonne {
        std::vector<std::pair<TypeEventId, TObject*>> Recus;
        bool Recevoir(TObject*, TypeEventId id, TObject* donnee) override
        {
            Recus.emplace_back(id, donnee);
            return true;
        }
    };
    const TEvenementsTables& ev = EvenementsTables();
    // Declared after the table it listens to, and therefore destroyed before it.
    Ecouteur ecouteur;
    ecouteur.Abonner(table.get(), {ev.AvantAssignation, ev.ApresAssignation, ev.AvantSuppression, ev.ApresSuppression});
    using Recus = std::vector<std::pair<TypeEventId, TObject*>>;

    // The values held already, and a refused duplicate: nothing happens.
    TArticle* copie = table->Article(1, true);
    // Affecter takes a zero-based position, so 0 is article number 1; PositionAucune asks for a
    // new place, which is written back on success.
    int32_t position = 0;
    EXPECT_TRUE(table->Affecter(*copie, position));
    TArticleTest* nouveau = ArticleTransitoire(1, 0);
    int32_t place = PositionAucune;
    EXPECT_FALSE(table->Affecter(*nouveau, place));
    EXPECT_EQ(place, PositionAucune);
    EXPECT_TRUE(ecouteur.Recus.empty());

    nouveau->SetCode(2);
    EXPECT_TRUE(table->Affecter(*nouveau, place));
    EXPECT_EQ(ecouteur.Recus, (Recus{{ev.AvantAssignation, nouveau}, {ev.ApresAssignation, nouveau}}));
    nouveau->Rendre();

    ecouteur.Recus.clear();
    TArticle* premier = table->Article(1);
    ASSERT_TRUE(table->SupprimerNumero(1));
    // The event before deletion carries the article; the one after carries null because the
    // article is no longer in the table. premier is only compared as an address here.
    EXPECT_EQ(ecouteur.Recus, (Recus{{ev.AvantSuppression, premier}, {ev.ApresSuppression, nullptr}}));
}
