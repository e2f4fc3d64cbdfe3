// The automatic placement of a meetings evening as the run window does it: the calculator's run, then the solver
// on the meetings it left failed. `PlacerEtReparerSoiree/rang`: the generated evening of rank 0 (85 %), 1 (95 %),
// 2 (a 5-minute teacher gap) or 3 (98 %, every guardian unavailable for an hour: the calculator leaves some failed),
// every meeting unplaced first (seed 2026; bench/ecoles/SoireeRencontres.h), with the meetings the calculator left
// failed, those the solver placed, its passes, the meetings left failed, and what the solver allocated: in all
// and per candidate (one question of the observer a candidate), the solver kept from one repetition to the next
// as the run window keeps it. With `VOK_BANC_PILES` a file, the call stack of each allocation of the solver from
// the second repetition on is written there (bench/CompteurAllocations.h).
#include "meetings/ResoluteurRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"

#include "CompteurAllocations.h"
#include "ecoles/SoireeRencontres.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct Observateur : IObservateurResolution {
    uint32_t resolues = 0, passes = 0;
    uint64_t questions = 0;
    void Commencer(uint32_t, uint32_t) override { }
    void Notifier(uint8_t resultat) override { resolues += resultat == ResultatResolution::Resolu ? 1 : 0; }
    void PasseSuivante() override { ++passes; }
    bool Interrompu() override
    {
        ++questions;
        return false;
    }
};

void PlacerEtReparerSoiree(benchmark::State& state)
{
    const ecoles::TSoireeGeneree& soiree = ecoles::SoireeDeBanc(state.range(0));
    SessionRencontreCourante() = soiree.Session;
    uint32_t echecsCalcul = 0, reparees = 0, passes = 0;
    uint64_t questions = 0, allocations = 0;
    double resolution = 0;
    TResoluteurRencontres resoluteur;
    const char* fichierPiles = std::getenv("VOK_BANC_PILES");
    const int piles = fichierPiles != nullptr ? open(fichierPiles, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    uint32_t repetition = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerRencontresSoiree(soiree);
        state.ResumeTiming();
        CalculateurRencontres().CalculerRencontres(soiree.Session, nullptr, false);
        echecsCalcul = uint32_t(soiree.Rencontres.size()) - NombreRencontresPlacees(soiree.Session);
        const auto debut = std::chrono::steady_clock::now();
        const uint64_t avant = FAllocations.load();
        if (piles >= 0 && repetition > 0)
            FPiles.store(piles);
        Observateur observateur;
        resoluteur.Preparer(&observateur);
        resoluteur.Resoudre(3, observateur);
        FPiles.store(-1);
        ++repetition;
        allocations = FAllocations.load() - avant;
        resolution = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
        reparees = observateur.resolues;
        passes = observateur.passes;
        questions = observateur.questions;
    }
    if (piles >= 0)
        close(piles);
    state.counters["rencontres"] = double(soiree.Rencontres.size());
    state.counters["echecs_calcul"] = double(echecsCalcul);
    state.counters["reparees"] = double(reparees);
    state.counters["passes"] = double(passes);
    state.counters["echecs"] = double(soiree.Rencontres.size() - NombreRencontresPlacees(soiree.Session));
    state.counters["ms_solveur"] = resolution;
    state.counters["candidats"] = double(questions);
    state.counters["allocations_solveur"] = double(allocations);
    state.counters["allocations_par_candidat"] = double(allocations) / double(questions != 0 ? questions : 1);
}
BENCHMARK(PlacerEtReparerSoiree)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
