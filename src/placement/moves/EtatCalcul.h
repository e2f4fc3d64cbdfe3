#pragma once

// The state of the automatic run that the units placing and evaluating courses read as well: its stop
// request, its flags and the start of its solver pass.

#include <cstdint>

// The state of a run, one per base in its placement context.
struct TEtatCalcul {
    // A dialog asked to stop; whoever answers it clears it.
    bool DemandeArretCalcul = false;
    // The user confirmed the interruption: the run ends at its next turn.
    bool CalculInterrompu = false;
    // Stop after the first failure ("Arrêter au premier échec"), and the depth handed to the failure
    // solver after each failure (2 for "Résoudre les échecs (2 passes)", 0 for none). Per base: the
    // dialog sets them for the open base.
    bool ArretSurPremierEchec = false;
    int32_t NiveauResolutionIntegree = 0;
    // A run is under way (its loop, its passes and its end step).
    bool EnCours = false;
    // Counts the runs, so that what is kept for one run is not taken for the next's.
    uint64_t NumeroCalcul = 0;
    // A failure solving inside the run left the placement statistics to the run's end.
    bool StatistiquesAReprendre = false;
    // The placed courses whose best place moved are gathered into the list of courses to re-place.
    bool CollecteCoursAReplacer = false;
    // A multi-calculation drives the run: no display, no stop after a failure.
    bool MultiCalcul = false;
    // The tick at which the current solver pass started.
    uint64_t DebutPasseResoluteur = 0;
    // The final pass also moves the courses placed before the run (off while the unplaced-courses window
    // places its own courses).
    bool PasseFinaleAussiLesPlaces = true;
};
