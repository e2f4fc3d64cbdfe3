#pragma once

// The absence calendar: the weekly grid counts week places over the worked days of a week only
// (`placesParJour` per worked day, from 0); absences and their statistics count calendar places over every day
// of the school year from its first day (day offset x `placesParJour` + place in the day, 7 x `placesParJour` a
// week). This unit converts between the two, gives the dates, weeks and half-days of places, keeps the week
// sets shown by the absences displays and the period of their statistics, and counts the planned hours of
// each day. Everything reads the current base. A conversion costs a few divisions; whether a day is worked
// and not a public holiday comes from a table of the year's days built once per base and rebuilt when the
// holidays or the week change.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// What the calendar asks of the units above it in this folder.
struct CrochetsCalendrierAbsences {
    // The absences of a teacher (ABSENCE index 4: from the first place), each as its first and last
    // calendar places; the absence table's current record kept.
    std::function<void(uint32_t professeur, const std::function<void(uint32_t debut, uint32_t fin)>& absence)>
        ParcourirAbsencesProfesseur;
    // After absences changed: the teachers list re-sorted when its absence column sorts it (unless re-sorting
    // is suspended), the list of the current display refreshed when it shows teachers.
    std::function<void()> RafraichirListesApresAbsences;
    VOK_PAR_INTERFACE(RafraichirListesApresAbsences, "lists/ui/WinAffProfesseur", "la liste des professeurs");
};
VOK_CROCHETS(CrochetsCalendrierAbsences, ParcourirAbsencesProfesseur, RafraichirListesApresAbsences);
CrochetsCalendrierAbsences& CrochetsDuCalendrierAbsences();
// Today's date and time, the clock of the initial display week (the system's; a test sets another).
std::function<double()>& HorlogeCalendrierAbsences();

void InscrireCalendrierAbsences();

// ---- Place arithmetic (current base) ----------------------------------------------------------------

// The days of the calendar: 52 weeks from its first day.
constexpr int32_t NombreJoursCalendrierAbsences = 364;

uint32_t NombrePlacesSemaineCalendaire();
// The place in the full seven-day week (day 0 the first day of the week) of a week place.
uint32_t PlaceReelleDansSemaine(uint32_t placeSemaine);
// The week place of a place of the full week; on a day not worked, ok is false and the answer is the
// base's number of places per week (no place).
uint32_t PlaceOuvreeDansSemaine(uint32_t placeReelle, bool& ok);
// Of a week place in week `semaine` (from 1).
uint32_t PlaceCalendaire(uint32_t placeSemaine, int32_t semaine);
uint32_t PlaceEtSemaineDePlaceCalendaire(uint32_t placeCalendaire, int32_t& semaine, bool& ok);
// The first and the last places of [debut, fin] that fall on a worked day, as week places with their weeks;
// false when the range holds none.
bool BornesOuvreesDePlaces(uint32_t debut, uint32_t fin, uint32_t& placeDebut, uint32_t& placeFin,
                           int32_t& semaineDebut, int32_t& semaineFin);
double DateDePlaceCalendaire(uint32_t place);
// The first place of the date's day; negative before the first day of the calendar.
int64_t PlaceCalendaireDeDate(double date);
double DateDePlace(uint32_t placeSemaine, int32_t semaine);
void DecoderDatePlace(uint32_t placeSemaine, int32_t semaine, int32_t& annee, int32_t& mois, int32_t& jour);
// The day of the week counted from the weekday of the calendar's first day (0 to 6).
int32_t JourDeDate(double date);
int32_t JourDePlaceCalendaire(uint32_t place);
// The place's day is worked and not a public holiday.
bool PlaceCalendaireOuvree(uint32_t place);
// The last place of the nearest day at or before the place's day that is worked and not a holiday,
// searched back to the first day; -1 when there is none.
int64_t PlaceOuvreePrecedente(uint32_t place);
// The first place of the nearest such day at or after the place's day, searched to the calendar's last
// day; -1 when there is none (a week without worked day, holidays to the end).
int64_t PlaceOuvreeSuivante(uint32_t place);
int64_t PlaceOuvreeOuPrecedente(uint32_t place);
int64_t PlaceOuvreeOuSuivante(uint32_t place);
bool PlaceEstFeriee(uint32_t placeSemaine, int32_t semaine);
bool PlaceNonFeriee(uint32_t placeCalendaire);
// The week of the place alone; empty when its day is not worked.
TypeDomaineHebdomadaire DomaineDePlaceCalendaire(uint32_t place);

