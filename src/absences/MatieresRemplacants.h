#pragma once

// The subjects potential substitutes may replace, given or taken away for lists of teachers, and the check of
// a teacher's priority-1 substitution hours. Giving subjects marks a teacher as a potential substitute. Every
// routine acts on the current base; the tables' current records are put back.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <vector>

// The 1-based positions in the subjects' name index of the teacher's subjects, sorted without duplicates
// (the list emptied first).
void PositionsMatieresDuRemplacant(uint32_t professeur, TListeCardinaux& positions);
// The teacher's relations whose subject is in the sorted list, deleted together.
void RetirerMatieresDuRemplacant(uint32_t professeur, const TListeCardinaux& matieres);
void RetirerMatieresDesRemplacants(const TListeCardinaux& professeurs, const TListeCardinaux& matieres);

// Every subject but the placeholder; pairs present already are left as they are.
void AffecterToutesLesMatieres(uint32_t professeur);
// Every relation of the teacher replaced by the subjects of his teaching courses.
void AffecterMatieresEnseignees(uint32_t professeur);
// Over a list of teachers, each then marked as potential substitute; `change` true when one was not. Always
// true (the operation ran).
bool AffecterToutesLesMatieresAuxRemplacants(const TListeCardinaux& professeurs, bool& change);
bool AffecterMatieresEnseigneesAuxRemplacants(const TListeCardinaux& professeurs, bool& change);
// Each chosen subject to each teacher, each teacher then marked (even with no subject chosen).
bool AffecterMatieresAuxRemplacants(const TListeCardinaux& professeurs, const std::vector<uint32_t>& matieres,
                                    bool& change);
// The teacher marked as potential substitute; true when he was not.
bool MarquerRemplacantPotentiel(uint32_t professeur);

// The subject records in name-index order, the placeholder left out.
std::vector<uint32_t> MatieresDansLOrdre();
// The subject at a 1-based position of the name index; 0 outside it.
uint32_t MatiereALaPosition(uint32_t position);

// Week by week (1 to 52 of the set), the places of the teacher's priority-1 slots meeting that week count
// his owed hours times the places per hour exactly; stops at the first week that does not. No week: true.
bool PrioriteUnComplete(uint32_t professeur, const TypeDomaineHebdomadaire& semaines);
