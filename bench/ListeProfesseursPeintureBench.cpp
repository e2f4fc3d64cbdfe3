// Painting the teacher list window scrolled page by page, into an image: 500 (and 5,000) extracted teachers,
// the 40 teacher columns of the window offered and shown, each paint reading its visible rows by their
// display position in the content's row table. Reports the time of a paint after a scroll, the rows and
// columns on screen and the allocations of a paint.
#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include "controls/base/Application.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicheListeProfesseurs.h"
#include "model/records/Professeurs.h"
#include "shell/InscriptionInterface.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <string>

namespace {

uint32_t ProfesseursCrees = 0;

void CreerProfesseurs(uint32_t nombre)
{
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    for (; ProfesseursCrees < nombre; ++ProfesseursCrees) {
        const uint32_t k = (ProfesseursCrees * 7919u) % 100'000u;
        if (!CreerProfesseur("Nom" + std::to_string(k), "P" + std::to_string(ProfesseursCrees % 17)))
            continue;
        p->QuotiteService = (k % 20) / 24.0;
        p->EstExtrait = 1;
        XiModifier(p);
    }
}

void DefilerEtPeindre(benchmark::State& etat)
{
    CreerProfesseurs(static_cast<uint32_t>(etat.range(0)));
    EtatTriListes().TriProfesseurs = 2;
    TFicheListeProfesseurs fiche;
    fiche.Integrer(nullptr, 2);
    // Every declared column offered and shown.
    TQxSkinListe& l = *fiche.Liste();
    for (int32_t i = 1; i <= l.NombreColonnes(); ++i)
        ModifierDrapeauColonne(GenreListeColonnes::Professeurs, l.NomColonne(i), true,
                               OptionsColonne::Proposee | OptionsColonne::Affichee);
    fiche.AppliquerColonnes();
    TRectangleAffichage rectangle{0, 0, 1200, 800};
    fiche.resize(1200, 800);
    fiche.DimensionnerColonnes(TypeTailleAffichage{}, rectangle);
    fiche.show();
    QApplication::processEvents();
    TVokCustomList& liste = *l.Liste();
    QWidget* vue = liste.viewport();
    QImage image(vue->size(), QImage::Format_RGB32);
    vue->render(&image);
    const int32_t page = std::max(1, liste.VisibleRowCount());
    const int32_t premiere = liste.FixedRows();
    const int32_t derniere = std::max(premiere, liste.RowCount() - page);
    int32_t haut = premiere;
    int32_t affichees = 0;
    for (int32_t i = 1; i <= l.NombreColonnes(); ++i)
        affichees += l.ColonneIndiceEstAffichee(i) ? 1 : 0;
    const uint64_t avant = FAllocations.load();
    uint64_t peintures = 0;
    for (auto _ : etat) {
        // One page further down, back to the top past the end.
        haut = haut + page > derniere ? premiere : haut + page;
        liste.DeplacerCoin(liste.FixedCols(), haut);
        vue->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        ++peintures;
    }
    const uint64_t allocations = FAllocations.load() - avant;
    etat.counters["lignes"] = double(NombreLignesProfesseurs(ContenuListeProfesseurs));
    etat.counters["colonnes"] = double(affichees);
    etat.counters["lignes visibles"] = double(liste.VisibleRowCount());
    etat.counters["colonnes visibles"] = double(liste.VisibleColCount());
    etat.counters["allocations/peinture"] = peintures != 0 ? double(allocations) / double(peintures) : 0.0;
    fiche.Vider();
    LibererContenuListeProfesseurs(ContenuListeProfesseurs);
}
// 500 rows, the list; 5,000 shows that a paint does not grow with the rows.
BENCHMARK(DefilerEtPeindre)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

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
