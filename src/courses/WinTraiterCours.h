#pragma once

// The one runner of every command that changes several courses: it builds the set (the course selection or
// the courses of the table), drops the courses that cannot change on the active period, runs the per-course
// routine on each under a wait window and leaves in the course selection the courses that were treated. A
// lighter walker marks courses without a wait window or a filter, and two helpers apply a routine to a
// course or to the sons of a father.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Works on the current course of the course table; answers whether the course counts as treated.
using TTraitementCours = std::function<bool()>;

struct TOptionsTraitementCours {
    bool DepuisSelection = true;           // the course selection; otherwise the table in record order
    bool ExtraitsSeulement = false;        // from the table: only the extracted courses of the displayed weeks
    bool SansFiltre = false;               // keep the courses that cannot change on the active period
    bool AvecJauge = false;                // the wait window counts the courses left
    bool ActualiserGrillesClasses = false; // the displays refreshed after the run for the courses and classes
};

// The week sets of a run by calendar rank (0: the courses without calendar).
using TSemainesTraitement = std::array<TypeDomaineHebdomadaire, 3>;
// The weeks each calendar may change now: the active period's less the closed weeks, widened to the
// calendar's periods.
TSemainesTraitement SemainesModifiables();
TSemainesTraitement SemainesUniformes(const TypeDomaineHebdomadaire& semaines);
// The week set of the run under way for a calendar rank; outside a run, the modifiable weeks.
TypeDomaineHebdomadaire SemainesDuTraitement(uint32_t rang);
bool TraitementCoursEnCours();

// Runs the routine over the set; `fin` runs once afterwards, even for an empty set. False, with nothing
// done, while another run is under way. Whatever the routine throws, the automatic save resumes, the run's
// weeks are given up, the wait window closes and the course the table stood on becomes current again;
// the exception then goes on to the caller.
bool TraiterCoursSelection(const TTraitementCours& traitement, const std::function<void()>& fin,
                           const TOptionsTraitementCours& options, const TSemainesTraitement& semaines);

// Walks the courses of the list in its order (from the list), otherwise the extracted courses of the table
// in record order, as many as the course list shows; the routine answers whether it marks the current
// course. The marked courses end in `marques`, sorted, without duplicates (emptied first).
void ParcourirCoursEtMarquer(bool depuisListe, const std::vector<uint32_t>& liste,
                             const std::function<bool()>& routine, std::vector<uint32_t>& marques);
// A father: the routine on each son until one answers non-zero; any other course: on itself.
int32_t AppliquerAuCoursOuAuxFils(const std::function<int32_t()>& routine);
// The same, the data handed to the method (once for a course that is not a father).
int32_t AppliquerAuCoursOuAuxFilsAvecDonnee(void* donnee, const std::function<int32_t(void*)>& methode);
