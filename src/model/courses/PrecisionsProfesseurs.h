#pragma once

// The model behind the precisions window of the course editors: for a selection of courses, one line
// per teacher and rank of its relation, with the subjects, alternation, weighting and group name of
// its relations and the groups, classes, class parts and rooms that it takes; every change of a line
// goes back to the relations and to the precisions of every selected course. The same summary gives a
// course made from others its teachers' shares.

#include "framework/time/ListeCardinaux.h"
#include "model/records/RessourcesParGenre.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr size_t LongueurNomGroupeLigne = 16;

struct TLignePrecisions {
    uint32_t Professeur = 0;
    int32_t Rang = 0;
    uint32_t PositionProfesseur = 0;
    // Positions of the relations' own subjects in the subject table's name index.
    TListeCardinaux Matieres{};
    // A record, -1 when no relation has one of its own, -2 when they differ.
    int32_t Alternance = 0;
    int32_t Ponderation = 0;
    std::string NomGroupe;
    // The relations bear different group names (shown as "XXX", which a group may also be named).
    bool NomsGroupeDifferents = false;
};

struct TRessourceLigne {
    uint32_t Professeur = 0;
    uint32_t PositionProfesseur = 0;
    int32_t Rang = 0;
    uint32_t Ressource = 0;
    uint32_t PositionRessource = 0;
    // Selected courses in which the teacher takes the resource (for a room, its occurrences), and
    // those that have the resource with the teacher in them.
    int32_t NbPris = 0;
    int32_t NbCours = 0;
    uint8_t GenreRessource = 0;
};

void ConstruirePrecisionsProfesseurs(const TListeCardinaux& cours);
void LibererPrecisionsProfesseurs();
bool PrecisionsProfesseursConstruites();

// The lines in order of (teacher position, rank); one made current by its key.
std::vector<const TLignePrecisions*> LignesPrecisions();
bool ChoisirLignePrecisions(uint32_t positionProfesseur, int32_t rang);
const TLignePrecisions* LignePrecisionsCourante();
// The current line's resources of a genre (1 to 4), in display order.
std::vector<const TRessourceLigne*> RessourcesLigne(uint8_t genre);

std::string TexteMatieresLigne();
// The records of the current line's subjects, in the order of their texts.
std::vector<uint32_t> MatieresLigne();
std::string TexteGroupesLigne();
std::string TexteClassesLigne();
std::string TextePartiesLigne();
std::string TexteSallesLigne();
std::string TexteAlternanceLigne();
std::string TextePonderationLigne();
std::string TexteNomGroupeLigne();

void AppliquerMatiereLigne(uint32_t matiere);
void AppliquerAlternanceLigne(uint32_t alternance);
void AppliquerPonderationLigne(uint32_t ponderation);
// The group name as typed: blanks around it dropped, at most 16 characters (not bytes); empty clears it.
std::string NomGroupeSaisi(std::string_view saisie);
// The name given to the line's relations, made a valid entry first (NomGroupeSaisi).
void AppliquerNomGroupeLigne(const std::string& nom);
void AppliquerMatieresDesProfesseurs();
// The line's resources of the genre become exactly the chosen ones (record numbers, sorted).
void AppliquerRessourcesLigne(uint8_t genre, const TListeCardinaux& choisies);
void RetirerToutesRessourcesDesLignes(const TListeCardinaux& cours);

// With the current course made from the listed source courses: each of its teachers gets the shares
// it has in the sources.
void PrecisionsDuCoursCree(const TListeCardinaux& sources);

// Every precision of the courses of the current resource of the genre takes the new genre.
void ChangerGenrePrecisionsDeRessource(uint8_t genre, uint8_t nouveauGenre);

// A class goes into the class list and takes its parts out of the part list; a part is dropped when
// its class is there, brings its whole class when linked to a part already there, else goes in.
void RecueillirClasseOuPartie(uint32_t ressource, uint8_t genre, RessourcesParGenre& recueil);
