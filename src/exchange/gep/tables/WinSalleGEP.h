#pragma once

// The rooms of the ministry's GEP files: a name and a mark set once a room of the base was built from,
// or matched with, the GEP room. A room of the base keeps a link to its GEP room.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TSalleGEP {
    VOK_MEMBRES_TETE;
    uint8_t Nom[16];
    uint8_t Traite;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TSalleGEP, TableSalleGEP, AccesSalleGEP);

// Sought by the first 15 characters, case ignored; the room found is current.
VOK_CHERCHER_ET_CREER_PAR_TEXTE(AccesSalleGEP, Nom, ChercherSalleGEPParNom, CreerSalleGEP);
inline constexpr auto& IdentSalleGEP = AccesSalleGEP::Ident;
inline constexpr auto& SalleGEPDIdent = AccesSalleGEP::DeIdent;
inline constexpr auto& ExisteSalleGEPDIdent = AccesSalleGEP::ExisteParIdent;
inline constexpr auto& NombreSallesGEP = AccesSalleGEP::Nombre;
VOK_MODIFIER_CHAMP(AccesSalleGEP, Traite, ModifierTraiteSalleGEPCourant, 0x03, bool);
VOK_TEXTE_DU_COURANT(AccesSalleGEP, Nom, NomSalleGEPCourant);
VOK_VRAI_FAUX_DU_COURANT(AccesSalleGEP, Traite, TraiteSalleGEPCourant);

// Old single streams: 17 bytes without Ident before version 10, then current records.
void LireSallesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 processed.
inline constexpr cadre::TraceNumero<TableSalleGEP> TracerSalleGEP{};
