#pragma once

// Which GEP students belong to which GEP group.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

VOK_ARTICLE_LIEN(TRelationGroupeEleveGEP, EleveGEP, GroupeGEP);

VOK_UNITE_TABLE(TRelationGroupeEleveGEP, TableRelationGroupeEleveGEP, AccesRelationGroupeEleveGEP);

// Refused unless both are live, or for a pair already linked.
bool CreerRelationGroupeEleveGEP(uint32_t eleve, uint32_t groupe);
bool SupprimerRelationGroupeEleveGEPCourante(bool forcer = false);
// The link of the pair made current; false when there is none.
bool ChercherRelationGroupeEleveGEP(uint32_t eleve, uint32_t groupe);
inline constexpr auto& NombreRelationsGroupeEleveGEP = AccesRelationGroupeEleveGEP::Nombre;
// Each linked record current in turn; the walk stops at the first true answer, which it gives back.
bool PourChaqueEleveGEPDeGroupeGEP(uint32_t groupe, const std::function<bool()>& routine);
bool PourChaqueGroupeGEPDeEleveGEP(uint32_t eleve, const std::function<bool()>& routine);

