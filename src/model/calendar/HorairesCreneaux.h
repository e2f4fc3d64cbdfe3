#pragma once

#include "framework/base/Octets.h"
#include "framework/base/Version.h"

#include <cstdint>
#include <string>
#include <string_view>

// Slot hours of the grid: the start and end hour of every slot of the day, kept in the parameters'
// two hour tables (Horaires.h, one entry per slot 0 to N, N the places per day). Their texts are
// "hh" + separator + "nn", the separator being the hour letter of the parameters' texts; flags 0
// and 1 of an entry are its shown-in-grid and shown-in-print flags.

// The separator of hour texts.
std::string SeparateurHeureCreneaux();
// The time of day as "hh" + separator + "nn".
std::string TexteDeHeure(double heure);
// The text with its third character made the separator.
std::string TexteAvecSeparateur(std::string_view texte);
// Hours before the separator, minutes after it ("0" when nothing follows); without a separator the
// whole text is the hours. When either part is not a number, the defaults are given.
void DecouperTexteHoraire(std::string_view texte, int32_t& heures, int32_t& minutes, int32_t minutesParDefaut,
                          int32_t heuresParDefaut);
// 0 for an empty text or one that is not an hour of the day.
double ValeurDeTexteHoraire(std::string_view texte);

// How the grid lays its slots out: the slot length, the period P of the shown hours, and the place
// from which a split grid (the afternoon on the half hour) takes its own phase.
struct TypeDecoupageGrille {
    double DureeCreneau = 0;
    int32_t Periode = 1;
    int32_t PlaceCoupure = 0;
    bool Coupure = false;
};
// The current base's: the place length, the places per hour, the afternoon's first place and the
// full-hours flag.
TypeDecoupageGrille DecoupageGrille();

// Changes the hour of slot `place` of genre 0 (start) or 1 (end) of the current base. Explicitly
// (`explicite`): the entry alone when `decaler` is false or `heure` is 0, else every later boundary
// moved by the same amount. Otherwise the slots from `place` on are regenerated from `heure`.
void ModifierHeureCreneau(int32_t place, int32_t genre, bool decaler, double heure, bool explicite);
void ModifierHeureCreneau(int32_t place, int32_t genre, bool decaler, double heure, bool explicite,
                          const TypeDecoupageGrille& decoupage);

// The hours block of a base file for the current base (N + 1 starts, then N + 1 ends): 8-byte
// entries before version 8.0.0, 24-byte entries after. The entries replace the tables only for
// base 0 or when `remplacer` (the parameters are being replaced). False, nothing changed, when the
// block is shorter than that.
bool LireHorairesGrille(octets::ByteReader& flux, const TypeVersion& version, bool remplacer);
constexpr size_t TailleEntreeHoraireAncienne = 8;
constexpr size_t TailleEntreeHoraireCreneau = 24;

// A blank heading a text becomes "0" (older texts wrote " 8h00").
void CompleterTextesHoraires();
// The conversion step that completes the texts of bases up to 10.0.3.1; run at start.
void InscrireConversionTextesHoraires();
// Every value recomputed from its text, then every text rewritten from its value.
void RecalculerHoraires();
