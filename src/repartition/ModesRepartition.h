#pragma once

// The distribution modes of a course and their rules: which modes a simple course can be distributed by, from
// its weeks and, period by period, from its teachers, classes and parts.

#include <cstdint>
#include <string>
#include <vector>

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

// One lesson a distribution makes of a course: the teacher relation by its rank among the course's teacher
// relations (from 0), the teacher whose lines (classes or parts) it takes, and all of them or only one
// (`Ligne` from 0), its place (an offset inside the father, or NOPLACE), length and week kind.
struct TSeancePrevue {
    uint32_t Professeur = 0;
    uint32_t LignesDe = 0;
    int32_t Ligne = -1;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    uint8_t Periode = 0;
    bool operator==(const TSeancePrevue&) const = default;
};
// The lessons of a course of `professeurs` teacher relations, `duree` places from `place` in week kind `periode`,
// by its own mode and the imposed one (each test reads: one of the two is that mode, in the order 4, 2, 7 for
// the turns and 3, 1, 6 for the whole length). `lignesAUnProf` is the number of lessons mode 7 cuts the length
// into (2 for one class and no part, else the count of classes and parts); `nonPlace` the NOPLACE value.
std::vector<TSeancePrevue> PlanSeancesRepartition(uint8_t mode, uint8_t modeImpose, uint32_t professeurs, uint32_t duree,
                                                  uint32_t place, uint8_t periode, uint32_t lignesAUnProf,
                                                  uint32_t nonPlace);

void InscrireModesRepartition();
