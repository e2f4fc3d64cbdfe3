#pragma once

// The share of a course a service to distribute stands for (table "RELATIONSERVICEREPARTCOURS"): the course,
// the part of its weekly duration, the teacher it was taken from with his rank in the course, and the weeks.
// One relation per (service, course) pair. Every routine acts on the current base.

#include "datafile/UniteTable.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationServiceRepartCours {
    VOK_MEMBRES_LIEN(NumeroServiceRepart, NumeroCours);
    double DureeCours; // days
    uint32_t NumeroProfDuCours;
    int32_t IndiceProfDuCours;
    TypeDomaineHebdomadaire Domaine;
};
#pragma pack(pop)
static_assert(sizeof(TRelationServiceRepartCours) == 39);

constexpr uint32_t TailleEnregistrementRelationServiceRepartCours = 40;
constexpr uint32_t TailleEnregistrementRelationServiceRepartCours12 = 32;       // version 12
constexpr uint32_t TailleEnregistrementRelationServiceRepartCoursAvant12 = 24;  // before version 12
constexpr uint32_t TailleEnregistrementRelationServiceRepartCoursAncien = 20;   // old stream, before 10
namespace IndexRelationServiceRepartCours {
constexpr int32_t ServiceCours = 3, CoursService = 4, CoursProfesseur = 5;
}

extern const cadre::Table TableRelationServiceRepartCours;

void InscrireTableRelationsServiceRepartCours();
void DeclarerTableRelationsServiceRepartCours(TNetBase& base);

TRelationServiceRepartCours* RelationServiceRepartCoursCourante();
uint32_t NombreRelationsServiceRepartCours();
void LireRelationsServiceRepartCours(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
bool AjouterRelationServiceRepartCoursCourante();
// Refused when the service or the course does not exist, for the nameless teacher and one that does not
// exist, and for a duration that is not a finite number.
bool AjouterCoursAuServiceRepartition(uint32_t service, uint32_t cours, double duree,
                                      const TypeDomaineHebdomadaire& semaines, int32_t rangProfesseur,
                                      uint32_t professeur);
bool SupprimerRelationServiceRepartCoursCourante();
bool SupprimerRelationServiceRepartCours(uint32_t relation);
bool ChercherRelationServiceRepartCours(uint32_t service, uint32_t cours);
// The share's new duration; its service (and the service's head) follows by the difference.
bool ModifierDureeRelationServiceRepartCoursCourante(double duree);
bool ModifierProfesseurRelationServiceRepartCoursCourante(uint32_t professeur);
bool ModifierServiceRelationServiceRepartCoursCourante(uint32_t service);
bool ModifierSemainesRelationServiceRepartCoursCourante(const TypeDomaineHebdomadaire& semaines);
// The current share moved to `cible`: merged into the share `cible` has of the same course when their weeks
// do not meet (refused, nothing changed, when they do). `resultat` is the relation that holds it then.
bool TransfererRelationServiceRepartCoursCourante(uint32_t cible, uint32_t& resultat);

// Walks: the relation and the related record current; the first true answer stops the walk.
bool ParcourirRelationsServiceRepartCours(int32_t index, const std::function<bool()>& action);
bool ParcourirServicesRepartitionDeCours(uint32_t cours, const std::function<bool()>& action);
bool ParcourirServicesRepartitionDeCoursCourant(const std::function<bool()>& action);
bool ParcourirCoursDeServiceRepartition(uint32_t service, const std::function<bool()>& action);
bool ParcourirCoursDuServiceRepartitionCourant(const std::function<bool()>& action);
uint32_t NombreDeCoursDuServiceRepartitionCourant();
bool ParcourirRelationsServiceRepartCoursDeProfesseur(uint32_t professeur, const std::function<bool()>& action);
bool ParcourirRelationsServiceRepartCoursDeProfesseurCourant(const std::function<bool()>& action);
// The summed durations of the service's shares.
double DureeDesPartsDuServiceRepartition(uint32_t service);

std::string DureeCoursEnChaine();
// Walk actions, each answering false: the current relation's teacher cleared; the current share taken off
// its service (the whole service when it holds no more than the share).
bool RetirerProfesseurDeRelationCourante();
bool RetirerCoursDuServiceRepartitionCourant();

bool VerifierRelationServiceRepartCoursCourante(bool reparer, bool signaler);
// The four tables of the services, when services exist, brought to the layout of the program's version (a
// base read in an older one keeps its records).
void ReconstruireTablesRepartition();
// Fields: 0 number, 1 position, 2 Ident, 3 service, 4 course, 5 duration, 6 teacher, 7 teacher's rank.
std::string TracerRelationServiceRepartCoursCourante(uint64_t champs, const std::string& suffixe = "",
                                                     int32_t indentation = 0, bool idents = false,
                                                     bool recursif = false);
