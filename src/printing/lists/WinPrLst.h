#pragma once

// The print of a results file of the multi-calculation: its base and criteria, the legend of the figures,
// then one line per result with its figures and the criteria it was computed with, the headings repeated on
// each page.

#include <cstdint>
#include <vector>

// The results of these record numbers, in this order, on the printer, portrait; false when it could not
// print, which the user was told.
bool ImprimerFichierResultats(const std::vector<uint32_t>& numeros);
