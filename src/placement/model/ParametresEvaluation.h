#pragma once

// What the evaluation of a course shares with the constraint kinds and the resource evaluation: the weeks
// it works on, the figures it publishes while it runs and the series of its figure keepers. It sits below
// the evaluation itself, which places the courses it cannot place at no place.

#include "framework/time/Semaines.h"
#include "placement/model/OccupationRessources.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/VerificationsPlacement.h"

#include <array>
#include <cstdint>

// The weeks of the active period (those the main window displays) and the weeks in use by the placement.
TypeDomaineHebdomadaire SemainesPeriodeActive();
TypeDomaineHebdomadaire SemainesDeCalcul();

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

// The figure keepers alive (TGardeFiguresEvaluation, placement/moves/WinEvaluation) and the number the
// outermost one took.
struct TGardesFiguresEvaluation {
    uint32_t Gardes = 0;
    // Renewed by each outermost keeper.
    uint64_t Serie = 0;
    // 0 while no keeper lives; else a number of the outermost keeper's own, which the subject constraints
    // take as the life of what they keep under the same rule.
    uint64_t SerieEnCours() const { return Gardes > 0 ? Serie : 0; }
};

// What the evaluations of a placement share with its course sets, which keep it from their making: the
// pools of the intermediate tables and cumuls, the slots of the diagnostics stores they write (a search or
// a test may point them elsewhere for a while), what the evaluation of a course publishes for the kinds
// and its figure keepers, and which courses hold each resource at each place (kept by the one road, read by
// the searches and by the kinds that weigh where a resource's courses stand). Part of the placement's
// context, destroyed after the values and the sets that give their tables back to the pools.
struct TEvaluationPartagee {
    TEvaluationPartagee() { OccupationRessources.Verification = &Verifications.OccupationRessources; }
    TEvaluationPartagee(const TEvaluationPartagee&) = delete;
    TEvaluationPartagee& operator=(const TEvaluationPartagee&) = delete;

    TReserveVI ReserveVI{4};
    TReserveVI ReserveVIAssouplies{4};
    TReserveCumuls ReserveCumuls{6};
    TDiagnostics* Diagnostics = nullptr;
    TDiagnostics* DiagnosticsAssouplissements = nullptr;
    TParametresCoursEvalue CoursEvalue;
    TGardesFiguresEvaluation GardesFigures;
    TOccupationRessources OccupationRessources;
    // The evaluations of a course made so far (what a measure of the reads per evaluation divides by).
    uint64_t EvaluationsFaites = 0;
    // The checks of what the evaluations keep (the benches and the tests arm them on the context).
    TVerificationsPlacement Verifications;
};
