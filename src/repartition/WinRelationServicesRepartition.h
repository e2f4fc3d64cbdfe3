#pragma once

// The father-son links of the services to distribute (table "RELATIONSERVICESREPARTITION"): one relation per
// son, a son having one father at most. Adding the relation makes the service a son; deleting it makes it
// stand-alone again, its father losing its duration and one son. Every routine acts on the current base.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <vector>

#pragma pack(push, 1)
struct TRelationServicesRepartition {
    VOK_MEMBRES_LIEN(NumeroServicePere, NumeroServiceFils);
};
#pragma pack(pop)
static_assert(sizeof(TRelationServicesRepartition) == 16);

constexpr uint32_t TailleEnregistrementRelationServicesRepartition = 12;
namespace IndexRelationServicesRepartition {
constexpr int32_t PereFils = 3, Fils = 4;
}

extern const cadre::Table TableRelationServicesRepartition;

void InscrireTableRelationsServicesRepartition();

TRelationServicesRepartition* RelationServicesRepartitionCourante();
uint32_t NombreRelationsServicesRepartition();
bool AjouterRelationServicesRepartitionCourante();
// Refused when either service does not exist or the two are one; the father made a father and the son its son.
// The father's count and duration are the caller's.
bool AjouterRelationServicesRepartition(uint32_t pere, uint32_t fils);
bool SupprimerRelationServicesRepartitionCourante();
bool ChercherRelationServicesRepartition(uint32_t pere, uint32_t fils);
// The son's relation and its father made current; false when it has none or the father is gone.
bool ChercherPereDeServiceRepartition(uint32_t fils);
bool ChercherPereDuServiceRepartitionCourant();
// The father by the relations, the service itself without one; current records kept.
uint32_t PereDeServiceRepartition(uint32_t service);
uint32_t PereDuServiceRepartitionCourant();
// Each son current in turn (sons by record number); the first true answer stops the walk.
bool ParcourirFilsDeServiceRepartition(uint32_t pere, const std::function<bool()>& action);
bool ParcourirFilsDuServiceRepartitionCourant(const std::function<bool()>& action);
// The sons of a father in the walk's order.
std::vector<uint32_t> FilsDeServiceRepartition(uint32_t pere);
uint32_t NombreDeFilsDeServiceRepartition(uint32_t pere);
uint32_t NombreDeFilsDuServiceRepartitionCourant();

bool VerifierRelationServicesRepartitionCourante(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 father, 4 son.
std::string TracerRelationServicesRepartitionCourante(uint64_t champs, const std::string& suffixe = "",
                                                      int32_t indentation = 0, bool idents = false,
                                                      bool recursif = false);
