/*
 * Merges one base into another and checks what the receiving base holds afterwards. Slot 1 is the
 * source and slot 0 the destination; SetUp gives both the same year and empty tables, so a
 * difference between them comes from the test. Table functions work on the base that
 * NumeroBaseCourante designates, so the tests and the readers choose a slot with BaseCouranteGuard
 * before they touch a table. Fusionner then runs the engine and leaves the destination current.
 */
#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "model/calendar/Fusion.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Periodes.h"
#include "model/records/Professeurs.h"
#include "publication/WinPublication.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The merge steps that the table units declare, run by the merge engine on bases made of the tables
// registered in the program.
namespace {

class FusionTablesTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase base1{1}, principale{0};
    // Holds the messages of the merge, so that a refusal can be checked by its text and a failed
    // assertion can print them.
    vok::test::MessagesEnregistres boite;

    void SetUp() override
    {
        // The loop ends with slot 1 current, another reason for a test to choose its base before
        // it writes.
        for (int32_t slot : {0, 1}) {
            TypeInfosBase& infos = InfosBases[size_t(slot)];
            infos.PremierJour = 2;
            infos.NombrePlacesParHeure = 1;
            infos.NombreHeuresParJour = 10;
            // Durations are fractions of a day, so 1/24 is one hour.
            infos.DureeHeure = 1.0 / 24;
            infos.NombreJours = 5;
            infos.JoursOuvres = {true, true, true, true, true, false, false};
            infos.DateDebutAnnee = 46265; // Monday 31 August 2026
            // 307 days after 31 August 2026 is Sunday 4 July 2027: the year holds 308 days, that
            // is 44 whole weeks.
            infos.DateFinAnnee = 46265 + 307;
            // Set before the tables are made again, since that call works on the current base.
            NumeroBaseCourante = slot;
            RecreerToutesLesTables();
            SemainesFeriees(slot) = {};
        }
    }

    void TearDown() override
    {
        // The merge stays registered, as the start-up leaves it.
        // The tables stay declared with every base, as the program leaves them.
        DetruireTranslations();
    }

    // Runs one merge or conversion from slot 1 to slot 0 and gives the engine's answer, false for
    // a refusal. The options are initialised before the calendar case is written into them, and
    // are released on success and refusal alike.
    bool Fusionner(uint8_t genre, uint8_t casCalendrier = EtatFusion::MemesCalendriers)
    {
        TDonneesFusion donnees;
        InitialiserOptionsFusion(donnees.Options);
        // The case that the calendar table's check would have found.
        donnees.Options.FixerCasCalendrier(casCalendrier);
        InitialiserTranslations();
        const bool r = FusionnerBases(1, 0, genre, donnees);
        LibererOptionsFusion(donnees.Options);
        // Lets the caller read the destination without a guard of its own.
        NumeroBaseCourante = 0;
        return r;
    }

    static std::vector<double> Feries(int32_t slot)
    {
        BaseCouranteGuard courante(slot);
        std::vector<double> r;
        PourChaqueJourFerie(IndexJourFerieDate, [&](TJourFerie& j) {
            // Only the first day is kept: a holiday from 46300 to 46301 reads as 46300.
            r.push_back(j.DateDebut);
            return false;
        });
        return r;
    }

    static std::vector<std::string> Alternances(int32_t slot)
    {
        BaseCouranteGuard courante(slot);
        std::vector<std::string> r;
        for (bool ok = XiPremier(HandleAlternances(), 0); ok; ok = XiSuivant(HandleAlternances(), 0))
            r.push_back(CodeAlternance(XiNumeroCourant(HandleAlternances())));
        return r;
    }

    static std::vector<std::string> Sites(int32_t slot)
    {
        BaseCouranteGuard courante(slot);
        std::vector<std::string> r;
        // Walks the index of names, so the expected lists are in alphabetical order whichever base
        // a site comes from.
        for (bool ok = XiPremier(HandleSites(), IndexSiteNom); ok; ok = XiSuivant(HandleSites(), IndexSiteNom))
            r.push_back(NomDuSite(XiNumeroCourant(HandleSites())));
        return r;
    }
};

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
    ASSERT_TRUE(Fusionner(GenreFusion)) << ::testing::PrintToString(boite.Textes());
    EXPECT_EQ(Sites(0), (std::vector<std::string>{"Annexe", "Gymnase"}));
    EXPECT_EQ(Feries(0), (std::vector<double>{46320}));
}

TEST_F(FusionTablesTest, ConversionCopiesTheHolidays)
{
    {
        BaseCouranteGuard courante(1);
        ASSERT_TRUE(AjouterJourFerie(46300, 46301));
    }
    ASSERT_TRUE(Fusionner(GenreConversion)) << ::testing::PrintToString(boite.Textes());
    EXPECT_EQ(Feries(0), (std::vector<double>{46300}));
}

