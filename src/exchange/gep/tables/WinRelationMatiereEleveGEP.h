#pragma once

// The options of a GEP student: which GEP subjects it follows, each at its rank (1 to 12 from the
// GEP files).

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationMatiereEleveGEP {
    VOK_MEMBRES_TETE;
    int32_t Rang;
    uint32_t EleveGEP;
    uint32_t MatiereGEP;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TRelationMatiereEleveGEP, TableRelationMatiereEleveGEP, AccesRelationMatiereEleveGEP);

bool ChercherRelationMatiereEleveGEP(uint32_t eleve, int32_t rang, uint32_t matiere);
// Refused (false, nothing changed) unless both records are live, or for a student, rank and subject
// already linked.
bool CreerRelationMatiereEleveGEP(int32_t rang, uint32_t eleve, uint32_t matiere);
bool SupprimerRelationMatiereEleveGEPCourante(bool forcer = false);
// Every option of the first GEP subject goes to the second; one the student has already stays on the
// first (and goes with it).
void RedirigerRelationsMatiereEleveGEP(uint32_t ancienne, uint32_t nouvelle);
// Refused for none as for a record gone: such an option would be dropped at the next load.
bool ModifierMatiereGEPDeRelationMatiereEleveGEP(uint32_t matiere);
inline constexpr auto& NombreRelationsMatiereEleveGEP = AccesRelationMatiereEleveGEP::Nombre;

// The students of the subject, in the order of the relations' numbers, each current; stops at the
// first true answer, which it gives back. Both tables' positions kept.
bool PourChaqueEleveGEPDeMatiereGEP(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueEleveGEPDeMatiereGEPCourante(const std::function<bool()>& routine);
// The options of the student by rank, then subject; rank 0 is not an option.
bool PourChaqueMatiereGEPDeEleveGEP(uint32_t eleve, const std::function<bool()>& routine);

// Old single streams: 12 bytes without Ident before version 10, the student and the subject as ranks
// in their blocks; then current records. Without `ajouter` the records are only passed over.
void LireRelationsMatiereEleveGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// The student missing, then the subject missing: reported, deleted with the repair flag.
inline constexpr cadre::Verification<TableRelationMatiereEleveGEP> VerifierRelationMatiereEleveGEP{};
// Fields: 0 number, 1 position, 2 Ident, 3 rank, 4 student, 5 subject.
inline constexpr cadre::TraceCourant<TableRelationMatiereEleveGEP> TracerRelationMatiereEleveGEP{};
