#pragma once

// The calendar of a test's base: the tables of the current slot made anew over a school year of 52 weeks from
// Monday 2 September 2024 without holidays, then its calendars and periods as the test adds them.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>

namespace vok::test {

void PreparerAnneeScolaire2024();
// The calendar of that rank (1 or 2) with its default relations; answers its record.
uint32_t AjouterCalendrierDeRang(const std::string& libelle, uint32_t rang);
// A period of the calendar, of that colour when one is given; answers its record.
uint32_t AjouterPeriodeDeTest(const std::string& libelle, const TypeDomaineHebdomadaire& semaines, uint32_t calendrier,
                              int32_t couleur = -1);

} // namespace vok::test
