// The study halls on the generated schools (a collège of about 500 courses, lycées of about 1,000 and
// 2,000; seed 2026), every course at its place of the hidden timetable and 24 students a class (in its
// class and in one part of each of its partitions): one class computation over the year with its
// statistics, as the minimiser runs after each tentative move, and one student computation of a week.
// Both count the allocations of a warm computation.
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "placement/studyhalls/Permanences.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// The school now loaded in the base, with what the measures read back from it. One school is held
// at a time; `Indice` is its rank, and -1 equals no rank asked for, so the first `LeBanc` call
// builds.
struct Banc {
    int64_t Indice = -1;
    ecoles::TEcoleGeneree Ecole;
    std::vector<uint32_t> Regimes;
};

// Needs the school already generated, since it walks `Ecole.Classes`; it also fills `Regimes`,
// which the student benchmark passes on to its computation.
void AjouterEleves(Banc& banc)
{
    if (!ChercherRegimeParLibelle("Externe"))
        CreerRegime("Externe");
    // Found or just created, the regime is the table's current record here, so its number is read
    // from the table in both cases.
    const uint32_t regime = XiNumeroCourant(cadre::Handle(TableRegime));
    banc.Regimes = {regime};
    uint32_t n = 0;
    for (uint32_t classe : banc.Ecole.Classes) {
        // Parts grouped by partition, so that the loop over students can take exactly one from
        // each group.
        std::map<uint32_t, std::vector<uint32_t>> partitions;
        for (uint32_t partie : PartiesDeLaClasse(classe))
            partitions[PartitionDePartie(partie)].push_back(partie);
        for (uint32_t i = 0; i < 24; ++i) {
            InitialiserArticleEleve();
            const std::string nom = "ELEVE" + std::to_string(++n);
            cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
            cadre::Article<TEleve>(TableEleve)->Regime = regime;
            // A student not added is skipped before any relation is made; its number `n` stays
            // used, so names may have a gap.
            if (!AjouterEleveCourant())
                continue;
            const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
            CreerRelationRessourceEleve(classe, eleve, 2);
            // The modulo deals students out in turn: with 3 parts, students 0, 3, 6... join the
            // first, 8 in each part for 24.
            for (const auto& [partition, parties] : partitions)
                CreerRelationRessourceEleve(parties[i % parties.size()], eleve, 3);
        }
    }
}

// The static bench spares a rebuild when the same rank is asked for again, as when the library
// reruns a benchmark to settle its iterations. Another rank refills the same object, so a
// reference kept from an earlier call then shows the new school.
Banc& LeBanc(int64_t indice)
{
    static Banc banc;
    if (banc.Indice != indice) {
        ecoles::PreparerBaseDeBanc();
        banc.Ecole = ecoles::GenererEcole(ecoles::EcoleDeRang(indice), 2026);
        ecoles::PoserEmploiDuTempsCache(banc.Ecole);
        AjouterEleves(banc);
        banc.Indice = indice;
    }
    return banc;
}

// Shared by the three benchmarks, which pass a permanence with its choices already fixed.
void Mesurer(benchmark::State& state, TPermanence& permanence, bool statistiques)
{
    auto calcul = [&] {
        permanence.Calculer();
        if (statistiques)
            benchmark::DoNotOptimize(permanence.Statistiques());
    };
    // Two untimed runs first, so that allocations made only on first use stay out of the count.
    calcul();
    calcul();
    const uint64_t avant = FAllocations.load();
    for (auto _ : state)
        calcul();
    const double n = double(state.iterations());
    state.counters["allocations"] = double(FAllocations.load() - avant) / n;
    // Read after the timed loop, from what the last computation left; places without a slot return
    // null and are not counted.
    uint32_t plages = 0, occupees = 0;
    for (uint32_t p = 0; p < uint32_t(InfosBase().NombrePlacesParSemaine); ++p)
        if (TPlagePermanence* plage = permanence.PlageALaPlace(p)) {
            ++plages;
            occupees += plage->Valeur() > 0;
        }
    state.counters["plages"] = plages;
    state.counters["plages_non_vides"] = occupees;
    state.counters["maximum"] = permanence.Maximum();
}

void ClassesSurLAnnee(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    auto permanence = CreerPermanence(false, InfosBase().SemainesAnnee, false);
    permanence->FixerChoixClasses(0);
    permanence->FixerMotifs(7);
    Mesurer(state, *permanence, true);
    state.counters["classes"] = double(banc.Ecole.Classes.size());
}
BENCHMARK(ClassesSurLAnnee)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void ClassesDUneSemaine(benchmark::State& state)
{
    // Called only to load the school; the returned bench is not needed.
    LeBanc(state.range(0));
    auto permanence = CreerPermanence(true, TypeDomaineHebdomadaire::DeA(11, 11), false);
    permanence->FixerChoixClasses(0);
    permanence->FixerMotifs(7);
    Mesurer(state, *permanence, true);
}
BENCHMARK(ClassesDUneSemaine)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void ElevesDUneSemaine(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    auto permanence = CreerPermanence(true, TypeDomaineHebdomadaire::DeA(11, 11), true);
    permanence->FixerMotifs(7);
    permanence->FixerOptionsPlages(uint8_t(state.range(1)));
    permanence->FixerRegimes(banc.Regimes);
    // No statistics here: the time covers `Calculer` alone, unlike the class benchmarks.
    Mesurer(state, *permanence, false);
    // The cast by reference throws if the permanence created is not a student one.
    state.counters["eleves"] = double(dynamic_cast<TPermanenceEleve&>(*permanence).ElevesRetenus().size());
}
// The second argument is the slot option; only school 0 runs with both 0 and 1, which shows that
// option's cost.
BENCHMARK(ElevesDUneSemaine)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({2, 0})->Unit(benchmark::kMicrosecond);

} // namespace

