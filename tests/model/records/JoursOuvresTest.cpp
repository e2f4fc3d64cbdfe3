/*
 * Checks the day arithmetic of a base's week: conversions between calendar days, week indexes and
 * open-day ranks, then steps and counts over dates. Two fixtures fill the settings of slot 4
 * before their tests, one with Wednesday closed, the other with a plain Monday to Friday week.
 * Functions given a day table take the open days from it but still read the first day of the week
 * from the current base. Some tests change the settings midway, so the order of their lines
 * matters.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

namespace {

// Dates are day numbers held in a double: the whole part is the day and the fraction the time, so
// adding 7 gives the next Monday.
constexpr double Lundi = 46272; // 7 September 2026

class JoursOuvresTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{4};

    void SetUp() override
    {
        TypeInfosBase& i = InfosBase(4);
        i.PremierJour = 2; // Monday
        // Index 0 is PremierJour, so index 2 closes Wednesday. Four days are open although
        // NombreJours says 5.
        i.JoursOuvres = {true, true, false, true, true, false, false};
        i.NombreJours = 5;
    }
};

TEST_F(JoursOuvresTest, RanksOfOpenDays)
{
    // Ranks 4 and 5 lie past the four open days; both give 5, the index of a closed Saturday.
    const int32_t jours[] = {0, 1, 3, 4, 5, 5};
    for (int32_t r = 0; r < 6; ++r)
        EXPECT_EQ(JourOuvreDeRang(4, r), jours[r]) << r;
    // The rank counts the open days before the index, so closed Wednesday gets 2, the same as
    // Thursday.
    const int32_t rangs[] = {0, 1, 2, 2, 3, 4, 4};
    for (int32_t j = 0; j < 7; ++j)
        EXPECT_EQ(RangJourOuvre(4, j), rangs[j]) << j;
}

TEST_F(JoursOuvresTest, DatesWalkTheCurrentBasesWeek)
{
    const TypeTableJours table = JoursOuvresDeBase(4);
    EXPECT_EQ(ValeurJourDeDate(table, Lundi), 1);
    EXPECT_EQ(ValeurJourDeDate(table, Lundi + 2.75), 0); // Wednesday afternoon
    EXPECT_EQ(AvancerJoursOuvres(0, table, Lundi), Lundi);
    // Counting starts after the given date: Tuesday is 1, Wednesday is skipped, Thursday is 2.
    EXPECT_EQ(AvancerJoursOuvres(2, table, Lundi), Lundi + 3);
    EXPECT_EQ(AvancerJoursOuvres(4, table, Lundi), Lundi + 7);
    EXPECT_EQ(AvancerJoursOuvres(3, TypeTableJours{}, Lundi), Lundi); // no open day: no endless search
    EXPECT_EQ(NombreDeJoursOuvresEntre(table, Lundi, Lundi), 1);
    EXPECT_EQ(NombreDeJoursOuvresEntre(table, Lundi, Lundi + 3), 3);
    // Both ends count: 3 open days from Tuesday to Friday, 4 in the next week, then Monday and
    // Tuesday, so 9.
    EXPECT_EQ(NombreDeJoursOuvresEntre(table, Lundi + 1, Lundi + 15), 9);
    EXPECT_EQ(NombreDeJoursOuvresEntre(table, Lundi + 1, Lundi), 0);
    // The same date read in a week starting on Sunday.
    InfosBase(4).PremierJour = 1;
    EXPECT_EQ(ValeurJourDeDate(table, Lundi), 1);     // Monday is day 1: open
    EXPECT_EQ(ValeurJourDeDate(table, Lundi + 1), 0); // Tuesday is day 2: closed
}

} // namespace

namespace {

// Monday first, Monday to Friday open.
class SemaineScolaireTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{4};
    TypeTableJours lundiVendredi{1, 1, 1, 1, 1, 0, 0};

    void SetUp() override
    {
        TypeInfosBase& i = InfosBase();
        i.PremierJour = 2;
        i.JoursOuvres = {true, true, true, true, true, false, false};
        i.NombreJours = 5;
        i.NombrePlacesParJour = 10;
    }
};

TEST_F(SemaineScolaireTest, ConversionsBetweenCalendarDaysWeekIndexesAndRanks)
{
    EXPECT_EQ(JourSemaineVersJourCalendrier(-1, 0), 2);
    EXPECT_EQ(JourSemaineVersJourCalendrier(-1, 6), 1); // Sunday last
    EXPECT_EQ(JourCalendrierVersJourSemaine(-1, 1), 6);
    EXPECT_EQ(JourSemaineDeDate(Lundi + 6), 6);
    EXPECT_EQ(JourOuvreDeRang(-1, 4), 4);
    EXPECT_EQ(JourOuvreDeRang(-1, 5), 5); // NombreJoursOuvres
    EXPECT_EQ(JourCalendrierDeRangOuvre(-1, 4), 6);
    EXPECT_EQ(RangJourOuvre(-1, 4), 4);
    EXPECT_EQ(PremierJourOuvreCalendrier(), 2);
    EXPECT_EQ(DernierJourOuvreCalendrier(), 6); // Friday
    EXPECT_EQ(NombreDeJoursFermesJusquA(1), 2);  // Saturday and Sunday
    EXPECT_EQ(NombreDeJoursFermesJusquA(6), 0);
    // Bits follow the week index, not the calendar day: Monday to Friday fill bits 0 to 4.
    EXPECT_EQ(EnsembleJoursOuvres(), 0x1F);
    EXPECT_EQ(JourSemaineDePlace(0), 0);
    // Ten places a day: 49 / 10 is day 4, and places from 50 up stay at 5 however large they are.
    EXPECT_EQ(JourSemaineDePlace(49), 4);
    EXPECT_EQ(JourSemaineDePlace(50), 5);
    EXPECT_EQ(JourSemaineDePlace(0xFFFFFFFFu), 5);
    InfosBase().NombrePlacesParJour = 0; // never divides by zero
    EXPECT_EQ(JourSemaineDePlace(3), 5);
    EXPECT_EQ(NomJourDePlace(3), "Lundi");

    InfosBase().PremierJour = 1;
    for (int32_t j = 0; j < 7; ++j) {
        EXPECT_EQ(JourSemaineVersJourCalendrier(-1, j), j + 1);
        EXPECT_EQ(JourCalendrierVersJourSemaine(-1, j + 1), j);
    }
    InfosBase().JoursOuvres = {};
    EXPECT_EQ(PremierJourOuvreCalendrier(), -1);
    EXPECT_EQ(DernierJourOuvreCalendrier(), -1);
}

TEST_F(SemaineScolaireTest, DayNames)
{
    EXPECT_EQ(NomJourDeRang(0, true), "Lundi");
    EXPECT_EQ(NomJourDeRang(6, false), "Dim.");
    EXPECT_EQ(NomJourDeRang(7, true), "Lundi");
    EXPECT_EQ(NomJourOuvreDeRang(4), "Vendredi");
    EXPECT_EQ(NomJourOuvreDeRang(5), "");
    EXPECT_EQ(NomJourDePlace(25), "Mercredi");
    EXPECT_EQ(NomJourDePlace(70), "Lundi"); // no such open day: the first day of the week
}

TEST_F(SemaineScolaireTest, DayTablesOverDateRanges)
{
    const double vendredi = Lundi + 4;
    EXPECT_EQ(NombreDeJoursOuvresEntre(lundiVendredi, Lundi, Lundi + 13), 10);
    EXPECT_EQ(NombreDeJoursOuvresEntre(lundiVendredi, Lundi + 5, Lundi + 5), 0);
    EXPECT_EQ(NombreDeJoursOuvresEntre(lundiVendredi, Lundi + 2, Lundi + 2), 1);
    EXPECT_EQ(NombreDeJoursOuvresEntre(lundiVendredi, Lundi + 3, Lundi + 2), 0);
    EXPECT_EQ(AvancerJoursOuvres(1, lundiVendredi, vendredi), Lundi + 7);
    EXPECT_EQ(ReculerJoursOuvres(1, lundiVendredi, Lundi + 7), vendredi);
    // A step count of zero returns the date itself, even on this closed Sunday.
    EXPECT_EQ(ReculerJoursOuvres(0, lundiVendredi, Lundi + 6), Lundi + 6);
    EXPECT_EQ(ReculerJoursOuvres(2, TypeTableJours{}, Lundi), Lundi); // all closed: stays
    EXPECT_EQ(SommeTableJours(TypeTableJours{1, 2, 0, 0, 0, 0, 3}), 6);
    EXPECT_EQ(RangDansTableJours(2, lundiVendredi), 2);
    // A rank past the open days gives 7 here, where JourOuvreDeRang gave 5.
    EXPECT_EQ(RangDansTableJours(5, lundiVendredi), 7);

    TypeTableJours defaut{};
    InitialiserTableJoursParDefaut(defaut);
    EXPECT_EQ(defaut, (TypeTableJours{1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(SemaineScolaireTest, AdjustingTheOpenDaysToTheirNumber)
{
    struct Cas {
        std::array<bool, 7> avant;
        int32_t nombre;
        std::array<bool, 7> apres;
    };
    // Extra days are closed from the end of the week, lacking ones opened from its start. A count
    // that already matches leaves the days where they are, gaps included.
    const Cas cas[] = {
        {{1, 1, 1, 1, 1, 1, 0}, 5, {1, 1, 1, 1, 1, 0, 0}},
        {{1, 0, 0, 0, 0, 0, 0}, 3, {1, 1, 1, 0, 0, 0, 0}},
        {{0, 0, 1, 0, 1, 0, 0}, 2, {0, 0, 1, 0, 1, 0, 0}},
    };
    for (const Cas& c : cas) {
        InfosBase().JoursOuvres = c.avant;
        InfosBase().NombreJours = c.nombre;
        AjusterJoursOuvres();
        EXPECT_EQ(InfosBase().JoursOuvres, c.apres) << c.nombre;
    }
}

} // namespace
