#pragma once

// Head counts of groups (genre 1), classes (2), class parts (3) and rooms (4): the number typed in
// the record, or, for the first three when it is 0, the number computed from the student
// memberships and kept per base in a side table that is never saved and is rebuilt on demand.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>

void InscrireEffectifsCalcules();

void LibererEffectifsCalcules();
void CreerTableEffectifsCalcules();
// With student management on, the classes and parts count their members; every group then sums the
// head counts of its components. Memberships changed since keep the old numbers until the next one.
void ReconstruireEffectifsCalcules();

uint32_t EffectifCalcule(uint8_t genre);
uint32_t EffectifCalculeDe(uint8_t genre, uint32_t ressource);
// The typed number when it is not 0, else the computed one; 0 for another genre.
uint32_t EffectifRessourceCourante(uint8_t genre);
uint32_t EffectifRessource(uint8_t genre, uint32_t ressource);
std::string TexteEffectifCalcule(uint8_t genre);
std::string TexteEffectifRessourceCourante(uint8_t genre);
std::string TexteEffectifRessource(uint8_t genre, uint32_t ressource);

// The current course over the weeks of the current period: the head counts of its classes and
// class parts, and the capacity of its rooms (CapaciteInfinie as soon as one room has none).
uint32_t EffectifCoursCourant();
int32_t CapaciteSallesCoursCourant();
// Over the periods of the course's calendar that meet the weeks, each made current in turn.
uint32_t EffectifMaximalCoursCourant(const TypeDomaineHebdomadaire& semaines);
bool SallesTropPetitesPourCoursCourant(const TypeDomaineHebdomadaire& semaines);
// Over one of those periods the course has fewer rooms than teachers.
bool MoinsDeSallesQueDeProfesseursCoursCourant(const TypeDomaineHebdomadaire& semaines);
