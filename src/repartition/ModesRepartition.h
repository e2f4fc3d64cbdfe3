#pragma once

// The distribution modes of a course and their rules: which modes a simple course can be distributed by, from
// its weeks and, period by period, from its teachers, classes and parts.

#include <cstdint>
#include <string>

// The label of a mode as the course dump and the lists show it; "?" beyond the eight modes (bit 7 ignored).
std::string LibelleModeRepartition(uint8_t mode);
// The mode's rules on the current course: its week test (modes 3, 4 and 6 need week-A and week-B weeks) and its
// resource test, which must hold on every period the course runs in.
bool ModeRepartitionApplicable(uint8_t mode);
// The name other callers know the test by.
inline bool ModeRepartitionPossible(uint8_t mode)
{
    return ModeRepartitionApplicable(mode);
}
// The current simple course loses its own mode when the mode no longer fits it (written); true when it did.
bool EffacerModeInapplicable();

void InscrireModesRepartition();
