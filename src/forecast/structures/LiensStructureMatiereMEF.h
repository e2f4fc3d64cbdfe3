#pragma once

// The links of the forecast structures to the subject-MEF relations that make them, as records: each link names
// one structure and one relation, unique together. Walked, counted, made and undone here, below the structures'
// own unit, which calls them plainly in its check; the links' table, their following of the relations and the
// building of the structures are WinRelationStructureMatiereMEF's.

#include "forecast/structures/ArticleStructurePRV.h"

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>

#pragma pack(push, 1)
VOK_ARTICLE_LIEN(TRelationStructureMatiereMEF, StructurePRV, RelationMatiereMEF);
#pragma pack(pop)

extern const cadre::Table TableRelationStructureMatiereMEF;

namespace IndexRelationStructureMatiereMEF {
constexpr int32_t StructureRelation = 3, RelationStructure = 4;
}

uint32_t LienStructureRelationCourant();
// False unless both exist, and when the pair is already linked. The new link is current.
bool AjouterLienStructureRelation(uint32_t structure, uint32_t relation);
bool SupprimerLienStructureRelationCourant();
bool ChercherLienStructureRelation(uint32_t structure, uint32_t relation);
uint32_t NombreLiensDeStructurePRV(uint32_t structure);
// Each link of the relation with the linked structure current (index 4).
bool PourChaqueLienDeRelation(uint32_t relation, const std::function<bool()>& routine);
// Each link of the structure with the linked relation current (index 3).
bool PourChaqueLienDeStructurePRV(uint32_t structure, const std::function<bool()>& routine);
bool PourChaqueLienDeStructurePRVCourante(const std::function<bool()>& routine);
// The discipline of the current structure's first linked relation; false without a link.
bool DisciplinePremiereRelationStructurePRV(uint32_t& discipline);
// Of every MEF of the current structure's level, its active relation of the structure's subject and modality.
void RattacherRelationsAStructurePRV();
