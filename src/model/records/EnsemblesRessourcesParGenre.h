#pragma once

// The resources of something (a course, a group's components, a selection) gathered genre by genre:
// five sorted sets of record numbers, teacher, group, class, class part and room, in that order. The sets
// themselves, with the walk callbacks that fill them, which the group tables use.

#include "framework/time/ListeCardinaux.h"
#include "model/records/ParcoursRessources.h"

#include <cstdint>

constexpr uint8_t NombreGenresRessources = 5;

struct RessourcesParGenre {
    TListeCardinaux Listes[NombreGenresRessources];
};

// Each list empty with a block of five; Liberer releases the blocks.
void InitialiserRessourcesParGenre(RessourcesParGenre& r);
void ViderRessourcesParGenre(RessourcesParGenre& r);
void LibererRessourcesParGenre(RessourcesParGenre& r);
void CopierRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible);
// Set union and difference, genre by genre.
void ReunirRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible);
void RetrancherRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible);
// Genre by genre in slot order: the shorter list is smaller, then the first differing element; 0 equal.
int32_t ComparerRessourcesParGenre(const RessourcesParGenre& a, const RessourcesParGenre& b);

// Walk callbacks: the visited resource into or out of the set given as the walk's data; a genre
// beyond the five is ignored.
bool AjouterRessourceParGenre(const TVisiteRessource& visite);
bool RetirerRessourceParGenre(const TVisiteRessource& visite);

// Frees the set at the end of a scope.
struct RessourcesParGenreLocales {
    RessourcesParGenre r;
    RessourcesParGenreLocales() { InitialiserRessourcesParGenre(r); }
    ~RessourcesParGenreLocales() { LibererRessourcesParGenre(r); }
    RessourcesParGenreLocales(const RessourcesParGenreLocales&) = delete;
    RessourcesParGenreLocales& operator=(const RessourcesParGenreLocales&) = delete;
};
