/*
 * Checks council sessions, records with two dates, a grid of places and a link to a period, from
 * creation to deletion, storage, older streams, merging and checking. The fixture fixes the
 * settings, the school year and the clock, on which default dates and counts of open days depend.
 * Session() creates a record and leaves it current, and the calls that follow change or read that
 * one. Numbers serve in memory and Idents in the base file, so links are compared by Ident after a
 * load.
 */
#include "councils/WinSessionConseil.h"

#include "councils/WinPeriodeSessionConseil.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/ChangementAnnee.h"
#include "settings/InfosBase.h"
#include "support/CalendrierDeTest.h"
#include "support/EditionsDeChamps.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <span>
#include <cstring>
#include <string>
#include <vector>

namespace test_sessions_conseil {

// Monday 2 September 2024 to Sunday 31 August 2025, Monday to Friday open, two places a sequence, eight sequences.
class SessionsConseilTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 19;
    // The periods' table goes with the sessions': a session needs a period to point to, the
    // default one when none is given.
    SessionsConseilTest() : TablesDeTest(Slot, {&TableSessionConseil, &TablePeriodeSessionConseil}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        Grille(InfosBase());
        vok::test::PreparerAnneeScolaire2024();
        // Fixes the clock at 14 November 2024, 9:36 (0.4 of a day), so that results do not depend
        // on the day the tests run.
        Installer(CrochetsDesSessionsConseil().Maintenant, [] { return Date(2024, 11, 14) + 0.4; });
    }

    // Takes the settings as an argument because the merge test applies the same grid to a second
    // base.
    static void Grille(TypeInfosBase& infos)
    {
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = 8;
        infos.NombrePlacesParHeure = 2;
        // Must stay the product of the two lines above: 8 sequences of 2 places make 16 places a
        // day.
        infos.NombrePlacesParJour = 16;
        infos.DureeHeure = 1.0 / 24;
    }

    // A date is a count of days held in a double: adding 7 moves a week on and the fraction is the
    // time of day.
    static double Date(int a, int m, int j) { return EncodeDate(a, m, j); }
    // Gives the table's shared buffer. A field written through it reaches the table only with
    // XiModifier, and the next lookup replaces its content.
    static TSessionConseil& Courante() { return *SessionsConseil::Courant(); }
    static uint32_t Numero() { return XiNumeroCourant(SessionsConseil::Courant()); }
    static uint32_t Session(const std::string& nom, double debut, double fin, int32_t dureeParJour = 4)
    {
        // The session starts with no days and no places (the two last zeros); a test that needs
        // them calls ChangerJoursSessionConseilCourante. EXPECT is used because ASSERT cannot
        // stand in a function that returns a value.
        EXPECT_TRUE(CreerSessionConseil(nom, 16, 2, debut, fin, dureeParJour, 0, 0)) << nom;
        return Numero();
    }
};

TEST_F(SessionsConseilTest, ANewSessionTakesItsDefaultsFromTheSettingsAndTheClock)
{
    struct Cas {
        double maintenant;
        double debut;
    };
    const double premier = InfosBase().DateDebutAnnee, dernier = InfosBase().DateFinAnnee;
    const Cas cas[] = {
        {Date(2024, 11, 14) + 0.75, Date(2024, 11, 14)}, // today, its whole day
        {Date(2024, 8, 1), premier},                     // before the year: its first day
        {Date(2025, 9, 20), premier},                    // after it
        {dernier - 2 + 0.5, dernier - 2},                // a week on passes the last day
    };
    for (const Cas& c : cas) {
        // Replaces the fixture's clock for this pass only.
        TInstallationCrochet horloge(CrochetsDesSessionsConseil().Maintenant,
                                     std::function<double()>([&] { return c.maintenant; }));
        TSessionConseil s;
        // Fills the record with a value no field should keep, so that one the initialisation
        // forgets shows up.
        std::memset(&s, 0xAB, sizeof s);
        InitialiserSessionConseil(s);
        EXPECT_EQ(s.DateDebut, c.debut) << DateToStr(c.maintenant);
        // The end is a week after the start even when that passes the year's last day: in the last
        // case 29 August gives 5 September.
        EXPECT_EQ(s.DateFin, c.debut + 7);
        EXPECT_EQ(s.PlaceRelativeAVok, 16);
        EXPECT_EQ(s.PlacesParSequence, 2);
        EXPECT_EQ(s.DureeParJour, 4);
        // One day's worth of places, equal to DureeParJour, although the session has no day yet.
        EXPECT_EQ(s.PlacesDansSession, 4);
        EXPECT_EQ(s.DureeParDefaut, 2);
        EXPECT_EQ(s.JoursDansSession, 0);
        EXPECT_EQ(s.NbMaxConseils, 0);
        EXPECT_EQ(s.Reserve, 0);
        EXPECT_EQ(s.PeriodeSessionConseil, PeriodeSessionParDefaut());
        EXPECT_EQ(s.Libelle[0], 0u);
    }
}

