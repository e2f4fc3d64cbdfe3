// The unavailability print of the classes of the generated lycée of about 1,000 courses (seed 2026; 39 classes,
// 99 teachers), placed at its hidden timetable: the availability matrix of a class grid with the occupation of
// each place and the count of the class's teachers free there. Each teacher's annual occupation is built once
// for the print, whatever the classes sharing the teacher: the first grid builds those of its own teachers, the
// whole print each teacher's once (the counters say how many were built and how many a print without the
// cache would build).
#include "model/calendar/Periodes.h"
#include "printing/grids/CoursDansGrilleEmploi.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TImpressionClasses {
    TOptionsImprimableEmploi Options;
    TTableRessourcesImp Classes;
};

TImpressionClasses& ImpressionDuLycee()
{
    static TImpressionClasses* impression = [] {
        const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(1);
        ecoles::PoserEmploiDuTempsCache(ecole);
        auto* i = new TImpressionClasses;
        ChercherPeriodeAnneeComplete();
        i->Options.Periode = ::PeriodeCourante();
        i->Options.Semaines = TypeDomaineHebdomadaire::Toutes();
        i->Options.RenduGrille.HeureDebut = 0;
        i->Options.RenduGrille.HeureFin = static_cast<uint32_t>(InfosBase().NombrePlacesParJour - 1);
        i->Options.RenduGrille.JourDebut = 0;
        i->Options.RenduGrille.JourFin = 4;
        i->Options.RenduGrille.Disponibilites =
            static_cast<uint8_t>(BitImp(impOccupation) | BitImp(impIndisponibilite) | BitImp(impDJnonTravaillees));
        i->Options.AvecProfesseursLibres = true;
        i->Options.FiltreCours = BitImp(impAvecClassePourClasse);
        for (uint32_t classe : ecole.Classes)
            i->Classes.Ajouter(classe, ClasseImp);
        return i;
    }();
    return *impression;
}

// The availabilities of the current grid, laid out as the printable grid lays it out.
void MatriceCourante(TRessourcesGrillesIndisponibilite& source, const TOptionsImprimableEmploi& options)
{
    std::unique_ptr<TCoursDansGrille> cours = source.CreerCoursDansGrille(options);
    cours->Remplir(options, false);
    cours->Disposer(options);
    std::unique_ptr<TMatriceDisponibilites> matrice = source.CreerDisponibilites(options, *cours->Coordonnees());
    benchmark::DoNotOptimize(matrice.get());
}

void IndisponibilitesPremiereGrille(benchmark::State& etat)
{
    TImpressionClasses& impression = ImpressionDuLycee();
    TRessourcesGrillesIndisponibilite source(ClasseImp);
    source.DefinirRessources(impression.Classes);
    for (auto _ : etat) {
        source.Preparer(impression.Options);
        MatriceCourante(source, impression.Options);
    }
    etat.counters["occupations"] = static_cast<double>(source.NombreOccupationsGardees());
}
BENCHMARK(IndisponibilitesPremiereGrille)->Unit(benchmark::kMillisecond);

void IndisponibilitesToutesLesGrilles(benchmark::State& etat)
{
    TImpressionClasses& impression = ImpressionDuLycee();
    TRessourcesGrillesIndisponibilite source(ClasseImp);
    source.DefinirRessources(impression.Classes);
    uint32_t grilles = 0;
    for (auto _ : etat) {
        grilles = source.Preparer(impression.Options);
        for (; !source.Termine(); source.Suivante())
            MatriceCourante(source, impression.Options);
    }
    etat.counters["grilles"] = grilles;
    etat.counters["occupations"] = static_cast<double>(source.NombreOccupationsGardees());
    etat.counters["sans_cache"] = static_cast<double>(source.OccupationsDemandees());
}
BENCHMARK(IndisponibilitesToutesLesGrilles)->Unit(benchmark::kMillisecond);

} // namespace
