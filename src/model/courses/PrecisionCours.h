#pragma once

// What one resource sees of a course: a teacher the groups, classes, class parts and rooms it takes,
// with the subject, weighting and alternation of its relation; a group, class, class part or room the
// teachers that take it. It follows from the course precisions ("PRECISION").

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/courses/RessourcesParGenre.h"

#include <cstdint>
#include <string>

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
// Every precision of the course deleted; without `garder` the teacher relations lose their own
// alternation, weighting, subject and group name.
void ReinitialiserPrecisionsDuCours(uint32_t cours, bool garder);
// 1 the course has precisions; 2 a teacher relation has data of its own; 4 it has a distribution mode.
uint32_t EtatPrecisionsDuCours(uint32_t cours);

void InstallerCrochetsPrecisionCours();
