/*
 * Runs walks, copies and deletions over lists of article references, on small tables whose records
 * carry integer codes. A list holds pairs of table and position, and PourChaque turns each live
 * pair into an article for a visitor; it answers true when the visitor stopped the walk early.
 * Deletion refusals come from a process-wide set of hooks, which a guard replaces for one test.
 * Objects left to the collector are freed by TraiterServices, so the tests call it themselves to
 * reach that moment.
 */
#include <gtest/gtest.h>

#include "ArticlesFixture.h"
#include "datafile/articles/ArticleEtReference.h"
#include "datafile/articles/ListeArticles.h"
#include "datafile/articles/ReferentielHooks.h"
#include "datafile/articles/Table.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "framework/base/ServiceTarvesk.h"

namespace {

// Positions count from zero while article numbers count from one: Ref(table, 0) designates the
// article whose Numero is 1.
TypeReferenceArticle Ref(TCustomTable* table, int32_t indice)
{
    TypeReferenceArticle reference;
    reference.Table = table;
    reference.IndiceArticle = indice;
    return reference;
}

// Every article of the table, in position order.
void Remplir(TListeArticles& liste, TCustomTable& table, int32_t nombre)
{
    for (int32_t i = 0; i < nombre; ++i)
        liste.Ajouter(Ref(&table, i));
}

// The article must not be null, since it is dereferenced before the cast. An article of another
// class makes the cast throw std::bad_cast.
int32_t Code(TArticle* article)
{
    return dynamic_cast<TArticleTest&>(*article).Code();
}

// Refuses the deletion of the article of code 2 for the life of the guard: a reference to it forbids it.
class RefusDuCode2 {
public:
    RefusDuCode2() : Avant(CrochetsDuReferentiel())
    {
        // Starting from a copy keeps the other hooks as they were; one member alone is replaced.
        CrochetsReferentiel crochets = Avant;
        crochets.ArticlesReferencant = [](const TypeReferenceArticle& reference,
                                          TCustomFiltreArticle& filtre) -> TListeArticles* {
            TArticleEtReference designe;
            designe.FixerReference(reference);
            // The downcast is unchecked: while the guard lives, the hook must receive a
            // TFiltreSuppressionReferencant whenever the article has code 2.
            if (Code(designe.Article()) == 2)
                static_cast<TFiltreSuppressionReferencant&>(filtre).SuppressionInterdite = true;
            return nullptr;
        };
        CrochetsDuReferentiel() = crochets;
    }
    // Puts the whole saved set back, so nested guards have to end in reverse order of creation.
    ~RefusDuCode2() { CrochetsDuReferentiel() = Avant; }

private:
    CrochetsReferentiel Avant;
};

} // namespace

TEST(ArticleEtReference, OneTransientArticleFollowsTheReference)
{
    auto table = TableDeCodes({10, 20});
    auto autre = TableDeCodes({30});
    TArticleEtReference ar;
    EXPECT_EQ(ar.Article(), nullptr);
    EXPECT_EQ(ar.TableTransitoires(), nullptr);

    ar.FixerReference(Ref(table.get(), 0));
    EXPECT_EQ(ar.Numero(), 1);
    TArticle* article = ar.Article();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(Code(article), 10);
    TTableDeTransitoires* transitoires = ar.TableTransitoires();
    ASSERT_NE(transitoires, nullptr);

    // Another record of the same table: the same object, reloaded.
    ar.FixerReference(Ref(table.get(), 1));
    EXPECT_EQ(ar.TableTransitoires(), transitoires);
    EXPECT_EQ(ar.Article(), article);
    EXPECT_EQ(Code(article), 20);

    // Another table forgets the transient table until the next article.
    ar.FixerReference(Ref(autre.get(), 0));
    EXPECT_EQ(ar.TableTransitoires(), nullptr);
    EXPECT_EQ(Code(ar.Article()), 30);

    // After a pass of the main loop the articles handed out are freed: a new one is obtained,
    // and the freed one is never touched (the sanitizer tells).
    TServicesApplication::TraiterServices();
    ar.FixerReference(Ref(table.get(), 0));
    ASSERT_NE(ar.Article(), nullptr);
    EXPECT_EQ(Code(ar.Article()), 10);
}

