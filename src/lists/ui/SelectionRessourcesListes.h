#pragma once

// The list windows' answer to the commands on the selection of a list (model/records/WinAffRessource): the
// selected elements of a display genre and their resources through the genre's list interface, the shared
// selection dialog over the current list, the yes/no box with a check box, re-sorting, showing and selecting
// a resource, selecting every row, and the return to the lists after a selection in a grid.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

class TSelectionRessources;

// The one object the commands reach through CrochetsAffRessource::Selection.
TSelectionRessources& SelectionRessourcesDesListes();

// The text a cell of the commands' choice shows: the painter named by the command, the column's name and the
// row (from 0). Empty for a painter this unit does not know.
std::string TexteCelluleChoix(const std::string& dessin, const std::string& colonne, int32_t ligne);

// What the answer needs of windows not built yet.
struct CrochetsSelectionRessourcesListes {
    // The numeric entry window of a head count, opened on `valeur`: true when validated, with the value.
    std::function<bool(int32_t& valeur)> SaisirEffectif;
    // The same window on a salary step, 1 to 11 (-1 when the entry is emptied): true when validated.
    std::function<bool(int32_t& valeur)> SaisirEchelon;
};
VOK_CROCHETS(CrochetsSelectionRessourcesListes, SaisirEffectif, SaisirEchelon);
CrochetsSelectionRessourcesListes& CrochetsDeSelectionRessourcesListes();
