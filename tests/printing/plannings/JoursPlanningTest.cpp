/*
 * Checks the day, hour and period arithmetic behind a planning's grid. The day functions read the
 * week from InfosBase(), which the fixture fills before each test and the tests alter midway,
 * while the repetition and alternation rules work from their arguments. Day indexes count from 0
 * at the week's first day, whereas open days are numbered from 1 when a name or calendar day is
 * asked for.
 */
#include "printing/plannings/JoursPlanning.h"

#include "printing/plannings/EtatPlanning.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

#include <gtest/gtest.h>

namespace jours_planning_test {

// A week from Monday: Monday to Saturday open, Sunday closed.
class JoursPlanningTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{3};

    void SetUp() override
    {
        TypeInfosBase& i = InfosBase();
        // Calendar days run from 1 for Sunday to 7 for Saturday, so 2 makes index 0 a Monday.
        i.PremierJour = 2;
        i.NombreJours = 7;
        i.JoursOuvres = {true, true, true, true, true, true, false};
    }
};

TEST_F(JoursPlanningTest, OpenDaysAreNamedAndCounted)
{
    // Counts the open days at indexes below the argument, so the full week of 7 gives 6.
    // JoursFermesJusqua includes its index instead: 6 takes in the closed Sunday.
    EXPECT_EQ(JoursOuvresAvant(3), 3);
    EXPECT_EQ(JoursOuvresAvant(0), 0);
    EXPECT_EQ(JoursOuvresAvant(7), 6);
    EXPECT_EQ(JoursFermesJusqua(6), 1);
    EXPECT_EQ(PremierJourOuvre(), 0);
    std::string nom = "inchangé";
    NomJourOuvre(1, nom);
    EXPECT_EQ(nom, "Lundi");
    NomJourOuvre(6, nom);
    EXPECT_EQ(nom, "Samedi");
    NomJourOuvre(7, nom);
    EXPECT_EQ(nom, "Samedi") << "sans 7e jour ouvré, le nom ne change pas";
    // The second open day is index 1, and 1 + 2 gives calendar day 3. An open day that doesn't
    // exist gives 0.
    EXPECT_EQ(JourCalendrierDuJourOuvre(2), 3);
    EXPECT_EQ(JourCalendrierDuJourOuvre(7), 0);

    InfosBase().JoursOuvres = {false, true, false, true, true, true, true};
    EXPECT_EQ(PremierJourOuvre(), 1);
    // Index 3 is the second open day after index 1, hence position 1 counted from 0.
    EXPECT_EQ(PositionJourOuvre(3), 1);
    EXPECT_EQ(JoursFermesJusqua(2), 2);
    InfosBase().PremierJour = 1;
    // With the week starting on Sunday, the open indexes are 1, 3, 4, 5 and 6. The fifth is index
    // 6, a Saturday.
    NomJourOuvre(5, nom);
    EXPECT_EQ(nom, "Samedi");
    InfosBase().JoursOuvres = {};
    // With no open day the result is 7, one past the last index, so a caller must check it before
    // using it as an index.
    EXPECT_EQ(PremierJourOuvre(), 7);
}

TEST_F(JoursPlanningTest, BreaksInThePrintedHours)
{
    InfosBase().HorairesDebut = std::make_unique<TableauHoraires>(12);
    InfosBase().HorairesFin = std::make_unique<TableauHoraires>(12);
    InfosBase().NombrePlacesParJour = 4;
    const char* debuts[] = {"08h00", "09h00", "10h15", "11h15", "12h15"};
    const char* fins[] = {"09h00", "10h00", "11h15", "12h15", "13h15"};
    for (int s = 0; s < 5; ++s) {
        FixerTexteHoraire(GenreHoraireDebut, s, debuts[s]);
        FixerTexteHoraire(GenreHoraireFin, s, fins[s]);
    }
    TEtatPlanning e;
    e.PremiereHeure = 0;
    e.FinHeures = 4;
    EXPECT_TRUE(HorairesDiscontinus(e)) << "la récréation de 10h00 à 10h15";
    // From slot 2 on, each end equals the next start (11h15, then 12h15), so the hours are
    // continuous. Starting at 0 also takes in the break after slot 1.
    e.PremiereHeure = 2;
    EXPECT_FALSE(HorairesDiscontinus(e));
}

TEST_F(JoursPlanningTest, AResourceComesOncePerPeriodOfItsCalendarAndAtLeastOnce)
{
    struct Cas {
        int32_t Entrees;
        bool Annuels, ParPeriode, AnneeComplete;
        int32_t Periodes, Attendu;
    };
    // The first row meets every condition and repeats twice. Each other row changes one value from
    // it, which is enough to bring the count down to one.
    for (const Cas& c : {Cas{3, false, true, true, 2, 2}, Cas{3, false, true, true, 0, 1}, Cas{1, false, true, true, 2, 1},
                         Cas{3, true, true, true, 2, 1}, Cas{3, false, false, true, 2, 1},
                         Cas{3, false, true, false, 2, 1}})
        EXPECT_EQ(RepetitionsParPeriode(c.Entrees, c.Annuels, c.ParPeriode, c.AnneeComplete, c.Periodes), c.Attendu)
            << c.Entrees << c.Annuels << c.ParPeriode << c.AnneeComplete << c.Periodes;
}

TEST_F(JoursPlanningTest, AFortnightlyCourseFillsItsBlockOverAPeriodOfOneFortnight)
{
    TypeDomaineHebdomadaire q1, q2;
    // Odd weeks go to the first fortnight set and even weeks to the second.
    for (int32_t s = 1; s <= 52; ++s)
        (s % 2 ? q1 : q2).Inclure(s);
    TypeDomaineHebdomadaire periodeQ1, melangee;
    for (int32_t s : {3, 5, 7})
        periodeQ1.Inclure(s);
    for (int32_t s : {3, 4})
        melangee.Inclure(s);
    // Weeks 3, 5 and 7 are all odd, so an alternation of 0 or 1 becomes 2, the full block. A
    // period mixing both sets leaves the alternation as it was, as does a table of one entry.
    EXPECT_EQ(AlternanceSurPeriode(0, periodeQ1, q1, q2, 3), 2) << "une période d'une seule quinzaine";
    EXPECT_EQ(AlternanceSurPeriode(1, periodeQ1, q1, q2, 3), 2);
    EXPECT_EQ(AlternanceSurPeriode(0, melangee, q1, q2, 3), 0);
    EXPECT_EQ(AlternanceSurPeriode(1, TypeDomaineHebdomadaire::Toutes(), q1, q2, 3), 1);
    EXPECT_EQ(AlternanceSurPeriode(0, periodeQ1, q1, q2, 1), 0) << "une seule période";
    EXPECT_EQ(AlternanceSurPeriode(2, periodeQ1, q1, q2, 3), 2);
}

} // namespace jours_planning_test
