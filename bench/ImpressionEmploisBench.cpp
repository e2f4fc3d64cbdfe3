// The timetables of 150 teachers of the generated large lycée (seed 2026; 171 teachers), placed at its hidden
// timetable, printed with the default options, one grid per page on A4 landscape: into one PDF (written on the
// memory file system; VOK_BANC_GARDER_PDF keeps it there), composed for the preview, and printed to the PDF
// through the timetable print window's print button (its scope "all" holding the 150 teachers).
#include "framework/base/Crochets.h"
#include "model/calendar/Periodes.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "printing/timetables/ui/FicImpressionEmploi.h"
#include "controls/buttons/QxSkinBouton.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr uint32_t NombreEmplois = 150;

// The first call does the costly setup: it generates the school, places its hidden timetable and
// looks up the full-year period. Later calls return the same table, so a caller must come here
// before it reads ::PeriodeCourante().
const TTableRessourcesImp& ProfesseursDuLycee()
{
    static TTableRessourcesImp* table = [] {
        const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(2);
        ecoles::PoserEmploiDuTempsCache(ecole);
        ChercherPeriodeAnneeComplete();
        // Held through a static pointer and not deleted, so the references handed out stay valid
        // until the process ends.
        auto* t = new TTableRessourcesImp;
        // From the first again when the school has fewer teachers.
        for (uint32_t i = 0; i < NombreEmplois; ++i)
            t->Ajouter(ecole.Professeurs[i % ecole.Professeurs.size()], ProfesseurImp);
        return t;
    }();
    return *table;
}

// Builds a new report at each call, so no iteration reuses the pages of the one before. The
// teachers are set on the source first because that call also sets the period read just below.
std::unique_ptr<TRapportEmploi> RapportDesEmplois()
{
    auto source = std::make_unique<TRessourcesGrilles>(ProfesseurImp);
    source->DefinirRessources(ProfesseursDuLycee());
    auto rapport =
        std::make_unique<TRapportEmploi>(std::move(source), ::PeriodeCourante(), TypeDomaineHebdomadaire::Toutes());
    rapport->Options().Orientation = poLandscape;
    TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
    o.NbGrillesMaxParPage = 1;
    // The bounds are indices of the last place and the last day, hence the minus one: a week of 5
    // days gives JourFin = 4.
    o.RenduGrille.HeureFin = static_cast<uint32_t>(InfosBase().NombrePlacesParJour - 1);
    o.RenduGrille.JourFin = static_cast<uint32_t>(InfosBase().NombreJours - 1);
    return rapport;
}

void EmploisPdf(benchmark::State& etat)
{
    // The process number in the name keeps two runs at the same time from writing to one file. The
    // hook's lambda captures this path by reference, so it is declared before the hook and
    // outlives it.
    const std::filesystem::path pdf =
        std::filesystem::path("/dev/shm") / ("vok-bench-emplois-" + std::to_string(getpid()) + ".pdf");
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return pdf.string(); }};
    // Called for its side effect: without it the first timed iteration would also pay for
    // generating the school.
    ProfesseursDuLycee();
    for (auto _ : etat) {
        auto rapport = RapportDesEmplois();
        rapport->Imprimer();
    }
    // Every iteration is given the same path, so this is the size of a single PDF and not a sum.
    // file_size throws if no file was written.
    etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(pdf));
    // A variable set but empty counts as unset, and the file is removed.
    if (qEnvironmentVariableIsEmpty("VOK_BANC_GARDER_PDF"))
        std::filesystem::remove(pdf);
}
// CPU time is taken for the whole process, so work done on other threads counts too.
BENCHMARK(EmploisPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void EmploisApercu(benchmark::State& etat)
{
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    ProfesseursDuLycee();
    int32_t pages = 0;
    for (auto _ : etat) {
        auto rapport = RapportDesEmplois();
        rapport->Apercu();
        // Read before the preview is released; the counter keeps the value of the last iteration.
        pages = rapport->NombrePages();
        rapport->LibererApercu();
    }
    etat.counters["pages"] = pages;
}
BENCHMARK(EmploisApercu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void EmploisFenetrePdf(benchmark::State& etat)
{
    const std::filesystem::path pdf =
        std::filesystem::path("/dev/shm") / ("vok-bench-fenetre-" + std::to_string(getpid()) + ".pdf");
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return pdf.string(); }};
    // Must stay ahead of the reading of ::PeriodeCourante() below. The list hook also reads its
    // rows through this reference.
    const TTableRessourcesImp& professeurs = ProfesseursDuLycee();
    // The teachers' list window, which the bench does not open: its rows.
    TInstallationCrochet<CrochetsImpressionCommun::TRemplissage> liste{
        CrochetsDeImpressionCommun().RemplirContenuListeProfesseurs, [&](uint32_t, TLignesContenuListeImp& lignes) {
            for (uint32_t i = 0; i < professeurs.Nombre(); ++i)
                lignes.push_back({0, professeurs.Ressource(i), 0});
        }};
    TParametresImpressionEmploi p;
    p.GenreImpression = ImpEmploiProfesseurs;
    p.Semaines = TypeDomaineHebdomadaire::Toutes();
    p.Periode = ::PeriodeCourante();
    for (auto _ : etat) {
        TFicheImpressionEmploi fiche(p);
        fiche.show();
        fiche.ChoisirPortee(PorteeTout);
        // The click handler is called directly with the button as sender, so no mouse event or
        // event loop is needed.
        fiche.ButtonImprimer->OnClick(fiche.ButtonImprimer);
    }
    etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(pdf));
    std::filesystem::remove(pdf);
}
BENCHMARK(EmploisFenetrePdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

// The platform variable is set before QApplication is built, since Qt picks its platform plugin
// there; a value already given by the user is kept. The application must exist before the
// benchmarks run, as one of them opens a window.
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
