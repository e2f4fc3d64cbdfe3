#pragma once

// The export status of the courses toward the sibling product, their STS-Web status (shown only) and the two
// print modes of complex courses (one block in the class timetables, the naming of the sessions in the
// teachers' timetables): what their cells show, the per-course routines, and the commands that change them
// on the selected courses with their choosers, confirmations and reports.

#include "courses/CrochetsCommandesCours.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The export blockers of a course (its evaluation): blocking, other blocking, and the kinds of detail (the
// export makes other courses of it).
constexpr uint16_t MasqueBloqueursExport = 0x16D, MasqueAutresBloqueursExport = 0x282,
                   MasqueDetailExport = 0x3C00, BloqueurNonPlaceService = 0x10;

// The export blockers of the current course; 0 for a course that is not exported (status 2).
uint16_t BloqueursExportCoursCourant();

// What a status cell shows: the picture at the left, the information picture and the detail arrow at the
// right (either may be absent).
struct TImagesStatutExport {
    const char* Gauche = nullptr;
    bool Information = false;
    bool Detail = false;
};
TImagesStatutExport ImagesStatutExportSolvane(uint8_t statut, uint16_t bloqueurs);
TImagesStatutExport ImagesStatutExportSTS(uint8_t statut, uint16_t diagnostics);
// The one-block cell: the tick when bit 0 is set, then the key of the names mentioned (none: null).
struct TImpressionMonoBloc {
    bool Coche = false;
    const char* Texte = nullptr;
};
TImpressionMonoBloc ImpressionMonoBlocCellule(uint8_t drapeaux);
// The key of the teachers' sessions mode (null for 0).
const char* CleImpressionSeancesProfs(uint8_t mode);

// The STS-Web evaluation of the current course: status 0 to 3 and diagnostics (bits 0 to 8).
struct TEtatExportSTS {
    uint8_t Statut = 0;
    uint16_t Diagnostics = 0;
};

struct CrochetsStatutsExportCours {
    // The export status chooser: the status chosen; false when cancelled.
    std::function<bool(uint8_t& statut)> ChoisirStatut;
    VOK_PAR_INTERFACE(ChoisirStatut, "courses/ui/CadreDetailCoursExportSOLVANE", "les statuts d'exportation des cours");
    // A choice window of texts over the rectangle: the row chosen from 0, -1 when cancelled.
    std::function<int32_t(const std::string& titre, const std::vector<std::string>& choix,
                          const TRectangleCellule& rectangle)>
        ChoisirDansListe;
    VOK_PAR_INTERFACE(ChoisirDansListe, "courses/ui/CadreDetailCoursExportSOLVANE", "les statuts d'exportation des cours");
    // The STS-Web evaluation of the current course, and the text of one diagnostic bit.
    std::function<TEtatExportSTS()> EvaluerSTSCoursCourant;
    std::function<std::string(int32_t bit)> TexteDiagnosticSTS;
};
VOK_CROCHETS(CrochetsStatutsExportCours, ChoisirStatut, ChoisirDansListe, EvaluerSTSCoursCourant, TexteDiagnosticSTS);
CrochetsStatutsExportCours& CrochetsDesStatutsExportCours();

// The STS-Web evaluation of the current course; nothing to say until the STS-Web exchange exists.
TEtatExportSTS EtatExportSTSCoursCourant();

// ---- Per-course routines (on the current course; true when it counts as treated) ----
// The status to the course and to a father's sons; always treated.
bool AffecterStatutExportSolvaneCoursCourant(uint8_t statut);
// Refused (false) for a value with bit 0 where one block is not possible.
bool AffecterImpressionMonoBlocCoursCourant(uint8_t drapeaux);
// Refused for a mode other than 0 on a course that is not a father.
bool AffecterImpressionSeancesProfsCoursCourant(uint8_t mode);

// ---- Tests over a course list ----
bool TousCoursDeStatutExport(const std::vector<uint32_t>& cours, uint8_t statut);
bool TousCoursDImpressionMonoBloc(const std::vector<uint32_t>& cours, uint8_t drapeaux);
bool TousCoursDImpressionSeancesProfs(const std::vector<uint32_t>& cours, uint8_t mode);

// ---- Commands on the selected courses ----
void ModifierStatutExportSolvane(bool depuisCellule);
// `valeur`: the print flags of the menu item; negative from the cell, whose chooser asks them.
void ModifierImpressionMonoBloc(bool depuisMenu, const TRectangleCellule& rectangle, int32_t valeur);
void ModifierImpressionSeancesProfs(bool depuisMenu, const TRectangleCellule& rectangle);
