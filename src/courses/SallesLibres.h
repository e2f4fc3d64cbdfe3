#pragma once

// The free rooms of the free room search: for a duration and a frequency, at every start place of the week,
// the rooms free over the weeks shown (weeks A in half 1, weeks B in half 2), a room of several
// occurrences once per free occurrence. Filled once per search, read by the search display.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <vector>

struct TPlacesLibres {
    // [0] weeks A, [1] weeks B; one list of room record numbers per start place.
    std::array<std::vector<std::vector<uint32_t>>, 2> Demis;

    void Dimensionner(uint32_t places);
    void Vider();
    // No start place holds a room in either half.
    bool AucunePlace() const;
    const std::vector<uint32_t>& Salles(uint8_t demi, uint32_t place) const;
};

struct TRechercheSalles {
    uint32_t Duree = 1;
    // 2 every week (a room must be free in the weeks A and the weeks B), 0 every other week.
    uint8_t Frequence = 2;
    // The weeks shown in the main window.
    TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Toutes();
    // A room whose capacity is below it is not searched; a room without capacity always is.
    int32_t CapaciteMinimale = 0;
};

// 0 the rooms given, 1 the extracted rooms, 2 every room.
namespace SourceSalles {
constexpr uint8_t Selection = 0, Extraites = 1, Toutes = 2;
}

// Counts of one room at each start place, without a course.
void PlacesLibresSalle(uint32_t salle, const TRechercheSalles& recherche, TPlacesLibres& libres);
// The same for the course given, taken out of the occupancy while it is counted (its own places are free
// for itself): its own one-occurrence rooms are skipped, its weeks met with those shown,
// its first place tested against the place values of the course with that room and against the
// current ones, its own occurrences of a room group counted as taken.
void PlacesLibresSallePourCours(uint32_t salle, uint32_t cours, const TRechercheSalles& recherche,
                                TPlacesLibres& libres);
// The walk of the rooms searched (record numbers given for source 0); true when a place was found.
bool ParcourirSallesRecherchees(uint8_t source, const std::vector<uint32_t>& selection, uint32_t cours,
                                const TRechercheSalles& recherche, TPlacesLibres& libres);
// The count a place shows: each room whose room group is also listed leaves it.
uint32_t NombreSallesAffichees(const std::vector<uint32_t>& salles);
