// The exclusion map the failure solver consults before any evaluation: over a week of 5 days of 10
// places, every start tested for a set of weeks, and one start in ten excluded then cleared again.
#include "placement/RecherchePlace.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using S = TypeDomaineHebdomadaire;

void RechercheUneSemaine(benchmark::State& etat)
{
    TRecherchePlace carte(10, 0, S::Toutes(), 5);
    const S semaines = S::DeA(1, 52);
    const S quinzaine = S::DeA(10, 11);
    uint32_t tour = 0;
    for (auto _ : etat) {
        uint32_t exclues = 0;
        for (uint32_t jour = 0; jour < 5; ++jour)
            for (uint32_t creneau = 0; creneau < 10; ++creneau) {
                exclues += carte.EstExclue(semaines, jour, creneau) ? 1 : 0;
                if ((jour * 10 + creneau + tour) % 10 == 0)
                    carte.Exclure(quinzaine, jour, (tour & 1) == 0, creneau);
            }
        ++tour;
        benchmark::DoNotOptimize(exclues);
    }
    etat.SetItemsProcessed(int64_t(etat.iterations()) * 50);
}
BENCHMARK(RechercheUneSemaine);

} // namespace
