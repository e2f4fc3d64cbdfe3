#pragma once

// The forecast class services: one subject taught to one forecast class, made from the subject-MEF
// relations of the MEFs the class follows. Relations of several of its MEFs with the same settings give
// one service linked to all of them (WinRelationServiceClassePrevMatiereMef); a parent service may be
// divided into children (WinRelationServicesClassePrev), which take its hours and its links.

#include "forecast/services/ArticleServiceClassePrev.h"

#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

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

// False for 0 and for a service that does not exist.
bool ServiceDeStructure(uint32_t service, TServiceDeStructure& infos);

// The forecast class structures, built later, which group the services by discipline and kind, follow the
// services' changes as change steps (cadre::InscrireEtapeChangement: the field `offsetof(TServiceClassePrev, ...)`;
// a duration's change gives its kind's bit of GenresServiceClassePrev as `genre`), a child made by hand as a
// creation step (cadre::InscrireEtapeCreation) and a deletion at its rank.

void InscrireTableServicesClassePrev();

// ---- Lookups (the current service kept) ----
TServiceClassePrev* ServiceClassePrevCourant();
uint32_t NumeroServiceClassePrevCourant();
uint32_t NombreDeServicesClassePrev();
bool ChercherServiceClassePrevDIdent(uint32_t ident);
uint32_t IdentServiceClassePrev(uint32_t service);
uint32_t ServiceClassePrevDIdent(uint32_t ident);
bool ServiceClassePrevExiste(uint32_t service);
bool ExisteServiceClassePrevDIdent(uint32_t ident);
// A copy of the record; a cleared one for an unknown service.
TServiceClassePrev LireServiceClassePrev(uint32_t service);

// ---- Fields by record number (0 or a cleared record for an unknown one) ----
int32_t EffectifServiceClassePrev(uint32_t service);
uint32_t ClassePrevServiceClassePrev(uint32_t service);
uint32_t DisciplineServiceClassePrev(uint32_t service);
// Kind 0 whole class, 1 split, 2 reduced; 0 for any other kind and an unknown service.
double DureeServiceClassePrevDeGenre(uint8_t genre, uint32_t service);
// An unknown service reads as a cleared record: switched on, not a parent.
bool EstActifServiceClassePrev(uint32_t service);
bool EstPereServiceClassePrev(uint32_t service);
bool EstActifServiceClassePrevCourant();
bool EstPereServiceClassePrevCourant();

// ---- Texts of the current service, and of a service by number (empty when unknown) ----
std::string TexteClassePrevServiceClassePrev();
std::string TexteMatiereServiceClassePrev();
std::string TextePonderationServiceClassePrev();
std::string TexteDesactiveServiceClassePrev();
std::string TexteEffectifServiceClassePrev();
std::string TexteDureeClasseServiceClassePrev();
std::string TexteDureeReduiteServiceClassePrev();
std::string TexteDureeDedoubleeServiceClassePrev();
std::string TexteDureeTotaleServiceClassePrev();
std::string TexteEffectifCalculeServiceClassePrev();
std::string TexteModaliteDElectionServiceClassePrev();
std::string TexteClassePrevServiceClassePrev(uint32_t service);
std::string TexteMatiereServiceClassePrev(uint32_t service);
std::string TextePonderationServiceClassePrev(uint32_t service);
std::string TexteEffectifServiceClassePrev(uint32_t service);
std::string TexteDureeClasseServiceClassePrev(uint32_t service);
std::string TexteDureeReduiteServiceClassePrev(uint32_t service);
std::string TexteDureeDedoubleeServiceClassePrev(uint32_t service);
std::string TexteDureeTotaleServiceClassePrev(uint32_t service);
std::string TexteEffectifCalculeServiceClassePrev(uint32_t service);
std::string TexteModaliteDElectionServiceClassePrev(uint32_t service);