TEST_F(SessionsConseilTest, PlacesLieOnOpenDaysFromTheFirstDate)
{
    // From Thursday 14 November to Tuesday 19 November: four open days of four places.
    Session("Trimestre 1", Date(2024, 11, 14), Date(2024, 11, 19));
    // Thursday, Friday, Monday and Tuesday at 4 places a day make 16 places.
    ASSERT_TRUE(ChangerJoursSessionConseilCourante(4, 16));
    EXPECT_EQ(JourDePlaceSessionCourante(0), 0);
    // Days are ranked from 0: place 9 divided by 4 places a day gives rank 2, the Monday.
    EXPECT_EQ(JourDePlaceSessionCourante(9), 2);
    EXPECT_EQ(DateDuJourSessionCourante(0), Date(2024, 11, 14));
    EXPECT_EQ(DateDuJourSessionCourante(2), Date(2024, 11, 18)); // over the weekend
    std::vector<double> jours;
    EXPECT_EQ(JoursOuvresDeSession(Numero(), jours), 4);
    EXPECT_EQ(jours, (std::vector<double>{Date(2024, 11, 14), Date(2024, 11, 15), Date(2024, 11, 18),
                                          Date(2024, 11, 19)}));
    // An unknown session gives -1, which a caller can tell from a session without open days.
    EXPECT_EQ(JoursOuvresDeSession(999, jours), -1);
    // A sequence lasts 1/24 of a day and holds two places, so a place lasts 1/48, or 30 minutes.
    EXPECT_DOUBLE_EQ(DureeDePlaceDeSessionCourante(), 1.0 / 48);
    EXPECT_EQ(PlacesDansSessionDe(Numero()), 16);

    // The workgroup's current session; none once it is deleted.
    EXPECT_EQ(SessionConseilCourante(), 0u);
    // This choice is separate from the table's current record, on which the other calls work; here
    // both are the same session.
    FixerSessionConseilCourante(Numero());
    EXPECT_EQ(SessionConseilCourante(), Numero());
    // An unknown number clears the choice instead of leaving the previous one.
    FixerSessionConseilCourante(999);
    EXPECT_EQ(SessionConseilCourante(), 0u);
    const uint32_t s = Numero();
    FixerSessionConseilCourante(s);
    ASSERT_TRUE(SupprimerSessionConseilCourante());
    EXPECT_EQ(SessionConseilCourante(), 0u);
}

TEST_F(SessionsConseilTest, NamesAreUniqueWithoutCase)
{
    const uint32_t t1 = Session("Trimestre 1", Date(2024, 11, 14), Date(2024, 11, 19));
    // The dates and counts differ from those of the first session: the name alone causes the
    // refusal.
    EXPECT_FALSE(CreerSessionConseil("TRIMESTRE 1", 16, 2, Date(2024, 12, 2), Date(2024, 12, 6), 4, 5, 20));
    Session("Trimestre 2", Date(2025, 3, 10), Date(2025, 3, 14));
    EXPECT_EQ(IdentSessionConseil(Numero()), 2u); // the refusal consumed no Ident
    EXPECT_FALSE(RenommerSessionConseilCourante("trimestre 1"));
    EXPECT_EQ(LibelleSessionConseilCourante(), "Trimestre 2");
    EXPECT_TRUE(RenommerSessionConseilCourante("Conseils du deuxième trimestre"));
    // Cut at 20 characters, not bytes: è takes two bytes in UTF-8, so the name kept is 21 bytes
    // long.
    EXPECT_EQ(LibelleSessionConseilCourante(), "Conseils du deuxième");
    // The search cuts its text in the same way and matches È with è.
    EXPECT_TRUE(ChercherSessionConseilDeLibelle("CONSEILS DU DEUXIÈME TRIMESTRE"));
    EXPECT_EQ(SessionConseilDIdent(1), t1);
    EXPECT_EQ(NombreSessionsConseil(), 2u);
}

