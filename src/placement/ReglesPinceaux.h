#pragma once

// The brush rules of the availability grids on the cells of an occupancy pair (flags of OccupationAnnuelle:
// bit 28 wish, 29 optional unavailability, 30 unavailability, 27 the same state over every week of the
// half), and the copy and merge of pairs that the timetable-data display makes of its selection.

#include "placement/OccupationAnnuelle.h"

#include <cstdint>

// Sets the brush state `a` (one of bits 28 to 30) on the cell: an unavailability alone; an optional
// unavailability alone unless the cell is unavailable; a wish added, alone on a cell without either
// unavailability. Where the state is only added, it goes only on a cell not marked solid, and only with
// `marquer`; otherwise `marquer` marks the cell solid (bit 27). The course value stays.
uint32_t ChoisirEtatCase(uint32_t a, uint32_t c, bool marquer);
// The cell without the flags of `f`; with `marquer`, a cell that held no flag at all is marked solid.
uint32_t RetirerDrapeaux(uint32_t f, uint32_t c, bool marquer);

void CopierOccupationAB(const TOccupationAB& source, TOccupationAB& cible);
// Per cell of each half: with `convertir`, an optional unavailability counts as an unavailability; with
// `remplacer` the target takes the source's value and the union of the flags; otherwise the target keeps
// no value and its flags become the union without the solid mark, unless the source is solid and its
// flags are already all in the target, which then keeps its flags.
void FusionnerOccupationAB(const TOccupationAB& source, TOccupationAB& cible, bool remplacer, bool convertir);
