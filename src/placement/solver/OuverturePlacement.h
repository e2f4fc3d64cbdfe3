#pragma once

// What the placement sets up when a base is opened and frees when it is closed: for the main base the
// two course constraint sets and the two diagnostics stores; for every base the per-place tables of
// its grid. Installed in the base's steps by the placement's start-up.

#include <cstdint>

// After a base's grid is known (read, or the defaults of a new base): what was there is freed first.
void InitialiserPlacementALOuverture();
// Nothing unless the current base was set up; a second call is harmless.
void LibererPlacement();
// The per-place tables of the current base's grid freed before its parameters go back to their
// defaults; the base stays marked as set up.
void LibererTablesGrille();
bool PlacementInitialise(int32_t numeroBase);

void ActualiserPlacementApresChargement();
// A step after a base is read.
bool ApresChargementBase();
// After the courses' weeks moved: what was computed for them is forgotten.
void RecalculerDonneesContraintes();

// The placement's steps in the base's hooks.
void InscrireOuverturePlacement();
