#include "absences/LargeursAbsencesProfesseurs.h"

#include <gtest/gtest.h>

namespace {

// Worked out with "W" 25 and "9" 16 tenths of a millimetre and a date of 23 characters: names 315, date 244
// (14 × 25 × 0.7 falls a hair short of 245), reason 315, status 64, colour 48, hours 112 before they meet the
// page.
TEST(LargeursAbsencesProfesseursTest, TheColumnsGrowToThePageOrShrinkIntoIt)
{
    struct Cas {
        const char* Nom;
        double Page;
        bool Grille, Restreint;
        TLargeursAbsencesProfesseurs Attendu;
        int32_t Somme;
    };
    const Cas cas[] = {
        // 1133 spare over 4 growing columns: 283 each.
        {"liste large", 277, false, false, {598, 527, 598, 64, 48, 112, true}, 2769},
        {"liste étroite", 190, false, false, {380, 309, 380, 64, 48, 112, true}, 1897},
        // Too wide: names and reason less 213, the name below a ninth of the page: the shares of the page.
        {"liste très étroite", 100, false, false, {74, 604, 83, 27, 27, 37, true}, 1000},
        // Without reasons the growth leaves the right of the page empty.
        {"liste restreinte", 277, false, true, {510, 439, 0, 0, 0, 112, true}, 1795},
        {"grille restreinte", 100, true, true, {277, 57, 0, 0, 0, 112, true}, 1000},
        // The other columns alone exceed 80 mm: the date stays at 0 and there is no room.
        {"grille restreinte trop étroite", 80, true, true, {252, 0, 0, 0, 0, 112, false}, 868},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TLargeursAbsencesProfesseurs l = LargeursAbsencesProfesseurs(c.Page, 25, 16, 23, c.Grille, c.Restreint);
        EXPECT_EQ(l, c.Attendu) << l.Nom << " " << l.Date << " " << l.Motif << " " << l.Statut << " " << l.Couleur
                                << " " << l.Heures << " " << l.Place;
        const int32_t somme = LargeurTotaleAbsencesProfesseurs(l, c.Grille);
        EXPECT_EQ(somme, c.Somme);
        if (l.Place)
            EXPECT_LE(somme, c.Page * 10);
    }
}

// Widths of 0 count as 1, and a date shorter than nine characters starts below nothing.
TEST(LargeursAbsencesProfesseursTest, NoMeasureAndShortDatesStayWithinThePage)
{
    for (int32_t date : {0, 9, 14}) {
        const TLargeursAbsencesProfesseurs l = LargeursAbsencesProfesseurs(190, 0, 0, date, false, false);
        EXPECT_TRUE(l.Place);
        EXPECT_GE(l.Date, 0) << date;
        EXPECT_LE(LargeurTotaleAbsencesProfesseurs(l, false), 1900) << date;
    }
}

} // namespace
