#pragma once

#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>

// Rows of periods as the periods window, the period chooser and the lists show them: a temporary
// table of the periods of a calendar, their first and last days as texts ("1er" for the first day
// of a month) and the text of an alternation with its numerator.

constexpr int32_t LongueurLibelleLigne = 25;
constexpr int32_t LongueurAbreviationLigne = 2;

#pragma pack(push, 1)
struct TLignePeriode {
    uint8_t Libelle[LongueurLibelleLigne + 1]; // length byte, Windows-1252
    uint8_t Abreviation[LongueurAbreviationLigne + 1];
    TypeDomaineHebdomadaire Semaines;
    uint32_t Alternance;     // record number of the period's alternation in the calendar, 1 when not computed
    uint32_t NombreSemaines; // school weeks of the whole period
    uint32_t CleTri;         // number of weeks + 100 x the row's first week
    int32_t Couleur;
    uint32_t Periode;
    uint8_t EstCloturee;
    uint8_t Reserve[3];
};
#pragma pack(pop)
static_assert(sizeof(TLignePeriode) == 60);

constexpr int32_t IndexLigneLibelle = 1; // (Libelle, weeks), unique
constexpr int32_t IndexLigneTri = 2;
constexpr int32_t IndexLigneSemaines = 3;
constexpr int32_t IndexLigneAbreviation = 4; // (Abreviation, weeks)

// The table is held by the caller's variable (nil: no table).
void LibererTableTemporaire(TLignePeriode*& table);
void CreerTablePeriodesCalendrier(TLignePeriode*& table);
uint32_t NombreLignes(TLignePeriode* table);
// Every row in index 1 order; the first non-zero result stops the walk and is answered.
int32_t PourChaqueLigne(TLignePeriode* table, const std::function<int32_t(TLignePeriode& ligne)>& routine);

std::string LibelleLigne(const TLignePeriode& ligne);
std::string AbreviationLigne(const TLignePeriode& ligne);
std::string NombreSemainesLigne(const TLignePeriode& ligne);
// "?" for a numerator of 0; else the code, "  ( ", the numerator, "/", the working weeks, " )".
std::string TexteAlternanceCourante();
std::string TexteAlternanceLigne(const TLignePeriode& ligne);

// The first day of the first week (the last day of the last week) of a week set counted from the
// year's first day F, moved by `decalage` days; F itself when the set is empty.
double DateDebutSemaines(const TypeDomaineHebdomadaire& semaines, int32_t decalage, double premiere);
double DateFinSemaines(const TypeDomaineHebdomadaire& semaines, int32_t decalage, double premiere);
// The same dates as "1er septembre 08"; empty for an empty set.
std::string TexteDateDebutSemaines(const TypeDomaineHebdomadaire& semaines, int32_t decalage, double premiere);
std::string TexteDateFinSemaines(const TypeDomaineHebdomadaire& semaines, int32_t decalage, double premiere);
std::string TexteDateDebutDomaine(const TLignePeriode& ligne, int32_t decalage, double premiere);
std::string TexteDateFinDomaine(const TLignePeriode& ligne, int32_t decalage, double premiere);

// Mode of ListerPeriodesDuCalendrierDeRang: 4 one row per period; otherwise one row per run of
// consecutive weeks: 1 weeks only, 0 with every field, 3 runs numbered in their labels.
constexpr int32_t ModeLignesCompletes = 0;
constexpr int32_t ModeLignesSemaines = 1;
constexpr int32_t ModeLignesLibelles = 2;
constexpr int32_t ModeLignesNumerotees = 3;
constexpr int32_t ModeLignesPeriodes = 4;
// Rows of the periods of the calendar of rank 1 or 2 but the full year; the table is nil when there
// are none.
void ListerPeriodesDuCalendrierDeRang(int32_t rang, TLignePeriode*& table, int32_t mode);
