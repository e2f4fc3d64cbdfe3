#pragma once

// The part of a course that a substitution concerns: some places of some weeks (TPlaceEtDuree), kept per
// course, and the zones of the courses an absence touches (TZonesParCours).

#include "framework/time/Semaines.h"

#include <cstdint>
#include <map>
#include <vector>

struct TPlaceEtDuree {
    uint32_t Place = 0; // place of the week
    uint32_t Duree = 0; // consecutive places (the state, for the saved places of temporary changes)
    uint8_t Periode = 2; // week kind: 0 A, 1 B, 2 A and B, 3 fortnight
    TypeDomaineHebdomadaire Semaines{};
    friend bool operator==(const TPlaceEtDuree&, const TPlaceEtDuree&) = default;
};
// Place, then week kind, then length, then weeks compared from week 52 down.
bool PlaceEtDureeAvant(const TPlaceEtDuree& a, const TPlaceEtDuree& b);

// One value per course; a missing course reads as the absent value (place 0, length 0, kind 2, no week).
using TAssociationCardinalPlaceEtDuree = std::map<uint32_t, TPlaceEtDuree>;

// Several values per course, in the order above.
class TMultiAssociationCardinalPlaceEtDuree {
public:
    // Adds a zone merged with the course's zones: one of the same place, kind and length takes its weeks
    // along; a shorter one of the same weeks goes. The walk stops at the first of the two it meets.
    // Answers the weeks stored.
    TypeDomaineHebdomadaire AjouterZone(uint32_t cours, uint32_t place, uint32_t duree, uint8_t periode,
                                        TypeDomaineHebdomadaire semaines);
    const std::vector<TPlaceEtDuree>& Zones(uint32_t cours) const;
    const std::map<uint32_t, std::vector<TPlaceEtDuree>>& Tout() const { return FZones; }
    size_t Nombre() const;
    void Vider() { FZones.clear(); }

private:
    std::map<uint32_t, std::vector<TPlaceEtDuree>> FZones;
};

class TZonesParCours : public TMultiAssociationCardinalPlaceEtDuree {
public:
    // The whole course (current base) as one zone for those of its placed weeks in `semaines`.
    void AjouterZoneDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
    // The zones of the placed courses of the resource that the calendar places debut..fin touch, public
    // holiday weeks left out; with `seulementAbsences`, only the runs of places where the resource is absent.
    void AjouterZonesDAbsence(uint8_t genre, uint32_t ressource, uint32_t placeDebut, uint32_t placeFin,
                              bool seulementAbsences);
};
