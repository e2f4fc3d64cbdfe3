// The one road that places a course, and the evaluation of a resource's days, on the layout of the
// relations bench (2,000 courses of two places, half of them placed over the week; two teachers, a class
// and a room held twice by each course). Place and take off: an unplaced course put at a place over the
// year through the model's hook, then taken off again (the overlap check, the courses it displaces, the
// resources' updates and the half-board step included), one pair an iteration over 100,000 pairs. The
// evaluation: the week of the busiest teacher weighed for a course at every place of every week. Reports
// the allocations per operation, once warm.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/Contraintes.h"
#include "placement/model/EvaluationRessource.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Base {
    std::vector<uint32_t> cours;
    std::vector<uint32_t> professeurs;
    TDimensionsGrille dimensions;
};

const Base& LaBase()
{
    static const Base base = [] {
        ecoles::PreparerBaseDeBanc();
        const ecoles::TDispositionRelations d = ecoles::ConstruireDispositionRelations();
        Base b;
        b.dimensions = d.Dimensions;
        b.cours = d.Cours;
        b.professeurs = d.Professeurs;
        const uint32_t places = uint32_t(b.dimensions.NombrePlacesParSemaine);
        const uint32_t parJour = uint32_t(b.dimensions.NombrePlacesParJour);
        const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
        for (uint32_t i = 0; i < b.cours.size(); ++i) {
            TCours* t = TableCoursCourante();
            XiLireArticle(t, b.cours[i]);
            t->Duree = 2;
            t->DomainePotentiel = toutes;
            if (i % 2 == 0) {
                t->Etat = EtatCours::Pose;
                t->Place = (i * 7) % places / parJour * parJour + (i * 7) % (parJour - 1);
                t->DomaineCours = toutes;
            } else {
                t->Etat = EtatCours::NonPlace;
                t->Place = places;
            }
            XiModifier(t);
        }
        return b;
    }();
    return base;
}

// With `dansUnTraitement`, the pairs run inside an open treatment, as a command of the program runs them:
// the course setters' treatments then never empty the treatment stack, which gives its storage back
// whenever it empties. With `demiPension`, half-board is counted with two lunch services around the middle
// of the day, so that each pair counts the day of the course's class out and in.
void PoserEtRetirer(benchmark::State& state, bool dansUnTraitement, bool demiPension)
{
    const Base& b = LaBase();
    TypeMiJournee& midi = InfosBase().MiJournee;
    const TypeMiJournee avant = midi;
    if (demiPension) {
        const uint32_t milieu = uint32_t(b.dimensions.NombrePlacesParJour) / 2;
        midi.AvecDemiPension = midi.AvecMaximaDP = true;
        midi.DebutMiJournee = milieu - 2;
        midi.DebutApresMidi = milieu + 2;
        midi.ServicesDP[0].Debut = milieu - 2;
        midi.ServicesDP[0].Fin = milieu;
        midi.ServicesDP[1].Debut = milieu;
        midi.ServicesDP[1].Fin = milieu + 2;
        midi.ServicesDP[0].Actif = midi.ServicesDP[1].Actif = true;
    }
    const uint32_t places = uint32_t(b.dimensions.NombrePlacesParSemaine);
    const uint32_t parJour = uint32_t(b.dimensions.NombrePlacesParJour);
    const auto& placer = CrochetsDesOperationsCours().PlacerCours;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    uint32_t i = 0;
    auto paire = [&] {
        const uint32_t k = b.cours[(2 * i + 1) % b.cours.size()];
        const uint32_t place = (i * 11) % places / parJour * parJour + (i * 5) % (parJour - 1);
        ++i;
        ChercherCours(k);
        placer(k, EtatCours::Pose, place, false, PeriodeCours::SemaineAB, toutes);
        placer(k, EtatCours::NonPlace, places, false, PeriodeCours::SemaineAB, toutes);
    };
    std::unique_ptr<TreatmentScope> traitement;
    if (dansUnTraitement)
        traitement = std::make_unique<TreatmentScope>(0x80680100);
    for (int n = 0; n < 200; ++n)
        paire();
    const uint64_t avantAllocations = FAllocations.load();
    uint64_t paires = 0;
    for (auto _ : state) {
        paire();
        ++paires;
    }
    state.counters["allocations/paire"] = double(FAllocations.load() - avantAllocations) / double(paires ? paires : 1);
    midi = avant;
}
BENCHMARK_CAPTURE(PoserEtRetirer, seul, false, false)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PoserEtRetirer, dans_un_traitement, true, false)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PoserEtRetirer, demi_pension, true, true)->Iterations(100000)->Unit(benchmark::kMicrosecond);

void EvaluerRessourceProfesseur(benchmark::State& state)
{
    const Base& b = LaBase();
    // The first teacher holds the most courses of the layout.
    TEvaluationRessource evaluation(0, b.professeurs[0], GenreRessource::Professeur,
                                    TypeDomaineHebdomadaire::Toutes());
    TValeursPlaces valeurs(b.dimensions, ContextePlacement().ReserveVI);
    TContexteContraintes contexte(b.dimensions);
    contexte.Cours = b.cours[1];
    contexte.Duree = 2;
    valeurs.Initialiser(&contexte, nullptr, false, TypeDomaineHebdomadaire::Toutes());
    evaluation.EvaluerRessource(valeurs, contexte, TypeDomaineHebdomadaire::Toutes(), nullptr);
    const uint64_t avant = FAllocations.load();
    uint64_t evaluations = 0;
    for (auto _ : state) {
        // Another course each time, so that no day's counters are kept from the last run.
        contexte.Cours = b.cours[1 + 2 * (evaluations % 500)];
        evaluation.EvaluerRessource(valeurs, contexte, TypeDomaineHebdomadaire::Toutes(), nullptr);
        ++evaluations;
    }
    benchmark::DoNotOptimize(valeurs.Valeur(1, 0));
    state.counters["allocations/evaluation"] =
        double(FAllocations.load() - avant) / double(evaluations ? evaluations : 1);
}
BENCHMARK(EvaluerRessourceProfesseur)->Unit(benchmark::kMicrosecond);

} // namespace
