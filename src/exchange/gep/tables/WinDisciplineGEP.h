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
// By the first 5 characters of the text.
bool ChercherDisciplineGEPParNom(std::string_view nom);
inline constexpr auto& IdentDisciplineGEP = AccesDisciplineGEP::Ident;
inline constexpr auto& DisciplineGEPDeIdent = AccesDisciplineGEP::DeIdent;
inline constexpr auto& DisciplineGEPIdentExiste = AccesDisciplineGEP::ExisteParIdent;
inline constexpr auto& NombreDisciplinesGEP = AccesDisciplineGEP::Nombre;
bool CreerDisciplineGEP(std::string_view nom);
bool ModifierLibelleDisciplineGEP(std::string_view libelle);
bool ModifierTraiteDisciplineGEP(uint8_t traite);
std::string LibelleDisciplineGEPCourante();
std::string NomDisciplineGEP(uint32_t discipline);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 label, 5 processed.
inline constexpr cadre::TraceNumero<TableDisciplineGEP> TracerDisciplineGEP{};

// The disciplines of an old single-stream base: 7 bytes up to version 6, 18 bytes up to 9, then
// current records.
void LireDisciplinesGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
