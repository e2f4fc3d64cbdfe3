#pragma once

// The parent-child links of the forecast services (table "RELATIONSERVICESPREVISIONNELS"): one relation per
// child. Adding a relation makes the first service a parent of itself and the second its child; deleting it
// leaves the child a parent of itself. The parent's count of children is kept by the callers.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationServicesPrevisionnels {
    VOK_MEMBRES_LIEN(Pere, Fils);
};
#pragma pack(pop)

constexpr uint32_t TailleRelationServicesPrevisionnels = 12;
namespace IndexRelationServicesPrevisionnels {
constexpr int32_t PereFils = 3, Fils = 4;
}

extern const cadre::Table TableRelationServicesPrevisionnels;

void InscrireTableRelationsServicesPrevisionnels();

TRelationServicesPrevisionnels* RelationServicesPrevisionnelsCourante();
uint32_t NombreRelationsServicesPrevisionnels();
// The work record under the next Ident; touches no service.
bool AjouterRelationServicesPrevisionnelsCourante();
// Refused when either service does not exist or the two are one.
bool AjouterRelationServicesPrevisionnels(uint32_t pere, uint32_t fils);
// The current relation; its child first becomes a parent of itself.
bool SupprimerRelationServicesPrevisionnels(bool sansConfirmation = true);
// The child's relation and its parent made current.
bool ChercherPereDuServicePrevisionnel(uint32_t fils);
bool ChercherPereDuServicePrevisionnelCourant();
// Each child of the parent current in turn (switched-off ones passed over with `sauterDesactives`).
bool PourChaqueFilsServicePrevisionnel(uint32_t pere, const std::function<bool()>& action,
                                       bool sauterDesactives = false);
bool PourChaqueFilsServicePrevisionnelCourant(const std::function<bool()>& action, bool sauterDesactives = false);
// Switched-off children included.
uint32_t NombreFilsServicePrevisionnel(uint32_t pere);
// A plain link of a child to its parent that touches neither service (an old base's tree rebuilt).
bool LierFilsServicePrevisionnelSeul(uint32_t pere, uint32_t fils);
bool PourChaqueRelationServicesPrevisionnels(int32_t index, const std::function<bool()>& action);
// The parents of the class by subject then election modality, each current, followed by its children with `fils`
// (when the parent's answer was false), until the routine answers true; the current service kept.
bool PourChaqueServiceDeLaClasse(uint32_t classe, const std::function<bool()>& routine, bool fils = false);
bool PourChaqueServiceDeLaClasseCourante(const std::function<bool()>& routine, bool fils = false);

bool VerifierRelationServicesPrevisionnelsCourante(bool reparer, bool signaler);
bool VerifierRelationsServicesPrevisionnels(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 parent, 4 child.
inline constexpr cadre::TraceCourant<TableRelationServicesPrevisionnels> TracerRelationServicesPrevisionnelsCourante{};
