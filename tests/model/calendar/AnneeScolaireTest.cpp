/*
 * Checks the date arithmetic of the school year on slot 0, whose year the fixture resets before
 * each test to the 52 weeks that start on Monday 2 September 2024. Dates are doubles that count
 * days, so Lundi + 7 is the next Monday and a fraction is a time of day. Some tests replace hooks,
 * for the list of holidays or for the steps run when the dates change, through objects that put
 * the former ones back at the end of their scope.
 */
#include "model/calendar/AnneeScolaire.h"

#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

namespace {

// Monday 2 September 2024.
const double Lundi = EncodeDate(2024, 9, 2);

class AnneeScolaireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TypeInfosBase& infos = InfosBase(0);
        infos.PremierJour = 2; // Monday
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.DateDebutAnnee = Lundi;
        // 363 is 52 * 7 - 1, the Sunday that closes week 52.
        infos.DateFinAnnee = Lundi + 363;
    }
};

TEST_F(AnneeScolaireTest, DatesAlignedOnWholeWeeksOfAtMost52)
{
    EXPECT_EQ(DebutDeSemaine(Lundi + 2), Lundi); // a Wednesday
    EXPECT_EQ(DebutDeSemaine(Lundi), Lundi);
    EXPECT_EQ(FinDeSemaine(Lundi + 2), Lundi + 6);
    EXPECT_EQ(FinDeSemaine(Lundi + 2, 1), Lundi + 5); // weeks from Sunday end on Saturday

    TypeInfosBase& infos = InfosBase(0);
    infos.DateDebutAnnee = Lundi + 2;
    infos.DateFinAnnee = Lundi + 2 + 400;
    AlignerDatesAnnee();
    EXPECT_EQ(infos.DateDebutAnnee, Lundi);
    EXPECT_EQ(infos.DateFinAnnee, Lundi + 363);
    EXPECT_EQ(NombreSemainesAnnee(), 52);

    infos.DateDebutAnnee = Lundi + 2;
    infos.DateFinAnnee = Lundi + 2 + 100;
    // The end is Lundi + 102, inside week 15, so it moves forward to that week's Sunday, Lundi +
    // 104.
    AlignerDatesAnnee();
    EXPECT_EQ(infos.DateDebutAnnee, Lundi);
    EXPECT_EQ(infos.DateFinAnnee, FinDeSemaine(Lundi + 102));
    EXPECT_EQ(DayOfWeek(infos.DateFinAnnee), 1);
}

TEST_F(AnneeScolaireTest, WeekNumbersCountFromTheFirstDate)
{
    EXPECT_EQ(SemaineDeLaDate(Lundi), 1);
    EXPECT_EQ(SemaineDeLaDate(Lundi + 6.9), 1);
    EXPECT_EQ(SemaineDeLaDate(Lundi + 7), 2);
    // Before the first date the count rounds down: the seven days before it are week 0 and the
    // eighth is week -1. Rounding towards zero would put Lundi - 1 in week 1.
    EXPECT_EQ(SemaineDeLaDate(Lundi - 1), 0);
    EXPECT_EQ(SemaineDeLaDate(Lundi - 7), 0);
    EXPECT_EQ(SemaineDeLaDate(Lundi - 8), -1);
}

