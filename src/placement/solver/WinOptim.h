#pragma once

// The state that the failure solver shares with the optimisers and their windows (EtatSolveur.h: the
// level keeper of the searches and the flags and values of a run), and its first values, which the
// windows show before any run.

#include "placement/solver/EtatSolveur.h"

#include <array>
#include <cstdint>
#include <functional>

struct TContextePlacement;

// The start-up step: the level keeper made, the values above at their start, the methods standard,
// the integrated solver off and the optional unavailabilities of the current settings emptied.
void InitialiserResolution(TContextePlacement& contexte);
