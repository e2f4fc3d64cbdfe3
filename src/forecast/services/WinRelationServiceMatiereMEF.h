#pragma once

// The links of the forecast services to the subject-MEF relations they come from (table
// "RELATIONSERVICEMATIEREMEF"): a pair (service, relation), unique.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationServiceMatiereMEF {
    VOK_MEMBRES_LIEN(ServicePrevisionnel, RelationMatiereMEF);
};
#pragma pack(pop)

constexpr uint32_t TailleRelationServiceMatiereMEF = 12;
// Old single streams before version 10: the two ranks, no Ident.
constexpr uint32_t TailleRelationServiceMatiereMEFAvant10 = 8;
namespace IndexRelationServiceMatiereMEF {
constexpr int32_t ServiceRelation = 3, RelationService = 4;
}

extern const cadre::Table TableRelationServiceMatiereMEF;

void InscrireTableRelationsServiceMatiereMEF();

TRelationServiceMatiereMEF* LienServiceMatiereMEFCourant();
uint32_t NombreLiensServiceMatiereMEF();
bool ChercherLienServiceMatiereMEF(uint32_t service, uint32_t relation);
// Both ends must exist.
bool AjouterLienServiceMatiereMEF(uint32_t service, uint32_t relation);
bool SupprimerLienServiceMatiereMEF(bool sansConfirmation = true);
bool ActionSupprimerLienServiceMatiereMEF();
bool ModifierRelationLienServiceMatiereMEF(uint32_t relation);
// The services of a relation, each current.
bool PourChaqueServiceDeLaRelationMatiereMEF(uint32_t relation, const std::function<bool()>& action);
bool PourChaqueServiceDeLaRelationMatiereMEFCourante(const std::function<bool()>& action);
// The relations of a service, each current (with its MEF for the MatiereMEF forms).
bool PourChaqueRelationMatiereMEFDuService(uint32_t service, const std::function<bool()>& action);
bool PourChaqueRelationMatiereMEFDuServiceCourant(const std::function<bool()>& action);
bool PourChaqueMatiereMEFDuService(uint32_t service, const std::function<bool()>& action);
bool PourChaqueMatiereMEFDuServiceCourant(const std::function<bool()>& action);
// The current service linked to the first relation of the MEF that suits it and that no service of its class
// holds yet; with `durees` its three durations must be the relation's school ones.
bool LierServiceAuxRelationsDuMEF(uint32_t mef, bool durees);
// Whether a service of the class is linked to the relation.
bool RelationLieeAUnServiceDeLaClasse(uint32_t relation, uint32_t classe);

bool VerifierRelationsServiceMatiereMEF(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 service, 4 relation.
inline constexpr cadre::TraceCourant<TableRelationServiceMatiereMEF> TracerLienServiceMatiereMEFCourant{};

class TFluxAncienFormat;
void LireRelationsServiceMatiereMEFSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
