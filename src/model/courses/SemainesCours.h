#pragma once

// What a course's raw weeks come to: the weeks in which it really runs, how many weeks it counts, the
// weeks its sons leave to the other week kind.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/records/FrequencesCours.h"

#include <cstdint>

// The potential weeks within the weeks of the course's calendar rank; empty for an unknown course.
TypeDomaineHebdomadaire SemainesCoursCourant();
TypeDomaineHebdomadaire SemainesCours(uint32_t cours);

// The weeks in which the course takes place within the set. A course that cannot be split keeps all
// its weeks when `restreindre` is set; `exclure` drops the closed weeks of its calendar.
TypeDomaineHebdomadaire SemainesEffectivesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool restreindre,
                                                       bool exclure);
TypeDomaineHebdomadaire SemainesEffectivesCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                bool restreindre, bool exclure);

// Working weeks of the potential weeks within the set, halved (rounded up) unless every week.
int32_t NombreSemainesCoursCourant(const TypeDomaineHebdomadaire& semaines);
// For a placed course its placed weeks, not halved; otherwise as above.
int32_t NombreSemainesPlaceesCoursCourant(const TypeDomaineHebdomadaire& semaines);

// For an every-week father (or the father of a son): the week B weeks its week-A sons leave free and
// the week A weeks its week-B sons leave free.
TypeDomaineHebdomadaire SemainesAlterneesDesFils(uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// For a father course: a son would leave the span 0 .. longueur once moved by `decalage` places.
bool FilsHorsDuPereApresDecalage(uint32_t pere, uint32_t longueur, int32_t decalage);

// The courses of the current resource of the genre's table and of the resources it brings (its
// containers unless a room; `contenus` as the caller says) that sit at the place in the week kind over
// the weeks, fathers left out, appended to the list. A fortnightly course meets week A and week B.
void ListerCoursDeRessourceALaPlace(uint8_t genre, uint32_t place, uint8_t periode, bool contenus,
                                    TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines);
// The first of them made current, the course table's position kept otherwise.
bool CoursDeRessourceALaPlace(uint8_t genre, uint32_t place, uint8_t periode, const TypeDomaineHebdomadaire& semaines);

// The course weeks given to the calendars' computations.
void InscrireSemainesCours();
