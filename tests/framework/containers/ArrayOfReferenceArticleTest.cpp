/*
 * Checks references to articles, each made of a table and an index in it. By default they are
 * ordered by table identity and then index; a sort context orders them by the values of a field
 * instead. Assigning an array through a context replaces each table with the one of the same class
 * in the target base. Traces and texts are obtained from the table, and a null reference gives an
 * empty text.
 */
#include "framework/containers/ArrayOfReferenceArticle.h"

#include "ArticleModelFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const TClass ClasseEleve("TEleve", nullptr);
const TClass ClasseProfesseur("TProfesseur", nullptr);

class ArrayOfReferenceArticleTest : public ::testing::Test {
protected:
    // Declared before the tables, so the model is installed when they are built and is removed
    // after they are destroyed.
    fixture::ModeleInstalle modele{nullptr};
    fixture::Table eleves{"Eleves", &ClasseEleve, true, {{"Martin", "2A"}, {"Durand", "1B"}, {"Bernard", "3C"}}};
    fixture::Table autresEleves{"AutresEleves", &ClasseEleve, true, {{"Petit", "4D"}}};
    fixture::Table professeurs{"Professeurs", &ClasseProfesseur, true, {{"Moreau"}}};

    // The index is not checked against the rows, which lets the tests build references such as 9
    // in a table of three.
    TypeReferenceArticle Ref(fixture::Table& t, int32_t i) { return {nullptr, i, fixture::Ref(t)}; }
};

std::vector<int32_t> Indices(const TArrayOfReferenceArticle& a)
{
    std::vector<int32_t> r;
    for (int32_t i = 0; i < a.NombreElements(); ++i)
        r.push_back(a.Element(i).IndiceArticle);
    return r;
}

TEST_F(ArrayOfReferenceArticleTest, ComparesByTableIdentityThenUnsignedIndex)
{
    const auto comparer = [](const TypeReferenceArticle& a, const TypeReferenceArticle& b) {
        return TMethodesReferenceArticle::Comparer(a, b, 0, 0);
    };
    EXPECT_EQ(comparer(Ref(eleves, 4), Ref(eleves, 9)), -1);
    EXPECT_EQ(comparer(Ref(eleves, 9), Ref(eleves, 4)), 1);
    EXPECT_EQ(comparer(Ref(eleves, 4), Ref(eleves, 4)), 0);
    // The null index comes before a negative one, unsigned.
    EXPECT_EQ(comparer(Ref(eleves, 0x7FFFFFFF), Ref(eleves, -1)), -1);
    // The order of two tables depends on their addresses, so the expected sign is computed from
    // them; the indices 9 and 0 have no say.
    EXPECT_EQ(comparer(Ref(eleves, 9), Ref(autresEleves, 0)), &eleves < &autresEleves ? -1 : 1);

    TArrayOfReferenceArticle tableau;
    tableau.Ajouter(Ref(eleves, 9));
    tableau.Ajouter(Ref(eleves, 4));
    tableau.SetToujoursTrie(true);
    EXPECT_EQ(Indices(tableau), (std::vector<int32_t>{4, 9}));
}

TEST_F(ArrayOfReferenceArticleTest, SortsByTheValuesOfTheContextField)
{
    TArrayOfReferenceArticle tableau;
    for (int32_t i : {0, 1, 2})
        tableau.Ajouter(Ref(eleves, i));
    tableau.SetToujoursTrie(true);
    tableau.SetContexteTri(ContexteTriChamp(0)); // names: Bernard, Durand, Martin
    EXPECT_EQ(Indices(tableau), (std::vector<int32_t>{2, 1, 0}));
    // Changing the context sorts an already sorted array again.
    tableau.SetContexteTri(ContexteTriChamp(1)); // groups: 1B, 2A, 3C
    EXPECT_EQ(Indices(tableau), (std::vector<int32_t>{1, 0, 2}));
    // The search fails but must still set the rank where the element would go; starting from -1
    // shows that it was written.
    int32_t rang = -1;
    EXPECT_FALSE(tableau.Chercher(Ref(autresEleves, 0), rang));
    EXPECT_EQ(rang, 3); // 4D comes after 3C
}

