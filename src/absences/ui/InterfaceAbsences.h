#pragma once

// What the windows built before the absences' own ask of the substitutions (the timetable grids), filled at
// start-up by InscrireInterfaceAbsences; the absences' windows add their members here.

#include <cstdint>

// The course the substitution relations link to a course: a substitute's normal course (its first relation),
// else a normal course's first substitute; 0 for none.
uint32_t CoursLieParSubstitution(uint32_t cours);

void InscrireInterfaceAbsences();
