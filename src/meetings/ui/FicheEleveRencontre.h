#pragma once

// The students concerned by the current meeting session, beside the guardians' displays of the parents tab: those
// who have a meeting there and those of the session's classes (of the class chosen above the list), a student
// without guardian named in red. Its selection decides whose guardians the displays show, and which of them.
// Beside the guardians' grid, the tab of the unplaced meetings under it.

#include "lists/ui/WinAffEleve.h"
#include "meetings/ui/FicheRencontreNonPlaces.h"

#include <cstdint>
#include <memory>
#include <vector>

class TQxSkinPanel;

class TFicheEleveRencontre : public TCustomFicheListeEleves {
public:
    explicit TFicheEleveRencontre(QWidget* parent = nullptr);
    ~TFicheEleveRencontre() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override {}
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    void Actualiser(bool avecSelection) override;
    void Vider() override;

    // The list's selection made the students' selection and the guardian choice, then the display refreshed.
    void ListeElevesSurSelection();

    bool AvecRencontresNonPlacees() const { return FNonPlacees->Avec(); }
    TQxbsSkinPageControlPopup* PageRencontreNonPlaces() const { return FNonPlacees->Page(); }
    TQxbsSkinTabSheet* TabRencontreNonPlaces() const { return FNonPlacees->Onglet(); }

protected:
    void Disposer() override;

private:
    void DeclarerColonnes();
    void RemplirLignes();
    // The guardian choice from the selection read (kept as the one to select again when `copier`).
    void Selectionner(bool actualiser, bool copier);
    void RetirerChoixSession();

    TQxSkinPanel* FPanelChoixSession = nullptr;
    std::unique_ptr<TOngletRencontresNonPlacees> FNonPlacees;
    bool FDeuxLignesChoix = false;
};

// Between the list's integration and its leaving.
bool EleveRencontreIntegree();
// Some student of the list has no guardian (false while no list is shown).
bool ElevesSansResponsableDansListe();
// The guardian choice (OngletResponsable) for the students selected: the first of the current selection, or of the
// one kept when the current is empty; `unSeul` when exactly one is currently selected.
uint8_t ChoixResponsablePourEleve(uint32_t eleve, bool unSeul);

void InscrireFicheEleveRencontre();
