#pragma once

// The Idents of temporary records (trial courses and relations that are never written): -1, -2, -3... as
// signed, the first that no record of the table carries. Freed Idents are kept in a list, so that a search
// costs an index lookup or two, not a walk of the range; an Ident the list hands back that a record took
// meanwhile is passed over. One list per base and table.

#include <cstdint>

namespace cadre {
struct Table;
}

// The first free temporary Ident of the table in the current base; 0 when the reserved range is full.
uint32_t PrendreIdentTemporaire(const cadre::Table& d, uint32_t premier);
// The record of that Ident was deleted: the Ident is free again.
void RendreIdentTemporaire(const cadre::Table& d, uint32_t ident);
