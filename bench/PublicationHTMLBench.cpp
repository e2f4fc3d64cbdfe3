// The HTML publication of 200 grids: the weekly timetables of 100 teachers of the generated large lycée (seed
// 2026), placed at its hidden timetable, for two weeks each, with the default picture size (1024 x 768): each
// grid drawn, encoded as GIF and written with its companion and its two pages through the durable write path,
// then the category's navigation pages, into a site beside a base file of the bench's own folder (removed at
// the end). The root is confirmed once beforehand, as the user does.
#include "datafile/FichiersBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "model/calendar/Periodes.h"
#include "platform/RegistryStore.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "publication/SiteHTML.h"
#include "publication/gfx/WinGestionHTML.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t NombreProfesseurs = 100;

struct TDossierDuBanc {
    fs::path Chemin = fs::temp_directory_path() / ("vok-bench-html-" + std::to_string(getpid()));
    ~TDossierDuBanc()
    {
        std::error_code erreur;
        fs::remove_all(Chemin, erreur);
    }
};

const TTableRessourcesImp& Professeurs()
{
    static TTableRessourcesImp* table = [] {
        const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(2);
        ecoles::PoserEmploiDuTempsCache(ecole);
        ChercherPeriodeAnneeComplete();
        auto* t = new TTableRessourcesImp;
        for (uint32_t i = 0; i < NombreProfesseurs && i < ecole.Professeurs.size(); ++i)
            t->Ajouter(ecole.Professeurs[i], ProfesseurImp);
        return t;
    }();
    return *table;
}

void PublicationDeDeuxCentsGrilles(benchmark::State& etat)
{
    static TDossierDuBanc dossier;
    fs::create_directories(dossier.Chemin);
    RegistryStore::SetUserFile(dossier.Chemin / "registre.ini");
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<TCrochetAfficherMessage> oui{
        CrochetsDuMessage().AfficherMessage,
        [](bool, const std::string&, const std::string&, uint8_t, uint8_t, PanneauMessage, int32_t, int32_t, int32_t,
           bool) { return ResultatMessage::Oui; }};
    const TTableRessourcesImp& professeurs = Professeurs();
    FixerNomBaseCourante((dossier.Chemin / "lycee.vok").string());
    CreerRacine();
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Vide();
    semaines.Inclure(5);
    semaines.Inclure(6);
    for (auto _ : etat) {
        auto source = std::make_unique<TRessourcesGrilles>(ProfesseurImp);
        source->DefinirRessources(professeurs);
        TRapportEmploiHTML rapport(std::move(source), ::PeriodeCourante(), semaines);
        TOptionsImprimableEmploi& o = rapport.ImprimableEmploi().OptionsEmploi();
        o.EstVOKParSemaine = true;
        o.EstPublicationHTML = true;
        o.RenduGrille.HeureFin = static_cast<uint32_t>(InfosBase().NombrePlacesParJour - 1);
        o.RenduGrille.JourFin = static_cast<uint32_t>(InfosBase().NombreJours - 1);
        rapport.AjusterPolices();
        rapport.Publier();
    }
    // The pictures written, one a grid.
    double images = 0;
    for (const auto& e : fs::directory_iterator(CalculerChemins().Racine / CategorieSite(0).Dossier))
        images += e.path().extension() == ".gif" ? 1 : 0;
    etat.counters["images"] = images;
    FixerNomBaseCourante("");
    RegistryStore::SetUserFile({});
}
BENCHMARK(PublicationDeDeuxCentsGrilles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
