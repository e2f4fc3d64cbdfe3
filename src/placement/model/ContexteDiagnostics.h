#pragma once

// What the diagnostics store reads of the constraint context while a course is evaluated. The
// constraint context implements it; the store keeps a reference to it from one Reinitialiser to the
// next and reads it live, since the context changes resource as the evaluation goes from one
// resource of the course to the next.

#include <cstdint>

class IContexteDiagnostics {
public:
    // The grid: open days and places per day.
    virtual uint32_t NombreDeJours() const = 0;
    virtual uint32_t PlacesParJour() const = 0;
    // Length of the evaluated course, in places.
    virtual uint32_t DureeCours() const = 0;
    // Whether the evaluation is of one place only, and that place.
    virtual bool ModePlaceUnique() const = 0;
    virtual uint32_t PlaceUnique() const = 0;
    // The resource whose constraints are being applied (genre 0 to 4; resource 0 for none).
    virtual uint8_t GenreCourant() const = 0;
    virtual uint32_t RessourceCourante() const = 0;
    // Whether the diagnostics of the evaluated object are read over ranges of places, so that the
    // covering summary of a place is the ranges' own entry.
    virtual bool LectureParPlages() const = 0;

    virtual ~IContexteDiagnostics() = default;
};
