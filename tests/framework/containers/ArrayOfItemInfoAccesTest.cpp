#include "framework/containers/ArrayOfItemInfoAcces.h"

#include "ArticleModelFixture.h"
#include "framework/base/Traces.h"

#include <gtest/gtest.h>

namespace {

const TClass Eleve("TEleve", nullptr);
const TClass EleveMinuscule("televe", nullptr);
const TClass Professeur("TProfesseur", nullptr);
const TClass Article("TArticle", nullptr);

TEST(ItemInfoAccesTest, ComparesByClassNameWithoutCaseThenUnsignedFieldNumber)
{
    TObject objetA, objetB;
    struct Cas {
        TypeItemInfoAcces a, b;
        int32_t attendu;
    };
    const Cas cas[] = {
        {{&Eleve, 3, &objetA}, {&EleveMinuscule, 3, &objetB}, 0},
        {{&Eleve, 3}, {&Eleve, 10}, -1},
        {{&Eleve, 2147483648u}, {&Eleve, 5}, 1},
        {{&Eleve, 99}, {&Professeur, 1}, -1},
        {{&Professeur, 1}, {&EleveMinuscule, 99}, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TMethodesItemInfoAcces::Comparer(c.a, c.b, 0, nullptr), c.attendu)
            << c.a.ClasseArticle->ClassName() << " " << c.a.NumeroChamp;
}

TEST(ItemInfoAccesTest, TracesClassAndSignedFieldNumber)
{
    TCustomTraceur traceur;
    const std::string texte = TMethodesItemInfoAcces::Tracer({&Eleve, 2147483648u}, 0, &traceur);
    EXPECT_EQ(texte, "TypeItemInfoAcces\r\n  ClasseArticle = TEleve\r\n  NumeroChamp = -2147483648\r\n");
    EXPECT_EQ(traceur.Niveau(), 0);
}

TEST(ItemInfoAccesTest, EmptyElementNamesTheArticleClass)
{
    fixture::ModeleInstalle modele(&Article);
    const TypeItemInfoAcces vide = TMethodesItemInfoAcces::ElementVide();
    EXPECT_EQ(vide.ClasseArticle, &Article);
    EXPECT_EQ(vide.NumeroChamp, 2147483647u);
    EXPECT_EQ(vide.Objet, nullptr);
}

} // namespace
