#pragma once

// Copies of a course over some of its weeks, taken before the course changes in those weeks only: a
// simple or father course becomes a new unplaced, extracted course (a father with copies of its sons);
// a son becomes another son of its father, placed at the copy position. The source course is left as
// it was.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <optional>

// Copies the current course over the weeks (its length replaced when given); without rooms leaves
// the room relations out. Afterwards the copy is current (the source when nothing was copied); `fait`
// is set only with `rafraichir`, or by the copy of a son.
void CopierCoursSurSemaines(std::optional<uint32_t> duree, const TypeDomaineHebdomadaire& semaines, bool sansSalles,
                            bool& fait, bool rafraichir);
struct TRelationCoursRessource;

// The relation's own data (group name, subject, weighting, alternation, mandatory flag) given to another.
void CopierDonneesRelation(uint32_t relation, const TRelationCoursRessource& lue, uint32_t nouvelle);

struct TSemainesEtDuree {
    TypeDomaineHebdomadaire Semaines{};
    std::optional<uint32_t> Duree;
};
void CopierCoursSurSemainesDuree(const TSemainesEtDuree& copie, bool& fait);
// The current son copied as a new son of its father at the copy position; `fait` true when copied.
void DupliquerCoursCourant(const TypeDomaineHebdomadaire& semaines, bool sansSalles, bool& fait);
// With a son of the source father current: the son copied and given to the new father. Answers 0.
int32_t CopierCoursFilsSurSemaines(const TypeDomaineHebdomadaire& semaines, bool sansSalles, bool rafraichir);

// A placed normal course that is not a father and is placed in every week of the set.
bool CoursCourantPlaceSurSemaines(const TypeDomaineHebdomadaire& semaines);
bool CoursPlaceSurSemaines(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
bool DomainePotentielRencontreSemaines(const TypeDomaineHebdomadaire& semaines);

// What the copies give the units below them (the permutation of groups).
void InscrireCopiesCours();
