#pragma once

// The closing-days editor: one month of the establishment's closing half-days in a dialog, written back to
// the base's calendar parameters when the user confirms (the other months' dates kept).

#include <cstdint>

// True when the user confirmed.
bool EditerJoursFermeture(uint16_t mois, uint16_t annee);
