// The placement on the generated schools (a collège of about 500 courses, lycées of about 1,000 and
// 2,000; seed 2026): one warm pass of the evaluation of every course at its hidden place's
// neighbourhood (the other courses at their hidden places), counting the allocations of the pass; and
// the automatic run over the whole school, from no course placed: courses to place, placed and left
// unplaced, time and peak memory.
//
// Stand-ins, until the course evaluation and the automatic run land: the evaluation is the normal
// constraint set's values for the course (as the placement weighs them) and the scan of its best place
// (highest value over its weeks, earlier place on ties; a fortnight course tries weeks A then B); the
// run takes the courses in record order (no urgency yet, no re-placing, no failure solver) and puts
// each at its best place through the one road that places a course.
#include "datafile/Xi.h"
#include "model/courses/Cours.h"
#include "model/courses/TableCours.h"
#include "placement/JeuxContraintesCours.h"
#include "placement/PlacementCours.h"
#include "placement/TypesContraintes.h"
#include "placement/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

const ecoles::TParametresEcole& Parametres(int64_t i)
{
    static const ecoles::TParametresEcole ecoles[] = {ecoles::College(), ecoles::LyceeMoyen(), ecoles::LyceeGrand()};
    return ecoles[i];
}

// One school in the base at a time, with its constraint set; drawn again when another is asked.
struct Banc {
    int64_t Indice = -1;
    ecoles::TEcoleGeneree Ecole;
    std::unique_ptr<TValeursPlaces> Valeurs;
};
Banc& LeBanc(int64_t indice)
{
    static Banc banc;
    if (banc.Indice != indice) {
        banc.Valeurs.reset();
        JeuDeContraintesNormal().reset();
        ecoles::PreparerBaseDeBanc();
        banc.Ecole = ecoles::GenererEcole(Parametres(indice), 2026);
        ConstruireJeuDeContraintesCours(JeuDeContraintesNormal(), banc.Ecole.Dimensions, false);
        banc.Valeurs = std::make_unique<TValeursPlaces>(banc.Ecole.Dimensions);
        banc.Indice = indice;
    }
    return banc;
}

struct TMeilleurePlace {
    uint32_t Place;
    uint8_t Semaine; // 0 A, 1 B, 2 every week
    TypeDomaineHebdomadaire Semaines;
};

// Stand-in for the course evaluation: the values of the current course, then its best start place.
TMeilleurePlace EvaluerPlacesCoursCourantProvisoire(TJeuDeContraintesCours& jeu, TValeursPlaces& valeurs,
                                                    const TDimensionsGrille& dimensions)
{
    const TCours* c = TableCoursCourante();
    const uint32_t duree = c->Duree;
    const bool quinzaine = c->Periode != PeriodeCours::SemaineAB;
    jeu.CalculerValeurs(c->DomainePotentiel, ModeEvaluation::PlacementAvecRessources, nullptr, valeurs, {}, false);
    const uint32_t places = uint32_t(dimensions.NombrePlacesParSemaine);
    const uint32_t parJour = uint32_t(dimensions.NombrePlacesParJour);
    TMeilleurePlace meilleure{places, 2, {}};
    int32_t meilleureValeur = 0;
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire genres[3] = {infos.SemainesQ1, infos.SemainesQ2, TypeDomaineHebdomadaire::Toutes()};
    for (uint8_t genre = quinzaine ? 0 : 2; genre < 3; ++genre) {
        if (quinzaine && genre == 2)
            break;
        const TypeDomaineHebdomadaire semaines = genres[genre];
        const uint64_t mot = MotSemaines(semaines);
        for (uint32_t p = 0; p < places; ++p) {
            if (p % parJour + duree > parJour || !valeurs.SemainesPossibles(mot, p))
                continue;
            int32_t v = 0x7FFFFFFF;
            const int32_t* ligne = valeurs.Ligne(p);
            for (uint64_t m = mot; m; m &= m - 1) {
                const int32_t w = ligne[__builtin_ctzll(m) - 1];
                v = w < v ? w : v;
            }
            if (meilleure.Place == places || v > meilleureValeur) {
                meilleure = {p, genre, semaines};
                meilleureValeur = v;
            }
        }
    }
    return meilleure;
}

void EvaluationDeChaqueCours(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(banc.Ecole);
    TJeuDeContraintesCours& jeu = *JeuDeContraintesNormal();
    uint64_t trouvees = 0, evaluations = 0;
    auto passe = [&] {
        for (const ecoles::TCoursCache& k : banc.Ecole.Cours) {
            if (k.Fils)
                continue;
            ChercherCours(k.Cours);
            trouvees += EvaluerPlacesCoursCourantProvisoire(jeu, *banc.Valeurs, banc.Ecole.Dimensions).Place <
                        uint32_t(banc.Ecole.Dimensions.NombrePlacesParSemaine);
            ++evaluations;
        }
    };
    passe();
    const uint64_t avant = FAllocations.load(), evaluationsAvant = evaluations;
    for (auto _ : state)
        passe();
    const double n = double(evaluations - evaluationsAvant);
    benchmark::DoNotOptimize(trouvees);
    state.counters["cours"] = double(evaluations - evaluationsAvant) / double(state.iterations());
    state.counters["temps/cours"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations/cours"] = double(FAllocations.load() - avant) / (n ? n : 1);
    ecoles::RetirerTousLesCours(banc.Ecole);
}
BENCHMARK(EvaluationDeChaqueCours)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Stand-in for the automatic run: every course, in record order, at its best place.
void PlacementAutomatiqueProvisoire(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    TJeuDeContraintesCours& jeu = *JeuDeContraintesNormal();
    const uint32_t places = uint32_t(banc.Ecole.Dimensions.NombrePlacesParSemaine);
    uint64_t aPlacer = 0, places_ = 0, nonPlaces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerTousLesCours(banc.Ecole);
        state.ResumeTiming();
        jeu.ModeCalcul(true);
        for (const ecoles::TCoursCache& k : banc.Ecole.Cours) {
            if (k.Fils)
                continue;
            ++aPlacer;
            ChercherCours(k.Cours);
            const TMeilleurePlace m = EvaluerPlacesCoursCourantProvisoire(jeu, *banc.Valeurs, banc.Ecole.Dimensions);
            if (m.Place < places) {
                ChercherCours(k.Cours);
                PlacerCoursCourant(EtatCours::Pose, true, m.Place, m.Semaine, m.Semaines, false);
            }
            ChercherCours(k.Cours);
            if (TableCoursCourante()->Etat == EtatCours::Pose)
                ++places_;
            else
                ++nonPlaces;
        }
        jeu.ModeCalcul(false);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double n = double(state.iterations());
    state.counters["a_placer"] = double(aPlacer) / n;
    state.counters["places"] = double(places_) / n;
    state.counters["non_places"] = double(nonPlaces) / n;
    state.counters["memoire_max_Mo"] = double(usage.ru_maxrss) / 1024.0;
    ecoles::RetirerTousLesCours(banc.Ecole);
}
BENCHMARK(PlacementAutomatiqueProvisoire)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
