#pragma once

// The widths of the list prints' columns that share the printable width by weight, so that the printed
// columns fill the page whatever the options leave out.

#include <cstdint>
#include <vector>

// Tenths of a millimetre, one per printed column's weight: weight × (printable width in mm × 10 less the
// fixed columns' tenths) / divisor. The divisor is the sum of the weights, or a larger one given by the form
// (the right part of the page then stays empty); a factor of 1 when it is 0.
std::vector<double> LargeursPonderees(double largeurImprimableMm, const std::vector<int32_t>& poids,
                                      double largeurFixe = 0, int32_t diviseur = 0);
