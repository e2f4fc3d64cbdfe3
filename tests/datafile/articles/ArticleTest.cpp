#include <gtest/gtest.h>

#include "ArticlesFixture.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/Table.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "support/InscriptionsDeTest.h"

namespace {

// A table holding articles of the given codes and quantities, numbered from 1.
std::unique_ptr<TTable> TableDe(std::initializer_list<std::pair<int32_t, int32_t>> valeurs)
{
    auto table = std::make_unique<TTable>(ClassOf<TArticleTest>(), 1024, true, nullptr);
    for (auto [code, quantite] : valeurs) {
        TArticleTest* article = ArticleTransitoire(code, quantite);
        std::unique_ptr<TErreur> erreur(article->Creer(table.get()));
        EXPECT_EQ(erreur, nullptr);
        article->Rendre();
    }
    return table;
}

TArticleTest* ArticleDe(TTable& table, int32_t numero)
{
    return dynamic_cast<TArticleTest*>(table.Article(numero));
}

TTableDeTransitoires* Transitoires()
{
    return TTableDeTransitoires::TableDeTransitoires(ClassOf<TArticleTest>());
}

std::string Message(TErreur* erreur, int32_t fils = -1)
{
    if (erreur == nullptr)
        return "(aucune)";
    if (fils < 0)
        return erreur->Message;
    return fils < erreur->NombreFils() ? static_cast<TErreur*>(erreur->FilsA(fils))->Message : "(aucun fils)";
}

} // namespace

// A table that refuses every assignment.
class TTableRefusante : public TTable {
public:
    TTableRefusante() : TTable(ClassOf<TArticleTest>(), 1024, true, nullptr) {}
    bool Affecter(TArticle&, int32_t&) override { return false; }
};

TEST(Articles, CreationNumbersFollowEachOther)
{
    PreparerModeleTest();
    // Made afresh (not taken from a factory, which may hold articles given back by earlier work),
    // articles take the next numbers whatever their class.
    const int32_t avant = DernierHandleArticle();
    TArticle* a = CreerArticle(ClassOf<TArticleTest>(), nullptr, nullptr, PositionAucune, MA_Transitoire);
    TArticle* b = CreerArticle(ClassOf<TArticleVide>(), nullptr, nullptr, PositionAucune, MA_Transitoire);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Handle(), avant + 1);
    EXPECT_EQ(b->Handle(), avant + 2);
    EXPECT_EQ(DernierHandleArticle(), avant + 2);
    EXPECT_EQ(a->Mode(), MA_Transitoire);
    EXPECT_EQ(a->ClassName(), "TArticleTest");
    EXPECT_EQ(b->ClassName(), "TArticleVide");
    b->Liberer(nullptr);
    a->Liberer(nullptr);

    // An article given back is reused as it stands: it keeps its number and takes no new one.
    TArticleTest* c = ArticleTransitoire(1, 1);
    const int32_t numero = c->Handle();
    c->Rendre();
    const int32_t dernier = DernierHandleArticle();
    TArticleTest* d = ArticleTransitoire(2, 2);
    EXPECT_EQ(d, c);
    EXPECT_EQ(d->Handle(), numero);
    EXPECT_EQ(DernierHandleArticle(), dernier);
    d->Rendre();
}

