// One evaluation of every course through the normal course constraint set, on a base of 2,000 courses
// and 10,000 relations laid out as the relations' bench (two teachers, a class and a room held twice by
// each course); half the courses are placed. Reports the time and the allocations per evaluated course,
// once warm.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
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

void EvaluationDeChaqueCours(benchmark::State& state)
{
    const Base& b = LaBase();
    std::unique_ptr<TJeuDeContraintesCours> jeu;
    ConstruireJeuDeContraintesCours(jeu, b.dimensions, false, ContextePlacement());
    TValeursPlaces valeurs(b.dimensions, ContextePlacement().ReserveVI);
    uint32_t ressources = 0;
    auto evaluer = [&] {
        for (uint32_t k : b.cours) {
            ChercherCours(k);
            jeu->CalculerValeurs(k, TypeDomaineHebdomadaire::Toutes(), ModeEvaluation::Simple, nullptr, valeurs, {},
                                 false);
            ressources += jeu->RessourcesAppliquees;
        }
    };
    evaluer();
    const uint64_t avant = FAllocations.load();
    uint64_t evaluations = 0;
    for (auto _ : state) {
        evaluer();
        evaluations += b.cours.size();
    }
    benchmark::DoNotOptimize(ressources);
    state.counters["cours"] = benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate |
                                                                         benchmark::Counter::kInvert);
    state.counters["allocations/cours"] = double(FAllocations.load() - avant) / double(evaluations ? evaluations : 1);
}
BENCHMARK(EvaluationDeChaqueCours)->Unit(benchmark::kMillisecond);

} // namespace
