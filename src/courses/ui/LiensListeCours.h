#pragma once

// What the course commands ask of the course list's use of the shared selection window beyond a plain
// choice: where their choosers open, and the choice of the periods of the selected courses.

#include <QtCore/QRect>

struct TChoixPeriodesCours;
class TFicheSelection;

// Beside the control of the current genre's list display, else the screen's work area.
QRect RectangleDesChoixCours();
// The shared selection window ready for a new choice of the course commands: a choice shown is cancelled and
// the context emptied; null without the window.
TFicheSelection* FicheSelectionPourChoixCours();

// The periods of each calendar rank ticked (every course), kept (where a course has them) or unticked by
// clicks on their rows; the choice written back only when validated, which the window allows only while no
// course would be left without weeks.
bool ChoisirPeriodesDansLaSelection(TChoixPeriodesCours& choix);

void InscrireLiensListeCours();