// Options of TexteDatePlace: the day's long name (1) or short name (2) first; the start time after (4).
constexpr uint32_t TexteDateAvecJour = 1;
constexpr uint32_t TexteDateAvecJourCourt = 2;
constexpr uint32_t TexteDateAvecHoraire = 4;
// "dd/mm", with the day's name before it or " à 08h00" after it as the options ask.
std::string TexteDatePlace(uint32_t placeSemaine, int32_t semaine, uint32_t options);

// ---- An absence's range of calendar places ------------------------------------------------------------

// The range meets week `semaine`.
bool AbsenceDansSemaine(uint32_t debut, uint32_t fin, int32_t semaine);
// The week place of the range's first place when it falls on a worked day of the week, else 0.
uint32_t PlaceDebutAbsenceDansSemaine(uint32_t debut, int32_t semaine);
// The week place of the range's last place when it falls on a worked day of the week, else the last place of
// the full week (7 x `placesParJour` - 1).
uint32_t PlaceFinAbsenceDansSemaine(uint32_t fin, int32_t semaine);
// Every week from the week of the first place's date to the one of the last's; empty outside weeks 1 to 52.
TypeDomaineHebdomadaire DomaineDePlaces(uint32_t debut, uint32_t fin);

// A change of the year keeping weeks a..c: the new year's first calendar place, and its last, the last place
// of the last day of week c that is worked and not a holiday (both counted in the old year).
void PlacesDeLaNouvelleAnnee(int32_t a, int32_t c, uint32_t& premiere, uint32_t& derniere);
// An absence clipped to [premiere, derniere] and counted from `premiere`; false when it lies wholly outside
// (it is then deleted).
bool RamenerAbsenceDansAnnee(uint32_t premiere, uint32_t derniere, uint32_t& debut, uint32_t& fin);

// ---- Teachers ---------------------------------------------------------------------------------------

// After absences changed: every teacher is to be updated, and the lists follow.
void ActualiserApresModificationAbsences();

// The half-days of absence of the teacher from his absences' calendar places (mornings and afternoons of
// worked days that are not holidays; a place of the midday interval counts for the afternoon unless the
// morning of that day is already counted).
uint32_t DemiJourneesDAbsences(const std::function<void(const std::function<void(uint32_t, uint32_t)>&)>& absences);
// Stores them into DemiJourneesAbsence of the current teacher.
void CalculerDemiJourneesAbsenceProfesseurCourant();

// ---- Display week sets and the year's change -----------------------------------------------------------

// The weeks shown by the absences grid, the planning of absences and the class absence grid.
TypeDomaineHebdomadaire& SemainesGrilleAbsences();
TypeDomaineHebdomadaire& SemainesPlanningAbsences();
TypeDomaineHebdomadaire& SemainesGrilleAbsenceClasse();
// The week of today (week 1 before the calendar, its last week after it) in each of the three sets.
void InitialiserSemainesAffichageAbsences();
// The three sets brought to the new year of weeks premiere..derniere (counted in the old year), the old
// year having had `ancienNombre` weeks.
void DecalerDomainesAffichageAbsences(int32_t premiere, int32_t derniere, int32_t ancienNombre);
TypeDomaineHebdomadaire DecalerDomaineAffichageAbsences(const TypeDomaineHebdomadaire& semaines, int32_t premiere,
                                                        int32_t derniere, int32_t ancienNombre);

// ---- Statistics period, planned hours, current reason --------------------------------------------------

// The period of the lists and statistics of absences (the end day included) and the second period of the
// statistics; they last until the program ends.
double& DateDebutPeriode();
double& DateFinPeriode();
double& DateDebutPeriode2();
double& DateFinPeriode2();
// A bound outside [debut, fin] is replaced by the limit on its side.
void RestreindrePeriodeStatistiques(double debut, double fin);
void RestreindrePeriodeStatistiques2(double debut, double fin);

// Per week (1 to 52, at w - 1) and day of the week, two counters of planned places.
using TypeHeuresPrevuesParJour = std::array<std::array<std::array<int32_t, 2>, 7>, 52>;
// The placed teaching courses (fathers left out), each counted once per teacher, in the weeks where its
// day is not a holiday.
void CalculerHeuresPrevuesParJour(TypeHeuresPrevuesParJour& tableau);

// The reason last chosen in the absences grid (record 1 at start; 0 none).
uint32_t& MotifCourant();
