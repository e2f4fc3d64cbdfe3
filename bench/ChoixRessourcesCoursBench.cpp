// The choice of a teacher for one placed course (kind 2 of the course mode) in the large lycée of the
// benches, its timetable laid: every teacher is weighed against the course by the constraint set at the
// course's place, as each preparation of the window does. Goal: under 50 ms with 150 teachers or more.
#include "ecoles/EcolesGenerees.h"

#include "lists/ChoixRessourcesCours.h"
#include "lists/LignesSelection.h"
#include "model/records/Domaines.h"

#include <benchmark/benchmark.h>

namespace {

void ChoisirProfesseurPourUnCours(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(ecole);
    SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
    InitialiserOptionsSelection();
    InitialiserContraintesAcceptees();
    TableOptionsSelection()[2].UniquementExtraits = 0;
    uint32_t cours = 0;
    for (const ecoles::TCoursCache& c : ecole.Cours)
        if (!c.Fils) {
            cours = c.Cours;
            break;
        }
    ContexteSelection contexte;
    contexte.Type = 2;
    contexte.PourCours = true;
    contexte.CoursContexte = {cours};
    for (auto _ : state) {
        CreerTableLignesSelection();
        ConstruireLignesSelection(contexte);
    }
    state.counters["professeurs"] = double(ecole.Professeurs.size());
    state.counters["lignes"] = NombreLignesSelection();
    DetruireTableLignesSelection();
    ecoles::RetirerTousLesCours(ecole);
}
BENCHMARK(ChoisirProfesseurPourUnCours)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
