#pragma once

// The block display choices: for each kind of planning (teachers, groups, classes and parts, rooms) which
// rubrics the course blocks write and in which order, one record table for the whole program kept in the
// user preferences; and the per-kind choice of site colours rather than subject colours.

#include <cstdint>
#include <string>
#include <vector>

class TStream;

// Planning kinds (3 is not used).
namespace GenrePlanning {
constexpr uint8_t Professeurs = 0, Groupes = 1, ClassesParties = 2, Salles = 4;
}

// The rubrics of a course block's text.
namespace RubriqueBloc {
constexpr uint8_t Matiere = 0, Professeur = 1, Classe = 2, Groupe = 3, Salle = 4, Site = 5, Ponderation = 6,
                  Alternance = 7, LibelleCours = 8;
constexpr int32_t Nombre = 9;
} // namespace RubriqueBloc

// One record, also the stored layout (the rank little-endian on disk, written byte by byte).
#pragma pack(push, 1)
struct TChoixAffichage {
    uint8_t Genre;
    uint8_t Rubrique;
    uint8_t Affiche;
    uint8_t Reserve;
    int32_t Rang; // from 1 within the kind
};
#pragma pack(pop)
static_assert(sizeof(TChoixAffichage) == 8);

// Index 1 (kind, rubric) and index 2 (kind, rank), both unique.
constexpr int32_t IndexChoixGenreRubrique = 1, IndexChoixGenreRang = 2;
constexpr uint32_t NombreChoixAffichageParDefaut = 29;

// The table's work record; the defaults are put in place at the first need. Null after DetruireChoixAffichage
// until the next need.
TChoixAffichage* TableChoixAffichage();
// (Re)creates the table empty.
void CreerChoixAffichage();
void DetruireChoixAffichage();
void ChoixAffichageParDefaut();

// True when the kind has a choice of that rank, which is then current.
bool ChercherChoixParRang(uint8_t genre, int32_t rang);
// The rank of the site rubric within the kind, 0 when none.
int32_t RangRubriqueSite(uint8_t genre);
// The choice of a rubric within the kind, current when found.
bool ChercherChoixParRubrique(uint8_t genre, uint8_t rubrique);
void NomGenrePlanning(uint8_t genre, std::string& texte);

// The rows of the display choices window for a kind: its rubrics in rank order, the site rubric left out
// when the establishment does not use several sites.
std::vector<uint8_t> RubriquesDuGenre(uint8_t genre, bool avecSites);
// Moves the rubric of a row (from 0) one row up (-1) or down (+1): it exchanges its rank with the rubric of
// that row, through a temporary rank 0 so that the unique (kind, rank) index never holds two equal keys; a
// hidden site rubric keeps its rank. Answers the row the rubric reached (unchanged at either end).
int32_t DeplacerRubrique(uint8_t genre, int32_t ligne, int32_t sens, bool avecSites);
// Turns the shown flag of a kind's rubric over; false when the kind has no such rubric.
bool BasculerRubriqueAffichee(uint8_t genre, uint8_t rubrique);
// The high bit of the rubric is ignored.
void NomRubrique(uint8_t rubrique, std::string& texte);

// The table in the preferences stream: a block of the 4-byte count, then one 8-byte block per record in
// record-number order. Without a stream both answer true and do nothing. A read that fails, or that does not
// give exactly the 29 records, leaves the defaults.
bool LireChoixAffichage(TStream* flux);
bool EcrireChoixAffichage(TStream* flux);

// The blocks of teacher, group and class (and part) plannings take the colours of the sites.
bool ChoixCouleurSites(uint8_t genre);
void FixerChoixCouleurSites(uint8_t genre, bool sites);
void EffacerChoixCouleurs();
// The three choices as one block of three bytes (teachers, groups, classes); a failed read clears them.
bool LireChoixCouleurs(TStream* flux);
bool EcrireChoixCouleurs(TStream* flux);

// The blocks write a weighting of value 1 too; off at start, for the whole run (no preference keeps it).
bool& AfficherPonderationsUnitaires();
