#pragma once

#include "printing/plannings/FicPParm.h"

class TStream;

// The two option records of the refreshed timetable's planning, one with the print options and one with the
// HTML options. Nothing reads or changes them: they are kept so that the stored option streams keep their
// layout.

TParametresPlanning& OptionsActualise();
TParametresPlanning& OptionsActualiseHTML();

// Zeros; unless `sansValeurs`, the defaults of the four sets; the tail bytes cleared.
void InitialiserOptionsActualise(bool sansValeurs);
void InitialiserOptionsActualiseHTML(bool sansValeurs);
// Without a stream, true at once; a block of another length is refused and the record stays as it was.
bool LireOptionsActualise(TStream* flux);
bool EcrireOptionsActualise(TStream* flux);
bool LireOptionsActualiseHTML(TStream* flux);
bool EcrireOptionsActualiseHTML(TStream* flux);
