// Painting the visible rows of the course list window over a generated school of about 2,000 courses, into an
// image: each row read by its position in the course table's list index, each cell's text, colour and picture
// drawn from the course record. Reports the time of a warm paint, the rows and columns on screen and the
// allocations of a warm paint. With VOK_BANC_PILES naming a file, the call stack of every allocation of one
// warm paint is written there first (each frame a file and an offset in it, for addr2line).
#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include "controls/base/Application.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "courses/ListeCours.h"
#include "courses/ui/FicheListeCours.h"
#include "lists/WinTri.h"
#include "settings/InfosBase.h"
#include "shell/InscriptionInterface.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>

namespace {

// A scrolling area made as the list's, whose paint only opens Qt's painter on its viewport.
class TFondVide : public QAbstractScrollArea {
public:
    TFondVide() { viewport()->setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter peintre(viewport()); }
};

void PeindreListeCours(benchmark::State& etat)
{
    ecoles::PreparerBaseDeBanc();
    InfosBase().DateDebutAnnee = 47364;
    const size_t cours = ecoles::GenererEcole(ecoles::EcoleDeRang(2), 2026).Cours.size();
    uint8_t drapeaux = 6;
    TrierListeCours(drapeaux, 11, 13, false, false, false);

    TFicheListeCours fiche;
    fiche.Remplir();
    TRectangleAffichage rectangle{0, 0, 1200, 800};
    fiche.DimensionnerColonnes(TypeTailleAffichage{}, rectangle);
    fiche.Actualiser(false);
    fiche.show();
    QApplication::processEvents();
    TVokCustomList& liste = *fiche.Liste()->Liste();
    // The middle of the list, as after a scroll.
    liste.DeplacerCoin(liste.FixedCols(), std::max(liste.FixedRows(), liste.RowCount() / 2));
    QWidget* vue = liste.viewport();
    QImage image(vue->size(), QImage::Format_RGB32);
    vue->render(&image);
    vue->render(&image);
    if (const char* piles = std::getenv("VOK_BANC_PILES")) {
        const int fichier = open(piles, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        FPiles.store(fichier);
        vue->render(&image);
        FPiles.store(-1);
        if (fichier >= 0)
            close(fichier);
    }
    const uint64_t avant = FAllocations.load();
    uint64_t peintures = 0;
    for (auto _ : etat) {
        vue->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        ++peintures;
    }
    const uint64_t allocations = FAllocations.load() - avant;
    // What Qt's own painter of a paint event allocates, drawing nothing: the list's share is the rest.
    TFondVide vide;
    vide.resize(liste.size());
    vide.show();
    QApplication::processEvents();
    vide.viewport()->render(&image);
    const uint64_t avantVide = FAllocations.load();
    vide.viewport()->render(&image);
    const uint64_t peintreQt = FAllocations.load() - avantVide;
    etat.counters["cours"] = double(cours);
    etat.counters["lignes"] = double(NombreLignesCours());
    etat.counters["lignes visibles"] = double(liste.VisibleRowCount());
    etat.counters["colonnes visibles"] = double(liste.VisibleColCount());
    etat.counters["allocations/peinture"] = peintures != 0 ? double(allocations) / double(peintures) : 0.0;
    etat.counters["dont peintre Qt"] = double(peintreQt);
}
BENCHMARK(PeindreListeCours)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    // The core's start-up, then the windows'.
    ecoles::PreparerBaseDeBanc();
    InscrireUnitesDeLInterface();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
