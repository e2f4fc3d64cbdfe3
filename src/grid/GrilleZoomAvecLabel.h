#pragma once

// One timetable pane of the grid window: a title naming the shown resource (with the class and part
// toggle, the configuration button and, in two modes, a pair of radio buttons), the timetable grid, a
// footer of one cell per open day and the pane's own period chooser.

#include "controls/skin/QxSkinPanel.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class TFormAffichageVOK;
class TGraphicPanel;
class TGrilleZoom;
class TQxChoixPeriodes;
class TQxSkinPanelTitre;
class TQxSkinRadioButton;

// What the grid window and its panes read of the shell and of the windows built after the grid. The
// shell's members are filled by the window's start-up; tests replace them.
struct CrochetsFenetreGrilleZoom {
    // The genre of the current display (1 subjects ... 7 courses) and its form.
    std::function<uint8_t()> GenreAffichage;
    std::function<TFormAffichageVOK*()> FicheAffichageCourante;
    // The shell's current student and the name of its class (empty without class).
    std::function<uint32_t()> EleveCourant;
    std::function<std::string()> NomClasseEleveCourant;
    // The students' selection list of the main window: shown, its selected rows, refreshed (with reset).
    std::function<bool()> ListeElevesAffichee;
    std::function<int32_t()> ElevesSelectionnes;
    std::function<void(bool reinitialiser)> ActualiserListeEleves;
    // The course selection restricted to a resource's courses.
    std::function<void(uint8_t genre, uint32_t ressource)> RestreindreSelectionARessource;
    // In the courses display: the shell's course context makes current the resource pane 1 shall show.
    std::function<void()> ChoisirRessourceDuContexte;
    // Filled by courses/ui/ContexteRessourcesCours (ChoisirRessourceDuContexte).
    // The course form: visible, hidden, shown again for the course context.
    std::function<bool()> FicheCoursVisible;
    std::function<void()> MasquerFicheCours;
    std::function<void()> AfficherMasqueCours;
    // The resource has unplaced courses in the active period.
    std::function<bool(uint8_t genre, uint32_t ressource)> RessourceAvecCoursNonPlaces;
    // The unplaced-courses window, modal, for a resource.
    std::function<void(uint8_t genre, uint32_t ressource)> OuvrirCoursNonPlaces;
    // The optimisation dialog of the shown resource, modal.
    std::function<void(uint8_t genre, uint32_t ressource)> Optimiser;
    // The display choices of the timetables; true when the shown elements changed.
    std::function<bool()> ChoisirAffichagePlanning;
    // A dropped resource made visible in the list window of its genre (true: the list must be rebuilt), then
    // selected there as the shell's current resource (with a rebuild of the list when asked).
    std::function<bool(uint8_t genre, uint32_t ressource)> RendreRessourceVisibleDansListe;
    std::function<void(uint8_t genre, uint32_t ressource, bool reconstruire)> SelectionnerRessourceDansListe;
    // A drop that takes the timetable to another resource's display: the course lists save their selection
    // first and restore it after; the current list window is refreshed with reset when the display stays.
    std::function<void()> SauverSelectionCours;
    std::function<void()> RestaurerSelectionCours;
    std::function<void()> ActualiserListeCourante;
    // The per-genre display option of a list genre (whether a part of class keeps the other panes).
    std::function<bool(uint8_t genreListe)> OptionAffichageGenre;
    // The main window shows a display by its path ("VOK.CLA.VOK").
    std::function<void(const std::string& chemin)> AfficherAffichage;
    // The width of the screen, in pixels.
    std::function<int32_t()> LargeurEcran;
    // Every display refreshed (the grids with them).
    std::function<void()> ActualiserAffichages;
};
VOK_CROCHETS(CrochetsFenetreGrilleZoom, GenreAffichage, FicheAffichageCourante, EleveCourant, NomClasseEleveCourant,
             ListeElevesAffichee, ElevesSelectionnes, ActualiserListeEleves, RestreindreSelectionARessource,
             FicheCoursVisible, MasquerFicheCours, AfficherMasqueCours, RessourceAvecCoursNonPlaces,
             OuvrirCoursNonPlaces, Optimiser, ChoisirAffichagePlanning, RendreRessourceVisibleDansListe,
             SauverSelectionCours, RestaurerSelectionCours, ActualiserListeCourante, OptionAffichageGenre,
             AfficherAffichage,
             SelectionnerRessourceDansListe, LargeurEcran, ActualiserAffichages, ChoisirRessourceDuContexte);
CrochetsFenetreGrilleZoom& CrochetsDeFenetreGrilleZoom();

// A class timetable also shows its parts' courses, a part's timetable its class's, in every grid with the
// class and part filter on; the panes' toggle switches them until the program ends.
extern bool AfficherPartiesDansClasse;
extern bool AfficherClasseDansPartie;

