#pragma once

// The values computed from a resource's courses (the weekly time of its courses; for classes and class
// parts the places their placed courses take each week), kept per open base and recomputed only for
// the resources marked since their last read. Every change that can alter them marks the resources
// concerned; readers go through ObtenirDonneesRessource or DureeRessource.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"

#include <cstdint>
#include <functional>
#include <string>

struct RessourcesParGenre;

#pragma pack(push, 1)
struct TDonneesRessource {
    uint8_t Genre;
    uint32_t Ressource;
    double DureeRessource; // days
    uint32_t Semaines[52]; // week w at w - 1; classes and class parts only
};
#pragma pack(pop)

// A course reached from a resource, current in the course table during the call.
struct TCoursDeRessource {
    uint32_t Cours = 0;
    uint8_t GenreRelation = 0;           // genre of the relation that reaches the course
    TypeDomaineHebdomadaire Semaines{};  // weeks of that relation
    double Coefficient = 1;              // the weighting that applies to it
};

// What the course-resource relations, the placement and the windows give the cache. Until a unit
// fills its member, a resource has no course, a teacher of several occurrences no course at once, and
// no list is asked to refresh.
struct CrochetsDonneesRessources {
    std::function<void(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                       const std::function<void(const TCoursDeRessource&)>& routine)>
        ParcourirCoursDeRessource;
    // The highest number of its own courses that meet at one place, for a teacher of several occurrences.
    std::function<uint32_t(uint32_t professeur, const TypeDomaineHebdomadaire& semaines)> OccupationMaxProfesseur;
    // After a teacher's values: its absence tables and its AHE totals.
    std::function<void(uint32_t professeur)> ApresRecalculProfesseur;
    // The list of the genre is to be refreshed when it is shown again.
    std::function<void(uint8_t genre)> ListeARafraichir;
    VOK_PAR_INTERFACE(ListeARafraichir, "lists/ui/FicheAffichageEnListe", "l'interface (fenêtres, listes et commandes)");
};
VOK_CROCHETS(CrochetsDonneesRessources, ParcourirCoursDeRessource, OccupationMaxProfesseur, ApresRecalculProfesseur, ListeARafraichir);
CrochetsDonneesRessources& CrochetsDesDonneesRessources();

// The resources (genre, record) of the current course over its weeks, actual and potential.
void VisiterRessourcesDuCoursCourant(const std::function<void(uint8_t genre, uint32_t ressource)>& routine);

// ---- Life of the cache, over the current base --------------------------------------------------------
void CreerTableDonneesRessources();
void DetruireTableDonneesRessources();
void InitialiserMAJRessources();
// The recompute routine run for a marked resource, current in its table (RecalculerDonneesRessourceCourante).
using TRecalculRessource = std::function<void(uint8_t genre)>;
TRecalculRessource& RoutineRecalculRessource();

// ---- Marking -------------------------------------------------------------------------------------------
void MarquerRessourceAMettreAJour(uint8_t genre, uint32_t ressource);
void MarquerRessourceCouranteAMettreAJour(uint8_t genre);
void MarquerRessourcesDuCoursCourantAMettreAJour();
void MarquerRessourcesDeGenreAMettreAJour(uint8_t genre);
void MarquerToutesLesRessourcesAMettreAJour();
void MarquerRessourcesLieesAGenreCourant(uint8_t genre, bool tous);
void MarquerRessourcesLieesARessource(uint8_t genre, uint32_t ressource, bool tous);
void AjouterRessourcesAMettreAJour(const RessourcesParGenre& ressources);
void RetirerRessourceCouranteDeLaMAJ(uint8_t genre);
bool RessourceMarquee(uint8_t genre, uint32_t ressource);

// ---- Updating and reading ------------------------------------------------------------------------------
// The resource must be current in its table; true when it was marked (and is now computed).
bool MettreAJourRessource(uint8_t genre, uint32_t ressource);
bool MettreAJourRessourceSiMarquee(uint8_t genre, uint32_t ressource);
bool MettreAJourRessourceCourante(uint8_t genre);
// The cache record of the resource, made current and computed first when marked; nil without a cache.
TDonneesRessource* ObtenirDonneesRessource(uint8_t genre, uint32_t ressource);
TDonneesRessource* ObtenirDonneesRessourceCourante(uint8_t genre);
bool DureeRessource(uint8_t genre, uint32_t ressource, TypeDuree& duree);
bool DureeRessourceCourante(uint8_t genre, TypeDuree& duree);
bool TexteDureeRessource(uint8_t genre, uint32_t ressource, std::string& texte);
bool TexteDureeRessourceCourante(uint8_t genre, std::string& texte);
void RecalculerDonneesRessourceCourante(uint8_t genre);
void RecalculerToutesLesDonneesRessources();

// The start-up's share: the cache made at each load and creation of a base, freed at its closing,
// recomputed whole after an older base's conversion.
void InscrireDonneesRessources();
