#pragma once

// What the updated course sheet decides without drawing: whether a course may open it, which courses of the
// family a frame shows and over which weeks, whether a frame has something to show, which substitutes are
// in view, the substitution-state text of a course, the new empty sheet over some weeks and the refusal to
// take the last resources off an empty sheet.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

// A course the sheet opens on: not a father; a normal course neither failed nor unplaced.
bool CoursOuvreFicheActualisee(uint32_t cours);

// The family the sheet shows, each with the weeks of its frame: the normal course (or a substitute without
// normal course) first, then its substitutes over the weeks.
struct TCoursFicheActualisee {
    uint32_t Cours = 0;
    TypeDomaineHebdomadaire Semaines{};
};
std::vector<TCoursFicheActualisee> CoursDeFicheActualisee(uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// A frame's course takes place over the sheet's weeks: a normal course placed in them, off a public holiday
// at its place in the frame's first week; a substitute placed in them or not placed at all.
bool ContenuVisibleFicheActualisee(uint32_t cours, const TypeDomaineHebdomadaire& semainesCadre,
                                   const TypeDomaineHebdomadaire& semaines);

// The rank (from 1) of the first of the three substitutes in view, among `substituts`; `indexAffiche` the
// shown course's index in the family (0 or below: the normal course, or not found), followed when
// `localiser`.
int32_t PremierSubstitutVisibleFiche(int32_t substituts, int32_t premier, bool localiser, int32_t indexAffiche);

// How the course is handled in the weeks ("" for a course taking place); with `avecNoms`, a replacement
// names the teachers new to the course. The sheet's frames ask without names.
std::string TexteEtatSubstitution(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool avecNoms = false);

// The new empty sheet of the frame of a normal course: a substitute in each week over its free part, without
// the busy resources; the user asked once when some week had no resource left, which then gets a substitute
// with room made. Every refusal is told; true when something was created.
bool CreerFicheVide(uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// The removal of a resource from a substitute without normal course that would leave it with no resource.
bool RetraitRessourceFicheVideRefuse(uint32_t cours, uint8_t genre, uint32_t ressource,
                                     const TypeDomaineHebdomadaire& semaines);
