// The service displays' tables on the generated collège opened twice (slots 3 and 4, both loaded): the
// teacher table, the class table and the GEP service lines, each computed from scratch as a display's
// refresh does.
#include "ecoles/EcolesGenerees.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/services/WinServi.h"
#include "framework/files/VclFichi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "settings/InfosBase.h"

#include <benchmark/benchmark.h>

namespace {

// Times three service tables over one school generated into slots 3 and 4. The preparation runs
// once for the process, in whichever benchmark comes first, and ends with slot 3 current and both
// slots marked loaded. Each benchmark then chooses its display settings, recreates and fills its
// table in the timed loop, and reads the counters afterwards.
void ToutCompter()
{
    TCours* c = TableCoursCourante();
    // Course numbers run from 1 to the count inclusive; a number that cannot be read is skipped.
    // Only the current base is covered, hence one call per slot.
    for (uint32_t i = 1; i <= NombreCours(); ++i)
        if (XiLireArticle(c, i)) {
            c->DansDomaine = 1;
            XiModifier(c);
        }
}

uint32_t Preparer()
{
    static uint32_t cours = 0;
    // A nonzero total marks the preparation as done.
    if (cours != 0)
        return cours;
    ecoles::PreparerBaseDeBanc();
    InfosBase().DateDebutAnnee = 47364;
    cours = uint32_t(ecoles::GenererEcole(ecoles::College(), 2026).Cours.size());
    ToutCompter();
    // The same school in a second slot.
    NumeroBaseCourante = 4;
    InitialiserInfosBase(4);
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    // Set again because the settings were initialised anew for slot 4.
    InfosBase().DateDebutAnnee = 47364;
    cours += uint32_t(ecoles::GenererEcole(ecoles::College(), 2026).Cours.size());
    ToutCompter();
    EntreeFichierBase(3).SetCharge(true);
    EntreeFichierBase(4).SetCharge(true);
    NumeroBaseCourante = 3;
    CreerDictionnairesServices();
    return cours;
}

void Compter(benchmark::State& state, uint32_t cours)
{
    state.counters["cours"] = cours;
    state.counters["lignes"] = NombreLignesServices();
    // Inverting the rate gives time per course: 1,000 courses over 10 iterations in 2 s show 0.2
    // ms.
    state.counters["par_cours"] =
        benchmark::Counter(double(cours), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ServicesProfesseurs(benchmark::State& state)
{
    const uint32_t cours = Preparer();
    ReglagesServices().Affichage = AffichageServices::Professeur;
    ReglagesServices().NiveauDetailProfesseur = 4;
    for (auto _ : state) {
        CreerTableServices();
        CalculerServicesSansPatience();
        benchmark::DoNotOptimize(NombreLignesServicesVisibles());
    }
    Compter(state, cours);
}
BENCHMARK(BM_ServicesProfesseurs)->Unit(benchmark::kMillisecond);

void BM_ServicesClasses(benchmark::State& state)
{
    const uint32_t cours = Preparer();
    ReglagesServices().Affichage = AffichageServices::Classe;
    ReglagesServices().NiveauDetailClasse = 3;
    for (auto _ : state) {
        CreerTableServices();
        CalculerServicesSansPatience();
        benchmark::DoNotOptimize(NombreLignesServicesVisibles());
    }
    Compter(state, cours);
}
BENCHMARK(BM_ServicesClasses)->Unit(benchmark::kMillisecond);

void BM_ServicesGEP(benchmark::State& state)
{
    const uint32_t cours = Preparer();
    TGEPServices gep;
    // Each subject number stands as its own GEP number.
    gep.MatiereGEP = [](uint32_t matiere) { return matiere; };
    gep.TousLesCours = true;
    for (auto _ : state) {
        CreerTableServicesGEP();
        RemplirServicesGEP(gep);
        benchmark::DoNotOptimize(LignesServicesGEP().size());
    }
    // The total covers both slots, filled from the same seed, so half is one school's.
    state.counters["cours"] = cours / 2;
}
BENCHMARK(BM_ServicesGEP)->Unit(benchmark::kMillisecond);

} // namespace
