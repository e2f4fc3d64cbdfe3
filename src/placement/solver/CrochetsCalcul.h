#pragma once

// The run's hooks, which the units built after it fill, and the time its solver pass has taken: the failure
// solver reads them too, so they sit below both.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>

// What the run asks of the units built after it. Each member is filled by the unit named beside it;
// until then the run goes on with the answer written beside the member.
struct CrochetsCalcul {
    // The failure solver for the course at the depth given (0: every failure of the calculation): true when it
    // placed them. Filled by the solver's own unit; kept as a hook because the automatic run's tests put here a
    // solver that throws, or one that counts the calls and checks the run's state at each.
    // Empty: the failure stands.
    std::function<bool(uint32_t cours, int32_t profondeur)> ResoudreEchecs;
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
};
VOK_CROCHETS(CrochetsCalcul, ResoudreEchecs, FicheCalculEnCours, PasseResoluteur, PhaseOptimisation, AfficherCompteurs,
             JaugeCoursNonPlaces, AppliquerToutesLesAbsences, CritereCoursImpairMultiCalcul, EffacerTempsRestant);
CrochetsCalcul& CrochetsDuCalcul();

// The 300,000 ms of the current solver pass are over (the pass started at `DebutPasseResoluteur`).
struct TEtatCalcul;
bool ResolutionEcoulee(const TEtatCalcul& calcul);
// Whether the run is stopped: by the stop button, or by the pass's time while the calculation window is
// open (the time then stops it).
bool ResolutionInterrompue(TEtatCalcul& calcul);
// The run's clock: milliseconds of a monotonic clock (a test sets its own).
std::function<uint64_t()>& CompteurTicks();
// The milliseconds of the run's clock, 0 without it.
uint64_t TicksCalcul();
