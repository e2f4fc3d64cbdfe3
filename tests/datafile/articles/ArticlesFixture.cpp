/*
 * Builds the articles and filled tables that other tests work on. The properties and article
 * classes are registered by namespace-level objects during static initialisation, while the field
 * type is registered at run time by PreparerModeleTest. TableDeCodes makes that call itself; a
 * test that builds its own table of TArticleTest makes it first.
 */
#include "ArticlesFixture.h"

#include "datafile/articles/Table.h"
#include "datafile/articles/TableDeTransitoires.h"
#include "framework/containers/ProprietesPubliees.h"
#include "support/InscriptionsDeTest.h"

namespace {

TInfoPropriete ProprieteEntier(const std::string& nom, int32_t index, int32_t (TArticleTest::*lire)() const,
                               void (TArticleTest::*ecrire)(int32_t))
{
    return ProprieteDe<TArticleTest, int32_t>(nom, "ENTIERTEST", tkInteger, lire, ecrire, index);
}

const TPublicationProprietes<TArticleTest, TArticle> publicationArticleTest({
    ProprieteEntier("Code", 0, &TArticleTest::Code, &TArticleTest::SetCode),
    ProprieteEntier("Quantite", 1, &TArticleTest::Quantite, &TArticleTest::SetQuantite),
});

TInscriptionClasseArticle<TArticleTest> inscriptionArticleTest;
TInscriptionClasseArticle<TArticleVide> inscriptionArticleVide;

} // namespace

void PreparerModeleTest()
{
    TCustomChamp::EnregistrerTypes(ClasseChamp<TChampEntierTest>());
}

TArticleTest* ArticleTransitoire(int32_t code, int32_t quantite)
{
    auto* article = dynamic_cast<TArticleTest*>(TArticle::ObtenirArticle(ClassOf<TArticleTest>(), nullptr, PositionAucune));
    article->SetCode(code);
    article->SetQuantite(quantite);
    return article;
}

std::unique_ptr<TTable> TableDeCodes(std::initializer_list<int32_t> codes)
{
    // The field type must be known before the table is built, since a table makes its fields from
    // the published type names.
    PreparerModeleTest();
    auto table = std::make_unique<TTable>(ClassOf<TArticleTest>(), 1024, true, nullptr);
    for (int32_t code : codes) {
        TArticleTest* article = ArticleTransitoire(code, 0);
        // Creer hands back an error object owned by the caller, or null on success; deleting it
        // covers both cases.
        delete article->Creer(table.get());
        article->Rendre();
    }
    return table;
}
