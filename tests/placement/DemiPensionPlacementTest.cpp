/*
 * Checks the lunch counts of the placement: for each service, week and day, how many classes have
 * that service as their one free chance to eat. The fixture sets two overlapping services on a
 * grid of eight places a day and computes the counts. The tests then move courses and compare the
 * stored counts with expected values or a full recount. The counts must follow a placement, a
 * removal, a refused move and a restore of the tables alike, because they are kept up to date move
 * by move.
 */
#include <gtest/gtest.h>

#include "datafile/NetBase.h"
#include "placement/solver/ContextePlacement.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "placement/model/DemiPensionPlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "support/EcolePlacement.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <random>

namespace test_demi_pension_placement {

using namespace vok::test;

class DemiPensionPlacement : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Set explicitly, so the moves below do not depend on the user's own preference.
        Installer(PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles, false);
        // Lunch from place 3 to 5 of the day; two services, [3, 5) and [4, 6).
        TypeMiJournee& mj = InfosBase().MiJournee;
        mj.AvecDemiPension = true;
        mj.AvecMaximaDP = true;
        mj.DebutMiJournee = 3;
        mj.DebutApresMidi = 6;
        mj.ServicesDP[0].Debut = 3;
        mj.ServicesDP[0].Fin = 5;
        mj.ServicesDP[0].Actif = true;
        mj.ServicesDP[1].Debut = 4;
        mj.ServicesDP[1].Fin = 6;
        mj.ServicesDP[1].Actif = true;
        // Comes last, because the counts depend on the services set above.
        RecalculerDemiPension(false);
    }
    // Places are numbered across the week, eight to a day: 19 is day 2, place 3 (2 * 8 + 3). A
    // removal passes NONPLACE() as the place.
    static void Placer(uint32_t cours, uint8_t etat, uint32_t place)
    {
        CrochetsDesOperationsCours().PlacerCours(cours, etat, place, false, PeriodeCours::SemaineAB, S::Toutes());
    }
    // Weeks start at 1 and days at 0, with seven days to a week: week 5, day 2 is cell 4 * 7 + 2 =
    // 30.
    static uint32_t Compte(int service, int32_t semaine, uint32_t jour)
    {
        return InfosBase().MiJournee.ServicesDP[size_t(service)].ClassesContraintes[size_t(semaine - 1) * 7 + jour];
    }
};

