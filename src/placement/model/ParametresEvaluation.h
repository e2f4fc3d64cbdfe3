#pragma once

// What the evaluation of a course shares with the constraint kinds and the resource evaluation: the weeks
// it works on, the figures it publishes while it runs and the series of its figure keepers. It sits below
// the evaluation itself, which places the courses it cannot place at no place.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>

// The weeks of the active period (those the main window displays), the weeks in use by the
// placement, and whether the normal course set is in calculation mode.
TypeDomaineHebdomadaire SemainesPeriodeActive();
TypeDomaineHebdomadaire SemainesDeCalcul();
bool ModeCalculActif();

// What an evaluation publishes for the constraint kinds while it runs.
struct TParametresCoursEvalue {
    std::array<uint32_t, 7> DebutDejeuner{};
    std::array<uint32_t, 7> FinDejeuner{};
    // The larger of the morning's and the afternoon's lengths, in places.
    uint32_t PlafondTrou = 0;
    // The bounds of a resource link's weight: 0x80000001 div w and 0x7FFFFFFF div w.
    int32_t BorneInferieure = int32_t(0x80000001u);
    int32_t BorneSuperieure = 0x7FFFFFFF;
    // max(k - 1, 0); the subject constraints lower it when they meet a related father.
    int32_t ExcesCoursLies = 0;
};
TParametresCoursEvalue& ParametresCoursEvalue();

// The figure keepers alive (TGardeFiguresEvaluation, placement/WinEvaluation) and the number the outermost
// one took.
struct TGardesFiguresEvaluation {
    uint32_t Gardes = 0;
    // Renewed by each outermost keeper.
    uint64_t Serie = 0;
};
TGardesFiguresEvaluation& GardesFiguresEvaluation();
// 0 while no keeper lives; else a number of the outermost keeper's own, which the subject constraints
// take as the life of what they keep under the same rule.
uint64_t SerieGardeFiguresEvaluation();
