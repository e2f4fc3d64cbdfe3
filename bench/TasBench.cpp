// A million pushes then a million pops, largest key first, in the allocation's heap and in the
// standard library's priority queue with the same order.
#include "framework/containers/Tas.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <random>
#include <vector>

namespace {

constexpr int Taille = 1000000;

const std::vector<TCoupleTas>& Couples()
{
    static const std::vector<TCoupleTas> couples = [] {
        std::mt19937 alea(2026);
        std::vector<TCoupleTas> v(Taille);
        for (auto& c : v)
            c = {static_cast<int32_t>(alea() % 20000) - 10000, static_cast<uint32_t>(alea())};
        return v;
    }();
    return couples;
}

void TasEmpilerDepiler(benchmark::State& etat)
{
    const auto& couples = Couples();
    const auto fin = couples.begin() + etat.range(0);
    for (auto _ : etat) {
        TTas tas(true);
        for (auto c = couples.begin(); c != fin; ++c)
            tas.Empiler(c->Cle, c->Element);
        uint64_t somme = 0;
        while (tas.EstNonVide())
            somme += tas.Depiler();
        benchmark::DoNotOptimize(somme);
    }
    etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
// The small size is the checked build's run, where the heap's growth by blocks copies far slower.
BENCHMARK(TasEmpilerDepiler)->Arg(10000)->Arg(Taille)->Unit(benchmark::kMillisecond);

struct ApresDansLeTas {
    // The priority queue puts its largest first: a pair is "less" when it would come out later.
    bool operator()(const TCoupleTas& a, const TCoupleTas& b) const
    {
        if (a.Cle != b.Cle)
            return a.Cle < b.Cle;
        return a.Element > b.Element;
    }
};

void PriorityQueueEmpilerDepiler(benchmark::State& etat)
{
    const auto& couples = Couples();
    const auto fin = couples.begin() + etat.range(0);
    for (auto _ : etat) {
        std::priority_queue<TCoupleTas, std::vector<TCoupleTas>, ApresDansLeTas> file;
        for (auto c = couples.begin(); c != fin; ++c)
            file.push(*c);
        uint64_t somme = 0;
        while (!file.empty()) {
            somme += file.top().Element;
            file.pop();
        }
        benchmark::DoNotOptimize(somme);
    }
    etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
BENCHMARK(PriorityQueueEmpilerDepiler)->Arg(10000)->Arg(Taille)->Unit(benchmark::kMillisecond);

} // namespace
