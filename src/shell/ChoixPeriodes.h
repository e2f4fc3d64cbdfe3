#pragma once

// The period strip of the main window: the main menu form's chooser, one band per calendar of the base
// over the weeks of the school year. Picking a period there sets the displayed weeks of the whole program
// (model/courses/DomaineAffichage does the choosing); this unit fills the chooser and answers its events.

#include "controls/calendar/PeriodesDuChoix.h"
#include "framework/base/Crochets.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>

class TFicheMenus;
class TQxChoixPeriodes;

// What filling the chooser reaches of units built after the shell.
struct CrochetsChoixPeriodes {
    // The list columns that depend on the periods (shown with several calendars, or one calendar of several
    // periods) and on the calendars (shown with several calendars); the current list updates its columns.
    std::function<void(bool plusieursPeriodes, bool plusieursCalendriers)> AfficherColonnesPeriodes;
    // The workgroups refresh their tabs.
    std::function<void()> RafraichirOngletsGroupesDeTravail;
};
VOK_CROCHETS(CrochetsChoixPeriodes, AfficherColonnesPeriodes, RafraichirOngletsGroupesDeTravail);
CrochetsChoixPeriodes& CrochetsDuChoixPeriodes();

// The strip's height and the chooser's margin inside it.
constexpr int32_t HauteurBandePeriodes = 50;
constexpr int32_t MargeChoixPeriodes = 2;

// Makes the form's chooser in its strip (both hidden until a base with calendars fills them).
void CreerChoixPeriodes(TFicheMenus& fiche);

// Fills the chooser from the current base: its calendars and their periods, the dates of the year, the
// displayed period's selection and each calendar's closed weeks; the strip shows when the base has a
// calendar. With the flags, the workgroups refresh their tabs and the lists their period columns.
void MettreAJourChoixPeriodes(TFicheMenus& fiche, TQxChoixPeriodes& choix, bool rafraichirGroupes,
                              bool recalculerColonnes);

// The chooser's events.
void ChoixPeriodesSurSelectionPeriode(TFicheMenus& fiche, TQxChoixPeriodes& choix, uint32_t calendrier,
                                      TypeDomaineHebdomadaire& semaines);

// The chooser shows the displayed period in the calendars it belongs to, or no selection for the whole year.
void AfficherSelectionChoixPeriodes(TQxChoixPeriodes& choix);

// Fills the period chooser's hook of the calendars (part of the interface's start-up).
void InscrireChoixPeriodes();
