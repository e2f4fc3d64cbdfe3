#pragma once

// The rows of the list of the courses of the selected teachers, groups, classes or class parts: one row per
// course relation over the active weeks, then the totals per subject, per resource and per class, shown by
// level (0 class totals ... 3 every course row). A temporary table of the record engine held by the unit
// while the list is the current display; painting reaches a row by its rank in index 1.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct RessourcesParGenre;

// Naturally aligned: the durations are worked on in place.
struct TLigneCoursDeRessource {
    uint8_t Visible; // shown at the current level
    uint8_t EstFils;
    uint32_t Cours;       // 0 on a total row
    uint32_t CoursOuPere; // the father of a son course
    uint32_t RangModalite;
    uint32_t Alternance; // met by the prorating (0 or 1: none)
    uint32_t Ponderation;
    uint8_t GenreRegroupement; // the relation's genre, 2 for a class part
    uint8_t GenreRessource;    // 3 for a class part
    uint32_t RessourceRegroupement;
    uint32_t RangRegroupement;
    uint32_t Ressource; // 0 on a class total
    uint32_t RangRessource;
    uint32_t RangMatiere; // 0 on resource and class totals
    TypeDuree DureeNette;
    TypeDuree DureeAlternee;
    TypeDuree DureePonderee;
    TypeDuree CumulDureeAlternee;
    TypeDuree CumulDureePonderee;
    TypeDomaineHebdomadaire Semaines;
    // The other resources seen from the relation: a slot of the holder's sets, 0 for none. The index key
    // compares the sets, not the slots.
    uint32_t AutresRessources;
};

namespace IndexCoursDeRessource {
constexpr int32_t Affichage = 1, Cle = 2, CoursOuPere = 3, Cours = 4;
}

// Row kinds.
enum class TGenreLigneCoursDeRessource : uint8_t { Cours, TotalMatiere, TotalRessource, TotalClasse };
TGenreLigneCoursDeRessource GenreLigne(const TLigneCoursDeRessource& ligne);

// The display the rows are for: its resource genre (0 teacher, 1 group, 2 class and class part, 4 room)
// and its selected elements in selection order.
struct TElementCoursDeRessource {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
};
struct TSelectionCoursDeRessource {
    uint8_t GenreAffichage = 0;
    std::vector<TElementCoursDeRessource> Elements;
    // The class lists show the parts of classes.
    bool ListesAvecParties = true;
    // The display is the timetable workgroup's tab of its genre (its level applies to the course rows).
    bool EspaceEmploiDuTemps = true;
};

// Unit-level options, for the program's life.
extern bool AfficherPartiesDesClasses; // a selected class brings its parts
extern bool AfficherClassesDesParties; // a selected part brings its class
extern bool ListeCoursDeRessourceActive;

// The levels of the teacher (0), group (1) and class (2) displays, per open base; 3 at first.
uint8_t NiveauCoursDeRessource(uint8_t genreAffichage);
void FixerNiveauCoursDeRessource(uint8_t genreAffichage, uint8_t niveau);

// ---- The table ------------------------------------------------------------------------------------------
void RemplirTableCoursDeRessource(const TSelectionCoursDeRessource& selection);
void LibererTableCoursDeRessource();
TLigneCoursDeRessource* TableCoursDeRessource(); // nil when freed
const TSelectionCoursDeRessource& SelectionTableCoursDeRessource();
uint32_t NombreLignesCoursDeRessource();
uint32_t NombreLignesVisibles();
// The row of index-1 rank (from 1) made current; 0 when there is none.
uint32_t LigneCoursDeRessourceAuRang(uint32_t rang);
// The rank in index 1 of a row; 0 when it is hidden or unknown.
uint32_t RangLigneCoursDeRessource(uint32_t ligne);
bool LireLigneCoursDeRessource(uint32_t ligne, TLigneCoursDeRessource& copie);
// The other resources of a row (an empty set for a total above the subject).
const RessourcesParGenre& AutresRessourcesDeLigne(const TLigneCoursDeRessource& ligne);

// Level L (0 to 3): stored for the display's genre, the course context reset, every row shown or hidden by
// its kind, the base marked modified.
void AppliquerNiveau(uint8_t niveau);
// A click on a total row: the subject total shows or hides its course rows, the resource total its subject
// totals (and, hiding, its course rows), the class total its resource totals and all below. False on a
// course row.
bool BasculerLigneCoursDeRessource(uint32_t ligne);

// ---- Selection ----------------------------------------------------------------------------------------
// The selected rows (record numbers) into the course context, reset first, over the active weeks, and the
// context prepared; total rows add nothing. Answers the courses for the course genre's selection: each
// course, or its father for a son unless `garderFils`, ascending and once.
std::vector<uint32_t> AppliquerSelectionCoursDeRessource(const std::vector<uint32_t>& lignes, bool garderFils);
// The shown rows whose course, or its father, is a course of the context, by index-1 rank (ascending, once).
std::vector<uint32_t> RangsDuContexteCoursDeRessource();
// Every course the table lists into the course context (reset first), over the current weeks.
void RemplirContexteCoursRessource();

// ---- Column texts ---------------------------------------------------------------------------------------
enum class TColonneCoursDeRessource : uint8_t {
    RessourcePrincipale,
    Matiere,
    Modalite,
    Ressource,
    Frequence,
    Etat,
    DomaineRelation,
    DureeNette,
    Alternance,
    DureeAlternee,
    CumulDomaineDureeAlternee,
    Ponderation,
    DureePonderee,
    CumulDureePonderee,
};
constexpr uint8_t NombreColonnesCoursDeRessource = 14;
// The column's name ("ColRessourcePrincipale"...).
const char* NomColonneCoursDeRessource(TColonneCoursDeRessource colonne);
std::string TexteColonneCoursDeRessource(uint32_t ligne, TColonneCoursDeRessource colonne);
// The frequency cell of a course row without alternation is the weeks count (drawn in red).
bool FrequenceEnSemaines(const TLigneCoursDeRessource& ligne);

// The base has at least two periods (the active weeks' being weeks 1 to 52 is FiltresCours' AnneeCompleteActive).
bool PlusieursPeriodes();

// ---- Weighting change ------------------------------------------------------------------------------------
// The weighting of the courses of the course context seen from the teacher: a course of fewer than two
// teachers takes it itself, another the teacher's relation. Calendar weeks widened for the change and put
// back on every path. False when nothing was changed.
bool ChangerPonderationSelection(uint32_t professeur, uint32_t ponderation);

// What the rows ask of the forecast.
struct CrochetsCoursDeRessource {
    // The weighting's coefficient (1 for none).
    std::function<double(uint32_t ponderation)> CoefficientPonderation;
    // The modality's position in the code order of the modalities, and back.
    std::function<uint32_t(uint32_t modalite)> PositionModalite;
    std::function<uint32_t(uint32_t position)> ModaliteALaPosition;
};
VOK_CROCHETS(CrochetsCoursDeRessource, CoefficientPonderation, PositionModalite, ModaliteALaPosition);
CrochetsCoursDeRessource& CrochetsDesCoursDeRessource();
