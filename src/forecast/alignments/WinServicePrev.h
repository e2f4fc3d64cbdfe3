#pragma once

// The operations that change several forecast records together around one forecast service: the level of a
// service or an alignment, son services, grouping services into an alignment and leaving it, hours changed
// with their forecast course, and the walks over aligned services, their teachers and classes. With them, the
// services built from the subject-MEF relations of every class of each MEF, kept in step when a relation or a
// class-MEF pair changes, and the whole-base build after an STS-Web import.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <vector>

// An imported service (table "SERVICEGEP") as the construction reads it, translated to the base's records.
struct TServiceImportePrevision {
    uint32_t Service = 0;    // record of the imported service
    bool TypeGroupe = false; // a group's service, else a division's
    uint32_t Matiere = 0;    // the subject associated with its imported subject; 0 none
    uint32_t Modalite = 0;   // the modality that carries its imported modality; 0 none
    uint32_t Discipline = 0; // the discipline carrying its imported discipline, else its teacher's; 0 none
    // As stored: whole numbers of half time steps.
    int32_t DureeEnseignee = 0;
    int32_t DureeEnseignementGroupe = 0;
    int32_t EffectifGroupe = 0;         // the imported group's head count
    // For a group's service, the classes of the group's divisions; for a division's, its class.
    std::vector<uint32_t> Classes;
};

// What the construction reads of the imported services, filled by the GEP exchange's service table; with none
// filled no imported service completes the construction.
struct CrochetsServicesImportesPrevision {
    // The imported services of the subject and election modality for the class's imported division, then for
    // the groups that contain it.
    std::function<std::vector<TServiceImportePrevision>(uint32_t classe, uint32_t matiere, uint8_t modaliteDElection)>
        ServicesDeLaClasse;
};
VOK_CROCHETS(CrochetsServicesImportesPrevision, ServicesDeLaClasse);
CrochetsServicesImportesPrevision& CrochetsDesServicesImportesPrevision();

void InscrireOperationsServicesPrevisionnels();

// True while an STS-Web import that carries services builds the base.
extern bool ConstructionDepuisServicesImportes;

// ---- Levels ----
uint32_t NiveauDuServiceCourant();
// 0 for an unknown service; the service table's current record kept.
uint32_t NiveauDuService(uint32_t service);
// The level the classes of the alignment's services share, 0 as soon as two differ, all bits set without service.
uint32_t NiveauDeLAlignement(uint32_t alignement);
// The course of the current service takes the level of its class; `change` set when it did.
void MettreAJourNiveauCoursDuServiceCourant(bool* change = nullptr);

// ---- Sons (the father current) ----
// Genre 0 whole class, 1 split, 2 reduced; true with the son current, else the father current again.
bool CreerServiceFils(double duree, int32_t effectif, uint32_t modalite, uint8_t genre);
bool CreerServiceFilsClasse(double duree);

// ---- Alignments ----
// The services of the list (sorted) in one new alignment, with one course; nothing for fewer than two.
// A colour of CouleurAlignementAucune takes the least used one of the first service's level.
bool AlignerServices(const TListeCardinaux& services, uint32_t couleur);
// The current service leaves its alignment (with `exclure`, it is not given an alignment of its own).
void SortirServiceCourantDeSonAlignement(bool exclure);
// The current service out of its alignment with an own course copied from the aligned one (made from its own
// hours when the alignment has none); the alignment keeps its course.
void DetacherServiceCourantDeSonAlignement();

// ---- Hours ----
// The service and every service of its alignment take the hours of one kind; the courses are the caller's.
void ModifierDureeClasseServiceEtAlignes(double duree);
void ModifierDureeDedoubleeServiceEtAlignes(double duree);
void ModifierDureeReduiteServiceEtAlignes(double duree);
// One service's hours from its subject-MEF relation, its course following.
void ModifierDureeClasseServiceCourant(double duree);
void ModifierDureeDedoubleeServiceCourant(double duree);
void ModifierDureeReduiteServiceCourant(double duree);

// ---- Walks (until the routine answers other than 0) ----
// With the service's subject alignment and alignment current, each service of the alignment; 0 without one.
int32_t PourChaqueServiceDeLAlignementDuServiceCourant(const std::function<int32_t()>& routine);
// Each teacher of its subject alignment, or its own teacher, current.
int32_t PourChaqueProfesseurDuServiceCourant(const std::function<int32_t()>& routine);
bool AlignementCourantConcerneClasse(uint32_t classe);
// Each service of class A (sons included) aligned with a service of class B, its subject alignment and
// alignment current.
int32_t PourChaqueServiceAligneDeClasseAvecClasse(uint32_t classeA, uint32_t classeB,
                                                  const std::function<int32_t()>& routine);
// The services of the current subject alignment, each with its class current.
int32_t PourChaqueServiceDeLAlignementMatiereCourantAvecClasse(const std::function<int32_t()>& routine);
// The classes of every alignment of the class's services (the class itself when it has one), in name order.
int32_t PourChaqueClasseAligneeAvecClasse(uint32_t classe, const std::function<int32_t()>& routine);

// ---- Services from subject-MEF relations (the relation current; a class current where said) ----
bool ChercherServiceCorrespondantALaRelation();
void LierServiceCourantALaRelationCourante();
void CreerServiceDeRelationPourClasseCourante();
void CreerOuLierServiceDeRelationPourClasseCourante();
void CreerOuLierServicesDeRelationCourante();
void CreerServicesDeRelationPourMEF(uint32_t mef);
// The current class's services lose what the current MEF gave them.
void RetirerMEFCourantDesServicesDeLaClasse();
void DelierRelationCouranteDeSesServices();
void ChangerActiviteRelationCourante(bool active);
bool ServiceLieAuMEF(uint32_t mef);
void ConstruireServicesClasseMEFDe(uint32_t mef, uint32_t classe);
void ConstruireServicesDeRelationCourante();
// The MEF detail window's walk: each class of the current MEF gets its service for the current relation.
void CreerOuLierServicesDeRelationPourClassesDuMEF();
// The whole base, from the relations (and the imported services while ConstructionDepuisServicesImportes).
bool ConstruireServicesPrevisionnels();
