#pragma once

// The family choice window: one column per family of the current genre's kind, listing its sub-families
// with a grey tick (some of the selected resources are in it) or a green one (all of them); a click ticks
// or unticks, validating places the selected resources. Opened from a family cell of the lists and from
// the Edit menu's family command.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>
#include <vector>

class TQxSkinListe;
class TQxbsSkinButton;
class TVokStringList;

class TFicheChoixFamille : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // The kind of family and the resources concerned (the selection of the current genre).
    TFicheChoixFamille(uint8_t sorte, std::vector<uint32_t> ressources, std::string caption);

    TQxSkinListe* ListeFamille;
    TQxbsSkinButton* BtnValider;
    TQxbsSkinButton* BtnAnnuler;

    // The screen left and right of the cell the window opened from: it is placed beside it.
    void LaisserVisibleSiPossibleLaCellule(int32_t gauche, int32_t droite);
    void FormShow();
    // A click on a data cell (grid column and row).
    void ListeFamilleMouseUp(int32_t colonne, int32_t ligne);
    // False when the question was not answered yes (the window stays open).
    bool BtnValiderClick();
    bool Valide() const { return FValide; }
    // The number of family columns shown at once.
    int32_t ColonnesVisibles() const { return FColonnesVisibles; }

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void DessinerCellule(TVokStringList* liste, uint32_t rang, int32_t ligne, QRect& rect);
    void DessinerTitre(TVokStringList* liste, uint32_t rang, QRect& rect);

    uint8_t FSorte;
    std::vector<uint32_t> FRessources;
    int32_t FGauche = -1, FDroite = -1;
    int32_t FColonnesVisibles = 0;
    bool FValide = false;
};

// The window run on the current genre's selection for that kind: true when validated. A kind without
// families is refused with its message.
bool ChoisirFamilleSelection(uint8_t sorte, const std::vector<uint32_t>& ressources, int32_t gauche = -1,
                             int32_t droite = -1);

// The editing routine of a family column: the window on the row's resource beside the cell. `continuer`
// says whether the entry goes on to the next row (the resource had no sub-family in the shown family and
// the window was validated); false when the kind has no family (its message shown).
bool EditerFamilleDansListe(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, uint8_t genreAffichage,
                            uint32_t ressource, bool& continuer);

// The family shown in the family column of a context (workgroup) and a display genre, given by the shell.
uint32_t FamilleAfficheeColonne(uint8_t contexte, uint8_t genre);
// The title of a family column: the name of the family shown in the current context for a display genre
// (1 subjects, 2 teachers).
std::string TitreFamilleAffichee(uint8_t genre);

// Fills the Edit menu's family command and the sub-family text of the student lists' family column; the
// shell gives the families it shows.
void InscrireFenetreFamilles(std::function<void(uint8_t sorte)>& choisirFamille,
                             std::function<uint32_t(uint8_t contexte, uint8_t genre)> familleAffichee);
