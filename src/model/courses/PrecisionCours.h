#pragma once

// What one resource sees of a course: a teacher the groups, classes, class parts and rooms it takes,
// with the subject, weighting and alternation of its relation; a group, class, class part or room the
// teachers that take it. It follows from the course precisions ("PRECISION").

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/records/RessourcesParGenre.h"

#include <cstdint>
#include <string>
#include <vector>

class TArrayOfCardinal;
class TTableauIndices;

struct TPrecisionCours {
    RessourcesParGenre Ressources;
    TListeCardinaux Matieres;
    TListeCardinaux Ponderations;
    // Without the course's automatic alternation.
    TListeCardinaux Alternances;
    TListeCardinaux Sites;
    TListeCardinaux Libelles;
    std::string NomGroupe; // the teacher relation's, never a son course's
    bool EstPrecise = false; // the share differs from the whole course because of a precision
};

// What a share collects.
namespace PartCours {
constexpr uint8_t Professeurs = 0, Groupes = 1, Eleves = 2, Salles = 3, Matieres = 4, Ponderations = 5,
                  Alternances = 6, Sites = 7, Libelles = 8;
}

// A teacher's share of a course over the weeks: the groups, classes and parts it teaches, its rooms, its
// subject and weighting (0 when none).
struct TPartProfesseur {
    std::vector<std::pair<uint8_t, uint32_t>> Eleves;
    std::vector<uint32_t> Salles;
    uint32_t Matiere = 0;
    uint32_t Ponderation = 0;
};
TPartProfesseur PartDuProfesseurAuCours(uint32_t cours, uint32_t professeur, const TypeDomaineHebdomadaire& semaines);

void InitialiserPrecisionCours(TPrecisionCours& p);
void LibererPrecisionCours(TPrecisionCours& p);

// Frees the record at the end of a scope.
struct PrecisionCoursLocale {
    TPrecisionCours p;
    PrecisionCoursLocale() { InitialiserPrecisionCours(p); }
    ~PrecisionCoursLocale() { LibererPrecisionCours(p); }
    PrecisionCoursLocale(const PrecisionCoursLocale&) = delete;
    PrecisionCoursLocale& operator=(const PrecisionCoursLocale&) = delete;
};

// The share of the course seen from the resource over the weeks, added to the record (initialised
// first with `reinitialiser`). Unknown records give an empty share.
void ListerRessourcesPrecisionCours(uint8_t part, uint32_t cours, uint32_t ressource, bool reinitialiser,
                                    TPrecisionCours& p, const TypeDomaineHebdomadaire& semaines, uint8_t genre);
// The same from a relation's resource in its course (the record initialised).
void ListerRessourcesPrecisionRelation(uint8_t part, uint32_t relation, const TypeDomaineHebdomadaire& semaines,
                                       TPrecisionCours& p);
void ListerRessourcesPrecisionRelationCourante(uint8_t part, const TypeDomaineHebdomadaire& semaines,
                                               TPrecisionCours& p, bool reinitialiser);

// The course's automatic alternation (0 when its potential weeks are the whole year).
uint32_t AlternanceAutomatiqueDuCours(uint32_t cours);

// Moves the precisions of a relation to another (rewritten with `mettreAJour`, copied otherwise), or
// deletes them without a new relation and with `mettreAJour`.
void ReporterPrecisionsDeRelation(uint32_t relation, uint32_t nouvelle, bool mettreAJour);
// The same for the precisions of a resource in a course, those of one teacher only when given; a room
// of several occurrences keeps as many as the course still uses.
void ReporterPrecisionsDeRessource(uint8_t genre, uint32_t ressource, uint32_t professeur, bool mettreAJour,
                                   uint32_t cours, uint32_t nouvelle);
// The precisions of merged courses carried over to the new course, each on the relation of the same teacher
// there; one without that teacher, or already held, is left.
void ReporterPrecisionsCoursFusionnes(const std::vector<uint32_t>& fusionnes, uint32_t cours);
// Every precision of the course deleted; without `garder` the teacher relations lose their own
// alternation, weighting, subject and group name.
void ReinitialiserPrecisionsDuCours(uint32_t cours, bool garder);
// 1 the course has precisions; 2 a teacher relation has data of its own; 4 it has a distribution mode.
uint32_t EtatPrecisionsDuCours(uint32_t cours);

