#pragma once

// The base of the windows listing students, over the list window template: their rows are those of the
// student content (lists/WinAffEleve), read by position while painting; the cell, creation-row, title and
// entry routines of the student columns (an entry on a row changes that row's student), the class, regime
// and exit-regime choosers, the Edit menu's commands on the selected students and the student genre's
// selection hooks.

#include "lists/ui/FicheListeGenre.h"

#include "controls/lists/VokStringList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxSkinListe;
struct TLigneContenuListeImp;
struct TypeTrisChanges;

// The student kind's descriptor: rows of the student content, read and selected by display position.
const TGenreFicheListe& GenreFicheEleves();

// Over the list window template; the selection and the guardians' choice are the students' own.
class TCustomFicheListeEleves : public TFicheListeGenre {
public:
    explicit TCustomFicheListeEleves(QWidget* parent = nullptr) : TFicheListeGenre(GenreFicheEleves(), parent) {}

    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;

protected:
    // What every student list is: two sort columns, the creation row's labels, the row made current by
    // position, the typed search and the hints of the cells.
    void PreparerListeEleves();
    // The definitions' layout applied with the two stored sort columns (the name and first name where they are
    // not shown); the rows sorted again when asked.
    void AppliquerColonnesEtTris(bool trier);
    // The sort columns the user chose, stored and sorted on; nothing while the columns are being applied.
    void TrierSurColonnes(TypeTrisChanges changes);
    // While a cell is typed in, the rows keep their places: true when their rebuilding waits for the entry's
    // end (the list only repainted).
    bool ReporterReconstruction();

    // While the columns are applied: the list's own moves of its sort cursors are not sorts.
    bool FApplicationColonnes = false;
};

// The module's guardian choice of the meetings (1 first, 2 second, 3 both), set by EcrireSelection.
extern uint8_t ChoixResponsablesEleve;

// The columns a student window declares (a view of the student column table), in its order, with their
// cells, creation row, entries and hints.
void DeclarerColonnesEleves(TQxSkinListe& liste, size_t vue);
TRoutineDessinColonne RoutineCelluleEleve(uint8_t colonne);
TRoutineDessinColonne RoutineCreationEleve(uint8_t colonne);
TRoutineDessinColonne RoutineTitreEleves();
TRoutineSaisieColonne RoutineSaisieEleve(uint8_t colonne);
// The text of the cell under a display column and a data row.
std::string HintListeEleves(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne);

// The choosers of the selection window: the class (the placeholder first), the regime, the exit regime;
// true with the choice.
bool ChoisirClasseEleve(uint32_t& classe, const QWidget* origine);
bool ChoisirRegimeDansSelection(uint32_t& regime);
bool ChoisirRegimeSortieDansSelection(uint32_t& regime);
// The Edit menu's commands on the current selection of students; nothing in consultation mode.
void ChangerClasseElevesSelectionnes();
void ChangerRegimeElevesSelectionnes();
void ChangerRegimeSortieElevesSelectionnes();
// Every shown row selected, and the selection of the students read again.
void SelectionnerTousLesEleves();
void ViderSelectionEleves();
// The n-th (from 1) selected student, in name order, made current.
bool EleveSelectionneNumero(uint32_t n);

// The shell's members the student lists fill.
struct TEditionElevesShell {
    std::function<void()>& ModifierClasseEleves;
    std::function<void()>& ModifierRegimeEleves;
    std::function<void()>& ModifierRegimeSortieEleves;
    std::function<void(uint8_t genre)>& ToutSelectionner;
};
void InscrireWinAffEleveInterface(const TEditionElevesShell& edition);
