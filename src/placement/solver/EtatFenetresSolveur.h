#pragma once

// What the solver's windows remember from one opening to the next, kept in the core so that the menus,
// the runs and the windows read the same values (each placement context holds its own, TEtatFenetresSolveur
// of EtatSolveur.h, passed from one base's context to the next as the session's choices are); and the
// start-up of the solver's state, unit by unit.

#include "placement/solver/EtatSolveur.h"

#include <string>
#include <string_view>

struct TContextePlacement;

// The text of the key followed by one space (a missing key gives the space alone).
std::string PrefixeDeCle(std::string_view cle);

// The first values of the solver's units, in the order the program starts them; before the main window.
void InitialiserEtatSolveur(TContextePlacement& contexte);
