// The GEP services display over a GEP mirror of 200 and 2,000 services (30 disciplines, one teacher per
// eight services, 25 divisions): the row table built with its totals (each total a seek in the row table's
// index), a change of level (one pass over the rows) and a paint of the window scrolled page by page.
#include "controls/base/Application.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "ecoles/EcolesGenerees.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/ui/FicAffListeServiceGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "shell/InscriptionInterface.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <cstddef>
#include <string>

namespace {

// Times the building, the change of level and the scrolled painting of the GEP services display.
// The three benchmarks share one mirror held in the tables, and this count of the services already
// created tells the filling whether to extend it or start again. Each benchmark fills the mirror
// and sets the level before its loop. The level and the group settings are global, so they are put
// back after the painting.
int64_t ServicesCrees = 0;

uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// Brings the mirror to the requested size: going from 200 to 2,000 adds 1,800 services, while the
// next benchmark's return to 200 empties the tables and starts over.
void RemplirMiroir(int64_t services)
{
    // A smaller mirror is drawn again from empty tables.
    if (ServicesCrees > services) {
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ServicesCrees = 0;
    }
    // The reference records are made only when starting from empty tables. The services below name
    // them by number (disciplines 1 to 30, subjects 1 to 20, divisions 1 to 25), which counts on
    // numbering from 1 in creation order.
    if (ServicesCrees == 0) {
        CreerModaliteGEP("S");
        for (int64_t i = 0; i < 30; ++i)
            CreerDisciplineGEP("D" + std::to_string(i));
        for (int64_t i = 0; i < 20; ++i) {
            InitialiserMatiereGEP();
            const std::string code = "M" + std::to_string(i);
            FixerMatiereGEPCourante(code, code, "MATIERE " + std::to_string(i), "");
            AjouterMatiereGEP();
        }
        for (int64_t i = 0; i < 25; ++i) {
            InitialiserDivisionGEPCourante();
            FixerNomDivisionGEPCourante("D" + std::to_string(i));
            AjouterDivisionGEPCourante();
        }
    }
    const uint32_t modalite = 1;
    for (; ServicesCrees < services; ++ServicesCrees) {
        const int64_t i = ServicesCrees;
        // Services 0 to 7 share the first teacher, 8 to 15 the second. Growth resumes at 200, a
        // multiple of eight, so a new teacher is current before its number is read below.
        if (i % 8 == 0) {
            InitialiserProfesseurGEP();
            // The multiplier scatters the names: the second teacher is PROF919, the third PROF838.
            // Names stay distinct for the first 1,000 teachers.
            FixerIdentiteProfesseurGEPCourant(std::to_string(i / 8 + 1), "PROF" + std::to_string((i / 8 * 7919) % 1000), "P");
            AjouterProfesseurGEPCourant();
        }
        const uint32_t professeur = Numero(TableProfesseurGEP);
        InitialiserServiceGEP();
        TServiceGEP& s = *cadre::Article<TServiceGEP>(TableServiceGEP);
        cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), sizeof(TServiceGEP::Matricule), "S" + std::to_string(i));
        s.ModaliteGEP = modalite;
        s.MatiereGEP = uint32_t(1 + i % 20);
        // One service in fifty has no teacher: 4 of 200, 40 of 2,000.
        s.ProfesseurGEP = i % 50 == 0 ? 0 : professeur;
        // A teacher's eight services share a discipline, save one service in 97 that has none.
        s.DisciplineGEP = i % 97 == 0 ? 0 : uint32_t(1 + (i / 8) % 30);
        s.GroupeOuDivision = uint32_t(1 + i % 25);
        s.DureeEnseignee = 6;
        s.Etablissement = EtablissementParDefaut();
        AjouterServiceGEP();
    }
}

void Construire(benchmark::State& etat)
{
    RemplirMiroir(etat.range(0));
    NiveauServicesGEP() = 2;
    for (auto _ : etat) {
        CalculerServicesGEP();
        benchmark::DoNotOptimize(NombreLignesSansCleServicesGEP());
    }
    // Read before the row table is released below.
    etat.counters["lignes"] = double(XiNombreArticles(TableServicesGEP()));
    etat.SetComplexityN(etat.range(0));
    LibererServicesGEP();
}
BENCHMARK(Construire)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void ChangerDeNiveau(benchmark::State& etat)
{
    RemplirMiroir(etat.range(0));
    NiveauServicesGEP() = 0;
    CalculerServicesGEP();
    int32_t niveau = 0;
    for (auto _ : etat) {
        // Alternating between 0 and 2 makes each iteration a real change, the first going from 0
        // to 2; the time averages both directions.
        niveau = niveau == 0 ? 2 : 0;
        ChangerNiveauServicesGEP(niveau);
        benchmark::DoNotOptimize(NombreLignesSansCleServicesGEP());
    }
    etat.SetComplexityN(etat.range(0));
    LibererServicesGEP();
    NiveauServicesGEP() = 0;
}
BENCHMARK(ChangerDeNiveau)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void DefilerEtPeindre(benchmark::State& etat)
{
    RemplirMiroir(etat.range(0));
    NiveauServicesGEP() = 2;
    // The group and the tab are set before the window is created, and undone once the inner block
    // has destroyed it.
    FixerGroupeGEPExiste(true);
    FixerGroupeGEPCourant(true);
    FixerOngletGEPCourant("SERV");
    {
        TFicheAffListeServiceGep fiche;
        fiche.resize(1000, 800);
        fiche.show();
        fiche.Entrer();
        TypeTailleAffichage tailles;
        tailles.EtapeLargeur = 3;
        tailles.HauteurLigne = 19;
        fiche.Placer(tailles, {0, 0, 1000, 800});
        // Lets pending layout and show events run before the viewport's size is read for the
        // image.
        QApplication::processEvents();
        TVokCustomList& liste = *fiche.ListeServiceGEP()->Liste();
        QWidget* vue = liste.viewport();
        QImage image(vue->size(), QImage::Format_RGB32);
        // At least one row, so that scrolling still advances when no row is counted visible.
        const int32_t page = std::max(1, liste.VisibleRowCount());
        const int32_t premiere = liste.FixedRows();
        // The last top row that leaves a full page below it; a list shorter than a page stays at
        // its first row.
        const int32_t derniere = std::max(premiere, liste.RowCount() - page);
        int32_t haut = premiere;
        for (auto _ : etat) {
            // With one fixed row, 201 rows and a page of 40, the top goes 41, 81, 121, 161, then
            // back to 1.
            haut = haut + page > derniere ? premiere : haut + page;
            liste.DeplacerCoin(liste.FixedCols(), haut);
            // Renders into the image directly, so the painting happens inside the timed iteration.
            vue->render(&image);
            benchmark::DoNotOptimize(image.constBits());
        }
        etat.counters["lignes"] = double(liste.RowCount() - premiere);
        etat.counters["lignes visibles"] = double(liste.VisibleRowCount());
        fiche.Sortir();
    }
    FixerOngletGEPCourant("");
    FixerGroupeGEPCourant(false);
    FixerGroupeGEPExiste(false);
    NiveauServicesGEP() = 0;
}
BENCHMARK(DefilerEtPeindre)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application is constructed, so the default must be set
    // before; a value already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    // The mirror's filling does not prepare the base itself, so this must precede the benchmarks.
    ecoles::PreparerBaseDeBanc();
    InscrireUnitesDeLInterface();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
