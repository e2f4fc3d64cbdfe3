#pragma once

// The guardians who attend each meeting (table "RELATIONRENCONTRERESPONSABLE"): one link per pair (meeting,
// guardian), at most the student's two guardians. Every routine acts on the current base; the walks keep the
// tables' current records.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

VOK_ARTICLE_LIEN(TRelationRencontreResponsable, Rencontre, Responsable);

VOK_UNITE_TABLE(TRelationRencontreResponsable, TableRelationRencontreResponsable, AccesRelationRencontreResponsable);

// Refused unless both exist, or for a pair linked already; the link made is current.
bool CreerLienResponsable(uint32_t rencontre, uint32_t responsable);
bool SupprimerLienResponsable();
// The link of the current meeting and the current guardian deleted when there is one.
bool SupprimerLienCourant();
// The guardian of the current link: none or one that exists.
bool ChangerResponsableLien(uint32_t responsable);
bool ChercherLienResponsable(uint32_t rencontre, uint32_t responsable);
// The guardians of the meeting, the meetings of the guardian, by link.
std::vector<uint32_t> ResponsablesLiesARencontre(uint32_t rencontre);
// The same appended to `sortie`, read by one seek: nothing allocated while `sortie` has room.
void AjouterResponsablesLies(uint32_t rencontre, std::vector<uint32_t>& sortie);
std::vector<uint32_t> RencontresLieesAResponsable(uint32_t responsable);
// Each guardian of the meeting current in turn (the guardian table on him), until the routine answers true.
bool PourChaqueResponsableDeLaRencontre(uint32_t rencontre, const std::function<bool()>& routine);

// Fields: 0 number, 1 position, 2 Ident, 3 meeting, 4 guardian.
inline constexpr cadre::TraceCourant<TableRelationRencontreResponsable> TracerRelationRencontreResponsable{};
