#pragma once

// The state of the one road that lives across its calls (a father placing its sons, the course whose
// overlap is analysed), held by the placement's context.

#include <cstdint>

// The placement's state that lives across calls.
struct TEtatPlacementCours {
    bool PlacementParPere = false;
    // While a father places its sons: its place before and after (a son's place is an offset from it).
    uint32_t PlacePereAvant = 0, PlacePereApres = 0;
    bool ReinitialiserFamilleDeplaces = false;
    uint8_t ModeDeplacement = 0;
    uint32_t CoursEnPlacement = 0; // the course whose overlap is analysed
    // A placement puts the courses sharing students with the course on the re-evaluation list (off
    // while volatile arrangements are tried).
    bool MajCoursVoisins = true;
};
TEtatPlacementCours& EtatPlacementCours();