// ---- Creation and deletion ----
// Cleared, the nameless discipline, the default weighting.
void InitialiserServiceClassePrev();
// Without parent a new parent of the class, subject and election modality; with one a child copying it,
// linked to it and to each of its relations. False when the parent, the class or the subject does not exist.
// The new service is current.
bool AjouterServiceClassePrev(uint32_t pere, uint32_t classePrev, uint32_t matiere, uint8_t modaliteDElection);
// A child of the current service when it is a parent switched on.
bool AjouterFilsServiceClassePrevCourant();
bool AjouterFilsServiceClassePrev(uint32_t service);
// With its children, its parent relation and its links; false when it no longer exists.
bool SupprimerServiceClassePrev(bool sansConfirmation = true);
bool SupprimerServiceClassePrevDeNumero(uint32_t service);
// A walk action deleting the current service; answers false so that the walk goes on.
bool ActionSupprimerServiceClassePrev();

// ---- Setters of the current service: false when refused ----
bool ModifierMatiereServiceClassePrev(uint32_t matiere);
bool ModifierDisciplineServiceClassePrev(uint32_t discipline);
// 0 allowed.
bool ModifierModaliteServiceClassePrev(uint32_t modalite);
bool ModifierPonderationServiceClassePrev(uint32_t ponderation);
// A parent passes the flag to its children.
bool ModifierDesactiveServiceClassePrev(bool desactive);
bool ModifierEffectifServiceClassePrev(int32_t effectif);
bool ModifierDureeClasseServiceClassePrev(double duree);
bool ModifierDureeReduiteServiceClassePrev(double duree);
bool ModifierDureeDedoubleeServiceClassePrev(double duree);
bool ModifierModaliteDElectionServiceClassePrev(uint8_t modalite);
// The same on the services of a list, the value checked once; those changed leave the list. True at once
// for an empty list.
bool ModifierMatiereServicesClassePrev(TListeCardinaux& liste, uint32_t matiere);
bool ModifierDisciplineServicesClassePrev(TListeCardinaux& liste, uint32_t discipline);
bool ModifierPonderationServicesClassePrev(TListeCardinaux& liste, uint32_t ponderation);
bool ModifierDureeClasseServicesClassePrev(TListeCardinaux& liste, double duree);
bool ModifierDureeReduiteServicesClassePrev(TListeCardinaux& liste, double duree);
bool ModifierDureeDedoubleeServicesClassePrev(TListeCardinaux& liste, double duree);
bool ModifierModaliteDElectionServicesClassePrev(TListeCardinaux& liste, uint8_t modalite);
// On a service by number, the current service kept.
bool ModifierDisciplineServiceClassePrevDeNumero(uint32_t service, uint32_t discipline);
bool ModifierPonderationServiceClassePrevDeNumero(uint32_t service, uint32_t ponderation);
bool ModifierEffectifServiceClassePrevDeNumero(uint32_t service, int32_t effectif);
bool ModifierDureeClasseServiceClassePrevDeNumero(uint32_t service, double duree);
bool ModifierDureeReduiteServiceClassePrevDeNumero(uint32_t service, double duree);
bool ModifierDureeDedoubleeServiceClassePrevDeNumero(uint32_t service, double duree);

// ---- Head counts from the MEFs ----
// Over the relations of the current service: the sum of the class's pupils in each relation's MEF; 0 as soon
// as one relation does not concern all the pupils of its MEF.
int32_t EffectifCalculeServiceClassePrev();
bool ActualiserEffectifServiceClassePrevCourant();
bool EffectifServiceClassePrevAJour();
// The smallest pupils per group of the relations of the current service; 0 without relation.
uint32_t EffectifParGroupeMinimumServiceClassePrev();

// ---- The services and the subject-MEF relations (the current relation and forecast class) ----
// The current service is a parent without children and has the subject, discipline, weighting and three
// school durations of the current relation.
bool ServiceClassePrevConformeALaRelation();
bool ServiceClassePrevConformeASesRelations();
// A parent of the current class of the current relation's subject and election modality, same weighting,
// discipline and durations, no relation of its MEF, no child: made current.
bool ChercherServiceClassePrevEquivalent();
// The current relation given to the current class: an equivalent service linked, or one made.
void RepartirRelationDansClassePrevCourante();
// The same for every class of the current relation's MEF, and for a relation given.
void RepartirRelationCourante();
void RepartirRelation(uint32_t relation);
// The current service given its own copy for the current relation, linked to it alone; false when the copy
// could not be made.
bool SeparerServiceClassePrevDeLaRelation();
// The services linked to the current relation that follow it exactly, each first separated from the relation
// when it holds others.
void ServicesClassePrevConformesALaRelation(TListeCardinaux& liste);
// Walk action over the services of the current relation: the current service merged into an equivalent one.
bool FusionnerServiceClassePrevCourant();
// The class's links to relations of the MEF removed; a service left without link goes.
void RetirerMEFDeLaClassePrev(uint32_t classePrev, uint32_t mef);
// The current relation, or the one given, unlinked from its services; a service left without link goes.
void DetacherRelationDesServicesClassePrev();
void DetacherRelation(uint32_t relation);
// The current service has a relation of the MEF.
bool ServiceClassePrevLieAuMEF(uint32_t mef);

