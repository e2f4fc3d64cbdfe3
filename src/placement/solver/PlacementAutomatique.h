#pragma once

// The automatic placement: the extracted courses of the open base that have no place yet, most urgent
// first, each put at the best place its evaluation found, or left failed; two re-placing passes during
// the run and a final pass move placed courses to better places. It runs on the main thread, pumps the
// messages at every turn and polls the stop request that the dialogs set.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/moves/EtatCalcul.h"
#include "placement/solver/CrochetsCalcul.h"
#include "placement/solver/EtatSolveur.h"

#include <array>
#include <cstdint>
#include <functional>

struct TContextePlacement;

// The loop over the open base; without display (multi-calculation) no progress is shown.
void PlacementAutomatique(TContextePlacement& contexte, bool avecAffichage);

// What a run left: the extracted courses placed and still without a place.
struct TBilanPlacement {
    uint32_t Extraits = 0;
    uint32_t Places = 0;
    uint32_t NonPlaces = 0; // failed or unplaced
};
// The run of the calculation dialog: the current record of every table saved, the loop with display,
// the records put back. Answers the counts at the end.
TBilanPlacement LancerPlacementAutomatique(TContextePlacement& contexte);

// The course the next turn takes (0 for none): the most urgent extracted unplaced teaching course of the
// period, simple before complex at equal urgency, then in record order; sons and courses without
// duration never start a turn. The course table's position is put back.
uint32_t CoursSuivantAPlacer();

// Recounts the counters; with `initialiser` sets the thresholds of the re-placing passes, otherwise
// asks for a pass when the remaining courses fall under a threshold.
void MettreAJourCompteursCalcul(TCompteursCalcul& compteurs, bool initialiser);
// Whether a run has an extracted course to place (unplaced, or failed and tried again), the counters
// recounted; the thresholds of the re-placing passes stay.
bool CoursExtraitsAPlacer(TContextePlacement& contexte);
void AfficherAvancementCalcul(const TCompteursCalcul& compteurs);
// Every failed course of the period becomes unplaced, its failure reason cleared.
void ReinitialiserEchecs();
// No course of the period keeps the course that displaced it.
void OublierCoursDeposes();
// The final pass: courses moved to better places until a pass moves no placed course.
void ReplacerAuMeilleurEndroit(TContextePlacement& contexte, bool aussiLesPlaces = true);

// The weight of odd-duration courses (rank 9 of the placement weights) from the courses of the base:
// -70 below 10 % of normal simple and complex courses whose duration is not a whole number of hours, 0
// from 10 %; only while it is 0 or -70 and not chosen by hand.
int32_t ReglerCritereCoursImpair(int32_t poids);
void AjusterPoidsCoursImpairs(const TContextePlacement& contexte);
// The weight of odd courses was chosen by hand: AjusterPoidsCoursImpairs leaves it.

// After the fortnights changed or a base was opened: the annual occupancy of the main base rebuilt,
// every resource to update, every teaching course to evaluate again.
void ReevaluerApresChangementQuinzaine(TContextePlacement& contexte);
// Whether the course may start at the place: within its day and, with the main base's constraint set, open
// over its weeks.
bool CoursPeutEtrePlace(TContextePlacement& contexte, uint32_t cours, int32_t place);

void InscrirePlacementAutomatique(TContextePlacement& contexte);
