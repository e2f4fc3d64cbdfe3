#pragma once

// The teaching disciplines of the ministry's GEP files: a short name and a label, and a mark set
// once the base's own discipline was built from one.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TDisciplineGEP {
    VOK_MEMBRES_TETE;
    uint8_t Nom[6];
    uint8_t Libelle[11];
    uint8_t Traite;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TDisciplineGEP, TableDisciplineGEP, AccesDisciplineGEP);

inline constexpr auto& DisciplineGEPSansNom = AccesDisciplineGEP::SansLibelle;
// Sought by the first 5 characters of the text.
VOK_CHERCHER_ET_CREER_PAR_TEXTE(AccesDisciplineGEP, Nom, ChercherDisciplineGEPParNom, CreerDisciplineGEP);
inline constexpr auto& IdentDisciplineGEP = AccesDisciplineGEP::Ident;
inline constexpr auto& DisciplineGEPDeIdent = AccesDisciplineGEP::DeIdent;
inline constexpr auto& DisciplineGEPIdentExiste = AccesDisciplineGEP::ExisteParIdent;
inline constexpr auto& NombreDisciplinesGEP = AccesDisciplineGEP::Nombre;
VOK_MODIFIER_TEXTE(AccesDisciplineGEP, Libelle, DisciplineGEP, 0x02);
VOK_MODIFIER_VALEUR(AccesDisciplineGEP, Traite, DisciplineGEP, 0x04, uint8_t);
VOK_TEXTE_DU_COURANT(AccesDisciplineGEP, Libelle, LibelleDisciplineGEPCourante);
VOK_TEXTE_DU_NUMERO(AccesDisciplineGEP, Nom, NomDisciplineGEP);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 label, 5 processed.
inline constexpr cadre::TraceNumero<TableDisciplineGEP> TracerDisciplineGEP{};

// The disciplines of an old single-stream base: 7 bytes up to version 6, 18 bytes up to 9, then
// current records.
void LireDisciplinesGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
