// Insert, search and walk of 100,000 cardinals in the typed arrays and the identifier lists.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "framework/containers/ArrayOfCardinal.h"
#include "framework/time/ListeCardinaux.h"

namespace {

constexpr int32_t N = 100000;

std::vector<uint32_t> Aleatoires()
{
    // The fixed seed gives the same values in the same order at each call, so the sorted insert,
    // search, removal and list cases all work on one data set and runs can be compared.
    std::mt19937 alea(42);
    std::vector<uint32_t> v(N);
    for (auto& x : v)
        x = alea();
    return v;
}

void AjouterEnFin(benchmark::State& state)
{
    for (auto _ : state) {
        TArrayOfCardinal a;
        for (int32_t i = 0; i < N; ++i)
            a.Ajouter(static_cast<uint32_t>(i));
        benchmark::DoNotOptimize(a.NombreElements());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(AjouterEnFin)->Unit(benchmark::kMillisecond);

void AjouterTrie(benchmark::State& state)
{
    const auto valeurs = Aleatoires();
    for (auto _ : state) {
        TArrayOfCardinal a;
        // Set while the array is still empty, so the cost of keeping the order is paid at each
        // insertion, unlike in ChercherTrie, which turns it on after filling.
        a.SetToujoursTrie(true);
        for (uint32_t v : valeurs)
            a.Ajouter(v);
        benchmark::DoNotOptimize(a.NombreElements());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(AjouterTrie)->Unit(benchmark::kMillisecond);

void ChercherTrie(benchmark::State& state)
{
    const auto valeurs = Aleatoires();
    TArrayOfCardinal a;
    for (uint32_t v : valeurs)
        a.Ajouter(v);
    // The array is filled in random order and switched to sorted once, before the loop, so only
    // the searches are timed. Every value looked up was inserted.
    a.SetToujoursTrie(true);
    for (auto _ : state) {
        int32_t trouves = 0;
        int32_t rang = 0;
        for (uint32_t v : valeurs)
            trouves += a.Chercher(v, rang) ? 1 : 0;
        benchmark::DoNotOptimize(trouves);
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(ChercherTrie)->Unit(benchmark::kMillisecond);

void ParcourirParRang(benchmark::State& state)
{
    TArrayOfCardinal a;
    for (int32_t i = 0; i < N; ++i)
        a.Ajouter(static_cast<uint32_t>(i));
    for (auto _ : state) {
        // The sum needs 64 bits: 0 to 99,999 add up to 4,999,950,000, more than a uint32_t holds.
        uint64_t somme = 0;
        for (int32_t i = 0; i < a.NombreElements(); ++i)
            somme += a.Element(i);
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(ParcourirParRang)->Unit(benchmark::kMillisecond);

// With a hole in every 64 places: walked by places, a word of occupancy at a time.
void ParcourirParPlaceAvecTrous(benchmark::State& state)
{
    TArrayOfCardinal a(32, false, false);
    for (int32_t i = 0; i < N; ++i)
        a.Ajouter(static_cast<uint32_t>(i));
    // Empties places 0, 64, 128 and so on up to 99,968: 1,563 holes, leaving 98,437 elements to
    // visit.
    for (int32_t p = 0; p < N; p += 64)
        a.Effacer(p, true);
    for (auto _ : state) {
        uint64_t somme = 0;
        // A negative place ends the walk; place 0 is a valid one, though here it is a hole.
        for (int32_t p = a.PremierePlaceOccupee(); p >= 0; p = a.PlaceOccupeeSuivante(p))
            somme += a.ElementA(p);
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(ParcourirParPlaceAvecTrous)->Unit(benchmark::kMillisecond);

void RetirerTrie(benchmark::State& state)
{
    const auto valeurs = Aleatoires();
    TArrayOfCardinal modele;
    for (uint32_t v : valeurs)
        modele.Ajouter(v);
    modele.SetToujoursTrie(true);
    for (auto _ : state) {
        // The removals consume the array, so each iteration starts from a fresh copy of the sorted
        // model, made with the clock stopped.
        state.PauseTiming();
        TArrayOfCardinal a;
        a.Assigner(modele);
        state.ResumeTiming();
        // Takes one value in ten of the unsorted draw, so the 10,000 removals fall at scattered
        // ranks of the sorted array.
        for (int32_t i = 0; i < N; i += 10)
            a.Retirer(valeurs[static_cast<size_t>(i)]);
        benchmark::DoNotOptimize(a.NombreElements());
    }
    state.SetItemsProcessed(state.iterations() * N / 10);
}
BENCHMARK(RetirerTrie)->Unit(benchmark::kMillisecond);

void ListeCardinauxAjouterEtChercher(benchmark::State& state)
{
    const auto valeurs = Aleatoires();
    for (auto _ : state) {
        TListeCardinaux l;
        // A value drawn twice is kept once, yet both of its searches below still find it.
        for (uint32_t v : valeurs)
            AjouterDansListeTrieeSansDoublon(v, l);
        uint32_t position = 0;
        int32_t trouves = 0;
        for (uint32_t v : valeurs)
            trouves += ChercherDansListeTriee(v, l, position) ? 1 : 0;
        benchmark::DoNotOptimize(trouves);
        // The list is released by hand in each iteration, within the measured time.
        LibererListeCardinaux(l);
    }
    // One item is an insertion plus a search.
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(ListeCardinauxAjouterEtChercher)->Unit(benchmark::kMillisecond);

} // namespace
