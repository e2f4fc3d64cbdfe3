#pragma once

// What the zone set and the verifier ask of the frequency domain of a resource under test: the genre of
// its resource, its shortened-day limits, the places its occupancy loses, and the failure it fills.
// The week and frequency domains of the resources answer it.

#include <cstdint>

class TVEchec;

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
};
