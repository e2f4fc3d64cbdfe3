#pragma once

// The services to distribute built from the courses: one service per course and teacher share (one for a
// course without teacher), twins merged; the rebuild that keeps what was allocated; the groups made and
// undone by the allocation-by-teacher window; the reset before an allocation run and the teachers' remaining
// volumes; and the validation that writes the allocated teachers back into the courses. Every routine acts
// on the current base and puts back the current records of the tables it moves through.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <vector>

struct CrochetsServicesDesCours {
    // The main window shows the course list once a validation has changed the courses.
    std::function<void()> AfficherListeCours;
    VOK_PAR_INTERFACE(AfficherListeCours, "shell/ApplicationVok", "la fenêtre principale (liste des cours)");
};
VOK_CROCHETS(CrochetsServicesDesCours, AfficherListeCours);
CrochetsServicesDesCours& CrochetsDesServicesDesCours();

void InscrireServicesRepartition();

// ---- Building ---------------------------------------------------------------------------------------------

// The four tables emptied, then every service built from the teaching courses.
void GenererServicesRepartition();
void CreerServicesRepartitionDuCoursCourant();
void CreerServicesRepartitionDuCoursSurSemaines(const TypeDomaineHebdomadaire& semaines);
// One service from the current course and the current teacher (none with `sansProfesseur`).
void CreerServiceRepartitionDuPartage(bool sansProfesseur, const TypeDomaineHebdomadaire& semaines);
// The weekly duration (days) of one share of the current course, weighted.
double DureeDuPartage(bool avecProfesseur, int32_t rang, const TypeDomaineHebdomadaire& semaines);
// The current share's duration computed again from its course; zero when the course or teacher is gone.
void RecalculerDureePartageCourant();

// ---- Twins and groups -------------------------------------------------------------------------------------

// The current service merged into an identical one; true when it was (the one kept is then current).
bool RegrouperServiceRepartitionCourant();
// The current service's shares moved to `cible`, the current service deleted, `cible` current.
void AbsorberServiceRepartitionCourant(uint32_t cible);
uint32_t ProfesseurDuPremierPartage();
bool MemesClassesServicesRepartition(uint32_t service);
bool MemesCoursSemainesDisjointes(uint32_t service);
bool PartagesCompatibles(uint32_t service);
// The current service (or its share `partage`) moved into the group of `cible`, or out of its group
// without target. `ancienPere` receives the former father (the service itself when that group dissolved).
void RattacherServiceRepartitionCourant(uint32_t partage, uint32_t cible, bool reinitialiser, uint32_t& ancienPere);
// With the service current; `cible` receives the out value, so that a list of services goes into one group.
void RattacherServiceRepartition(uint32_t partage, uint32_t& cible, bool reinitialiser);
void DetacherPartage(uint32_t partage, uint32_t& ancienPere);
// The current share of the current service taken off it (the whole service when `duree` is 0 or all of it).
void RetirerPartageDuServiceRepartitionCourant(double duree);

// ---- Rebuild, reset, remaining volumes --------------------------------------------------------------------

// Rebuilt from the courses keeping allocations, locks, wished teachers and groups; then every teacher's
// remaining volume.
void RecalculerServicesRepartition();
void CalculerDureeRestanteProfesseurCourant();
void ReinitialiserRepartition();
void EffacerProfsInitiaux();
void AffecterProfsInitiauxDepuisCours();

// ---- Validation -------------------------------------------------------------------------------------------

// The allocated teachers written into the courses, under the count-down window.
void AppliquerRepartitionAuxCours();

// ---- Collections of the current service (or of its sons for a head) ---------------------------------------

void CoursDuServiceOuDeSesFils(TListeCardinaux& liste);
void ClassesDuServiceOuDeSesFils(TListeCardinaux& liste);
void MatieresDuServiceOuDeSesFils(TListeCardinaux& liste);
// Per class level of the group, the summed durations, in the order of the sorted level list.
void DureesParNiveauDuGroupe(TListeCardinaux& niveaux, std::vector<double>& durees);
bool ProfesseurCourantAMatiere(uint32_t matiere);
bool ProfesseurCourantANiveau(uint32_t niveau);
