/*
 * Checks the values a base starts with, the rights and passwords for consultation, the snapshot of
 * a base, and the closed half-days of the week. The tests share the global InfosBases array, in
 * which one extra slot, SlotSauvegardeInfosBase, holds the snapshot. Saving fills that slot,
 * restoring copies it back, and a flag on the restore decides whether the snapshot stays. A second
 * save is refused while one is held, so a snapshot left behind would disturb later tests.
 */
#include <gtest/gtest.h>

#include "settings/Horaires.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayTemplate.h"
#include "settings/InfosBase.h"

#include <array>
#include <vector>

namespace {

class InfosBaseTest : public ::testing::Test {
protected:
    void SetUp() override { InitialiserToutesInfosBases(); }
    void TearDown() override
    {
        // Drops a snapshot that a test may have left when an assertion stopped it early; with none
        // held, the call just returns false. It has to come before the reset, because a restore
        // writes old values back into slot 0.
        RestaurerInfosBase(0, false);
        InitialiserToutesInfosBases();
    }
};

TEST_F(InfosBaseTest, DefaultsOfEverySlot)
{
    for (int b : {0, 17, 39}) {
        const TypeInfosBase& r = InfosBases[size_t(b)];
        EXPECT_EQ(r.NombrePlacesParJour, 20);
        // The week total is 20 places times 5 days, although six weekdays are marked as open
        // below.
        EXPECT_EQ(r.NombrePlacesParSemaine, 100);
        EXPECT_EQ(r.DernierePlaceSemaine, 99);
        EXPECT_EQ(r.NombreMotsPlaces, 3);
        EXPECT_EQ(r.TailleMasquePlaces, 4);
        EXPECT_DOUBLE_EQ(r.DureePlace, 1.0 / 48);
        EXPECT_EQ(r.JoursOuvres, (std::array<bool, 7>{true, true, true, true, true, true, false}));
        EXPECT_EQ(r.JoursDemiPension, (std::array<bool, 7>{true, true, true, true, true, false, false}));
        EXPECT_EQ(r.ApresMidisFermes, (std::array<bool, 8>{false, false, true, false, false, true, false, false}));
        EXPECT_EQ(r.PlaceRecreationMatin, 255);
        EXPECT_EQ(r.CriteresPlacement, (std::array<int32_t, 11>{10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30}));
        EXPECT_EQ(r.PoidsPedagogiques[0], 100);
        EXPECT_EQ(r.VersionGEP, 7);
        EXPECT_EQ(r.NomSemaineQ2, "Q2");
        EXPECT_EQ(r.NomsFamilles[6], "...");
        EXPECT_EQ(r.ExportationAutoSolvane, (std::array<uint8_t, 4>{0, 3, 0, 0}));
        EXPECT_EQ(r.ParametresSites, TypeParametresSites());
        EXPECT_TRUE(r.ParametresSites.Pause1Active);
        EXPECT_EQ(r.ParametresSites.MaxChangementsClasses, 3);
        // The hour tables and the sequences start unallocated, while DatesDEP exists from the
        // start and is empty. Code that writes hours must therefore allocate them first.
        EXPECT_FALSE(r.HorairesDebut || r.HorairesFin || r.Sequences);
        ASSERT_TRUE(r.DatesDEP);
        EXPECT_EQ(r.DatesDEP->DemiJournee(0).NombreElements(), 0);
        EXPECT_EQ(r.MiJournee, TypeMiJournee());
        EXPECT_EQ(r.Commentaire, "Base de données de l'emploi du temps");
        EXPECT_EQ(r.NommageParties[3], "Garçons");
        EXPECT_EQ(r.NommageParties[9], "Partition #");
    }
    EXPECT_FALSE(HorairesDefinis());
}

TEST_F(InfosBaseTest, ConsultationRightsByMode)
{
    DroitsConsultation un = DroitsConsultationParDefaut(1), deux = DroitsConsultationParDefaut(2);
    EXPECT_TRUE(un.AccesStructuresTRMD && un.AccesRencontres && un.DonneesPersoEleves);
    EXPECT_FALSE(un.AccesCourrierSMS);
    EXPECT_FALSE(deux.AccesStructuresTRMD || deux.AutoriserImpression || deux.AccesCourrierSMS);
    EXPECT_EQ(un.SemainesApres, 1);
    EXPECT_EQ(deux.SemainesAvant, 0);
}

TEST_F(InfosBaseTest, NewBaseValues)
{
    TypeInfosBase& r = InfosBases[0];
    FixerValeursNouvelleBase(r);
    EXPECT_FALSE(r.ConformiteMEF);
    EXPECT_EQ(r.OptionAnnee, 1);
    // This overrides the general default, which has the first break active.
    EXPECT_FALSE(r.ParametresSites.Pause1Active);
    EXPECT_EQ(r.ParametresSites.PlacePause2, 10);
    EXPECT_EQ(r.ParametresSites.PlacePause3, 19);
    EXPECT_EQ(ParametresSitesNouvelleBase(3).MaxChangementsProfesseurs, 2);
}

TEST_F(InfosBaseTest, SnapshotOfABatch)
{
    TypeInfosBase& r = InfosBases[0];
    // The optional tables are allocated and filled before the save, so that the test covers data
    // held through pointers as well as plain fields.
    AllouerHoraires(0);
    CreerSequences();
    InitialiserSequences();
    FixerValeurHoraire(GenreHoraireDebut, 0, 0, 8.0 / 24);
    r.DatesDEP->DemiJournee(1).Ajouter(45000);
    r.NombreJours = 4;

    ASSERT_TRUE(SauverInfosBase(0));
    r.NombreJours = 6;
    FixerValeurHoraire(GenreHoraireDebut, 0, 0, 9.0 / 24);
    // Emptying the live list must not reach the snapshot: the date 45000 is expected back after
    // the restore, which a shared pointer could not give.
    r.DatesDEP->DemiJournee(1).Vider();
    EXPECT_FALSE(SauverInfosBase(0)) << "a second snapshot must not replace the first";

    // Keeping the copy restores the base and leaves the snapshot for another restore.
    ASSERT_TRUE(RestaurerInfosBase(0, true));
    EXPECT_EQ(r.NombreJours, 4);
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 0, 0), "08h00");
    ASSERT_EQ(r.DatesDEP->DemiJournee(1).NombreElements(), 1);
    EXPECT_EQ(r.DatesDEP->DemiJournee(1).Element(0), 45000);
    // After a restore that keeps the copy, base and snapshot must own separate hour tables, or the
    // next edit of the base would change the snapshot too.
    EXPECT_NE(r.HorairesDebut.get(), InfosBases[SlotSauvegardeInfosBase].HorairesDebut.get());
    EXPECT_TRUE(SauvegardeInfosBaseTenue());

    r.NombreJours = 6;
    ASSERT_TRUE(RestaurerInfosBase(0, false));
    EXPECT_EQ(r.NombreJours, 4);
    EXPECT_EQ(r.Sequences->size(), 10u);
    EXPECT_FALSE(SauvegardeInfosBaseTenue());
    // Releasing the snapshot returns its slot to the starting state: no hour table, but a DatesDEP
    // object still in place.
    EXPECT_FALSE(InfosBases[SlotSauvegardeInfosBase].HorairesDebut);
    EXPECT_TRUE(InfosBases[SlotSauvegardeInfosBase].DatesDEP);
    EXPECT_FALSE(RestaurerInfosBase(0, false));
}

