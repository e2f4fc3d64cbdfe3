#include "model/calendar/VacancesAcademies.h"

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

} // namespace
