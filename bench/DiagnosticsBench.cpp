// The placement diagnostics store on one evaluation of a course: on a grid of 5 days of 10 places, a
// course of 2 places and 8 resources, a few hundred recordings (single weeks and week sets, by
// resource or not, a few ranges), the covering summary of every place, then Reinitialiser for the
// next course. Reports the time of one replay and the allocations of a warm one.
#include "placement/model/Diagnostics.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t Jours = 5, ParJour = 10, Places = Jours * ParJour, NombreRessources = 8;
constexpr uint32_t NombreEnregistrements = 400;

// Stands for the constraint context of a course evaluation.
struct Contexte final : IContexteDiagnostics {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    uint32_t NombreDeJours() const override { return Jours; }
    uint32_t PlacesParJour() const override { return ParJour; }
    uint32_t DureeCours() const override { return 2; }
    bool ModePlaceUnique() const override { return false; }
    uint32_t PlaceUnique() const override { return Places; }
    uint8_t GenreCourant() const override { return Genre; }
    uint32_t RessourceCourante() const override { return Ressource; }
    bool LectureParPlages() const override { return false; }
};

struct Enregistrement {
    uint8_t Sorte; // 0 one week, 1 a week set, 2 a range
    uint8_t Ressource;
    uint32_t Place;
    int32_t Semaine;
    TypeDomaineHebdomadaire Semaines;
    TypeDiagnostic Type;
    bool ParRessource;
};

// What the constraints of one course record, resource after resource (two teachers, a class, a
// group, four rooms): fixed by a small generator so that every run replays the same.
const std::vector<Enregistrement>& Enregistrements()
{
    static const std::vector<Enregistrement> enregistrements = [] {
        std::vector<Enregistrement> v;
        uint32_t x = 12345;
        auto tirer = [&x](uint32_t n) {
            x = x * 1103515245u + 12345u;
            return (x >> 16) % n;
        };
        const TypeDiagnostic types[] = {DiagOccupe, DiagIndisponibiliteDureRessource, DiagIndisponibiliteSoupleProf,
                                        DiagMaximumHoraireRessourceJourneeAB, DiagSuccessionMatiere, DiagVoeuRessource,
                                        DiagOccupeFixe, DiagDemiJourneeTravaillee};
        for (uint32_t i = 0; i < NombreEnregistrements; ++i) {
            Enregistrement e{};
            e.Ressource = uint8_t(i * NombreRessources / NombreEnregistrements);
            e.Sorte = tirer(20) == 0 ? 2 : tirer(3) == 0 ? 1 : 0;
            e.Place = tirer(Places);
            e.Semaine = int32_t(1 + tirer(52));
            const int32_t premiere = int32_t(1 + tirer(40));
            e.Semaines = TypeDomaineHebdomadaire::DeA(premiere, premiere + int32_t(tirer(12)));
            e.Type = types[tirer(8)];
            e.ParRessource = tirer(4) != 0;
            v.push_back(e);
        }
        return v;
    }();
    return enregistrements;
}

void Rejouer(TDiagnostics& d, Contexte& contexte)
{
    constexpr uint8_t Genres[NombreRessources] = {0, 0, 2, 1, 4, 4, 4, 4};
    for (const Enregistrement& e : Enregistrements()) {
        contexte.Genre = Genres[e.Ressource];
        contexte.Ressource = 100 + e.Ressource;
        if (e.Sorte == 0)
            d.AjouterSemaine(e.Semaine, e.Place, e.Type, e.ParRessource, 7, 8 + e.Ressource);
        else if (e.Sorte == 1)
            d.AjouterSemaines(e.Semaines, e.Place, e.Type, e.ParRessource, 7, 8 + e.Ressource);
        else
            d.AjouterPlages(e.Semaines, e.Place - e.Place % ParJour, e.Place, DiagPlageHoraireGarantie);
    }
    uint64_t couverts = 0;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    for (uint32_t place = 0; place < Places; ++place)
        couverts += d.DiagnosticsCouvrantLaPlace(toutes, place).Mot();
    benchmark::DoNotOptimize(couverts);
    d.Reinitialiser(contexte);
}

void BM_EvaluationDUnCours(benchmark::State& state)
{
    TDiagnostics d(Places - 1, TypeDomaineHebdomadaire::Toutes());
    Contexte contexte;
    d.Reinitialiser(contexte);
    Rejouer(d, contexte); // warms the store: scopes, entries and the reserve are all made
    const uint64_t avant = FAllocations.load();
    for (auto _ : state)
        Rejouer(d, contexte);
    state.counters["allocations"] =
        benchmark::Counter(double(FAllocations.load() - avant), benchmark::Counter::kAvgIterations);
    state.counters["enregistrements"] = double(NombreEnregistrements);
}
BENCHMARK(BM_EvaluationDUnCours)->Unit(benchmark::kMicrosecond);

// Reinitialiser after nothing was recorded: what marking the places past the end of the day costs.
void BM_ReinitialiserSansEnregistrement(benchmark::State& state)
{
    TDiagnostics d(Places - 1, TypeDomaineHebdomadaire::Toutes());
    Contexte contexte;
    d.Reinitialiser(contexte);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Reinitialiser(contexte));
}
BENCHMARK(BM_ReinitialiserSansEnregistrement)->Unit(benchmark::kMicrosecond);

} // namespace
