#pragma once

// The re-placing pass that the automatic run asks for twice: placed courses whose best place moved
// later in the week are moved to it.

#include "placement/moves/WinCousi.h"

struct TContextePlacement;

// Until the list is empty or a stop is asked: each course of the list evaluated again and moved to its
// best place when that starts later than its place; then the courses that the moves touched evaluated
// again, gathering the next ones.
void ReplacerCoursAReplacer(TContextePlacement& contexte);
