#pragma once

// The MEFSTAT4 codes of the ministry's GEP files, with their teaching allowance flag; MEF records
// name them by code.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TMEFStat4GEP {
    VOK_MEMBRES_TETE;
    uint8_t Code[5];
    uint8_t IndemnitePP;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TMEFStat4GEP, TableMEFStat4GEP, AccesMEFStat4GEP);

// Cleared, with the allowance.
void InitialiserMEFStat4GEP();
VOK_CHERCHER_PAR_TEXTE(AccesMEFStat4GEP, Code, 3, ChercherMEFStat4GEPParCode);
// The record of that code (first 4 characters), 0 when none; the position kept.
uint32_t MEFStat4GEPDeCode(std::string_view code);
bool CreerMEFStat4GEP(std::string_view code);
VOK_MODIFIER_VALEUR(AccesMEFStat4GEP, IndemnitePP, MEFStat4GEP, 0x02, uint8_t);
VOK_TEXTE_DU_COURANT(AccesMEFStat4GEP, Code, CodeMEFStat4GEPCourant);

// Fields: 0 number, 1 position, 2 Ident, 3 code, 4 allowance.
inline constexpr cadre::TraceCourant<TableMEFStat4GEP> TracerMEFStat4GEPCourant{};

// Old single streams: the code alone (5 bytes) before version 10, then current records.
void LireMEFStat4GEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
