/*
 * Runs the merge engine on two small bases and checks what reaches the destination. SetUp
 * registers the holiday table and the merge, then builds slots 0 and 1 with the same settings; a
 * test fills them, and Fusionner merges slot 1 into slot 0. The outcome is read back with Sites
 * and Feries. The kind of merge decides what happens to the holidays. Tables, hooks and the
 * current slot are shared by the program, so TearDown withdraws them.
 */
#include "datafile/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/Fusion.h"
#include "datafile/NetBase.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The merge steps that the table units declare, run by the merge engine on bases made of the tables
// registered in the program.
namespace {

// The registrations come before the tables are created, because a table that is not declared at
// that moment would not be part of the bases.
class FusionTablesTest : public ::testing::Test {
protected:
    std::vector<std::string> messages;

    void SetUp() override
    {
        // Messages are collected and answered with OK; the tests print the first one when a merge
        // fails.
        FixerCrochetAfficherMessage([this](const std::string& texte, const std::string&, int32_t, int32_t) {
            messages.push_back(texte);
            return ResultatMessage::OK;
        });
        InscrireTableJoursFeries();
        InscrireFusion();
        for (int32_t slot : {0, 1}) {
            TypeInfosBase& infos = InfosBases[size_t(slot)];
            infos.PremierJour = 2;
            infos.NombrePlacesParHeure = 1;
            infos.NombreHeuresParJour = 10;
            infos.DureeHeure = 1.0 / 24;
            infos.NombreJours = 5;
            infos.JoursOuvres = {true, true, true, true, true, false, false};
            // Dates are day numbers. The year ends 307 days later, on 4 July 2027, so the holidays
            // used below fall inside it.
            infos.DateDebutAnnee = 46265; // Monday 31 August 2026
            infos.DateFinAnnee = 46265 + 307;
            // The tables are created for the current slot, so it must be selected first.
            NumeroBaseCourante = slot;
            RecreerToutesLesTables();
            SemainesFeriees(slot) = {};
        }
    }

    void TearDown() override
    {
        // The hook captures the fixture and must not outlive it.
        FixerCrochetAfficherMessage(nullptr);
        DesinscrireFusion();
        for (int32_t slot : {0, 1}) {
            NumeroBaseCourante = slot;
            DetruireToutesLesTables();
            BasesOuvertes()[size_t(slot)].reset();
        }
        NumeroBaseCourante = 0;
        DesinscrireTableJoursFeries();
        DetruireTranslations();
    }

    // The source is slot 1 and the destination slot 0. The current slot is set back to 0 after the
    // merge.
    bool Fusionner(uint8_t genre)
    {
        TDonneesFusion donnees;
        InitialiserOptionsFusion(donnees.Options);
        InitialiserTranslations();
        const bool r = FusionnerBases(1, 0, genre, donnees);
        LibererOptionsFusion(donnees.Options);
        NumeroBaseCourante = 0;
        return r;
    }

    // Gives the first day of each holiday only: one from 46300 to 46301 appears as 46300.
    static std::vector<double> Feries(int32_t slot)
    {
        BaseCouranteGuard courante(slot);
        std::vector<double> r;
        PourChaqueJourFerie(IndexJourFerieDate, [&](TJourFerie& j) {
            r.push_back(j.DateDebut);
            return false;
        });
        return r;
    }

    // The walk follows the name index, so the result is sorted by name, not by creation.
    static std::vector<std::string> Sites(int32_t slot)
    {
        BaseCouranteGuard courante(slot);
        std::vector<std::string> r;
        for (bool ok = XiPremier(HandleSites(), IndexSiteNom); ok; ok = XiSuivant(HandleSites(), IndexSiteNom))
            r.push_back(NomDuSite(XiNumeroCourant(HandleSites())));
        return r;
    }
};

// Both bases have a site and a holiday of their own. The sites are joined, while 46300 from the
// source is not brought and 46320 stays.
TEST_F(FusionTablesTest, MergeBringsTheSitesAndKeepsTheDestinationsHolidays)
{
    {
        BaseCouranteGuard courante(1);
        ASSERT_TRUE(CreerSite("Annexe"));
        ASSERT_TRUE(AjouterJourFerie(46300, 46301));
    }
    {
        BaseCouranteGuard courante(0);
        ASSERT_TRUE(CreerSite("Gymnase"));
        ASSERT_TRUE(AjouterJourFerie(46320, 46320));
    }
    ASSERT_TRUE(Fusionner(GenreFusion)) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(Sites(0), (std::vector<std::string>{"Annexe", "Gymnase"}));
    EXPECT_EQ(Feries(0), (std::vector<double>{46320}));
}

// Same engine with the other kind: the destination has no holiday and receives the source's.
TEST_F(FusionTablesTest, ConversionCopiesTheHolidays)
{
    {
        BaseCouranteGuard courante(1);
        ASSERT_TRUE(AjouterJourFerie(46300, 46301));
    }
    ASSERT_TRUE(Fusionner(GenreConversion)) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(Feries(0), (std::vector<double>{46300}));
}

} // namespace
