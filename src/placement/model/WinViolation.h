#pragma once

// The violations the timetable accepts through relaxations (table "VIOLATION"): one record per
// violated constraint instance, and the default violation whose presence says the tables are kept; and
// the courses taking part in them (table "RELATIONVIOLATIONCOURS"): one record per course of a violation,
// with its father course, an optional accomplice course and what the course adds to the violation week
// by week. A violation goes with its relations.
// Both violation tables are caches the violation manager rebuilds from the placed courses; found
// inconsistent, they are emptied rather than mended. Routines act on the current base.

#include "datafile/CadreTables.h"
#include "framework/time/Semaines.h"
#include "placement/model/Contraintes.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TViolation {
    int32_t Position;
    uint32_t Ident;
    CleViolation Cle;
    TypeDomaineHebdomadaire DomaineViole;
    QuantiteViolation QuantiteHebdo[52]; // weeks 1 to 52
    int32_t NbComplicesHebdo[52];        // each relation counts 1, 2 with an accomplice
    int32_t DebutDP;                     // places of the week when there is no half-board range
    int32_t NombrePlacesDP;
};
#pragma pack(pop)

constexpr uint32_t TailleViolation = 1340;

extern const cadre::Table TableViolation;

// Index 3: the whole key (unique); 4: Genre, Ressource, Diagnostic; 5: Diagnostic.
constexpr int32_t IndexViolationIdent = 1;
constexpr int32_t IndexViolationCle = 3;
constexpr int32_t IndexViolationRessource = 4;
constexpr int32_t IndexViolationDiagnostic = 5;

// Both tables, the deletion steps and uses of the resources and courses, the constraints' step.
void InscrireTablesViolations();

// Kinds of the subject-pair constraints, whose violations name the constraint record.
bool EstDiagnosticMatiere(uint32_t diagnostic);

// A base written before the tables were kept in this form: both load empty and the violation
// manager rebuilds them when it starts.
void DemanderReconstruction();
bool ReconstructionDemandee();
void OublierDemandeReconstruction();

TViolation* HandleViolations();
CleViolation CleViolationParDefaut();
void InitialiserArticleViolation(TViolation& violation);
bool CreerViolationParDefaut();
bool EstViolationParDefautCourante();
uint32_t ViolationParDefaut();
// Refused when the key's resource does not exist for its genre (genre 1 names none).
bool CreerViolation(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines, int32_t debutDP,
                    int32_t nombrePlacesDP);
// None of the three changes the default violation.
bool ModifierViolationCourante(const TViolation& violation);
bool ModifierQuantiteHebdoViolationCourante(const QuantiteViolation (&quantites)[52]);
bool ModifierNbComplicesHebdoViolationCourante(const int32_t (&nombres)[52]);
// The default violation goes only when forced; the relations go first.
bool SupprimerViolationCourante(bool forcer);
bool SupprimerToutesLesViolations();

uint32_t IdentViolation(uint32_t violation);
uint32_t ViolationDIdent(uint32_t ident);
bool ViolationExiste(uint32_t violation);
bool ExisteViolationDIdent(uint32_t ident);

// Walkers: each record made current, the numbers taken first; the first non-zero answer stops.
using TRoutineViolation = std::function<int32_t(uint32_t violation)>;
int32_t ParcourirViolations(int32_t index, const TRoutineViolation& routine);
int32_t ParcourirViolationsRessource(uint8_t genre, uint32_t ressource, const TRoutineViolation& routine);
// The current record of the genre's table.
int32_t ParcourirViolationsRessourceCourante(uint8_t genre, const TRoutineViolation& routine);
int32_t ParcourirViolationsContrainteMatiere(uint8_t genre, uint32_t contrainte, const TRoutineViolation& routine);
// The current subject-pair constraint; genres 2 and 3 only.
int32_t ParcourirViolationsContrainteMatiereCourante(uint8_t genre, const TRoutineViolation& routine);

bool VerifierViolations(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 key, 4 weeks, 5 half-board range.
constexpr uint64_t ChampsViolationTous = 0x3F;
std::string TracerViolationCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerViolation(uint32_t violation, uint64_t champs, const std::string& suffixe = "",
                            int32_t indentation = 0);

// ---- The courses of the violations ----------------------------------------------------------------

#pragma pack(push, 1)
// What a relation is given besides its course, violation and weeks, in the record's order.
struct TResteRelationViolation {
    uint32_t CompliceEsclave; // 0: none
    uint32_t PereCompliceEsclave;
    TypeDomaineHebdomadaire DomaineContribution;
    QuantiteViolation Contribution;
};
struct TRelationViolationCours {
    int32_t Position;
    uint32_t Ident;
    uint32_t Cours;
    uint32_t Violation;
    uint32_t CoursPere; // recomputed, never read from the file
    TypeDomaineHebdomadaire DomaineVioleSiCoursAbsent;
    TResteRelationViolation Reste;
};
#pragma pack(pop)
static_assert(sizeof(TResteRelationViolation) == 36);

constexpr uint32_t TailleRelationViolationCours = 52;

extern const cadre::Table TableRelationViolationCours;

constexpr int32_t IndexRelationViolation = 3;              // Violation
constexpr int32_t IndexRelationViolationCoursComplice = 4; // Violation, Cours, CompliceEsclave (unique)
constexpr int32_t IndexRelationCours = 5;                  // Cours, Violation
constexpr int32_t IndexRelationComplice = 6;               // CompliceEsclave, Violation
constexpr int32_t IndexRelationPere = 7;                   // CoursPere, Violation
constexpr int32_t IndexRelationPereComplice = 8;           // PereCompliceEsclave, Violation

TRelationViolationCours* HandleRelationsViolationCours();
void InitialiserRelationViolationCours(TRelationViolationCours& relation);
// The course, the violation and a named accomplice must exist.
bool CreerRelationViolationCours(uint32_t cours, uint32_t violation, const TypeDomaineHebdomadaire& semaines,
                                 const TResteRelationViolation& reste);
bool ModifierRelationViolationCoursCourante(const TRelationViolationCours& relation);
bool SupprimerRelationViolationCoursCourante();
uint32_t NombreRelationsViolationCours();

// The father of a course, the course itself when it is no son.
uint32_t PereDeCours(uint32_t cours);

using TRoutineRelationViolation = std::function<int32_t(uint32_t relation)>;
// The relations of the course, then those naming it as accomplice.
int32_t ParcourirRelationsCours(uint32_t cours, const TRoutineRelationViolation& routine);
int32_t ParcourirRelationsViolation(uint32_t violation, const TRoutineRelationViolation& routine);
int32_t ParcourirRelationsViolationCourante(const TRoutineRelationViolation& routine);

bool VerifierRelationsViolationCours(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 course, 4 accomplice, 5 violation, 6 contribution weeks,
// 7 weeks without the course.
constexpr uint64_t ChampsRelationViolationTous = 0xFF;
std::string TracerRelationViolationCoursCourante(uint64_t champs, const std::string& suffixe = "",
                                                 bool details = false, int32_t indentation = 0);
