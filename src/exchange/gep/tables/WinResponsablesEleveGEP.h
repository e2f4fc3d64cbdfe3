#pragma once

// The pairs of guardians of the GEP files: a pair, known by its number in GEP (the family number),
// names a first and a second guardian. A GEP student points at its pair.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TResponsablesEleveGEP {
    VOK_MEMBRES_TETE;
    uint32_t NumeroEREGEP;
    uint32_t ResponsableGEP1; // 0 none
    uint32_t ResponsableGEP2; // 0 none
};
#pragma pack(pop)

VOK_UNITE_TABLE(TResponsablesEleveGEP, TableResponsablesEleveGEP, AccesResponsablesEleveGEP);

// The steps of a pair's deletion; the GEP students unit registers its own.
VOK_RANGS_SUPPRESSION(RangSuppressionResponsablesEleveGEP, ElevesGEP);

void InitialiserResponsablesEleveGEP();
inline constexpr auto& ResponsablesEleveGEPSansNom = AccesResponsablesEleveGEP::SansLibelle;
// The work record is cleared; the table stays on the pair found, or where the seek stopped.
bool ChercherResponsablesEleveGEPParNumero(uint32_t numero);
inline constexpr auto& IdentResponsablesEleveGEP = AccesResponsablesEleveGEP::Ident;
inline constexpr auto& NombreResponsablesElevesGEP = AccesResponsablesEleveGEP::Nombre;
// A pair of that number with no guardian yet, under the next Ident; refused for a number already there.
bool CreerResponsablesEleveGEP(uint32_t numero);
bool SupprimerResponsablesEleveGEPCourant(bool forcer = false);
bool SupprimerTousLesResponsablesElevesGEP();
// A guardian given must be live; 0 clears the place.
bool ModifierResponsableGEP1Courant(uint32_t responsable);
bool ModifierResponsableGEP2Courant(uint32_t responsable);

// The pairs whose first (second) guardian is that one, each current; the routine may change or
// delete it. Stops at the first true answer and gives it.
bool PourChaqueResponsablesEleveGEPDeResponsable1(uint32_t responsable, const std::function<bool()>& routine);
bool PourChaqueResponsablesEleveGEPDeResponsable2(uint32_t responsable, const std::function<bool()>& routine);

// Fields: 0 number, 1 position, 2 Ident, 3 GEP number, 4 first guardian, 5 second guardian (both
// expanded to their names when set).
inline constexpr cadre::TraceCourant<TableResponsablesEleveGEP> TracerResponsablesEleveGEPCourant{};
inline constexpr cadre::TraceNumero<TableResponsablesEleveGEP> TracerResponsablesEleveGEP{};
