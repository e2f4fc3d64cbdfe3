#pragma once

// Tables of a described record held by no base: a unit's private working copy with the layout and
// indexes of a base table (the routines live with the table frame).

#include <cstdint>
#include <vector>

namespace cadre {

struct Table;

// A table of the description's record and indexes (index 1 the Ident, 2 the position, then the
// description's); the caller destroys it with XiDetruireTable.
void CreerTableDecrite(const Table& d, void*& h);
// The records whose 32-bit field (the first part of `index`) holds `valeur`, in the order of the index;
// the table's position is kept.
void NumerosDeValeur(void* h, uint32_t tailleArticle, int32_t index, uint16_t membre, uint32_t valeur,
                     std::vector<uint32_t>& numeros);

} // namespace cadre
