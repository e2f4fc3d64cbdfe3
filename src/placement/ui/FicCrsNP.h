#pragma once

// The unplaced courses of one resource in the active period: the number of places each still has or the
// picture of its failure, a button that places them all through the automatic run (only the listed
// courses extracted for its length), and the manual placement of one course taken to a timetable grid.
// Shown as a modal dialog from the timetable windows, or as a panel hosted by a resource list window
// that follows the current resource. One window at a time.

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxbsSkinButton;
class TQxbsSkinGauge;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

// What the window asks of later units.
struct CrochetsCoursNonPlaces {
    // The arrangements of absences in the weeks, and their removal.
    std::function<bool(const TypeDomaineHebdomadaire& semaines)> AmenagementsDansSemaines;
    std::function<void(const TypeDomaineHebdomadaire& semaines)> SupprimerAmenagements;
    // The class list shows the parts as rows of their own. Empty: it does not.
    std::function<bool()> PartiesEnLignesDansListeClasses;
    // The course list sorted again after a run, and the course display's selection read, set and shown.
    std::function<void()> TrierListeCours;
    std::function<std::vector<uint32_t>()> SelectionAffichageCours;
    std::function<void(const std::vector<uint32_t>& cours)> FixerSelectionAffichageCours;
    // The periods of the current course as the course list writes them. Empty: its number of weeks.
    std::function<std::string()> TextePeriodesCours;
    // The current display is in that tab of that workgroup ("VOK", "PROF"); false without workgroups.
    std::function<bool(const std::string& groupe, const std::string& onglet)> EstOngletCourant;
};
VOK_CROCHETS(CrochetsCoursNonPlaces, AmenagementsDansSemaines, SupprimerAmenagements, PartiesEnLignesDansListeClasses,
             TrierListeCours, SelectionAffichageCours, FixerSelectionAffichageCours, TextePeriodesCours,
             EstOngletCourant);
CrochetsCoursNonPlaces& CrochetsDesCoursNonPlaces();

class TFicheCrsNonPlaces : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheCrsNonPlaces(QWidget* owner = nullptr);
    ~TFicheCrsNonPlaces() override;

    bool Modale = false;
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    // Sorted: data row i shows element i - 1.
    std::vector<uint32_t> CoursListes;
    // The courses extracted when the last run started.
    std::vector<uint32_t> ExtraitsAvant;
    std::vector<uint32_t> SelectionSauvee;
    // Installed by the hosting list window while the panel is embedded.
    std::function<void(TFicheCrsNonPlaces&)> ApresRemplissage;
    // Installed by the hosting list window too: more than one of its rows is selected.
    std::function<bool()> PlusieursRessources;

    void DefinirRessource(uint8_t genre, uint32_t ressource);
    void RemplirListe();
    bool ResteCoursAPlacer() const;
    bool ResteCoursSansPlace() const;
    // The cursor is over a zoom grid of the timetable window and outside this window.
    bool CurseurSurGrille() const;
    // The edit options of the list.
    void FixerOptionsEdition(uint8_t options);

    // Handlers.
    void BtnCalculerClick();
    void BtnArreterClick();
    void BtnManuelClick() { ListeCrsNPSurModification(); }
    void BtnFermerClick();
    void ListeCrsNPSurModification();
    void ListeCrsNPSurSelection();
    void ListeCrsNPSurSuppression();
    // The drag ghost's text of a data row (from 1).
    std::string TexteFantome(int32_t ligne) const;

    // The key of the header of a fixed column at a visible position (0 to 3).
    static const char* CleTitreColonne(int32_t position, bool avecCalendriers);
    // The ghost's colour, green over a grid and blue elsewhere.
    uint32_t CouleurFantome() const { return CurseurSurGrille() ? 0x008000u : 0x800000u; }

    TQxSkinPanel* PanelPere() const { return FPanelPere; }
    TQxSkinPanel* PanelTitreMultiSelection() const { return FPanelTitreMultiSelection; }
    TQxSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
    TQxbsSkinGauge* JaugeCalcul() const { return FJaugeCalcul; }
    TQxbsSkinButton* BtnFermer() const { return FBtnFermer; }
    TQxbsSkinButton* BtnArreter() const { return FBtnArreter; }
    TQxbsSkinButton* BtnCalculer() const { return FBtnCalculer; }
    TQxbsSkinButton* BtnManuel() const { return FBtnManuel; }
    TQxSkinListe* ListeCrsNP() const { return FListe; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend void AttacherCoursNonPlaces(QWidget* onglet);
    friend void DetacherCoursNonPlaces();
    void EtatsRepos();
    void MontrerResultat();
    void ExtrairePourCalcul();
    void ReextraireApresCalcul();
    void PositionnerSurLigne(int32_t ligne) const;
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTitre(int32_t colonne, QRect& rect);
    void Disposer();
    void PanelCrsNonPlacesPreResize();

    TQxSkinPanel* FPanelPere = nullptr;
    // The panel while it lives: a hosting tab sheet may free it first.
    QPointer<QWidget> FGardePanel;
    TQxSkinPanel* FPanelCrsNonPlaces = nullptr;
    TQxSkinPanel* FPanelCommande = nullptr;
    TQxSkinPanel* FPanelJauge = nullptr;
    TQxbsSkinGauge* FJaugeCalcul = nullptr;
    TQxSkinPanel* FPanelBouton = nullptr;
    TQxbsSkinButton *FBtnFermer = nullptr, *FBtnArreter = nullptr, *FBtnCalculer = nullptr, *FBtnManuel = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinPanel* FPanelTitreMultiSelection = nullptr;
    TQxSkinPanelTitre* FPanelTitre = nullptr;
    // A refill asks the displays to refresh, which refresh this window in turn.
    bool FRemplissage = false;
};

// The window; null when there is none. The panel is embedded in a tab sheet.
TFicheCrsNonPlaces* FicheCoursNonPlaces();
bool CoursNonPlacesAttache();

// The modal window for a resource, freed when it closes.
void AfficherCoursNonPlaces(uint8_t genre, uint32_t ressource);
// The panel moved into the tab sheet of a resource list window, and back.
void AttacherCoursNonPlaces(QWidget* onglet);
void DetacherCoursNonPlaces();
// The timetable displays were refreshed: the periods column follows the calendars, the embedded panel the
// current resource.
void ActualiserCoursNonPlaces();

// The window's line of the interface's start-up: the hooks of the run and of the grids that wait for it.
void InscrireFicheCoursNonPlaces();
