// The placement on the generated schools (a collège of about 500 courses, lycées of about 1,000 and
// 2,000; seed 2026): one warm pass of the evaluation of every course with the other courses at their
// hidden places, counting the allocations of the pass; and the automatic run over the whole school, from
// no course placed: courses to place, placed and left unplaced, time and peak memory.
#include "datafile/Xi.h"
#include "model/courses/Cours.h"
#include "model/courses/TableCours.h"
#include "placement/JeuxContraintesCours.h"
#include "placement/PlacementAutomatique.h"
#include "placement/PlacementCours.h"
#include "placement/TypesContraintes.h"
#include "placement/ValeursPlaces.h"
#include "placement/WinEvaluation.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

// One school in the base at a time, with its constraint set; drawn again when another is asked.
struct Banc {
    int64_t Indice = -1;
    ecoles::TEcoleGeneree Ecole;
};
Banc& LeBanc(int64_t indice)
{
    static Banc banc;
    if (banc.Indice != indice) {
        ValeursPlacesCourantes().reset();
        JeuDeContraintesNormal().reset();
        ecoles::PreparerBaseDeBanc();
        banc.Ecole = ecoles::GenererEcole(ecoles::EcoleDeRang(indice), 2026);
        ConstruireJeuDeContraintesCours(JeuDeContraintesNormal(), banc.Ecole.Dimensions, false);
        ValeursPlacesCourantes() = std::make_unique<TValeursPlaces>(banc.Ecole.Dimensions);
        banc.Indice = indice;
    }
    return banc;
}

void EvaluationDeChaqueCours(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(banc.Ecole);
    uint64_t trouvees = 0, evaluations = 0;
    auto passe = [&] {
        for (const ecoles::TCoursCache& k : banc.Ecole.Cours) {
            if (k.Fils)
                continue;
            ChercherCours(k.Cours);
            EvaluerPlacesCoursCourant(ModeEvaluationCours::Normal, false, TypeDomaineHebdomadaire::Toutes(), {});
            trouvees += TableCoursCourante()->MeilleurePlace < uint32_t(banc.Ecole.Dimensions.NombrePlacesParSemaine);
            ++evaluations;
        }
    };
    passe();
    const uint64_t avant = FAllocations.load(), evaluationsAvant = evaluations;
    for (auto _ : state)
        passe();
    const double n = double(evaluations - evaluationsAvant);
    benchmark::DoNotOptimize(trouvees);
    state.counters["cours"] = double(evaluations - evaluationsAvant) / double(state.iterations());
    state.counters["temps/cours"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations/cours"] = double(FAllocations.load() - avant) / (n ? n : 1);
    ecoles::RetirerTousLesCours(banc.Ecole);
}
BENCHMARK(EvaluationDeChaqueCours)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The automatic run of the calculation dialog over the whole school.
void PlacementAutomatiqueDeLEcole(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    uint64_t aPlacer = 0, places_ = 0, nonPlaces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerTousLesCours(banc.Ecole);
        state.ResumeTiming();
        const TBilanPlacement bilan = LancerPlacementAutomatique();
        aPlacer += bilan.Extraits;
        places_ += bilan.Places;
        nonPlaces += bilan.NonPlaces;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double n = double(state.iterations());
    state.counters["a_placer"] = double(aPlacer) / n;
    state.counters["places"] = double(places_) / n;
    state.counters["non_places"] = double(nonPlaces) / n;
    state.counters["memoire_max_Mo"] = double(usage.ru_maxrss) / 1024.0;
    ecoles::RetirerTousLesCours(banc.Ecole);
}
BENCHMARK(PlacementAutomatiqueDeLEcole)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
