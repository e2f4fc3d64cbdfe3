#pragma once

#include <cstdint>
#include <vector>

// Stamps of a table's state, for the lists kept beside a table: a list made under a stamp still holds
// while the stamp is the same. Never 0 for a live table; never the same for two tables, nor for two states
// of one.
// Renewed whenever a record is added, written back (even unchanged) or deleted.
uint64_t XiEstampille(void* handle);
// Renewed whenever an entry of the index comes, goes or moves: a record written back with the same key
// leaves it.
uint64_t XiEstampilleIndex(void* handle, int32_t index);
// The stamp of the table itself, from its creation on: two tables never share it. A copy is another table.
uint64_t XiNaissance(void* handle);
// The numbers, ascending, of the records added, written back or deleted since the table's stamp was
// estampille (a stamp this same table answered, see XiNaissance).
void XiArticlesChangesDepuis(void* handle, uint64_t estampille, std::vector<uint32_t>& numeros);
// The table's stamp when record `numero` was last added, written back or deleted; 0 for one untouched since
// the table was made (or no such number): a record changed since stamp s when this is above s.
uint64_t XiEstampilleArticle(void* handle, uint32_t numero);
