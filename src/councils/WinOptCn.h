#pragma once

// The council failure solver: each failed council of the current session placed at its best free start, or by
// moving the councils that share a participant with it to other starts, each of those possibly moving further
// councils, within a depth that grows from pass to pass. A branch that fails is undone whole; a moved council
// keeps its state ("ToujoursPosé" or "Posé"), a locked one ("Imposé") never moves.

#include <cstdint>

class TCalculConseils;

// Integrated (the end of the council calculation): one pass at depth 4. Otherwise (the solver window): passes
// from depth 3, one deeper each, while a search was cut by the depth. Gives the failures left: the councils still
// to solve plus those without solution.
uint32_t ResoudreEchecsConseils(TCalculConseils& calcul, bool integre);

// The calculation of the current session: the stop request cleared, the first pass, then one integrated pass of
// the solver; the stage told last (2 stopped, 3 finished).
void CalculerConseilsSessionCourante(TCalculConseils& calcul);

// The failed extracted councils of the current session.
uint32_t NombreConseilsEnEchecSessionCourante();
