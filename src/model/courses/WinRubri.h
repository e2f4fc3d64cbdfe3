#pragma once

// The course-resources context: a set of courses edited together (the course window's selection), what
// they share, and their subject and resources as a chain of nodes grouped by kind, each counting the
// courses of the set that use it. The chain shows as rows: a header row per kind, then its resources.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Node kinds, in chain order.
namespace GenreNoeud {
constexpr uint8_t Matiere = 0, Professeur = 1, Groupe = 2, Classe = 3, Partie = 4, Salle = 5;
constexpr uint8_t Nombre = 6;
} // namespace GenreNoeud

struct TNoeudContexte {
    uint32_t Ressource = 0; // record in the table of its kind; 0 for the kind's header
    uint32_t Valeur = 0;    // a subject node's election modality
    uint8_t Genre = 0;      // node kind
    uint32_t Occurrences = 0;
    void* Occupation = nullptr; // week-A/week-B pair of the placement model, made on preparation
    // Related resources as (genre, record) pairs: genre in the low 7 bits of the low word, record in the
    // high word.
    std::vector<uint64_t> Elements;
    TNoeudContexte* Suivant = nullptr;
};

struct ContexteCours {
    ContexteCours();
    ~ContexteCours();
    ContexteCours(const ContexteCours&) = delete;
    ContexteCours& operator=(const ContexteCours&) = delete;

    uint8_t Periode = 0;
    uint8_t EstAlterne = 0;
    uint32_t Duree = 0;
    TypeDuree DureeExtraite{};
    TListeCardinaux Cours; // sorted
    uint32_t NombreNoeuds = 0;
    TNoeudContexte* Noeuds = nullptr;
    uint32_t DebutGenre[GenreNoeud::Nombre] = {}; // row (from 1) of each kind's header
    uint32_t NombreGenre[GenreNoeud::Nombre] = {}; // nodes of each kind, header included
    // The placement model's structures (places and week kinds, the course sheet's, week-A/week-B counts).
    void* OccupationPlaces = nullptr;
    void* OccupationCours = nullptr;
    void* OccupationContexte = nullptr;
    uint8_t UnSeulGroupe = 0;
    uint8_t AvecInterClasse = 0;
    uint8_t TousFils = 0;
    uint8_t SansPlace = 0;
    TypeDomaineHebdomadaire Semaines{};
};

// What later units give the context; every member is optional.
struct CrochetsContexteCours {
    // The placement model: the context's three occupancy structures made and freed, a node's pair freed,
    // and the occupancy pass of PreparerContexteCoursCourant.
    std::function<void(ContexteCours&)> CreerOccupations;
    std::function<void(ContexteCours&)> LibererOccupations;
    std::function<void(TNoeudContexte&)> LibererOccupationNoeud;
    std::function<void(ContexteCours&)> Preparer;
    // The course sheet's mode (0 to 4; 0 without it).
    std::function<uint8_t()> ModeFicheCours;
    VOK_PAR_INTERFACE(ModeFicheCours, "courses/ui/ContexteRessourcesCours", "l'état des éditeurs de cours");
    // The resource view: the last resource it showed (false when none) and its current genre.
    std::function<bool(uint8_t& genre, uint32_t& ressource)> DerniereRessourceVue;
    VOK_PAR_INTERFACE(DerniereRessourceVue, "courses/ui/ContexteRessourcesCours", "l'état des éditeurs de cours");
    std::function<uint8_t()> GenreVue;
    VOK_PAR_INTERFACE(GenreVue, "courses/ui/ContexteRessourcesCours", "l'état des éditeurs de cours");
};
VOK_CROCHETS(CrochetsContexteCours, CreerOccupations, LibererOccupations, LibererOccupationNoeud, Preparer, ModeFicheCours, DerniereRessourceVue, GenreVue);
CrochetsContexteCours& CrochetsDuContexteCours();

// The shared current context of the course window.
ContexteCours& ContexteCoursCourant();

