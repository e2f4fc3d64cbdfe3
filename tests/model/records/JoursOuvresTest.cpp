#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

namespace {

constexpr double Lundi = 46272; // 7 September 2026

class JoursOuvresTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{4};

    void SetUp() override
    {
        TypeInfosBase& i = InfosBase(4);
        i.PremierJour = 2; // Monday
        i.JoursOuvres = {true, true, false, true, true, false, false};
        i.NombreJours = 5;
    }
};

TEST_F(JoursOuvresTest, RanksOfOpenDays)
{
    const int32_t jours[] = {0, 1, 3, 4, 5, 5};
    for (int32_t r = 0; r < 6; ++r)
        EXPECT_EQ(JourOuvreDeRang(4, r), jours[r]) << r;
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
    EXPECT_EQ(AvancerJoursOuvres(2, table, Lundi), Lundi + 3);
    EXPECT_EQ(AvancerJoursOuvres(4, table, Lundi), Lundi + 7);
    EXPECT_EQ(AvancerJoursOuvres(3, TypeTableJours{}, Lundi), Lundi); // no open day: no endless search
    EXPECT_EQ(NombreJoursOuvresEntre(table, Lundi, Lundi), 1);
    EXPECT_EQ(NombreJoursOuvresEntre(table, Lundi, Lundi + 3), 3);
    EXPECT_EQ(NombreJoursOuvresEntre(table, Lundi + 1, Lundi + 15), 9);
    EXPECT_EQ(NombreJoursOuvresEntre(table, Lundi + 1, Lundi), 0);
    // The same date read in a week starting on Sunday.
    InfosBase(4).PremierJour = 1;
    EXPECT_EQ(ValeurJourDeDate(table, Lundi), 1);     // Monday is day 1: open
    EXPECT_EQ(ValeurJourDeDate(table, Lundi + 1), 0); // Tuesday is day 2: closed
}

} // namespace
