#include "ArticlesFixture.h"

#include "datafile/articles/TableDeTransitoires.h"
#include "framework/services/ProprietesPubliees.h"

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