TEST_F(ArrayOfReferenceArticleTest, AssigningToAnotherBaseTakesItsTableOfTheSameClass)
{
    TArrayOfReferenceArticle source;
    source.Ajouter(Ref(eleves, 2));
    source.Ajouter(Ref(professeurs, 0));

    TArrayOfReferenceArticle copie;
    // Without a context the references keep their own table.
    copie.Assigner(source);
    EXPECT_EQ(copie.Element(0).Table, fixture::Ref(eleves));

    // This base has a single table of the class TEleve, so the choice is clear; the index 2 is
    // carried over unchanged.
    fixture::Base autreBase{{&autresEleves}};
    fixture::ContexteAssignation versAutreBase(&autreBase);
    copie.Assigner(source, &versAutreBase);
    EXPECT_EQ(copie.Element(0).Table, fixture::Ref(autresEleves));
    EXPECT_EQ(copie.Element(0).IndiceArticle, 2);
    EXPECT_EQ(copie.Element(1).Table, nullptr); // no table of teachers there

    // Two tables of the class, or no base at all: no table.
    fixture::Base deuxTables{{&eleves, &autresEleves}};
    // The cast gives the null pointer the same type as the other entry, without which the list has
    // no common type.
    for (fixture::Base* base : {&deuxTables, static_cast<fixture::Base*>(nullptr)}) {
        fixture::ContexteAssignation contexte(base);
        copie.Assigner(source, &contexte);
        EXPECT_EQ(copie.Element(0).Table, nullptr);
    }

    std::unique_ptr<_CUSTOM_ARRAY_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle>> cree(
        TArrayOfReferenceArticle::CreerTableau(16, false, false));
    EXPECT_NE(dynamic_cast<TArrayOfReferenceArticle*>(cree.get()), nullptr);
}

TEST_F(ArrayOfReferenceArticleTest, TracesAndTextsGoThroughTheTable)
{
    TCustomTraceur traceur;
    const TypeReferenceArticle durand = Ref(eleves, 1);
    // The second argument selects the form: 0 gives the full block, 1 the short text with the name
    // of the article.
    EXPECT_EQ(TMethodesReferenceArticle::Tracer(durand, 0, traceur),
              "_DATA_CLASS_METHODS_\r\n  Table = table Eleves\r\n  IndiceArticle = 1\r\n");
    EXPECT_EQ(TMethodesReferenceArticle::Tracer(durand, 1, traceur), "article Durand");
    EXPECT_EQ(TMethodesReferenceArticle::TexteElement(durand), "Durand | 1B");

    // Three ways to be null: the constant, the index 0x7FFFFFFF in a real table, and a missing
    // table with a plausible index.
    for (const TypeReferenceArticle& nulle :
         {ReferenceArticleNulle, Ref(eleves, 0x7FFFFFFF), TypeReferenceArticle{nullptr, 1, nullptr}}) {
        EXPECT_EQ(TMethodesReferenceArticle::Tracer(nulle, 0, traceur), "");
        EXPECT_EQ(TMethodesReferenceArticle::Tracer(nulle, 1, traceur), "");
    }
    EXPECT_EQ(TMethodesReferenceArticle::TexteElement({nullptr, 1, nullptr}), "");
    // Index 7 lies beyond the three rows, and the text is empty instead of an error.
    EXPECT_EQ(TMethodesReferenceArticle::TexteElement(Ref(eleves, 7)), "");
    // The table's own switch also silences the text, even for a valid reference.
    eleves.TracageActif = false;
    EXPECT_EQ(TMethodesReferenceArticle::TexteElement(durand), "");
}

} // namespace
