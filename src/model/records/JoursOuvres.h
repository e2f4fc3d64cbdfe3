#pragma once

#include "settings/NomsJours.h"

#include <array>
#include <cstdint>
#include <string>

// The days of the school week. A calendar day runs 1 (Sunday) to 7 (Saturday); a week index 0 to 6
// counts from the base's first day of the week; an open-day rank counts the open days only. Routines
// taking a base take -1 for the current one; the others read the current base.

// A table of the 7 days of the school week, one byte per week index; a day is open when its byte is
// not 0 (the open-day table of a base holds 1 for a working day).
using TypeTableJours = std::array<uint8_t, 7>;

// The open-day table of a base (-1 the current one).
TypeTableJours JoursOuvresDeBase(int32_t base);

int32_t JourSemaineVersJourCalendrier(int32_t base, int32_t jour);
int32_t JourCalendrierVersJourSemaine(int32_t base, int32_t jourCalendrier);
// The week index of a date's weekday in a base's week.
int32_t JourSemaineDeDate(int32_t base, double date);
inline int32_t JourSemaineDeDate(double date) { return JourSemaineDeDate(-1, date); }
// The week index of the rank-th open day (from 0); NombreJoursOuvres of the base when the week has
// fewer open days.
int32_t JourOuvreDeRang(int32_t base, int32_t rang);
int32_t JourCalendrierDeRangOuvre(int32_t base, int32_t rang);
// The number of open days before the week index.
int32_t RangJourOuvre(int32_t base, int32_t jour);
// The week index of the open day holding the grid place; NombreJoursOuvres when there is none.
int32_t JourSemaineDePlace(uint32_t place);
// Calendar days of the first and last open days of the week; -1 when none is open.
int32_t PremierJourOuvreCalendrier();
int32_t DernierJourOuvreCalendrier();
// The closed days from week index 0 to the one of the calendar day, both included.
int32_t NombreDeJoursFermesJusquA(int32_t jourCalendrier);
// Bit j set for each open week index j.
uint8_t EnsembleJoursOuvres();

// Day names: the long or short name of the week index (7 names the first day of the week again).
std::string NomJourDeRang(int32_t jour, bool long_);
// The long name of the rank-th open day; empty when there is none.
std::string NomJourOuvreDeRang(int32_t rang);
// The long name of the open day holding the place; the first day of the week when there is none.
std::string NomJourDePlace(uint32_t place);

// The byte of the table for the date's weekday, counted from the current base's first day of the week.
uint8_t ValeurJourDeDate(const TypeTableJours& table, double date);
// count times: one day forward (back), then over the days whose byte is 0. A table without any day set
// leaves the date where it is rather than searching forever.
double AvancerJoursOuvres(int32_t nombre, const TypeTableJours& table, double date);
double ReculerJoursOuvres(int32_t nombre, const TypeTableJours& table, double date);
// The open days from the first date to the last, both included; 0 when first > last.
int32_t NombreDeJoursOuvresEntre(const TypeTableJours& table, double premiere, double derniere);
int32_t SommeTableJours(const TypeTableJours& table);
// The week index of the rank-th non-zero byte; 7 when there is none.
int32_t RangDansTableJours(int32_t rang, const TypeTableJours& table);
// Sunday closed, the six other days open, at their week indexes in the current base.
void InitialiserTableJoursParDefaut(TypeTableJours& table);
// Makes the current base hold exactly NombreJoursOuvres open days.
void AjusterJoursOuvres();
