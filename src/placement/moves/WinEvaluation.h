#pragma once

// The evaluation of a course: the value of every place of the week under the active
// constraints and, from it, the course's best place with its week kind and weeks, its number of
// possible places and its urgency (NonUrgence, smaller is more urgent). The automatic run orders the
// courses by urgency and places each at its best place; the solvers, the grids and the search windows
// call the same evaluation.

#include "framework/time/Semaines.h"
#include "model/records/Cours.h"
#include "placement/model/ParametresEvaluation.h"
#include "placement/model/TypesDiagnostics.h"

#include <cstdint>

namespace ModeEvaluationCours {
// 0 normal; 2 the run's second chance: only places above twice the course's urgency are candidates;
// any other mode computes the per-place values only.
constexpr int32_t Normal = 0, Bousculement = 2;
}

struct TContextePlacementDeplacements;
struct TListeReevaluation;

// What an evaluation reads of its course, copied once at its entry and handed down read only: the walks
// below read other records into the table's work record, and the evaluation reads nothing of its course
// there again. What the caller changed in the work record and did not write is in the copy.
struct TVueCours {
    TCours Article;
    uint32_t Numero;
    uint32_t Place;
    uint32_t Duree;
    uint32_t Matiere;
    uint32_t Pere; // a son's father, 0 otherwise
    uint8_t Etat;
    uint8_t Periode;
    uint8_t Parente;
    uint8_t Statut;
    bool FilsVolatiles;

    TVueCours(const TCours& article, uint32_t numero);
};

// False, the record untouched, for a course of zero duration or not of normal teaching. The course is
// left the current record, but by an evaluation of the values alone (a mode other than Normal and
// Bousculement), which leaves the work record where its walks did. The passes hand their context; the windows and commands the one installed.
bool EvaluerPlacesCours(TContextePlacementDeplacements& contexte, uint32_t cours, int32_t mode, bool avecDiagnostics,
                        const TypeDomaineHebdomadaire& semaines, TypeDiagnostics typesIgnores);
// The same for the course read just before (current, `vue` made from it): nothing read again at the entry.
bool EvaluerPlacesCoursLu(TContextePlacementDeplacements& contexte, const TVueCours& vue, int32_t mode,
                          bool avecDiagnostics, const TypeDomaineHebdomadaire& semaines, TypeDiagnostics typesIgnores);
bool EvaluerPlacesCoursSemaines(TContextePlacementDeplacements& contexte, uint32_t cours,
                                const TypeDomaineHebdomadaire& semaines);
// What an evaluation does after its values, for one that replays another's (the course current): leaving the
// list of courses to evaluate again when made over every week it may take; and whether its best place without
// weeks sends the failed or unplaced course to no place.
void RetirerCoursEvalueDeLaListe(TContextePlacementDeplacements& contexte, const TCours& c, int32_t mode,
                                 TypeDiagnostics typesIgnores, const TypeDomaineHebdomadaire& semaines);
bool EvaluationSansSemainesAMeilleurePlace(const TCours& c);
// The effective weeks of the course within the weeks, limited to the calculation weeks; the course is left current.
TypeDomaineHebdomadaire SemainesEffectivesCalcul(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                 bool modeCalcul);
// The same of a course already read.
TypeDomaineHebdomadaire SemainesEffectivesCalcul(const TCours& article, const TypeDomaineHebdomadaire& semaines,
                                                 bool modeCalcul);
// When the current course waited in the re-evaluation list: taken off it and evaluated.
void EvaluerSiEnAttente();
// The default evaluation: a father with volatile sons is evaluated with their mark off, as they stand.
void ReevaluerCours(TContextePlacementDeplacements& contexte, uint32_t cours);

// The re-evaluation list evaluates its courses with ReevaluerCours.
void InscrireEvaluation(TListeReevaluation& liste);

// While one lives (the optimiser's run), the evaluations keep the figures w and k below per course and
// weeks, and make them again only once a table they read has changed. They may nest.
// The count of keepers alive is the placement context's (TEvaluationPartagee::GardesFigures).
class TGardeFiguresEvaluation {
public:
    explicit TGardeFiguresEvaluation(TContextePlacementDeplacements& contexte);
    ~TGardeFiguresEvaluation();
    TGardeFiguresEvaluation(const TGardeFiguresEvaluation&) = delete;
    TGardeFiguresEvaluation& operator=(const TGardeFiguresEvaluation&) = delete;

private:
    TContextePlacementDeplacements& FContexte;
};

// The two figures of the current course over the weeks: w, the relations of its resources (groups left
// out; summed over the sons of a father), and k, the largest weighted count of the courses of its
// classes that share a subject-pair constraint with it (the largest over the sons of a father).
int32_t PoidsRessourcesCours(TContextePlacementDeplacements& contexte, const TypeDomaineHebdomadaire& semaines);
int32_t PoidsCoursLies(TContextePlacementDeplacements& contexte, const TypeDomaineHebdomadaire& semaines);