TEST_F(SessionsConseilTest, TheSessionsOfADeletedPeriodMoveToTheDefaultOne)
{
    ASSERT_TRUE(CreerPeriodeSessionConseil("Examens"));
    // Kept at once, as the number is read from the periods' current record.
    const uint32_t examens = XiNumeroCourant(PeriodesSessionConseil::Courant());
    const uint32_t s1 = Session("Brevet blanc", Date(2025, 1, 6), Date(2025, 1, 10));
    ASSERT_TRUE(ChangerPeriodeSessionConseilCourante(examens));
    EXPECT_FALSE(ChangerPeriodeSessionConseilCourante(999));
    EXPECT_EQ(TextePeriodeSessionCourante(), "Examens");
    ASSERT_TRUE(LirePeriodeSessionConseil(examens));
    // A user's period with a session gives 2, where a predefined period without one gives 1 in the
    // test of the periods.
    EXPECT_EQ(EtatPeriodeSessionConseilCourante(3), 2u);
    ASSERT_TRUE(SupprimerPeriodeSessionConseilCourante(false));
    EXPECT_EQ(PeriodeDeSessionConseil(s1), PeriodeSessionParDefaut());

    // Without a default period (its name no longer the key's translation, as after a change of language) a
    // period sessions belong to is kept, and so is the session's period.
    ASSERT_TRUE(CreerPeriodeSessionConseil("Examens"));
    const uint32_t examens2 = XiNumeroCourant(PeriodesSessionConseil::Courant());
    ASSERT_TRUE(LireSessionConseil(s1));
    ASSERT_TRUE(ChangerPeriodeSessionConseilCourante(examens2));
    ASSERT_TRUE(LirePeriodeSessionConseil(PeriodeSessionParDefaut()));
    // Deleting the default period is possible here because the only session belongs to "Examens".
    ASSERT_TRUE(SupprimerPeriodeSessionConseilCourante(true));
    // Five other predefined periods remain, but none takes over as the default.
    ASSERT_EQ(PeriodeSessionParDefaut(), 0u);
    ASSERT_TRUE(LirePeriodeSessionConseil(examens2));
    EXPECT_FALSE(SupprimerPeriodeSessionConseilCourante(false));
    // True lifts the protection of predefined periods but not this refusal, which keeps the
    // session from pointing to a period that is gone.
    EXPECT_FALSE(SupprimerPeriodeSessionConseilCourante(true));
    EXPECT_EQ(PeriodeDeSessionConseil(s1), examens2);
}

// The tables built on the sessions are not built yet: steps of this test stand in for them.
TEST_F(SessionsConseilTest, ADeletionRunsTheStepsOfWhatHangsOnTheSession)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 11, 14), Date(2024, 11, 19));
    std::vector<int32_t> etapes;
    // The steps are registered in another order than the one expected below: they must run by
    // rank, not by order of registration.
    for (int32_t rang : {RangSuppressionSessionConseil::IndisponibilitesParticipants, RangSuppressionSessionConseil::Conseils,
                         RangSuppressionSessionConseil::Horaires, RangSuppressionSessionConseil::CoursGenants})
        cadre::InscrireEtapeSuppression(TableSessionConseil, rang, [&etapes, rang, s](uint32_t n) {
            // Each step is given the number of the session being deleted, so that it can find what
            // depends on it.
            EXPECT_EQ(n, s);
            etapes.push_back(rang);
        });
    ASSERT_TRUE(LireSessionConseil(s));
    ASSERT_TRUE(SupprimerSessionConseilCourante());
    EXPECT_EQ(etapes, (std::vector<int32_t>{RangSuppressionSessionConseil::Conseils, RangSuppressionSessionConseil::CoursGenants,
                                            RangSuppressionSessionConseil::Horaires,
                                            RangSuppressionSessionConseil::IndisponibilitesParticipants}));
    EXPECT_FALSE(ExisteSessionConseil(s));
}

TEST_F(SessionsConseilTest, TheDatesOfTheYearClipSessionsAtBothEnds)
{
    // Ends before the new first day, 16 September, so nothing of it is left to keep.
    const uint32_t avant = Session("Avant", Date(2024, 9, 2), Date(2024, 9, 6));
    const uint32_t longue = Session("Longue", Date(2024, 9, 9), Date(2025, 6, 27));
    const uint32_t dedans = Session("Dedans", Date(2024, 12, 2), Date(2024, 12, 6));
    // Five days of 4 places, counts that must come through the change untouched as both dates lie
    // inside the new year.
    ASSERT_TRUE(ChangerJoursSessionConseilCourante(5, 20));
    const uint32_t bord = Session("Bord", Date(2025, 6, 16), Date(2025, 6, 27));
    // Begins on 23 June, after the new last day, 20 June, and is deleted, while "Bord", begun on
    // 16 June, is only shortened.
    const uint32_t apres = Session("Après", Date(2025, 6, 23), Date(2025, 6, 30));
    EXPECT_TRUE(ExisteSessionChevauchantBorne(Date(2024, 9, 16), Date(2025, 6, 20)));
    EXPECT_TRUE(ExisteSessionHorsDates(Date(2024, 9, 16), Date(2025, 6, 20)));
    // With the year's present dates as bounds, no session lies outside.
    EXPECT_FALSE(ExisteSessionHorsDates(Date(2024, 9, 2), Date(2025, 8, 31)));
    // The year's new dates, through the change the settings make.
    AppliquerNouvellesDates(Date(2024, 9, 16), Date(2025, 6, 20));
    EXPECT_FALSE(ExisteSessionConseil(avant));
    EXPECT_FALSE(ExisteSessionConseil(apres));
    ASSERT_TRUE(LireSessionConseil(bord));
    EXPECT_EQ(Courante().DateDebut, Date(2025, 6, 16));
    EXPECT_EQ(Courante().DateFin, Date(2025, 6, 20));
    ASSERT_TRUE(LireSessionConseil(longue));
    EXPECT_EQ(Courante().DateDebut, Date(2024, 9, 16));
    EXPECT_EQ(Courante().DateFin, Date(2025, 6, 20)); // the end clipped too
    // From Monday 16 September to Friday 20 June there are 40 weeks of five open days: 200 days,
    // and 800 places at 4 a day. The session was created with no days, so the clipping counts them
    // afresh.
    EXPECT_EQ(Courante().JoursDansSession, 40 * 5);
    EXPECT_EQ(Courante().PlacesDansSession, 40 * 5 * 4);
    ASSERT_TRUE(LireSessionConseil(dedans));
    EXPECT_EQ(Courante().DateDebut, Date(2024, 12, 2));
    EXPECT_EQ(Courante().JoursDansSession, 5);
}

