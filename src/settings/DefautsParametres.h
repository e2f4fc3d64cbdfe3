#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Putting every parameter of the current base back to its defaults, area by area in a fixed order. Each
// unit that owns an area registers its routine at start under the area's step; a unit not built yet has
// no routine and its step does nothing.
enum class EtapeDefautsParametres : uint8_t {
    SaisieDureesEnMinutes = 1,  // duration entry in minutes switched on
    TablesParPlace,             // the per-place tables of the base opening released
    ParametresEtablissement,    // establishment and grid parameters
    RemplacementRessources,     // the two resource-replacement defaults
    RessourceListeCours,        // the current course list resource forgotten
    DatesAnneeScolaire,         // school year from today's date
    CalendrierAbsences,         // the absence calendar from the school year
    FrequencesCours,            // the two course-frequency areas
    CoutsStructures,            // forecast structure costs
    PausesSites,                // break settings of the sites
    ConversionsEtAffichages,    // hours to places, course transformations, planning ranges, block choices,
                                // consultation modes
    DureesParametres2,          // two durations of the second parameter record
    PreferencesAffichage,       // display preferences record
    Courrier,                   // the letter flag
};
constexpr int NombreEtapesDefautsParametres = 14;

void InscrireDefautParametres(EtapeDefautsParametres etape, std::function<void()> routine);
size_t NombreDefautsParametres(EtapeDefautsParametres etape);
// The routines of a step, for a test to put its own in place for its time (TInstallationCrochet).
std::vector<std::function<void()>>& RoutinesDefautsParametres(EtapeDefautsParametres etape);
// Runs every step in order, each step's routines in the order they were registered.
void InitialiserParametresParDefaut();

// Step 10 for N places in a day: pauses off at 1, N / 2 and N - 1, the fourth switch off with 0, and at
// most N - 1 changes of site (3 outside 1 to 4 places).
void DefautsPausesSites(int32_t placesParJour);

// The settings' own steps: durations in minutes, the establishment and grid parameters, the sites' breaks
// (for the places of a day of the grid just reset) and the consultation modes.
void InscrireDefautsParametresDesReglages();
