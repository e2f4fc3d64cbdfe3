#pragma once

// The frame the GEP correspondence lists share: the named panels and lists of the GEP windows, the establishment
// combo shown when the base holds several establishments, the two title rows (one caption over the base's
// columns, one over the GEP columns), the separator column between them, and the white GEP cells; with the
// modality letters of the GEP displays.

#include "controls/lists/VokStringList.h"

#include <cstdint>
#include <string>
#include <utility>

class QPainter;
class QRect;
class QWidget;
class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinComboBox;

// A panel of the GEP windows, named, without bevel when flat; a list of the GEP displays, named, with one title
// row and no fixed column.
TQxSkinPanel* CreerPanelGEP(QWidget* parent, const std::string& nom, bool plat = false);
TQxSkinListe* CreerListeGEP(QWidget* parent, const std::string& nom);

// The letters "S", "O", "F", "N", "X" of modalities 1 to 5 (one bit each) joined by ", "; 0, 6 and 7 not shown.
std::string TexteModalites(uint32_t modalites);

// The GEP subject's label, its long label when the label is empty; empty for 0.
std::string LibelleOuLongMatiereGEP(uint32_t matiereGEP);

// The captions of a GEP list's title rows: first row over the base's columns and over the GEP ones, second
// row over every column but the separator.
struct TTitresListeGEP {
    std::string Base;
    std::string GEP;
    std::string Colonne;
    // One column with a second-row caption of its own (none when empty).
    std::string ColonneParticuliere;
    std::string TitreParticulier;
};
// A title drawn bold and centred in its cell, on the cell's background (else over what is drawn there).
void DessinerTitreGEP(QPainter& peintre, const QRect& zone, const std::string& texte, bool surFond = true);
// The title routine of a column of a GEP list (bold, centred); the separator is filled.
TRoutineDessinColonne TitreListeGEP(const char* separateur, TTitresListeGEP titres);
// The separator's cell and title.
void DessinerSeparateurGEP(TVokStringList* liste, const QRect& rect);
// A GEP cell stands out: the routine draws on white with black text, selected or not.
TRoutineDessinColonne CelluleBlancheGEP(TRoutineDessinColonne dessin);

// The establishment panel of a GEP list window: hidden with a single establishment; otherwise one line per
// establishment, the current GEP one chosen. A line chosen makes its establishment current for every GEP tab
// and refreshes the current display.
class TPanneauEtablissementGEP {
public:
    explicit TPanneauEtablissementGEP(QWidget* parent);

    void Remplir();
    // Placed at `haut` across the width when shown; the height it takes with a gap of `ecart` (0 when hidden).
    int32_t Disposer(int32_t haut, int32_t largeur, int32_t ecart);
    // The combo's line chosen (-1: none, nothing changes).
    void Choisir(int32_t ligne);

    TQxSkinPanel* Panel() const { return FPanel; }
    TQxbsSkinComboBox* Combo() const { return FCombo; }

private:
    TQxSkinPanel* FPanel = nullptr;
    TQxbsSkinComboBox* FCombo = nullptr;
};

// The establishment of a combo line, in rank order; 0 when none.
uint32_t EtablissementDeLigneGEP(int32_t ligne);
