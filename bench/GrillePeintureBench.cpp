// Painting the visible page of a planning grid (40 columns, one row per resource) whose owner walks its
// resources in step with the painting and fills the cells of its courses, into an image; the allocations of
// a warm paint are counted, so that a grid of ten times the rows shows whether painting allocates per cell.
#include "CompteurAllocations.h"

#include "grid/Grille.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <vector>

namespace {

void PeindrePlanning(benchmark::State& etat)
{
    const auto ressources = static_cast<int32_t>(etat.range(0));
    // One bit a cell: a course is placed there.
    std::vector<uint64_t> occupation(static_cast<size_t>(ressources));
    for (int32_t r = 0; r < ressources; ++r)
        occupation[static_cast<size_t>(r)] = 0x0F0F00FF00F0F0FFull >> (r % 7);
    size_t ligne = 0;
    int32_t colonne = 0;
    TCustomGrille grille;
    grille.SetColCount(40);
    grille.SetRowCount(ressources);
    grille.SetVisibleCol(20);
    grille.SetVisibleRow(30);
    grille.resize(1200, 800);
    grille.SurAccederAuPremierLigne = [&](QObject*, TCoordonneeGrille c) { ligne = static_cast<size_t>(c.Ligne); };
    grille.SurAvancerLigne = [&](QObject*, TCoordonneeGrille) { ++ligne; };
    grille.SurAccederAuPremierColonne = [&](QObject*, TCoordonneeGrille c) { colonne = c.Colonne; };
    grille.SurAvancerColonne = [&](QObject*, TCoordonneeGrille c) { colonne = c.Colonne; };
    const QColor cours(0xA0, 0xC8, 0xF0);
    grille.OnDrawCell = [&](QObject*, QPainter& peintre, int32_t, int32_t, const QRect& rect) {
        if ((occupation[ligne] >> colonne) & 1u)
            peintre.fillRect(rect, cours);
    };
    grille.show();
    QApplication::processEvents();
    grille.AllerA(10, ressources / 2);
    QWidget* zone = grille.ZoneDessin();
    const QPoint decalage = -zone->pos();
    const QRect page(decalage, grille.Conteneur()->viewport()->size());
    QImage image(page.size(), QImage::Format_RGB32);
    zone->render(&image, QPoint(), QRegion(page));
    etat.counters["cellules/page"] = static_cast<double>(page.width() / grille.ColWidth()) *
                                     static_cast<double>(page.height() / grille.RowHeight());
    uint64_t allocations = 0;
    for (auto _ : etat) {
        const uint64_t avant = FAllocations.load(std::memory_order_relaxed);
        zone->render(&image, QPoint(), QRegion(page));
        allocations += FAllocations.load(std::memory_order_relaxed) - avant;
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["allocations/peinture"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PeindrePlanning)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
