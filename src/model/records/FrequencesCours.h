#pragma once

// Weeks A and B of a fortnightly course: names and texts of the frequency kind (a course's Periode)
// and of the alternation kind (the index of the base's week sets: the year's weeks, the weeks A, the
// weeks B), their conversions, the kind of weeks, dates and week sets, and the placings of courses.

#include <array>
#include <cstdint>
#include <string>

#include "framework/time/Semaines.h"

// The frequency kinds are the course's PeriodeCours values.
namespace GenreAlternance {
constexpr uint8_t ToutesSemaines = 0, SemainesA = 1, SemainesB = 2;
}

// The short texts of the frequency kinds: "Q1", "Q2", "H", "Q".
extern const std::array<const char*, 4> TextesFrequence;

// "SemaineA", "SemaineB", "SemaineAB" or "SemaineQ"; the text is left as it is for any other value.
void NomGenreFrequence(uint8_t genre, std::string& texte);
std::string TexteGenreFrequence(uint8_t genre);
std::string TexteGenreAlternance(uint8_t genre);
// "[" the texts of the alternation kinds in the set (bit k for kind k) separated by ", " "]".
std::string TexteEnsembleGenresAlternance(uint8_t ensemble);
std::string TexteChoixSemaine(uint8_t choix);
uint8_t GenreFrequenceDAlternance(uint8_t alternance);
uint8_t GenreAlternanceDeFrequence(uint8_t frequence);

// The current course's frequency: a son not fixed by its own state or weeks follows its father's.
uint8_t GenreFrequenceCoursCourant();
// The short text of the current course's frequency, and whether its week choice fixes it.
std::string TexteFrequenceCoursCourant(bool& fixe);

// The weeks of a frequency kind in the current base; nothing is written for a kind above 3.
void SemainesDeGenreFrequence(uint8_t genre, TypeDomaineHebdomadaire& semaines);
uint8_t GenreFrequenceDeSemaines(const TypeDomaineHebdomadaire& semaines);
uint8_t GenreFrequenceDeSemaine(int32_t semaine);
bool DateEnSemaineA(double date);
bool DateEnSemaineB(double date);
uint8_t GenreFrequenceDeDate(double date);

#pragma pack(push, 1)
struct EmplacementCours {
    uint32_t Place;
    uint32_t Duree;
    uint8_t Frequence;
    TypeDomaineHebdomadaire Semaines;
};
#pragma pack(pop)
static_assert(sizeof(EmplacementCours) == 16);

void RemplirEmplacement(uint32_t place, uint32_t duree, uint8_t frequence, EmplacementCours& emplacement,
                        const TypeDomaineHebdomadaire& semaines);
bool EmplacementsEgaux(const EmplacementCours& a, const EmplacementCours& b);
bool EmplacementsDifferents(const EmplacementCours& a, const EmplacementCours& b);
// A strict order: place, then frequency kind, then duration, then weeks (the highest week held by one
// set only decides); equal placings come before neither.
bool EmplacementAvant(const EmplacementCours& a, const EmplacementCours& b);
