#pragma once

#include <cstdint>
#include <vector>

// The start-up of the course commands: what they answer of the hooks of the course model and the solver
// (the sessions of a father dropped or generated again, the families brought back in line after a run).

// A father's sessions generated again from its distribution mode; false when that fails (the father is
// then a simple course).
bool RegenererSeancesCoursCourant();
// Each father among the family heads has its complex-course analysis brought up to date; true when every
// head was found.
bool RemettreFamillesCours(const std::vector<uint32_t>& tetes);

void InscrireOperationsDeCours();
