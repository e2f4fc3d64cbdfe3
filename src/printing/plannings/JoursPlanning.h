#pragma once

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>

struct TEtatPlanning;

// The days of the school week as the plannings name and count them (open days of the current base), whether
// the printed hours have breaks, and how many times a resource comes in a print of one grid per period.

// The name of the n-th open day (from 1); `nom` unchanged when there is none.
void NomJourOuvre(int32_t n, std::string& nom);
// The calendar day (1 Sunday to 7 Saturday) of the n-th open day; 0 when none.
int32_t JourCalendrierDuJourOuvre(int32_t n);
// The position, from 0, of week day `jour` (0 to 6) among the open days.
int32_t PositionJourOuvre(int32_t jour);
// The open days among the first n days of the week (n from 0 to 7).
int32_t JoursOuvresAvant(int32_t n);
// The closed days among days 0 to `jour`.
int32_t JoursFermesJusqua(int32_t jour);
// The first open day; 7 when none.
int32_t PremierJourOuvre();

// Some printed slot starts at another time than the one before it ends.
bool HorairesDiscontinus(const TEtatPlanning& etat);

// How many grids a resource gets in a print: once, unless grids go per period over the whole year, then once
// per period of its calendar other than the whole year, and at least once (a calendar holding only the
// whole year still prints).
int32_t RepetitionsParPeriode(int32_t entreesPeriodes, bool seulsCoursAnnuels, bool unPlanningParPeriode,
                              bool anneeComplete, int32_t periodesHorsAnneeComplete);

// The half of a block given to a course of frequency `frequence` (0 and 1 the two fortnights, 2 every week)
// over the weeks `semaines` of a period: the whole block (2) when the period holds weeks of one fortnight
// only (`semainesQ1` the weeks of frequency 1, `semainesQ2` those of frequency 0); the frequency itself for a
// weekly course or a base of at most one period.
uint8_t AlternanceSurPeriode(uint8_t frequence, const TypeDomaineHebdomadaire& semaines,
                             const TypeDomaineHebdomadaire& semainesQ1, const TypeDomaineHebdomadaire& semainesQ2,
                             int32_t nombrePeriodes);
