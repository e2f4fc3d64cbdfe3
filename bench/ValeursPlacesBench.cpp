// The per-place weekly values of one evaluation, on a course grid of 5 days of 8 places (40 places) and
// on the meetings' grid of one day of 1,440 places: Initialiser for a course of 2 places, then 50
// interdictions of starts over week sets (a new constraint each, as the constraint kinds make them),
// then MeilleuresSemaines of a fortnight course that may be split over a calendar of two periods; and
// the pools: four intermediate tables taken and given back, a cumulative count taken and given back.
// Each reports the allocations of a warm iteration.

#include "ecoles/EcolesGenerees.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/Contraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <algorithm>
#include <memory>

namespace {

TDimensionsGrille Grille(int32_t jours, int32_t parJour)
{
    TDimensionsGrille d;
    d.NombreJours = jours;
    d.DernierJour = jours - 1;
    d.NombrePlacesParJour = parJour;
    d.DernierePlaceJour = parJour - 1;
    d.NombrePlacesParSemaine = jours * parJour;
    d.DernierePlaceSemaine = jours * parJour - 1;
    return d;
}

TDimensionsGrille GrilleDe(const benchmark::State& state)
{
    return state.range(0) == 40 ? Grille(5, 8) : Grille(1, 1440);
}

void PreparerSemaines()
{
    TypeInfosBase& infos = InfosBase();
    infos.SemainesAnnee = TypeDomaineHebdomadaire::Toutes();
    infos.SemainesQ1 = {};
    infos.SemainesQ2 = {};
    for (int32_t w = 1; w <= 52; ++w)
        (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
}

// 50 busy ranges of one or two places over runs of weeks, spread over the table.
void Interdire(TValeursPlaces& v)
{
    const uint32_t places = v.NombrePlaces();
    uint32_t x = 12345;
    for (int i = 0; i < 50; ++i) {
        x = x * 1103515245u + 12345u;
        const uint32_t place = (x >> 8) % places;
        const int32_t premiere = int32_t(1 + (x >> 20) % 40);
        const uint64_t semaines = MotSemaines(TypeDomaineHebdomadaire::DeA(premiere, premiere + 1 + i % 12));
        const uint32_t derniere = std::min(place + (i & 1), v.PremierePlaceDuJour(place) + v.PlacesParJour() - 1);
        uint64_t sortie = 0;
        v.InterdireDebutsSemaines(semaines, place, sortie, 7, 8, true, false, DiagOccupe, {}, nullptr, 2, derniere);
    }
}

template <class F>
void Mesurer(benchmark::State& state, F&& f)
{
    f(); // warm
    const uint64_t avant = FAllocations.load();
    for (auto _ : state)
        f();
    state.counters["allocations"] =
        benchmark::Counter(double(FAllocations.load() - avant), benchmark::Counter::kAvgIterations);
}

void BM_Initialiser(benchmark::State& state)
{
    TValeursPlaces v(GrilleDe(state), ContextePlacement().ReserveVI);
    TContexteContraintes contexte(v.Dimensions());
    contexte.Duree = 2;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    Mesurer(state, [&] {
        v.Initialiser(&contexte, nullptr, false, toutes);
        benchmark::DoNotOptimize(v.Valeur(1, 0));
    });
}
BENCHMARK(BM_Initialiser)->Arg(40)->Arg(1440)->Unit(benchmark::kMicrosecond);

void BM_InitialiserEt50Interdictions(benchmark::State& state)
{
    TValeursPlaces v(GrilleDe(state), ContextePlacement().ReserveVI);
    TContexteContraintes contexte(v.Dimensions());
    contexte.Duree = 2;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    Mesurer(state, [&] {
        v.Initialiser(&contexte, nullptr, false, toutes);
        Interdire(v);
        benchmark::DoNotOptimize(v.SemainesInterdites(0));
    });
}
BENCHMARK(BM_InitialiserEt50Interdictions)->Arg(40)->Arg(1440)->Unit(benchmark::kMicrosecond);

void BM_MeilleuresSemaines(benchmark::State& state)
{
    PreparerSemaines();
    TValeursPlaces v(GrilleDe(state), ContextePlacement().ReserveVI);
    TContexteContraintes contexte(v.Dimensions());
    contexte.Duree = 2;
    v.Initialiser(&contexte, nullptr, false, TypeDomaineHebdomadaire::Toutes());
    Interdire(v);
    // Every place holds a forbidden week, so that no place ends the walk early.
    for (uint32_t p = 0; p < v.NombrePlaces(); ++p)
        v.InterdirePlace(int32_t(1 + p % 52), p, 0, 0, false, false, DiagOccupe);
    TPeriodesCalendrier calendrier;
    calendrier.Nombre = 2;
    calendrier.Semaines[0] = MotSemaines(TypeDomaineHebdomadaire::DeA(1, 26));
    calendrier.Semaines[1] = MotSemaines(TypeDomaineHebdomadaire::DeA(27, 52));
    const uint64_t toutes = MotSemaines(TypeDomaineHebdomadaire::Toutes());
    Mesurer(state, [&] { benchmark::DoNotOptimize(v.MeilleuresSemaines(toutes, true, true, calendrier)); });
}
BENCHMARK(BM_MeilleuresSemaines)->Arg(40)->Arg(1440)->Unit(benchmark::kMicrosecond);

void BM_ReservesPrendreEtRendre(benchmark::State& state)
{
    // The pools are the placement's context's, which the start-up makes.
    ecoles::InscrireUnitesDeBanc();
    TValeursPlaces v(GrilleDe(state), ContextePlacement().ReserveVI);
    Mesurer(state, [&] {
        TValeursIntermediaires* vi[4];
        for (auto& t : vi)
            t = v.NouvellesValeursIntermediaires();
        for (auto& t : vi)
            TValeursPlaces::LibererValeursIntermediaires(t);
        std::unique_ptr<TCumulParPlace> cumul = ContextePlacement().ReserveCumuls.Prendre(v.Dimensions());
        benchmark::DoNotOptimize(cumul.get());
        ContextePlacement().ReserveCumuls.Rendre(cumul);
    });
    v.ViderReserve();
    ContextePlacement().ReserveCumuls.Vider();
}
BENCHMARK(BM_ReservesPrendreEtRendre)->Arg(40)->Arg(1440)->Unit(benchmark::kMicrosecond);

} // namespace
