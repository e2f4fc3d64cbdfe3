#pragma once

// The exports of the open base to the other products: the service-sheet application (TEV files), the
// management base and the structure forecast (the GEP Y files), the school-life product (its DBase files
// and BaseVok.ini) and the other management software (one text file). One TExportation per export:
// checked, its weeks and period fixed, its destination chosen, its writer run, everything it changed of
// the open base put back.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace GenreExportation {
constexpr uint8_t VS589 = 1, GEP = 3, PROSEC = 5, Solvane = 6, Charlemagne = 7;
}

// The establishment of an export: a record, every establishment, or none chosen yet.
constexpr int32_t TousLesEtablissements = -1;
constexpr int32_t AucunEtablissement = 0;

class TExportation {
public:
    explicit TExportation(uint8_t genre);

    uint8_t Genre;
    TypeDomaineHebdomadaire Semaines{};
    // Period record exported (0: none).
    uint32_t Periode = 0;
    // A folder, or the file of the text export; empty until chosen.
    std::string Destination;
    bool PlusieursPeriodes = false;
    int32_t Etablissement = AucunEtablissement;
    bool RestreindreAEtablissement = false;
    double DateExportation = 0;

    void DefinirEtablissement(int32_t etablissement);
    // The whole export; false when a check, the user or a writer stopped it.
    bool Executer(bool interactif);
    std::string TitreExportation() const;
    std::string CheminParDefaut() const;

    // The steps, in their order.
    bool VerifierParametres();
    void ReglerDomaine();
    bool ChoisirDestination();

private:
    bool ExporterVS589();
    bool ExporterGEP();
    bool ExporterCharlemagne();
    bool ExporterSolvane(bool interactif);
};

// Today within the school year of the open base (its first day before, its last day after).
double DateExportationParDefaut();

// The export of that kind for the establishment (none: the default one), as every menu command runs it.
void ExporterVers(uint8_t genre, int32_t etablissement, bool interactif);
// The automatic export of the school-life product into an existing folder, without any dialog.
void ExporterVersSolvaneSansDialogue(int32_t etablissement, const std::string& dossier);

// ---- The summary file of the school-life export ----
// Which base last wrote into the folder (key NomCompletBase of [SectionSOLVANE]); "NoInfo" when the file
// or the key is missing. An unreadable or damaged file counts as another base's: none, with the French
// reason.
std::optional<std::string> LireBaseVokIni(const std::filesystem::path& dossier, std::string* raison = nullptr);
// The same over the file's bytes (at most 64 KiB).
std::optional<std::string> AnalyserBaseVokIni(std::string_view octets, std::string* raison = nullptr);
bool EcrireBaseVokIni(const std::filesystem::path& dossier, const std::string& base);

// What the export asks of the windows.
struct CrochetsExportation {
    // The destination chosen by the user (folder or file dialog, or the export window); false: cancelled.
    std::function<bool(TExportation&)> ChoisirDestination;
    VOK_PAR_INTERFACE(ChoisirDestination, "exchange/ui/FicExportation", "la fenêtre d'exportation");
};
VOK_CROCHETS(CrochetsExportation, ChoisirDestination);
CrochetsExportation& CrochetsDeLExportation();

void InscrireExportation();
