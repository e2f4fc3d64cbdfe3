#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "datafile/BaseCourante.h"
#include "framework/base/DateUtils.h"
#include "model/records/WinMultiBases.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/OutilDuree.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

namespace {

constexpr int32_t LundiRentree = 46272; // 7 September 2026

TypeDuree Minutes(double m) { return TypeDuree{m / 1440}; }

// Base 1: week from Monday, Monday to Friday, 30-minute steps, 8 hours a day.
// Base 2: week from Sunday, Monday, Tuesday, Thursday, Friday, Saturday, 15-minute steps, 4 hours a day.
class MultiBasesTest : public ::testing::Test {
protected:
    // The slots described, then slot 0 made current.
    vok::test::GardeEmplacementBase base1{1}, base2{2}, base3{3}, base4{4}, principale{0};

    void SetUp() override
    {
        Decrire(1, 2, {1, 1, 1, 1, 1, 0, 0}, 30, 8, 5);
        Decrire(2, 1, {0, 1, 1, 0, 1, 1, 1}, 15, 4, 5);
    }
    static void Decrire(int b, int32_t premierJour, std::array<bool, 7> ouverts, int minutes, int heures, int jours)
    {
        TypeInfosBase& i = InfosBase(b);
        i.PremierJour = premierJour;
        i.JoursOuvres = ouverts;
        i.DureePlace = Minutes(minutes).Valeur;
        i.NombrePlacesParHeure = 60 / minutes;
        i.NombrePlacesParJour = heures * i.NombrePlacesParHeure;
        i.NombrePlacesParSemaine = jours * i.NombrePlacesParJour;
        i.DureeHeure = Minutes(60).Valeur;
        i.NombreJours = jours;
        i.DateDebutAnnee = LundiRentree;
        i.DateFinAnnee = LundiRentree + 300;
    }
};

TEST_F(MultiBasesTest, SavedBaseComesBackEvenThroughAnException)
{
    SauverBaseCourante();
    NumeroBaseCourante = 3;
    RestaurerBaseCourante();
    EXPECT_EQ(NumeroBaseCourante, 0);
    RestaurerBaseCourante();
    EXPECT_EQ(NumeroBaseCourante, 0);

    try {
        BaseCouranteGuard autre(2);
        {
            BaseCouranteGuard encore(5);
            EXPECT_EQ(NumeroBaseCourante, 5);
        }
        EXPECT_EQ(NumeroBaseCourante, 2);
        EXPECT_EQ(InfosBase().PremierJour, 1); // the settings follow the current base
        throw std::runtime_error("interrompu");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(NumeroBaseCourante, 0);
}

TEST_F(MultiBasesTest, RoundingToTheStep)
{
    const struct {
        uint32_t minutes;
        bool auMoinsUnPas;
        uint32_t attendu;
        bool change;
    } cas[] = {{50, false, 45, true}, {45, false, 45, false}, {10, false, 0, true}, {10, true, 15, true}};
    for (const auto& c : cas) {
        uint32_t m = c.minutes;
        EXPECT_EQ(ArrondirMinutesAuPas(m, 2, c.auMoinsUnPas), c.change) << c.minutes;
        EXPECT_EQ(m, c.attendu) << c.minutes;
    }
    TypeDuree d = Minutes(45);
    EXPECT_TRUE(ArrondirDureeAuPas(d, 1, false));
    EXPECT_TRUE(DureesEgales(d, Minutes(30)));
    // A base without a step leaves the minutes rather than dividing by zero.
    InfosBase(2).DureePlace = 0;
    uint32_t m = 50;
    EXPECT_FALSE(ArrondirMinutesAuPas(m, 2, true));
    EXPECT_EQ(m, 50u);
}

TEST_F(MultiBasesTest, PlacesAndStepsBetweenBases)
{
    EXPECT_EQ(ConvertirNombreDePas(5, 2, 1), 2u);
    EXPECT_EQ(ConvertirNombreDePas(3, 1, 2), 6u);
    const struct {
        uint32_t place;
        int32_t decalage;
        uint32_t attendu;
    } cas[] = {
        {0, 0, 0},            // Monday, first place
        {2 * 16 + 3, 0, 80},  // Wednesday is closed in base 2
        {3 * 16 + 2, 0, 36},  // Thursday 1h: third open day of base 2, place 4
        {3 * 16 + 2, 1, 40},  // one hour later: 4 places of 15 minutes
        {3 * 16 + 6, 1, 80},  // 3h + 1h passes the end of base 2's day
        {4 * 16 + 15, 0, 80}, // 7h30 on Friday is past base 2's day
    };
    for (const auto& c : cas)
        EXPECT_EQ(ConvertirPlace(c.place, 1, 2, c.decalage), c.attendu) << c.place << " " << c.decalage;
}

// A maximum of one 15-minute step on a grid of 30 minutes stays a maximum; none stays none.
TEST_F(MultiBasesTest, HourMaximaShorterThanATargetStepStayMaxima)
{
    InfosBase(1).MiJournee.DebutMiJournee = 8;
    InfosBase(1).MiJournee.DebutApresMidi = 8;
    uint32_t jour = 1, matin = 1, apresMidi = 0;
    ConvertirMaxHeures(jour, matin, apresMidi, 1, 2);
    EXPECT_EQ(std::vector<uint32_t>({jour, matin, apresMidi}), std::vector<uint32_t>({1, 1, 0}));
    jour = 0, matin = 0, apresMidi = 3;
    ConvertirMaxHeures(jour, matin, apresMidi, 1, 2);
    EXPECT_EQ(std::vector<uint32_t>({jour, matin, apresMidi}), std::vector<uint32_t>({0, 0, 1}));
}

// A count of steps built from whole steps comes back whole, though the duration's double falls just short.
TEST_F(MultiBasesTest, StepCountsRoundTripBetweenGridsOfOtherSteps)
{
    for (int minutes : {5, 10, 15, 30, 60}) {
        const TypeDuree pas = Minutes(minutes);
        for (int32_t n = 1; n <= 200; ++n)
            ASSERT_EQ(TOutilDuree::NombreDePasDeDureeDe(TOutilDuree::DureeDeNombreDePasDe(pas, n), pas), n)
                << n << " x " << minutes;
    }
    Decrire(3, 2, {1, 1, 1, 1, 1, 0, 0}, 60, 24, 5);
    Decrire(4, 2, {1, 1, 1, 1, 1, 0, 0}, 30, 24, 5);
    for (uint32_t n = 1; n <= 200; ++n) {
        ASSERT_EQ(ConvertirNombreDePas(n, 3, 3), n);
        ASSERT_EQ(ConvertirNombreDePas(n, 3, 4), 2 * n);
        ASSERT_EQ(ConvertirNombreDePas(2 * n, 4, 3), n);
    }
    for (uint32_t place = 0; place < 24; ++place)
        EXPECT_EQ(ConvertirPlace(place, 3, 4, 0), 2 * place) << place;
}

TEST_F(MultiBasesTest, SessionPlaces)
{
    NumeroBaseCourante = 7;
    // Session days of 8 hours: 16 places of 30 minutes in base 1, 32 of 15 minutes in base 2.
    auto place = [](uint32_t p) { return ConvertirPlaceSession(1, 2, 16, 2, 32, 4, LundiRentree, p); };
    EXPECT_EQ(place(16 + 2), 32u + 4);
    EXPECT_EQ(place(2 * 16), AucunePlaceSession); // Wednesday closed in base 2
    EXPECT_EQ(place(3 * 16 + 1), 2u * 32 + 2);    // Thursday is base 2's third day from Monday
    InfosBase(2).DateFinAnnee = LundiRentree + 2;
    EXPECT_EQ(place(3 * 16 + 1), AucunePlaceSession);
    EXPECT_EQ(NumeroBaseCourante, 7);
    InfosBase(2).DateFinAnnee = LundiRentree + 300;

    // A range starting on the closed Wednesday starts on Thursday.
    uint32_t debut = 2 * 16 + 4, fin = 3 * 16 + 3;
    EXPECT_TRUE(ConvertirPlagePlacesSession(1, 2, 16, 2, 32, 4, LundiRentree, debut, fin));
    EXPECT_EQ(debut, 64u);
    EXPECT_EQ(fin, 71u);
    // Ending on the closed Wednesday with no open day of base 2 before: no range.
    debut = 0;
    fin = 5;
    EXPECT_FALSE(ConvertirPlagePlacesSession(1, 2, 16, 2, 32, 4, LundiRentree + 2, debut, fin));
    EXPECT_EQ(debut, AucunePlaceSession);
    EXPECT_EQ(NumeroBaseCourante, 7);
}

TEST(TranslationTest, ReferencesTranslatePerTargetTable)
{
    InitialiserTranslations();
    AjouterTranslation(1, 5, 17);
    AjouterTranslation(1, 5, 20); // the first stays
    AjouterTranslation(2, 5, 3);
    uint32_t v = 5;
    EXPECT_TRUE(AppliquerTranslation(v, 1));
    EXPECT_EQ(v, 17u);
    v = 5;
    EXPECT_TRUE(AppliquerTranslation(v, 2));
    EXPECT_EQ(v, 3u);
    v = 5;
    EXPECT_FALSE(AppliquerTranslation(v, 9));
    EXPECT_EQ(v, 5u);

    // Records left out are counted and told, then forgotten with the next reading.
    EXPECT_EQ(MessageEnregistrementsSansTranslation(), "");
    CompterEnregistrementSansTranslation();
    CompterEnregistrementSansTranslation();
    EXPECT_EQ(MessageEnregistrementsSansTranslation(),
              "2 enregistrement(s) ignoré(s)\u00a0: ils désignaient un élément absent de la base d'origine.");
    InitialiserTranslations();
    EXPECT_EQ(NombreEnregistrementsSansTranslation(), 0u);
    v = 5;
    EXPECT_FALSE(AppliquerTranslation(v, 1));
    DetruireTranslations();
    EXPECT_FALSE(AppliquerTranslation(v, 1));
}

} // namespace
