#pragma once

// The services to distribute (table "SERVICEREPARTITION"): one share of teaching a teacher must be given, a
// weekly duration of a discipline (and maybe a subject). A father (EstPere) stands alone or heads a group of
// sons tied to it in the father-son relation table; a head carries the summed duration and the allocated
// teacher. References are record numbers in memory and Idents on file; NumeroServicePere is kept in memory
// only. Every routine acts on the current base and puts back the current records it moves.

#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TServiceRepartition {
    VOK_MEMBRES_TETE;
    uint8_t EstPere;
    uint8_t ProfDeLaDiscipline;
    int32_t NombreDeFils;
    uint32_t NumeroServicePere;
    uint32_t Discipline;
    uint32_t Professeur;
    uint32_t ProfInitial;
    int32_t IndiceProfInitial;
    uint32_t Matiere;
    double DureeService; // days
    uint8_t EtatService;
    uint8_t CauseEchec;
    uint8_t EstRattache;
};
#pragma pack(pop)
static_assert(sizeof(TServiceRepartition) == 49);

namespace EtatServiceRepartition {
constexpr uint8_t NonAttribue = 0, Attribue = 1, VerrouilleRepart = 2, EnEchecRepart = 3;
}
namespace CauseEchecRepartition {
constexpr uint8_t Inconnu = 0, PasDeProfPourMatiere = 1, PasDeProfPourNiveau = 2, PasDeProfPourDiscipline = 3,
                  ProfAutoIncompatible = 4, ProfsIncompatibles = 5, MemeProfPourCoursComplexe = 6,
                  IncompatibiliteIndispProfs = 7, HSMaxProfAtteint = 8, MaxClasseAtteintPourNiveau = 9;
}

// Indexes from 3 on (1 Ident, 2 stored position).
namespace IndexServiceRepartition {
constexpr int32_t ProfInitial = 3, Professeur = 4, Matiere = 5, Etat = 6, Groupe = 7, Discipline = 8;
}

constexpr uint32_t TailleEnregistrementServiceRepartition = 48;
constexpr uint32_t TailleEnregistrementServiceRepartitionAvant13 = 40;
constexpr uint32_t TailleEnregistrementServiceRepartitionAncien = 40; // old single stream, before version 10

extern const cadre::Table TableServiceRepartition;

// What the services reach of their relation tables, units above this one in the folder that fill these
// members when they register.
struct CrochetsServicesRepartition {
    // The father-son relation added: the group fields follow it, unless `seule` (the relation alone, the fields
    // being right already).
    std::function<bool(uint32_t pere, uint32_t fils, bool seule)> LierFils;
    // The father by the relations, the service itself without one.
    std::function<uint32_t(uint32_t service)> PereDe;
    std::function<bool(uint32_t pere, const std::function<bool()>& action)> ParcourirFils;
    std::function<uint32_t(uint32_t pere)> NombreDeFils;
    // The summed durations of the service's course shares, and its courses each current.
    std::function<double(uint32_t service)> DureeDesParts;
    std::function<bool(uint32_t service, const std::function<bool()>& action)> ParcourirCours;
};
VOK_CROCHETS(CrochetsServicesRepartition, LierFils, PereDe, ParcourirFils, NombreDeFils, DureeDesParts,
             ParcourirCours);
CrochetsServicesRepartition& CrochetsDesServicesRepartition();

void InscrireTableServiceRepartition();
void DeclarerTableServicesRepartition(TNetBase& base);

TServiceRepartition* ServiceRepartitionCourant();
uint32_t NombreDeServicesRepartition();
bool ChercherServiceRepartitionDIdent(uint32_t ident);
uint32_t IdentServiceRepartition(uint32_t service);
uint32_t ServiceRepartitionDIdent(uint32_t ident);
bool ServiceRepartitionExiste(uint32_t service);
bool ExisteServiceRepartitionDIdent(uint32_t ident);

// ---- Changes ----------------------------------------------------------------------------------------

// The work record cleared: a father, not allocated, of the nameless discipline.
void InitialiserServiceRepartition();
bool AjouterServiceRepartitionCourant();
// A father (alone, its own father) or a son of `pere`, tied to it by a father-son relation; refused for a
// subject that does not exist or a son without a father. The new service is current.
bool CreerServiceRepartition(bool estPere, uint32_t pere, uint32_t matiere);
// A father's sons become stand-alone, a son leaves its father; its class and course relations go with it.
bool SupprimerServiceRepartitionCourant();
bool SupprimerServiceRepartition(uint32_t service);
// From the last entry to the first, the deleted leaving the list; true for an empty list.
bool SupprimerServicesRepartitionDeListe(TListeCardinaux& liste);
// Deletes the current service keeping its group whole: a group of one son left is dissolved, its son taking
// the head's teacher.
void RetirerServiceRepartitionCourant();
bool ModifierDisciplineServiceRepartitionCourant(uint32_t discipline);
bool ModifierProfesseurServiceRepartitionCourant(uint32_t professeur);
bool ModifierProfInitialServiceRepartitionCourant(uint32_t professeur);
// The teacher chosen for the listed fathers (0 or the placeholder teacher: none). Proposed, for each father
// and its sons: it becomes their teacher, locked, their wished teacher cleared; none leaves them not given,
// their wished teacher kept. Wished, for the father alone: it becomes its wished teacher and, unless the
// placeholder teacher, its teacher is cleared and it is not given. Refused in consultation mode; the base is
// marked modified; true when a service changed.
bool AffecterProfesseurServicesRepartition(const std::vector<uint32_t>& services, uint32_t professeur, bool propose);
// A son's change is passed on to its head. A duration that is not a finite number is refused.
bool ModifierDureeServiceRepartitionCourant(double duree);
void SauverIdentMaxServicesRepartition(int32_t base);
void RestaurerIdentMaxServicesRepartition(int32_t base);

