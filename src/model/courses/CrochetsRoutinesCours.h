#pragma once

// What the course routines below the placement (the overlap analyser, the separation of a course on
// weeks, the sessions and the distribution of complex courses) ask of the subsystems built after them.
// Each member is filled by the unit named beside it when that unit is built; an empty member is not
// called and the routine goes on as if the answer were "none".

#include <cstdint>
#include <functional>

struct CrochetsRoutinesCours {
    // ---- Absences (the weekly timetable) ----
    // The course `remplacant` is a substitute of the course `cours` (a substitution links them).
    std::function<bool(uint32_t cours, uint32_t remplacant)> EstRemplacantDe;
};
CrochetsRoutinesCours& CrochetsDesRoutinesCours();
