#pragma once

// The rows of the course list and the selection tests on them. A row is no copy of a course: data row n is
// the record at position n of the course table's list index (status 0, in the displayed weeks, extracted,
// then the two sort values, the father and the kinship), so the table is at once the list's content, its
// order and its filter. Every routine keeps the course table's current record.

#include "model/courses/ExtractionCours.h"

#include <cstdint>
#include <string>
#include <vector>

// Son courses are listed under their father (AffichageCoursFils, model/courses/ExtractionCours.h); when
// false they are not extracted and never rows.
// Stores the value, then gives each son of every father the extraction of its father when the value is on.
void ChangerAffichageCoursFils(bool afficher);

// The number of rows: the courses of status 0, in the displayed weeks and extracted.
uint32_t NombreLignesCours();
// The course of a data row (from 1); 0 beyond the rows.
uint32_t CoursDeLaLigne(uint32_t ligne);
// The data row of a course (from 1); 0 when the course is no row.
uint32_t LigneDuCours(uint32_t cours);
// The header's counts: the courses of status 0 that are not sons, and those of them that are rows.
void CompteursListeCours(int32_t& total, int32_t& affiches);

// With son rows shown: a father brings all its sons, and every son of a father brings the father. False,
// with nothing done, on an empty list or with son rows hidden; otherwise whether a family came in through
// its sons or the count changed. The list ends sorted.
bool CompleterSelectionParFamilles(std::vector<uint32_t>& cours);

// The two flags the duplication and deletion read from the selection: a selected son has a free run of places
// in its father, and its teacher runs several sessions of it. Both true for an empty selection and as soon as
// a selected course is not a son.
struct TEtatsSelectionCours {
    bool Place = true;
    bool Evaluation = true;
};
TEtatsSelectionCours& EtatsSelectionCours();
void CalculerEtatsSelectionCours(const std::vector<uint32_t>& selection);

// Selection tests over the listed courses (those that exist).
// Empty, or every course blocked on the active period.
bool TousCoursSelectionnesBloques(const std::vector<uint32_t>& cours);
// Empty, or every course untreatable on the active period.
bool TousCoursSelectionnesNonTraitables(const std::vector<uint32_t>& cours);
// Not empty, and no course keeps a week of the year once its calendar's closed weeks are out.
bool TousCoursSelectionnesClotures(const std::vector<uint32_t>& cours);
// Every calendar of the listed courses may change on weeks 1 to 52.
bool TousCalendriersEntierementModifiables(const std::vector<uint32_t>& cours);

// The current course is blocked on the active period; its potential weeks meet its calendar's modifiable
// weeks.
bool CoursCourantBloqueSurPeriodeActive();
// The same of course `cours`, the course table's position given back after.
bool CoursBloqueSurPeriodeActive(uint32_t cours);
bool CoursCourantTouchantSemainesModifiables();
// Some potential week of the current course lies outside its calendar's modifiable weeks: a merge, which
// deletes the merged courses on all their weeks, may not take it.
bool CoursCourantHorsSemainesModifiables();

// Before the complex courses are specified: the listed courses that cannot be (no teacher, co-teaching,
// resources changing over the year, no weeks) leave the list, with their reports.
struct TFiltrePrecision {
    std::vector<uint32_t> A, C, W, D, E;
};
TFiltrePrecision FiltrerCoursAPreciser(std::vector<uint32_t>& cours);

// Before an automatic placement: the rows that are complex courses left without precisions (several
// teachers, nothing entered of who takes which students), and their removal from the extraction with their
// whole family (father and sons), which the run puts back however it ends.
bool ExisteCoursComplexesNonPrecises();
// That test on the current course: not a son, several teachers over the year and no precision entered.
bool CoursCourantComplexeNonPrecise();
// The extraction's test of the courses not specified enough: a complex course as above; with the calendar's
// weeks asked, also a simple course of a calendar whose potential weeks of the year leave its calendar's
// periods.
bool CoursCourantNonPrecise(bool semainesDuCalendrier);
std::vector<uint32_t> RetirerNonPrecisesDeLExtraction();
void RemettreDansLExtraction(const std::vector<uint32_t>& cours);

// The resource (genre 0 teachers to 4 rooms) has an unplaced course of status 0 in the active period.
bool RessourceAvecCoursNonPlaces(uint8_t genre, uint32_t ressource);

// Deletes each listed course with its sons.
void SupprimerCoursDeListe(const std::vector<uint32_t>& cours);

// The precision test given to the extraction.
void InscrireListeCours();
