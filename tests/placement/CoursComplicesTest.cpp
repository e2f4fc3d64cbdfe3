#include <gtest/gtest.h>

#include "placement/CoursComplices.h"
#include "support/EcolePlacement.h"

namespace test_cours_complices {

class CoursComplices : public vok::test::EcolePlacement {
protected:
    static void NonUrgence(uint32_t cours, int32_t valeur)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->NonUrgence = valeur;
        ASSERT_TRUE(XiModifier(c));
    }
    std::vector<std::vector<uint32_t>> Combinaisons() const
    {
        std::vector<std::vector<uint32_t>> r;
        for (uint32_t i = 0; i < complices.NombreCombinaisons(); ++i)
            r.push_back(complices.Combinaison(i).Cours);
        return r;
    }
    TCoursComplices complices;
};

TEST_F(CoursComplices, JointAccomplicesBeyondTheBudgetAreLeftOut)
{
    EXPECT_EQ(complices.Combiner(3), 0u) << "no group";
    complices.AjouterGroupe({15, {c1, c2}, {c3, c4, c9}});
    EXPECT_EQ(complices.Combiner(2), 2u);
    EXPECT_EQ(Combinaisons(), (std::vector<std::vector<uint32_t>>{{c1}, {c2}}));
    EXPECT_EQ(complices.Combiner(3), 3u);
    EXPECT_EQ(complices.Combinaison(2).Cours, (std::vector<uint32_t>{c3, c4, c9}));

    // A group with neither way out fitting leaves no combination.
    complices.AjouterGroupe({4, {}, {c10, c11, pere}});
    EXPECT_EQ(complices.Combiner(3), 0u);

    // A full working set stops the walk at the next group.
    complices.Vider();
    complices.AjouterGroupe({4, {c1}, {}});
    complices.AjouterGroupe({4, {c2}, {}});
    EXPECT_EQ(complices.Combiner(1), 0u);
    EXPECT_EQ(complices.Combiner(2), 1u);
    EXPECT_EQ(complices.Combinaison(0).Cours, (std::vector<uint32_t>{c1, c2}));
}

TEST_F(CoursComplices, FewerAndLessUrgentCoursesComeFirst)
{
    NonUrgence(c1, 5);
    NonUrgence(c2, 9);
    NonUrgence(c3, 1);
    NonUrgence(c4, 20);
    complices.AjouterGroupe({4, {c1, c2}, {c3, c4}});
    ASSERT_EQ(complices.Combiner(2), 3u);
    EXPECT_EQ(Combinaisons(), (std::vector<std::vector<uint32_t>>{{c2}, {c1}, {c3, c4}}));
    EXPECT_EQ(complices.Combinaison(0).OpposeNonUrgenceMinimale, -9);
    EXPECT_EQ(complices.Combinaison(2).SommeNonUrgence, 21);
}

} // namespace test_cours_complices
