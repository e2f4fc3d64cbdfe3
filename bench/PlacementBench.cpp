// The placement on the generated schools (a collège of about 500 courses, lycées of about 1,000 and
// 2,000; seed 2026): one warm pass of the evaluation of every course with the other courses at their
// hidden places, counting the allocations of the pass; the automatic run over the whole school, from
// no course placed: courses to place, placed and left unplaced, time and peak memory; the same run
// followed by the failure solver over every failure left, with a walk of the result that tells whether a
// hard constraint is broken; and the failure solver on 20 failures made on the lycée of about 1,000.
#include "datafile/Xi.h"
#include "model/courses/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "placement/JeuxContraintesCours.h"
#include "placement/PlacementAutomatique.h"
#include "placement/PlacementCours.h"
#include "placement/ResolutionEchecs.h"
#include "placement/TypesContraintes.h"
#include "placement/ValeursPlaces.h"
#include "placement/WinEvaluation.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

// One school in the base at a time, with its constraint set; drawn again when another is asked.
struct Banc {
    int64_t Indice = -1;
    ecoles::TEcoleGeneree Ecole;
};
Banc& LeBanc(int64_t indice)
{
    static Banc banc;
    if (banc.Indice != indice) {
        ValeursPlacesCourantes().reset();
        JeuDeContraintesNormal().reset();
        ecoles::PreparerBaseDeBanc();
        banc.Ecole = ecoles::GenererEcole(ecoles::EcoleDeRang(indice), 2026);
        ConstruireJeuDeContraintesCours(JeuDeContraintesNormal(), banc.Ecole.Dimensions, false);
        ValeursPlacesCourantes() = std::make_unique<TValeursPlaces>(banc.Ecole.Dimensions);
        banc.Indice = indice;
    }
    return banc;
}

