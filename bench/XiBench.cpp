// Record engine against standard maps doing the same work: inserting, finding by key, walking in
// key order and deleting records of 64 bytes with two indexes (one unique, one with repeated keys),
// at 1,000 to 1,000,000 records. The map side is a std::map keyed on the unique field holding the
// records, and a multimap of pointers for the second index; each record keeps its place in the
// multimap, so that deleting it (as the engine deletes its current record) needs no search there.
// Finds are measured twice: keys drawn at random, and one run of keys repeated identically, which
// lets the processor learn the map's comparisons. At the end the ratios engine / map of the time per
// record are printed (medians when the run is repeated).
#include "datafile/Xi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct Fiche {
    uint32_t Ident; // unique
    uint32_t Cle;   // about four records per key
    char Reste[56];
};
static_assert(sizeof(Fiche) == 64);

constexpr int64_t Tailles[] = {1000, 10000, 100000, 1000000};
constexpr uint32_t Recherches = 1000; // finds per timed round

struct Donnees {
    std::vector<uint32_t> idents; // insertion order
    std::vector<uint32_t> cles;
    std::vector<uint32_t> ordre; // deletion order, and the keys of the repeated finds
    // Keys searched: a long random draw, so that no run of searches repeats often enough for the
    // processor to learn the outcome of each comparison.
    std::vector<uint32_t> cherchees;
    explicit Donnees(uint32_t nombre)
    {
        std::mt19937 alea(42);
        for (uint32_t i = 0; i < nombre; ++i)
            idents.push_back(i * 7 + 1);
        std::shuffle(idents.begin(), idents.end(), alea);
        for (uint32_t i = 0; i < nombre; ++i)
            cles.push_back(alea() % std::max(1u, nombre / 4));
        ordre = idents;
        std::shuffle(ordre.begin(), ordre.end(), alea);
        cherchees.resize(size_t{1} << 20);
        for (uint32_t& c : cherchees)
            c = idents[alea() % nombre];
    }
};

const Donnees& Jeu(int64_t nombre)
{
    static std::map<int64_t, Donnees> jeux;
    auto it = jeux.find(nombre);
    if (it == jeux.end())
        it = jeux.emplace(nombre, Donnees(static_cast<uint32_t>(nombre))).first;
    return it->second;
}

// ---- Record engine ----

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

Fiche* Remplir(const Donnees& d)
{
    Fiche* h = NouvelleTable();
    for (size_t i = 0; i < d.idents.size(); ++i) {
        std::memset(h, 0, sizeof(Fiche));
        h->Ident = d.idents[i];
        h->Cle = d.cles[i];
        XiAjouter(h);
    }
    return h;
}

