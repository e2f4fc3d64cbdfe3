// Counts of the course table read from index positions against the walk that would count the same
// courses, on 20,000 courses of every status, kinship and state.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr uint32_t Nombre = 20000;

void* TableDeCours()
{
    static void* table = [] {
        // The course table of a base under the core's start-up, as the program has it.
        InscrireUnitesDuNoyau();
        NumeroBaseCourante = 3;
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        InitialiserInfosBase(3);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        void* h = TableCoursCourante();
        std::mt19937 hasard(7);
        auto* c = static_cast<TCours*>(h);
        for (uint32_t i = 1; i <= Nombre; ++i) {
            *c = TCours{};
            c->Ident = i;
            c->StatutCours = uint8_t(hasard() % 5);
            c->Parente = uint8_t(hasard() % 3);
            c->CoursPere = 1 + hasard() % Nombre;
            c->DansDomaine = uint8_t(hasard() % 2);
            c->EstExtrait = uint8_t(hasard() % 2);
            c->Etat = uint8_t(hasard() % 5);
            c->RaisonEchec = uint8_t(hasard() % 11);
            c->ValeurTri1 = int32_t(hasard());
            XiAjouter(h);
        }
        return h;
    }();
    return table;
}

void ParPositions(benchmark::State& state)
{
    TableDeCours();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NombreCoursDeStatut(2));
        benchmark::DoNotOptimize(ChercherPremierCoursFils());
        benchmark::DoNotOptimize(NombreCoursSelonEtat(0, 3, true, false));
    }
}
BENCHMARK(ParPositions);

void ParParcours(benchmark::State& state)
{
    void* h = TableDeCours();
    auto* c = static_cast<TCours*>(h);
    for (auto _ : state) {
        uint32_t statut = 0, fils = 0, etat = 0;
        XiPositionGuard garde(h);
        for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0)) {
            statut += c->StatutCours == 2;
            fils += c->StatutCours == 0 && c->Parente != ParenteCours::Fils;
            etat += c->StatutCours == 0 && c->Parente != ParenteCours::Fils && c->DansDomaine && !c->EstExtrait &&
                    c->Etat == 3;
        }
        benchmark::DoNotOptimize(statut + fils + etat);
    }
}
BENCHMARK(ParParcours);

} // namespace