class TGrilleZoomAvecLabel : public TQxSkinPanel {
    Q_OBJECT

public:
    TGrilleZoomAvecLabel(TFormAffichageVOK* fiche, QWidget* parent);
    ~TGrilleZoomAvecLabel() override;

    TQxSkinPanel* PanneauInterieur() const { return FPanneauInterieur; }
    TQxSkinPanelTitre* Titre() const { return FTitre; }
    TGrilleZoom* Grille() const { return FGrille; }
    TQxSkinPanel* Pied() const { return FPied; }
    TGraphicPanel* CellulePied(int32_t jour) const { return FCellulesPied[static_cast<size_t>(jour)]; }
    TQxChoixPeriodes* ChoixPeriodes() const { return FChoixPeriodes; }
    // Tags 0 (timetable, with the diagnostic), 1 diagnostic, 2 occupation, 3 (timetable, with the occupation).
    TQxSkinRadioButton* BoutonEmploiDuTemps() const { return FBoutonEmploiDuTemps; }
    TQxSkinRadioButton* BoutonDiagnostic() const { return FBoutonDiagnostic; }
    TQxSkinRadioButton* BoutonOccupation() const { return FBoutonOccupation; }
    TQxSkinRadioButton* BoutonEmploiDuTempsSalle() const { return FBoutonEmploiDuTempsSalle; }

    // The pane's number in its window.
    int32_t Tag = 0;

    uint8_t TypeGrille() const;
    void FixerTypeGrille(uint8_t type);
    uint32_t Ressource() const;
    // Nothing without a kind; none also empties the kind.
    void AfficherRessource(uint32_t ressource);
    void Actualiser();

    bool Active() const { return FActive; }
    void Activer(bool active);
    TColor CouleurInactive() const { return FCouleurInactive; }
    void FixerCouleurInactive(TColor couleur);
    TColor CouleurActive() const { return FCouleurActive; }
    void FixerCouleurActive(TColor couleur);

    // The title shows its configuration button exactly when a handler is given.
    void FixerConfiguration(std::function<void()> gestionnaire);
    const std::function<void()>& GestionnaireConfiguration() const { return FConfiguration; }
    void ActiverConfiguration(bool actif);

    bool PiloteLaPeriodeActive() const { return FPiloteLaPeriodeActive; }
    void PiloterPeriodeActive(bool pilote) { FPiloteLaPeriodeActive = pilote; }

    // The failing-course and room modes show their radio pair in the title.
    void AfficherBoutonsDiagnostic(bool on);
    void AfficherBoutonsOccupation(bool on);

    void ActualiserTitre();
    void ActualiserBasculeCours();
    void BasculerCours();
    void MettreAJourPied();
    void RedessinerPied();
    void Disposer();
    void AfficherPeriodes();
    // The weeks picked in the pane's chooser.
    void SelectionPeriode(uint32_t calendrier, TypeDomaineHebdomadaire& semaines);

    // The title's text: the pane, whether it is used as it stands, the text.
    std::function<void(TGrilleZoomAvecLabel* volet, bool& direct, std::string& texte)> SurAccederLabelCaption;
    std::function<void(TGrilleZoomAvecLabel* volet, int32_t jour, const QRect& rect, QPainter& peintre)>
        SurAfficherPiedDeColonne;
    // A click on the pane outside its title and grid (the grid's clicks are routed here too).
    std::function<void(TGrilleZoomAvecLabel* volet)> SurClic;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Recolorer();
    void PlacerPartenaire(TQxSkinRadioButton* bouton, TQxSkinRadioButton* partenaire);
    void BoutonDiagnosticMouseUp(TQxSkinRadioButton* bouton);
    void BoutonOccupationMouseUp(TQxSkinRadioButton* bouton);
    void PeindreCellulePied(TGraphicPanel* cellule, QPainter& peintre);
    void PlacerCellulesPied();
    // The pane's resource has a name (a student: a class with a name).
    bool RessourceNommee() const;

    TFormAffichageVOK* FFiche;
    TQxSkinPanel* FPanneauInterieur = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinRadioButton* FBoutonEmploiDuTemps = nullptr;
    TQxSkinRadioButton* FBoutonEmploiDuTempsSalle = nullptr;
    TQxSkinRadioButton* FBoutonDiagnostic = nullptr;
    TQxSkinRadioButton* FBoutonOccupation = nullptr;
    std::array<TGraphicPanel*, 7> FCellulesPied{};
    TQxSkinPanel* FPied = nullptr;
    TQxChoixPeriodes* FChoixPeriodes = nullptr;
    TGrilleZoom* FGrille = nullptr;
    TColor FCouleurInactive = 0, FCouleurActive = 0;
    bool FActive = false;
    bool FPiloteLaPeriodeActive = false;
    bool FEnDisposition = false;
    std::function<void()> FConfiguration;
};

// What the pane asks of its window, the grid window of this unit: the window is the current display and
// shows per-pane periods.
bool FenetreGrilleAvecPeriodesParVolet();
