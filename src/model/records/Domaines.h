#pragma once

// The week sets the displays show and that edits use by default, and the week sets of the calendars
// of the current base (at most two calendars), with the computations that depend on them.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

TypeDomaineHebdomadaire& SemainesCourantes();
uint32_t& PeriodeChoisie();
// Weeks 1 to the week of the year's last day, 1 to 52 when that is above 51.
const TypeDomaineHebdomadaire& SemainesDeLAnneeScolaire();
// Rank 0: the resources without calendar; 1 and 2: the calendars of that rank.
const TypeDomaineHebdomadaire& SemainesDesCalendriers(int32_t rang);
// Rank 1 and 2: the weeks of the closed periods of the calendar; 0: their union.
const TypeDomaineHebdomadaire& SemainesClotureesDesCalendriers(int32_t rang);

void InitialiserDomaines();
void InitialiserSemainesAnneeScolaire();
void CalculerSemainesAnneeScolaire();
void InitialiserSemainesDesCalendriers();
void CalculerSemainesDesCalendriers();
void CalculerSemainesDesCalendriersCourants();

// The weeks of the calendar of a resource (rank 0's for a resource without calendar), of a resource
// or of the current record of the genre's table.
const TypeDomaineHebdomadaire& SemainesCalendrierRessource(uint8_t genre, uint32_t ressource);
const TypeDomaineHebdomadaire& SemainesCalendrierRessourceCourante(uint8_t genre);
// The weeks of the set covered by the calendar's periods, less its closed weeks when asked; without
// calendar, less the weeks closed in every calendar.
TypeDomaineHebdomadaire SemainesOuvertesCalendrier(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                                                   bool sansCloturees);
// The weeks of the set outside the holiday weeks of the base.
int32_t NombreDeSemainesOuvrees(const TypeDomaineHebdomadaire& semaines);
double ProportionDansSemainesCourantes(const TypeDomaineHebdomadaire& semaines);

// A week set moved at a change of school year: week w becomes w - decalage within 1 to
// derniere - decalage; weeks 1 to 52 stay, weeks 1 to `limite` become 1 to derniere - decalage; with
// `etendre` the new weeks at either end follow a set that reached them. False when nothing remains.
bool DecalerSemaines(TypeDomaineHebdomadaire& semaines, int32_t decalage, int32_t derniere, bool etendre,
                     int32_t limite);
// Weeks 1 to 52, the weeks flagged, the others.
std::array<TypeDomaineHebdomadaire, 3> SemainesDeTableauHebdomadaire(const std::array<bool, 52>& drapeaux);
// The base's working weeks and its week A and week B sets moved to a year starting at week
// `premiere` of the old one; the weeks new at either end take A and B in turn.
std::array<TypeDomaineHebdomadaire, 3> DecalerSemainesAlternance(int32_t premiere, int32_t derniere, int32_t limite);

// What the windows tell the week sets.
struct CrochetsDomaines {
    // The week set that the shown absences grid of teachers, else of classes, else the workgroup of
    // the weeks keeps: the displays then follow it; none when none of them shows.
    std::function<std::optional<TypeDomaineHebdomadaire>()> SemainesImposeesParAffichage;
    VOK_PAR_INTERFACE(SemainesImposeesParAffichage, "absences/ui/FicheGrilleAbsences", "la grille des absences");
    // The displays are told that the current weeks changed.
    std::function<void()> ChangerDomaineAffichage;
    // The period chooser of the main menu is filled again.
    std::function<void()> MettreAJourChoixPeriodes;
    VOK_PAR_INTERFACE(MettreAJourChoixPeriodes, "shell/ChoixPeriodes", "la bande des périodes");
};
VOK_CROCHETS(CrochetsDomaines, SemainesImposeesParAffichage, ChangerDomaineAffichage, MettreAJourChoixPeriodes);
CrochetsDomaines& CrochetsDesDomaines();

// Everything computed again after calendars, periods or the school year changed: the closed weeks and
// the weeks of the calendars, the weeks of the alternations; with `relire` the current period is read
// again (the full year when it is gone) and the displays told, without it the period chooser is
// filled again. A display that keeps its own weeks has them back at the end.
void ActualiserDomaines(bool relire);

// Whether the resource may join the course without mixing calendars; `laissee` (of the same genre)
// is left out of the test when the weeks it shares with the course lie in its calendar's.
bool CalendrierCompatibleCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool verifierSemaines,
    const TypeDomaineHebdomadaire& semaines, uint32_t laissee);

// Installs the week sets in the hooks of the school year and the base.
void InscrireDomaines();
