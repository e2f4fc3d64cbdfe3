#include "GrilleDeTest.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/courses/WinRubri.h"
#include "placement/model/OccupationAnnuelle.h"
#include "settings/InfosBase.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <memory>

namespace vok::test {
namespace {

using S = TypeDomaineHebdomadaire;

// The grid reads the placement school's real annual occupancy through the start-up's adapter: the first
// teacher holds c1 at places 2-3 and c2 at 9, and is never there at places 0-1 (unavailability of kind 2).
class AdaptateurPlacementGrilleTest : public EcolePlacement {};

TEST_F(AdaptateurPlacementGrilleTest, TheAnnualOccupancyOfAResourceGivesItsCoursesAndUnavailabilities)
{
    const CrochetsPlacementGrille& c = CrochetsDePlacementGrille();
    ASSERT_TRUE(c.OccupationAnnuelle);
    std::vector<uint32_t> a, b;
    c.OccupationAnnuelle(GProf, prof1, S::Toutes(), a, b);
    ASSERT_EQ(a.size(), size_t(InfosBase().NombrePlacesParSemaine));
    EXPECT_EQ(ValeurCase(a[2]), c1);
    EXPECT_EQ(ValeurCase(a[3]), c1);
    EXPECT_EQ(ValeurCase(a[9]), c2);
    EXPECT_EQ(ValeurCase(a[4]), 0u);
    EXPECT_NE(FlagsCase(a[0]) & CaseAnnuelle::Genre2, 0u);
    EXPECT_EQ(FlagsCase(a[4]), 0u);
    // The second teacher's courses of weeks A and B stand in their own halves.
    c.OccupationAnnuelle(GProf, prof2, S::Toutes(), a, b);
    EXPECT_EQ(ValeurCase(a[24]), coursA);
    EXPECT_EQ(ValeurCase(b[24]), coursB);
}

TEST_F(AdaptateurPlacementGrilleTest, FlagsOfAPlaceAreReadWeekByWeek)
{
    const auto& flags = CrochetsDePlacementGrille().FlagsOccupationRessource;
    ASSERT_TRUE(flags);
    struct Cas {
        uint32_t Place;
        S Semaines;
        bool Indisponible;
    } cas[] = {{0, S::DeA(5, 5), true}, {1, S::DeA(1, 52), true}, {4, S::DeA(5, 5), false}, {0, S::Vide(), false}};
    for (const Cas& k : cas)
        EXPECT_EQ((flags(GProf, prof1, k.Place, k.Semaines) & CaseAnnuelle::Genre2) != 0, k.Indisponible) << k.Place;
    // A place past the week answers nothing.
    EXPECT_EQ(flags(GProf, prof1, uint32_t(InfosBase().NombrePlacesParSemaine) + 3, S::DeA(5, 5)), 0u);
}

TEST_F(AdaptateurPlacementGrilleTest, WithoutADiagnosticsStoreNoPlaceIsForbidden)
{
    const auto& diagnostics = CrochetsDePlacementGrille().DiagnosticsALaPlace;
    ASSERT_TRUE(diagnostics);
    EXPECT_TRUE(diagnostics(0, S::Toutes()).EstVide());
}

TEST_F(AdaptateurPlacementGrilleTest, TheOccupationModePaintsTheUnavailablePlacesOfTheTeacher)
{
    auto grille = std::make_unique<TGrilleZoom>();
    DimensionnerGrille(*grille, grille->ColCount(), grille->RowCount(), 60, 20);
    grille->FixerTypeGrille(TypeGrille::Professeur);
    grille->FixerRessourceGrille(prof1);
    TInstallationCrochet ressource(RessourceCourante(), TRessourceCourante{prof1, GProf});
    grille->FixerModeOccupation(true);
    const QImage image = Capturer(*grille->ZoneDessin(), "grille-zoom-occupation-reelle");
    auto couleur = [&](int32_t ligne) {
        const QColor q = image.pixelColor(1 + 30, 1 + ligne * 20 + 10);
        return static_cast<TColor>(q.red() | (q.green() << 8) | (q.blue() << 16));
    };
    EXPECT_EQ(couleur(0), CouleurCaseRougeFoncee());
    EXPECT_EQ(couleur(1), CouleurCaseRougeFoncee());
    EXPECT_NE(couleur(4), CouleurCaseRougeFoncee());
}

// The counts mode reads the shared course context. A course without a possible place makes it count: per
// place, the resources of the set that are unavailable there (the first teacher at places 0-1, both halves)
// and what the courses they hold overflow (c1 at 2-3, c2 at 9, c9 at 30).
TEST_F(AdaptateurPlacementGrilleTest, TheCountsOfACourseWithoutAPossiblePlaceComeFromTheCourseContext)
{
    const CrochetsPlacementGrille& c = CrochetsDePlacementGrille();
    ASSERT_TRUE(c.CompteursPlace);
    ASSERT_TRUE(c.ContexteAvecCompteurs);
    struct Vidage {
        ~Vidage() { ViderContexteCours(ContexteCoursCourant()); }
    } vidage;
    ContexteCours& x = ContexteCoursCourant();
    ViderContexteCours(x);
    EXPECT_FALSE(c.ContexteAvecCompteurs());
    EXPECT_EQ(c.CompteursPlace(0).N1, 0u);

    const uint32_t cours = Cours(1, {{GProf, prof1}});
    RemplirContexteRessourcesCours(cours, true, x, S::Toutes());
    ASSERT_TRUE(c.ContexteAvecCompteurs());
    struct Cas {
        uint32_t Place, N1, N2, E1, E2;
    } cas[] = {{0, 1, 1, 0, 0}, {1, 1, 1, 0, 0}, {2, 0, 0, 1, 1}, {3, 0, 0, 1, 1},
               {4, 0, 0, 0, 0}, {9, 0, 0, 1, 1}, {30, 0, 0, 1, 1}};
    for (const Cas& k : cas) {
        const TCompteursPlace t = c.CompteursPlace(k.Place);
        EXPECT_EQ(t.N1, k.N1) << k.Place;
        EXPECT_EQ(t.N2, k.N2) << k.Place;
        EXPECT_EQ(ValeurCase(t.E1), k.E1) << k.Place;
        EXPECT_EQ(ValeurCase(t.E2), k.E2) << k.Place;
        EXPECT_FALSE(t.Fusionnes) << "la base a des quinzaines";
    }
    // Past the week nothing is counted.
    EXPECT_EQ(c.CompteursPlace(uint32_t(InfosBase().NombrePlacesParSemaine) + 1).E1, 0u);

    // A placed course does not count.
    Placer(cours, 5, S::Toutes());
    ViderContexteCours(x);
    RemplirContexteRessourcesCours(cours, true, x, S::Toutes());
    EXPECT_FALSE(c.ContexteAvecCompteurs());
    EXPECT_EQ(c.CompteursPlace(0).N1, 0u);
}

} // namespace
} // namespace vok::test
