/*
 * Checks how LargeursPonderees splits a width given in millimetres into column widths by weight,
 * comparing each result with a table of expected values.
 */
#include "printing/lists/LargeursPonderees.h"

#include <gtest/gtest.h>

#include <numeric>

namespace largeurs_ponderees_test {

TEST(LargeursPonderees, PrintedColumnsShareThePrintableWidthByWeight)
{
    struct Cas {
        const char* Nom;
        std::vector<int32_t> Poids;
        double Fixe;
        // Takes the place of the sum of the weights when it is larger: 1900 / 10 = 190 a unit, but
        // 1900 / 4 = 475 when 2 is below the sum of 4.
        int32_t Diviseur;
        // In tenths of a millimetre: 190 mm is 1900, so weights 1, 2, 2 get 1900 / 5 = 380 a unit.
        std::vector<double> Attendu;
    };
    // A printable width of 190 mm.
    const Cas cas[] = {
        {"par poids", {1, 2, 2}, 0, 0, {380, 760, 760}},
        {"une seule colonne prend tout", {3}, 0, 0, {1900}},
        {"aucune colonne", {}, 0, 0, {}},
        {"somme nulle : facteur 1", {0, 0}, 0, 0, {0, 0}},
        {"colonne fixe ôtée d'abord", {1, 1}, 300, 0, {800, 800}},
        {"diviseur au-delà de la somme : la droite reste vide", {1, 2}, 0, 10, {190, 380}},
        {"diviseur en deçà de la somme : la somme vaut", {1, 3}, 0, 2, {475, 1425}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::vector<double> l = LargeursPonderees(190, c.Poids, c.Fixe, c.Diviseur);
        ASSERT_EQ(l.size(), c.Attendu.size());
        for (size_t i = 0; i < l.size(); ++i)
            EXPECT_DOUBLE_EQ(l[i], c.Attendu[i]) << i;
    }
}

} // namespace largeurs_ponderees_test
