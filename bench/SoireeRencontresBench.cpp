// The automatic placement of a meetings evening as the run window does it: the calculator's run, then the solver
// on the meetings it left failed. `PlacerEtReparerSoiree/rang`: the generated evening of rank 0 (85 %), 1 (95 %)
// or 2 (a 5-minute teacher gap), every meeting unplaced first (seed 2026; bench/ecoles/SoireeRencontres.h), with
// the meetings the calculator left failed, those the solver placed, its passes and the meetings left failed.
#include "meetings/ResoluteurRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"

#include "ecoles/SoireeRencontres.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct Observateur : IObservateurResolution {
    uint32_t resolues = 0, passes = 0;
    void Commencer(uint32_t, uint32_t) override { }
    void Notifier(uint8_t resultat) override { resolues += resultat == ResultatResolution::Resolu ? 1 : 0; }
    void PasseSuivante() override { ++passes; }
    bool Interrompu() override { return false; }
};

void PlacerEtReparerSoiree(benchmark::State& state)
{
    const ecoles::TSoireeGeneree& soiree = ecoles::SoireeDeBanc(state.range(0));
    SessionRencontreCourante() = soiree.Session;
    uint32_t echecsCalcul = 0, reparees = 0, passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerRencontresSoiree(soiree);
        state.ResumeTiming();
        CalculateurRencontres().CalculerRencontres(soiree.Session, nullptr, false);
        echecsCalcul = uint32_t(soiree.Rencontres.size()) - NombreRencontresPlacees(soiree.Session);
        TResoluteurRencontres resoluteur;
        Observateur observateur;
        resoluteur.Resoudre(3, observateur);
        reparees = observateur.resolues;
        passes = observateur.passes;
    }
    state.counters["rencontres"] = double(soiree.Rencontres.size());
    state.counters["echecs_calcul"] = double(echecsCalcul);
    state.counters["reparees"] = double(reparees);
    state.counters["passes"] = double(passes);
    state.counters["echecs"] = double(soiree.Rencontres.size() - NombreRencontresPlacees(soiree.Session));
}
BENCHMARK(PlacerEtReparerSoiree)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
