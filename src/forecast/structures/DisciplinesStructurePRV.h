#pragma once

// What the disciplines window of a MEF structure offers: the classes an instance may take, and the size
// of its list.

#include <cstdint>
#include <vector>

// The classes of the level (name order) that no other class instance of the structure holds; the
// instance's own class stays offered.
std::vector<uint32_t> ClassesCandidatesInstance(uint32_t structure, uint32_t indice, uint32_t niveau);
// More than 10 rows: 11 rows high and a scroll bar; otherwise the list's needed height.
int32_t HauteurListeDisciplines(uint32_t lignes, int32_t hauteurLigne, int32_t hauteurNecessaire);
// The all-structures button is there for more than one instance, outside consultation mode.
bool BoutonToutesStructuresVisible(uint32_t lignes, bool consultation);
