#pragma once

// How comfortable the timetables of teachers and classes are: the gaps between the courses of a
// half-day by length, the isolated courses (a short course alone in its half-day) and the free
// half-days of a week. Totals by resource genre for the whole base (the optimisation's quality
// figures) and, on demand, one record per resource (the statistics columns of the teacher and class
// lists, the grids).

#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <functional>

// The rows of the totals, each indexed by genre (0 teacher, 1 group, 2 class, 3 part of class; groups
// are never counted).
namespace LigneStatistiques {
constexpr uint32_t NombreTrous = 0, TrousCourts = 1, TrousMoyens = 2, TrousLongs = 3, DureeTrousHeures = 4,
                   DureeTrousReste = 5, TrousPlusDeDemiHeure = 6, CoursIsoles = 7, DemiJourneesLibres = 8,
                   DeuxOuTroisLibres = 9, QuatreOuCinqLibres = 10, SixOuSeptLibres = 11, HuitLibresOuPlus = 12,
                   Nombre = 13;
}
struct TStatistiquesPlacement {
    std::array<std::array<uint32_t, 4>, LigneStatistiques::Nombre> Compteurs{};
    uint32_t Compteur(uint32_t ligne, uint8_t genre) const { return Compteurs[ligne][genre]; }
};

// A record of the temporary table (one index: genre then resource); never stored in a file.
struct TStatistiquesRessource {
    uint8_t Genre;
    uint32_t Ressource;
    uint32_t NombreTrous;
    uint32_t TrousCourts;          // at most half an hour
    uint32_t TrousMoyens;          // over half an hour, at most an hour
    uint32_t TrousLongs;           // over an hour
    uint32_t DureeTrousHeures;     // gap length, whole-hour part (in places)
    uint32_t DureeTrousReste;      // gap length, rest (in places)
    uint32_t TrousPlusDeDemiHeure;
    uint32_t NombreCoursIsoles;
    uint32_t DemiJourneesLibres;
};

// The statistics of the main base, part of the placement's context (which frees the table with the base):
// the totals, the figures of every resource (made on demand) and the mark set whenever one resource's
// statistics are computed alone (the main menu's idle pass refreshes the lists and clears it).
struct TEtatStatistiques {
    TStatistiquesPlacement Statistiques;
    TStatistiquesRessource* TableStatistiques = nullptr;
    bool StatistiquesModifiees = false;
};

// Every teacher and every class with its parts computed afresh (their records too), then the list of
// the current genre refreshed when it shows its statistics.
void RecalculerStatistiques(TEtatStatistiques& etat);
// The same without the refresh; clears StatistiquesModifiees.
void RecalculerStatistiquesSansAffichage(TEtatStatistiques& etat);
// The same, the per-resource table made again.
void CalculerStatistiquesDetaillees(TEtatStatistiques& etat);
// A teacher, a class or a part of class (computed as its class, with its parts); false for another
// genre. The resource's former figures leave the totals before its new ones enter.
bool CalculerStatistiquesRessource(TEtatStatistiques& etat, uint8_t genre, uint32_t ressource);
// The record of a resource, computed first when missing (nil for another genre or no table).
const TStatistiquesRessource* StatistiquesDeRessource(TEtatStatistiques& etat, uint8_t genre, uint32_t ressource);
// The current record of the genre's table (a class with its parts).
void CalculerStatistiquesGenre(TEtatStatistiques& etat, uint8_t genre);
// Its record deleted and its figures taken out of the totals; true when there was one.
bool SupprimerStatistiquesRessource(TEtatStatistiques& etat, uint8_t genre, uint32_t ressource);
// The per-resource table.
void CreerTableStatistiques(TEtatStatistiques& etat);
void LibererTableStatistiques(TEtatStatistiques& etat);

// What the interface does for the statistics.
struct CrochetsStatistiquesPlacement {
    // The list of the current genre refreshed when it is teachers or classes and shows its statistics.
    std::function<void()> RafraichirListeStatistiques;
    VOK_PAR_INTERFACE(RafraichirListeStatistiques, "lists/ui/FicheAffichageEnListe", "l'interface (fenêtres, listes et commandes)");
};
VOK_CROCHETS(CrochetsStatistiquesPlacement, RafraichirListeStatistiques);
CrochetsStatistiquesPlacement& CrochetsDesStatistiquesPlacement();