// What a teacher's new discipline does: a service whose discipline came from its initial teacher is freed;
// a service without allocated teacher whose courses name no discipline takes the new one.
void LibererServiceDeDisciplineDuProf();
void ReprendreDisciplineDuProfInitial(uint32_t discipline);
void AppliquerDisciplineProfesseur(uint32_t professeur, uint32_t discipline);

// ---- Walks: each service current in turn, the next one noted first; the first true answer stops the walk
// and is its answer; the current service put back. With `fils`, the sons of each father walked as said.

// Every father, by initial teacher and rank.
bool ParcourirServicesRepartitionPeres(const std::function<bool()>& action);
// Fathers of the discipline by teacher, subject, longest first; with `fils` the sons' answer replaces the
// father's.
bool ParcourirServicesRepartitionDeDiscipline(uint32_t discipline, const std::function<bool()>& action, bool fils);
bool ParcourirServicesRepartitionDeDisciplineCourante(const std::function<bool()>& action, bool fils);
// Fathers allocated to the teacher, longest first; with `fils` the sons of a father that answered false.
bool ParcourirServicesRepartitionDeProfesseur(uint32_t professeur, const std::function<bool()>& action, bool fils);
bool ParcourirServicesRepartitionDeProfesseurCourant(const std::function<bool()>& action, bool fils);
// Fathers whose initial teacher is the teacher, by rank; sons as for the discipline.
bool ParcourirServicesRepartitionDeProfInitial(uint32_t professeur, const std::function<bool()>& action, bool fils);
bool ParcourirServicesRepartitionDeProfInitialCourant(const std::function<bool()>& action, bool fils);
// Every service, fathers and sons, of that initial teacher, by record number.
bool ParcourirServicesRepartitionAvecProfInitial(uint32_t professeur, const std::function<bool()>& action);
bool ParcourirServicesRepartitionAvecProfInitialCourant(const std::function<bool()>& action);
// Every service, fathers and sons, allocated to the teacher, by record number.
bool ParcourirServicesRepartitionAvecProfesseur(uint32_t professeur, const std::function<bool()>& action);
// The sons of the subject, then its fathers.
bool ParcourirServicesRepartitionDeMatiere(uint32_t matiere, const std::function<bool()>& action);
bool ParcourirServicesRepartitionDeMatiereCourante(const std::function<bool()>& action);
// The listed services from the last entry to the first; true for an empty list.
bool ParcourirServicesRepartitionDeListe(const TListeCardinaux& liste, const std::function<bool()>& action);
// From the key `poser` writes into the cleared work record, in the order of `index` while `dedans` holds.
bool ParcourirServicesRepartitionDepuisCle(int32_t index, const std::function<void(TServiceRepartition&)>& poser,
                                          const std::function<bool(const TServiceRepartition&)>& dedans,
                                          const std::function<bool()>& action);

// ---- Texts of the current service --------------------------------------------------------------------

std::string TexteEstPereServiceRepartitionCourant();
std::string TexteProfDeLaDisciplineServiceRepartitionCourant();
std::string TexteEstRattacheServiceRepartitionCourant();
std::string TexteDureeServiceRepartitionCourant();
// The key naming the state or the reason ("NonAttribue", "HSMaxProfAtteint"); empty outside the tables.
std::string TexteEtatServiceRepartition(uint8_t etat);
std::string TexteCauseEchecRepartition(uint8_t cause);
std::string TexteEtatServiceRepartitionCourant();
std::string TexteCauseEchecServiceRepartitionCourant();

// ---- Old single stream --------------------------------------------------------------------------------

void LireServicesRepartition(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// After every table of an old stream: the fathers' ranks made records, each son tied to its father.
void CorrigerPeresServicesRepartition();

// ---- Checks and dump ----------------------------------------------------------------------------------

bool VerifierServiceRepartitionCourant(bool reparer, bool signaler);
// The services, not heads with sons, of negative duration; a repair recomputes each from its shares (a head
// from its sons) and deletes what stays wrong.
bool VerifierDureesServicesRepartition(bool reparer, bool signaler);
bool VerifierTableServicesRepartition(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 EstPere, 4 ProfDeLaDiscipline, 5 NombreDeFils, 6 NumeroServicePere,
// 7 Discipline, 8 Professeur, 9 ProfInitial, 10 IndiceProfInitial, 11 Matiere, 12 DureeService, 13 EtatService,
// 14 CauseEchec, 15 EstRattache.
std::string TracerServiceRepartitionCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                            bool idents = false, bool recursif = false);
std::string TracerServiceRepartition(uint32_t service, uint64_t champs, const std::string& suffixe = "",
                                     int32_t indentation = 0, bool idents = false, bool recursif = false);
