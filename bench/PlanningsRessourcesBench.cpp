// The plannings of 150 teachers of the generated large lycée (seed 2026; 171 teachers), placed at its hidden
// timetable, five days on one page, ten teachers a grid, A4 landscape, printed into one PDF (written on the
// memory file system; VOK_BANC_GARDER_PDF keeps it there). The teachers' list window, which the bench does not
// open, gives its first 150 rows.
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/calendar/Periodes.h"
#include "model/records/Professeurs.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/WinPrPla.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>
#include "BancQt.h"

namespace {

constexpr uint32_t NombrePlannings = 150;

// The school placed once; its first 150 teachers.
const std::vector<uint32_t>& PreparerEcole()
{
    static const std::vector<uint32_t> professeurs = [] {
        const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(2);
        ecoles::PoserEmploiDuTempsCache(ecole);
        ChercherPeriodeAnneeComplete();
        std::vector<uint32_t> premiers;
        for (size_t i = 0; i < ecole.Professeurs.size() && i < NombrePlannings; ++i)
            premiers.push_back(ecole.Professeurs[i]);
        return premiers;
    }();
    return professeurs;
}

void PlanningsPdf(benchmark::State& etat)
{
    const std::filesystem::path pdf =
        std::filesystem::path("/dev/shm") / ("vok-bench-plannings-" + std::to_string(getpid()) + ".pdf");
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return pdf.string(); }};
    const std::vector<uint32_t>& professeurs = PreparerEcole();
    TInstallationCrochet<CrochetsImpressionCommun::TRemplissage> liste{
        CrochetsDeImpressionCommun().RemplirContenuListeProfesseurs, [&](uint32_t, TLignesContenuListeImp& lignes) {
            for (uint32_t p : professeurs)
                lignes.push_back({0, p, 0});
        }};
    ReinitialiserOptionsPlanning(false);
    GenrePlanning() = gplProfesseurs;
    PorteeImpressionPlannings() = 2;
    TOptionsPlanning& o = OptionsPlanning();
    const size_t g = gplProfesseurs;
    for (size_t d = 0; d < 7; ++d)
        o.Jours[d][g] = InfosBase().JoursOuvres[d];
    o.TousLesJoursSurUnePage[g] = true;
    o.Portrait[g] = false;
    o.HeuresEnAbscisse[g] = false;
    o.NombreX[g] = 3;
    o.NombreY[g] = 2;
    o.RessourcesParGrille[g] = 10;
    o.PremiereHeure[g] = 0;
    o.DerniereHeure[g] = InfosBase().NombrePlacesParJour - 1;
    VokCanvasDestination().SetSurImprimante(true);
    for (auto _ : etat)
        ImprimerLesPlannings(false);
    etat.counters["octets"] = static_cast<double>(std::filesystem::file_size(pdf));
    if (qEnvironmentVariableIsEmpty("VOK_BANC_GARDER_PDF"))
        std::filesystem::remove(pdf);
}
BENCHMARK(PlanningsPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) { return LancerBancQt(argc, argv); }
