#pragma once

// The base of every class list window: its rows are those of the shared class content (lists/WinAffClasse),
// read by position while painting, the cursors kept around the walk; the cell, hint and entry routines that
// the concrete class lists give their columns, the choosers of the main teachers, the level and the school,
// and the class commands of the Edit menu.

#include "lists/ui/FicheListeGenre.h"

#include "controls/lists/VokStringList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxSkinListe;

class TCustomFicheListeClasses : public TFicheListeGenre {
public:
    TCustomFicheListeClasses(const TGenreFicheListe& genre, QWidget* parent) : TFicheListeGenre(genre, parent) {}

    // The half-hour gap never offered with one step per hour, then the definitions and the sort column.
    void AppliquerColonnes() override;

    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) override;
    int32_t TousLesElements(std::vector<uint32_t>& elements) override;

protected:
    // The list's row access over the shared class rows, the classes' and the rows' cursors kept around a walk
    // and given back, the typed search and the hints.
    void BrancherListeClasses();

    // While the definitions apply, the list's sort changes are not the user's.
    bool FApplicationColonnes = false;
};

// The cell routine of a class column (its index in the class column table).
TRoutineDessinColonne RoutineCelluleClasse(uint8_t colonne);
// The full text of the cell under a display column and a data row; empty for a column of another list.
std::string HintListeClasses(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne);
// The entry routine of a class column; empty for a read-only column.
TRoutineSaisieColonne RoutineSaisieClasse(uint8_t colonne);
// The continue-editing rule of the class lists: the next active row of the same kind whose cell is empty.
void ContinuerEditionClasses(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                             TListCoord& suivant);

// The main-teacher chooser over the teaching team of a class, beside the control; the rule applied at every
// click. False when cancelled or nothing changed.
bool ChoisirProfsPrincipauxDeClasse(uint32_t classe, const QWidget* origine);
// The Edit menu's commands on the class genre's selection.
void ChoisirProfsPrincipaux();
void ChangerEtablissementClassesSelectionnees();
bool ChoisirMefClasses();
void ChoisirMefClassesEtActualiser();

// What the windows reach of later units.
struct CrochetsFenetresClasses {
    // The MEF chooser of the classes (the MEF selection list of the forecast): once validated, the choice is
    // applied when `confirmer` agrees; true when applied.
    std::function<bool(const std::vector<uint32_t>& classes, const std::function<bool()>& confirmer)> ChoisirMefClasses;
};
VOK_CROCHETS(CrochetsFenetresClasses, ChoisirMefClasses);
CrochetsFenetresClasses& CrochetsDesFenetresClasses();

// The Edit menu's members that the class lists fill, which the shell hands over.
struct TEditionClassesShell {
    std::function<void(uint8_t genre)>& AffecterEffectif;
    std::function<void(uint8_t genre)>& AffecterNiveau;
    std::function<void()>& AffecterMEFClasses;
    // The main teachers of the current class (the teacher side's command is the main-teacher frame's).
    std::function<void()>& AffecterProfPrincipal;
    std::function<void()>& AffecterEtablissement;
    std::function<void(uint8_t genre)>& SupprimerSelection;
};
// Fills the class content's window hooks, the class genre's element conversion, the print content of classes
// and the Edit menu's class commands.
void InscrireWinAffClasseInterface(const TEditionClassesShell& edition);
