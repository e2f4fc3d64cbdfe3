#pragma once

// The parent-child links of the forecast class services (table "RELATIONSERVICESCLASSEPREV"): a pair
// (parent, child), unique; a child has one parent.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationServicesClassePrev {
    VOK_MEMBRES_LIEN(ServicePere, ServiceFils);
};
#pragma pack(pop)

constexpr uint32_t TailleRelationServicesClassePrev = 12;
namespace IndexRelationServicesClassePrev {
constexpr int32_t PereFils = 3, Fils = 4;
}

extern const cadre::Table TableRelationServicesClassePrev;

void InscrireTableRelationsServicesClassePrev();

TRelationServicesClassePrev* RelationServicesClassePrevCourante();
uint32_t NombreRelationsServicesClassePrev();
// Both must exist and be two; the new relation is current.
bool AjouterRelationServicesClassePrev(uint32_t pere, uint32_t fils);
bool SupprimerRelationServicesClassePrev(bool sansConfirmation = true);
// The relation of the child made current, and its parent in the service table.
bool ChercherPereDuServiceClassePrev(uint32_t fils);
bool AUnPereServiceClassePrevCourant();
// The parent's number (0 none), the current service kept.
uint32_t PereServiceClassePrevCourant();
// The children of a parent, each current in the service table, until the action answers true; their number; the
// parent of a child (0 none).
bool ParcourirFilsServiceClassePrev(uint32_t pere, const std::function<bool()>& action);
uint32_t NombreDeFilsServiceClassePrev(uint32_t pere);
uint32_t PereDuFilsServiceClassePrev(uint32_t fils);

bool VerifierRelationsServicesClassePrev(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 parent, 4 child.
inline constexpr cadre::TraceCourant<TableRelationServicesClassePrev> TracerRelationServicesClassePrevCourante{};
inline constexpr cadre::TraceNumero<TableRelationServicesClassePrev> TracerRelationServicesClassePrev{};
