#pragma once

// The MEF list of the forecast workgroup: one row per MEF, created from a name then a code typed on the
// creation row, edited in place (name, codes, head count, pupils per class, level), sorted on any of its
// six columns, deleted unless a class follows them; the Edit menu's commands on the selected MEF, and the
// selection of MEF that the MEF detail display reads.

#include "lists/ui/FicheListeGenre.h"

#include "framework/time/ListeCardinaux.h"


#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TVokCustomList;
class TVokStringList;
struct TListCoord;
enum class TypeToucheDeValidation : uint8_t;

// The MEF kind as the list windows see it: the rows of the MEF list content, sorted on the MEF sort mode.
const TGenreFicheListe& GenreFicheMEF();

class TCustomFicheListeMEF : public TFicheListeGenre {
public:
    explicit TCustomFicheListeMEF(QWidget* parent = nullptr) : TFicheListeGenre(GenreFicheMEF(), parent) {}

    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
};

class TFicheListeMEF : public TCustomFicheListeMEF {
public:
    explicit TFicheListeMEF(QWidget* parent = nullptr);
    ~TFicheListeMEF() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    // Handlers reached by the tests.
    void ListeMEFSurTrierColonnes();
    void ListeMEFSurTerminerEdition();
    void ListeMEFSurContinuerEdition(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                     TListCoord& suivant);
    void ListeMEFSurSuppression();
    void PanelTitreMEFConfigurationClick();
    // What an entry of a column (by its MEF column index) does with the typed text on a row of the grid; true
    // when the cell is validated.
    bool ValiderTexteMEF(uint8_t colonne, int32_t ligne, const std::string& texte);
    // The level of the row of the grid chosen among the levels; true when validated.
    bool ChoisirNiveauLigneMEF(int32_t ligne);

private:
    void Disposer() override;
    void DeclarerColonnes();
    void SaisirCelluleMEF(uint8_t colonne, TVokStringList* liste, int32_t colonneGrille, int32_t ligne,
                          TypeToucheDeValidation& finale, bool& continuer);
    // The sort keys of the list's sort column set, the selected MEF selected again at their new rows.
    void TrierDeNouveau();

    bool FApplicationColonnes = false;
};

// The MEF list's selection handed to the shell: the MEF genre's selection, the creation row starting from
// the first selected MEF, then the displays refreshed.
void SelectionMEFChangee();
// The MEF selected in the list (in record order), which the MEF detail display shows.
void MEFSelectionnes(TListeCardinaux& selection);

// The Edit menu's commands on the MEF genre.
void ToutSelectionnerMEF();
void AffecterEffectifMEF();
void AffecterNiveauMEF();
void AffecterEffectifParClasseMEF();
// After its confirmation, the given MEF deleted but those that a class follows (told); the list then holds
// the MEF kept. True when the user confirmed.
bool SupprimerMEFSelectionnes(TListeCardinaux& liste);

// The Edit menu's members on MEF that the shell hands over.
struct TEditionMEFShell {
    std::function<void()>& ToutSelectionner;
    std::function<void()>& AffecterEffectif;
    std::function<void()>& AffecterNiveau;
    std::function<void()>& AffecterEffectifParClasse;
    std::function<void()>& Supprimer;
};
// Enters the list class, the MEF genre's element hooks and the Edit menu's MEF commands.
void InscrireFicListeMEF(const TEditionMEFShell& edition);