TEST_F(SessionsConseilTest, ANewSchoolYearShiftsSessionsAndKeepsThoseOfOneDay)
{
    // 364 days are exactly 52 weeks, so the weekday is kept: Tuesday 3 December 2024 becomes
    // Tuesday 2 December 2025.
    const uint32_t unJour = Session("Un jour", Date(2024, 12, 3), Date(2024, 12, 3));
    // Shifted, it would begin on 24 August 2026, after the new year ends on 30 June.
    const uint32_t fin = Session("Fin", Date(2025, 8, 25), Date(2025, 8, 29));
    const uint32_t passe = Session("Passe", Date(2025, 8, 29), Date(2025, 9, 5));
    // The year now begins on Monday 1 September 2025 (364 days later) and ends on 30 June 2026, through the
    // change of year the settings make.
    const double anciennePremiere = InfosBase().DateDebutAnnee, ancienneDerniere = InfosBase().DateFinAnnee;
    TypeChangementAnnee changement;
    // The settings are overwritten here, which is why the old first and last days are read
    // beforehand: the change of year is given both the old dates and the new ones.
    changement.DateDebut = InfosBase().DateDebutAnnee = Date(2025, 9, 1);
    changement.DateFin = InfosBase().DateFinAnnee = Date(2026, 6, 30);
    changement.DepositionnerConseils = false;
    ChangerAnneeScolaire(changement, anciennePremiere, ancienneDerniere);
    ASSERT_TRUE(LireSessionConseil(unJour));
    EXPECT_EQ(Courante().DateDebut, Date(2025, 12, 2));
    EXPECT_EQ(Courante().DateFin, Date(2025, 12, 2));
    // Created with no days, the session has them counted during the shift: one day, hence 4
    // places.
    EXPECT_EQ(Courante().JoursDansSession, 1);
    EXPECT_EQ(Courante().PlacesDansSession, 4);
    EXPECT_FALSE(ExisteSessionConseil(fin)); // shifted past the new last day
    EXPECT_FALSE(ExisteSessionConseil(passe));
    // With both flags false nothing is carried over, and the one session still there goes too.
    DecalerSessionsConseil(false, false, InfosBase().DateDebutAnnee);
    EXPECT_EQ(NombreSessionsConseil(), 0u);
}

TEST_F(SessionsConseilTest, EachChangeRunsUnderItsTreatment)
{
    vok::test::TraitementsEnregistres creation;
    Session("Trimestre 1", Date(2024, 11, 14), Date(2024, 11, 19));
    EXPECT_EQ(creation.noms.back(), "CM_CREER_SESSIONCONSEIL");
    ASSERT_TRUE(CreerPeriodeSessionConseil("Examens"));
    const uint32_t examens = XiNumeroCourant(PeriodesSessionConseil::Courant());
    // The steps all act on the same current session, one after the other, so the deletion has to
    // come last.
    vok::test::VerifierTraitements({
        {[] { return RenommerSessionConseilCourante("Trimestre premier"); }, "CM_MODIFIER_LIBELLE_SESSIONCONSEIL"},
        {[] { return ChangerDatesSessionConseilCourante(EncodeDate(2024, 11, 18), EncodeDate(2024, 11, 22)); },
         "CM_MODIFIER_DATES_SESSIONCONSEIL"},
        {[] { return ChangerJoursSessionConseilCourante(5, 20); }, "CM_MODIFIER_JOURSETPLACESDANSSESSION_SESSIONCONSEIL"},
        {[&] { return ChangerPeriodeSessionConseilCourante(examens); }, "CM_MODIFIER_PERIODESESSIONCONSEIL_SESSIONCONSEIL"},
        {[] { return SupprimerSessionConseilCourante(); }, "CM_SUPPRIMER_SESSIONCONSEIL"},
    });
}

