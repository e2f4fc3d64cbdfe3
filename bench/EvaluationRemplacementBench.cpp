// Who could take a course lost to an absence (TEvaluationRemplacement), on the generated lycée of about 1,000
// courses (seed 2026) placed at its hidden timetable: every teacher of the school a candidate for one course
// of two places whose teacher is replaced, at the course's own places (`ALaPlace`) and at every place of the
// week (`ToutesPlaces`). One evaluation attaches every candidate at once and runs the replacement set twice.
#include "absences/EvaluationRemplacement.h"
#include "placement/solver/ContextePlacement.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Banc {
    uint32_t cours = 0, professeur = 0, place = 0, duree = 0;
    std::unique_ptr<TDiagnostics> store;
};

// The school's first placed course of every week of two places with a teacher, and the set and store of an
// open base.
Banc& LeBanc()
{
    static Banc b = [] {
        Banc r;
        const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(1);
        ecoles::PoserEmploiDuTempsCache(ecole);
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuRemplacements, ecole.Dimensions, true, ContextePlacement());
        r.store = std::make_unique<TDiagnostics>(uint32_t(ecole.Dimensions.NombrePlacesParSemaine) - 1,
                                                 TypeDomaineHebdomadaire::Toutes());
        ContextePlacement().Diagnostics = r.store.get();
        TCours* t = TableCoursCourante();
        TRelationCoursRessource* rel = RelationCoursRessourceCourante();
        for (const ecoles::TCoursCache& c : ecole.Cours) {
            if (c.Fils || c.Semaine != 2 || !XiLireArticle(t, c.Cours) || t->Duree != 2)
                continue;
            for (uint32_t n : RelationsDuCours(c.Cours))
                if (XiLireArticle(rel, n) && rel->GenreRessource == 0) {
                    r.cours = c.Cours, r.professeur = rel->Ressource, r.place = c.Place, r.duree = 2;
                    break;
                }
            if (r.cours != 0)
                break;
        }
        return r;
    }();
    return b;
}

void Evaluer(benchmark::State& state, bool toutesPlaces)
{
    Banc& b = LeBanc();
    TEvaluationRemplacement e;
    TypeDomaineHebdomadaire semaine;
    semaine.Inclure(10);
    const TPlaceEtDuree zone{b.place, b.duree, 2, semaine};
    auto evaluer = [&] {
        return toutesPlaces ? e.EvaluerToutesPlaces(b.cours, 0, b.professeur, 0, semaine, zone, nullptr, false)
                            : e.EvaluerALaPlace(b.cours, 0, b.professeur, semaine, zone, nullptr, {}, false);
    };
    if (!evaluer()) {
        state.SkipWithError("évaluation refusée");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluer());
    const TypeDiagnostics ignores = MasqueDiagnosticsSouples | TypeDiagnostics::DeA(56, 60);
    state.counters["candidats"] = double(e.DiagnosticsRessources.Nombre());
    state.counters["places"] = double(e.DiagnosticsRessources.NombrePlaces());
    state.counters["libres"] =
        double(e.RessourcesLibresALaPlace(b.place, ignores, false).size());
}
void ALaPlace(benchmark::State& state) { Evaluer(state, false); }
void ToutesPlaces(benchmark::State& state) { Evaluer(state, true); }
BENCHMARK(ALaPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(ToutesPlaces)->Unit(benchmark::kMillisecond);

} // namespace