TEST_F(AnneeScolaireTest, DefaultDatesAreTheSchoolYearInProgressOrTheComingOne)
{
    // The switch falls on 1 June: 31 May 2027 still belongs to the year begun in 2026, and the
    // next day already gives September 2027. The last case adds a time of day, which must not
    // count.
    const struct {
        double jour, rentree;
    } cas[] = {
        {EncodeDate(2026, 12, 29), EncodeDate(2026, 9, 1)}, {EncodeDate(2027, 1, 1), EncodeDate(2026, 9, 1)},
        {EncodeDate(2027, 5, 31), EncodeDate(2026, 9, 1)},  {EncodeDate(2027, 6, 1), EncodeDate(2027, 9, 1)},
        {EncodeDate(2026, 8, 31), EncodeDate(2026, 9, 1)},  {EncodeDate(2026, 9, 1), EncodeDate(2026, 9, 1)},
        {EncodeDate(2026, 9, 1) + 0.75, EncodeDate(2026, 9, 1)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RentreeDeLAnneeScolaire(c.jour), c.rentree) << DateToStr(c.jour);

    // The year starts on the first day of the week that holds that 1 September, and holds 52 weeks.
    DatesAnneeParDefaut();
    const TypeInfosBase& infos = InfosBase(0);
    // The result depends on the day the test runs, so it is checked by relations and not by fixed
    // dates. For 1 September 2026, a Tuesday, the year would start on Monday 31 August.
    const double rentree = RentreeDeLAnneeScolaire(Today());
    EXPECT_EQ(DayOfWeek(infos.DateDebutAnnee), 2);
    EXPECT_LE(infos.DateDebutAnnee, rentree);
    EXPECT_GT(infos.DateDebutAnnee + 7, rentree);
    EXPECT_EQ(infos.DateFinAnnee - infos.DateDebutAnnee, 363);
    EXPECT_EQ(LibelleAnneeScolaire(""),
              std::to_string(YearOf(rentree)) + "/" + std::to_string(YearOf(rentree) + 1));
}

TEST_F(AnneeScolaireTest, WindowAndLabel)
{
    // The range 3 to 10 is cut to the window 5 to 8 and then counted from the window's start,
    // which gives 0 to 3. True means that the range lies wholly outside the window, and it is then
    // left unchanged.
    int32_t f = 3, l = 10;
    EXPECT_FALSE(RamenerDansFenetre(f, l, 5, 8));
    EXPECT_EQ(f, 0);
    EXPECT_EQ(l, 3);
    f = 3, l = 10;
    EXPECT_TRUE(RamenerDansFenetre(f, l, 11, 20));
    EXPECT_EQ(f, 3);
    EXPECT_EQ(l, 10);
    EXPECT_EQ(LibelleAnneeScolaire("Année"), "Année 2024/2025");
    EXPECT_EQ(LibelleAnneeScolaire(""), "2024/2025");
}

TEST_F(AnneeScolaireTest, HolidayWeeks)
{
    const double s3 = Lundi + 14; // Monday of week 3
    struct Cas {
        const char* nom;
        std::vector<PlageFeriee> feries;
        std::array<bool, 7> ouvres;
        bool ferie;
    };
    const std::array<bool, 7> lunVen = {true, true, true, true, true, false, false};
    const std::array<bool, 7> marVen = {false, true, true, true, true, false, false};
    // A week counts when the holidays, joined end to end, run without a gap from its first day to
    // its last worked day. A first day that is not worked must be covered too, as the third case
    // shows, while the free Saturday and Sunday need not be.
    const std::vector<Cas> cas = {
        {"Monday to Friday", {{s3, s3 + 4}}, lunVen, true},
        {"Monday to Thursday", {{s3, s3 + 3}}, lunVen, false},
        {"Tuesday to Friday, Monday not worked", {{s3 + 1, s3 + 4}}, marVen, false},
        {"Monday to Friday, Monday not worked", {{s3, s3 + 4}}, marVen, true},
        {"two touching records", {{s3, s3 + 1}, {s3 + 2, s3 + 4}}, lunVen, true},
        {"two records with a worked day between", {{s3, s3 + 1}, {s3 + 3, s3 + 4}}, lunVen, false},
    };
    for (const Cas& c : cas) {
        TypeDomaineHebdomadaire d = CalculerSemainesFeriees(Lundi, Lundi + 363, c.feries, 2, c.ouvres);
        EXPECT_EQ(d.Contient(3), c.ferie) << c.nom;
        EXPECT_EQ(TMethodesDomaine::NombreDeSemaines(d), c.ferie ? 1 : 0) << c.nom;
    }
}

TEST_F(AnneeScolaireTest, WeeksAfterAShortYearAreHolidays)
{
    TInstallationCrochet feries(CrochetsDeLAnneeScolaire().JoursFeries,
                                SourceJoursFeries([] { return std::vector<PlageFeriee>{{Lundi + 7, Lundi + 11}}; }));
    // Called without a list of holidays, the function takes them from the hook, whose Monday to
    // Friday fills week 2. The year ends after 40 weeks, so weeks 41 to 52 are added.
    TypeDomaineHebdomadaire d = CalculerSemainesFeriees(Lundi, Lundi + 40 * 7 - 1);
    TypeDomaineHebdomadaire attendu = TypeDomaineHebdomadaire::DeA(41, 52);
    attendu.Inclure(2);
    EXPECT_EQ(d, attendu);
}

TEST_F(AnneeScolaireTest, ChangeOfDatesRunsTheRegisteredShiftsInOrder)
{
    // Declared before the installations whose functions refer to them, so that they are destroyed
    // after these.
    std::vector<std::string> appels;
    ContexteChangementDates vu;
    TInstallationCrochet feries(CrochetsDeLAnneeScolaire().JoursFeries,
                                SourceJoursFeries([] { return std::vector<PlageFeriee>{{Lundi + 14, Lundi + 18}}; }));
    // Registered out of order on purpose: the steps run in their fixed order.
    TInstallationDecalageSemaines periodes(EtapeChangementDates::Periodes, [&](ContexteChangementDates& c) {
        appels.push_back("periodes");
        vu = c;
    });
    TInstallationDecalageSemaines rencontres(EtapeChangementDates::SessionsRencontres,
                                             [&](ContexteChangementDates&) { appels.push_back("rencontres"); });
    TInstallationDecalageSemaines absences(EtapeChangementDates::SemainesAbsences, [&](ContexteChangementDates&) {
        appels.push_back("absences");
        EXPECT_TRUE(SemainesFeriees(0).Contient(2)) << "holiday weeks stored before the shifts";
    });
    TInstallationDecalageSemaines feriesClippes(EtapeChangementDates::ClipperJoursFeries,
                                                [&](ContexteChangementDates&) { appels.push_back("feries"); });
    TInstallationDecalageSemaines conseils(EtapeChangementDates::SessionsConseils,
                                           [&](ContexteChangementDates&) { appels.push_back("conseils"); });

    // The new dates come first, then the old ones. The context speaks in old week numbers, hence 2
    // as its first week, whereas the holiday at Lundi + 14 moves from old week 3 to new week 2.
    ChangerDatesAnnee(Lundi + 7, Lundi + 363, Lundi, Lundi + 363);
    EXPECT_EQ(appels, (std::vector<std::string>{"feries", "absences", "conseils", "rencontres", "periodes"}));
    EXPECT_EQ(vu.SemainePremiere, 2);
    EXPECT_EQ(vu.SemaineDerniere, 52);
    EXPECT_EQ(vu.SemaineAncienneDerniere, 52);
    // The new year has 51 weeks: week 52 becomes a holiday week, and the holiday falls in week 2.
    TypeDomaineHebdomadaire attendu{};
    attendu.Inclure(2);
    attendu.Inclure(52);
    EXPECT_EQ(SemainesFeriees(0), attendu);
}

TEST_F(AnneeScolaireTest, AStepReplacedForATestComesBackAfterIt)
{
    ASSERT_TRUE(DecalageSemainesInscrit(EtapeChangementDates::Periodes)) << "registered by the start-up";
    {
        // A null function leaves the step unregistered until the end of the block.
        TInstallationDecalageSemaines sans(EtapeChangementDates::Periodes, nullptr);
        EXPECT_FALSE(DecalageSemainesInscrit(EtapeChangementDates::Periodes));
    }
    EXPECT_TRUE(DecalageSemainesInscrit(EtapeChangementDates::Periodes));
}

TEST_F(AnneeScolaireTest, ShiftOfAWeekSet)
{
    TypeDomaineHebdomadaire d{};
    d.Inclure(1);
    d.Inclure(2);
    d.Inclure(10);
    d.Inclure(52);
    TypeDomaineHebdomadaire attendu{};
    attendu.Inclure(1);
    attendu.Inclure(9);
    // Weeks 2 to 51 are kept and renumbered from 1: 2 becomes 1 and 10 becomes 9, while 1 and 52
    // fall outside and are dropped.
    EXPECT_EQ(DecalerDomaine(d, 2, 51), attendu);
    // A full set stays full instead of losing a week at its end to the shift.
    EXPECT_EQ(DecalerDomaine(TypeDomaineHebdomadaire::Toutes(), 2, 51), TypeDomaineHebdomadaire::Toutes());
    // A first date moved back: weeks move up.
    EXPECT_EQ(DecalerDomaine(d, 0, 52), [] {
        TypeDomaineHebdomadaire r{};
        r.Inclure(2);
        r.Inclure(3);
        r.Inclure(11);
        r.Inclure(53);
        return r;
    }());
}

} // namespace