TEST_F(DemiPensionPlacement, UnJourNeCompteQueSiUnSeulServiceResteLibre)
{
    struct Cas {
        const char* Quoi;
        std::vector<uint32_t> Occupees;
        int Service; // -1: none counted
    };
    // A course at 3 blocks [3, 5) and leaves [4, 6); one at 5 does the reverse; one at 4 lies in
    // both.
    const Cas cas[] = {
        {"deux services libres", {}, -1},
        {"le premier pris", {3}, 1},
        {"le second pris", {5}, 0},
        {"aucun libre", {4}, -1},
        {"hors de la pause", {0, 1, 7}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        std::vector<uint32_t> ligne(8, 0);
        for (uint32_t p : c.Occupees)
            ligne[p] = 7;
        TComptesDemiPension comptes{};
        CompterDemiPensionJour(ligne.data(), 3, 2, true, comptes);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(comptes[size_t(s)][2 * 7 + 2], s == c.Service ? 1u : 0u) << s;
        // Subtracted twice for one addition: the second must stop at 0, since an unsigned count
        // would wrap round.
        CompterDemiPensionJour(ligne.data(), 3, 2, false, comptes);
        CompterDemiPensionJour(ligne.data(), 3, 2, false, comptes);
        EXPECT_EQ(comptes[size_t(std::max(c.Service, 0))][2 * 7 + 2], 0u) << "never below 0";
    }
    std::vector<uint32_t> ligne(8, 0);
    // With one service in use, a wholly free day leaves a single choice, so it now counts.
    InfosBase().MiJournee.ServicesDP[1].Actif = false;
    TComptesDemiPension comptes{};
    CompterDemiPensionJour(ligne.data(), 1, 0, true, comptes);
    EXPECT_EQ(comptes[0][0], 1u) << "a service not in use is never noted";
}

TEST_F(DemiPensionPlacement, LesComptesSuiventLesCoursDesClassesALaPauseSeulement)
{
    // Wednesday of the second class has its lunch free (both services): c2 moved to place 3 of it
    // leaves the second service alone.
    EXPECT_EQ(Compte(1, 5, 2), 0u);
    Placer(c2, EtatCours::Pose, 19);
    EXPECT_EQ(Compte(1, 5, 2), 1u);
    EXPECT_EQ(Compte(0, 5, 2), 0u);
    Placer(c2, EtatCours::NonPlace, NONPLACE());
    EXPECT_EQ(Compte(1, 5, 2), 0u);

    // Courses of a group, of a teacher alone, or off the lunch break leave the counts as they are.
    const TComptesDemiPension avant = ComptesDemiPensionDeLaBase();
    // Places 11 and 3 are both at place 3 of their day, inside lunch; 15 is place 7, outside it.
    Placer(c10, EtatCours::Pose, 11);
    Placer(c11, EtatCours::Pose, 3);
    Placer(c2, EtatCours::Pose, 15);
    EXPECT_EQ(ComptesDemiPensionDeLaBase(), avant);
}

TEST_F(DemiPensionPlacement, LesComptesIncrementauxEgalentLeRecalcul)
{
    // The fixed seed replays the same moves on each run, so a failing move number can be
    // reproduced.
    std::mt19937 alea(78);
    ptrdiff_t comptees = 0;
    const uint32_t cours[] = {c1, c2, c3, c4, quinzaine, coursA, coursB, c9, c10, c11, pere};
    for (int i = 0; i < 60; ++i) {
        const uint32_t c = cours[alea() % std::size(cours)];
        const bool poser = alea() % 4 != 0;
        const uint32_t jour = alea() % 5, debut = alea() % 6;
        Placer(c, poser ? EtatCours::Pose : EtatCours::NonPlace, poser ? jour * 8 + debut : NONPLACE());
        ASSERT_EQ(ComptesDemiPensionDeLaBase(), RecalculerDemiPension(true)) << "after move " << i;
        for (const auto& service : ComptesDemiPensionDeLaBase())
            comptees += std::count_if(service.begin(), service.end(), [](uint32_t n) { return n > 0; });
    }
    // Without this, comparing counts that stayed at zero would pass and prove nothing.
    EXPECT_GT(comptees, 0) << "the moves reached the lunch break";
}

TEST_F(DemiPensionPlacement, UnDeplacementRefuseEnCalculGardeLesComptes)
{
    // The first class's course c9 at lunch on Tuesday; the locked c1 at lunch on Wednesday.
    Placer(c9, EtatCours::Pose, 11);
    Placer(c1, EtatCours::Impose, 20);
    const TComptesDemiPension avant = ComptesDemiPensionDeLaBase();
    ASSERT_EQ(avant, RecalculerDemiPension(true));
    // The calculation's set: overlapping the locked course refuses the move; c9 goes back.
    auto jeu = std::make_unique<TJeuDeContraintesCours>(dimensions, false, TypeDiagnostics{}, ContextePlacement());
    jeu->EnModeCalcul = true;
    TInstallationCrochet<std::unique_ptr<TJeuDeContraintesCours>> normal(ContextePlacement().JeuNormal, std::move(jeu));
    // Place 21 is Wednesday's place 5, which the locked course starting at 20 also covers.
    Placer(c9, EtatCours::Pose, 21);
    EXPECT_EQ(EtatCoursDe(c9), EtatCours::Pose);
    EXPECT_EQ(PlaceCours(c9), 11u);
    EXPECT_EQ(ComptesDemiPensionDeLaBase(), avant);
}

// Tables put back from their copy (a multi-calculation between runs, a merge or a transfer that
// failed) bring the counts back with them.
TEST_F(DemiPensionPlacement, LesComptesSuiventLesTablesRemisesDeLeurCopie)
{
    Placer(c2, EtatCours::Pose, 19);
    const TComptesDemiPension avant = ComptesDemiPensionDeLaBase();
    TNetBase* base = BaseCourante();
    ASSERT_NE(base, nullptr);
    base->DupliquerTables();
    Placer(c2, EtatCours::NonPlace, NONPLACE());
    // Shows that the removal changed the counts, so their equality after the restore means
    // something.
    ASSERT_NE(ComptesDemiPensionDeLaBase(), avant);
    base->RestaurerTables(false);
    EXPECT_EQ(EtatCoursDe(c2), EtatCours::Pose);
    EXPECT_EQ(ComptesDemiPensionDeLaBase(), avant);
}

} // namespace test_demi_pension_placement