void EvaluationDeChaqueCours(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(banc.Ecole);
    uint64_t trouvees = 0, evaluations = 0;
    auto passe = [&] {
        for (const ecoles::TCoursCache& k : banc.Ecole.Cours) {
            if (k.Fils)
                continue;
            ChercherCours(k.Cours);
            EvaluerPlacesCoursCourant(ModeEvaluationCours::Normal, false, TypeDomaineHebdomadaire::Toutes(), {});
            trouvees += TableCoursCourante()->MeilleurePlace < uint32_t(banc.Ecole.Dimensions.NombrePlacesParSemaine);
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

// The automatic run of the calculation dialog over the whole school.
void PlacementAutomatiqueDeLEcole(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    uint64_t aPlacer = 0, places_ = 0, nonPlaces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerTousLesCours(banc.Ecole);
        state.ResumeTiming();
        const TBilanPlacement bilan = LancerPlacementAutomatique();
        aPlacer += bilan.Extraits;
        places_ += bilan.Places;
        nonPlaces += bilan.NonPlaces;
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
BENCHMARK(PlacementAutomatiqueDeLEcole)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);


// Every placed course evaluated at its own place: the courses whose place the hard constraints (double
// bookings, unavailabilities, closed half-days, holidays) forbid in one of their weeks.
uint32_t CoursEnInfraction(const ecoles::TEcoleGeneree& ecole)
{
    uint32_t infractions = 0;
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours) {
        if (k.Fils || !XiLireArticle(c, k.Cours) || !CoursEstPlace(*c))
            continue;
        const uint32_t place = c->Place;
        const TypeDomaineHebdomadaire semaines = c->DomaineCours & InfosBase().SemainesAnnee;
        EvaluerPlacesCoursCourant(ModeEvaluationCours::Normal, false, semaines, {});
        if (!ValeursPlacesCourantes()->SemainesPossibles(MotSemaines(semaines), place))
            ++infractions;
    }
    return infractions;
}

uint32_t CoursNonPlaces(const ecoles::TEcoleGeneree& ecole)
{
    uint32_t n = 0;
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours)
        if (!k.Fils && XiLireArticle(c, k.Cours) && !CoursEstPlace(*c))
            ++n;
    return n;
}

// The automatic run, then the failure solver over every failure it left, no maximum of passes.
void PlacementEtResolutionDeLEcole(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    uint64_t places_ = 0, nonPlaces = 0, infractions = 0, echecsApresCalcul = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerTousLesCours(banc.Ecole);
        state.ResumeTiming();
        const TBilanPlacement bilan = LancerPlacementAutomatique();
        echecsApresCalcul += bilan.NonPlaces;
        if (bilan.NonPlaces > 0)
            ResoudreEchecs(SemainesPeriodeActive(), 0, 0);
        state.PauseTiming();
        const uint32_t restants = CoursNonPlaces(banc.Ecole);
        nonPlaces += restants;
        places_ += bilan.Extraits - restants;
        infractions += CoursEnInfraction(banc.Ecole);
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double n = double(state.iterations());
    state.counters["places"] = double(places_) / n;
    state.counters["echecs_du_calcul"] = double(echecsApresCalcul) / n;
    state.counters["non_places"] = double(nonPlaces) / n;
    // The run keeps the relaxation switch off: no relaxation is used.
    state.counters["assouplissements"] = 0;
    state.counters["cours_en_infraction"] = double(infractions) / n;
    state.counters["memoire_max_Mo"] = double(usage.ru_maxrss) / 1024.0;
    ecoles::RetirerTousLesCours(banc.Ecole);
}
BENCHMARK(PlacementEtResolutionDeLEcole)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// On the complete hidden timetable of the lycée of about 1,000 courses, 20 courses spread over the school
// are taken off and made failures: every start they could take is closed by an unavailability of the
// course, so that each needs other courses moved. The solver then runs over them (two passes).
void ResolutionDeVingtEchecs(benchmark::State& state)
{
    Banc& banc = LeBanc(1);
    const uint32_t np = uint32_t(banc.Ecole.Dimensions.NombrePlacesParSemaine);
    std::vector<uint32_t> echecs;
    {
        std::vector<uint32_t> candidats;
        TCours* c = TableCoursCourante();
        for (const ecoles::TCoursCache& k : banc.Ecole.Cours)
            if (!k.Fils && k.Semaine == 2 && XiLireArticle(c, k.Cours) && c->Parente == ParenteCours::Simple)
                candidats.push_back(k.Cours);
        for (size_t i = 0; i < 20 && !candidats.empty(); ++i)
            echecs.push_back(candidats[i * candidats.size() / 20]);
    }
    JeuDeContraintesNormal()->ModeCalcul(true);
    uint64_t resolus = 0, allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::PoserEmploiDuTempsCache(banc.Ecole);
        TCours* c = TableCoursCourante();
        for (uint32_t cours : echecs) {
            XiLireArticle(c, cours);
            c->Etat = EtatCours::EnEchec;
            c->Place = np;
            c->RaisonEchec = 0;
            c->EstExtrait = 1;
            c->DansDomaine = 1;
            XiModifier(c);
        }
        for (uint32_t cours : echecs) {
            ChercherCours(cours);
            EvaluerPlacesCoursCourant(ModeEvaluationCours::Normal, false, TypeDomaineHebdomadaire::Toutes(), {});
            std::vector<uint32_t> libres;
            for (uint32_t p = 0; p < np; ++p)
                if (ValeursPlacesCourantes()->SemainesPossibles(MotSemaines(InfosBase().SemainesAnnee), p))
                    libres.push_back(p);
            for (uint32_t p : libres)
                CreerDisponibilite(GA_Cours, cours, 2, TypeDomaineHebdomadaire::Toutes(), p, p);
        }
        PreparerResolution(false);
        const uint64_t avant = FAllocations.load();
        state.ResumeTiming();
        ResoudreEchecs(SemainesPeriodeActive(), 0, 2);
        state.PauseTiming();
        allocations += FAllocations.load() - avant;
        for (uint32_t cours : echecs) {
            resolus += XiLireArticle(c, cours) && CoursEstPlace(*c);
            SupprimerDisponibilitesDeGenre(GA_Cours, cours, 2);
        }
        ecoles::RetirerTousLesCours(banc.Ecole);
        state.ResumeTiming();
    }
    JeuDeContraintesNormal()->ModeCalcul(false);
    const double n = double(state.iterations());
    state.counters["echecs"] = double(echecs.size());
    state.counters["resolus"] = double(resolus) / n;
    state.counters["allocations"] = double(allocations) / n;
}
BENCHMARK(ResolutionDeVingtEchecs)->Unit(benchmark::kMillisecond);

} // namespace
