#pragma once

#include "printing/plannings/OptionsPlanning.h"

class TStream;

// The subject departments' planning options: a set of planning options of their own (the teachers' kind
// is theirs), swapped into the planning options for the time of one print, and a spare copy to put the
// planning options back afterwards.

TOptionsPlanning& OptionsPlanningPole();
TOptionsPlanning& OptionsPlanningSauvees();

// Zeros; unless `sansValeurs`, the subject departments' defaults in the first four kinds (the subjects' kind
// stays zero), days and places from the current base.
void InitialiserOptionsPlanningPole(bool sansValeurs);
// Without a stream, true at once; a block of another length is refused and the options stay as they were.
bool LireOptionsPlanningPole(TStream* flux);
bool EcrireOptionsPlanningPole(TStream* flux);
// What the window and the drawing read of the first three kinds lies in range (places and days of the base,
// sizes, counts, margins, divisors).
bool OptionsPlanningPoleIncorrectes();
// Before the window opens: the defaults in place of options that fail the checks. True when reset.
bool VerifierOptionsPlanningPole();

void ChargerOptionsPlanningPole();
void SauverOptionsPlanningCourantes();
void RestaurerOptionsPlanningCourantes();
