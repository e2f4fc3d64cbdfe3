// The allocation of teachers on the generated collège after its services were built from the courses (every
// teacher given a service of the school's mean share, subjects and levels worked out from his courses):
// the evaluation (needs, candidates, ratings), the greedy pass, and the three optimisation passes with a tenth
// of the teachers' services halved so that failed needs and overloaded teachers exist. The optimisation counts
// the heaps its chain steps make: after the first pass they all come from the pool.
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "model/records/Professeurs.h"
#include "repartition/CalculRepartition.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"

#include <benchmark/benchmark.h>

namespace {

// Services of the whole school shared out as quotas, a tenth of the teachers at half.
void FixerQuotites(const ecoles::TEcoleGeneree& ecole)
{
    double total = 0;
    ParcourirServicesRepartitionPeres([&] { return total += ServiceRepartitionCourant()->DureeService, false; });
    const double part = total / double(std::max<size_t>(1, ecole.Professeurs.size()));
    for (size_t i = 0; i < ecole.Professeurs.size(); ++i) {
        TProfesseur* t = cadre::Article<TProfesseur>(TableProfesseur);
        if (!XiLireArticle(t, ecole.Professeurs[i]))
            continue;
        t->QuotiteService = i % 10 == 0 ? part / 2 : part * 1.05;
        t->MaxHeuresServices = 1.0 / 24;
        XiModifier(t);
    }
}

// The run's preparation, then the evaluation.
TRepartiteur& Evaluer()
{
    CreerTablesTravail();
    ReinitialiserRepartition();
    ReinitialiserCompteursRelationsProfNiveau();
    cadre::Parcourir(TableProfesseur, 0, [] {
        CalculerDureeRestanteProfesseurCourant();
        return false;
    });
    TRepartiteur& r = *RepartiteurCourant();
    r.LireDonnees();
    r.TotauxInitiaux();
    r.ConstituerBesoins();
    r.NoterBesoins();
    return r;
}

const ecoles::TEcoleGeneree& Ecole(int64_t rang)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(rang);
    if (NombreDeServicesRepartition() == 0) {
        RecalculerServicesRepartition();
        FixerQuotites(ecole);
    }
    return ecole;
}

void Evaluation(benchmark::State& state)
{
    Ecole(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Evaluer().NombreDeBesoins());
    state.counters["services"] = double(NombreDeServicesRepartition());
    state.counters["besoins"] = double(RepartiteurCourant()->NombreDeBesoins());
    DetruireTablesTravail();
}
BENCHMARK(Evaluation)->Arg(0)->Unit(benchmark::kMillisecond);

void PasseGloutonne(benchmark::State& state)
{
    Ecole(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TRepartiteur& r = Evaluer();
        state.ResumeTiming();
        r.RepartirBesoins();
    }
    TRepartiteur& r = *RepartiteurCourant();
    state.counters["echecs"] = double(r.BesoinsDEtat(EtatServiceRepartition::EnEchecRepart).size());
    state.counters["surcharges"] = double(r.NombreProfesseursSurcharges());
    DetruireTablesTravail();
}
BENCHMARK(PasseGloutonne)->Arg(0)->Unit(benchmark::kMillisecond);

void Optimisation(benchmark::State& state)
{
    Ecole(state.range(0));
    double echecsAvant = 0, surchargesAvant = 0, tas = 0, tasApres = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TRepartiteur& r = Evaluer();
        r.RepartirBesoins();
        echecsAvant = double(r.BesoinsDEtat(EtatServiceRepartition::EnEchecRepart).size());
        surchargesAvant = double(r.NombreProfesseursSurcharges());
        state.ResumeTiming();
        r.Optimiser();
        state.PauseTiming();
        tas = r.TasCrees();
        // The same passes again: every heap from the pool.
        r.Optimiser();
        tasApres = r.TasCrees() - tas;
        state.ResumeTiming();
    }
    TRepartiteur& r = *RepartiteurCourant();
    state.counters["echecs_avant"] = echecsAvant;
    state.counters["echecs"] = double(r.BesoinsDEtat(EtatServiceRepartition::EnEchecRepart).size());
    state.counters["surcharges_avant"] = surchargesAvant;
    state.counters["surcharges"] = double(r.NombreProfesseursSurcharges());
    state.counters["tas_crees"] = tas;
    state.counters["tas_crees_apres"] = tasApres;
    DetruireTablesTravail();
}
BENCHMARK(Optimisation)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
