// The course list's sort: the two sort values of every course of a generated school recomputed for a column
// (the teachers, the audience, the duration, the date of the last change), and the allocations per course
// of a warm run.
#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include "datafile/Xi.h"
#include "lists/WinTri.h"
#include "model/records/Cours.h"
#include "settings/InfosBase.h"

#include <benchmark/benchmark.h>

namespace {

uint32_t PreparerEcole(int64_t rang)
{
    static int64_t preparee = -1;
    static uint32_t cours = 0;
    if (preparee != rang) {
        ecoles::PreparerBaseDeBanc();
        InfosBase().DateDebutAnnee = 47364;
        cours = static_cast<uint32_t>(ecoles::GenererEcole(ecoles::EcoleDeRang(rang), 2026).Cours.size());
        preparee = rang;
    }
    return cours;
}

void TrierCours(benchmark::State& state)
{
    const uint32_t cours = PreparerEcole(state.range(0));
    const auto colonne = static_cast<uint8_t>(state.range(1));
    uint8_t drapeaux = 6;
    TrierListeCours(drapeaux, colonne, 11, false, false, false);
    const uint64_t avant = FAllocations.load();
    uint64_t tris = 0;
    for (auto _ : state) {
        drapeaux = 6;
        TrierListeCours(drapeaux, colonne, 11, false, false, false);
        ++tris;
    }
    const uint64_t allocations = FAllocations.load() - avant;
    state.counters["cours"] = cours;
    state.counters["allocations/cours"] =
        tris != 0 && cours != 0 ? double(allocations) / double(tris) / double(cours) : 0.0;
}
// Schools 0 (about 500 courses) to 2 (about 2,000); columns 11 teachers, 13 audience, 1 duration, 28 date.
BENCHMARK(TrierCours)->ArgsProduct({{0, 2}, {11, 13, 1, 28}})->Unit(benchmark::kMillisecond);

} // namespace
