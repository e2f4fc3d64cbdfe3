#pragma once

// The in-place date entry over a list cell: the skinned date field on the cell, bounded, with a loop of its own
// until the user validates, cancels or leaves it.

#include "controls/calendar/SaisiesVOK.h"

#include <cstdint>

class TVokCustomList;

// Enters a date over the cell (column and row of the list's grid), starting from `date`: true with the whole day
// entered when validated, `date` kept otherwise. `fin` gets the entry's end flags (EtatSaisieDate). The earliest
// and latest dates count when positive; `avecBouton` shows the drop-down calendar's button.
bool SaisirDateDansListe(TVokCustomList* liste, int32_t colonne, int32_t ligne, double& date,
                         uint8_t& fin, double dateMin, double dateMax, bool avecBouton = true,
                         TFiltreTouches filtre = FiltreToucheParDefaut);
