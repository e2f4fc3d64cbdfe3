#pragma once

// The grid window: the display of the main window that shows the weekly timetable of the current resource
// and up to three more panes side by side, with the buttons of the timetable (unplaced courses,
// optimisation, hindering courses, per-pane periods, number of panes). One instance at most.

#include "grid/GrilleZoomAvecLabel.h"
#include "controls/lists/FormAffichageVOK.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QPainter;
class TMenuContextuel;
class TQxMenuItem;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinPanel;

// Kept for the whole run, so that the display comes back as it was left: the number of panes minus one,
// and each pane's kind and resource.
extern int32_t IndiceZoom;
extern std::array<uint8_t, 4> TypesGrillesZoom;
extern std::array<uint32_t, 4> RessourcesGrillesZoom;

class TFicheAffGrilleZoom : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffGrilleZoom(QWidget* parent = nullptr);
    ~TFicheAffGrilleZoom() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    // The main window's period chooser applies while the panes share the active period.
    bool AccepteChoixPeriodes() override { return !FChoixDomaineDansGrille; }

    TQxSkinPanel* PanelGrilleZoom() const { return FPanelGrilleZoom; }
    TQxbsSkinButton* BtnOptimiser() const { return FBtnOptimiser; }
    TQxbsSkinButton* BtnChoisirDomaineDansVOK() const { return FBtnChoisirDomaineDansVOK; }
    TQxbsSkinButton* BtnCoursNonPlaces() const { return FBtnCoursNonPlaces; }
    TQxbsSkinButton* BtnCoursGenants() const { return FBtnCoursGenants; }
    TQxbsSkinComboBox* ChoixZoom() const { return FChoixZoom; }
    // Panes 1 to 4; null outside the display.
    TGrilleZoomAvecLabel* Grille(int32_t numero) const;
    int32_t GrilleCourante() const { return FGrilleCourante; }

    bool ChoixDomaineDansGrille() const { return FChoixDomaineDansGrille; }
    void SetChoixDomaineDansGrille(bool valeur);

    // The modes, read from pane 1; the swap mode and courses reach every pane.
    bool ModeAffichageCoursPermutables() const;
    void FixerModeAffichageCoursPermutables(bool valeur);
    bool ModeAffichageCoursEnEchec() const;
    void FixerModeAffichageCoursEnEchec(bool valeur);
    bool ModeAffichageSalleVOKOrOccupation() const;
    void FixerModeAffichageSalleVOKOrOccupation(bool valeur);
    bool ModeAffichageDiagnosticEchec() const;
    void FixerModeAffichageDiagnosticEchec(bool valeur);
    bool ModeAffichageOccupation() const;
    void FixerModeAffichageOccupation(bool valeur);
    void FixerNumeroCoursSourcePermutation(uint32_t cours);
    void FixerNumeroCoursCiblePermutation(uint32_t cours);

    void PanelGrilleZoomPreResize();
    void DisposerGrilles();
    void AjusterHauteursLignes();
    // The number of panes chosen in ChoixZoom.
    void ChoixZoomChange();
    void SelectionnerGrilleCourante(TGrilleZoomAvecLabel* volet);
    void AppliquerDomaines();

    void ActualiserBoutonCoursNonPlaces();
    void ActualiserBoutonOptimiser();
    void ActualiserBoutonConfiguration();
    void ActualiserBoutonDomaine();
    void ActualiserBoutonCoursGenants();

    void BtnCoursGenantsClick();
    void BtnCoursNonPlacesClick();
    void BtnOptimiserClick();
    void BtnChoisirDomaineDansVOKClick() { SetChoixDomaineDansGrille(!FChoixDomaineDansGrille); }
    void BtnConfigurerVOKClick();

    // The footer of a class or part pane: the day's three pedagogical weights.
    void GrilleZoomSurAfficherPiedDeColonne(TGrilleZoomAvecLabel* volet, int32_t jour, const QRect& rect,
                                            QPainter& peintre);
    // A time label was typed on a row title of one pane: the other panes show it at the same row.
    void LibelleHoraireModifie(TGrilleZoomAvecLabel* volet, int32_t ligne);

    // A resource dragged from the course form's resource lists (2 to 6; the subjects' list 1 is ignored) is
    // dropped at a point of the screen: the pane under it becomes current and shows the resource. False
    // when no shown pane is under the point.
    bool DeposerRessourceSousCurseur(QPoint ecran, int32_t liste, uint8_t genre, uint32_t ressource);

    // The right-click menu of the panes' grids: the shared course commands and the hindering-courses item.
    TMenuContextuel* MenuBlocs() const { return FMenuBlocs.get(); }
    TQxMenuItem* ItemCoursGenants() const { return FItemCoursGenants; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void DeposerRessourceDansGrille(int32_t liste, uint8_t genre, uint32_t ressource);
    void CreerVolets();
    void ConfigurerHorairesVolet(TGrilleZoomAvecLabel* volet);
    void BrancherSaisieTitres(TGrilleZoomAvecLabel* volet);
    void LibererVolets();
    void MasquerVolet(TGrilleZoomAvecLabel* volet);
    void MontrerVolet(TGrilleZoomAvecLabel* volet, const QRect& rect, bool reinitialiser);
    int32_t NombreVolets() const { return IndiceZoom + 1; }
    TGrilleZoomAvecLabel* Volet1() const { return FGrilles[0]; }

    TQxSkinPanel* FPanelGrilleZoom = nullptr;
    TQxbsSkinButton* FBtnOptimiser = nullptr;
    TQxbsSkinButton* FBtnChoisirDomaineDansVOK = nullptr;
    TQxbsSkinButton* FBtnCoursNonPlaces = nullptr;
    TQxbsSkinButton* FBtnCoursGenants = nullptr;
    TQxbsSkinComboBox* FChoixZoom = nullptr;
    std::array<TGrilleZoomAvecLabel*, 4> FGrilles{};
    int32_t FGrilleCourante = 1;
    bool FChoixDomaineDansGrille = false;
    bool FEnDisposition = false;
    std::unique_ptr<TMenuContextuel> FMenuBlocs;
    // Owned by the menu's pop-up.
    TQxMenuItem* FItemCoursGenants = nullptr;
};

// The current display of the main window is the grid window.
bool GrilleZoomAffichee();
// The single instance; null when none.
TFicheAffGrilleZoom* FicheAffGrilleZoom();
// While the window is the current display, each shown pane shows its resource again.
void RafraichirGrillesZoom();
// While the window is the current display, the day columns of each shown pane are worked out again from
// the timetable; selections stay as they are.
void RecalculerGrillesZoom();
// The panes shown again with their buttons (the course lists call it).
void MontrerGrilles();

// The selected block of the current pane stands off its course's place or half (the Placement menu's
// place-and-arrange command).
bool BlocSelectionZoomDeplace();
// The Placement menu's manual placement of the current course placed at the place: its block in that day's
// column of the current pane is taken as by a click.
void PlacementManuelBloc(uint32_t place);
// A new main base shows its first timetable with one pane and no resource.
void OublierVoletsGrilleZoom();
// The caption of the hindering-courses button (its default while the window is not made).
std::string LibelleDuBoutonCoursGenants();

// The window's line of the interface's start-up: its display class, the shell's state it reads and the
// hooks that wait for it.
void InscrireFicheAffGrilleZoom();
