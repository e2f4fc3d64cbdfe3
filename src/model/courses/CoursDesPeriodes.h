#pragma once

#include "framework/time/Semaines.h"

#include <cstdint>

// What the periods window asks of the courses before and after it changes the periods of a calendar:
// whether courses keep it from replacing, deleting or merging, and the courses that follow a moved
// boundary between two periods.

// A course of the calendar (a son course answering through its father) whose weeks, or the weeks of one
// of its resource relations, differ from the weeks of the reference calendar's periods that they meet;
// reference 0: that are not weeks 1 to 52. Courses of other statuses never count.
bool ExisteCoursNonAnnuel(uint32_t calendrier, uint32_t reference);

// A course (of the calendar, or of any calendar for 0; son courses left out) that runs on every week of
// the set while one of its resources other than rooms has, in that course, weeks that meet the set only in
// part; a father answers for its sons first.
bool ExisteCoursPartiellementSurSemaines(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines);

// A boundary between two periods E (old weeks OE, new NE) and L (new NL, old OL) of the calendar moved
// or removed: a course, and each of its resource relations, that ran on every week of a period runs on
// its new weeks; a course on part of a period keeps its weeks there, and weeks outside both periods stay.
// A course that would be left without weeks keeps them.
void MettreAJourCoursFrontiere(uint32_t calendrier, const TypeDomaineHebdomadaire& ancienE,
                               const TypeDomaineHebdomadaire& nouveauE, const TypeDomaineHebdomadaire& nouveauL,
                               const TypeDomaineHebdomadaire& ancienL);
// The same rule for one week set.
TypeDomaineHebdomadaire SemainesApresFrontiere(const TypeDomaineHebdomadaire& semaines,
                                               const TypeDomaineHebdomadaire& ancienE,
                                               const TypeDomaineHebdomadaire& nouveauE,
                                               const TypeDomaineHebdomadaire& nouveauL,
                                               const TypeDomaineHebdomadaire& ancienL);

// Every class and every course (son courses through their father) without calendar is given it.
void DonnerCalendrierAuxRessourcesSansCalendrier(uint32_t calendrier);
