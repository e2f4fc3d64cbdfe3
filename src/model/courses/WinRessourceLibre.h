#pragma once

// Whether a resource is free for a course or at some places and weeks: from the annual occupancy of
// the resource, its occurrences, and the sessions of the same complex course.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <vector>

struct ContexteCours;

// Cells marked otherwise (flags 29 and 30) count as busy while this is on (the default).
bool AvecCasesMarquees();
// Switches the marked cells off or on for its scope, putting back the former value on every exit.
class [[nodiscard]] TCasesMarquees {
public:
    explicit TCasesMarquees(bool avec);
    ~TCasesMarquees();
    TCasesMarquees(const TCasesMarquees&) = delete;
    TCasesMarquees& operator=(const TCasesMarquees&) = delete;

private:
    bool FAvant;
};

// The resource may join the current course (the course itself left out of the occupancy when asked).
bool RessourceDisponiblePourCours(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                  bool ignorerLeCours);
// The resource and those tied to it are free at the places and weeks of the frequency.
bool RessourceLibreSurPlaces(uint8_t genre, uint32_t ressource, uint8_t periode, uint32_t place, uint32_t duree,
                             const TypeDomaineHebdomadaire& semaines, uint32_t ignore);
// The current course holds the resource fewer times in a week than the resource has occurrences.
bool OccurrenceRestante(uint8_t genre, uint32_t ressource);
// For the current son: its father's occurrences of the resource are all used by its sessions at one of
// its places on its week side. A course that is not a son is never limited by a father: false. A son
// "SemaineQ", whose side is not fixed, is exhausted only where both sides are.
bool OccurrencesEpuiseesDansPere(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);

// The session chooser's candidates: the resources of the father context's entries of the slot (2 groups .. 5
// rooms) that may join the session, by record number; their genre (1 group, 2 class, 3 part, 4 room, 0 teacher).
void PreparerCandidatsSeance(uint8_t rubrique, const ContexteCours& pere, uint32_t seance);
uint8_t GenreCandidats();
const std::vector<uint32_t>& RessourcesCandidates();
void LibererCandidatsSeance();
