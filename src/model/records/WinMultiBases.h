#pragma once

#include <cstdint>

#include "datafile/BaseCourante.h"
#include "framework/time/Temps.h"

// Conversions of time steps, durations and places between the grids (and council sessions) of two
// bases, whose week, step and school-year dates may differ. Saving and restoring the current base is
// the data file kernel's (SauverBaseCourante, RestaurerBaseCourante, BaseCouranteGuard).

constexpr uint32_t AucunePlaceSession = 0xFFFF;

// Keeps the caller's current base and puts it back on leaving, whatever happens in between.
class BaseCouranteSauvee {
public:
    BaseCouranteSauvee() { SauverBaseCourante(); }
    ~BaseCouranteSauvee() { RestaurerBaseCourante(); }
    BaseCouranteSauvee(const BaseCouranteSauvee&) = delete;
    BaseCouranteSauvee& operator=(const BaseCouranteSauvee&) = delete;
};

// Rounds minutes down to the base's step; true when they changed. A base without a whole-minute step
// leaves the minutes and answers false.
bool ArrondirMinutesAuPas(uint32_t& minutes, int32_t base, bool auMoinsUnPas);
// The same on a duration, which always comes back on whole minutes.
bool ArrondirDureeAuPas(TypeDuree& duree, int32_t base, bool auMoinsUnPas);
// A grid place of the source base as a place of the target base; the target's places of the week when
// the day is closed there or the place falls outside its day.
uint32_t ConvertirPlace(uint32_t place, int32_t baseSource, int32_t baseCible, int32_t decalageHeures);
uint32_t ConvertirNombreDePas(uint32_t nombre, int32_t baseSource, int32_t baseCible);
// The day, morning and afternoon maxima of a resource (time steps, 0 none) in the target's steps: the
// day capped at its steps of a day, the morning at its midday step (the middle of its midday break)
// and the afternoon at the steps after it, both at the day maximum when there is one.
void ConvertirMaxHeures(uint32_t& jour, uint32_t& matin, uint32_t& apresMidi, int32_t baseCible,
                        int32_t baseSource);
// The shortened days (count and time of the mornings, then of the afternoons): a count capped at the
// target's days of the week, a time in its steps below its steps of a day; 0 stays 0.
void ConvertirJoursEcourtes(uint32_t& nombreMatins, uint32_t& heureMatins, uint32_t& nombreApresMidis,
                            uint32_t& heureApresMidis, int32_t baseCible, int32_t baseSource);
// A place of a council session counted from the reference date in open days; AucunePlaceSession when
// its day is closed in the target base or outside its school year.
uint32_t ConvertirPlaceSession(int32_t baseSource, int32_t baseCible, uint32_t placesParJourSource,
                               uint32_t placesParSequenceSource, uint32_t placesParJourCible,
                               uint32_t placesParSequenceCible, double dateReference, uint32_t place);
bool ConvertirPlagePlacesSession(int32_t baseSource, int32_t baseCible, uint32_t placesParJourSource,
                                 uint32_t placesParSequenceSource, uint32_t placesParJourCible,
                                 uint32_t placesParSequenceCible, double dateReference, uint32_t& debut,
                                 uint32_t& fin);
