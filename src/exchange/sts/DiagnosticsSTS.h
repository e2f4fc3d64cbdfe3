#pragma once

// The STS-Web diagnostics of the current course, which the course lists show without an exchange running.

#include "exchange/sts/ImportExport.h"

#include <cstdint>
#include <string>

// The code of the course modality to export ("CG" standing in when no GEP modality has its code); false when
// no GEP modality has it. Positions of the modality tables are kept.
bool ModaliteCoursSTS(uint32_t modalite, std::string& code);
// The co-teaching flag of that GEP modality; false when there is none.
bool CoEnseignementModaliteSTS(uint32_t modalite);
// Whether the current course is co-teaching as STS-Web sees it; several subjects: its teachers each carry a
// subject of their own.
bool EstCoEnseignementSTS(bool parClasse, bool& plusieursMatieres);
// The facts of the current course that its diagnostics read.
TFaitsCoursSTS FaitsCoursCourantSTS(bool plusieursEtablissements, bool coEnseignementParClasse);
// The diagnostic bits of the current course among those of the mask.
uint16_t DiagnosticCoursSTS(bool plusieursEtablissements, uint16_t masque, bool coEnseignementParClasse);
// The export state of the current course and its bits (see TImportExport::EtatExportDesDiagnostics).
void EtatExportCoursSTS(uint8_t& etat, uint16_t& bits);

// Fills the course lists' hooks (start-up).
void InscrireDiagnosticsSTS();
