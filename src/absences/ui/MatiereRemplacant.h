#pragma once

// The subject the substitutes of a row of the absence list teach, chosen in the resident selection window
// (code and long label of each subject) placed inside the screen's work area.

#include <cstdint>

class QRect;

// True and the subject when the user validated a row.
bool ChoisirMatiereRemplacant(uint32_t& matiere);
// The same window under the caption and cancel button of the keys given, the code column only when asked (the
// meetings' subject choice); over the rectangle given (on the screen), or placed in the work area.
bool ChoisirMatiereDansSelection(uint32_t& matiere, const char* titre, const char* annuler, bool avecCode,
                                 const QRect* sur = nullptr);
