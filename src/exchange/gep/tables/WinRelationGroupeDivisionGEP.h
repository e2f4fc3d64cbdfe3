#pragma once

// The structure of the GEP divisions and groups: a division that takes part in a group (EstGroupe
// set), or a part division tied to its whole division (EstGroupe clear, the whole one in GroupeGEP).

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationGroupeDivisionGEP {
    VOK_MEMBRES_TETE;
    uint8_t EstGroupe;
    uint32_t GroupeGEP; // a GEP group, or the whole GEP division when EstGroupe is clear
    uint32_t DivisionGEP;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TRelationGroupeDivisionGEP, TableRelationGroupeDivisionGEP, AccesRelationGroupeDivisionGEP);

bool ChercherRelationGroupeDivisionGEP(bool estGroupe, uint32_t groupe, uint32_t division);
// The whole division of a part: none for a division that is not a part or has no whole.
uint32_t DivisionGEPEntiereDe(uint32_t division);
// Refused unless the group (or whole division) and the division are live.
bool CreerRelationGroupeDivisionGEP(bool estGroupe, uint32_t groupe, uint32_t division);
bool SupprimerRelationGroupeDivisionGEPCourante(bool forcer = false);
inline constexpr auto& NombreRelationsGroupeDivisionGEP = AccesRelationGroupeDivisionGEP::Nombre;

bool PourChaqueDivisionGEPDeGroupeGEP(uint32_t groupe, const std::function<bool()>& routine);
// The whole divisions of a group, each once: a part stands for its whole division (left out without one).
std::vector<uint32_t> DivisionsGEPEntieresDeGroupeGEP(uint32_t groupe);
uint32_t NombreDivisionsGEPDeGroupeGEP(uint32_t groupe);
bool PourChaquePartieDeDivisionGEP(uint32_t division, const std::function<bool()>& routine);
// The current service's division, or each division of its group (the whole one for a part).
bool PourChaqueDivisionGEPDuServiceGEPCourant(const std::function<bool()>& routine);

bool VerifierRelationGroupeDivisionGEP(bool reparer, bool signaler);

// Old single streams: 12 bytes without Ident before version 10, ranks in the stream; then current records.
void LireRelationsGroupeDivisionGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// Fields: 0 number, 1 position, 2 Ident, 3 group flag, 4 group or whole division, 5 division.
inline constexpr cadre::TraceCourant<TableRelationGroupeDivisionGEP> TracerRelationGroupeDivisionGEP{};
