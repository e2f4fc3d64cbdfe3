// The exclusion map the failure solver consults before any evaluation: over a week of 5 days of 10
// places, every start tested for a set of weeks, and one start in ten excluded then cleared again. And
// the combinations of accomplices at a place forbidden by six violations, on the courses of the
// generated collège (their NonUrgence read from the base).
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "placement/moves/CoursComplices.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/moves/RecherchePlace.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

void RechercheUneSemaine(benchmark::State& etat)
{
    TRecherchePlace carte(ContexteDeplacementsInstalle(), 10, 0, S::Toutes(), 5);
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

// Six violations as the search meets them: two single accomplices each, and for every other one three
// joint accomplices; a budget of 3 courses (argument).
void CombinerSixViolations(benchmark::State& etat)
{
    static const std::vector<uint32_t> cours = [] {
        ecoles::PreparerBaseDeBanc();
        const ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::EcoleDeRang(0), 2026);
        std::vector<uint32_t> n;
        TCours* c = TableCoursCourante();
        int32_t urgence = 0;
        for (const ecoles::TCoursCache& k : ecole.Cours) {
            if (k.Fils || n.size() == 30)
                continue;
            n.push_back(k.Cours);
            if (XiLireArticle(c, k.Cours)) {
                c->NonUrgence = (urgence += 37) % 100;
                XiModifier(c);
            }
        }
        return n;
    }();
    TCoursComplices complices;
    for (uint32_t v = 0; v < 6; ++v) {
        TGroupeComplices g;
        g.Diagnostic = uint8_t(4 + v);
        g.Seuls = {cours[v * 5], cours[v * 5 + 1]};
        if (v % 2 == 0)
            g.Ensemble = {cours[v * 5 + 2], cours[v * 5 + 3], cours[v * 5 + 4]};
        complices.AjouterGroupe(std::move(g));
    }
    const uint32_t budget = uint32_t(etat.range(0));
    uint32_t combinaisons = 0;
    const uint64_t avant = FAllocations.load();
    for (auto _ : etat)
        benchmark::DoNotOptimize(combinaisons = complices.Combiner(budget));
    etat.counters["combinaisons"] = combinaisons;
    etat.counters["allocations"] =
        double(FAllocations.load() - avant) / double(etat.iterations() ? etat.iterations() : 1);
}
BENCHMARK(CombinerSixViolations)->Arg(3)->Arg(6);

} // namespace