TEST_F(SessionsConseilTest, RecordsGoThroughTheBaseFileByteForByte)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 11, 14), Date(2024, 11, 19));
    ASSERT_TRUE(ChangerJoursSessionConseilCourante(4, 16));
    // Written straight into the buffer; the three fields reach the table with the XiModifier
    // below.
    Courante().NbMaxConseils = 3;
    Courante().DureeParDefaut = 3;
    Courante().Reserve = -7; // carried, never set by the program
    ASSERT_TRUE(XiModifier(&Courante()));
    // The file stores the period's Ident; its number belongs to the table in memory.
    const uint32_t periode = IdentPeriodeSessionConseil(PeriodeDeSessionConseil(s));
    // Ident at 0, length of the name at 4, name from 5, dates as doubles at 32 and 40, nine 32-bit
    // words from 48 to 83. The rest stays zero, and the search compares it too.
    std::array<uint8_t, 88> attendu{};
    octets::PutU32(&attendu[0], 1);
    attendu[4] = 11;
    std::memcpy(&attendu[5], "Trimestre 1", 11);
    octets::PutDouble(&attendu[32], Date(2024, 11, 14));
    octets::PutDouble(&attendu[40], Date(2024, 11, 19));
    // In file order: PlaceRelativeAVok, PlacesParSequence, DureeParJour, JoursDansSession,
    // PlacesDansSession, DureeParDefaut, the period, Reserve, NbMaxConseils. The period is
    // therefore at 48 + 6 * 4 = 72 and NbMaxConseils at 80.
    const int32_t mots[] = {16, 2, 4, 4, 16, 3, int32_t(periode), -7, 3};
    for (size_t i = 0; i < std::size(mots); ++i)
        octets::PutU32(&attendu[48 + 4 * i], uint32_t(mots[i]));
    InfosBase().NombreJours = 5;
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    const auto trouve = std::search(image.begin(), image.end(), attendu.begin(), attendu.end());
    ASSERT_NE(trouve, image.end());

    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherSessionConseilDIdent(1));
    EXPECT_EQ(Courante().Reserve, -7);
    EXPECT_EQ(Courante().NbMaxConseils, 3);
    EXPECT_EQ(Courante().DateFin, Date(2024, 11, 19));
    EXPECT_EQ(IdentPeriodeSessionConseil(Courante().PeriodeSessionConseil), periode);
    EXPECT_EQ(LibelleSessionConseilCourante(), "Trimestre 1");

    // A session naming a period that is gone does not load; a name's length byte is kept to its field.
    octets::PutU32(&*(trouve + 72), 999);
    RecreerToutesLesTables();
    // The base as a whole still loads: the session is left out and the loss appears only in the
    // reports.
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreSessionsConseil(), 0u);
    EXPECT_EQ(rapports, std::vector<std::string>{"SESSIONCONSEIL 1/0"});

    // Bases before major 12: 80 bytes, no limit of councils.
    std::array<uint8_t, 88> lu = attendu;
    // Past the 20 characters of the field; the length read at the end of the test must be 20.
    lu[4] = 200;
    cadre::EtatTable& etat = *cadre::Etat(TableSessionConseil);
    TypeVersion version;
    version.Majeure = 11;
    TSessionConseil article{};
    const cadre::Disposition& avant12 = cadre::DispositionPourVersion(TableSessionConseil, version);
    EXPECT_EQ(avant12.taille, 80u);
    // Reads the first 80 bytes of the same record: Reserve, at 76, is still there, but the 3
    // stored at 80 is outside this layout, so the limit stays 0.
    ASSERT_TRUE(cadre::LireArticle(TableSessionConseil, etat, avant12, lu.data(), &article, 0));
    EXPECT_EQ(article.NbMaxConseils, 0);
    EXPECT_EQ(article.Reserve, -7);
    EXPECT_EQ(article.Libelle[0], 20u);
}

