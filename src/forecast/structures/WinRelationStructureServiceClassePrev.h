#pragma once

// The links of the structures of the forecast classes (WinStructureClassePrev) to the class services they
// group: one pair (structure, service), unique, walked from either end.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "forecast/services/WinServiceClassePrev.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
VOK_ARTICLE_LIEN(TRelationStructureServiceClassePrev, StructureClassePrev, ServiceClassePrev);
#pragma pack(pop)

constexpr uint32_t TailleRelationStructureServiceClassePrev = 12;
namespace IndexRelationStructureService {
constexpr int32_t StructureService = 3, ServiceStructure = 4;
}

extern const cadre::Table TableRelationStructureServiceClassePrev;
// The structures' table, kept by WinStructureClassePrev.
extern const cadre::Table TableStructureClassePrev;

void InscrireTableRelationStructureService();

TRelationStructureServiceClassePrev* RelationStructureServiceCourante();
uint32_t NombreRelationsStructureService();
// False for a structure or a service that does not exist, or a pair already linked.
bool CreerRelationStructureService(uint32_t structure, uint32_t service);
bool SupprimerRelationStructureServiceCourante();
bool ChercherRelationStructureService(uint32_t structure, uint32_t service);
// The structure's services in index 3 order, the relation current and the service given; the next relation is
// found first, so the routine may delete the current one. The current relation kept.
bool PourChaqueServiceDeStructure(uint32_t structure, const std::function<bool(uint32_t service)>& routine);
// The service's structures in index 4 order, the relation and the structure current.
bool PourChaqueStructureDuService(uint32_t service, const std::function<bool()>& routine);
uint32_t NombreServicesStructure(uint32_t structure);
// The first service of the structure (index 3 order) that exists and has no sub-services.
bool PremierServiceFeuilleDeStructure(uint32_t structure, uint32_t& service);

bool VerifierRelationsStructureService(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 structure, 4 service.
std::string TracerRelationStructureService(uint32_t relation, uint64_t champs, const std::string& suffixe = "",
                                           int32_t indentation = 0, bool recursif = false, bool idents = false);
