#pragma once

// The whole base written as the VOK_*.DBF files that the school-life product reads: the run of an export
// (its files in their fixed order, the establishment filter, its failure) and the preparation of the courses
// around it. The files are the tables of FichiersDBaseReferences, FichiersDBaseCours and
// FichiersDBasePrevisionEtEleves.

#include "exchange/dbase/ConventionsDBase.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

void InscrireVok2DBase();
// How an export ended: on failure the file that failed and the engine's French message.
struct TResultatExportDBase {
    bool Reussi = true;
    std::string Fichier;
    std::string Message;
    // What was written otherwise than asked, one French sentence each (a session whose places stay blank).
    std::vector<std::string> Avertissements;
};

// Writes the files into the folder (which the process's current folder never becomes). The filter, when
// not 0, keeps the records of the current establishment. The previous files stay as .BAK; the files
// written before a failure stay, the failing one is never half-written, the later ones are not written.
// Every table's current record is the same afterwards.
TResultatExportDBase ExporterBaseEnDBase(uint8_t filtreEtablissement, double dateExport, const std::string& dossier);
void PreparerCoursPourExport(const uint8_t* filtreEtablissement);
void TerminerPreparationCours();
// The service distribution's preparation of the ministry exports (the GEP pass with courses, STS-Web): the
// courses prepared as for this export, within the current establishment in a base of several, then, when asked,
// every course's groups identified. Its end undoes it and deletes the groups the preparation made that no course
// holds any more; a second preparation ends the first one.
void PreparerRepartitionPourExport(bool plusieursEtablissements, bool grouperTousLesCours = false);
void TerminerRepartitionPourExport();
// The courses prepared for its scope, the preparation undone on every way out.
class [[nodiscard]] TPreparationCoursExport {
public:
    explicit TPreparationCoursExport(const uint8_t* filtreEtablissement) { PreparerCoursPourExport(filtreEtablissement); }
    ~TPreparationCoursExport() { TerminerPreparationCours(); }
    TPreparationCoursExport(const TPreparationCoursExport&) = delete;
    TPreparationCoursExport& operator=(const TPreparationCoursExport&) = delete;
};

namespace exportdbase {

// The 62 files in the order of the export, from VOK_MATIERE to VOK_REGIMESORTIE; a file whose table
// is not kept by this base is written with its fields and no record.
std::span<const TFichierExportDBase> FichiersExportDBase();
// The file of that name ("VOK_COURS.DBF"); null when the export has none.
const TFichierExportDBase* FichierExportDBase(std::string_view nom);
// Writes one file into the folder; raises EDBError.
void EcrireFichierExport(const TFichierExportDBase& f, const std::string& dossier);

} // namespace exportdbase
