#pragma once

// The tests of the problem courses that the Extract menu runs on the current course, over the extraction's
// weeks: complex courses whose sessions do not add up, courses not constant over a calendar's periods, placed
// courses that their place no longer admits, courses whose site their rooms or the travel rules refuse, and
// courses short of rooms. The course table's current record is kept.

#include "framework/time/Semaines.h"

#include <cstdint>

// A father one of whose resources has sons whose durations do not add up to the father's.
bool CoursCourantAsynchrone(const TypeDomaineHebdomadaire& semaines);
// The potential weeks of the course, or of one of its sons, are not whole periods of the calendar (0: of
// any calendar).
bool CoursCourantNonConstantSurAnnee(uint32_t calendrier);
// A placed course whose place the constraints forbid on every week it is placed.
bool CoursCourantMalPlace();
// The course's site is one the site check of its constraints refuses.
bool CoursCourantProblemeSite(const TypeDomaineHebdomadaire& semaines);
// Over a period of its calendar: its rooms too small for its students (capacite), or fewer rooms than
// teachers (nombreProfesseurs). A father through its sons.
bool CoursCourantAProblemeSalle(bool capacite, bool nombreProfesseurs, const TypeDomaineHebdomadaire& semaines);

// The tests given to the extraction.
void InscrireProblemesCours();
