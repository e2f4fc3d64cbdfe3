#pragma once

// The links of the structures of the forecast classes (WinStructureClassePrev) to the class services they
// group: one pair (structure, service), unique, walked from either end.

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#pragma pack(push, 1)
struct TRelationStructureServiceClassePrev {
    int32_t Position;
    uint32_t Ident;
    uint32_t StructureClassePrev;
    uint32_t ServiceClassePrev;
};
#pragma pack(pop)

constexpr uint32_t TailleRelationStructureServiceClassePrev = 12;
namespace IndexRelationStructureService {
constexpr int32_t StructureService = 3, ServiceStructure = 4;
}

extern const cadre::Table TableRelationStructureServiceClassePrev;
// The structures' table, kept by WinStructureClassePrev.
extern const cadre::Table TableStructureClassePrev;

// What a structure reads of one of its class services.
struct TServiceDeStructure {
    uint32_t ClassePrev = 0;
    uint32_t Matiere = 0;
    uint32_t Discipline = 0;
    uint32_t Ponderation = 0;
    int32_t Effectif = 0;
    uint8_t ModaliteDElection = 0;
    bool Desactive = false;
    bool AvecSousServices = false;
    double Durees[3] = {0, 0, 0}; // days, by duration kind
    // The smallest pupils per group over the service's subject-MEF relations; the largest value without any.
    uint32_t EffectifParGroupe = std::numeric_limits<uint32_t>::max();
};

// The class services (table SERVICECLASSEPREV), filled by WinServiceClassePrev. With none filled no service is
// known: a structure has no duration, subject or head count of its own services.
struct CrochetsServicesDesStructures {
    // False for a service that does not exist.
    std::function<bool(uint32_t service, TServiceDeStructure& infos)> Service;
    std::function<uint32_t(uint32_t service)> IdentService;
    std::function<uint32_t(uint32_t ident)> ServiceDIdent;
    std::function<std::string(uint32_t service, int32_t indentation)> TracerService;
};
VOK_CROCHETS(CrochetsServicesDesStructures, Service, IdentService, ServiceDIdent, TracerService);
CrochetsServicesDesStructures& CrochetsDesServicesDesStructures();

// False for 0, an unknown service, or while no unit keeps the services.
bool ServiceDeStructure(uint32_t service, TServiceDeStructure& infos);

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
