#pragma once

// The brush rules of the availability grids on the cells of an occupancy pair (flags of OccupationAnnuelle:
// bit 28 wish, 29 optional unavailability, 30 unavailability, 27 the same state over every week of the
// half), and the copy and merge of pairs that the timetable-data display makes of its selection.

#include "placement/model/OccupationAnnuelle.h"

#include <cstdint>

// Sets the brush state `a` (one of bits 28 to 30) on the cell: an unavailability alone; an optional
// unavailability alone unless the cell is unavailable; a wish added, alone on a cell without either
// unavailability. Where the state is only added, it goes only on a cell not marked solid, and only with
// `marquer`; otherwise `marquer` marks the cell solid (bit 27). The course value stays.
uint32_t ChoisirEtatCase(uint32_t a, uint32_t c, bool marquer);
// The cell without the flags of `f`; with `marquer`, a cell that held no flag at all is marked solid.
uint32_t RetirerDrapeaux(uint32_t f, uint32_t c, bool marquer);

// The same rules on the cells of a course's mask: bit 30 unavailability, 25 optional unavailability, 29 wish,
// 24 a forbidden place, 26 solid.
namespace CaseMasqueCours {
constexpr uint32_t Interdite = 0x01000000, Optionnelle = 0x02000000, Pleine = 0x04000000, Voeu = 0x20000000,
                   Indisponible = 0x40000000;
} // namespace CaseMasqueCours
// Sets the state `a` (bit 29, 25 or 30): an unavailability alone; an optional unavailability alone unless
// the cell is unavailable; a wish beside neither. Where the state is only added, it goes only on a cell not
// solid, and only with `marquer`; otherwise `marquer` marks the cell solid.
uint32_t AppliquerEtatCase(uint32_t a, uint32_t c, bool marquer);
// The cell without the states of `a`; with `marquer` a cell left with no state is marked solid (its
// forbidden mark kept), without it the solid mark goes.
uint32_t RetirerEtatCase(uint32_t a, uint32_t c, bool marquer);

void CopierOccupationAB(const TOccupationAB& source, TOccupationAB& cible);
// Per cell of each half: with `convertir`, an optional unavailability counts as an unavailability; with
// `remplacer` the target takes the source's value and the union of the flags; otherwise the target keeps
// no value and its flags become the union without the solid mark, unless the source is solid and its
// flags are already all in the target, which then keeps its flags.
void FusionnerOccupationAB(const TOccupationAB& source, TOccupationAB& cible, bool remplacer, bool convertir);
