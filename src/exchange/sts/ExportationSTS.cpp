// The run of an STS-Web export: the articles built from the base table by table, completed, then written as the
// EDT_STS file. Apart from the driver's own unit because it writes through exchange/sts/EcrivainSTS, which
// includes the driver.

#include "exchange/sts/ImportExport.h"

#include "exchange/sts/EcrivainSTS.h"
#include "framework/base/Patience.h"
#include "framework/files/Registre.h"
#include "framework/translation/Dictionnaire.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Every table's step in registry order: a result carrying the error flag stops, any other is reported.
template <class Etape>
TErreurStatut* ChaqueTableExportSTS(TImportExport& echange, Etape etape)
{
    for (const auto& table : echange.Tables) {
        std::unique_ptr<TErreurStatut> e(etape(*table));
        if (e == nullptr)
            continue;
        if (e->EstErreur())
            return e.release();
        echange.RapporterErreur(e.get());
    }
    return nullptr;
}

} // namespace

TErreurStatut* TImportExport::PreparerArticles(const std::shared_ptr<IPatience>& patience)
{
    if (patience != nullptr)
        Rapporter(0, "Début traitement préparation des données", false);
    TErreurStatut* e = ChaqueTableExportSTS(*this, [&](TTableImportExport& t) { return t.ConstruireExport(*this); });
    if (e == nullptr && patience != nullptr)
        Rapporter(0, "Fin traitement préparation des données", false);
    return e;
}

TErreurStatut* TImportExport::CompleterArticles()
{
    return ChaqueTableExportSTS(*this, [&](TTableImportExport& t) { return t.CompleterExport(*this); });
}

TErreurStatut* TImportExport::Exporter(const std::string& fichier, const std::string& numeroEtablissement,
                                       const std::shared_ptr<IPatience>& patience)
{
    if (patience != nullptr) {
        patience->FixerTexteInfoProgression("Préparation des données");
        patience->Afficher();
    }
    std::unique_ptr<TErreurStatut> erreur;
    try {
        OuvrirTables();
        erreur.reset(PreparerArticles(patience));
        if (erreur == nullptr)
            erreur.reset(CompleterArticles());
        if (erreur == nullptr) {
            TXMLWriter ecrivain(*this, nullptr, "EDT_STS");
            ecrivain.Patience = patience;
            erreur.reset(ecrivain.Ecrire(fichier));
        }
    } catch (...) {
        LibererTables();
        if (patience != nullptr)
            patience->Masquer();
        throw;
    }
    LibererTables();
    if (patience != nullptr)
        patience->Masquer();
    if (erreur != nullptr) {
        RapporterErreur(erreur.get());
        if (AvecRapport) {
            RapporterLigneVide(true);
            Rapporter(2, TraduireCle("ImportExportTraitementEnEchec"), true);
        }
        return erreur.release();
    }
    RapporterLigneVide(true);
    Rapporter(0, TraduireCle("ImportExportTraitementOK"), true);
    // The folder of the file, with its final separator, is proposed at the next export of the establishment.
    const std::filesystem::path dossier = std::filesystem::path(fichier).parent_path();
    EcrireValeurSession(NomSessionExport(numeroEtablissement), (dossier / "").string());
    return nullptr;
}
