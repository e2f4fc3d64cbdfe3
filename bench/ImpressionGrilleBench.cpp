// The layout of the courses of a printed timetable grid: a print lays out every grid of every resource.
#include "printing/grids/ImpressionContenuGrille.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

class CoordsBench : public TCoordsUtilesGrille {
public:
    void ListerTranches(const TOptionsImprimableGrille&, TypeArrayTranchesImp& tranches) override
    {
        for (TypeTrancheImp j = 0; j < 6; ++j)
            tranches.push_back(j);
    }
    std::string LibelleHoraire(int32_t, uint32_t, bool) override { return {}; }
    std::string LibelleTranche(TypeTrancheImp, bool) override { return {}; }
};

// 60 courses over six days of twelve places: halves of fortnightly courses, overlaps, a few linked courses.
class CoursBench : public TCoursDansGrille {
public:
    CoursBench() { FixerCoordonnees(std::make_unique<CoordsBench>()); }
    void Couleurs(const TOptionsImprimableGrille&, TColor&, TColor&) override {}
    void Textes(const TOptionsImprimableGrille&, TypeInfosCours&) override {}
    void Remplir(const TOptionsImprimableGrille&, bool) override
    {
        std::mt19937 alea(11);
        for (uint32_t c = 0; c < 60; ++c) {
            const uint32_t duree = 1 + alea() % 3;
            AjouterPiece(c, static_cast<TypeTrancheImp>(alea() % 6), alea() % (13 - duree), duree,
                         static_cast<int32_t>(alea() % 3), 1 + alea() % 30, c % 10 == 0 ? 1 + c % 3 : 0);
        }
    }
    void DessinerComplements(QPainter&, const QRect&, TTaillesCoinsGrille&, const TOptionsImprimableGrille&) override
    {
    }
};

void Prepare(TOptionsImprimableGrille& options)
{
    InfosBase().NombreJours = 6;
    InfosBase().NombrePlacesParJour = 12;
    options.RenduGrille.HeureFin = 11;
    options.RenduGrille.JourFin = 5;
    options.HorairesAffiches = impHorairesDansCours;
}

// One grid laid out again and again: the layout alone.
void Disposer60(benchmark::State& etat)
{
    TOptionsImprimableGrille options(nullptr);
    Prepare(options);
    CoursBench grille;
    grille.Remplir(options, false);
    grille.Disposer(options);
    const uint64_t avant = FAllocations.load();
    for (auto _ : etat) {
        grille.Disposer(options);
        benchmark::DoNotOptimize(grille.Pieces().data());
    }
    etat.counters["allocations"] =
        benchmark::Counter(static_cast<double>(FAllocations.load() - avant), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Disposer60)->Unit(benchmark::kMicrosecond);

// A grid after another, as a print makes them: created, filled, laid out, freed.
void GrilleSuivante60(benchmark::State& etat)
{
    TOptionsImprimableGrille options(nullptr);
    Prepare(options);
    {
        CoursBench chaude;
        chaude.Remplir(options, false);
        chaude.Disposer(options);
    }
    const uint64_t avant = FAllocations.load();
    for (auto _ : etat) {
        CoursBench grille;
        grille.Remplir(options, false);
        grille.Disposer(options);
        benchmark::DoNotOptimize(grille.Pieces().data());
    }
    etat.counters["allocations"] =
        benchmark::Counter(static_cast<double>(FAllocations.load() - avant), benchmark::Counter::kAvgIterations);
}
BENCHMARK(GrilleSuivante60)->Unit(benchmark::kMicrosecond);

} // namespace