TEST(Articles, CreatedReadByNumberChangedAndDeleted)
{
    PreparerModeleTest();
    auto table = TableDe({{10, 1}, {20, 2}});
    ASSERT_EQ(table->NombreArticles(), 2);

    TArticleTest* deuxieme = ArticleDe(*table, 2);
    ASSERT_NE(deuxieme, nullptr);
    EXPECT_EQ(deuxieme->Mode(), MA_Table);
    EXPECT_EQ(deuxieme->Numero(), 2);
    EXPECT_EQ(deuxieme->Code(), 20);
    EXPECT_EQ(ArticleDe(*table, 2), deuxieme);
    EXPECT_EQ(ArticleDe(*table, 3), nullptr);
    EXPECT_EQ(table->CodeErreur(), -1);

    // A table article is changed in place.
    deuxieme->SetQuantite(5);
    std::unique_ptr<TErreur> erreur(deuxieme->Modifier());
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(ArticleDe(*table, 2)->Quantite(), 5);
    TArticleTest* source = ArticleTransitoire(30, 3);
    erreur.reset(ArticleDe(*table, 1)->Modifier(source));
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(ArticleDe(*table, 1)->Code(), 30);
    source->Rendre();

    // Assigning an article to itself, or to the object of the same record, writes nothing.
    TArticleTest* premier = ArticleDe(*table, 1);
    EXPECT_TRUE(premier->Assigner(*premier));
    TArticleTest* autreObjet = dynamic_cast<TArticleTest*>(CreerArticle(ClassOf<TArticleTest>(), table.get(), nullptr, 1, MA_Table));
    EXPECT_TRUE(autreObjet->Assigner(*premier));
    delete autreObjet;

    erreur.reset(deuxieme->Supprimer());
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(deuxieme->Table(), nullptr);
    EXPECT_EQ(deuxieme->Position(), PositionAucune);
    EXPECT_FALSE(deuxieme->EstValide());
    EXPECT_EQ(deuxieme->Numero(), PositionAucune);
    EXPECT_EQ(table->NombreArticles(), 1);
    EXPECT_EQ(ArticleDe(*table, 2), nullptr);

    // A deleted record cannot be deleted twice.
    EXPECT_FALSE(table->SupprimerNumero(2));
    EXPECT_EQ(table->TexteErreur(), "CustomTable : Article inexistant");
}

TEST(Articles, FailuresAreReportedWithTheTableText)
{
    PreparerModeleTest();
    TArticleTest* article = ArticleTransitoire(1, 2);
    std::unique_ptr<TErreur> erreur(article->Creer(Transitoires()));
    EXPECT_EQ(Message(erreur.get()), "TArticleTest.Creer : Impossible de créer l'article");

    // A transient article standing for no record has nothing to write back to.
    erreur.reset(article->Modifier());
    EXPECT_EQ(Message(erreur.get()), "TArticleTest.Creer : Impossible de modifier l'article");
    EXPECT_EQ(Message(erreur.get(), 0), "TableDeTransitoires : Pas d'article original");

    TArticle* autre = TArticle::ObtenirArticle(ClassOf<TArticleVide>(), nullptr, PositionAucune);
    erreur.reset(article->Modifier(autre));
    EXPECT_EQ(Message(erreur.get()), "TArticle.Modifier : Impossible d'assigner l'article");
    EXPECT_EQ(article->Code(), 1);
    autre->Rendre();

    // A transient article standing for no record is deleted without a word.
    erreur.reset(article->Supprimer());
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(article->EstValide());
    article->Rendre();
}

TEST(Articles, TransientCopiesStandForTheirRecord)
{
    PreparerModeleTest();
    auto table = TableDe({{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}});
    auto* copie = dynamic_cast<TArticleTest*>(TArticle::ObtenirArticle(ClassOf<TArticleTest>(), table.get(), 5));
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Code(), 5);
    EXPECT_EQ(copie->Numero(), 5);
    EXPECT_EQ(Transitoires()->NumeroOrigine(copie->Position()), 5);
    EXPECT_EQ(Transitoires()->TableOrigine(copie->Position()), table.get());
    TypeReferenceArticle reference;
    copie->Reference(reference);
    EXPECT_EQ(reference.Table, table.get());
    EXPECT_EQ(reference.IndiceArticle, 4);

    // Changing the copy leaves the record alone until it is written back.
    copie->SetQuantite(55);
    EXPECT_EQ(ArticleDe(*table, 5)->Quantite(), 50);
    std::unique_ptr<TErreur> erreur(copie->Modifier());
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(ArticleDe(*table, 5)->Quantite(), 55);

    // A copy of the copy stands for the same record, not for the copy.
    auto* seconde = dynamic_cast<TArticleTest*>(TArticle::ObtenirArticle(ClassOf<TArticleTest>(), copie));
    EXPECT_EQ(seconde->Quantite(), 55);
    EXPECT_EQ(seconde->Numero(), 5);
    EXPECT_EQ(Transitoires()->TableOrigine(seconde->Position()), table.get());

    // Deleting the copy deletes its record and leaves the copy standing for none.
    erreur.reset(seconde->Supprimer());
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(table->NombreArticles(), 4);
    EXPECT_EQ(seconde->Numero(), PositionAucune);
    EXPECT_TRUE(seconde->EstValide());
    // The other copy of the deleted record stands for none either.
    EXPECT_EQ(copie->Numero(), PositionAucune);

    // Given back, a copy stands for nothing.
    auto* troisieme = dynamic_cast<TArticleTest*>(TArticle::ObtenirArticle(ClassOf<TArticleTest>(), table.get(), 1));
    const int32_t position = troisieme->Position();
    troisieme->Rendre();
    EXPECT_EQ(Transitoires()->NumeroOrigine(position), PositionAucune);
    seconde->Rendre();
    copie->Rendre();

    auto* neuve = dynamic_cast<TArticleTest*>(TArticle::ObtenirArticle(ClassOf<TArticleTest>(), nullptr, PositionAucune));
    EXPECT_EQ(neuve->Code(), 0);
    EXPECT_EQ(neuve->Numero(), PositionAucune);
    neuve->Rendre();
}

