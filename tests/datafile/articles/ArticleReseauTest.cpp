#include <gtest/gtest.h>

#include "datafile/articles/ArticlePersistant.h"
#include "datafile/articles/ArticleReseau.h"
#include "datafile/articles/TableDeTransitoires.h"

namespace {

TArticleReseau* Transitoire(TypeIdent ident)
{
    auto* article = dynamic_cast<TArticleReseau*>(TArticle::ObtenirArticle(ClassOf<TArticleReseau>(), nullptr, PositionAucune));
    article->SetIdent(ident);
    return article;
}

TypeIdent IdentDe(TTableReseau& table, int32_t numero)
{
    return dynamic_cast<TArticleReseau*>(table.Article(numero))->Ident();
}

} // namespace

TEST(ArticleReseau, ArticlesTakeTheTableIdentifiersInTurn)
{
    TTableReseau table(ClassOf<TArticleReseau>(), 1024, true, nullptr);
    ASSERT_NE(table.Index(1), nullptr);
    EXPECT_EQ(table.Index(1)->Nom, "ArticleParIdent");
    EXPECT_EQ(table.Champ(0)->ClassName(), "TChampIdent");
    for (int i = 0; i < 2; ++i) {
        TArticleReseau* article = Transitoire(0);
        std::unique_ptr<TErreur> erreur(article->Creer(&table));
        EXPECT_EQ(erreur, nullptr);
    }
    EXPECT_EQ(IdentDe(table, 1), 1u);
    EXPECT_EQ(IdentDe(table, 2), 2u);
    EXPECT_EQ(table.CompteurIdent, 2u);

    // Mode 1 keeps the identifier given; a taken identifier is refused and the counter stays.
    table.Mode = 1;
    TArticleReseau* garde = Transitoire(50);
    std::unique_ptr<TErreur> accepte(garde->Creer(&table));
    EXPECT_EQ(accepte, nullptr);
    EXPECT_EQ(IdentDe(table, 3), 50u);
    TArticleReseau* doublon = Transitoire(2);
    std::unique_ptr<TErreur> refus(doublon->Creer(&table));
    EXPECT_NE(refus, nullptr);
    EXPECT_EQ(table.CodeErreur(), ErreurDoublon);
    EXPECT_EQ(table.CompteurIdent, 2u);
    EXPECT_EQ(table.NombreArticles(), 3);
}

TEST(ArticleReseau, TablesDeclareThemselvesAndTakeTheirDeclaration)
{
    auto* table = new TTableReseau(ClassOf<TArticlePersistant>(), 1024, true, nullptr);
    EXPECT_EQ(table->Index(2)->Nom, "ArticleParPosition");
    EnregistrerObjetReseau(table);
    const TIdentifiantReseau id = table->GetIdentifiantReseau();
    TDeclarationObjetsReseau declarations;
    table->Declarer(declarations);
    ASSERT_EQ(declarations.Nombre(), 1);
    auto* declaration = dynamic_cast<TInfoDeclarationTableReseau*>(declarations.Declaration(0));
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration->NomClasseArticle, "TArticlePersistant");
    EXPECT_EQ(declaration->Identifiant, id);

    // The peer's table of the same article class takes the declared identifier.
    TTableReseau pair(ClassOf<TArticlePersistant>(), 1024, true, nullptr);
    declarations.Ajouter(new TInfoDeclarationTableReseau(*table, "TAutreClasse"));
    RetirerObjetReseau(table);
    pair.AppliquerDeclarations(declarations);
    EXPECT_EQ(pair.GetIdentifiantReseau(), id);
    EXPECT_EQ(ObjetReseau(id), &pair);
    ASSERT_EQ(declarations.Nombre(), 1);
    EXPECT_EQ(dynamic_cast<TInfoDeclarationTableReseau*>(declarations.Declaration(0))->NomClasseArticle,
              "TAutreClasse");

    // Freed, a table leaves the manager, which would otherwise free it a second time.
    delete table;
}
