#include <gtest/gtest.h>

#include "model/courses/FixtureOperationsCours.h"
#include "settings/DemiPension.h"

namespace test_demi_pension_cours {

using namespace vok::test;
namespace G = GenreRessource;

using DemiPensionCoursTest = FixtureOperationsCours;

// The half-board services that a class's placed courses take are no longer free, in the fortnight weeks
// where the courses run.
TEST_F(DemiPensionCoursTest, TheServicesTakenByTheClassesPlacedCoursesAreNoLongerFree)
{
    TypeInfosBase& infos = InfosBase();
    const int32_t p = infos.NombrePlacesParJour;
    ASSERT_GE(p, 8);
    const uint32_t m = uint32_t(p / 2 - 1);
    TypeMiJournee& b = infos.MiJournee;
    b.AvecDemiPension = true;
    b.DebutMiJournee = m;
    b.DebutApresMidi = m + 3;
    for (uint32_t j = 0; j < 3; ++j)
        b.ServicesDP[j] = ServiceDP{};
    for (uint32_t j = 0; j < 3; ++j) {
        b.ServicesDP[j].Debut = m + j;
        b.ServicesDP[j].Fin = m + j + 1;
        b.ServicesDP[j].Actif = true;
    }
    b.ServicesDP[3].Actif = false;
    infos.JoursDemiPension.fill(true);

    const uint32_t classe = Classe("3A");
    // Monday: two places over services 1 and 2 every week; Tuesday: service 3 in week B only; Wednesday:
    // a course not placed.
    const uint32_t lundi = Cours(Semaines(1, 52));
    Relation(lundi, G::Classe, classe);
    Placer(lundi, m, Semaines(1, 52));
    const uint32_t mardi = Cours(Semaines(1, 52), PeriodeCours::SemaineB);
    Relation(mardi, G::Classe, classe);
    Placer(mardi, uint32_t(p) + m + 2, InfosBase().SemainesQ2);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), mardi));
    TableCoursCourante()->Duree = 1;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    const uint32_t mercredi = Cours(Semaines(1, 52));
    Relation(mercredi, G::Classe, classe);

    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    CalculerLimitesMiJournee(GenreRessource::Classe);
    EXPECT_EQ(ServicesLibres[0][0], 0b100);
    EXPECT_EQ(ServicesLibres[1][0], 0b100);
    EXPECT_EQ(FinMatinJour[0][0], m + 2);
    EXPECT_EQ(ServicesLibres[0][1], 0b111);
    EXPECT_EQ(ServicesLibres[1][1], 0b011);
    EXPECT_EQ(ServicesLibres[0][2], 0b111);
    EXPECT_EQ(ServicesLibres[1][2], 0b111);
}

} // namespace test_demi_pension_cours
