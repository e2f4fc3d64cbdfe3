#pragma once

// How full a resource's timetable is: the weekly load of its courses over the places of the week left
// to it, kept as exact fractions until the final percentage.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <vector>

class TTableauIndices;

// Always reduced: a positive denominator (0 only for a division by nothing) and no common divisor.
// The terms are 64-bit so that loads of room groups over fine grids add up without overflow.
struct TFraction {
    int64_t Numerateur = 0;
    int64_t Denominateur = 1;
    friend bool operator==(const TFraction&, const TFraction&) = default;
};

// Flags of the computations.
namespace DrapeauxTaux {
constexpr uint32_t IndisponibilitesDuresSeules = 1;
constexpr uint32_t CoursPlacesSeuls = 2;
constexpr uint32_t RendrePlacesDesCours = 4;
} // namespace DrapeauxTaux

constexpr int32_t TauxCapaciteNulle = 2147483647;

int64_t PGCD(int64_t a, int64_t b);
TFraction ReduireFraction(TFraction f);
TFraction Fraction(int64_t numerateur, int64_t denominateur);
TFraction AjouterFractions(const TFraction& x, const TFraction& y);
TFraction DiviserFractions(const TFraction& x, const TFraction& y);

// The load in steps per week; a class adds its parts' loads divided by their divisors.
void ChargeHebdomadaireRessource(const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint32_t ressource,
                                 TFraction& charge, uint32_t drapeaux);
// For a class: its parts (class-part walk order) and, per part, how many parts are taught in
// parallel with it.
void DiviseursPartiesDeClasse(uint32_t classe, std::vector<uint32_t>& parties, std::vector<int32_t>& diviseurs);
// The capacity in places per week.
void PlacesDisponiblesRessource(const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint32_t ressource,
                                TFraction& capacite, uint32_t drapeaux);
// The places covered by the resource's placed courses (and its related ones') where it is unavailable
// or the half-day is closed.
void PlacesCoursIndisponibles(const TypeDomaineHebdomadaire& semaines, uint8_t genre, uint32_t ressource,
                              bool souplesAussi, TTableauIndices& places);
// Percent, truncated and held within 32 bits; TauxCapaciteNulle when the capacity is 0. An empty week
// set takes the current weeks.
int32_t TauxOccupationRessource(uint8_t genre, uint32_t ressource, uint32_t drapeaux,
                                const TypeDomaineHebdomadaire& semaines);
// The current record of the genre's table, over the current weeks.
int32_t TauxOccupationRessourceCourante(uint8_t genre);
