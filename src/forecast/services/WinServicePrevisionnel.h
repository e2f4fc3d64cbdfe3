#pragma once

// The forecast services: one subject taught to one class of the base in next year's preparation, with its
// whole-class, split and reduced weekly hours, head count, discipline, teacher, modality, weighting and
// election modality. A service is a parent (its own parent, standing for the whole subject in the class) or
// a child of one parent, carrying a share of the hours for a group; the links are the records of
// WinRelationServicesPrevisionnels, the parent counting its children. A parent is linked to the
// subject-MEF relations it comes from (WinRelationServiceMatiereMEF).

#include "forecast/services/ArticleServicePrevisionnel.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The alignment operations, built later, follow the services through the table frame: a child switched off as a
// change step (RangChangementServicePrevisionnel), an alignment broken up, a service detached and a subject
// alignment left as follow-ups (OccasionSuiviServicePrevisionnel); with none registered a service has no
// alignment. The MEF a class follows are the MEF table's (CrochetsMEF). Its children and its subject-MEF relations
// are walked, counted and linked by plain calls to WinRelationServicesPrevisionnels and WinRelationServiceMatiereMEF;
// its forecast course follows its children and its switch as change steps. The subject alignment a service names is
// found, read and dumped through the table frame by its table's name.

void InscrireTableServicesPrevisionnels();
void DeclarerTableServicesPrevisionnels(TNetBase& base);

// ---- Lookups (the current service kept) ----
TServicePrevisionnel* ServicePrevisionnelCourant();
uint32_t NumeroServicePrevisionnelCourant();
uint32_t NombreDeServicesPrevisionnels();
bool ChercherServicePrevisionnelDIdent(uint32_t ident);
uint32_t IdentServicePrevisionnel(uint32_t service);
uint32_t ServicePrevisionnelDIdent(uint32_t ident);
bool ServicePrevisionnelExiste(uint32_t service);
bool ExisteServicePrevisionnelDIdent(uint32_t ident);
// A copy of the record; a cleared one for an unknown service.
TServicePrevisionnel LireServicePrevisionnel(uint32_t service);

// ---- The current service ----
double DureeTotaleServicePrevisionnel();
// Its three durations are the current subject-MEF relation's school ones.
bool DureesServiceEgalesRelationCourante();
// Kind 0 whole class, 1 split, 2 reduced; 0 for any other kind.
double DureeServicePrevisionnelDeGenre(uint8_t genre);
std::string TexteDureeClasse();
std::string TexteDureeDedoublee();
std::string TexteDureeReduite();
bool EstServicePere();
// The asked uses (UtilisationServicePrevisionnel) that hold, kept as the last found.
uint8_t UtilisationsServicePrevisionnel(uint8_t demandees);
uint8_t DernieresUtilisationsServicePrevisionnel();
// The first use has no condition: never in use.
bool ServicePrevisionnelUtilise();
bool ServicePrevisionnelAbsentOuUtilise(uint32_t service);
// Over its children for a parent, itself for a child: one is aligned; `seul` when one is the only service
// of its subject alignment.
bool ServicePrevisionnelDansAlignement(bool& seul);
void DefaireAlignementServicePrevisionnel();
// The current subject-MEF relation suits the current service (subject, election modality, the three
// durations, switched on).
bool RelationMatiereMEFCompatibleAvecService();

// ---- Changes ----
// Cleared, a parent, the default weighting.
void InitialiserServicePrevisionnel();
bool AjouterServicePrevisionnelCourant();
// With its cascade (children first for a parent); false when it no longer exists.
bool SupprimerServicePrevisionnel(bool sansConfirmation = true);
bool SupprimerServicePrevisionnelDeNumero(uint32_t service);
// A walk action deleting the current service; answers false so that the walk goes on.
bool ActionSupprimerServicePrevisionnel();
// Setters: 0 allowed, else the record must exist; false when refused.
bool ModifierAlignementServicePrevisionnel(uint32_t alignement);
bool ModifierProfesseurServicePrevisionnel(uint32_t professeur);
bool ModifierDisciplineServicePrevisionnel(uint32_t discipline);
bool ModifierModaliteServicePrevisionnel(uint32_t modalite);
bool ModifierPonderationServicePrevisionnel(uint32_t ponderation);
bool ModifierDesactiveServicePrevisionnel(bool desactive);
// The services of the list that took the discipline leave it; true at once for an empty list.
bool ModifierDisciplineServicesPrevisionnels(TListeCardinaux& liste, uint32_t discipline);

// ---- Walks: each service current until the routine answers true; the current service kept ----
bool PourChaqueServicePrevisionnel(int32_t index, const std::function<bool()>& routine);
bool PourChaqueServiceDeLAlignementMatiere(uint32_t alignement, const std::function<bool()>& routine);
bool PourChaqueServiceDuProfesseur(uint32_t professeur, const std::function<bool()>& routine);
bool PourChaqueServiceDuProfesseurCourant(const std::function<bool()>& routine);
bool PourChaqueServiceDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine);
bool PourChaqueServiceDeLaDisciplineCourante(const std::function<bool()>& routine);
// The services of a class: PourChaqueServiceDeLaClasse (WinRelationServicesPrevisionnels).
bool PourChaqueServiceDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueServiceDeLaMatiereCourante(const std::function<bool()>& routine);
bool PourChaqueServiceDeLaModalite(uint32_t modalite, const std::function<bool()>& routine);
bool PourChaqueServiceDeLaModaliteCourante(const std::function<bool()>& routine);
bool PourChaqueServiceDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine);
bool PourChaqueServiceDeLaPonderationCourante(const std::function<bool()>& routine);
// From the last entry to the first; the entries treated leave the list. True when the list was empty or
// one entry at least was treated.
bool PourChaqueServiceDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);
bool AjouterServiceCourantALaListe(TListeCardinaux& liste);
bool ServiceDeNiveau(uint32_t niveau);

// ---- Checks ----
bool VerifierServicePrevisionnelCourant(bool reparer, bool signaler);
bool VerifierServicesPrevisionnels(bool reparer, bool signaler);
bool VerifierRelationsMatiereMEFDuService(bool reparer, bool signaler);
bool VerifierRelationsMatiereMEFDesServices(bool reparer, bool signaler);

// ---- Old sequential bases ----
class TFluxAncienFormat;
void LireServicesPrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void RetablirLiensServicesPrevisionnels();
