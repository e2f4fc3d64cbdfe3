#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>

// What the periods, alternations and their relations ask of the units built after them: the calendar
// table, the courses, the course-resource relations, the course precisions and the parent-teacher
// meeting sessions. Each unit installs its routines when it is built; until then a routine is empty
// and the calendar behaves as for a base without those records (no calendar, no course).

constexpr uint32_t AucunEnregistrement = 0x7FFFFFFF;

struct CrochetsCalendriers {
    // The calendar table of the current base; record numbers, 0 for none.
    std::function<bool(uint32_t calendrier)> CalendrierExiste;
    std::function<uint32_t(uint32_t calendrier)> IdentDeCalendrier;
    std::function<uint32_t(uint32_t ident)> CalendrierDIdent;
    std::function<std::string(uint32_t calendrier)> LibelleCalendrier;
    // 0 trimester, 1 semester, 2 custom; -1 when unknown.
    std::function<int32_t(uint32_t calendrier)> ModeleCalendrier;
    std::function<uint32_t(int32_t rang)> CalendrierDeRang;
    std::function<int32_t(uint32_t calendrier)> RangCalendrier;
    std::function<int32_t()> NombreDeCalendriers;
    std::function<uint32_t()> CalendrierCourant;
    std::function<std::string(uint32_t calendrier)> TracerCalendrier;
    // A calendar labelled with the trimester (semester) key text and of model 0 (1) exists.
    std::function<bool()> ExisteCalendrierTrimestriel;
    std::function<bool()> ExisteCalendrierSemestriel;
    std::function<std::string(uint8_t choixFrequence)> TexteChoixFrequence;
    // Every calendar of the base is deleted (a new school year that drops the periods).
    std::function<void()> SupprimerTousLesCalendriers;
};
VOK_CROCHETS(CrochetsCalendriers, CalendrierExiste, IdentDeCalendrier, CalendrierDIdent, LibelleCalendrier,
             ModeleCalendrier, CalendrierDeRang, RangCalendrier, NombreDeCalendriers, CalendrierCourant,
             TracerCalendrier, ExisteCalendrierTrimestriel, ExisteCalendrierSemestriel, TexteChoixFrequence,
             SupprimerTousLesCalendriers);

struct CrochetsCoursCalendrier {
    // Courses, course-resource relations and course precisions that follow the alternation are given
    // the replacement (the default alternation when an alternation is deleted).
    std::function<void(uint32_t alternance, uint32_t remplacement)> RemplacerAlternanceDesCours;
    // Courses of the calendar whose weeks are exactly `semaines` and that follow `alternance` are
    // given `remplacement`.
    std::function<void(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines, uint32_t alternance,
                       uint32_t remplacement)>
        RemplacerAlternanceCoursDuCalendrier;
    // The courses that follow an alternation of code H, Q, Q1 or Q2 are recomputed.
    std::function<void(uint32_t alternance)> RecalculerCoursAlternance;
    // True when a course (or the course of a relation) following the alternation belongs to a
    // calendar with closed weeks.
    std::function<bool(uint32_t alternance)> AlternanceSurCalendrierCloture;
    // Meeting sessions of the period are given the full-year period, then the rest deleted.
    std::function<void(uint32_t periode, uint32_t anneeComplete)> RetirerPeriodeDesSessions;
    // The calendars' cached week sets: saved and set to weeks 1 to 52, then restored.
    std::function<void()> OuvrirSemainesCalendriers;
    std::function<void()> RestaurerSemainesCalendriers;
    // The period chooser takes its current period again (the flag: the period was replaced).
    std::function<void(bool remplacee)> RafraichirPeriodeCourante;
    // The weeks of the courses of the calendar are computed again (after its periods changed).
    std::function<void(uint32_t calendrier)> RecalculerSemainesCoursDuCalendrier;
    // The current course and course-resource relation, read by the prorated durations. Kinds of
    // the governing alternation: 0 the relation's, 2 the current class's, 3 the current part of
    // class's, other kinds the course's.
    std::function<uint32_t()> AlternanceCoursCourant;
    std::function<uint32_t()> AlternanceRelationCourante;
    std::function<uint32_t()> CalendrierCoursCourant;
    std::function<TypeDomaineHebdomadaire()> SemainesCoursCourant;
    std::function<TypeDomaineHebdomadaire()> SemainesRelationCourante;
    // The current class (genre 2) or part of class (genre 3).
    std::function<uint32_t(int32_t genre)> RessourceCourante;
    // Among the course-resource relations of the current course met over the weeks, the alternation
    // of the first whose course precision lists the resource under the genre; 0 when none.
    std::function<uint32_t(int32_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines)>
        AlternanceDePrecision;
    // Weeks of the current course over the set: rule 1 its school weeks, rule 2 the school weeks or
    // (n + 1) div 2 for a course that is not fortnightly.
    std::function<int32_t(const TypeDomaineHebdomadaire& semaines, int32_t regle)> NombreSemainesCoursCourant;
    // Classes and courses are given the placeholder calendar.
    std::function<void()> DonnerCalendrierSansLibelle;
    // The shared week set of the school year (weeks 1 to the last week, 1 to 52 when above 51).
    std::function<TypeDomaineHebdomadaire()> SemainesAnneeScolaire;
};
VOK_CROCHETS(CrochetsCoursCalendrier, RemplacerAlternanceDesCours, RemplacerAlternanceCoursDuCalendrier,
             RecalculerCoursAlternance, AlternanceSurCalendrierCloture, RetirerPeriodeDesSessions,
             OuvrirSemainesCalendriers, RestaurerSemainesCalendriers, RafraichirPeriodeCourante,
             RecalculerSemainesCoursDuCalendrier, AlternanceCoursCourant, AlternanceRelationCourante,
             CalendrierCoursCourant, SemainesCoursCourant, SemainesRelationCourante, RessourceCourante,
             AlternanceDePrecision, NombreSemainesCoursCourant, DonnerCalendrierSansLibelle, SemainesAnneeScolaire);

CrochetsCalendriers& CrochetsDesCalendriers();
CrochetsCoursCalendrier& CrochetsDesCours();

// The calendar services through the hooks, answering as for a base without calendars when empty.
bool CalendrierExiste(uint32_t calendrier);
uint32_t IdentDeCalendrier(uint32_t calendrier);
uint32_t CalendrierDIdent(uint32_t ident);
std::string LibelleCalendrier(uint32_t calendrier);
int32_t ModeleCalendrier(uint32_t calendrier);
uint32_t CalendrierDeRang(int32_t rang);
int32_t RangCalendrier(uint32_t calendrier);
int32_t NombreDeCalendriers();
uint32_t CalendrierCourant();
bool ExisteCalendrierTrimestriel();
bool ExisteCalendrierSemestriel();
std::string TexteChoixFrequence(uint8_t choix);
// Weeks 1 to the week of the year's last day (1 to 52 when it is above 51), unless a unit says.
TypeDomaineHebdomadaire SemainesAnneeScolaire();

// Saves and opens the calendars' cached week sets for its lifetime.
class SemainesCalendriersOuvertes {
public:
    SemainesCalendriersOuvertes();
    ~SemainesCalendriersOuvertes();
    SemainesCalendriersOuvertes(const SemainesCalendriersOuvertes&) = delete;
    SemainesCalendriersOuvertes& operator=(const SemainesCalendriersOuvertes&) = delete;
};