TEST(Articles, RefusedCreationLeavesTheArticleAsItWas)
{
    PreparerModeleTest();
    auto table = TableDe({{7, 70}});
    TTableRefusante refusante;
    auto* copie = dynamic_cast<TArticleTest*>(TArticle::ObtenirArticle(ClassOf<TArticleTest>(), table.get(), 1));
    std::unique_ptr<TErreur> erreur(copie->Creer(&refusante));
    EXPECT_EQ(Message(erreur.get()), "TArticleTest.Creer : Impossible de créer l'article");
    EXPECT_EQ(refusante.NombreArticles(), 0);
    EXPECT_EQ(copie->Numero(), 1);
    EXPECT_EQ(Transitoires()->TableOrigine(copie->Position()), table.get());
    EXPECT_EQ(copie->Code(), 7);

    // Accepted, the copy stands for its new record.
    erreur.reset(copie->Creer(table.get()));
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(copie->Numero(), 2);
    EXPECT_EQ(ArticleDe(*table, 2)->Quantite(), 70);
    copie->Rendre();
}

TEST(Articles, CompareTraceAndXml)
{
    PreparerModeleTest();
    auto table = TableDe({{3, 4}, {3, 9}});
    TArticleTest* a = ArticleDe(*table, 1);
    TArticleTest* b = ArticleDe(*table, 2);
    EXPECT_EQ(TArticle::Comparer(a, a), 0);
    EXPECT_EQ(TArticle::Comparer(a, b), -1 * -1); // b's 9 after a's 4: b is greater
    EXPECT_EQ(TArticle::Comparer(b, a), -1);
    TArticle* vide = TArticle::ObtenirArticle(ClassOf<TArticleVide>(), nullptr, PositionAucune);
    // Different classes: b's class name against a's, case ignored.
    EXPECT_EQ(TArticle::Comparer(a, vide), 1);
    EXPECT_EQ(TArticle::Comparer(vide, a), -1);
    vide->Rendre();

    EXPECT_EQ(a->TexteTrace(), "3 | 4");
    TCustomTraceur t;
    EXPECT_EQ(a->Trace(1, &t), "TArticleTest\r\n  Code = 3\r\n  Quantite = 4\r\n");
    EXPECT_EQ(a->Trace(0, &t), "TArticleTest\r\n");
    a->SetTracageActif(false);
    EXPECT_EQ(a->Trace(1, &t), "");
    EXPECT_EQ(a->TexteTrace(), "");

    TDocumentXML document;
    TNoeudXML racine = document.CreerDocumentElement("table");
    TNoeudXML noeud = b->SauverXML(racine, 1);
    EXPECT_EQ(noeud.Nom(), "article");
    EXPECT_EQ(noeud.Attribut("numero"), "2");
    std::vector<TNoeudXML> champs = noeud.Fils();
    ASSERT_EQ(champs.size(), 2u);
    EXPECT_EQ(champs[0].Nom(), "champ");
    EXPECT_EQ(champs[0].Attribut("nom"), "Code");
    EXPECT_EQ(champs[0].Attribut("type"), "EntierTest");
    EXPECT_EQ(champs[0].Texte(), "3");
    EXPECT_EQ(champs[1].Attribut("nom"), "Quantite");
    EXPECT_EQ(champs[1].Texte(), "9");
    for (const TNoeudXML& champ : b->SauverXML(racine, 2).Fils())
        EXPECT_FALSE(champ.Attribut("type").has_value());
}

