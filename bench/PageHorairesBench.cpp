// Opening the hours page of the parameters window: both panels' rows (seven controls a place) built once,
// the example grid and the previews filled, for a day of 24 and of 144 places (6 places an hour, offscreen).
#include "controls/base/Application.h"
#include "model/calendar/HorairesCreneaux.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/FicheParametreEtablissementHoraires.h"
#include "shell/InscriptionInterface.h"
#include "startup/UnitesDuNoyau.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include <memory>

namespace {

void Journee(int32_t placesParHeure, int32_t heures)
{
    TypeInfosBase& infos = InfosBase();
    infos.NombreJours = 5;
    infos.DureeHeure = 1.0 / 24;
    infos.NombrePlacesParHeure = placesParHeure;
    infos.NombreHeuresParJour = heures;
    CalculerDimensionsGrille(infos);
    AllouerHoraires();
    CreerSequences();
    InitialiserSequences();
    ModifierHeureCreneau(0, GenreHoraireDebut, false, 0, false);
}

void OuvrirPageHoraires(benchmark::State& etat)
{
    const auto places = static_cast<int32_t>(etat.range(0));
    Journee(6, places / 6);
    QWidget fenetre;
    fenetre.resize(744, 480);
    for (auto _ : etat) {
        std::unique_ptr<TFicheParametreEtablissementHoraires> page(
            TQxCustomFrame::Creer<TFicheParametreEtablissementHoraires>(&fenetre));
        page->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(page->NombreLignes);
    }
    etat.counters["places"] = places;
}
BENCHMARK(OuvrirPageHoraires)->Arg(24)->Arg(144)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    // The program's start-up: the page reaches the calendar through the hooks it fills.
    InscrireUnitesDuNoyau();
    InscrireUnitesDeLInterface();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
