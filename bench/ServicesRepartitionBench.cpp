// The rebuild of the services to distribute on the generated collège (every course with its teachers), after
// one course changed teacher: the new services are built beside the old ones and matched by sorted keys.
// Goal: under 100 ms.
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinServiceRepartition.h"

#include <benchmark/benchmark.h>

namespace {

// The first teacher relation of a teaching course, and another teacher of the school for it.
bool ChoisirChangement(const ecoles::TEcoleGeneree& ecole, uint32_t& relation, uint32_t& autre)
{
    for (const ecoles::TCoursCache& c : ecole.Cours) {
        const std::vector<uint32_t> profs = RessourcesDeGenreDuCours(c.Cours, GenreRessource::Professeur,
                                                                     TypeDomaineHebdomadaire::Toutes());
        if (profs.size() != 1 || !ChercherRelationRessourceDuCours(c.Cours, GenreRessource::Professeur, profs[0]))
            continue;
        relation = RelationCourante();
        for (uint32_t p : ecole.Professeurs)
            if (p != profs[0]) {
                autre = p;
                return true;
            }
    }
    return false;
}

void RecalculerApresUnChangement(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    RecalculerServicesRepartition();
    uint32_t relation = 0, autre = 0;
    if (!ChoisirChangement(ecole, relation, autre)) {
        state.SkipWithError("aucun cours à un professeur");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        cadre::Chercher(TableRelationCoursRessource, relation);
        const uint32_t avant = RelationCoursRessourceCourante()->Ressource;
        ModifierRessourceRelationCourante(autre, GenreRessource::Professeur);
        autre = avant;
        state.ResumeTiming();
        RecalculerServicesRepartition();
    }
    state.counters["cours"] = double(ecole.Cours.size());
    state.counters["services"] = double(NombreDeServicesRepartition());
    state.counters["parts"] = double(NombreRelationsServiceRepartCours());
}
BENCHMARK(RecalculerApresUnChangement)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
