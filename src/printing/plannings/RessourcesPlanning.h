#pragma once

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

// The periods a planning is drawn over, and whether a resource takes part in a course over one of them.

// One entry of the period table of a print.
struct TEntreePeriode {
    TypeDomaineHebdomadaire Semaines;
    std::string Abreviation;
    std::string Libelle;
    int32_t Rang = 1;
    int32_t PeriodeCalendrier = 0; // the period chosen in the main window
    uint32_t Periode = 0;          // record number
};

// The period table of the print being built, in the order of weeks then label, without two entries equal on
// both.
std::vector<TEntreePeriode>& TablePeriodes();
void CreerTablePeriodes();
void LibererTablePeriodes();
// One entry per period of the base; when the main window's weeks `semainesChoisies` are not the whole year,
// every entry is the chosen period (`periodeChoisie`, a record number), so the table holds that one.
void RemplirTablePeriodes(const TypeDomaineHebdomadaire& semainesChoisies, uint32_t periodeChoisie,
                          int32_t periodeCalendrier);

// Whether resource `ressource` of genre `genre` takes course `cours` in one of the weeks `semaines`: its own
// relation, else (printing classes) the first part of the class related to the course, else (printing parts)
// the part's class, overridden by the first group holding the part that is related to the course.
// `genreImprime` is the genre of the grids being printed.
bool ParticipeAuCoursSurPeriode(uint8_t genre, uint32_t ressource, uint32_t cours, int32_t genreImprime,
                                const TypeDomaineHebdomadaire& semaines);
// The same relation found, covering exactly the whole year.
bool ParticipeToutesSemaines(uint8_t genre, uint32_t ressource, uint32_t cours, int32_t genreImprime);
