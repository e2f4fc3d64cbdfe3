#pragma once

// The courses taking part in the accepted violations (table "RELATIONVIOLATIONCOURS"): one record
// per course of a violation, with its father course, an optional accomplice course and what the
// course adds to the violation week by week. Routines act on the current base.

#include "datafile/CadreTables.h"
#include "framework/time/Semaines.h"
#include "placement/model/Contraintes.h"

#include <cstdint>
#include <functional>
#include <string>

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
int32_t ParcourirRelationsCoursCourant(const TRoutineRelationViolation& routine);
int32_t ParcourirRelationsViolation(uint32_t violation, const TRoutineRelationViolation& routine);
int32_t ParcourirRelationsViolationCourante(const TRoutineRelationViolation& routine);

bool VerifierRelationsViolationCours(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 course, 4 accomplice, 5 violation, 6 contribution weeks,
// 7 weeks without the course.
constexpr uint64_t ChampsRelationViolationTous = 0xFF;
std::string TracerRelationViolationCoursCourante(uint64_t champs, const std::string& suffixe = "",
                                                 bool details = false, int32_t indentation = 0);
