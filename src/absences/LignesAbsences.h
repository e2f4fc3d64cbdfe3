#pragma once

// The rows of the absence list: under each absence of a teacher (an absence row, its own LigneAbsence), one
// course row per occurrence of a course the absence touches, in place order; and the questions the list and
// its print ask of a row: who replaces it and in which subject, whether every touched course is properly
// replaced, and the change of the subject the substitutes teach. A temporary table held by the caller's
// variable; every routine keeps the position of the row table and of the tables it moves.

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/InfosAbsences.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TAssociationCardinalDomaine;

#pragma pack(push, 1)
struct TLigneAbsence {
    uint8_t Deploye;    // an absence row whose course rows are shown
    uint8_t Visible;    // absence rows are created visible, course rows hidden
    uint8_t AvecDetail; // an absence row that has course rows
    uint32_t Professeur;
    uint32_t RangProfesseur; // position of the teacher in the teachers' name index
    int32_t PlaceDebut;      // calendar places: the absence's bounds, or the occurrence's
    int32_t PlaceFin;
    uint32_t LigneAbsence; // record number of the row's absence row
    uint32_t Motif;
    uint32_t Duree; // places the absence takes: the occurrence's, or the sum over the absence's course rows
    uint32_t Absence;
    uint8_t AvecRemplacant;
    uint32_t Cours;                    // course rows
    TypeDomaineHebdomadaire Semaine;   // course rows: the occurrence's one week
    uint32_t NonAssurees;              // of Duree, the places no substitute teacher covers (the same sums)
    uint8_t Reserve[1];
};
#pragma pack(pop)
static_assert(sizeof(TLigneAbsence) == 52);

// Index 1 (unique): Visible descending, RangProfesseur, LigneAbsence, AvecDetail descending, PlaceDebut, Cours;
// 2 and 3: RangProfesseur, LigneAbsence, AvecDetail descending, PlaceDebut; 4: LigneAbsence, PlaceDebut.
constexpr int32_t IndexLignesAffichees = 1, IndexLignesParProfesseur = 2, IndexLignesParProfesseurBis = 3,
                  IndexLignesDeLAbsence = 4;

// Bits of RemplacantsDeLaLigne.
namespace IndicateursRemplacants {
constexpr uint8_t Differents = 1, Maintenu = 2, Permanence = 4;
}

// The caller's variable holds the table (nil: none).
void CreerTableLignesAbsences(TLigneAbsence*& table);
void LibererTableLignesAbsences(TLigneAbsence*& table);
inline bool EstLigneAbsence(const TLigneAbsence& ligne, uint32_t numero) { return ligne.LigneAbsence == numero; }

// The current absence (a teacher's): its row, then a row per occurrence of a course of status 0 it touches.
void AjouterLignesAbsence(TLigneAbsence* table);
// The current absence's row, its number (0 when the teacher's absence could not be added).
uint32_t AjouterLigneAbsence(TLigneAbsence* table);
// The current course's occurrence under the absence row; none for a father course or a public holiday.
void AjouterLigneCours(TLigneAbsence* table, uint32_t ligneAbsence, const TInfosCoursSurAbsence& infos,
                       uint32_t absence);

// The rows of the absence row in place order, the row current in the table; the first non-zero answer stops
// the walk and is answered.
using TRoutineLigneAbsence = std::function<int32_t(uint32_t ligne)>;
int32_t ParcourirLignesDeLAbsence(TLigneAbsence* table, uint32_t ligneAbsence, bool avecLigneAbsence,
                                  bool seulementRemplacees, const TRoutineLigneAbsence& routine);

// The substitute teachers of the row, ascending; an absence row unites its course rows' and says when they
// differ. True when there is one.
bool RemplacantsDeLaLigne(TLigneAbsence* table, uint32_t ligne, std::vector<uint32_t>& liste, uint8_t& indicateurs);
bool LigneRemplacee(TLigneAbsence* table, uint32_t ligne);
// The subjects the substitutes teach there, ascending; `different` when two course rows disagree.
bool MatieresDesRemplacants(TLigneAbsence* table, uint32_t ligne, std::vector<uint32_t>& liste, bool& different);
std::string TexteRemplacants(TLigneAbsence* table, uint32_t ligne);
std::string TexteMatieres(TLigneAbsence* table, uint32_t ligne);
// The rows of every absence of the teacher, by first place (absence rows visible, course rows hidden).
void AjouterLignesAbsencesDuProfesseur(TLigneAbsence* table, uint32_t professeur);
// "2h30": the hours of a row as the absences grid's list writes them.
std::string TexteDureeLigneAbsence(uint32_t places);

// Every substitute of the course in the weeks (reduced courses left out) keeps its classes and parts, lies
// within its weeks and span, and none overlaps another.
bool RemplacementCoherent(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
bool LigneRemplaceeCoherente(TLigneAbsence* table, uint32_t ligne);

// The substitutes of the row (or of each substituted course row of an absence row) given the subject.
void ChangerMatiereRemplacants(TLigneAbsence* table, uint32_t ligne, uint32_t matiere);
// The substitute courses of the row, or of every substituted course row of its absence row, into `liste`
// (ascending, once) with the rows' weeks united per course.
void SemainesDesRemplacements(TLigneAbsence* table, uint32_t ligne, bool toutesLesLignes, std::vector<uint32_t>& liste,
                              TAssociationCardinalDomaine& semainesParCours);
// (teacher, substitute course, subject) of the row's course over its week, mode 1.
std::vector<TEmploiDuTempsParSemaine::TRemplacant> SubstitutsDeLaLigne(TLigneAbsence* table, uint32_t ligne);
