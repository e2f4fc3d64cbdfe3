#pragma once

// What a course's raw weeks come to: the weeks in which it really runs, how many weeks it counts, the
// weeks its sons leave to the other week kind.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/records/FrequencesCours.h"

#include <cstdint>
#include <functional>

struct TCours;

// What the absences give the course weeks; optional (without them nothing is cancelled, replaced or
// absent).
struct CrochetsSemainesCours {
    // The weekly timetable has a cancellation or a substitution of the course in one of the weeks.
    std::function<bool(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> CoursAnnuleOuRemplaceDansSemaines;
    // The teacher is absent at the place in the week.
    std::function<bool(uint32_t professeur, uint32_t place, int32_t semaine)> ProfesseurAbsentALaPlace;
    // The cancellations and substitutions of the course in the weeks removed (before a search moves it).
    std::function<void(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> SupprimerAmenagementsCours;
};
VOK_CROCHETS(CrochetsSemainesCours, CoursAnnuleOuRemplaceDansSemaines, ProfesseurAbsentALaPlace,
             SupprimerAmenagementsCours);
CrochetsSemainesCours& CrochetsDesSemainesCours();

// The potential weeks within the weeks of the course's calendar rank; empty for an unknown course.
TypeDomaineHebdomadaire SemainesCoursCourant();
TypeDomaineHebdomadaire SemainesCours(uint32_t cours);
// The same of a course's record (a copy).
TypeDomaineHebdomadaire SemainesCoursDe(const TCours& cours);

// The weeks in which the course takes place within the set. A course that cannot be split keeps all
// its weeks when `restreindre` is set; `exclure` drops the closed weeks of its calendar.
// Of course `k` as read: its fields only, no record read or made current (for the evaluation's loops).
TypeDomaineHebdomadaire SemainesEffectivesDe(const TCours& k, const TypeDomaineHebdomadaire& semaines,
                                             bool restreindre, bool exclure);
// Of the current record, for the windows; the by-number form puts the table's position back.
TypeDomaineHebdomadaire SemainesEffectivesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool restreindre,
                                                       bool exclure);
TypeDomaineHebdomadaire SemainesEffectivesCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                bool restreindre, bool exclure);

// Working weeks of the potential weeks within the set, halved (rounded up) unless every week.
int32_t NombreSemainesCoursCourant(const TypeDomaineHebdomadaire& semaines);
// For a placed course its placed weeks, not halved; otherwise as above.
int32_t NombreSemainesPlaceesCoursCourant(const TypeDomaineHebdomadaire& semaines);

// The alternation that describes the current course's weeks (record number); the default one when none
// of its calendar fits, or for an unknown course.
uint32_t AlternanceEffectiveCoursCourant();
uint32_t AlternanceEffectiveCours(uint32_t cours);
// Whether the current course may print its sessions in one block: a father whose every son is as long as
// it and of its week kind.
bool ImpressionMonoBlocPossibleCoursCourant();
// Each teaching course of the calendar whose potential weeks meet the weeks takes its effective
// alternation, only those of automatic alternation when asked.
void AppliquerAlternancesEffectives(const TypeDomaineHebdomadaire& semaines, uint32_t calendrier,
                                    bool seulementAutomatiques);

// For an every-week father (or the father of a son): the week B weeks its week-A sons leave free and
// the week A weeks its week-B sons leave free.
TypeDomaineHebdomadaire SemainesAlterneesDesFils(uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// For a father course: a son would leave the span 0 .. longueur once moved by `decalage` places.
bool FilsHorsDuPereApresDecalage(uint32_t pere, uint32_t longueur, int32_t decalage);

// The courses of the current resource of the genre's table and of the resources it brings (its
// containers unless a room; `contenus` as the caller says) that sit at the place in the week kind over
// the weeks, fathers left out, appended to the list. A fortnightly course meets week A and week B.
// With any of the flags 4, 8 or 16, a course cancelled or replaced in those weeks is left out.
namespace DrapeauCoursALaPlace {
constexpr uint32_t SansAnnulesOuRemplaces = 4 | 8 | 16;
}
void ListerCoursDeRessourceALaPlace(uint8_t genre, uint32_t place, uint8_t periode, bool contenus,
                                    TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines,
                                    uint32_t drapeaux = 0);
// The first of them made current, the course table's position kept otherwise.
bool CoursDeRessourceALaPlace(uint8_t genre, uint32_t place, uint8_t periode, const TypeDomaineHebdomadaire& semaines);

// How many places the current course may span when stretched from its start (direction -1) or its end
// (1): its places up to the first busy one of a resource (its availabilities when asked; an absent
// teacher for a substitute), within its day, or its father for a son.
uint32_t DureeExtensibleCoursCourant(int32_t direction, bool etendre, bool disponibilite, bool ignorerFils,
                                     bool commeRemplacant);

// The current course's potential weeks within the school year, and those of its sons for a father, are
// whole periods of the calendar (every week for a calendar of one period).
bool CoursCompatibleCalendrier(uint32_t calendrier);

// The course weeks given to the calendars' computations.
void InscrireSemainesCours();
