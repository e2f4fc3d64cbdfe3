#pragma once

// The rubric orders of course blocks in the councils workgroup: for each one-information mode (0, 1) and
// grid genre (teacher, group, class, part, room) nine rubrics in writing order. The part row is never
// written: parts read the class row. The fourth position of each row is left as it is.

#include <array>
#include <cstdint>

using TOrdreContenuBloc = std::array<uint8_t, 9>;
using TEnsembleOrdresContenuBlocs = std::array<TOrdreContenuBloc, 5>;

// The two sets, one per one-information mode.
std::array<TEnsembleOrdresContenuBlocs, 2>& OrdresContenuBlocs();
// Both sets back to their defaults.
void OrdresContenuBlocsParDefaut();
// The order of the set and genre (0 teacher, 1 group, 2 class, 3 part, 4 room; another genre reads the
// teacher row).
const TOrdreContenuBloc& OrdreRubriquesGrille(bool uneSeuleInfo, uint8_t genre);