// The share seen from a student: its first class part in the course (or in a son of it) over the
// weeks, else its class when that is; otherwise the record is only cleared.
void ListerRessourcesPrecisionEleve(uint32_t eleve, uint8_t part, uint32_t cours, TPrecisionCours& p,
                                    const TypeDomaineHebdomadaire& semaines);
// The first subject of the share seen from the resource; 0 when it has none.
uint32_t MatiereVueDeRessource(uint32_t cours, uint8_t genre, uint32_t ressource,
                               const TypeDomaineHebdomadaire& semaines);
// The subjects taught in the current course added to the array (once each); their number.
int32_t MatieresDesProfesseursDuCoursCourant(TArrayOfCardinal& matieres);
// The current subject record is one of them (always for a son course).
bool MatiereDuCoursParmiCellesDesProfesseurs();

// ---- Classes and class parts inside the groups of courses ---------------------------------------------
// Bit 2: the class or part stands inside a group of one of the courses over the weeks; bit 1: outside
// every group of one of them. `groupe` is the group when one group only holds it, else 0. Other genres
// answer 1.
uint32_t RessourceDansUnGroupeDesCours(uint8_t genre, uint32_t ressource, const TListeCardinaux& cours,
                                       uint32_t& groupe, const TypeDomaineHebdomadaire& semaines);
bool RessourceDansUnGroupe(uint8_t genre, uint32_t ressource, uint32_t cours, uint32_t& groupe,
                           const TypeDomaineHebdomadaire& semaines);
bool RessourceDuCoursDansSemaines(uint8_t genre, uint32_t ressource, uint32_t cours,
                                  const TypeDomaineHebdomadaire& semaines);
// The resources of the course (emptied first) without the classes and parts of its groups; a son keeps
// only its father's groups, the others going to `autresGroupes` when given.
void RessourcesDuCoursHorsGroupesDuPere(uint32_t cours, RessourcesParGenre& ressources,
                                        TListeCardinaux* autresGroupes);
// Bit g: genre g has a resource in one of the courses, as above.
uint8_t GenresPresentsDansCours(const TListeCardinaux& cours);
// The relations of the genre (class or part) of the course whose resource stands inside a group of it.
void RelationsDeGenreDansUnGroupe(uint32_t cours, uint8_t genre, TTableauIndices& relations,
                                  const TypeDomaineHebdomadaire& semaines);

// ---- Precisions of a teacher relation ------------------------------------------------------------------
// A copy of the current precision for the relation and course (callback of the relation walk).
bool CopierPrecisionVersRelation(uint32_t relation, uint32_t cours);
namespace DrapeauPrecisionsRelation {
constexpr uint32_t ExclureEleves = 4, SansSalles = 8, MatiereSansNom = 0x10, PonderationParDefaut = 0x20,
                   AlternanceParDefaut = 0x40;
}
void AppliquerPrecisionsRelation(uint32_t cours, uint32_t professeur, uint32_t drapeaux);

// ---- The sons of a father --------------------------------------------------------------------------------
// For the current son: the sons of its father taught by its first teacher agree with it (false without
// a teacher).
bool FilsMemeMatiere();
bool FilsMemeAlternance();
bool FilsMemePonderation();
// Every one of them has the room (`avec`), or none has.
bool FilsMemesSalles(uint32_t salle, bool avec);
// For the current father: the sons of one of its teachers differ in subject, weighting or rooms.
bool FilsDifferents();
// The current son's subject, alternation or weighting given to its first teacher's relation to the
// father; the room as a precision of that relation (`avec`) or taken from it.
bool MatiereDuFilsVersRelation();
bool AlternanceDuFilsVersRelation();
bool PonderationDuFilsVersRelation();
bool SalleDuFilsVersPrecision(uint32_t salle, bool avec);

// The group name of the only teacher of the current simple or father course emptied unless it is the
// course's GEP group name.
void EffacerNomGroupeNonGEP();

void InstallerCrochetsPrecisionCours();
