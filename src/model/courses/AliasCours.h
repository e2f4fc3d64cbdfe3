#pragma once

// Other names under which parts of the system call the course routines: each is the routine itself,
// never a second one. Every course unit adds its own here.

#include "model/courses/EtatsCours.h"
#include "model/courses/FusionCours.h"
#include "model/courses/TableCours.h"

// The number of courses of a status.
inline constexpr auto& NombreCoursDeNature = NombreCoursDeStatut;
// The courses of a set of statuses over weeks.
inline constexpr auto& ChercherCoursDesGenres = ParcourirCoursDeStatutsSurSemaines;
// The calendar of the current course, of its father for a son.
inline constexpr auto& ModifierCalendrierCoursCourant = FixerCalendrierCoursCourant;
// The statuses of father courses given again after loading an older base.
inline constexpr auto& RecalculerStatutsCours = InitialiserImpressionsPeres;
