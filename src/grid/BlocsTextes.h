#pragma once

// The text lines of a course block: the items of one course gathered rubric by rubric from the point of
// view of the column's resource (its subject, the other resources it uses, its site, weighting, label),
// then written one item a line in the order of the block display choices of the column's planning kind.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;

// The items of the course being drawn. A small sorted vector in place of a record table: the items come in
// the order (rubric, genre, position in their table's name index), and an item is listed once.
class TRubriquesCours {
public:
    struct TElement {
        uint8_t Rubrique = 0;
        // Within rubric 2: 1 group, 2 class, 3 part of class; 0 elsewhere.
        uint8_t Genre = 0;
        uint32_t Enregistrement = 0;
        uint32_t Position = 0;
        std::string Texte;
    };

    // False when the item is listed already.
    bool AjouterElement(uint8_t rubrique, uint8_t genre, uint32_t enregistrement, uint32_t position,
                        std::string texte);
    int32_t CompterRubrique(uint8_t rubrique) const;
    void SupprimerRubrique(uint8_t rubrique);
    // The first item of the rubric, taken out; false when there is none.
    bool PrendreElement(uint8_t rubrique, TElement& element);
    const std::vector<TElement>& Elements() const { return FElements; }

    // The parts of the column's class the course uses (the parts line), names in order.
    std::vector<std::string> Parties;
    // The first subject found.
    uint32_t Matiere = 0;

private:
    std::vector<TElement> FElements;
};

// What the gathering needs of the block and its column.
struct TPointDeVueTextes {
    // The genre of the column's resource (0 teacher .. 4 room, 0xFF none) and the resource.
    uint8_t Genre = 0xFF;
    uint32_t Ressource = 0;
    TypeDomaineHebdomadaire Semaines;
    bool UneSeuleInfo = false;
    // The grid is a complex-course grid, the class absences grid.
    bool Complexe = false;
    bool AbsencesClasse = false;
};

// The base shows several sites (a site rubric and site colours only then).
bool BaseAvecPlusieursSites();

// Gathers the items of the course; answers the number of items of the rubrics that the choices of the text
// genre count (the parts line is apart).
int32_t RassemblerRubriques(uint32_t cours, const TPointDeVueTextes& vue, TRubriquesCours& rubriques);
// The choices of the genre hold the rubric (shown or not).
bool RubriqueComptee(uint8_t genreTexte, uint8_t rubrique);

// The layout of the lines in a course rectangle: the count that fits, and the first line's rectangle.
struct TDispositionLignes {
    int32_t Nombre = 0;
    int32_t HauteurLigne = 0;
    int32_t Haut = 0;
    int32_t Gauche = 0, Droite = 0;
    bool LigneParties = false;
};
// `hauteurPolice` is negative (a character height in pixels); `disponible` is the height for lines.
TDispositionLignes DisposerLignes(const QRect& rect, int32_t retrait, int32_t disponible, int32_t hauteurPolice,
                                  int32_t elements, bool ligneParties, bool uneLigne);

// Writes the lines of one course (the painter's font and pen are the block's); the items written are taken
// out of the store. Answers the texts written, line by line.
std::vector<std::string> EcrireLignesCours(QPainter& peintre, const TDispositionLignes& lignes, uint8_t genreTexte, bool uneSeuleInfo,
                       TRubriquesCours& rubriques);