TEST_F(SessionsConseilTest, OlderStreamsOfSessions)
{
    // The periods of the stream first, then the sessions of forms A (before 6.1.2) and B (up to major 9).
    auto sessionFlux = [](const std::string& nom, bool avecPeriode, uint32_t periode) {
        // No Ident here: the name takes bytes 0 to 20, the dates are at 24 and 32 and six words
        // start at 40. The period, when present, sits at 64 and pushes the last word from 64 to
        // 68.
        std::vector<uint8_t> r(avecPeriode ? 72 : 68, 0);
        r[0] = uint8_t(nom.size());
        std::memcpy(&r[1], nom.data(), nom.size());
        octets::PutDouble(&r[24], EncodeDate(2004, 12, 6));
        octets::PutDouble(&r[32], EncodeDate(2004, 12, 10));
        const int32_t mots[] = {16, 2, 4, 5, 20, 2};
        for (size_t i = 0; i < std::size(mots); ++i)
            octets::PutU32(&r[40 + 4 * i], uint32_t(mots[i]));
        if (avecPeriode)
            octets::PutU32(&r[64], periode);
        octets::PutU32(&r[avecPeriode ? 68 : 64], 5);
        return r;
    };
    EnteteBaseCourante() = TypeVersion{};
    EnteteBaseCourante().Majeure = 9;
    RecreerToutesLesTables();
    // Brings in the six predefined periods, so that a period's rank in the stream differs from its
    // number in the table.
    InitialiserToutesLesTables();
    DetruireTranslations();
    InitialiserTranslations();
    std::vector<uint8_t> periodes(21, 0);
    periodes[0] = 5;
    std::memcpy(&periodes[1], "Bilan", 5);
    TFluxAncienFormat fluxPeriodes(periodes);
    LirePeriodesSessionConseilDeFlux(fluxPeriodes, 1, true);
    std::vector<uint8_t> flux;
    // "Bilan" is rank 1 of the stream but the seventh period of the table. A session naming 1 must
    // reach "Bilan" and not the first predefined period, and one naming 7 must not reach "Bilan",
    // since the stream has no seventh period.
    for (const auto& r : {sessionFlux("Noël", true, 1), sessionFlux("Pâques", true, 7)})
        flux.insert(flux.end(), r.begin(), r.end());
    TFluxAncienFormat lecture(flux);
    LireSessionsConseilDeFlux(lecture, 2, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreSessionsConseil(), 2u);
    // Ranks in the stream, turned into table numbers in place by the two translations below.
    uint32_t noel = 1, paques = 2;
    ASSERT_TRUE(AppliquerTranslation(noel, ContexteTable("SESSIONCONSEIL")));
    ASSERT_TRUE(AppliquerTranslation(paques, ContexteTable("SESSIONCONSEIL")));
    EXPECT_EQ(LibellePeriodeSessionConseil(PeriodeDeSessionConseil(noel)), "Bilan");
    EXPECT_EQ(PeriodeDeSessionConseil(paques), PeriodeSessionParDefaut()); // rank 7 read no period
    ASSERT_TRUE(LireSessionConseil(noel));
    EXPECT_EQ(Courante().DateDebut, EncodeDate(2004, 12, 6));
    EXPECT_EQ(Courante().PlacesDansSession, 20);
    EXPECT_EQ(Courante().Reserve, 5);
    EXPECT_EQ(Courante().NbMaxConseils, 0);

    // Form C, from major 10: the records of the base file, Idents kept.
    EnteteBaseCourante().Majeure = 10;
    std::array<uint8_t, 88> c{};
    ASSERT_TRUE(LireSessionConseil(noel));
    // Changed in the buffer only, to write the record from it: without XiModifier the session in
    // the table keeps its own Ident.
    Courante().Ident = 40;
    cadre::EcrireArticle(TableSessionConseil, *cadre::Etat(TableSessionConseil), &Courante(), c.data());
    // The first letter of the name follows the 4 bytes of the Ident and the length byte; the same
    // name would be refused as a duplicate.
    c[5] = 'X'; // another name
    TFluxAncienFormat lectureC(c);
    LireSessionsConseilDeFlux(lectureC, 1, true);
    ASSERT_TRUE(ChercherSessionConseilDIdent(40));
    EXPECT_EQ(Courante().Reserve, 5);
    EXPECT_EQ(IdentPeriodeSessionConseil(Courante().PeriodeSessionConseil), IdentPeriodeSessionConseil(PeriodeDeSessionConseil(noel)));

    // Form A, without a period: the default one; a name already there stops the load.
    EnteteBaseCourante().Majeure = 6;
    // The other parts of the version are still as the reset above left them, so this counts as
    // before 6.1.2 and the records have 68 bytes, without a period.
    const std::vector<uint8_t> a = sessionFlux("Juin", false, 0);
    TFluxAncienFormat lectureA(a);
    LireSessionsConseilDeFlux(lectureA, 1, true);
    ASSERT_TRUE(ChercherSessionConseilDeLibelle("Juin"));
    EXPECT_EQ(Courante().PeriodeSessionConseil, PeriodeSessionParDefaut());
    EXPECT_EQ(Courante().Reserve, 5);
    TFluxAncienFormat encore(a);
    EXPECT_THROW(LireSessionsConseilDeFlux(encore, 1, true), EReadVokError);
    ErreurChargement() = false;
    TFluxAncienFormat court(a);
    // Two records need 136 bytes and the stream holds 68.
    EXPECT_THROW(LireSessionsConseilDeFlux(court, 2, true), EReadVokError);
    ErreurChargement() = false;
    // "Noël", "Pâques", the renamed copy and "Juin": the two loads that failed added nothing.
    EXPECT_EQ(NombreSessionsConseil(), 4u);
}

