/*
 * Checks how a base's settings go back to their defaults: the site breaks worked out from the
 * places in a day, the order of the registered steps, and the result of the steps the program
 * itself registers. The tests change the shared record reached through InfosBase(), which the
 * fixture resets afterwards. Routine lists are replaced through TInstallationCrochet objects, so a
 * replacement lasts as long as its object.
 */
#include "settings/DefautsParametres.h"

#include "datafile/BaseCourante.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts the current base's record back as the start-up leaves it.
class DefautsParametres : public ::testing::Test {
protected:
    void TearDown() override { InitialiserInfosBase(NumeroBaseCourante); }
};

TEST_F(DefautsParametres, BreaksOfTheSitesFollowThePlacesOfADay)
{
    // With N places, the second break falls at N / 2, the third at N - 1, and the last two fields
    // at N - 1 capped at 3: N = 6 gives 3, 5 and 3, 3, while N = 3 gives 1, 2 and 2, 2.
    const struct {
        int32_t N;
        TypeParametresSites Attendu;
    } cas[] = {
        {6, {0, false, 1, false, 3, false, 5, 0, 3, 3}},
        {3, {0, false, 1, false, 1, false, 2, 0, 2, 2}},
        {1, {0, false, 1, false, 0, false, 0, 0, 0, 0}},
        {5, {0, false, 1, false, 2, false, 4, 0, 3, 3}},
    };
    for (const auto& c : cas) {
        // No field starts at its expected value, so one that the routine forgets shows up.
        InfosBase().ParametresSites = TypeParametresSites{2, true, 7, true, 7, true, 7, 9, 9, 9};
        DefautsPausesSites(c.N);
        EXPECT_EQ(InfosBase().ParametresSites, c.Attendu) << c.N;
    }
}

// The steps run in their fixed order whatever the order the units registered in.
TEST_F(DefautsParametres, StepsRunInTheirOrder)
{
    std::vector<std::string> suite;
    const auto trace = [&](const char* nom) { return std::vector<std::function<void()>>{[&suite, nom] { suite.push_back(nom); }}; };
    std::vector<std::function<void()>> aucune;
    TInstallationCrochet courrier(RoutinesDefautsParametres(EtapeDefautsParametres::Courrier), trace("14"));
    TInstallationCrochet minutes(RoutinesDefautsParametres(EtapeDefautsParametres::SaisieDureesEnMinutes), trace("1"));
    TInstallationCrochet pauses(RoutinesDefautsParametres(EtapeDefautsParametres::PausesSites), trace("10"));
    TInstallationCrochet dates(RoutinesDefautsParametres(EtapeDefautsParametres::DatesAnneeScolaire), trace("6"));
    // These two steps get an empty list, which keeps their real routines from running and leaves
    // just the four traced ones.
    TInstallationCrochet etablissement(RoutinesDefautsParametres(EtapeDefautsParametres::ParametresEtablissement),
                                       aucune);
    TInstallationCrochet modes(RoutinesDefautsParametres(EtapeDefautsParametres::ConversionsEtAffichages), aucune);
    InitialiserParametresParDefaut();
    EXPECT_EQ(suite, (std::vector<std::string>{"1", "6", "10", "14"}));
}

// Under the core's start-up, the landed units' steps put the current base back to its defaults.
TEST_F(DefautsParametres, TheLandedStepsResetTheCurrentBase)
{
    // Without a routine in each step, the checks below would test nothing.
    for (EtapeDefautsParametres e : {EtapeDefautsParametres::SaisieDureesEnMinutes,
                                     EtapeDefautsParametres::ParametresEtablissement,
                                     EtapeDefautsParametres::DatesAnneeScolaire, EtapeDefautsParametres::PausesSites,
                                     EtapeDefautsParametres::ConversionsEtAffichages})
        EXPECT_GE(NombreDefautsParametres(e), 1u) << static_cast<int>(e);
    TOutilDuree::FixerSaisieDureesEnMinutes(false);
    TypeInfosBase& infos = InfosBase();
    infos.NombreJours = 6;
    infos.DateDebutAnnee = 1;
    infos.MotDePasseConsultation1 = "secret";
    infos.ParametresSites.Pause1Active = true;
    InitialiserParametresParDefaut();
    const TypeInfosBase& apres = InfosBase();
    EXPECT_EQ(TOutilDuree::ModeAffichage, 0);
    EXPECT_EQ(apres.NombreJours, 5);
    EXPECT_GT(apres.DateDebutAnnee, 40000.0);
    EXPECT_TRUE(apres.MotDePasseConsultation1.empty());
    // The same rule as in the first test, for a day of at least 4 places.
    const int32_t n = apres.NombrePlacesParJour;
    EXPECT_EQ(apres.ParametresSites, (TypeParametresSites{0, false, 1, false, n / 2, false, n - 1, 0, 3, 3}));
}

} // namespace
