#pragma once

// What the results of a multi-calculation keep between two windows: the range texts shown after each
// criterion's label, whether the last result file was read to its end and the sort of the results list.

#include <cstdint>
#include <string>
#include <vector>

// 12 texts by criterion index, each 10 characters ("[0 >  100]").
const std::vector<std::string>& LibellesPlages();

struct TEtatResultatsCalcul {
    bool FichierLu = false; // the last result file was read to its end
    // The two sort keys of the results list (columns 0 IndiceEchecs, 3 IndiceTrousP at start) and the
    // keys whose values are to be computed again (bit n for column n).
    int32_t PremiereCle = 0;
    int32_t SecondeCle = 3;
    uint32_t ClesARecalculer = 0;
};

// The range texts at their start (from InitialiserFichierResultats, the start-up step of the results, which
// puts the table's state, TTableResultats::Etat, at its start too).
void InitialiserResultatsCalcul();
