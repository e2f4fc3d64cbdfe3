#pragma once

// What the course routines below the placement (the overlap analyser, the separation of a course on
// weeks, the sessions and the distribution of complex courses) ask of the subsystems built after them.
// Each member is filled by the unit named beside it when that unit is built; an empty member is not
// called and the routine goes on as if the answer were "none".

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <utility>

struct CrochetsRoutinesCours {
    // ---- Absences (the weekly timetable) ----
    // The course `remplacant` is a substitute of the course `cours` (a substitution links them).
    std::function<bool(uint32_t cours, uint32_t remplacant)> EstRemplacantDe;
    // The cancellations and substitution links of the source course in the weeks go to the copy.
    std::function<void(uint32_t source, uint32_t copie, const TypeDomaineHebdomadaire& semaines)>
        TransfererSemainesCours;
    // The absences that meet the course's occupation applied to it again.
    std::function<void(uint32_t cours)> AppliquerAbsencesAuCours;
    // ---- Placement ----
    // The potential violations of the current course over the weeks removed, and the course evaluated
    // again at its place.
    std::function<void(const TypeDomaineHebdomadaire& semaines, uint32_t place)> RetirerViolationsSurSemaines;
    // The potential violations of the source course repeated for the copy.
    std::function<void(uint32_t source, uint32_t copie)> CopierViolationsDuCours;
    // A simple copy of the placed father, without its sons, fits at the father's place (marked cells
    // counted free).
    std::function<bool(uint32_t pere)> DepersonnalisationSansSuperposition;
    // The annual occupancy of a resource without the ignored course, at a place of the week and a week:
    // the number of courses there and the cell's flags (bits 29 and 30 mark cells held otherwise).
    std::function<std::pair<uint32_t, uint32_t>(uint8_t genre, uint32_t ressource, uint32_t place, int32_t semaine,
                                                uint32_t ignore)>
        CaseAnnuelleRessource;
};
VOK_CROCHETS(CrochetsRoutinesCours, EstRemplacantDe, TransfererSemainesCours, AppliquerAbsencesAuCours,
             RetirerViolationsSurSemaines, CopierViolationsDuCours, DepersonnalisationSansSuperposition,
             CaseAnnuelleRessource);
CrochetsRoutinesCours& CrochetsDesRoutinesCours();
