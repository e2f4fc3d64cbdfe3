// Painting the weekly timetable grid in the occupation mode into an image: 5 day columns of 20 places, in a
// grid of four panes' worth of cells (20 columns: each pane of the timetable window shows the 5 days), every
// column showing a teacher whose annual occupancy a stand-in for the placement answers with a value and a
// flag at most places. Reports the time of a paint and how many occupancy rows it asked for (one pair a
// column, not one a cell).
#include "placement/solver/ContextePlacement.h"
#include "datafile/BaseCourante.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/records/Professeurs.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "shell/InscriptionInterface.h"
#include "startup/UnitesDuNoyau.h"

#include "controls/base/Application.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QScrollArea>

#include <string>
#include <vector>

namespace {

void PeindreGrilleOccupation(benchmark::State& etat)
{
    NumeroBaseCourante = 3;
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    InitialiserInfosBase(3);
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    TypeInfosBase& infos = InfosBase();
    infos.NombreJours = 5;
    infos.NombreHeuresParJour = 10;
    infos.NombrePlacesParHeure = 2;
    CalculerDimensionsGrille(infos);
    infos.JoursOuvres = {true, true, true, true, true, false, false};
    AllouerHoraires();
    for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
        FixerValeurHoraire(GenreHoraireDebut, p, -1, (8.0 + p * 0.5) / 24);
        FixerValeurHoraire(GenreHoraireFin, p, -1, (8.5 + p * 0.5) / 24);
    }
    CreerProfesseur("Professeur", "");
    const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));

    uint64_t lectures = 0;
    TInstallationCrochet occupation(
        CrochetsDePlacementGrille().OccupationAnnuelle,
        std::function<void(uint8_t, uint32_t, const TypeDomaineHebdomadaire&, std::vector<uint32_t>&,
                           std::vector<uint32_t>&)>([&](uint8_t, uint32_t, const TypeDomaineHebdomadaire&,
                                                        std::vector<uint32_t>& a, std::vector<uint32_t>& b) {
            ++lectures;
            const auto n = static_cast<size_t>(InfosBase().NombrePlacesParSemaine);
            a.resize(n);
            b.resize(n);
            for (size_t p = 0; p < n; ++p) {
                a[p] = p % 3 == 0 ? 0 : (Flag28 << (p % 3)) | static_cast<uint32_t>(p % 7 + 1);
                b[p] = p % 4 == 0 ? 0 : Flag28 | static_cast<uint32_t>(p % 5 + 1);
            }
        }));

    TGrilleZoom grille;
    // Four panes of the 5 days side by side.
    grille.SetColCount(20);
    grille.SetVisibleCol(20);
    grille.resize(20 * 60 + 60, 20 * 24 + 60);
    for (int32_t i = 0; i < grille.NombreJournees(); ++i)
        grille.ChangerValeurJournee(i, static_cast<uint32_t>((i % 5) * infos.NombrePlacesParJour));
    grille.FixerTypeGrille(TypeGrille::Professeur);
    grille.FixerRessourceGrille(professeur);
    grille.FixerModeOccupation(true);
    grille.show();
    QApplication::processEvents();
    QWidget* zone = grille.ZoneDessin();
    const QRect page(-zone->pos(), grille.Conteneur()->viewport()->size());
    QImage image(page.size(), QImage::Format_RGB32);
    zone->render(&image, QPoint(), QRegion(page));
    etat.counters["cellules"] = static_cast<double>(grille.ColCount()) * grille.RowCount();
    lectures = 0;
    for (auto _ : etat) {
        zone->render(&image, QPoint(), QRegion(page));
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["lectures/peinture"] =
        benchmark::Counter(static_cast<double>(lectures), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PeindreGrilleOccupation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    InscrireUnitesDuNoyau();
    // The bench's base is not the main one: nothing opens its placement context but this.
    OuvrirContextePlacement();
    InscrireUnitesDeLInterface();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