TEST_F(SessionsConseilTest, AMergeFindsAFreeNameAndConvertsThePlaceLength)
{
    // The source's sequence length and places on one side, the places a day expected after the
    // merge on the other, and whether the session must be listed as changed.
    struct Cas {
        int32_t minutesSource;
        int32_t placesParSequence;
        int32_t dureeParJour;
        int32_t dureeParJourFusionnee;
        bool modifiee;
    };
    // 55-minute sequences at step 2 into 60-minute ones (m = 27, M = 60): k stays 2, the session is marked
    // changed, its two sequences a day now one; the same length: unchanged.
    const Cas cas[] = {{55, 2, 4, 2, true}, {60, 2, 4, 4, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.minutesSource);
        // Each case starts from empty tables, or the names merged in the first would be taken in
        // the second.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        Session("Conseil", Date(2024, 11, 14), Date(2024, 11, 19));
        // Occupies the first name the merge would try. The session merged below ends as
        // "Conseil_2_3": the next suffix goes after the name already tried.
        Session("Conseil_2", Date(2024, 12, 2), Date(2024, 12, 6));
        const int32_t autre = Slot + 1;
        {
            BaseCouranteGuard g(autre);
            // The fixture prepares only its own slot, so the source base needs its grid and its
            // year set by hand.
            Grille(InfosBase());
            InfosBase().DateDebutAnnee = EncodeDate(2024, 9, 2);
            InfosBase().DateFinAnnee = EncodeDate(2025, 8, 31);
            // Minutes over the 1440 of a day, written after Grille because that sets one hour.
            InfosBase().DureeHeure = c.minutesSource / 1440.0;
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            ASSERT_TRUE(CreerSessionConseil("Conseil", 16, c.placesParSequence, EncodeDate(2024, 11, 30),
                                            EncodeDate(2024, 12, 6), c.dureeParJour, 5, 20));
        }
        TDonneesFusion donnees;
        InitialiserOptionsFusion(donnees.Options);
        TypeTransfertBases transfert;
        transfert.Source = autre;
        transfert.Destination = Slot;
        transfert.PhaseDemandee = 3;
        transfert.Donnees = &donnees;
        InitialiserTranslations();
        // Periods are merged before sessions, because a merged session finds its period through
        // the translations this step leaves.
        ASSERT_TRUE(cadre::Fusionner(TablePeriodeSessionConseil, *BasesOuvertes()[autre]->ChercherTable("PERIODESESSIONCONSEIL"),
                                     *BaseCourante()->ChercherTable("PERIODESESSIONCONSEIL"), transfert));
        ASSERT_TRUE(cadre::Fusionner(TableSessionConseil, *BasesOuvertes()[autre]->ChercherTable("SESSIONCONSEIL"),
                                     *BaseCourante()->ChercherTable("SESSIONCONSEIL"), transfert));
        ASSERT_TRUE(ChercherSessionConseilDeLibelle("Conseil_2_3"));
        EXPECT_EQ(Courante().PlacesParSequence, 2);
        // In the first case 4 places of 27.5 minutes make 110 minutes a day, which hold one whole
        // sequence of 60 minutes: 2 places.
        EXPECT_EQ(Courante().DureeParJour, c.dureeParJourFusionnee);
        // Saturday 30 November moved to the next open day.
        EXPECT_EQ(Courante().DateDebut, EncodeDate(2024, 12, 2));
        EXPECT_EQ(Courante().JoursDansSession, 5);
        // Recounted from the days and the new length: 10 places in the first case, 20 in the
        // second, where nothing was converted.
        EXPECT_EQ(Courante().PlacesDansSession, 5 * c.dureeParJourFusionnee);
        uint32_t position = 0;
        // The options carry the sorted list of sessions the merge altered; the session is in it
        // only when the sequence lengths differ.
        EXPECT_EQ(ChercherDansListeTriee(Numero(), donnees.Options.SessionsConseils, position), c.modifiee);
        LibererOptionsFusion(donnees.Options);
        DetruireTranslations();
    }
}

TEST_F(SessionsConseilTest, TheCheckGivesALostPeriodTheDefaultOneOrDeletesTheSession)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 11, 14), Date(2024, 11, 19));
    // Written through the buffer because ChangerPeriodeSessionConseilCourante refuses a period
    // that does not exist.
    Courante().PeriodeSessionConseil = 999;
    ASSERT_TRUE(XiModifier(&Courante()));
    vok::test::MessagesEnregistres boite;
    // With false as first argument the check reports the fault and leaves the session alone, so
    // the next run finds it again.
    EXPECT_FALSE(VerifierTableSessionsConseil(false, true));
    const std::string trace = "SessionConseil : N°" + std::to_string(s) + ";";
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroPeriodeSessionConseil incorrect pour la sessionConseil " + trace});
    boite.Effacer();
    // The result tells whether the table was found sound, not whether it was corrected: false on
    // the run that repairs, true on the one after.
    EXPECT_FALSE(VerifierTableSessionsConseil(true, true));
    EXPECT_EQ(PeriodeDeSessionConseil(s), PeriodeSessionParDefaut());
    EXPECT_TRUE(VerifierTableSessionsConseil(true, true));

    // Without a default period the session goes.
    ASSERT_TRUE(LireSessionConseil(s));
    Courante().PeriodeSessionConseil = 999;
    ASSERT_TRUE(XiModifier(&Courante()));
    ASSERT_TRUE(LirePeriodeSessionConseil(PeriodeSessionParDefaut()));
    // The only session names 999, so no session belongs to the default period and its deletion is
    // accepted.
    ASSERT_TRUE(SupprimerPeriodeSessionConseilCourante(true));
    boite.Effacer();
    EXPECT_FALSE(VerifierTableSessionsConseil(true, true));
    // The fault is reported first, then the failure to correct it, and the session is deleted.
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroPeriodeSessionConseil incorrect pour la sessionConseil " + trace,
                                                        "Correction impossible pour la sessionConseil " + trace}));
    EXPECT_FALSE(ExisteSessionConseil(s));
}

