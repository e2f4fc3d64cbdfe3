#pragma once

// The exclusion map of one course for the failure solver: for every week, day and slot, whether a start
// there is already known to fail, so that the search does not try it again. A fixed array over weeks 1
// to 52, tested and changed by word operations, without allocation.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>

// A set of 256 slots of a day.
using TCreneaux = std::array<uint64_t, 4>;

struct TContextePlacementDeplacements;

class TRecherchePlace {
public:
    // With a course (0 for none), the starts that run past the end of the day and those that would cover
    // an unavailability of the course or of its resources are excluded from the start.
    TRecherchePlace(TContextePlacementDeplacements& contexte, uint32_t placesParJour, uint32_t cours,
                    const TypeDomaineHebdomadaire& semaines, uint32_t nombreJours);
    // Same dimensions, weeks and course, and the blocks of the map's weeks.
    TRecherchePlace(const TRecherchePlace& autre);
    TRecherchePlace& operator=(const TRecherchePlace&) = delete;
    // Room for the lists a map reads a course's unavailabilities with: a father's sons, a course's
    // relations.
    static void Reserver(TContextePlacementDeplacements& contexte, uint32_t fils, uint32_t relations);

    // True when some week 1 to 52 of the given ones has the slot excluded that day (the map's own weeks
    // are not consulted); false for no week.
    bool EstExclue(const TypeDomaineHebdomadaire& semaines, uint32_t jour, uint32_t creneau) const;
    // In the given weeks that are the map's, the slot excluded or cleared; the day's summary follows.
    void Exclure(const TypeDomaineHebdomadaire& semaines, uint32_t jour, bool exclure, uint32_t creneau);
    void ExclureCreneaux(const TypeDomaineHebdomadaire& semaines, uint32_t jour, const TCreneaux& creneaux);
    // Whether every slot of the day is excluded in the week.
    bool JourComplet(int32_t semaine, uint32_t jour) const;

    uint32_t PlacesParJour() const { return FPlacesParJour; }
    uint32_t NombreJours() const { return FNombreJours; }
    uint32_t Cours() const { return FCours; }
    const TypeDomaineHebdomadaire& Semaines() const { return FSemainesCarte; }

private:
    struct TSemaineExclue {
        uint8_t Jours = 0; // bit d: every slot of day d excluded
        std::array<TCreneaux, 7> Creneaux{};
    };
    void MettreAJourResume(TSemaineExclue& s, uint32_t jour) const;
    void ExclureIndisponibilites(TContextePlacementDeplacements& contexte, uint32_t duree);

    uint32_t FPlacesParJour;
    uint32_t FNombreJours;
    uint32_t FCours;
    TypeDomaineHebdomadaire FSemainesCarte;
    TCreneaux FJourPlein{}; // the slots 0 to places per day - 1
    std::array<TSemaineExclue, 52> FSemaines{};
};
