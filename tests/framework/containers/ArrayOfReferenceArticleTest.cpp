#include "framework/containers/ArrayOfReferenceArticle.h"

#include "ArticleModelFixture.h"
#include "framework/base/Traces.h"

#include <gtest/gtest.h>

namespace {

const TClass Eleve("TEleve", nullptr);
const TClass Professeur("TProfesseur", nullptr);

class ArrayOfReferenceArticleTest : public ::testing::Test {
protected:
    fixture::ModeleInstalle modele{nullptr};
    fixture::Table eleves{"Eleves", &Eleve, true, {{"Martin", "2A"}, {"Durand", "1B"}, {"Bernard", "3C"}}};
    fixture::Table autresEleves{"AutresEleves", &Eleve, true, {{"Petit", "4D"}}};
    fixture::Table professeurs{"Professeurs", &Professeur, true, {{"Moreau"}}};
};

TEST_F(ArrayOfReferenceArticleTest, ComparesByTableIdentityThenIndexOrByTheContextField)
{
    TypeReferenceArticle a{nullptr, 4, fixture::Ref(eleves)};
    TypeReferenceArticle b{nullptr, 9, fixture::Ref(eleves)};
    EXPECT_EQ(TMethodesReferenceArticle::Comparer(a, b, 0, nullptr), -1);
    EXPECT_EQ(TMethodesReferenceArticle::Comparer(b, a, 0, nullptr), 1);
    EXPECT_EQ(TMethodesReferenceArticle::Comparer(a, a, 0, nullptr), 0);
    // Unsigned order of the index: the null index comes after every article.
    TypeReferenceArticle nulle{nullptr, 0x7FFFFFFF, fixture::Ref(eleves)};
    TypeReferenceArticle negatif{nullptr, -1, fixture::Ref(eleves)};
    EXPECT_EQ(TMethodesReferenceArticle::Comparer(nulle, negatif, 0, nullptr), -1);

    TypeReferenceArticle autre{nullptr, 0, fixture::Ref(autresEleves)};
    const int32_t parTable = TMethodesReferenceArticle::Comparer(a, autre, 0, nullptr);
    EXPECT_EQ(parTable, &eleves < &autresEleves ? -1 : 1);

    // By name (field 0), then by class group (field 1).
    fixture::ContexteChamp nom(0), groupe(1);
    TypeReferenceArticle martin{nullptr, 0, fixture::Ref(eleves)}, durand{nullptr, 1, fixture::Ref(eleves)};
    EXPECT_EQ(TMethodesReferenceArticle::Comparer(martin, durand, 0, &nom), 1);
    EXPECT_EQ(TMethodesReferenceArticle::Comparer(martin, durand, 0, &groupe), 1);
    EXPECT_EQ(TMethodesReferenceArticle::Comparer(durand, autre, 0, &nom), -1);
}

TEST_F(ArrayOfReferenceArticleTest, CopyMovesToTheDestinationBaseTableOfTheSameClass)
{
    const TypeReferenceArticle source{nullptr, 2, fixture::Ref(eleves)};
    TypeReferenceArticle copie;
    TMethodesReferenceArticle::Copier(source, copie, nullptr);
    EXPECT_EQ(copie.IndiceArticle, 2);
    EXPECT_EQ(copie.Table, fixture::Ref(eleves));

    fixture::Base autreBase{{&professeurs, &autresEleves}};
    fixture::ContexteAssignation versAutreBase(&autreBase);
    TMethodesReferenceArticle::Copier(source, copie, &versAutreBase);
    EXPECT_EQ(copie.IndiceArticle, 2);
    EXPECT_EQ(copie.Table, fixture::Ref(autresEleves));

    // No such table, two such tables, or no base at all: no table.
    fixture::Base sansEleves{{&professeurs}}, deuxTables{{&eleves, &autresEleves}};
    for (fixture::Base* base : {&sansEleves, &deuxTables, static_cast<fixture::Base*>(nullptr)}) {
        fixture::ContexteAssignation contexte(base);
        copie.Table = fixture::Ref(eleves);
        TMethodesReferenceArticle::Copier(source, copie, &contexte);
        EXPECT_EQ(copie.Table, nullptr);
    }
}

TEST_F(ArrayOfReferenceArticleTest, TracesAndTextsGoThroughTheTable)
{
    TCustomTraceur traceur;
    const TypeReferenceArticle durand{nullptr, 1, fixture::Ref(eleves)};
    EXPECT_EQ(TMethodesReferenceArticle::Tracer(durand, 0, &traceur),
              "_DATA_CLASS_METHODS_\r\n  Table = table Eleves\r\n  IndiceArticle = 1\r\n");
    EXPECT_EQ(TMethodesReferenceArticle::Tracer(durand, 1, &traceur), "article Durand");
    EXPECT_EQ(TMethodesReferenceArticle::TexteElement(durand), "Durand | 1B");

    for (const TypeReferenceArticle& nulle :
         {ReferenceArticleNulle, TypeReferenceArticle{nullptr, 0x7FFFFFFF, fixture::Ref(eleves)},
          TypeReferenceArticle{nullptr, 1, nullptr}}) {
        EXPECT_EQ(TMethodesReferenceArticle::Tracer(nulle, 0, &traceur), "");
        EXPECT_EQ(TMethodesReferenceArticle::Tracer(nulle, 1, &traceur), "");
    }
    EXPECT_EQ(TMethodesReferenceArticle::TexteElement({nullptr, 1, nullptr}), "");
    EXPECT_EQ(TMethodesReferenceArticle::TexteElement({nullptr, 7, fixture::Ref(eleves)}), "");
    eleves.TracageActif = false;
    EXPECT_EQ(TMethodesReferenceArticle::TexteElement(durand), "");
}

} // namespace
