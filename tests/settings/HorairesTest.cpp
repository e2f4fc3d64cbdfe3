/*
 * Checks grid dimensions, hour entries, sequences and dates through free functions that work on
 * the global InfosBases array. A test sets fields in one slot, calls a function, then reads the
 * slot or a getter. A base number of -1 means the current base, which is slot 0 unless a guard
 * selects another. Because the array outlives a test, the fixture resets it before and after.
 */
#include <gtest/gtest.h>

#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

namespace {

class HorairesTest : public ::testing::Test {
protected:
    void SetUp() override { InitialiserToutesInfosBases(); }
    void TearDown() override { InitialiserToutesInfosBases(); }
};

TEST_F(HorairesTest, GridDimensions)
{
    struct Cas {
        int32_t placesParHeure, heures, jours;
        TDimensionsGrille attendu;
    };
    // The last two numbers come from the places in a week: 5 x 10 x 2 = 100, and 100 / 32 rounded
    // down is 3, then 3 + 1 = 4. An exact multiple still gets the extra one, so 32 gives 1 and 2.
    const Cas cas[] = {
        {2, 10, 5, {5, 4, 10, 2, 20, 19, 100, 99, 3, 4}},
        {1, 8, 4, {4, 3, 8, 1, 8, 7, 32, 31, 1, 2}},
        {4, 3, 1, {1, 0, 3, 4, 12, 11, 12, 11, 0, 1}},
    };
    for (const Cas& c : cas) {
        TypeInfosBase& r = InfosBases[3];
        r.NombrePlacesParHeure = c.placesParHeure;
        r.NombreHeuresParJour = c.heures;
        r.NombreJours = c.jours;
        r.DureeHeure = 1.0 / 24;
        CalculerDimensionsGrille(r);
        TDimensionsGrille d;
        DimensionsGrille(r, d);
        EXPECT_EQ(d, c.attendu) << c.placesParHeure << "x" << c.heures << "x" << c.jours;
        EXPECT_DOUBLE_EQ(r.DureePlace, 1.0 / 24 / c.placesParHeure);
    }
}

TEST_F(HorairesTest, HourEntries)
{
    AllouerHoraires(-1);
    ASSERT_TRUE(HorairesDefinis());
    // The table has one entry more than the 20 places of a day, so index 20 is still valid and 21
    // is the first beyond the end.
    EXPECT_EQ(InfosBases[0].HorairesDebut->size(), 21u);

    FixerValeurHoraire(GenreHoraireDebut, 1, -1, 8.5 / 24);
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 1), "08h30");
    EXPECT_DOUBLE_EQ(ValeurHoraire(GenreHoraireDebut, 1), 8.5 / 24);
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 1), "");

    FixerValeurHoraire(GenreHoraireFin, 20, 0, 17.0 / 24 + 45.0 / 1440);
    EXPECT_EQ(TexteHoraire(GenreHoraireFin, 20), "17h45");

    FixerTexteHoraire(GenreHoraireDebut, 1, "12345678");
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 1), "123456");
    EXPECT_DOUBLE_EQ(ValeurHoraire(GenreHoraireDebut, 1), 8.5 / 24) << "the value stays";

    FixerIndicateurHoraire(GenreHoraireFin, 3, IndicateurVisibleImpression, -1, true);
    EXPECT_TRUE(IndicateurHoraire(GenreHoraireFin, 3, IndicateurVisibleImpression));
    EXPECT_FALSE(IndicateurHoraire(GenreHoraireFin, 3, IndicateurVisibleGrille));

    // Places outside the table are ignored rather than written past its end.
    FixerValeurHoraire(GenreHoraireDebut, 21, -1, 0.5);
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 21), "");
    EXPECT_EQ(ValeurHoraire(GenreHoraireDebut, -1), 0);
}

TEST_F(HorairesTest, Sequences)
{
    CreerSequences();
    InitialiserSequences();
    ASSERT_EQ(InfosBases[0].Sequences->size(), 10u);
    EXPECT_EQ((*InfosBases[0].Sequences)[9], (TypeSequence{"10", true, true}));
    (*InfosBases[0].Sequences)[0].Libelle = "M1";
    InfosBases[0].NombreHeuresParJour = 12;
    RedimensionnerSequences();
    ASSERT_EQ(InfosBases[0].Sequences->size(), 12u);
    EXPECT_EQ((*InfosBases[0].Sequences)[0].Libelle, "M1");

    // One entry takes six bytes: a text length of 2, a three-byte text field whose unused 'x' is
    // skipped, and two flags. With one hour per day these bytes are the whole list, and cutting
    // the array to five loses the last flag.
    const uint8_t anciennes[] = {2, 'S', '1', 'x', 1, 0};
    InfosBases[0].NombreHeuresParJour = 1;
    octets::ByteReader flux(anciennes);
    EXPECT_TRUE(LireSequencesAnciennes(flux, 7));
    EXPECT_EQ(flux.Position(), 0u) << "before version 8 nothing is read";
    EXPECT_TRUE(LireSequencesAnciennes(flux, 8));
    EXPECT_EQ((*InfosBases[0].Sequences)[0], (TypeSequence{"S1", true, false}));
    octets::ByteReader court(std::span(anciennes, 5));
    EXPECT_FALSE(LireSequencesAnciennes(court, 9));
}

TEST_F(HorairesTest, DurationsInGridHours)
{
    TypeInfosBase& r = InfosBases[0];
    for (int32_t parHeure : {1, 2}) {
        r.NombrePlacesParHeure = parHeure;
        EXPECT_EQ(NombreHeuresDuree(2.0 / 24), 2);
        EXPECT_EQ(NombreHeuresDuree(50.0 / 1440), 0);
        EXPECT_EQ(NombreHeuresParJourMax(), 24);
    }
    EXPECT_EQ(NombreHeuresDuree(1.0 / 24 - 1e-15), 1) << "within the tolerance below a whole number";
    r.DureeHeure = 2.0 / 24;
    EXPECT_EQ(NombreHeuresParJourMax(), 12);
    // A zero hour length cannot be a divisor, so a duration gives the largest int32_t and the day
    // falls back to 24 hours.
    r.DureeHeure = 0;
    EXPECT_EQ(NombreHeuresDuree(1), 0x7FFFFFFF);
    EXPECT_EQ(NombreHeuresParJourMax(), 24);
}

TEST_F(HorairesTest, DateBeforeTheYear)
{
    InfosBases[0].DateDebutAnnee = 46000;
    EXPECT_TRUE(DateAvantAnnee(45999));
    EXPECT_FALSE(DateAvantAnnee(46000));
    // Zero is not reported as early, although it is numerically below 46000.
    EXPECT_FALSE(DateAvantAnnee(0));
}

TEST_F(HorairesTest, CurrentBaseComesFromTheKernel)
{
    {
        vok::test::GardeEmplacementBase courante(5);
        EXPECT_EQ(NumeroBase(-1), 5);
        EXPECT_EQ(NumeroBase(2), 2);
        InfosBases[5].DateDebutAnnee = 100;
        // No base number is passed here, so the 100 must be read from slot 5, the one the guard
        // selected.
        EXPECT_TRUE(DateAvantAnnee(99));
    }
    EXPECT_EQ(NumeroBase(-1), 0);
}

} // namespace
