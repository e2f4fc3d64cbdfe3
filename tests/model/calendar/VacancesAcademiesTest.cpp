#include "model/calendar/VacancesAcademies.h"

#include "framework/base/DateUtils.h"
#include "settings/InfosBase.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every department of the mainland and overseas belongs to one academy only, and the zones are those of the
// ministry's table.
TEST(VacancesAcademies, TheTableHoldsThirtyFiveAcademiesWithTheirZonesAndDepartments)
{
    ASSERT_EQ(TableAcademies.size(), 35u);
    EXPECT_STREQ(TableAcademies.front().Nom, "Aix-Marseille");
    EXPECT_STREQ(TableAcademies.back().Nom, "Wallis et Futuna");
    std::set<uint16_t> vus;
    size_t departements = 0;
    for (const TAcademie& a : TableAcademies)
        for (uint16_t d : a.Departements) {
            if (d == 0)
                break;
            EXPECT_TRUE(vus.insert(d).second) << a.Nom << " " << d;
            ++departements;
        }
    // Every mainland number 1 to 95 (Corsica is 20) and the ten overseas ones, 978 among them.
    EXPECT_EQ(departements, 105u);
    for (uint16_t d = 1; d <= 95; ++d)
        EXPECT_TRUE(vus.count(d)) << d;
}

TEST(VacancesAcademies, DepartmentsNamesAndZones)
{
    struct Cas {
        uint32_t Departement;
        const char* Academie; // empty: none
        const char* Zone;
    };
    const Cas cas[] = {
        {75, "Paris", "C"},        {974, "Réunion", "Réunion"}, {978, "Réunion", "Réunion"},
        {14, "Caen", "A"},         {2, "Amiens", "B"},          {20, "Corse", "Corse"},
        {988, "Nouvelle Calédonie", "Nouvelle Calédonie"},      {0, "", ""},
        {96, "", ""},              {977, "", ""},
        // Loiret and Tarn-et-Garonne: a school of Orléans or Montauban finds its academy.
        {45, "Orléans-Tours", "B"}, {82, "Toulouse", "A"},
    };
    for (const Cas& c : cas) {
        const int32_t a = AcademieDuDepartement(c.Departement);
        EXPECT_EQ(a == 0 ? std::string() : std::string(TableAcademies[size_t(a - 1)].Nom), c.Academie) << c.Departement;
        EXPECT_EQ(NomZoneAcademie(a), c.Zone) << c.Departement;
    }
    EXPECT_EQ(NomZoneAcademie(36), "");
    // Names compared without case or accents.
    EXPECT_EQ(AcademieDeNom("reunion"), 29);
    EXPECT_EQ(AcademieDeNom("CRETEIL"), 8);
    EXPECT_EQ(AcademieDeNom("Orleans-Tours"), 23);
    EXPECT_EQ(AcademieDeNom("Orleans"), 0);
    EXPECT_EQ(AcademieDeNom(""), 0);
}

// The year of the main base set for a test, put back after it.
class VacancesScolairesTest : public ::testing::Test {
protected:
    vok::test::GardeValeur<double> debut{InfosBase(0).DateDebutAnnee};
    vok::test::GardeValeur<double> fin{InfosBase(0).DateFinAnnee};

    void Annee(double premiere, double derniere)
    {
        InfosBase(0).DateDebutAnnee = premiere;
        InfosBase(0).DateFinAnnee = derniere;
    }
};

TEST_F(VacancesScolairesTest, ReferenceYearOfTheZones)
{
    struct Cas {
        double Premiere, Derniere;
        int32_t Zone, Annee;
    };
    const Cas cas[] = {
        {EncodeDate(2008, 9, 1), EncodeDate(2009, 8, 30), 3, 2008},
        // 1 August of the first date's year on or after the last date: the year before.
        {EncodeDate(2009, 1, 5), EncodeDate(2009, 7, 31), 1, 2008},
        {EncodeDate(2009, 1, 5), EncodeDate(2009, 8, 1), 1, 2008},
        {EncodeDate(2009, 1, 5), EncodeDate(2009, 8, 2), 1, 2009},
        // Zones 10 and 13: the nearer 1 January, the earlier one on a tie.
        {EncodeDate(2008, 9, 1), EncodeDate(2009, 8, 30), 10, 2009},
        {EncodeDate(2008, 2, 18), EncodeDate(2008, 12, 14), 13, 2008},
        {EncodeDate(2008, 7, 2), EncodeDate(2009, 6, 30), 10, 2008}, // 183 days after, 183 before
    };
    for (const Cas& c : cas) {
        Annee(c.Premiere, c.Derniere);
        EXPECT_EQ(AnneeDeReference(c.Zone), c.Annee) << c.Zone << " " << DateToStr(c.Premiere);
    }
}

TEST_F(VacancesScolairesTest, ShippedRowsAndAbsentYears)
{
    const auto zoneA = VacancesScolaires(2008, 1);
    ASSERT_EQ(zoneA.size(), 6u);
    EXPECT_EQ(zoneA[0].Debut, EncodeDate(2008, 7, 31));
    EXPECT_EQ(zoneA[1].Debut, EncodeDate(2008, 10, 25));
    EXPECT_EQ(zoneA[1].Reprise, EncodeDate(2008, 11, 6));
    EXPECT_EQ(zoneA[5].Reprise, EncodeDate(2009, 8, 31));
    EXPECT_EQ(VacancesScolaires(2008, 3)[3].Debut, EncodeDate(2009, 2, 14));
    // Mayotte 2004 has two overlapping periods; Wallis et Futuna 2004 ten.
    EXPECT_EQ(VacancesScolaires(2004, 9).size(), 7u);
    EXPECT_EQ(VacancesScolaires(2004, 13).size(), 10u);
    EXPECT_EQ(VacancesScolaires(2004, 13).front().Debut, EncodeDate(2003, 12, 1));
    EXPECT_TRUE(VacancesScolaires(2010, 1).empty());
    EXPECT_TRUE(VacancesScolaires(2008, 0).empty());
    EXPECT_TRUE(VacancesScolaires(2008, 14).empty());
    EXPECT_TRUE(VacancesScolaires(2008, -1).empty());
}

TEST_F(VacancesScolairesTest, DataAvailableForAZoneAnAcademyOrAnyZone)
{
    Annee(EncodeDate(2008, 9, 1), EncodeDate(2009, 8, 30));
    EXPECT_TRUE(DonneesVacancesDisponibles(3));
    EXPECT_TRUE(DonneesVacancesDisponibles(0)); // some zone has 2008
    EXPECT_FALSE(DonneesVacancesDisponibles(8));
    EXPECT_TRUE(DonneesVacancesAcademie("creteil"));
    EXPECT_TRUE(DonneesVacancesAcademie("PARIS"));
    EXPECT_FALSE(DonneesVacancesAcademie("Reunion"));
    EXPECT_TRUE(DonneesVacancesAcademie("")); // no academy: zone 0
    Annee(EncodeDate(2010, 9, 1), EncodeDate(2011, 8, 30));
    EXPECT_FALSE(DonneesVacancesDisponibles(0));
    EXPECT_FALSE(DonneesVacancesAcademie("Créteil"));
}

} // namespace
