#pragma once

// The questions the course commands ask of a list of courses before they change them: which courses cannot
// change on the active period (with the report that explains it), which lie inside it, which are fixed,
// which meet closed weeks and which periods are closed, whether every course already has a value, and the
// counts of states. Every test keeps the course table's position.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

// The active period (the main window's period chooser) and its weeks.
uint32_t PeriodeActive();
const TypeDomaineHebdomadaire& SemainesPeriodeActiveCours();
bool AnneeCompleteActive();

// The course is blocked on the active period: the period is closed, the course has no week left on it
// outside the closed weeks, or it is placed on none of them (a son judged through its father, a father
// through itself and its sons).
bool CoursBloqueSurPeriode(uint32_t cours);

// Removes the courses whose calendar lacks the active period, then those blocked on it, and appends to the
// text the report of what went (nothing when nothing went). Answers the number removed.
uint32_t FiltrerCoursNonTraitables(std::vector<uint32_t>& cours, std::string& texte);

bool TousCoursDansPeriodeActive(const std::vector<uint32_t>& cours);
// Fixed courses are those that cannot be split (Fractionnable false).
uint32_t NombreCoursFixes(const std::vector<uint32_t>& cours);
bool ExisteCoursFixe(const std::vector<uint32_t>& cours);
void GarderCoursVariables(std::vector<uint32_t>& cours);
// Courses whose weeks meet the closed weeks of their calendar.
uint32_t NombreCoursSurSemainesCloturees(const std::vector<uint32_t>& cours);
bool ExisteCoursSurSemainesCloturees(const std::vector<uint32_t>& cours);
// The closed periods of the distinct calendars of the courses, and their labels joined by ", ".
std::vector<uint32_t> PeriodesClotureesDeLaSelection(const std::vector<uint32_t>& cours);
bool UnePeriodeCloturee(const std::vector<uint32_t>& cours);
bool PlusieursPeriodesCloturees(const std::vector<uint32_t>& cours);
std::string LibellesPeriodesCloturees(const std::vector<uint32_t>& cours);

// Every course already has the value (the label and weighting tests skip the courses that cannot be read).
bool TousCoursDeLibelle(const std::vector<uint32_t>& cours, uint32_t libelle);
bool TousCoursDePonderation(const std::vector<uint32_t>& cours, uint32_t ponderation);
bool TousCoursDAlternance(const std::vector<uint32_t>& cours, uint32_t alternance);
bool TousCoursDeDiscipline(const std::vector<uint32_t>& cours, uint32_t discipline);
bool TousCoursDeSite(const std::vector<uint32_t>& cours, uint32_t site);
bool TousCoursDeModalite(const std::vector<uint32_t>& cours, uint32_t modalite);

// Counts of states: placed (1 to 3), unplaced (0 or 4), failed (0), always placed (2), locked in place (1),
// locked (1 and 2).
uint32_t NombreCoursPlaces(const std::vector<uint32_t>& cours);
uint32_t NombreCoursNonPlaces(const std::vector<uint32_t>& cours);
uint32_t NombreCoursEnEchec(const std::vector<uint32_t>& cours);
uint32_t NombreCoursToujoursPlaces(const std::vector<uint32_t>& cours);
bool ExisteCoursToujoursPlace(const std::vector<uint32_t>& cours);
uint32_t NombreCoursVerrouillesMemePlace(const std::vector<uint32_t>& cours);
bool ExisteCoursVerrouilleMemePlace(const std::vector<uint32_t>& cours);
uint32_t NombreCoursVerrouilles(const std::vector<uint32_t>& cours);
