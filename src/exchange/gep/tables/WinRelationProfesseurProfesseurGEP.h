#pragma once

// The links between the base's teachers and GEP teachers, each with the GEP individual number under
// which it was made. A teacher may have one link per establishment; a GEP teacher one link.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TRelationProfesseurProfesseurGEP {
    VOK_MEMBRES_LIEN(Professeur, ProfesseurGEP);
    uint8_t NumeroIndividuGEP[11];
};
#pragma pack(pop)

VOK_UNITE_TABLE(TRelationProfesseurProfesseurGEP, TableRelationProfesseurProfesseurGEP, AccesRelationProfesseurProfesseurGEP);

// Refused (false, nothing changed) unless both records are live, or for a pair already linked. The
// number is cut to 10 characters.
bool CreerRelationProfesseurProfesseurGEP(uint32_t professeur, uint32_t professeurGEP, std::string_view numero);
bool SupprimerRelationProfesseurProfesseurGEPCourante(bool forcer = false);
bool ChercherRelationDuProfesseurGEP(uint32_t professeurGEP);
bool ChercherRelationProfesseurProfesseurGEP(uint32_t professeur, uint32_t professeurGEP);
// The first GEP teacher linked to the teacher that belongs to the establishment; 0 when none.
uint32_t ProfesseurGEPDuProfesseur(uint32_t professeur, uint32_t etablissement);
// That link made current; false when there is none.
bool ProfesseurLieAuProfesseurGEPDEtablissement(uint32_t professeur, uint32_t etablissement);
// The teacher of the GEP teacher's first link; the placeholder teacher when none.
uint32_t ProfesseurDuProfesseurGEP(uint32_t professeurGEP);
// Whether the number (10 characters, case ignored) is linked to another teacher than `professeur`: in
// a base of one establishment the first link of that number answers; with several, a link counts when
// its GEP teacher is of the establishment, or is gone.
bool NumeroIndividuGEPDejaUtilise(std::string_view numero, uint32_t etablissement, uint32_t professeur);
inline constexpr auto& NombreRelationsProfesseurProfesseurGEP = AccesRelationProfesseurProfesseurGEP::Nombre;
uint32_t NombreRelationsDuProfesseurGEP(uint32_t professeurGEP);

bool PourChaqueRelationDuProfesseur(uint32_t professeur, const std::function<bool()>& routine);
bool PourChaqueRelationDuProfesseurGEP(uint32_t professeurGEP, const std::function<bool()>& routine);
// The link current, then its GEP teacher current.
bool PourChaqueProfesseurGEPDuProfesseur(uint32_t professeur, const std::function<bool()>& routine);

// After an old single-stream base is read: the GEP teachers, ranks in the stream until then, become
// records; a link whose rank has no record is deleted.
void RecalerProfesseursGEPDesRelations();

// The teacher missing, the GEP teacher missing (the link deleted with the repair flag), then a GEP
// teacher linked more than once (the repair keeps the links made under its own number).
bool VerifierRelationProfesseurProfesseurGEP(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 teacher, 4 GEP teacher, 5 individual number.
inline constexpr cadre::TraceCourant<TableRelationProfesseurProfesseurGEP> TracerRelationProfesseurProfesseurGEP{};
