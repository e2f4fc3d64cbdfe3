#pragma once

// The sons of a complex course that are fixed in one week of the fortnight, against their father's
// weeks.

#include "framework/time/Semaines.h"

#include <cstdint>

// For a father of weeks A and B, the weeks of its domain within the set that its sons fixed in one
// week of the fortnight cannot follow: the weeks of a son's half that the son's domain lacks, or the
// whole domain when it holds no week of a son's half. Empty for every other course. The course
// table's current record stays current.
TypeDomaineHebdomadaire SemainesConflitFilsQuinzaine(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
