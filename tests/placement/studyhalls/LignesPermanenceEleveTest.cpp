/*
 * Runs a table of cases through the column width calculation: each width is 0.7 × text length ×
 * letter width, rounded down, and one common factor shrinks all three once their sum passes the
 * page.
 */
#include "placement/studyhalls/LignesPermanenceEleve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace lignes_permanence_eleve_test {

// Widths in tenths of a millimetre for a "W" 20 tenths wide on a page 1900 tenths wide.
TEST(LignesPermanenceEleve, ColumnsFollowTheirLongestTextsAndShrinkTogetherPastThePage)
{
    struct Cas {
        const char* Nom;
        TLongueursPermanenceEleve Longueurs;
        double W;
        std::array<double, 3> Attendu;
    };
    // The fourth case stays just under the limit, 1610 + 70 + 210 = 1890 for 1900, so nothing
    // shrinks; in the last, 0.7 × 25 × 1 = 17.5 gives 17.
    const Cas cas[] = {
        {"longueurs de départ", LongueursInitialesPermanenceEleve, 20, {350, 70, 210}},
        // floor(0.7 × 25 × 15.3) = floor(267.75)
        {"largeur arrondie par défaut", LongueursInitialesPermanenceEleve, 15.3, {267, 53, 160}},
        {"un nom long élargit son seul nom", {100, 5, 15}, 20, {1400, 70, 210}},
        {"juste la page", {115, 5, 15}, 20, {1610, 70, 210}},
        // 2100 + 70 + 210 = 2380 for 1900: all three × 1900 / 2380.
        {"au-delà, les trois rétrécissent", {150, 5, 15}, 20, {2100 * 1900 / 2380.0, 70 * 1900 / 2380.0, 210 * 1900 / 2380.0}},
        {"une lettre mesurée nulle vaut 1", LongueursInitialesPermanenceEleve, 0, {17, 3, 10}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const auto l = LargeursPermanenceEleve(c.Longueurs, c.W, 1900);
        // Shrunk widths are not rounded down again (2100 becomes about 1676.47), hence a tolerance
        // instead of exact equality.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(l[i], c.Attendu[i], 1e-9) << i;
        // Three scaled fractions can add up to a hair over 1900 in floating point.
        EXPECT_LE(std::accumulate(l.begin(), l.end(), 0.0), 1900 + 1e-9);
    }
}

} // namespace lignes_permanence_eleve_test
