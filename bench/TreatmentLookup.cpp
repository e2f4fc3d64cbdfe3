/*
 * Times a name lookup, cycling through the codes of the whole treatment table copied beforehand,
 * and the opening and closing of two nested scopes, the inner one closing first, with the stack's
 * count read while both are open.
 */
#include "framework/codes/WinTraitement.h"

#include <benchmark/benchmark.h>

#include <vector>

// Every data-changing command looks its name up and pushes it: both must stay cheap.
static void BM_NomTraitement(benchmark::State& state)
{
    std::vector<CodeTraitement> codes;
    for (const TreatmentRow& r : TableTraitements())
        codes.push_back(r.Code);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NomTraitement(codes[i]));
        i = (i + 1) % codes.size();
    }
}
BENCHMARK(BM_NomTraitement);

static void BM_TreatmentScope(benchmark::State& state)
{
    for (auto _ : state) {
        TreatmentScope externe(0x80680100);
        TreatmentScope interne(0x80130201);
        benchmark::DoNotOptimize(PileDesTraitements().Nombre());
    }
}
BENCHMARK(BM_TreatmentScope);