TEST_F(InfosBaseTest, ConsultationPasswordsAreHashed)
{
    TypeInfosBase& r = InfosBases[0];
    EXPECT_TRUE(VerifierMotDePasseConsultation(r, 1, ""));
    FixerMotDePasseConsultation(r, 2, "secret");
    EXPECT_EQ(r.MotDePasseConsultation2.find("secret"), std::string::npos);
    // A search backwards from position 0 can only match at the very start, so this tests that the
    // stored text begins with the Argon2 prefix.
    EXPECT_NE(r.MotDePasseConsultation2.rfind("$argon2", 0), std::string::npos);
    EXPECT_TRUE(VerifierMotDePasseConsultation(r, 2, "secret"));
    EXPECT_FALSE(VerifierMotDePasseConsultation(r, 2, "Secret"));
    EXPECT_FALSE(VerifierMotDePasseConsultation(r, 2, ""));
    EXPECT_TRUE(VerifierMotDePasseConsultation(r, 1, ""));
}

} // namespace

namespace {

// Sets up a week of five days with nine places each: slots 0 to 3 are the morning, 4 is the break,
// 5 to 8 the afternoon. Only the afternoon of day 2 is closed. The reset of the base fixture runs
// first, since it would overwrite these values.
class DemiJourneesFermeesTest : public InfosBaseTest {
protected:
    void SetUp() override
    {
        InfosBaseTest::SetUp();
        TypeInfosBase& r = InfosBases[0];
        r.NombrePlacesParJour = 9;
        r.NombreJours = 5;
        r.MiJournee.DebutMiJournee = 4;
        r.MiJournee.DebutApresMidi = 5;
        r.MatinsFermes.fill(false);
        r.ApresMidisFermes.fill(false);
        r.ApresMidisFermes[2] = true;
    }
};

TEST_F(DemiJourneesFermeesTest, APlaceIsClosedByItsHalfDayAndAWholeClosedDayTakesTheBreak)
{
    TypeInfosBase& r = InfosBases[0];
    struct Cas {
        uint32_t place;
        bool fermee;
    };
    // Day 2: places 18 to 26, the break at slot 4, the afternoon from slot 5.
    for (const Cas& c : {Cas{18, false}, Cas{22, false}, Cas{23, true}, Cas{26, true}, Cas{27, false}, Cas{5000, false}})
        EXPECT_EQ(PlaceDansDemiJourneeFermee(c.place, 0), c.fermee) << c.place;
    EXPECT_EQ(NombrePlacesDemiJourneesFermees(0), 4u);

    r.MatinsFermes[1] = true;
    EXPECT_TRUE(PlaceDansDemiJourneeFermee(9 + 3, 0));
    EXPECT_FALSE(PlaceDansDemiJourneeFermee(9 + 4, 0)); // the break of a day closed in the morning only
    r.ApresMidisFermes[1] = true;
    EXPECT_TRUE(PlaceDansDemiJourneeFermee(9 + 4, 0));
    // Day 2 still gives its four afternoon places, and day 1, closed all day, gives all nine with
    // the break included.
    EXPECT_EQ(NombrePlacesDemiJourneesFermees(0), 4u + 9u);

    // Bounds beyond the day, as a damaged file may give them, count no more than the day.
    r.MiJournee.DebutMiJournee = 200;
    // With both bounds past slot 8, the morning of day 1 covers its nine places and the afternoon
    // of day 2 has none left, hence 9 in total.
    r.MiJournee.DebutApresMidi = 300;
    EXPECT_EQ(NombrePlacesDemiJourneesFermees(0), 9u);
    // Without places in a day, a place number cannot be split into day and slot, so the answer
    // must be false and not a division by zero.
    r.NombrePlacesParJour = 0;
    EXPECT_FALSE(PlaceDansDemiJourneeFermee(3, 0));
}

TEST_F(DemiJourneesFermeesTest, OpenHalfDaysAndTheDefaults)
{
    TypeInfosBase& r = InfosBases[0];
    r.JoursOuvres = {true, true, true, true, true, false, false};
    // Five open days make ten half-days, less the closed afternoon of day 2.
    EXPECT_EQ(NombreDemiJourneesOuvertes(), 9u);
    r.ApresMidisFermes[5] = true; // not an open day
    EXPECT_EQ(NombreDemiJourneesOuvertes(), 9u);
    // Wednesday not worked: the third column is Thursday, whose afternoon is the one closed.
    r.JoursOuvres = {true, true, false, true, true, true, false};
    r.MatinsFermes.fill(false);
    r.ApresMidisFermes.fill(false);
    // Index 2 counts open days, not weekdays: with days 0, 1, 3, 4 and 5 open, it falls on day 3.
    r.ApresMidisFermes[2] = true;
    EXPECT_EQ(NombreDemiJourneesOuvertes(), 9u);
    r.ApresMidisFermes[2] = false;
    r.MatinsFermes[5] = true; // a sixth column the five open days do not have
    EXPECT_EQ(NombreDemiJourneesOuvertes(), 10u);

    std::array<bool, 8> matins;
    std::array<bool, 8> apresMidis;
    // Starting from all true shows that the function also clears entries, and does not merely set
    // the closed ones.
    matins.fill(true);
    apresMidis.fill(true);
    InitialiserDemiJourneesFermees(matins, apresMidis);
    std::vector<int> fermes;
    for (int i = 0; i < 16; ++i)
        if (i < 8 ? matins[size_t(i)] : apresMidis[size_t(i - 8)])
            fermes.push_back(i);
    // Afternoons are numbered from 8, so 10 and 13 are afternoons 2 and 5, the same two as in the
    // slot defaults.
    EXPECT_EQ(fermes, (std::vector<int>{10, 13}));
}

} // namespace
