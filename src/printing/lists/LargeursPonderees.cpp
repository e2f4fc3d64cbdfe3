/*
 * Shares the page width left by the fixed columns among the others in proportion to their weights.
 */
#include "printing/lists/LargeursPonderees.h"

#include <algorithm>
#include <numeric>

std::vector<double> LargeursPonderees(double largeurImprimableMm, const std::vector<int32_t>& poids,
                                      double largeurFixe, int32_t diviseur)
{
    // Summed in 64 bits so large weights cannot overflow. For 190 mm, 100 fixed and weights 1 and
    // 3, the factor is 450 and the widths 450 and 1350.
    const int64_t somme = std::accumulate(poids.begin(), poids.end(), int64_t(0));
    const int64_t d = std::max<int64_t>(somme, diviseur);
    const double facteur = d == 0 ? 1.0 : (largeurImprimableMm * 10 - largeurFixe) / double(d);
    std::vector<double> largeurs;
    largeurs.reserve(poids.size());
    for (int32_t p : poids)
        largeurs.push_back(p * facteur);
    return largeurs;
}