TEST(Articles, AccessorOfAnotherFieldClassFails)
{
    PreparerModeleTest();
    TArticleTest* article = ArticleTransitoire(1, 1);
    EXPECT_THROW((void)article->ChampType<TChampReference>(0), EInvalidCast);
    EXPECT_THROW((void)article->Valeur<TChampEntierTest>(2), EInvalidCast);
    article->Rendre();
}

TEST(Articles, CopiesOfAFreedTableStandForNothing)
{
    PreparerModeleTest();
    auto table = TableDe({{1, 2}});
    auto* copie = dynamic_cast<TArticleTest*>(TArticle::ObtenirArticle(ClassOf<TArticleTest>(), table.get(), 1));
    EXPECT_EQ(copie->Numero(), 1);
    table.reset();
    EXPECT_EQ(copie->Numero(), PositionAucune);
    std::unique_ptr<TErreur> erreur(copie->Modifier());
    EXPECT_EQ(Message(erreur.get(), 0), "TableDeTransitoires : Pas d'article original");
    copie->Rendre();
}

TEST(Articles, PublishedPropertiesReachTheFields)
{
    PreparerModeleTest();
    auto table = TableDe({{1, 2}});
    TArticleTest* article = ArticleDe(*table, 1);
    EXPECT_EQ(std::get<int64_t>(LireProprietePubliee(*article, "quantite")), 2);
    EcrireProprietePubliee(*article, "Code", int64_t{12});
    EXPECT_EQ(dynamic_cast<TChampEntierTest&>(*table->Champ(0)).Valeur(0), 12);
    TCustomTraceur t;
    EXPECT_EQ(TracerProprietesPubliees(*article, &t), "Code = 12\r\nQuantite = 2\r\n");
}

// An article of every kind of value, as the exchanges declare theirs.
class TArticleFiche : public TArticleImportExport {
public:
    using AncetreArticle = TArticleImportExport;
    using TArticleImportExport::TArticleImportExport;
};

namespace {
const TPublicationProprietes<TArticleFiche, TArticle> publicationFiche({
    ProprieteArticle<TArticle>("Numero", "CARDINAL", tkInteger, 0, &TArticle::GetCardinal, &TArticle::SetCardinal),
    ProprieteArticle<TArticle>("Rang", "Integer", tkInteger, 1, &TArticle::GetInteger, &TArticle::SetInteger),
    ProprieteArticle<TArticle>("Actif", "Boolean", tkEnumeration, 2, &TArticle::GetBooleen, &TArticle::SetBooleen),
    ProprieteArticle<TArticle>("Taux", "Double", tkFloat, 3, &TArticle::GetDouble, &TArticle::SetDouble),
    ProprieteArticle<TArticle>("Nom", "String", tkLString, 4, &TArticle::GetString, &TArticle::SetString),
    ProprieteArticle<TArticle>("Naissance", "TDateTime", tkFloat, 5, &TArticle::GetTDateTime,
                               &TArticle::SetTDateTime),
    ProprieteArticle<TArticleImportExport>("Heures", "TypeDureeStockee", tkRecord, 6,
                                           &TArticleImportExport::GetDuree, &TArticleImportExport::SetDuree),
    ProprieteArticle<TArticle>("Texte", "TObject", tkClass, 7, &TArticle::GetObject, &TArticle::SetObject),
});
TInscriptionClasseArticle<TArticleFiche> inscriptionFiche;
} // namespace

