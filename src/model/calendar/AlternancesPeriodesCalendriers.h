#pragma once

#include "framework/base/Octets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

class TFluxAncienFormat;

class TTableauIndices;

// The relation table ("RELATIONALTERNANCEPERIODECALENDRIER"): a record (alternation A, period P,
// calendar C) says that P belongs to C and that A is an alternation of P in C. C may be 0: the
// relations of the whole year independently of any calendar.

constexpr uint32_t TailleEnregistrementRelation = 16;
constexpr uint32_t TailleEnregistrementRelationAncien = 12;    // before major version 10
constexpr uint32_t TailleEnregistrementRelationConversion = 8; // conversion of older bases

#pragma pack(push, 1)
struct TRelationAlternancePeriodeCalendrier {
    uint32_t Position;
    uint32_t Ident;
    uint32_t Alternance;
    uint32_t Periode;
    uint32_t Calendrier;
};
#pragma pack(pop)
static_assert(sizeof(TRelationAlternancePeriodeCalendrier) == 20);

constexpr int32_t IndexRelationIdent = 1;
constexpr int32_t IndexRelationPosition = 2;
constexpr int32_t IndexRelationAlternance = 3; // alternation, calendar, period
constexpr int32_t IndexRelationCalendrier = 4; // calendar, period
constexpr int32_t IndexRelationPeriode = 5;    // period, calendar

void InscrireTableRelations();
void DesinscrireTableRelations();
TRelationAlternancePeriodeCalendrier* HandleRelations();

// Declares the three calendar tables (alternations, periods, relations) for every base.
void InscrireTablesCalendrier();
void DesinscrireTablesCalendrier();

bool LireRelations(octets::ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle = {});
bool LireRelationsAnciennes(octets::ByteReader& flux, uint32_t nombre, bool garder,
                            const std::function<void()>& controle = {});
bool LireRelationsConversion(octets::ByteReader& flux, uint32_t nombre, const std::function<void()>& controle = {});
void LireRelationsAncienFormat(TFluxAncienFormat& flux, uint32_t nombre);

// Finding.
bool ChercherRelationDePosition(uint32_t position);
bool ChercherRelation(uint32_t alternance, uint32_t periode, uint32_t calendrier);
bool EstRelationParDefaut();
int32_t NombreRelationsAlternanceCalendrier(uint32_t alternance, uint32_t calendrier);
int32_t NombreRelations();

// Walkers: the routine works on the current relation and may delete it; a non-zero result stops.
using TRoutineRelation = std::function<int32_t()>;
int32_t PourChaqueRelationDAlternance(uint32_t alternance, const TRoutineRelation& routine);
int32_t PourChaqueRelationDeCalendrier(uint32_t calendrier, const TRoutineRelation& routine);
int32_t PourChaqueRelationDePeriode(uint32_t periode, const TRoutineRelation& routine);
int32_t PourChaqueRelationDePeriodeCourante(const TRoutineRelation& routine);
int32_t PourChaqueRelationDAlternanceCourante(const TRoutineRelation& routine);
int32_t PourChaqueRelationDeCalendrierCourant(const TRoutineRelation& routine);
// Walker routine: the current relation's record number added to a sorted list.
bool AjouterRelationCouranteALaListe(TListeCardinaux& liste);

// Periods of a calendar, calendars of a period.
void ListerPeriodesCalendrier(uint32_t calendrier, bool garderAnneeComplete, TListeCardinaux& liste);
int32_t NombrePeriodesCalendrier(uint32_t calendrier);
using TFiltrePeriode = std::function<bool()>;
int32_t PourChaquePeriodeCalendrier(uint32_t calendrier, const std::function<int32_t()>& routine,
                                    const TFiltrePeriode& filtre, bool sauver, bool garderAnneeComplete);
void ListerCalendriersDePeriode(uint32_t periode, TListeCardinaux& liste);
int32_t NombreCalendriersDePeriode(uint32_t periode);
int32_t NombreCalendriersDePeriodeCourante();
void AjouterCalendriersDePeriode(uint32_t periode, TTableauIndices& tableau);
// For each calendar of the period that exists (the calendar table's routine reads it); stops at the
// first non-zero result.
int32_t PourChaqueCalendrierDePeriode(uint32_t periode, const std::function<int32_t(uint32_t calendrier)>& routine);
int32_t PourChaqueCalendrierDePeriodeCourante(const std::function<int32_t(uint32_t calendrier)>& routine);
std::string TextePeriodesAlternanceCourante();
bool AlternanceCouranteLieeAPeriodeCloturee();

// Changes.
void InitialiserRelation(TRelationAlternancePeriodeCalendrier& relation);
bool AjouterRelation();
bool CreerRelation(uint32_t alternance, uint32_t periode, uint32_t calendrier);
bool CreerRelationsParDefautDuCalendrier(uint32_t calendrier);
bool CreerRelationsParDefautDuCalendrierCourant();
bool RecopierRelationsPeriode(uint32_t nouvelle, uint32_t periode, uint32_t calendrier);
bool ModifierPeriodeRelationCourante(uint32_t periode);
void DeplacerRelationsPeriode(uint32_t calendrier, uint32_t ancienne, uint32_t nouvelle);
bool SupprimerRelationCourante(bool forcer);
bool SupprimerRelation(uint32_t relation);
bool SupprimerRelations(TListeCardinaux& liste);
void SupprimerRelationsPeriodeCalendrier(uint32_t periode, uint32_t calendrier);

// Prorated durations: the numerator of the first alternation (in the order of weeks, code) whose
// weeks are exactly W, of frequency 1 and linked to the calendar; 0 when none.
uint32_t NumerateurAlternanceHebdomadaire(const TypeDomaineHebdomadaire& semaines, uint32_t calendrier);
// A weekly duration over the weeks W1 met with W2, prorated by the governing alternation of the kind
// (0 the course-resource relation's, 2 the current class's, 3 the current part of class's, others
// the course's); the null duration when a count it divides by is 0.
TypeDuree DureeProrataSemaines(int32_t genre, TypeDuree duree, const TypeDomaineHebdomadaire& semaines1,
                               const TypeDomaineHebdomadaire& semaines2);
// The same with a given alternation (-1: the course's) and the course's weeks.
TypeDuree DureeProrataSemainesAlternance(TypeDuree duree, const TypeDomaineHebdomadaire& semaines1,
                                         const TypeDomaineHebdomadaire& semaines2, int64_t alternance);

// Evaluation weeks: each week Q1 paired with its week Q2 within the periods.
TypeDomaineHebdomadaire& SemainesEvaluation();
std::array<uint32_t, 52>& CorrespondanceSemaines(); // entry w - 1 for week w
void CalculerCorrespondanceSemaines();
void CalculerSemainesEvaluation(const TypeDomaineHebdomadaire& semaines);
TypeDomaineHebdomadaire SemainesEvaluationCalendrier(uint32_t calendrier);

// Integrity check, dump, merge.
bool VerifierRelations(bool reparer, bool signaler);
std::string TracerRelationCourante(uint32_t masque, const std::string& suffixe, int32_t largeur, bool imbrique,
                                   bool parIdent);
bool FusionnerRelations(int32_t baseSource, int32_t baseDestination, uint8_t phase, bool copier);
void RetablirDomainesAlternances();