// ---- Walk actions on the current service and an accumulator (each answers false) ----
bool CumulerEffectifParGroupeMinimum(uint32_t& minimum);
bool CumulerEffectif(int32_t& somme);
bool AjouterClassePrevALaListe(TListeCardinaux& liste);
bool AjouterPositionClassePrevALaListe(TListeCardinaux& liste);
bool AjouterServiceClassePrevCourantALaListe(TListeCardinaux& liste);
bool AjouterSiEffectifAJour(TListeCardinaux& liste);
bool AjouterSiConformeALaRelation(TListeCardinaux& liste);

// ---- Walks: each service current until the routine answers true; the current service kept ----
// The parents of the class (by subject then election modality); with `fils`, when the routine answered false
// for a parent, each of its children.
bool PourChaqueServiceDeLaClassePrev(uint32_t classePrev, const std::function<bool()>& routine, bool fils = false);
bool PourChaqueServiceDeLaClassePrevCourante(const std::function<bool()>& routine, bool fils = false);
bool PourChaqueServiceClassePrevDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueServiceClassePrevDeLaMatiereCourante(const std::function<bool()>& routine);
bool PourChaqueServiceClassePrevDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine);
bool PourChaqueServiceClassePrevDeLaDisciplineCourante(const std::function<bool()>& routine);
bool PourChaqueServiceClassePrevDeLaModalite(uint32_t modalite, const std::function<bool()>& routine);
bool PourChaqueServiceClassePrevDeLaModaliteCourante(const std::function<bool()>& routine);
bool PourChaqueServiceClassePrevDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine);
bool PourChaqueServiceClassePrevDeLaPonderationCourante(const std::function<bool()>& routine);
// From the last entry to the first; the entries treated leave the list. True when the list was empty or
// one entry at least was treated.
bool PourChaqueServiceClassePrevDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);
// From the last entry to the first while the routine answers true; true when it did once, or for an empty list.
bool AppliquerAuxServicesClassePrevDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);
// The children of a parent, each current.
bool PourChaqueFilsServiceClassePrev(uint32_t pere, const std::function<bool()>& routine);
bool PourChaqueFilsServiceClassePrevCourant(const std::function<bool()>& routine);
// The subject-MEF relations of a service, each current (with its MEF for the RelationEtMef forms).
bool PourChaqueRelationMatiereMefDuServiceClassePrev(uint32_t service, const std::function<bool()>& routine);
bool PourChaqueRelationMatiereMefDuServiceClassePrevCourant(const std::function<bool()>& routine);
bool PourChaqueRelationEtMefDuServiceClassePrev(uint32_t service, const std::function<bool()>& routine);
bool PourChaqueRelationEtMefDuServiceClassePrevCourant(const std::function<bool()>& routine);
// The services linked to a subject-MEF relation, each current.
bool PourChaqueServiceClassePrevDeLaRelationMatiereMef(uint32_t relation, const std::function<bool()>& routine);
bool PourChaqueServiceClassePrevDeLaRelationMatiereMefCourante(const std::function<bool()>& routine);
uint32_t NombreRelationsMatiereMefDuServiceClassePrev(uint32_t service);
uint32_t NombreRelationsMatiereMefDuServiceClassePrevCourant();
uint32_t NombreFilsServiceClassePrev(uint32_t pere);
uint32_t NombreFilsServiceClassePrevCourant();
// The parent of a child (0 none); the current service kept.
uint32_t PereDuServiceClassePrev(uint32_t service);

// ---- Checks ----
bool VerifierServiceClassePrevCourant(bool reparer, bool signaler);
bool VerifierServicesClassePrev(bool reparer, bool signaler);
