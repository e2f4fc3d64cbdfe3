#pragma once

// Which GEP MEF each GEP division belongs to.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

VOK_ARTICLE_LIEN(TRelationDivisionMEFGEP, DivisionGEP, MEFGEP);

VOK_UNITE_TABLE(TRelationDivisionMEFGEP, TableRelationDivisionMEFGEP, AccesRelationDivisionMEFGEP);

// Refused unless both records exist, and for a pair already there.
bool AjouterRelationDivisionMEFGEP(uint32_t division, uint32_t mef);
bool ChercherRelationDivisionMEFGEP(uint32_t division, uint32_t mef);
inline constexpr auto& NombreRelationsDivisionMEFGEP = AccesRelationDivisionMEFGEP::Nombre;

// Each MEF of the division current in turn, or each division of the MEF; the first routine
// answering true stops the walk.
bool ParcourirMEFsDeLaDivisionGEP(uint32_t division, const std::function<bool()>& routine);
bool ParcourirMEFsDeLaClasseCourante(const std::function<bool()>& routine);
bool ParcourirDivisionsDuMEFGEP(uint32_t mef, const std::function<bool()>& routine);

// 8 bytes of old record numbers before version 10, translated as read; then current records.
void LireRelationsDivisionMEFGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// Fields: 0 number, 1 position, 2 Ident, 3 division, 4 MEF.
inline constexpr cadre::TraceCourant<TableRelationDivisionMEFGEP> TracerRelationDivisionMEFGEP{};
