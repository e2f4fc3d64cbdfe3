#pragma once

// The failure search with a memory: the courses left to place form a pool; each step takes one, puts it at a
// free place or at the start whose courses in the way cost least to eject (among them the lessons of its
// subject that its class's day rule leaves no room beside; a weight per course that grows
// with each ejection, a course just placed not ejected again, a course not sent back to the start it just
// left), and the ejected courses join the pool. The course only goes where its evaluation admits it, so no
// hard constraint is broken; the best state met (fewest courses left) is the one kept. Stalled under its bound
// on the courses in a start's way, it may go on once under a deeper one, then under a wide one.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <vector>

struct TContextePlacement;

struct TOptionsEjections {
    // Steps in a row that leave no fewer courses to place than the best state met: the search ends.
    uint32_t PasSansProgres = 3000;
    // Steps during which a course just placed may not be ejected.
    uint32_t Tabou = 12;
    // The starts tried per step, least costly first.
    uint32_t EssaisParPas = 8;
    // At most this many courses in a start's way.
    uint32_t GenantsMax = 3;
    // Once the search stalls under that bound, it goes on with this one (0 or no more: it ends).
    uint32_t GenantsApprofondis = 0;
    // Stalled under that one too, rounds from the best state met under a wide bound (a course of many classes
    // meets their whole-class lessons at every start): a quarter of this one, doubled each round up to it; 0
    // none. Of those starts, the one whose ejected courses least often fail to find a free place at once is
    // taken, each giving the search its steps without progress afresh, at most `DepartsLarges` a round.
    uint32_t GenantsLarges = 0;
    uint32_t ToursLarges = 8;
    uint32_t DepartsLarges = 8;
    // The level of the accomplices taken out of a start that the courses' constraints still refuse (1 by
    // place, 2 by day); 0 none.
    uint8_t NiveauComplices = 0;
    uint64_t Graine = 2026;
    // Each step, with the courses still to place: where the solver window shows its counters and takes its
    // stop button. Empty: nothing shown.
    std::function<void(uint32_t restants)> Suivi;
};

struct TBilanEjections {
    uint32_t Pas = 0;
    uint32_t Places = 0;   // courses of the pool placed in the state kept
    bool Interrompu = false;
};

// The courses of `aPlacer` (unplaced family heads) placed by ejections within the weeks. On return the base is
// in the best state met and `aPlacer` holds the courses unplaced in it, each left failed (EnEchec): the
// given ones not placed and any ejected course not placed again. Stops on the stop request, on the solver
// pass's time, on an empty pool or after `PasSansProgres` steps without progress. The journal of moves and
// the moved courses' list are the search's own while it runs and left empty.
TBilanEjections PlacerParEjections(TContextePlacement& contexte, std::vector<uint32_t>& aPlacer,
                                   const TypeDomaineHebdomadaire& semaines, const TOptionsEjections& options);

void InscrireRechercheEjections();
