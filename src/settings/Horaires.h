#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/Octets.h"

struct TypeInfosBase;

// Grid dimensions, hour tables and sequence labels of a base. Every routine taking a base number
// accepts -1 for the current base.

// The base a number stands for: -1 is the data file kernel's NumeroBaseCourante.
int NumeroBase(int numeroBase);

struct TDimensionsGrille {
    int32_t NombreJours = 0;
    int32_t DernierJour = 0;
    int32_t NombreHeuresParJour = 0;
    int32_t NombrePlacesParHeure = 0;
    int32_t NombrePlacesParJour = 0;
    int32_t DernierePlaceJour = 0;
    int32_t NombrePlacesParSemaine = 0;
    int32_t DernierePlaceSemaine = 0;
    int32_t NombreMotsPlaces = 0;
    int32_t TailleMasquePlaces = 0;

    bool operator==(const TDimensionsGrille&) const = default;
};

// What a grid can hold: a week of at most 7 days, of at most 24 hours, each of at most 60 places (places
// of one minute).
constexpr int32_t JoursMaxGrille = 7;
constexpr int32_t HeuresMaxGrille = 24;
constexpr int32_t PlacesMaxParHeure = 60;
bool DimensionsGrilleValides(int32_t jours, int32_t heuresParJour, int32_t placesParHeure);

// Sizes outside the bounds above give nonsense dimensions, never an overflow.
void CalculerDimensionsGrille(TypeInfosBase& infos);
void DimensionsGrille(const TypeInfosBase& infos, TDimensionsGrille& dimensions);

// The hour letter: the first character of the text of "WinConstAbreviationHeure", "h" when empty.
void InitialiserLettreHeure();
const std::string& LettreHeure();
// A time of day as two-digit hours, the hour letter and two-digit minutes, cut to 6 characters.
std::string FormaterHoraire(double valeur);

constexpr int GenreHoraireDebut = 0;
constexpr int GenreHoraireFin = 1;
constexpr int IndicateurVisibleGrille = 0;
constexpr int IndicateurVisibleImpression = 1;
constexpr size_t LongueurTexteHoraire = 6;
constexpr size_t LongueurLibelleSequence = 3;

bool HorairesDefinis();
std::string TexteHoraire(int genre, int place, int numeroBase = -1);
double ValeurHoraire(int genre, int place, int numeroBase = -1);
bool IndicateurHoraire(int genre, int place, int indicateur, int numeroBase = -1);
void FixerTexteHoraire(int genre, int place, std::string_view texte, int numeroBase = -1);
void FixerValeurHoraire(int genre, int place, int numeroBase, double valeur);
void FixerIndicateurHoraire(int genre, int place, int indicateur, int numeroBase, bool valeur);

// Allocates both hour tables of a base (places per day + 1 entries, zero values).
void AllouerHoraires(int numeroBase = -1);
void LibererHoraires(int numeroBase = -1);

void CreerSequences();
void RedimensionnerSequences();
void InitialiserSequences();
// Old base files (major version 8 and later) carry hours-per-day entries of 6 bytes.
bool LireSequencesAnciennes(octets::ByteReader& flux, uint32_t versionMajeure);

// Grid hours that a duration spans, rounded down with the duration tolerance; 0x7FFFFFFF when
// the grid hour is zero.
int32_t NombreHeuresDuree(double duree, int numeroBase = -1);
int32_t NombreHeuresParJourMax(int numeroBase = -1);
bool DateAvantAnnee(double date);

// Hours and minutes of an hour text such as "08h30"; 8 hours and 0 minutes when it cannot be read.
void DecoderTexteHoraire(const std::string& texte, int& heures, int& minutes);

// The quotient of two durations rounded down, a quotient within the tolerance below a whole number
// counting as that number; 0x7FFFFFFF when the divisor is 0.
int32_t QuotientDureesArrondiInferieur(double duree, double diviseur);