void Xi_Insertion(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    for (auto _ : state) {
        Fiche* h = Remplir(d);
        benchmark::DoNotOptimize(XiNombreArticles(h));
        XiDetruireTable(h);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Xi_Recherche(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    Fiche* h = Remplir(d);
    size_t i = 0;
    for (auto _ : state) {
        for (uint32_t k = 0; k < Recherches; ++k) {
            h->Ident = d.cherchees[i];
            i = (i + 1) & (d.cherchees.size() - 1);
            benchmark::DoNotOptimize(XiChercher(h, 1));
        }
    }
    state.SetItemsProcessed(state.iterations() * Recherches);
    XiDetruireTable(h);
}

// The same run of keys at every round: every record once, in the deletion order.
void Xi_RechercheRepetee(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    Fiche* h = Remplir(d);
    size_t i = 0;
    for (auto _ : state) {
        for (uint32_t k = 0; k < Recherches; ++k) {
            h->Ident = d.ordre[i];
            i = i + 1 == d.ordre.size() ? 0 : i + 1;
            benchmark::DoNotOptimize(XiChercher(h, 1));
        }
    }
    state.SetItemsProcessed(state.iterations() * Recherches);
    XiDetruireTable(h);
}

void Xi_Parcours(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    Fiche* h = Remplir(d);
    for (auto _ : state) {
        uint64_t somme = 0;
        for (XiPremier(h, 2); XiResultat > 0; XiSuivant(h, 2))
            somme += h->Ident;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    XiDetruireTable(h);
}

void Xi_Suppression(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Fiche* h = Remplir(d);
        state.ResumeTiming();
        for (uint32_t ident : d.ordre) {
            h->Ident = ident;
            XiChercher(h, 1);
            XiSupprimer(h);
        }
        benchmark::DoNotOptimize(XiNombreArticles(h));
        state.PauseTiming();
        XiDetruireTable(h);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- The same work with a map per index ----

struct Maps {
    using ParCle = std::multimap<uint32_t, const Fiche*>;
    struct Noeud {
        Fiche fiche;
        ParCle::iterator cle; // its place in the second index
    };
    std::map<uint32_t, Noeud> parIdent;
    ParCle parCle;
};

void RemplirMaps(Maps& m, const Donnees& d)
{
    for (size_t i = 0; i < d.idents.size(); ++i) {
        Fiche f{};
        f.Ident = d.idents[i];
        f.Cle = d.cles[i];
        auto [it, ajoute] = m.parIdent.emplace(f.Ident, Maps::Noeud{f, {}});
        if (ajoute)
            it->second.cle = m.parCle.emplace(f.Cle, &it->second.fiche);
    }
}

void Map_Insertion(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    for (auto _ : state) {
        Maps m;
        RemplirMaps(m, d);
        benchmark::DoNotOptimize(m.parIdent.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Map_Recherche(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    Maps m;
    RemplirMaps(m, d);
    Fiche travail{};
    size_t i = 0;
    for (auto _ : state) {
        for (uint32_t k = 0; k < Recherches; ++k) {
            auto it = m.parIdent.lower_bound(d.cherchees[i]);
            i = (i + 1) & (d.cherchees.size() - 1);
            // The engine copies the record found into the work record: so does the map side.
            if (it != m.parIdent.end())
                travail = it->second.fiche;
            benchmark::DoNotOptimize(travail);
        }
    }
    state.SetItemsProcessed(state.iterations() * Recherches);
}

void Map_RechercheRepetee(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    Maps m;
    RemplirMaps(m, d);
    Fiche travail{};
    size_t i = 0;
    for (auto _ : state) {
        for (uint32_t k = 0; k < Recherches; ++k) {
            auto it = m.parIdent.lower_bound(d.ordre[i]);
            i = i + 1 == d.ordre.size() ? 0 : i + 1;
            if (it != m.parIdent.end())
                travail = it->second.fiche;
            benchmark::DoNotOptimize(travail);
        }
    }
    state.SetItemsProcessed(state.iterations() * Recherches);
}

void Map_Parcours(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    Maps m;
    RemplirMaps(m, d);
    for (auto _ : state) {
        uint64_t somme = 0;
        for (const auto& [cle, fiche] : m.parCle)
            somme += fiche->Ident;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Map_Suppression(benchmark::State& state)
{
    const Donnees& d = Jeu(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<Maps>();
        RemplirMaps(*m, d);
        state.ResumeTiming();
        for (uint32_t ident : d.ordre) {
            auto it = m->parIdent.find(ident);
            m->parCle.erase(it->second.cle);
            m->parIdent.erase(it);
        }
        benchmark::DoNotOptimize(m->parIdent.size());
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Engine and map side by side for each size, so that both meet the same load of the machine.
void Inscrire()
{
    const std::pair<const char*, void (*)(benchmark::State&)> paires[][2] = {
        {{"Xi_Insertion", Xi_Insertion}, {"Map_Insertion", Map_Insertion}},
        {{"Xi_Recherche", Xi_Recherche}, {"Map_Recherche", Map_Recherche}},
        {{"Xi_RechercheRepetee", Xi_RechercheRepetee}, {"Map_RechercheRepetee", Map_RechercheRepetee}},
        {{"Xi_Parcours", Xi_Parcours}, {"Map_Parcours", Map_Parcours}},
        {{"Xi_Suppression", Xi_Suppression}, {"Map_Suppression", Map_Suppression}},
    };
    for (const auto& paire : paires)
        for (int64_t n : Tailles)
            for (const auto& [nom, f] : paire)
                benchmark::RegisterBenchmark(nom, f)->Arg(n)->Unit(benchmark::kMicrosecond);
}

// Keeps the time per record of every run (the median when repeated) and prints the ratios.
class Rapporteur : public benchmark::ConsoleReporter {
public:
    Rapporteur() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            bool retenu = r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : r.repetitions <= 1;
            auto c = r.counters.find("items_per_second");
            if (retenu && c != r.counters.end() && c->second.value > 0)
                FNanos[r.run_name.function_name + "/" + r.run_name.args] = 1e9 / c->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void ImprimerRapports() const
    {
        const char* operations[] = {"Insertion", "Recherche", "RechercheRepetee", "Parcours", "Suppression"};
        std::printf("\nengine / map, time per record (ns engine, ns map)\n");
        std::printf("%10s", "records");
        for (const char* o : operations)
            std::printf(" %20s", o);
        std::printf("\n");
        for (int64_t n : Tailles) {
            std::printf("%10lld", static_cast<long long>(n));
            for (const char* o : operations) {
                auto xi = FNanos.find(std::string("Xi_") + o + "/" + std::to_string(n));
                auto map = FNanos.find(std::string("Map_") + o + "/" + std::to_string(n));
                if (xi == FNanos.end() || map == FNanos.end()) {
                    std::printf(" %20s", "-");
                    continue;
                }
                char cellule[64];
                std::snprintf(cellule, sizeof cellule, "%.2fx (%.0f, %.0f)", xi->second / map->second, xi->second,
                              map->second);
                std::printf(" %20s", cellule);
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> FNanos;
};

} // namespace

int main(int argc, char** argv)
{
    Inscrire();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Rapporteur rapporteur; // plain text: the figures are meant to be copied
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    rapporteur.ImprimerRapports();
    benchmark::Shutdown();
    return 0;
}
