#include "model/courses/CoursPartageantRessources.h"
#include "model/courses/TableCours.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace vok::test {
namespace {

class CoursPartageantRessourcesTest : public EcolePlacement {
protected:
    std::vector<uint32_t> Partageant(uint32_t depuis, uint8_t genre, const S& semaines, bool elargir)
    {
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), depuis));
        std::vector<uint32_t> vus;
        ParcourirCoursPartageantRessources(
            genre,
            [&](uint32_t cours, void*) {
                EXPECT_EQ(CoursCourant(), cours);
                vus.push_back(cours);
                return false;
            },
            nullptr, semaines, elargir);
        EXPECT_EQ(CoursCourant(), depuis);
        return vus;
    }
};

TEST_F(CoursPartageantRessourcesTest, CoursesSharingAResourceOfTheCurrentCourse)
{
    using V = std::vector<uint32_t>;
    // The first course: the first teacher, the first class and a room of the room group.
    EXPECT_EQ(Partageant(c1, TousGenresRessources, S::Toutes(), false), (V{c2, c3, quinzaine, c9, pere, fils1}));
    EXPECT_EQ(Partageant(c1, GClasse, S::Toutes(), false), (V{c3, c9, pere}));
    // Widened: the class's parts and the room's group bring their courses.
    const V elargie = Partageant(c1, TousGenresRessources, S::Toutes(), true);
    for (uint32_t c : {c2, c3, c4, quinzaine, c9, pere, fils1, fils2})
        EXPECT_NE(std::find(elargie.begin(), elargie.end(), c), elargie.end()) << c;
    // The weeks A course seen over weeks B shares nothing.
    EXPECT_TRUE(Partageant(coursA, TousGenresRessources, SemainesB(), false).empty());
    EXPECT_TRUE(Partageant(c1, TousGenresRessources, S::Vide(), false).empty());
}

TEST_F(CoursPartageantRessourcesTest, NestedWalksKeepTheirOwnCourses)
{
    using V = std::vector<uint32_t>;
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c11));
    V exterieurs, interieurs;
    ParcourirCoursPartageantRessources(
        GProf,
        [&](uint32_t cours, void*) {
            exterieurs.push_back(cours);
            ParcourirCoursPartageantRessources(
                GClasse,
                [&](uint32_t autre, void*) {
                    if (cours == c3)
                        interieurs.push_back(autre);
                    return false;
                },
                nullptr, S::Toutes(), false);
            return false;
        },
        nullptr, S::Toutes(), false);
    EXPECT_EQ(exterieurs, (V{c3, c4, coursA, coursB, pere, fils2}));
    EXPECT_EQ(interieurs, (V{c1, c9, pere}));
    EXPECT_EQ(CoursCourant(), c11);

    // A routine answering true stops the walk.
    int appels = 0;
    EXPECT_TRUE(ParcourirCoursPartageantRessources(
        GProf, [&](uint32_t, void*) { return ++appels > 0; }, nullptr, S::Toutes(), false));
    EXPECT_EQ(appels, 1);
}

TEST_F(CoursPartageantRessourcesTest, CoursesWithARoomStandingForSeveral)
{
    // The fortnight course's gymnasium has two occurrences; the first course's room is in a room group.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c2));
    EXPECT_TRUE(ExisteCoursAvecSalleMultiple(S::Toutes()));
    EXPECT_FALSE(ExisteCoursAvecSalleMultiple(S::Vide()));
    EXPECT_EQ(CoursCourant(), c2);
}

} // namespace
} // namespace vok::test
