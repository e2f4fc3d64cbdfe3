#pragma once

// The courses of the displayed weeks: every course record carries DansDomaine, whether it has weeks in
// the displayed period (the period chosen in the main window's strip, PeriodeChoisie, whose weeks are
// SemainesCourantes of model/records/Domaines). Lists and grids show or hide courses by it. Here is how
// the flag is computed, what follows a change of the displayed period, and the facts the menus read.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>

// ---- The displayed period, as the menus read it ----
// The period whose weeks are displayed (record number in the period table; the whole-year period when
// none was chosen).
uint32_t PeriodeAffichee();
// The whole year is displayed: the base has no period table, or the displayed weeks are exactly 1 to 52.
bool AnneeComplete();
// The base has periods and the displayed period is closed.
bool PeriodeCloturee();

// ---- DansDomaine ----
// The current course record and its family, for the period given (null: the displayed period): a son
// is done through its father, a father is in when one of its sons is. Courses other than teaching ones
// keep their flag. The course table's position is put back. Answers 0.
int32_t CalculerDansDomaineCoursEtFamille(const uint32_t* periode);
// Every course of the current base, for the displayed period or for the period given (which stays
// undisplayed: exports and exchanges work on one period at a time).
void CalculerCoursDansDomaine();
void CalculerCoursDansDomainePourPeriode(uint32_t periode);

// ---- After the displayed period changed ----
// What the refresh after a change of period reaches of the windows.
struct CrochetsDomaineAffichage {
    // Step 3: the placement's course caches (per teacher and per class) cleared, their lists refreshed.
    std::function<void()> MettreAJourCachesCours;
    VOK_PAR_INTERFACE(MettreAJourCachesCours, "lists/ui/FicheAffichageEnListe", "les listes des professeurs et des classes (leurs caches de cours)");
    // Step 4: every display refreshed (the lists, the current display, the grids outside the councils).
    std::function<void()> RafraichirAffichages;
    VOK_PAR_INTERFACE(RafraichirAffichages, "shell/workgroups/GroupesDeTravailVOK", "les affichages de la fenêtre principale");
    // Step 5: the current display refreshed again for the planning and the displays that hold a pending
    // refresh.
    std::function<void()> RafraichirAffichagesEnAttente;
    VOK_PAR_INTERFACE(RafraichirAffichagesEnAttente, "grid/FicheAffPlanning", "le planning d'occupation");
    // Step 6: outside the course genre and the forecast, preparation and GEP workgroups, the course
    // selection copied, put back into the lists and its course mask shown again.
    std::function<void()> RestaurerSelectionCours;
    VOK_PAR_INTERFACE(RestaurerSelectionCours, "courses/ui/FenetresCours", "la sélection de cours des listes");
};
VOK_CROCHETS(CrochetsDomaineAffichage, MettreAJourCachesCours, RafraichirAffichages, RafraichirAffichagesEnAttente,
             RestaurerSelectionCours);
CrochetsDomaineAffichage& CrochetsDuDomaineAffichage();

// The refresh after a change of the displayed period: every resource put on the update lists, the
// course durations invalidated, then the hooks above in their order.
void RafraichirApresChangementPeriode();
// After the displayed period or the calendars' weeks changed: the calendars' weeks (the current ones,
// then all), every course's DansDomaine, the period chooser filled again, then the refresh above under a
// wait window.
void ChangerDomaineAffichage();

// Choosing in the period chooser: `calendrier` is the band's number (1-based, 0 for the whole year),
// `semaines` the weeks of the band's cell. A period of that calendar starting at the first of those weeks
// becomes the displayed one (mode 2), anything else gives the whole year (mode 1); the weeks displayed are
// answered. Nothing changes without a period table (mode 0) or with one period only (mode -1, the weeks
// given back as they came). The period table's position is put back.
struct TChoixPeriode {
    int32_t Mode = 0;
    uint32_t Periode = 0;
    TypeDomaineHebdomadaire Semaines;
};
TChoixPeriode ChoisirPeriodeAffichee(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines);

// The record number of the calendar of a band of the chooser (its rank among the calendars in record
// order, from 1); 0 when there is none.
uint32_t CalendrierDeBande(uint32_t numero);
// A band's cell: the weeks taken for the whole year (empty, or the weeks of the school year), and the
// period of the band's calendar it stands for (for the whole year, the whole-year period); 0 when none.
bool EstSemainesAnneeEntiere(const TypeDomaineHebdomadaire& semaines);
uint32_t PeriodeDeCellule(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines);

// The displayed period and weeks kept and put back on every way out of the work that changes them (an export or
// a generation over the whole year): the calendars' weeks and every course's DansDomaine computed again, and with
// `rafraichir` the displays refreshed as after a change of period.
class TDomaineAfficheRemis {
public:
    explicit TDomaineAfficheRemis(bool rafraichir = false);
    ~TDomaineAfficheRemis();
    TDomaineAfficheRemis(const TDomaineAfficheRemis&) = delete;
    TDomaineAfficheRemis& operator=(const TDomaineAfficheRemis&) = delete;

private:
    uint32_t FPeriode;
    TypeDomaineHebdomadaire FSemaines;
    bool FRafraichir;
};

// Fills the hooks of the course, calendar and merge units with the routines above.
void InscrireDomaineAffichage();
