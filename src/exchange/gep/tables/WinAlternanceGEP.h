#pragma once

// The week alternations of the ministry's GEP files (code, number of weeks, labels), from which the
// base's own alternations are built.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TAlternanceGEP {
    VOK_MEMBRES_TETE;
    uint8_t ALTCOD[4];
    int32_t ALTNUM; // weeks
    uint8_t ALTCOF[2];
    uint8_t ALTLIC[11];
    uint8_t ALTLIL[41];
    uint8_t Traite;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TAlternanceGEP, TableAlternanceGEP, AccesAlternanceGEP);

// The work record as filled by the caller, under the next Ident; refused for a code already there,
// whatever its case.
inline constexpr auto& AjouterAlternanceGEP = AccesAlternanceGEP::Ajouter;
// By the first 3 characters of the code.
VOK_CHERCHER_PAR_TEXTE(AccesAlternanceGEP, ALTCOD, 3, ChercherAlternanceGEPParCode);
inline constexpr auto& NombreAlternancesGEP = AccesAlternanceGEP::Nombre;
VOK_MODIFIER_CHAMP(AccesAlternanceGEP, ALTNUM, ModifierNombreAlternanceGEP, 0x02, int32_t);
VOK_MODIFIER_CHAMP(AccesAlternanceGEP, Traite, ModifierTraiteAlternanceGEP, 0x0A, uint8_t);

// 64 bytes without Ident before version 10, where only codes without NUL and of 1 to 52 weeks are
// kept; then current records.
void LireAlternancesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
