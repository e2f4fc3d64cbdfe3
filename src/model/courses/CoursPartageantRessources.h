#pragma once

// Course walks that the timetable grid and the exporter share: the courses that share a resource with the
// current course, and whether a course uses a room standing for several.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>

// Every genre of resources.
constexpr uint8_t TousGenresRessources = 0xFF;

// Called with each course made current; true stops the walk.
using TRoutineCoursPartageant = std::function<bool(uint32_t cours, void* donnees)>;

// Calls the routine for every other course that shares with the current course, over the weeks, a resource
// of the genre (or of any genre); `elargir` also counts the resources that stand for them (a part's class,
// a class's parts, the groups holding them). Each course once, in record order. The courses are listed
// before the first call, so a routine may start another walk; the current course is made current again at
// the end. True when the routine stopped the walk.
bool ParcourirCoursPartageantRessources(uint8_t genre, const TRoutineCoursPartageant& routine, void* donnees,
                                        const TypeDomaineHebdomadaire& semaines, bool elargir);

// A course uses, over the weeks, a room of more than one occurrence or one held by a room group. The course
// table's position is kept.
bool ExisteCoursAvecSalleMultiple(const TypeDomaineHebdomadaire& semaines);
