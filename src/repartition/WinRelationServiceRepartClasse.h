#pragma once

// The classes a service to distribute is taught to (table "RELATIONSERVICEREPARTCLASSE"): one relation per
// (service, class) pair, never the nameless class. Every routine acts on the current base.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationServiceRepartClasse {
    VOK_MEMBRES_LIEN(NumeroServiceRepart, NumeroClasse);
};
#pragma pack(pop)
static_assert(sizeof(TRelationServiceRepartClasse) == 16);

constexpr uint32_t TailleEnregistrementRelationServiceRepartClasse = 12;
constexpr uint32_t TailleEnregistrementRelationServiceRepartClasseAncien = 8; // old stream, before version 10
namespace IndexRelationServiceRepartClasse {
constexpr int32_t ServiceClasse = 3, ClasseService = 4;
}

extern const cadre::Table TableRelationServiceRepartClasse;

void InscrireTableRelationsServiceRepartClasse();
void DeclarerTableRelationsServiceRepartClasse(TNetBase& base);

TRelationServiceRepartClasse* RelationServiceRepartClasseCourante();
uint32_t NombreRelationsServiceRepartClasse();
void LireRelationsServiceRepartClasse(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
bool AjouterRelationServiceRepartClasseCourante();
// Refused when the service or the class does not exist, or for the nameless class.
bool AjouterClasseAuServiceRepartition(uint32_t service, uint32_t classe);
bool SupprimerRelationServiceRepartClasseCourante();
bool ChercherRelationServiceRepartClasse(uint32_t service, uint32_t classe);

// Each relation with its service (its class) current; the first true answer stops the walk.
bool ParcourirServicesRepartitionDeClasse(uint32_t classe, const std::function<bool()>& action);
bool ParcourirServicesRepartitionDeClasseCourante(const std::function<bool()>& action);
bool ParcourirClassesDeServiceRepartition(uint32_t service, const std::function<bool()>& action);
bool ParcourirClassesDuServiceRepartitionCourant(const std::function<bool()>& action);
// The classes of every service of the current one's group, in the order of the services' index 7: from the
// head's first son for a son or a head with sons, the service alone when it stands alone.
bool ParcourirClassesDuGroupeDeServicesCourant(const std::function<bool()>& action);

bool VerifierRelationServiceRepartClasseCourante(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 service, 4 class.
std::string TracerRelationServiceRepartClasseCourante(uint64_t champs, const std::string& suffixe = "",
                                                      int32_t indentation = 0, bool idents = false,
                                                      bool recursif = false);
