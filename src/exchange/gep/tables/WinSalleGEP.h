#pragma once

// The rooms of the ministry's GEP files: a name and a mark set once a room of the base was built from,
// or matched with, the GEP room. A room of the base keeps a link to its GEP room.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TSalleGEP {
    int32_t Position;
    uint32_t Ident;
    uint8_t Nom[16];
    uint8_t Traite;
};
#pragma pack(pop)

extern const cadre::Table TableSalleGEP;

void InscrireTableSalleGEP();

void InitialiserSalleGEP();
uint32_t SalleGEPSansNom();
// By the first 15 characters, case ignored; the room found is current.
bool ChercherSalleGEPParNom(std::string_view nom);
uint32_t IdentSalleGEP(uint32_t salle);
uint32_t SalleGEPDIdent(uint32_t ident);
bool ExisteSalleGEPDIdent(uint32_t ident);
bool SalleGEPExiste(uint32_t salle);
uint32_t NombreSallesGEP();
// The work record as filled by the caller, under the next Ident; refused for a name already there.
bool AjouterSalleGEPCourant();
bool CreerSalleGEP(std::string_view nom);
bool ModifierTraiteSalleGEPCourant(bool traite);
std::string NomSalleGEPCourant();
std::string TraiteSalleGEPCourant();

// Old single streams: 17 bytes without Ident before version 10, then current records.
void LireSallesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 processed.
std::string TracerSalleGEPCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerSalleGEP(uint32_t salle, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
