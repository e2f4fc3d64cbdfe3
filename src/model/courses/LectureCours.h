#pragma once

#include <cstdint>

struct TCours;

// Course `cours` of the current base copied into `copie`, the course table left as it stands (its current
// record, its work record and its saved positions); false without a table, for 0 or a course that cannot
// be read.
bool LireCours(uint32_t cours, TCours& copie);
