#pragma once

// The automatic placement: the extracted courses of the open base that have no place yet, most urgent
// first, each put at the best place its evaluation found, or left failed; two re-placing passes during
// the run and a final pass move placed courses to better places. It runs on the main thread, pumps the
// messages at every turn and polls the stop request that the dialogs set.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/moves/EtatCalcul.h"
#include "placement/solver/EtatSolveur.h"

#include <array>
#include <cstdint>
#include <functional>

struct TContextePlacement;


// What the run asks of the units built after it. Each member is filled by the unit named beside it;
// until then the run goes on with the answer written beside the member.
struct CrochetsCalcul {
    // The failure solver for the current course at the depth given: true when it placed the course.
    // Empty: the failure stands.
    std::function<bool(int32_t profondeur)> ResoudreEchecs;
    // The calculation dialog shows and runs the calculation. Empty: no dialog.
    std::function<bool()> FicheCalculEnCours;
    VOK_PAR_INTERFACE(FicheCalculEnCours, "placement/ui/FicCalcu", "le dialogue du calcul");
    // The dialog's solver pass and final phase shown on and off, and its counters. Empty: nothing shown.
    std::function<void(bool)> PasseResoluteur;
    VOK_PAR_INTERFACE(PasseResoluteur, "placement/ui/FicCalcu", "le dialogue du calcul");
    std::function<void(bool)> PhaseOptimisation;
    VOK_PAR_INTERFACE(PhaseOptimisation, "placement/ui/FicCalcu", "le dialogue du calcul");
    std::function<void()> AfficherCompteurs;
    VOK_PAR_INTERFACE(AfficherCompteurs, "placement/ui/FicCalcu", "le dialogue du calcul");
    // The gauge of the unplaced-courses window, in per cent. Empty: no window.
    std::function<void(int32_t pourcentage)> JaugeCoursNonPlaces;
    VOK_PAR_INTERFACE(JaugeCoursNonPlaces, "placement/ui/FicCrsNP", "la fenêtre des cours non placés");
    // Every absence applied again to the weekly timetable. Empty: no absences.
    std::function<void()> AppliquerToutesLesAbsences;
    // The multi-calculation's criterion of odd courses (its start and end) takes the value given.
    std::function<void(int32_t valeur)> CritereCoursImpairMultiCalcul;
    // A stop confirmed during a multi-calculation empties its remaining time. Empty: nothing shown.
    std::function<void()> EffacerTempsRestant;
    VOK_PAR_INTERFACE(EffacerTempsRestant, "placement/ui/FicMCalc", "l'interface (FicMCalc)");
    // Milliseconds of a monotonic clock; tests put their own.
    std::function<uint64_t()> CompteurTicks;
};
VOK_CROCHETS(CrochetsCalcul, ResoudreEchecs, FicheCalculEnCours, PasseResoluteur, PhaseOptimisation,
             AfficherCompteurs, JaugeCoursNonPlaces, AppliquerToutesLesAbsences, CritereCoursImpairMultiCalcul,
             EffacerTempsRestant, CompteurTicks);
CrochetsCalcul& CrochetsDuCalcul();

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
void MettreAJourCompteursCalcul(bool initialiser);
// Whether a run has an extracted course to place (unplaced, or failed and tried again), the counters
// recounted; the thresholds of the re-placing passes stay.
bool CoursExtraitsAPlacer();
void AfficherAvancementCalcul();
// Every failed course of the period becomes unplaced, its failure reason cleared.
void ReinitialiserEchecs();
// No course of the period keeps the course that displaced it.
void OublierCoursDeposes();
// The final pass: courses moved to better places until a pass moves no placed course.
void ReplacerAuMeilleurEndroit(TContextePlacement& contexte, bool aussiLesPlaces = true);
// The 300,000 ms of the current solver pass are over.
bool ResolutionEcoulee();

// The weight of odd-duration courses (rank 9 of the placement weights) from the courses of the base:
// -70 below 10 % of normal simple and complex courses whose duration is not a whole number of hours, 0
// from 10 %; only while it is 0 or -70 and not chosen by hand.
int32_t ReglerCritereCoursImpair(int32_t poids);
void AjusterPoidsCoursImpairs();
// The weight of odd courses was chosen by hand: AjusterPoidsCoursImpairs leaves it.
bool& CritereCoursImpairManuel();

// After the fortnights changed or a base was opened: the annual occupancy of the main base rebuilt,
// every resource to update, every teaching course to evaluate again.
void ReevaluerApresChangementQuinzaine();

void InscrirePlacementAutomatique();
