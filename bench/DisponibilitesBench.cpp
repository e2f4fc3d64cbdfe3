// Availabilities: 1,000 rectangles painted in normal form over 50 teachers (wishes, soft and hard
// unavailabilities over various weeks, overlapping each other), then the availability flag of one
// teacher read at every place of the grid and every week, and the allocations a warm query makes.
#include "placement/solver/ContextePlacement.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "framework/base/Version.h"
#include "model/records/Disponibilites.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<uint64_t> Allocations{0};

constexpr uint32_t NombreProfesseurs = 50, NombreRectangles = 1000;

std::vector<uint32_t>& Professeurs()
{
    static std::vector<uint32_t> professeurs;
    return professeurs;
}

// A base of 50 teachers and no availability in slot 3.
void Preparer()
{
    static bool fait = false;
    if (!fait) {
        InscrireUnitesDuNoyau();
        // The bench's base is not the main one: nothing opens its placement context but this.
        OuvrirContextePlacement();
        fait = true;
    }
    NumeroBaseCourante = 3;
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    InitialiserInfosBase(3);
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    Professeurs().clear();
    for (uint32_t i = 0; i < NombreProfesseurs; ++i) {
        CreerProfesseur("PROF" + std::to_string(i), "");
        Professeurs().push_back(cadre::Nombre(TableProfesseur));
    }
}

// Rectangle i: a teacher, a kind, a few days and places, weeks from one of four sets.
bool Peindre(uint32_t i)
{
    const uint32_t ppj = uint32_t(InfosBase().NombrePlacesParJour);
    const uint32_t x = i * 2654435761u;
    const uint32_t jour = (x >> 8) % 5, debut = (x >> 12) % ppj, fin = std::min(ppj - 1, debut + 1 + (x >> 20) % 6);
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Toutes();
    if ((x >> 24) % 4 == 1)
        semaines = TypeDomaineHebdomadaire::DeA(1, 26);
    else if ((x >> 24) % 4 == 2)
        semaines = TypeDomaineHebdomadaire::DeA(10, 40);
    return AffecterDisponibilite(GA_Professeur, Professeurs()[i % NombreProfesseurs], uint8_t((x >> 28) % 3), semaines,
                                 jour * ppj + fin, jour * ppj + debut);
}

void BM_Peindre1000Rectangles(benchmark::State& state)
{
    uint32_t reussis = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Preparer();
        state.ResumeTiming();
        reussis = 0;
        for (uint32_t i = 0; i < NombreRectangles; ++i)
            reussis += Peindre(i) ? 1 : 0;
    }
    state.counters["reussis"] = double(reussis);
    state.counters["enregistrements"] = double(cadre::Nombre(TableDisponibilite));
}
BENCHMARK(BM_Peindre1000Rectangles)->Unit(benchmark::kMillisecond);

void BM_IndicateurToutesPlacesEtSemaines(benchmark::State& state)
{
    Preparer();
    for (uint32_t i = 0; i < NombreRectangles; ++i)
        Peindre(i);
    const uint32_t places = uint32_t(InfosBase().NombrePlacesParSemaine);
    const uint32_t prof = Professeurs()[7];
    uint64_t allocations = 0;
    for (auto _ : state) {
        uint32_t somme = 0;
        const uint64_t avant = Allocations.load();
        for (int32_t semaine = 1; semaine <= 52; ++semaine)
            for (uint32_t place = 0; place < places; ++place)
                somme += IndicateurDisponibiliteALaPlace(0, prof, semaine, place) >> 28;
        allocations = Allocations.load() - avant;
        benchmark::DoNotOptimize(somme);
    }
    state.counters["allocations"] = double(allocations);
    state.counters["requetes"] = double(52 * places);
}
BENCHMARK(BM_IndicateurToutesPlacesEtSemaines)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t taille)
{
    ++Allocations;
    if (void* p = std::malloc(taille ? taille : 1))
        return p;
    throw std::bad_alloc();
}
// The library's temporary buffers (stable sorts) take the form that does not throw: same allocator as delete.
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept
{
    ++Allocations;
    return std::malloc(taille ? taille : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
