#pragma once

// The subject the substitutes of a row of the absence list teach, chosen in the resident selection window
// (code and long label of each subject) placed inside the screen's work area.

#include <cstdint>

// True and the subject when the user validated a row.
bool ChoisirMatiereRemplacant(uint32_t& matiere);
