// A list report of students printed to the PDF destination: the measure of the page, the pages defined, and
// every page drawn through its column band and written to the file.
#include "framework/base/Crochets.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <filesystem>
#include <string>
#include <vector>
#include "BancQt.h"

namespace {

void ImprimerListe(benchmark::State& etat)
{
    const auto lignes = static_cast<uint32_t>(etat.range(0));
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "vok-bench-liste.pdf";
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return pdf.string(); }};
    std::vector<std::string> eleves;
    eleves.reserve(lignes);
    for (uint32_t i = 1; i <= lignes; ++i)
        eleves.push_back("Eleve " + std::to_string(i));
    for (auto _ : etat) {
        TQRVCLReport rapport;
        rapport.TitrePage = "Liste des élèves";
        uint32_t courante = 0;
        rapport.OnLire = [&](TQRVCLBande&, uint32_t n) {
            courante = n;
            return n <= lignes;
        };
        rapport.OnDefinirColonne = [&](TQRVCLReport&, TQRVCLBande& bande) {
            for (int c = 0; c < 8; ++c)
                bande.AjouterColonne(0, 255, 230, [&, c](TQRVCLBande& b, uint32_t, TEtatLigne& e, QPainter& canevas,
                                                        QRect& rect) {
                    const QString texte = e.LigneFixe   ? QStringLiteral("Colonne %1").arg(c + 1)
                                          : e.LigneLue ? QString::fromStdString(eleves[courante - 1])
                                                       : QString();
                    b.DessinerCellule(canevas, rect, texte, FormatTexteBande::CentreVertical, BorduresBande::Toutes,
                                      clWhite, e.LigneFixe, false, clBlack, true);
                });
        };
        if (!rapport.PreparerPages(lignes, true)) {
            etat.SkipWithError("préparation refusée");
            break;
        }
        rapport.Imprimer();
        rapport.LibererPages();
    }
    std::filesystem::remove(pdf);
    etat.SetItemsProcessed(etat.iterations() * lignes);
}
BENCHMARK(ImprimerListe)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return LancerBancQt(argc, argv); }