// ---- Life of a context ----
ContexteCours* CreerContexteCours();
void LibererContexteCours(ContexteCours*& contexte);
void InitialiserContexteCours(ContexteCours& contexte);
void ViderContexteCours(ContexteCours& contexte);

// ---- Courses ----
void RemplirContexteRessourcesCours(uint32_t cours, bool preparer, ContexteCours& contexte,
                                    const TypeDomaineHebdomadaire& semaines);
void RemplirContexteCoursCourant(bool garder, bool preparer, ContexteCours& contexte,
                                 const TypeDomaineHebdomadaire& semaines);
void RetirerCoursDuContexte(uint32_t cours, bool preparer, ContexteCours& contexte,
                            const TypeDomaineHebdomadaire& semaines);
void PreparerContexteCoursCourant(ContexteCours& contexte);
// The current course is EnEchec, or NonPlacé without a possible place.
bool CoursCourantSansPlacePossible();

// ---- Nodes ----
// A node kind of a resource genre, and back.
uint8_t GenreNoeudDeGenreRessource(uint8_t genre);
uint8_t RangDeGenre(uint8_t genreNoeud);

TNoeudContexte* ChercherNoeudContexte(TNoeudContexte* chaine,
                                      const std::function<bool(TNoeudContexte&, void*)>& predicat, void* donnees);
TNoeudContexte* ParcourirNoeudsContexte(TNoeudContexte* chaine, const std::function<bool(TNoeudContexte&)>& methode);
TNoeudContexte* ChercherNoeudEgal(const TNoeudContexte& noeud, TNoeudContexte* chaine);
// Never a header node.
TNoeudContexte* ChercherNoeudDeRessource(uint8_t genre, uint32_t ressource, TNoeudContexte* chaine);
TNoeudContexte* ChercherNoeudDeValeurs(uint32_t ressource, uint32_t valeur, uint8_t genreNoeud,
                                       TNoeudContexte* chaine);
// From 1; none past the end. The position of a node from 1, 0 when it is not in the chain.
TNoeudContexte* NoeudDeRang(uint32_t rang, TNoeudContexte* chaine);
uint32_t PositionNoeud(TNoeudContexte* chaine, const TNoeudContexte* noeud);
// The row-th node of kind `genresAvant`, its header being row 1.
TNoeudContexte* NoeudDeRangDansGenre(uint32_t rang, uint8_t genresAvant, const ContexteCours& contexte);

TNoeudContexte* CreerNoeudContexte();
void LibererNoeudContexte(TNoeudContexte*& noeud);
void LibererChaineContexte(TNoeudContexte*& chaine);
void InsererNoeudContexte(TNoeudContexte* noeud, ContexteCours& contexte);
void RetirerNoeudContexte(TNoeudContexte* noeud, ContexteCours& contexte);
void AjouterNoeudContexte(uint32_t ressource, uint32_t valeur, uint32_t occurrences, ContexteCours& contexte,
                          uint8_t genreNoeud);
void DiminuerNoeudContexte(uint32_t ressource, uint32_t occurrences, ContexteCours& contexte, bool retirer,
                           uint8_t genreNoeud);
// The election modality of the first course of the set whose subject is the current subject (the last
// course's when none; 0 for an empty set).
uint8_t ModaliteDuContexte(const ContexteCours& contexte);

// The kind of a row and whether it is the kind's header; the text is emptied.
bool EnTeteDeRubrique(uint32_t ligne, const ContexteCours& contexte, uint8_t& genreNoeud, std::string& texte);
bool EstNoeudSansNom(const TNoeudContexte& noeud);

// Makes a resource of the set current and the only one selected in its list.
void ChoisirRessourceContexte(const ContexteCours& contexte);

// ---- Related resources ----
// A group node's Elements: what the group brings other than groups; a class's or part's: the groups of the
// set that bring it.
void RemplirElementsContexte(ContexteCours& contexte);
uint32_t NombreElementsNoeud(const TNoeudContexte& noeud);
void ElementNoeud(const TNoeudContexte& noeud, uint32_t index, uint8_t& genre, uint32_t& ressource);
