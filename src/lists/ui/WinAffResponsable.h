#pragma once

// The base of the guardian list windows: its rows are those of the guardian content (lists/WinAffResponsable),
// read by position while painting; the cell, title and hint routines of the guardian columns, their in-place
// editors, the rules that continue and end an edit, and the guardian genre's entry in the selections by genre.

#include "lists/ui/FicheListeGenre.h"

#include "controls/lists/VokStringList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxSkinListe;

// The guardians' kind as the list windows see it: the extracted guardians' content, sorted by the two
// guardian sort columns (the first is the kind's sort column).
const TGenreFicheListe& GenreFicheResponsables();

class TCustomFicheListeResponsables : public TFicheListeGenre {
public:
    explicit TCustomFicheListeResponsables(QWidget* parent = nullptr)
        : TFicheListeGenre(GenreFicheResponsables(), parent)
    {
    }

    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
};

// The cell routine of a guardian column (its kind).
TRoutineDessinColonne RoutineCelluleResponsable(uint8_t colonne);
// The title routine of the guardian columns: the long title when it fits, else the short one.
TRoutineDessinColonne RoutineTitreResponsables();
// The full text of the cell under a display column and a data row; empty for a column of another list.
std::string HintListeResponsables(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne);
// The in-place editor of a guardian column; empty for the dummy column.
TRoutineSaisieColonne RoutineSaisieResponsable(uint8_t colonne);
// After an edit: past the last row (no guardian cell is ever without value), the list's own rule on the
// creation row.
void ContinuerEditionResponsables(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                  TListCoord& suivant);
// Once editing ends: the pending re-sort done, the guardian sheet refreshed when it is the current display.
void TerminerEditionResponsables(TVokCustomList* liste);

// What the guardian lists reach of later windows.
struct CrochetsFenetresResponsables {
    // The guardian sheet, when it is the current display, refreshed.
    std::function<void()> ActualiserFicheResponsable;
    // In consultation, whether the personal data of students may be shown (the student sheet's identity tab).
    std::function<bool()> DonneesPersoElevesPermises;
    // The main window shows a display by its path ("VOK.ELEVE.FICHE").
    std::function<void(const std::string& chemin)> AfficherAffichage;
};
VOK_CROCHETS(CrochetsFenetresResponsables, ActualiserFicheResponsable, DonneesPersoElevesPermises, AfficherAffichage);
CrochetsFenetresResponsables& CrochetsDesFenetresResponsables();

// Fills the guardian content's selection hooks and the guardian genre's element conversion.
void InscrireWinAffResponsableInterface();
