#pragma once

// The links of the forecast class services to the subject-MEF relations they come from (table
// "RELATIONSERVICECLASSEPREVMATIEREMEF"): a pair (class service, relation), unique.

#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationServiceClassePrevMatiereMef {
    VOK_MEMBRES_LIEN(ServiceClassePrev, RelationMatiereMef);
};
#pragma pack(pop)

constexpr uint32_t TailleRelationServiceClassePrevMatiereMef = 12;
namespace IndexRelationServiceClassePrevMatiereMef {
constexpr int32_t ServiceRelation = 3, RelationService = 4;
}

extern const cadre::Table TableRelationServiceClassePrevMatiereMef;

void InscrireTableRelationsServiceClassePrevMatiereMef();

TRelationServiceClassePrevMatiereMef* LienServiceClassePrevMatiereMefCourant();
uint32_t NombreLiensServiceClassePrevMatiereMef();
// The link made current when it exists.
bool ChercherLienServiceClassePrevMatiereMef(uint32_t service, uint32_t relation);
// Both ends must exist; the new link is current.
bool AjouterLienServiceClassePrevMatiereMef(uint32_t service, uint32_t relation);
// Walk action: the current class service linked to the current subject-MEF relation (the walk goes on).
bool ActionLierServiceClassePrevCourant();
// The relations of a service, each current in the relation table, and the services of a relation, each current in
// the service table, until the action answers true; whether a pair is linked, and its link deleted (false when
// none), the current link kept.
bool PourChaqueLienMatiereMefDuServiceClassePrev(uint32_t service, const std::function<bool()>& action);
bool PourChaqueLienServiceClassePrevDeLaRelation(uint32_t relation, const std::function<bool()>& action);
bool ServiceClassePrevLieARelation(uint32_t service, uint32_t relation);
bool DelierServiceClassePrevDeRelation(uint32_t service, uint32_t relation);
bool SupprimerLienServiceClassePrevMatiereMef(bool sansConfirmation = true);
// Walk action: the current link's number added to a sorted list (the walk goes on).
bool AjouterLienCourantALaListe(TListeCardinaux& liste);

bool VerifierRelationsServiceClassePrevMatiereMef(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 class service, 4 relation.
inline constexpr cadre::TraceCourant<TableRelationServiceClassePrevMatiereMef> TracerLienServiceClassePrevMatiereMefCourant{};
inline constexpr cadre::TraceNumero<TableRelationServiceClassePrevMatiereMef> TracerLienServiceClassePrevMatiereMef{};
