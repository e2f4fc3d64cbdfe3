#include "absences/ui/InterfaceAbsences.h"

#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "grid/GrilleZoom.h"
#include "model/courses/TableCours.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

namespace test_interface_absences {

using S = TypeDomaineHebdomadaire;

class InterfaceAbsencesTest : public vok::test::EcolePlacement {};

// The grid's question, as the interface's start-up answers it: a substitute leads to its normal course,
// a normal course to its first substitute.
TEST_F(InterfaceAbsencesTest, TheGridFollowsTheCourseASubstitutionLinks)
{
    const auto& lie = CrochetsDeGrilleZoom().CoursLieParSubstitution;
    ASSERT_TRUE(lie);
    uint32_t substituts[2] = {};
    for (uint32_t& s : substituts) {
        s = Cours(2, {{GProf, prof2}});
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, s));
        t->StatutCours = StatutCours::Remplacement;
        ASSERT_TRUE(XiModifier(t));
    }
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c4, substituts[1], S::DeA(5, 5)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c4, substituts[0], S::DeA(3, 4)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, substituts[0], S::DeA(6, 6)));
    EXPECT_EQ(lie(substituts[0]), std::min(c1, c4));
    EXPECT_EQ(lie(substituts[1]), c4);
    EXPECT_EQ(lie(c4), substituts[0]);
    EXPECT_EQ(lie(c2), 0u);
    EXPECT_EQ(lie(0), 0u);
}

} // namespace test_interface_absences
