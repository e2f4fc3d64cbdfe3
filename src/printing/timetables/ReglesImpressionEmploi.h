#pragma once

#include "framework/time/Semaines.h"
#include "printing/WinImpressionCommunVOK.h"

#include <cstdint>
#include <string>

// The rules of the timetable print window that need no window: how many resources each scope prints, which
// scope the window opens on, the detail of the counts, the window's title, the text of the printing weeks
// and the number of copies typed.

// Scopes are those of the print engine (TypePorteeImpression).

// The resources a scope prints for the print genre (2 to 7): classes and groups count their parts or
// components when the list shows them, rooms add their three counts, the current display prints one.
int32_t NombreRessourcesImpressionEmploi(uint8_t genreImpression, const ComptesImpression& comptes, uint8_t portee,
                                         bool partiesAffichees);
// Nothing to print: the scope "all" holds no resource (rooms: none of its three counts).
bool AucuneRessourceImpressionEmploi(uint8_t genreImpression, const ComptesImpression& comptes);
// The scope the window opens on from the saved one: a saved selection or extraction that is empty falls back,
// the selection to the extraction, the extraction to all.
uint8_t PorteeInitialeImpressionEmploi(uint8_t sauvee, uint8_t genreImpression, const ComptesImpression& comptes,
                                       bool partiesAffichees);

// The detail labels of a scope's counts, empty for a count of 0: classes or groups, then parts or components
// (only when the list shows them); for rooms the room groups, the rooms of room groups, the isolated rooms.
struct TDetailNombresImpression {
    std::string Ressources, SousRessources, SallesIsolees;
};
TDetailNombresImpression DetailNombresImpressionEmploi(uint8_t genreImpression, const ComptesImpression& comptes,
                                                       uint8_t portee, bool partiesAffichees);

// The window's title for the print genre and mode, " à la semaine" added for a per-week print.
std::string TitreImpressionEmploi(uint8_t genreImpression, bool html, bool parSemaine);

// What a per-week title adds for printing weeks that make one run: " - du … au …" from the grid's first day
// of the first week to its last day of the last week; nothing for no week or weeks with a gap.
std::string DatesTitreImpressionEmploi(const TypeDomaineHebdomadaire& semaines);

// The printing weeks between brackets: "Vide", the school year, the one period they make, the number of
// periods they make over the periods of the base, or "Perso." for any other set.
std::string TexteDomaineImpression(const TypeDomaineHebdomadaire& semaines);

// The number of copies typed: an integer from 1 to 999, else 1.
int32_t NombreCopiesSaisi(const std::string& texte);
