#pragma once

// The content of the department list: one row per department with its coordinator, in the order of the sort
// column (1 the label, 2 the coordinator), and the base of the department list windows.

#include "lists/ui/FicheListeGenre.h"

#include <cstdint>
#include <vector>

struct TLigneContenuPole {
    uint32_t PositionPole = 0;         // in the department table's label index
    uint32_t PositionCoordinateur = 0; // in the teacher table's name index; 0 none
    int32_t Cle = 0;
    uint32_t Pole = 0;
};

// The shared content, in sort order; its first row is the department without label, which the list never
// shows.
std::vector<TLigneContenuPole>& ContenuListePoles();
bool ContenuListePolesExiste();
void CreerContenuListePoles();
void LibererContenuListePoles();
// One row per department, then sorted on the list's sort column.
void RemplirContenuListePoles();
// The keys of the column (1 or 2) set and the rows sorted; another column leaves the keys as they are.
void TrierContenuListePoles(uint8_t colonne);

// The department of a data row (from 1; 0 none) and the data row of a department (0 not shown), in the
// shared content; without content, none.
uint32_t PoleALaLigne(uint32_t ligne);
uint32_t LigneDuPole(uint32_t pole);

// The department list's kind: its rows are the shared content's, its window declares its own columns.
const TGenreFicheListe& GenreFichePoles();

class TCustomFicheListePolesDisciplinaires : public TFicheListeGenre {
public:
    explicit TCustomFicheListePolesDisciplinaires(QWidget* parent = nullptr)
        : TFicheListeGenre(GenreFichePoles(), parent)
    {
    }
};

void InscrireWinAffPoleDisciplinaire();
