#pragma once

// The list of every meeting of the current session in the meetings tab of the meetings workgroup, under its
// session chooser: sorted on the column the user picks (kept for the run), its selection the selected meetings
// that the grid and the teacher and student selections follow, the duration, priority and subject changed in
// place, hints on the cells (the failure's reason on a failed meeting), deletion; beside the grid, the tab of the
// unplaced meetings under it. The unit also fills what the menus and the meeting commands ask of the lists.

#include "meetings/ui/FicheRencontreNonPlaces.h"
#include "meetings/ui/WinAffRencontre.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheListeRencontre : public TCustomFicheListeRencontres {
public:
    explicit TFicheListeRencontre(QWidget* parent = nullptr);
    ~TFicheListeRencontre() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override {}
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    void Actualiser(bool avecSelection) override;
    void Vider() override;

    // The selected rows made the selected meetings, which the grid, the selections and the displays follow.
    void ListeRencontresSurSelection();
    // The list sorted on its sort column, kept for the next integrations.
    void ListeRencontresSurTrierColonnes();

    bool AvecRencontresNonPlacees() const { return FNonPlacees->Avec(); }
    TQxSkinPanel* PanelRencontreNonPlace() const { return FNonPlacees->Panel(); }
    TQxbsSkinPageControlPopup* PageRencontreNonPlaces() const { return FNonPlacees->Page(); }
    TQxbsSkinTabSheet* TabRencontreNonPlaces() const { return FNonPlacees->Onglet(); }
    TQxSkinPanel* PanelChoixSession() const { return FPanelChoixSession; }

protected:
    void Disposer() override;

private:
    void RemplirLignes();
    void RetirerChoixSession();
    void AfficherExtraction();

    TQxSkinPanel* FPanelChoixSession = nullptr;
    std::unique_ptr<TOngletRencontresNonPlacees> FNonPlacees;
    bool FDeuxLignesChoix = false;
    uint32_t FLigneSauvee = 0;
};

// The column the list sorts on, "ColNomProfesseur" at the program's start.
std::string& ColonneTriRencontres();

// The list and display classes, and what the menus and the meeting commands ask of the meetings lists: whether
// the meetings display is shown and has a row selected.
void InscrireFicheListeRencontre(std::function<bool()>& listeAffichee, std::function<bool()>& ligneSelectionnee);
