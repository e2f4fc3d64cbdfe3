#pragma once

#include <array>
#include <cstdint>

// A table of the 7 days of the school week, one byte per day counted from the base's first day of the
// week; the open-day table of a base holds 1 for a working day.
using TypeTableJours = std::array<uint8_t, 7>;

// The open-day table of a base (-1 the current one).
TypeTableJours JoursOuvresDeBase(int32_t base);

// The day (0 to 6, from the base's first day of the week) of the rank-th open day (from 0); the base's
// fallback day when the week has fewer open days.
int32_t JourOuvreDeRang(int32_t base, int32_t rang);
// The number of open days of the base before the given day of its week.
int32_t RangJourOuvre(int32_t base, int32_t jour);
// The day (0 to 6) of a date in the week of a base (-1 the current one).
int32_t JourDeSemaineDeDate(int32_t base, double date);
// The byte of the table for the date's weekday, counted from the current base's first day of the week.
uint8_t ValeurJourDeDate(const TypeTableJours& table, double date);
// count times: one day forward, then forward over the days whose byte is 0. A table without any day set
// leaves the date where it is rather than searching forever.
double AvancerJoursOuvres(int32_t nombre, const TypeTableJours& table, double date);
// The days from the first date to the last, both included, whose byte is set; 0 when first > last.
int32_t NombreJoursOuvresEntre(const TypeTableJours& table, double premiere, double derniere);
