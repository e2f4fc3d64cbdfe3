// The failure analysis on the generated schools (a collège of about 500 courses, lycées of about 1,000
// and 2,000; seed 2026): every course of the hidden timetable is placed but one in ten, which a partial
// placement leaves unplaced, and each of those is analysed over its potential weeks, in calculation
// mode as the failure solver runs it. Time and allocations per course analysed, once warm, and how many
// courses got each reason.
#include "datafile/Xi.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "placement/solver/AnalyseEchecs.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// The hidden timetable with one course in ten (and the sons of such a father) left in failure.
std::vector<uint32_t> PlacementPartiel(const ecoles::TEcoleGeneree& ecole)
{
    ecoles::PoserEmploiDuTempsCache(ecole);
    TCours* t = TableCoursCourante();
    std::vector<uint32_t> nonPlaces;
    uint32_t rang = 0;
    for (const ecoles::TCoursCache& k : ecole.Cours) {
        if (k.Fils || ++rang % 10 != 0)
            continue;
        XiLireArticle(t, k.Cours);
        t->Etat = EtatCours::EnEchec;
        t->Place = NONPLACE();
        t->DomaineCours = TypeDomaineHebdomadaire::Vide();
        XiModifier(t);
        nonPlaces.push_back(k.Cours);
    }
    for (const ecoles::TCoursCache& k : ecole.Cours) {
        if (!k.Fils)
            continue;
        XiLireArticle(t, k.Cours);
        // A packed field: copied out before a search takes it by reference.
        const uint32_t pere = t->CoursPere;
        if (!std::binary_search(nonPlaces.begin(), nonPlaces.end(), pere))
            continue;
        t->Etat = EtatCours::NonPlace;
        t->DomaineCours = TypeDomaineHebdomadaire::Vide();
        XiModifier(t);
    }
    return nonPlaces;
}

void AnalyseDesCoursNonPlaces(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    const std::vector<uint32_t> nonPlaces = PlacementPartiel(ecole);
    TJeuDeContraintesCours& jeu = *ContextePlacement().JeuNormal;
    jeu.ModeCalcul(true);
    std::array<uint64_t, 11> raisons{};
    uint64_t sansRaison = 0;
    auto passe = [&] {
        TCours* t = TableCoursCourante();
        for (uint32_t cours : nonPlaces) {
            ChercherCours(cours);
            TypeDomaineHebdomadaire semaines = t->DomainePotentiel;
            sansRaison += AnalyserEchecCours(ContextePlacement(), cours, semaines);
            ++raisons[std::min<size_t>(t->RaisonEchec, 10)];
        }
    };
    passe();
    raisons.fill(0);
    sansRaison = 0;
    const uint64_t avant = FAllocations.load();
    uint64_t analyses = 0;
    for (auto _ : state) {
        passe();
        analyses += nonPlaces.size();
    }
    const double n = double(analyses ? analyses : 1);
    const double passes = double(state.iterations());
    state.counters["non_places"] = double(nonPlaces.size());
    state.counters["sans_raison"] = double(sansRaison) / passes;
    for (size_t r = 1; r < raisons.size(); ++r)
        if (raisons[r])
            state.counters["raison_" + std::to_string(r)] = double(raisons[r]) / passes;
    state.counters["temps/cours"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations/cours"] = double(FAllocations.load() - avant) / n;
    jeu.ModeCalcul(false);
    ecoles::RetirerTousLesCours(ecole);
}
BENCHMARK(AnalyseDesCoursNonPlaces)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
