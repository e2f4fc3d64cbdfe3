/*
 * Decides when the automatic export runs and for which establishments, then hands each one to a
 * hook that does the writing. The saving and closing hooks each compare the moment in the settings
 * with their own and, if it matches, run the same treatment. That treatment weighs the settings
 * mask against the marks held by the application, then picks establishments and folders.
 * InscrireExportationAutomatique has to run first, since it connects these functions to the kernel
 * and the placement.
 */
#include "shell/ExportationAutomatique.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "framework/files/VclFichi.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/InfosBase.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"

#include <filesystem>
#include <system_error>

namespace {

bool Marque(int32_t index)
{
    // Without an application instance no mark counts as set, so the treatment exports nothing.
    return TInstanceApplicationTarvesk::Existe() && ApplicationVok().ExportationMarquee(index);
}

void ViderMarques()
{
    if (TInstanceApplicationTarvesk::Existe())
        ApplicationVok().ViderMarquesExportation();
}

// The folder of the establishment of that rank, and its record; false when the base has no such one.
bool EtablissementDeRang(int32_t rang, uint32_t& etablissement, std::string& dossier)
{
    if (!ChercherEtablissementDeRang(rang))
        return false;
    // Read only after the search has succeeded, as it takes the current establishment.
    etablissement = EtablissementCourant();
    dossier = CheminExportSolvaneEtablissement(etablissement);
    return true;
}

} // namespace

TParametresExportationAuto ParametresExportationAuto()
{
    const auto& octets = InfosBase(0).ExportationAutoSolvane;
    // Bytes 1, 3, 1, 0 give: active, timetable and absences, at saving, one folder per
    // establishment.
    return {octets[0] != 0, octets[1], octets[2], octets[3] != 0};
}

CrochetsExportationAutomatique& CrochetsDeLExportationAutomatique()
{
    static CrochetsExportationAutomatique crochets;
    return crochets;
}

void ExporterApresEnregistrement()
{
    const TParametresExportationAuto p = ParametresExportationAuto();
    if (p.Actif && p.Moment == MomentExportationAuto::Enregistrement)
        TraitementExportationAutoSolvane();
}

void ExporterALaFermeture()
{
    // Tested before the settings are read, because they come from base 0, which must be loaded.
    if (NumeroBaseCourante != 0 || !EntreeFichierBase(0).Charge() || EntreeFichierBase(0).Modifie())
        return;
    const TParametresExportationAuto p = ParametresExportationAuto();
    if (p.Actif && p.Moment == MomentExportationAuto::Fermeture)
        TraitementExportationAutoSolvane();
}

void TraitementExportationAutoSolvane()
{
    const TParametresExportationAuto p = ParametresExportationAuto();
    // A mark counts only if its bit is in the mask: with mask 1 and only mark 1 set, nothing is
    // exported.
    if (((p.Masque & 1) != 0 && Marque(0)) || ((p.Masque & 2) != 0 && Marque(1))) {
        uint32_t premier = 0, second = 0;
        std::string dossierPremier, dossierSecond;
        const bool avecPremier = EtablissementDeRang(0, premier, dossierPremier);
        const bool avecSecond = EtablissementDeRang(1, second, dossierSecond);
        if (NombreDEtablissements() == 1) {
            const uint32_t seul = EtablissementParDefaut();
            ExporterVersSolvane(static_cast<int32_t>(seul), CheminExportSolvaneEtablissement(seul));
        } else if (p.UnSeulDossier) {
            if (avecPremier)
                ExporterVersSolvane(-1, dossierPremier);
        } else {
            // An empty folder is skipped silently here; in the two branches above it reaches
            // ExporterVersSolvane, which shows the message.
            if (avecPremier && !dossierPremier.empty())
                ExporterVersSolvane(static_cast<int32_t>(premier), dossierPremier);
            if (avecSecond && !dossierSecond.empty())
                ExporterVersSolvane(static_cast<int32_t>(second), dossierSecond);
        }
    }
    ViderMarques();
}

void ExporterVersSolvane(int32_t etablissement, const std::string& dossier)
{
    std::error_code erreur;
    // With the error code, is_directory returns false instead of throwing, so an unreadable path
    // is handled like a missing folder.
    if (dossier.empty() || !std::filesystem::is_directory(dossier, erreur)) {
        AfficherMessage(true, TraduireCleFormat("EcranPrincipalAutoSolvaneRepInexistant", {dossier}),
                        TraduireCle("EcranPrincipalAutoSolvaneTitreRepInexistant"), true, 0, BoutonsMessage::OK, 0);
        return;
    }
    // Calling an empty std::function would throw, so an unset hook means no export.
    if (const auto& exporter = CrochetsDeLExportationAutomatique().ExporterVersSolvane)
        exporter(etablissement, dossier);
}

void InscrireExportationAutomatique()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDeLExportationAutomatique);
    // Both moments are connected whatever the settings, which are read again at each call.
    CrochetsOuverture().ExporterApresEnregistrement = ExporterApresEnregistrement;
    CrochetsOuverture().ExporterALaFermeture = ExporterALaFermeture;
    CrochetsDuPlacement().MarquerExportationAutomatique = MarquerExportationAutomatique;
}
