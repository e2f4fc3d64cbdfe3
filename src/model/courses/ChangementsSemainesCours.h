#pragma once

// The rewrites of the weeks of courses and of their resource relations when the calendar of the base
// changes (the year shifted or given new dates, the weeks of two periods moved, the weeks of week A or
// B changed, a standard alternation created) or when the user changes the weeks of one course. A
// course or relation that loses all its weeks is deleted, a course that loses its placed weeks is
// unplaced; nothing is reported.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <vector>

// The base's week tables by alternation kind: 0 the working weeks, 1 week A, 2 week B.
using TablesSemaines = std::array<TypeDomaineHebdomadaire, 3>;

// The year shifted so that week `premiere` becomes week 1: every normal course (sons through their
// father) and its relations, weeks counted from the old first date.
void DecalerSemainesDesCours(int32_t premiere, int32_t derniere, int32_t ancienneDerniere, const TablesSemaines& tables);
// The same shift, not extended, of the substitution links, the courses of status 2 to 4 and the
// cancellations.
void DecalerSemainesDesSubstitutions(int32_t premiere, int32_t derniere, int32_t ancienneDerniere);

struct OptionsNouvelleAnnee {
    bool garderCours = true;
    bool deplacer = false;
    bool retirerSalles = false;
    bool parCalendriers = false;
};
// The courses kept, cut, extended or deleted for a year of `nombre` weeks instead of `ancienNombre`.
void AdapterCoursANouvelleAnnee(const OptionsNouvelleAnnee& options, const TablesSemaines& tables, int32_t nombre,
                                int32_t ancienNombre, const TypeDomaineHebdomadaire& semainesCalendrier2,
                                const TypeDomaineHebdomadaire& semainesCalendrier1);
// Every substitute, cancelled and study-hall course withdrawn from the weekly timetable, then every
// cancellation deleted.
void RetirerCoursDAbsences();

// A week set after the weeks of two periods moved (old and new weeks of P1, then of P2).
TypeDomaineHebdomadaire ConvertirSemainesPeriodes(const TypeDomaineHebdomadaire& ancienneP1,
                                                  const TypeDomaineHebdomadaire& nouvelleP1,
                                                  const TypeDomaineHebdomadaire& ancienneP2,
                                                  const TypeDomaineHebdomadaire& nouvelleP2,
                                                  const TypeDomaineHebdomadaire& semaines);
// The courses of the calendar converted or deleted after the weeks of two of its periods moved.
// Answers 1.
int32_t AdapterCoursAuxPeriodes(uint32_t calendrier, const TypeDomaineHebdomadaire& ancienneP1,
                                const TypeDomaineHebdomadaire& nouvelleP1, const TypeDomaineHebdomadaire& nouvelleP2,
                                const TypeDomaineHebdomadaire& ancienneP2);

// The placed courses of the alternation kind (0 every week, 1 week A, 2 week B) take their potential
// weeks within the kind's new weeks as placed weeks.
void RecalculerDomaineCoursDeSemaine(int32_t genre, const TypeDomaineHebdomadaire& nouvelles);
// The placed fortnight courses (not sons) whose potential weeks, short of the whole year, hold every week of
// one of the periods that their calendar has: their place is to be checked after a new fortnight numbering.
std::vector<uint32_t> CoursAReverifierQuinzaine(const std::vector<uint32_t>& periodes);

// The current normal course, and each son of a father, get the new potential weeks; the weeks added
// and removed within `concernees` follow in each resource relation.
void ModifierDomainePotentielCoursCourant(const TypeDomaineHebdomadaire& nouvelles,
                                          const TypeDomaineHebdomadaire& concernees);

// A standard alternation (code H, Q, Q1 or Q2) given to the courses of all weeks of the matching
// week kind that follow the default alternation automatically.
void AttribuerAlternanceStandard(uint32_t alternance);

// Registers the two shift steps of a change of dates, and the courses' side of the alternations and
// fortnights.
void InscrireChangementsSemainesCours();
