#pragma once

// The occupation planning: one timetable grid whose day columns show many resources side by side. In the
// teachers, classes, groups and rooms displays (list mode) one column per row of the current list on the day
// chosen in ListeJoursPlanning; in the subjects and courses displays (chosen-resources mode) one row per
// resource the user put in the planning, over the range of days of its configuration.

#include "framework/base/Crochets.h"
#include "controls/lists/FormAffichageVOK.h"

#include <QtCore/QSize>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFiltrageCours;
class TGrilleZoom;
class QPainter;
class QRect;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class QLabel;

// One row of the current list: a resource and its genre (0 to 4).
struct TLigneListePlanning {
    uint32_t Ressource = 0;
    uint8_t Genre = 0;
};

// What the planning asks of the list windows.
struct CrochetsPlanning {
    // The rows of the list window of a display genre (2 teachers, 3 classes, 5 groups, 6 rooms), in its
    // order; the rooms list takes the planning's flags.
    std::function<void(uint8_t genreAffichage, uint32_t drapeauxSalles, std::vector<TLigneListePlanning>& lignes)>
        ContenuListe;
    // The list's selection becomes that row alone.
    std::function<void(uint8_t genreAffichage, int32_t ligne)> SelectionnerLigneListe;
    // The resident selection dialog for a resource genre, beside the button that asked; false when not
    // confirmed.
    std::function<bool(uint8_t genre, std::vector<uint32_t>& choisis, const QWidget* bouton)> PreparerSelection;
};
VOK_CROCHETS(CrochetsPlanning, ContenuListe, SelectionnerLigneListe, PreparerSelection);
CrochetsPlanning& CrochetsDuPlanning();

// The smallest cell (width × height) by mode, display size class (1 to 7) and places per hour.
QSize TailleMinimaleCellulePlanning(bool modeChoisi, int32_t classeTaille, int32_t placesParHeure);

// The style of a column title in list mode: 0 the grid's own (a room of one occurrence in no room group),
// 1 italic (a room inside a room group), 2 bold (every other column).
int32_t StyleTitreColonnePlanning(uint8_t genre, uint32_t ressource);

class TFicheAffPlanning : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffPlanning(QWidget* parent = nullptr);
    ~TFicheAffPlanning() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TQxSkinPanel* PanelPlanning = nullptr;
    QLabel* LblMeilleurePlace = nullptr;
    TQxSkinPanelTitre* TitrePlanning = nullptr;
    TQxbsSkinComboBox* ListeJoursPlanning = nullptr;
    TQxSkinPanel* PanelBoutons = nullptr;
    TQxSkinPanel* PanelBtnGenre = nullptr;
    TQxbsSkinButton* BtnCours = nullptr;
    TQxbsSkinButton* BtnSalles = nullptr;
    TQxbsSkinButton* BtnClasses = nullptr;
    TQxbsSkinButton* BtnProfs = nullptr;
    TQxbsSkinButton* BtnEnleverSelection = nullptr;
    TQxbsSkinButton* BtnVider = nullptr;
    TQxbsSkinButton* BtnCoursNonPlaces = nullptr;
    TGrilleZoom* Grille() const { return FGrille; }

    bool ModeChoisi() const { return FModeChoisi; }
    uint8_t GenreListe() const { return FGenreListe; }
    const std::vector<TLigneListePlanning>& ContenuListe() const { return FContenu; }

    void ConstruireModeListe(uint8_t genreListe);
    void ConstruireModeChoisi(bool actif);
    void ConfigurerPlanning(uint8_t genreListe, bool modeChoisi);
    void PanelPlanningPreResize();
    void ListeJoursPlanningChange();
    void PlanningColSelectionChange();
    void PlanningRowSelectionChange();
    void ActualiserBoutonCoursNonPlacesPlanning();
    void BtnCoursNonPlacesClick();
    void BtnAjouterRessourceDeCoursClick();
    void BtnAjouterRessource(uint8_t genre, const QWidget* bouton);
    void BtnEnleverSelectionClick();
    void BtnViderClick();
    void BtnConfigurerClick();
    bool PlanningMontreContexte() const;
    // The course shown: over its weeks when asked (the planning not locked on its own), on the day of the place
    // when asked (a course without a place shown at its best place), scrolled into view.
    void MontrerCours(uint32_t cours, bool semaines, bool jour, uint32_t place);
    bool PlanningCompatibleAvecMasque() const;
    std::string TexteTitre() const;
    // The course filter the subjects display sets on the grid's context.
    TFiltrageCours* FiltreCours() const;

private:
    void RemplirContenuListe();
    void ReglerGrilleCommune();
    void DessinerTitreColonne(QPainter& peintre, QRect& rect, int32_t indice, bool selectionne, bool& dessine);
    void DessinerTitreLigne(QPainter& peintre, QRect& rect, int32_t indice, bool selectionne, bool& dessine);
    uint8_t GenreAffichage() const;

    TGrilleZoom* FGrille = nullptr;
    uint8_t FGenreListe = 0;
    bool FModeChoisi = false;
    bool FRafraichirMasque = false;
    std::vector<TLigneListePlanning> FContenu;
};

// The single instance; null when none.
TFicheAffPlanning* FicheAffPlanning();
// The planning is shown, and shown in chosen-resources mode.
bool PlanningAffiche();
bool PlanningModeChoisi();
// The planning shows the courses of the chosen subjects (set while it is shown or not).
bool PlanningCoursMatieresChoisies();
bool PlanningCompatibleAvecMasque();
bool PlanningMontreContexte();
// The planning's selection block is shown away from where it was drawn (dragged, or carried to another day).
bool BlocSelectionPlanningDeplace();
// The chosen resources emptied and the chosen-resources layout rebuilt (a base is opened).
void ReinitialiserPlanning();
void ConfigurerPlanning(uint8_t genreListe, bool modeChoisi);

void InscrireFicheAffPlanning();
