/*
 * Checks the midday range of a day and its four half-board services: their byte image, defaults,
 * consistency test, bounds, mutual adjustment, daily limits and conversion to another time grid.
 * Except for the image and the conversion, which work on a block of their own, the code under test
 * reads the shared record of InfosBase() and its hour tables. A test therefore builds a grid with
 * Grille before it asks for places, and the fixture resets the records on both sides of it. Places
 * are counted from 0 at the start of the day.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/base/Crochets.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

namespace {

class DemiPensionTest : public ::testing::Test {
protected:
    void SetUp() override { InitialiserToutesInfosBases(); }
    void TearDown() override
    {
        InitialiserToutesInfosBases();
    }

    // A grid of `heures` hours of `parHeure` places whose places start every 60 / parHeure minutes from 8:00.
    static TypeInfosBase& Grille(int32_t heures, int32_t parHeure = 2)
    {
        // The dimensions must be computed before the tables are allocated and filled. The loop
        // writes one entry more than there are places: 10 hours of 2 places give entries 0 to 20,
        // from 8:00 to 18:00. An hour is stored as a fraction of a day, hence the division by 24.
        TypeInfosBase& r = InfosBase();
        r.NombreHeuresParJour = heures;
        r.NombrePlacesParHeure = parHeure;
        CalculerDimensionsGrille(r);
        AllouerHoraires();
        for (int32_t i = 0; i <= r.NombrePlacesParJour; ++i)
            FixerValeurHoraire(GenreHoraireDebut, i, -1, (8.0 + double(i) / parHeure) / 24);
        return r;
    }
    static void Service(int k, uint32_t debut, uint32_t fin, bool actif = true)
    {
        // Writes the values as given, so a test can also set up empty or out-of-range services.
        ServiceDP& s = InfosBase().MiJournee.ServicesDP[size_t(k)];
        s.Debut = debut;
        s.Fin = fin;
        s.Actif = actif;
    }
};

TEST_F(DemiPensionTest, BlockImage)
{
    TypeMiJournee b;
    b.AvecDemiPension = true;
    b.DebutMiJournee = 0x01020304;
    b.DebutApresMidi = 9;
    b.ServicesDP[0].Debut = 7;
    b.ServicesDP[0].ClassesContraintes[363] = 0xA1B2C3D4;
    b.ServicesDP[0].Actif = true;
    b.ServicesDP[1].Fin = 5;
    b.ServicesDP[3].MaximumClasses = 250;
    b.ServicesDP[3].Actif = true;
    std::array<uint8_t, TailleMiJournee> o;
    // The buffer starts full of 0xEE so that padding bytes the writer leaves out are caught: the
    // whole image must be written, zeros included.
    o.fill(0xEE);
    EcrireImageMiJournee(b, o);
    std::array<uint8_t, TailleMiJournee> attendu{};
    attendu[0] = 1;
    attendu[4] = 4, attendu[5] = 3, attendu[6] = 2, attendu[7] = 1;
    attendu[8] = 9;
    attendu[12] = 7;
    // A service takes 1472 bytes from offset 12: start, end and maximum on 4 bytes each, 364
    // constraints of 4 bytes, then the active flag at 1468. Entry 363 is the last constraint, and
    // its lowest byte comes first. Service 1 thus begins at 1484 and service 3 at 12 + 3 * 1472 =
    // 4428.
    attendu[12 + 12 + 4 * 363] = 0xD4, attendu[12 + 13 + 4 * 363] = 0xC3;
    attendu[12 + 14 + 4 * 363] = 0xB2, attendu[12 + 15 + 4 * 363] = 0xA1;
    attendu[12 + 1468] = 1;
    attendu[1484 + 4] = 5;
    attendu[4428 + 8] = 250;
    attendu[4428 + 1468] = 1;
    EXPECT_EQ(o, attendu);
    TypeMiJournee relu;
    LireImageMiJournee(o, relu);
    EXPECT_EQ(relu, b);
}

TEST_F(DemiPensionTest, PlaceOfAnHour)
{
    Grille(10);
    // On the half-hour grid noon is (12 - 8) * 2 = place 8, and 10:00 is place 4.
    EXPECT_EQ(PlaceDeLHeure(false, 0.5), 8);
    EXPECT_EQ(PlaceDeLHeure(false, 10.0 / 24), 4);

    // 11:30 at place 8, 12:30 at place 9: with whole hours only, 12:30 is skipped.
    FixerValeurHoraire(GenreHoraireDebut, 8, -1, 11.5 / 24);
    FixerValeurHoraire(GenreHoraireDebut, 9, -1, 12.5 / 24);
    FixerValeurHoraire(GenreHoraireDebut, 10, -1, 13.0 / 24);
    // The answer is the first place that does not start before the hour asked for: 12:30 at place
    // 9, or 13:00 at place 10 when half hours are left out.
    EXPECT_EQ(PlaceDeLHeure(false, 0.5), 9);
    EXPECT_EQ(PlaceDeLHeure(true, 0.5), 10);

    // Unreadable texts count as 8:00 and empty ones are passed over.
    FixerTexteHoraire(GenreHoraireDebut, 0, "");
    FixerTexteHoraire(GenreHoraireDebut, 1, "??");
    EXPECT_EQ(PlaceDeLHeure(false, 8.0 / 24), 1);

    // The last hour starts before noon: the place before the middle of the day.
    InitialiserInfosBase(0);
    // Three hours make 6 places and the last entry is 11:00, so no start reaches noon; the answer
    // falls back to 6 / 2 - 1 = 2.
    Grille(3);
    EXPECT_EQ(PlaceDeLHeure(false, 0.5), 2);
}

TEST_F(DemiPensionTest, FirstPlaceOfTheMorningStrip)
{
    Grille(10);
    CalculerPremierePlaceFinMatin(false);
    EXPECT_EQ(PremierePlaceFinMatin, 4);
    InitialiserInfosBase(0);
    Grille(5);
    // The result is a global that outlives a change of grid; the 7 shows that a day too short for
    // the six-hour strip resets it to 0.
    PremierePlaceFinMatin = 7;
    CalculerPremierePlaceFinMatin(false);
    EXPECT_EQ(PremierePlaceFinMatin, 0);
    InitialiserInfosBase(0);
    Grille(8, 1); // 8:00 to 16:00: the six hours end at the end of the day
    // With entry 2 moved back to 9:00, the first start from 10:00 on is place 3. Six hours from
    // there would end at 9, past the 8 places of the day, and the expected start is 8 - 6 = 2.
    FixerValeurHoraire(GenreHoraireDebut, 2, -1, 9.0 / 24);
    CalculerPremierePlaceFinMatin(false);
    EXPECT_EQ(PremierePlaceFinMatin, 2);
}

TEST_F(DemiPensionTest, DefaultsNeedTheHourTables)
{
    TypeInfosBase& r = InfosBase();
    r.MiJournee.DebutMiJournee = 3;
    InitialiserDemiPension(r.MiJournee);
    EXPECT_EQ(r.MiJournee.DebutMiJournee, 3u) << "nothing without hour tables";

    Grille(10);
    r.MiJournee.ServicesDP[2].ClassesContraintes[0] = 4;
    r.MiJournee.AvecDemiPension = true;
    InitialiserDemiPension(r.MiJournee);
    // The default range lasts one hour from noon, places 8 to 10, and the four services all take
    // its first place.
    EXPECT_EQ(r.MiJournee.DebutMiJournee, 8u);
    EXPECT_EQ(r.MiJournee.DebutApresMidi, 10u);
    EXPECT_FALSE(r.MiJournee.AvecDemiPension);
    for (const ServiceDP& s : r.MiJournee.ServicesDP) {
        EXPECT_EQ(s.Debut, 8u);
        EXPECT_EQ(s.Fin, 9u);
        EXPECT_FALSE(s.Actif);
    }
    EXPECT_EQ(r.MiJournee.ServicesDP[2].ClassesContraintes[0], 0u);
    EXPECT_FALSE(DemiPensionAReinitialiser());

    std::array<bool, 7> jours{};
    // The first NombreJours days are switched on, here six of the seven.
    r.NombreJours = 6;
    InitialiserJoursDemiPension(jours);
    EXPECT_EQ(jours, (std::array<bool, 7>{1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(DemiPensionTest, InconsistentBlocks)
{
    TypeInfosBase& r = Grille(10);
    TypeMiJournee& b = r.MiJournee;
    // Rebuilds a consistent block, range 8 to 12 with services 8 to 9, so that each check below
    // fails for its own change alone.
    auto bon = [&] {
        b = TypeMiJournee();
        b.DebutMiJournee = 8;
        b.DebutApresMidi = 12;
        for (ServiceDP& s : b.ServicesDP)
            s.Debut = 8, s.Fin = 9;
    };
    bon();
    EXPECT_FALSE(DemiPensionAReinitialiser());
    b.DebutMiJournee = 0;
    EXPECT_TRUE(DemiPensionAReinitialiser()) << "range at the start of the day";
    bon();
    b.DebutApresMidi = 20;
    b.ServicesDP[0].Fin = 9;
    EXPECT_TRUE(DemiPensionAReinitialiser()) << "range up to the end of the day";
    bon();
    b.DebutMiJournee = 13;
    EXPECT_TRUE(DemiPensionAReinitialiser());
    bon();
    // The service ends at 13, one place after the range does.
    b.ServicesDP[3].Fin = 13;
    EXPECT_TRUE(DemiPensionAReinitialiser()) << "an inactive service counts too";
    // A day of six hours or less may span the whole day.
    bon();
    r.NombreHeuresParJour = 6;
    b.DebutMiJournee = 0;
    EXPECT_FALSE(DemiPensionAReinitialiser());
}

TEST_F(DemiPensionTest, BoundsOfTheServices)
{
    Grille(10);
    // With no active service the two minima come out as the number of places in the day, 20, and
    // the two maxima as 0.
    EXPECT_EQ(PremierDebutServicesDP(), 20u);
    EXPECT_EQ(PremiereFinServicesDP(), 20u);
    EXPECT_EQ(DerniereFinServicesDP(), 0u);
    EXPECT_EQ(DernierDebutServicesDP(), 0u);
    InfosBase().MiJournee.AvecDemiPension = true;
    EXPECT_EQ(DureeMinimaleServicesDP(), 0u);

    Service(0, 8, 11);
    Service(1, 9, 10, false);
    Service(2, 10, 11);
    EXPECT_EQ(PremierDebutServicesDP(), 8u);
    EXPECT_EQ(PremiereFinServicesDP(), 11u);
    EXPECT_EQ(DerniereFinServicesDP(), 11u);
    EXPECT_EQ(DernierDebutServicesDP(), 10u);
    // Service 1 is inactive, so service 0 alone counts: 11 - 8 = 3. Service 2, one place long, is
    // not reached, although the four bounds above do take it in.
    EXPECT_EQ(DureeMinimaleServicesDP(), 3u) << "the walk stops at the first inactive service";
    Service(0, 11, 11);
    EXPECT_EQ(DureeMinimaleServicesDP(), 0u) << "an empty service is unbounded";
    InfosBase().MiJournee.AvecDemiPension = false;
    Service(0, 8, 9);
    EXPECT_EQ(DureeMinimaleServicesDP(), 0u);
    EXPECT_EQ(CouleurTraitMiJournee(), 0xFF00FFu);
    InfosBase().MiJournee.AvecDemiPension = true;
    EXPECT_EQ(CouleurTraitMiJournee(), 0x00FF00u);
}

TEST_F(DemiPensionTest, RangeAndServicesFollowEachOther)
{
    TypeMiJournee& b = Grille(10).MiJournee;
    b.DebutMiJournee = 8;
    b.DebutApresMidi = 10;
    Service(0, 7, 9);
    Service(1, 9, 12);
    EtendreMiJourneeAuxServices();
    EXPECT_EQ(b.DebutMiJournee, 7u);
    EXPECT_EQ(b.DebutApresMidi, 13u) << "one place beyond the last end";

    b.DebutMiJournee = 8;
    b.DebutApresMidi = 10;
    Service(0, 5, 5);   // empty: put at the start of the range
    Service(1, 4, 6);   // before the range
    Service(2, 11, 14); // after the range
    Service(3, 9, 9);
    // Services outside the range 8 to 10, or empty, are brought back to one place: at the start of
    // the range for those before it or empty, at its last place, 9 to 10, for the one after it.
    AjusterServicesDP();
    EXPECT_EQ(b.ServicesDP[0].Debut, 8u);
    EXPECT_EQ(b.ServicesDP[0].Fin, 9u);
    EXPECT_EQ(b.ServicesDP[1].Debut, 8u);
    EXPECT_EQ(b.ServicesDP[1].Fin, 9u);
    EXPECT_EQ(b.ServicesDP[2].Debut, 9u);
    EXPECT_EQ(b.ServicesDP[2].Fin, 10u);
    EXPECT_EQ(b.ServicesDP[3].Debut, 8u);
    EXPECT_EQ(b.ServicesDP[3].Fin, 9u);

    b.AvecDemiPension = true;
    Service(0, 1, 2);
    AjusterServicesDP();
    EXPECT_EQ(b.ServicesDP[0].Debut, 1u) << "left alone while the half-board is on";
}

TEST_F(DemiPensionTest, MorningAndAfternoonLimits)
{
    TypeInfosBase& r = Grille(10);
    TypeMiJournee& b = r.MiJournee;
    b.DebutMiJournee = 7;
    b.DebutApresMidi = 12;
    Service(0, 8, 9);
    Service(1, 9, 10);
    Service(2, 10, 11);
    CalculerLimitesMiJournee(2);
    EXPECT_EQ(FinMatinJour[0][0], 9u);
    // The middle of the range 7 to 12 is 19 / 2 = 9 in whole places. The limits are indexed by day
    // then week, whereas ServicesLibres below is indexed by week then day.
    EXPECT_EQ(DebutApresMidiJour[4][1], 9u) << "half-board off: the middle of the range";

    b.AvecDemiPension = true;
    // Monday: a course over services 1 and 2 every week; Tuesday: one over service 3 in week Q2 only;
    // Wednesday: every service taken.
    TInstallationCrochet parcours(
        CrochetsDeLaDemiPension().ParcoursCours,
        ParcoursCoursRessource([](int32_t, void (*visiter)(const CoursDemiPension&, void*), void* d) {
            // Places run on through the week at 20 a day, so 20 + 10 is Tuesday's place 10. This
            // course covers places 8 and 9, hence services 0 and 1, and leaves bit 2 as the one
            // free service.
            visiter({3, false, 8, 2, SemaineCoursToutes}, d);
            visiter({3, false, 20 + 10, 1, SemaineCoursQ2}, d);
            visiter({3, false, 40 + 7, 5, SemaineCoursToutes}, d);
            visiter({4, false, 60 + 8, 4, SemaineCoursToutes}, d); // not placed
            visiter({3, true, 60 + 8, 4, SemaineCoursToutes}, d);  // father course
            visiter({3, false, 80 + 8, 4, SemaineCoursQuinzaineLibre}, d);
        }));
    CalculerLimitesMiJournee(2);
    EXPECT_EQ(ServicesLibres[0][0], 0b100);
    EXPECT_EQ(FinMatinJour[0][0], 10u);
    EXPECT_EQ(DebutApresMidiJour[0][0], 11u);
    EXPECT_EQ(ServicesLibres[0][1], 0b111);
    EXPECT_EQ(ServicesLibres[1][1], 0b011);
    // The morning ends at the latest start of a free service and the afternoon begins at the
    // earliest end of one. Services 8 to 9 and 9 to 10 are free here, which gives 9 for both.
    EXPECT_EQ(FinMatinJour[1][1], 9u);
    EXPECT_EQ(DebutApresMidiJour[1][1], 9u);
    EXPECT_EQ(ServicesLibres[0][2], 0);
    // The limits then cross: the morning runs to the end of the range, 12, and the afternoon from
    // its start, 7.
    EXPECT_EQ(FinMatinJour[2][0], 12u) << "no service free: the morning ends at the afternoon";
    EXPECT_EQ(DebutApresMidiJour[2][0], 7u);
    // The unplaced course and the father course both cover Thursday's services, yet neither takes
    // one.
    EXPECT_EQ(ServicesLibres[0][3], 0b111);
    EXPECT_EQ(ServicesLibres[1][4], 0b111) << "fortnightly without a fixed week takes part in neither";
}

} // namespace

namespace {

TEST(DemiPensionConversionTest, ConversionToAnotherGridKeepsTheRangeInTheDayAndTheServicesInTheRange)
{
    // One conversion: the factor applied to place counts, the places of the new day (n), the
    // places of a sequence (s), then the range before and after.
    struct Cas {
        const char* quoi;
        bool avecDemiPension;
        uint32_t facteur, n, s;
        uint32_t debut, apresMidi;            // source
        uint32_t debutAttendu, apresMidiAttendu;
    };
    // In the second case 15 * 2 = 30 lies beyond the 20 places, so the range starts at 10 and
    // lasts one sequence, to 12. In the fourth, 9 to 11 is shorter than the 4 places of a
    // sequence, so its start moves back to 11 - 4 = 7.
    const Cas cas[] = {
        {"steps halved: every count doubles", false, 2, 20, 2, 5, 7, 10, 14},
        {"range beyond the new day: the middle, then one sequence", false, 2, 20, 2, 15, 16, 10, 12},
        {"no afternoon start and no room for a sequence", false, 1, 20, 2, 19, 0, 19, 19},
        {"half-board on: the range holds at least one sequence", true, 1, 20, 4, 9, 11, 7, 11},
        {"half-board off: the short range stays", false, 1, 20, 4, 9, 11, 9, 11},
    };
    for (const Cas& c : cas) {
        TypeMiJournee b;
        b.AvecDemiPension = c.avecDemiPension;
        b.DebutMiJournee = c.debut;
        b.DebutApresMidi = c.apresMidi;
        const uint32_t f = c.facteur;
        ConvertirMiJournee(b, [f](uint32_t v) { return v * f; }, c.n, c.s);
        EXPECT_EQ(b.DebutMiJournee, c.debutAttendu) << c.quoi;
        EXPECT_EQ(b.DebutApresMidi, c.apresMidiAttendu) << c.quoi;
    }

    TypeMiJournee b;
    b.DebutMiJournee = 5;
    b.DebutApresMidi = 7;
    b.ServicesDP[0].Debut = 5, b.ServicesDP[0].Fin = 6;
    b.ServicesDP[1].Debut = 6, b.ServicesDP[1].Fin = 6; // empty: one place long
    b.ServicesDP[2].Debut = 3, b.ServicesDP[2].Fin = 4; // before the range: the whole range
    b.ServicesDP[3].Debut = 6, b.ServicesDP[3].Fin = 9; // past the range: ends with it
    b.ServicesDP[3].MaximumClasses = 12;
    ConvertirMiJournee(b, [](uint32_t v) { return v * 2; }, 20, 2);
    // The range becomes 10 to 14. Once doubled, the services are 10 to 12, 12 to 12, 6 to 8 and 12
    // to 18, and they are then fitted into it.
    const std::pair<uint32_t, uint32_t> attendu[] = {{10, 12}, {12, 13}, {10, 14}, {12, 14}};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(std::make_pair(b.ServicesDP[k].Debut, b.ServicesDP[k].Fin), attendu[k]) << k;
    // A number of classes is not a place count, so the factor leaves it alone.
    EXPECT_EQ(b.ServicesDP[3].MaximumClasses, 12u);
}

} // namespace
