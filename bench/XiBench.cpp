// Record engine against standard maps: filling, searching and walking 100,000 records of 64 bytes
// with two indexes (one unique, one with repeated keys).
#include "datafile/Xi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace {

struct Fiche {
    uint32_t Ident; // unique
    uint32_t Cle;   // repeated
    char Reste[56];
};
static_assert(sizeof(Fiche) == 64);

constexpr uint32_t Nombre = 100000;

struct Donnees {
    std::vector<uint32_t> idents;
    std::vector<uint32_t> cles;
    Donnees()
    {
        std::mt19937 alea(42);
        for (uint32_t i = 0; i < Nombre; ++i)
            idents.push_back(i * 7 + 1);
        std::shuffle(idents.begin(), idents.end(), alea);
        for (uint32_t i = 0; i < Nombre; ++i)
            cles.push_back(alea() % 5000);
    }
};

const Donnees& Jeu()
{
    static const Donnees d;
    return d;
}

Fiche* NouvelleTable()
{
    Fiche* h = nullptr;
    XiCreerTable(h, -1, sizeof(Fiche), 2);
    XiDefinirIndex(h, 1, 1, true);
    XiDefinirCle(h, 1, 1, &h->Ident, 4, ComparerCardinaux);
    XiDefinirIndex(h, 2, 1, false);
    XiDefinirCle(h, 2, 1, &h->Cle, 4, ComparerCardinaux);
    return h;
}

void Remplir(Fiche* h)
{
    const Donnees& d = Jeu();
    for (uint32_t i = 0; i < Nombre; ++i) {
        std::memset(h, 0, sizeof(Fiche));
        h->Ident = d.idents[i];
        h->Cle = d.cles[i];
        XiAjouter(h);
    }
}

void XiInsertion(benchmark::State& state)
{
    for (auto _ : state) {
        Fiche* h = NouvelleTable();
        Remplir(h);
        benchmark::DoNotOptimize(XiNombreArticles(h));
        XiDetruireTable(h);
    }
    state.SetItemsProcessed(state.iterations() * Nombre);
}
BENCHMARK(XiInsertion)->Unit(benchmark::kMillisecond);

void XiRecherche(benchmark::State& state)
{
    Fiche* h = NouvelleTable();
    Remplir(h);
    const Donnees& d = Jeu();
    uint32_t i = 0;
    for (auto _ : state) {
        h->Ident = d.idents[i++ % Nombre];
        benchmark::DoNotOptimize(XiChercher(h, 1));
    }
    XiDetruireTable(h);
}
BENCHMARK(XiRecherche);

void XiParcours(benchmark::State& state)
{
    Fiche* h = NouvelleTable();
    Remplir(h);
    for (auto _ : state) {
        uint64_t somme = 0;
        for (XiPremier(h, 2); XiResultat > 0; XiSuivant(h, 2))
            somme += h->Ident;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * Nombre);
    XiDetruireTable(h);
}
BENCHMARK(XiParcours)->Unit(benchmark::kMillisecond);

// The same work with a map per index.
struct Maps {
    std::map<uint32_t, Fiche> parIdent;
    std::multimap<uint32_t, uint32_t> parCle;
};

void RemplirMaps(Maps& m)
{
    const Donnees& d = Jeu();
    for (uint32_t i = 0; i < Nombre; ++i) {
        Fiche f{};
        f.Ident = d.idents[i];
        f.Cle = d.cles[i];
        if (m.parIdent.emplace(f.Ident, f).second)
            m.parCle.emplace(f.Cle, f.Ident);
    }
}

void MapInsertion(benchmark::State& state)
{
    for (auto _ : state) {
        Maps m;
        RemplirMaps(m);
        benchmark::DoNotOptimize(m.parIdent.size());
    }
    state.SetItemsProcessed(state.iterations() * Nombre);
}
BENCHMARK(MapInsertion)->Unit(benchmark::kMillisecond);

void MapRecherche(benchmark::State& state)
{
    Maps m;
    RemplirMaps(m);
    const Donnees& d = Jeu();
    uint32_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.parIdent.lower_bound(d.idents[i++ % Nombre]));
}
BENCHMARK(MapRecherche);

void MapParcours(benchmark::State& state)
{
    Maps m;
    RemplirMaps(m);
    for (auto _ : state) {
        uint64_t somme = 0;
        for (const auto& [cle, ident] : m.parCle)
            somme += m.parIdent.find(ident)->second.Ident;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * Nombre);
}
BENCHMARK(MapParcours)->Unit(benchmark::kMillisecond);

} // namespace
