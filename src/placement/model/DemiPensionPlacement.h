#pragma once

// The half-board service counts kept by the placement: for each lunch service, week and day, the
// classes (and parts of classes) for which that service is the only one left free at lunch. Every
// placement of a course that touches the lunch break of a class counts the class's day out before the
// change and in after it.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>

struct TContextePlacementModele;

// Half-board on, with its maxima or the balance of its services.
bool DemiPensionComptee();
// A class or a part of class whose course covers a place of the lunch break (debut and fin are places
// of the day, fin the last one).
bool ToucheMidi(uint8_t genre, uint32_t debut, uint32_t fin);

// Per service, week 1 to 52 and day (at (week - 1) x 7 + day).
using TComptesDemiPension = std::array<std::array<uint32_t, 364>, 4>;
// The base's counts.
TComptesDemiPension ComptesDemiPensionDeLaBase();
void FixerComptesDemiPension(const TComptesDemiPension& comptes);

// One class's day counted in or out of the counts: the day's cells (one a place of the day, a value
// in the low 24 bits for a course) give the services left free; only a day with exactly one free
// service counts.
void CompterDemiPensionJour(const uint32_t* ligne, int32_t semaine, uint32_t jour, bool ajouter,
                            TComptesDemiPension& comptes);

// Every count recomputed from the courses of the classes; stored into the base unless sansCopie.
TComptesDemiPension RecalculerDemiPension(bool sansCopie);

// The half-board step of a placement for the course at the place (absolute) over the weeks: each class
// or part of class of the course whose lunch break it touches is counted out (phase 0) or in (phase 1) of
// the day, over the weeks that its relation shares with the course. The course is left current.
void CompterDemiPensionCours(TContextePlacementModele& contexte, uint32_t cours, bool phase, uint32_t place,
                             const TypeDomaineHebdomadaire& semaines);