TEST_F(SessionsConseilTest, DumpsFollowTheirFormat)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 11, 14), Date(2024, 11, 19));
    const uint32_t p = PeriodeDeSessionConseil(s);
    // All fields but bit 1, the position. The text "fin" closes the session's own line; the
    // attached period follows on the next one, two spaces further in and without fields.
    EXPECT_EQ(TracerSessionConseil(s, ~uint64_t(0) & ~uint64_t(2), "fin", 0, true, true),
              "SessionConseil : N°" + std::to_string(s) + "; Ident = 1; Libelle = 'Trimestre 1'; DateDebut = " +
                  DateToStr(Date(2024, 11, 14)) + "; DateFin = " + DateToStr(Date(2024, 11, 19)) +
                  "; PlaceRelativeAVok = 16; PlacesParSequence = 2; DureeParJour = 4; JoursDansSession = 0; "
                  "PlacesDansSession = 0; DureeParDefaut = 2; NbMaxConseils = 0; PeriodeSessionConseil = 1; fin\r\n"
                  "  PeriodeSessionConseil");
    // Bit 13 alone picks the period, shown by its number.
    EXPECT_EQ(TracerSessionConseil(s, uint64_t(1) << 13), "SessionConseil : PeriodeSessionConseil = " + std::to_string(p) + ";");
    EXPECT_EQ(TracerSessionConseil(77, 1, "x", 4), "    SessionConseil N°77 inconnu x");
}

TEST_F(SessionsConseilTest, AMalformedSessionIsRefusedNamingTheFileTheTableAndTheField)
{
    Session("Trimestre 1", Date(2024, 11, 14), Date(2024, 11, 19));
    // The second record is the one damaged, so the load has to get past a sound one before it
    // meets the fault.
    Session("Trimestre 2", Date(2025, 3, 10), Date(2025, 3, 14));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The length byte and first letters shared by both names: the first match is "Trimestre 1" and
    // the next one "Trimestre 2".
    std::array<uint8_t, 5> debut{};
    debut[0] = 11;
    std::memcpy(&debut[1], "Trim", 4);
    struct Cas {
        size_t position;
        double valeur; // a double for the dates, 32 bits for the others
        const char* champ;
    };
    // Each case spoils one field and leaves the others valid, so the field named in the refusal
    // can only be that one. A NaN compares false with any bound, so a plain test for too small or
    // too large lets it through.
    const Cas cas[] = {
        {32, std::nan(""), "DateDebut"},
        {40, 4e6, "DateFin"}, // past the year 9999
        {52, 0, "PlacesParSequence"},
        {56, -4, "DureeParJour"},
        {60, 20000, "JoursDansSession"},
        {64, 100000, "PlacesDansSession"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        std::vector<uint8_t> abime = image;
        // The second session's record (Ident 2).
        auto r = std::search(abime.begin(), abime.end(), debut.begin(), debut.end());
        r = std::search(r + 1, abime.end(), debut.begin(), debut.end());
        ASSERT_NE(r, abime.end());
        // The match starts at the length byte, 4 bytes into the record, after the Ident.
        const auto enregistrement = r - 4;
        // Only the dates take 8 bytes. The others pass through int32_t so that -4 is stored as a
        // signed value; converting a negative double directly to an unsigned type is undefined.
        if (c.position == 32 || c.position == 40)
            octets::PutDouble(&*(enregistrement + long(c.position)), c.valeur);
        else
            octets::PutU32(&*(enregistrement + long(c.position)), uint32_t(int32_t(c.valeur)));
        RecreerToutesLesTables();
        EXPECT_FALSE(BaseCourante()->ChargerOctets(abime));
        const std::string texte = TexteRefusBase(BaseCourante()->Refus, "Conseils.vok");
        for (const std::string& attendu : {std::string("Conseils.vok"), std::string("SESSIONCONSEIL"), "«\u00a0" + std::string(c.champ) + "\u00a0»"})
            EXPECT_NE(texte.find(attendu), std::string::npos) << texte;

        // The same record in the stream of a base of version 10: refused before it is added.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        EnteteBaseCourante().Majeure = 10;
        // A view on the damaged copy, not a copy of it: abime has to live as long as the stream is
        // read.
        TFluxAncienFormat flux(std::span<const uint8_t>(&*enregistrement, 88));
        try {
            LireSessionsConseilDeFlux(flux, 1, true);
            // Reached only if the load does not throw; it marks the case as failed and lets the
            // remaining ones run.
            ADD_FAILURE() << "lu";
        } catch (const EReadVokError& e) {
            EXPECT_NE(std::string(e.what()).find(c.champ), std::string::npos) << e.what();
        }
        ErreurChargement() = false;
        EXPECT_EQ(NombreSessionsConseil(), 0u);
        // Puts the header back to the program's own version, as the next case loads a base file
        // and not an old stream.
        EnteteBaseCourante() = TypeVersion{};
        InitialiserVersionDuProgramme(EnteteBaseCourante());
    }
}

} // namespace test_sessions_conseil
