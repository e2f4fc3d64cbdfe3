#pragma once

// What the zone set and the verifier ask of the frequency domain of a resource under test: the genre of
// its resource, its shortened-day limits, the places its occupancy loses, and the failure it fills.
// The week and frequency domains of the resources answer it.

#include <array>
#include <cstdint>
#include <span>

class TVEchec;

// One course of a frequency domain as the zonal calculation fills it in: its plain duration in places, its
// weight coefficient (at least 1), its weeks (ClasseFrequence) and its index in its resource's list.
struct TVCoursZonal {
    uint32_t Duree = 0;
    uint32_t Coefficient = 1;
    uint8_t Frequence = 2;
    uint32_t Index = 0;
};

// The limit families a frequency domain reads for the zonal calculation, three slots each, -1 (or 0) when a
// slot is not active: weights and maximum hours (morning, afternoon, day), worked half-days (most mornings,
// most afternoons, one half-day per day 0 or 1), free ranges (free half-days, unused, free days), shortened
// days (mornings, afternoons coded as days x 10000 + place, unused).
namespace FamilleLimites {
constexpr uint8_t Poids = 0, MaximaHoraires = 1, DemiJourneesTravaillees = 2, PlagesLibres = 3, JoursEcourtes = 4;
}

class IDomaineFrequence {
public:
    virtual ~IDomaineFrequence() = default;

    // The genre of the resource (0 teacher, 2 class, 4 room).
    virtual uint8_t GenreRessource() const = 0;
    // The shortened mornings and afternoons (days x 10000 + place, 0 none); false when no such limit is
    // active.
    virtual bool LireEcourtes(uint32_t& matins, uint32_t& apresMidis) = 0;
    // Whether the place of the week is lost in week `unite` (0 A, 1 B) to unavailability index 1 to 3.
    virtual bool PlacePerdue(uint8_t unite, uint8_t indice, uint32_t place) const = 0;
    // Writes the domain's weeks, totals and courses into a failure.
    virtual void RemplirEchec(TVEchec& echec) = 0;

    // The slots of a limit family; false when none is active. A domain without limits answers none.
    virtual bool LireLimites(uint8_t famille, std::array<uint32_t, 3>& limites)
    {
        (void)famille;
        limites.fill(0xFFFFFFFFu);
        return false;
    }
    // The courses: list 0 in the domain's order, list 1 ordered for the pedagogical weights.
    virtual std::span<const TVCoursZonal> CoursZonaux(uint8_t liste) const
    {
        (void)liste;
        return {};
    }
    // How many times the resource is counted at once (a room counted twice holds two courses at a time).
    virtual uint32_t NombreOccurrences() const { return 1; }
    // The resource's occupancy rate in percent.
    virtual int32_t TauxOccupation() const { return 0; }
};