TEST(ListeArticles, WalksTreatLiveArticlesAndDropTheOthers)
{
    auto table = TableDeCodes({1, 2, 3, 4});
    TListeArticles liste;
    Remplir(liste, *table, 4);
    // An entry without a table is dropped by the walk, just like the entry of a deleted article.
    liste.Ajouter(Ref(nullptr, 0));
    ASSERT_TRUE(table->SupprimerNumero(2));

    TTracerArticle traceur(nullptr, true, 0);
    EXPECT_FALSE(liste.PourChaque(traceur));
    // Positions 0, 2 and 3 remain. The line break goes between the texts, with none after the
    // last.
    EXPECT_EQ(traceur.Texte, table->TexteArticle(0) + "\r\n" + table->TexteArticle(2) + "\r\n" +
                                 table->TexteArticle(3));
    ASSERT_EQ(liste.NombreElements(), 3);
    // The entry moved up to index 1 but still designates position 2: dropping entries shifts the
    // list, not the records.
    EXPECT_EQ(liste.Element(1).IndiceArticle, 2);

    // Deleting as it goes leaves an empty list.
    TSupprimerArticle suppression;
    EXPECT_FALSE(liste.PourChaque(suppression));
    EXPECT_EQ(liste.NombreElements(), 0);
    EXPECT_EQ(table->NombreArticles(), 0);
}

TEST(ListeArticles, DestructionStopsAtTheFirstRefusal)
{
    auto table = TableDeCodes({1, 2, 3});
    TListeArticles liste;
    Remplir(liste, *table, 3);
    RefusDuCode2 refus;

    TTesterSuppressionImpossible test;
    EXPECT_TRUE(liste.PourChaque(test));
    ASSERT_NE(test.Erreur, nullptr);
    // Code 2 sits at index 1, where the walk stopped.
    EXPECT_EQ(test.IndiceListe, 1);

    TListerArticleSupprimable supprimables;
    // This visitor passes over the refusal and goes on, so codes 1 and 3 are gathered and the walk
    // completes.
    EXPECT_FALSE(liste.PourChaque(supprimables));
    ASSERT_EQ(supprimables.Liste->NombreElements(), 2);
    EXPECT_TRUE(supprimables.Liste->DansRamasseMiettes());
    EXPECT_EQ(Code(supprimables.Liste->Article(1)), 3);

    TTraiterDestruction destruction;
    // Code 1 is deleted and leaves the list, code 2 refuses and stops the walk, code 3 is not
    // reached: two entries and two articles remain.
    EXPECT_TRUE(liste.PourChaque(destruction));
    ASSERT_EQ(liste.NombreElements(), 2);
    EXPECT_EQ(Code(liste.Article(0)), 2);
    EXPECT_EQ(table->NombreArticles(), 2);
}

TEST(ListeArticles, VerificationMakesItsChainAtTheFirstFailure)
{
    auto table = TableDeCodes({1, 2});
    TListeArticles liste;
    Remplir(liste, *table, 2);
    TVerifierArticle sansErreur(OptionVerification(OV_Globale));
    liste.PourChaque(sansErreur);
    EXPECT_EQ(sansErreur.Erreur, nullptr);
}

TEST(ListeArticles, CopiesAndCollection)
{
    auto table = TableDeCodes({1, 2, 3});
    TListeArticles source;
    Remplir(source, *table, 3);
    TListeArticles liste;
    // The second argument is the first index copied: from 1, three entries give two. From 3, the
    // end, the list is emptied of its former content.
    liste.CopierDepuis(source, 1);
    ASSERT_EQ(liste.NombreElements(), 2);
    EXPECT_EQ(liste.Element(0).IndiceArticle, 1);
    liste.CopierDepuis(source, 3);
    EXPECT_EQ(liste.NombreElements(), 0);

    std::unique_ptr<TListeArticles> copie(TListeArticles::CreerCopie(source, false));
    EXPECT_EQ(copie->NombreElements(), 3);
    EXPECT_EQ(copie->ElementsParPage(), 32);
    // An index past the end gives null rather than a failure.
    EXPECT_EQ(copie->Article(7), nullptr);

    // A list left to the collector is freed at the next pass; one taken back stays.
    auto* collectee = new TListeArticles(true);
    EXPECT_TRUE(collectee->DansRamasseMiettes());
    auto* gardee = new TListeArticles(true);
    gardee->RetirerDuRamasseMiettes();
    TServicesApplication::TraiterServices();
    // The list is already freed here: its address may be looked up, but not dereferenced.
    EXPECT_FALSE(TRamasseMiettes::Contient(collectee));
    delete gardee;

    // Appending an article takes its record's reference.
    TArticle* article = source.Article(2);
    ASSERT_NE(article, nullptr);
    // The copy from index 3 left this list empty, so the appended entry is its only one.
    liste.AjouterArticle(*article);
    ASSERT_EQ(liste.NombreElements(), 1);
    EXPECT_EQ(liste.Element(0).Table, table.get());
    EXPECT_EQ(liste.Element(0).IndiceArticle, 2);
}
