#pragma once

// The subjects a student takes, each at a rank among the student's subjects (1 to 12). A student
// takes a subject once; ranks are not renumbered when a relation goes.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationMatiereEleve {
    VOK_MEMBRES_TETE;
    uint32_t Matiere;
    uint32_t Eleve;
    uint32_t Ordre;
};
#pragma pack(pop)

extern const cadre::Table TableRelationMatiereEleve;

constexpr uint32_t RangMaxMatiereEleve = 12;

// The table, its old-format reader, and its steps of the deletions of students and subjects.
void InscrireTableRelationsMatiereEleve();
void DeclarerTableRelationMatiereEleve(TNetBase& base);

// ---- Seeks ----
bool ChercherRelationMatiereEleve(uint32_t eleve, uint32_t matiere);
bool ChercherRelationMatiereEleveParOrdre(uint32_t eleve, uint32_t ordre);
// The current relation kept.
bool ExisteRelationMatiereEleve(uint32_t eleve, uint32_t matiere);
uint32_t NombreMatieresDeEleve(uint32_t eleve);
// The subject the student holds at the rank; 0 when none.
uint32_t MatiereDeEleveAuRang(uint32_t eleve, uint32_t ordre);

// ---- Edits ----
bool AjouterRelationMatiereEleveCourante();
// Refused, nothing pushed, for a subject that is not a real subject or an unknown student; refused
// when the student already takes the subject.
bool CreerRelationMatiereEleve(uint32_t matiere, uint32_t eleve, uint32_t ordre);
// Puts the subject at the rank, the subjects from that rank on each moved one rank down until a free
// rank. Refused, nothing changed, when the subject is not real, the student unknown, the rank outside
// 1 to 12, or every rank from it to 12 is taken; fails at the first shift when the student already
// takes the subject. True when the last step created a relation.
bool PlacerMatiereEleve(uint32_t matiere, uint32_t eleve, uint32_t ordre);
bool ModifierMatiereRelationMatiereEleveCourante(uint32_t matiere);
bool SupprimerRelationMatiereEleveCourante(bool forcer);
// For the walks: deletes the current relation; 0.
int32_t RetirerRelationMatiereEleveCourante();
void SupprimerRelationMatiereEleve(uint32_t matiere, uint32_t eleve);

// ---- Walks: each relation current in turn until the routine answers true ----
// The student's subjects in rank order, the subject table on each subject.
bool ParcourirMatieresDeEleve(uint32_t eleve, const std::function<bool()>& routine);
// The subject's students, the student table on each student.
bool ParcourirElevesDeMatiere(uint32_t matiere, const std::function<bool()>& routine);

// ---- Check and dump ----
bool VerifierRelationsMatiereEleve(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Matiere, 4 Eleve, 5 Ordre.
std::string TracerRelationMatiereEleveCourante(
    uint64_t champs, const std::string& suffixe = "", bool recursif = false, int32_t indentation = 0);

// ---- Old formats ----
// Before 10: 12-byte records of older subject and student numbers and the rank.
void LireRelationsMatiereEleveBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