TEST_F(FusionTablesTest, PeriodsThatDoNotMatchRefuseTheMergeBeforeAnyDataMoves)
{
    for (int32_t slot : {0, 1}) {
        BaseCouranteGuard courante(slot);
        InitialiserToutesLesTables(); // the full-year period, the default alternation and site
        ASSERT_TRUE(CreerPeriode("T1", TypeDomaineHebdomadaire::DeA(1, 13), 0));
        // The same weeks under another name: the name alone makes the periods differ.
        ASSERT_TRUE(CreerPeriode(slot == 0 ? "T2" : "S2", TypeDomaineHebdomadaire::DeA(14, 26), 0));
    }
    {
        BaseCouranteGuard courante(1);
        // A witness: were the data moved before the periods are compared, this site would appear
        // in the destination despite the refusal.
        ASSERT_TRUE(CreerSite("Annexe"));
    }
    EXPECT_FALSE(Fusionner(GenreFusion));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinFusionErreurPeriode"));
    EXPECT_EQ(Sites(0), (std::vector<std::string>{NomSiteParDefaut()}));
    // A conversion does not compare the periods.
    boite.Effacer();
    EXPECT_TRUE(Fusionner(GenreConversion));
    // Both bases have the default site, and it appears once: sites of the same name become one.
    EXPECT_EQ(Sites(0), (std::vector<std::string>{"Annexe", NomSiteParDefaut()}));
}

TEST_F(FusionTablesTest, AlternationsComeAcrossUnlessTheTimetableGoesIntoChosenWeeks)
{
    {
        BaseCouranteGuard courante(1);
        ASSERT_TRUE(CreerAlternance("X", 3, 1, {}));
    }
    // Stands in for the user's choice of weeks, 10 to 20, and accepts it. It stays in place for
    // both merges below, so what changes between them is the calendar case.
    CrochetsDeLaFusion().ChoisirOptions = [](TChoixOptionsFusion& choix) {
        choix.Semaines = TypeDomaineHebdomadaire::DeA(10, 20);
        return true;
    };
    ASSERT_TRUE(Fusionner(GenreFusion, EtatFusion::CalendriersDestination));
    EXPECT_TRUE(Alternances(0).empty());
    ASSERT_TRUE(Fusionner(GenreFusion));
    EXPECT_EQ(Alternances(0), (std::vector<std::string>{"X"}));
}

// A publication record that duplicates one of the current base clears that one's weeks in the three kinds; the
// others come along with their resource.
TEST_F(FusionTablesTest, APublicationDuplicateClearsTheExistingRecord)
{
    // Gives the number of the record just created, valid only in the base that is current. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto professeur = [](const std::string& nom) {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    };
    // Gives the date of week w, or -1 when there is no record, so that a missing record is not
    // taken for a cleared week, which reads 0.
    const auto semaine = [](uint8_t genre, uint32_t prof, int32_t w) {
        if (!ChercherPublication(genre, 0, prof, 0))
            return -1.0;
        double d = 0;
        // Weeks count from 1 and take 8 bytes each: week 30 starts 232 bytes into Dates. The copy
        // asks nothing of the field's alignment.
        std::memcpy(&d, reinterpret_cast<const uint8_t*>(PublicationCourante()) + offsetof(TPublication, Dates) + 8 * (w - 1), 8);
        return d;
    };
    // Both bases with their default records, as a new base has them: the teachers merge by name.
    for (int32_t slot : {0, 1}) {
        BaseCouranteGuard courante(slot);
        InitialiserToutesLesTables();
    }
    {
        BaseCouranteGuard courante(1);
        const uint32_t martin = professeur("MARTIN"), durand = professeur("DURAND");
        ASSERT_TRUE(DaterPublication(0, martin, 1, 100, TypeDomaineHebdomadaire::DeA(1, 52), 0));
        ASSERT_TRUE(DaterPublication(0, durand, 1, 300, TypeDomaineHebdomadaire::DeA(1, 10), 0));
    }
    uint32_t martin = 0;
    {
        BaseCouranteGuard courante(0);
        martin = professeur("MARTIN");
        // The mask 0b111 dates the three kinds, where the source dated the first alone.
        ASSERT_TRUE(DaterPublication(0, martin, 0b111, 200, TypeDomaineHebdomadaire::DeA(1, 52), 0));
    }
    ASSERT_TRUE(Fusionner(GenreFusion)) << ::testing::PrintToString(boite.Textes());
    for (uint8_t genre : {0, 1, 2})
        for (int32_t w : {1, 30, 52})
            EXPECT_EQ(semaine(genre, martin, w), 0.0) << int(genre) << " " << w;
    // The number that DURAND had in slot 1 means nothing here, so he is looked up by name in the
    // destination.
    ASSERT_TRUE(ChercherProfesseurParNom("DURAND", ""));
    const uint32_t durand = XiNumeroCourant(cadre::Handle(TableProfesseur));
    // Weeks 1 to 10 were dated: week 10 is the last with a date and week 11 the first without.
    EXPECT_EQ(semaine(0, durand, 10), 300.0);
    EXPECT_EQ(semaine(0, durand, 11), 0.0);
    // Three records for MARTIN, one per kind, and one for DURAND: the duplicate added none.
    EXPECT_EQ(NombrePublications(), 4u);
}

} // namespace