TEST(Articles, TypedAccessorsReadAndWriteEachKindOfField)
{
    TTable table(ClassOf<TArticleFiche>(), 1024, true, nullptr);
    ASSERT_EQ(table.NombreChamps(), 8);
    EXPECT_EQ(table.Champ(0)->NomDeType(), "CARDINAL");
    EXPECT_EQ(table.Champ(4)->NomDeType(), "STRING");

    auto* fiche = dynamic_cast<TArticleFiche*>(TArticle::ObtenirArticle(ClassOf<TArticleFiche>(), nullptr, PositionAucune));
    fiche->SetCardinal(0, 4000000000u);
    fiche->SetInteger(1, -3);
    fiche->SetBooleen(2, true);
    fiche->SetDouble(3, 1.5);
    fiche->SetString(4, "Dupont");
    fiche->SetTDateTime(5, 40000.0);
    fiche->SetDuree(6, TypeDureeStockee(0.25));
    static TObjetInterfacable texte;
    fiche->SetObject(7, &texte);
    std::unique_ptr<TErreur> erreur(fiche->Creer(&table));
    ASSERT_EQ(erreur, nullptr);

    TArticle* lu = table.Article(1);
    EXPECT_EQ(lu->GetCardinal(0), 4000000000u);
    EXPECT_EQ(lu->GetInteger(1), -3);
    EXPECT_TRUE(lu->GetBooleen(2));
    EXPECT_DOUBLE_EQ(lu->GetDouble(3), 1.5);
    EXPECT_EQ(lu->GetString(4), "Dupont");
    EXPECT_DOUBLE_EQ(lu->GetTDateTime(5), 40000.0);
    EXPECT_DOUBLE_EQ(dynamic_cast<TArticleFiche*>(lu)->GetDuree(6).Valeur, 0.25);
    EXPECT_EQ(std::get<std::string>(LireProprietePubliee(*lu, "Nom")), "Dupont");
    EXPECT_EQ(lu->GetObject(7), &texte);
    EXPECT_EQ(std::get<TObject*>(LireProprietePubliee(*lu, "Texte")), &texte);
    EXPECT_THROW(lu->GetCardinal(4), EInvalidCast);
    EXPECT_THROW(lu->GetObject(4), EInvalidCast);
    EXPECT_THROW(lu->SetString(7, "x"), EInvalidCast);

    // Doubles within 1e-9 are equal; strings compare without case.
    fiche->SetDouble(3, 1.5 + 1e-10);
    fiche->SetString(4, "DUPONT");
    EXPECT_EQ(table.ComparerArticle(0, *fiche), 0);
    fiche->SetDouble(3, 1.6);
    EXPECT_EQ(table.ComparerArticle(0, *fiche), 1);
    fiche->Rendre();
}

TEST(Articles, WalkAlongAnIndexLoadsTheRecordsReached)
{
    PreparerModeleTest();
    auto table = TableDe({{30, 3}, {10, 1}, {20, 2}});
    const int32_t k = table->CreerIndexDefinitions("ParCode", {{0, false, 0}}, ruiSansRegle);
    TArticleTest* article = ArticleTransitoire(20, 0);

    EXPECT_EQ(article->Chercher(*table, k), 0);
    EXPECT_EQ(article->Numero(), 3);
    EXPECT_EQ(article->Quantite(), 2);
    EXPECT_EQ(article->PositionIndex(), 2);
    EXPECT_EQ(article->Suivant(k), 0);
    EXPECT_EQ(article->Numero(), 1);
    EXPECT_EQ(article->Code(), 30);
    EXPECT_EQ(article->PositionIndex(), 3);
    // The end leaves the article on the last record.
    EXPECT_EQ(article->Suivant(k), 2);
    EXPECT_EQ(article->Numero(), 1);
    EXPECT_EQ(article->PositionIndex(), 3);

    EXPECT_EQ(article->Premier(*table, k), 0);
    EXPECT_EQ(article->Code(), 10);
    EXPECT_EQ(article->PositionIndex(), 1);
    // Index 0 walks in record order.
    EXPECT_EQ(article->Premier(*table, 0), 0);
    EXPECT_EQ(article->Code(), 30);
    EXPECT_EQ(article->Suivant(0), 0);
    EXPECT_EQ(article->Code(), 10);

    // No equal key: the next greater one is loaded.
    article->SetCode(15);
    EXPECT_EQ(article->Chercher(*table, k), 1);
    EXPECT_EQ(article->Code(), 20);
    EXPECT_EQ(article->Numero(), 3);
    // Past the end, or an index that does not exist: the article keeps its own values and record.
    article->SetCode(99);
    EXPECT_EQ(article->Chercher(*table, k), 2);
    EXPECT_EQ(article->Chercher(*table, 7), 2);
    EXPECT_EQ(article->Code(), 99);
    EXPECT_EQ(article->Numero(), 3);
    EXPECT_EQ(article->PositionIndex(), 2);
    article->Rendre();

    // Nothing to walk from: an empty index, or an article that stands for no record.
    TTable vide(ClassOf<TArticleTest>(), 1024, true, nullptr);
    TArticleTest* seul = ArticleTransitoire(5, 5);
    EXPECT_EQ(seul->Premier(vide, 0), 2);
    EXPECT_EQ(seul->Suivant(0), 2);
    EXPECT_EQ(seul->Numero(), PositionAucune);
    EXPECT_EQ(seul->Code(), 5);
    seul->Rendre();
}
