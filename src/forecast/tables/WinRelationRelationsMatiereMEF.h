#pragma once

// The mother and daughter links between subject-MEF relations: a MEF's relation of a grouping subject
// (the mother) holds the relations of the subjects taught within it. Each relation's own mother
// reference is kept in line with these links: a mother refers to itself, a daughter to its mother, a
// relation released from its mother to itself. A relation has one mother at most.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationRelationsMatiereMEF {
    VOK_MEMBRES_LIEN(RelationMere, RelationFille);
};
#pragma pack(pop)

VOK_UNITE_TABLE(TRelationRelationsMatiereMEF, TableRelationRelationsMatiereMEF, AccesRelationRelationsMatiereMEF);

uint32_t RelationMereFilleCourante();
// False unless both exist, for a pair already linked and for a daughter that already has a mother.
bool AjouterRelationMereFille(uint32_t mere, uint32_t fille);
// The work record added under the next Ident.
bool InsererRelationMereFille();
// The daughter refers to itself again.
bool SupprimerRelationMereFilleCourante();
bool ChercherRelationMereFille(uint32_t mere, uint32_t fille);
// The link and the mother relation made current; false without a mother.
bool ChercherMereDeRelation(uint32_t fille);
bool ChercherMereDeRelationCourante();
bool PourChaqueFilleDeRelation(uint32_t mere, const std::function<bool()>& routine);
bool PourChaqueFilleDeRelationCourante(const std::function<bool()>& routine);
uint32_t NombreFillesDeRelation(uint32_t mere);
uint32_t NombreFillesDeRelationCourante();

bool VerifierRelationRelationsMatiereMEF(bool reparer, bool signaler);
bool VerifierRelationsRelationsMatiereMEF(bool reparer, bool signaler);
inline constexpr cadre::TraceCourant<TableRelationRelationsMatiereMEF> TracerRelationRelationsMatiereMEFCourante{};
