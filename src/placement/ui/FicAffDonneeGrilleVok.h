#pragma once

// The timetable-data display of the teachers, classes, groups, rooms or courses selected in the list of the
// current tab: a weekly grid, each day column split into weeks A (left) and B (right), in which the user
// paints unavailabilities, optional unavailabilities and wishes by dragging a rectangle, for every week or
// for the weeks of one fortnight; under it, on the teacher and class tabs, their working-time limits. A
// stroke is written when the button is released, and the violations of the painted resources are
// re-evaluated. Groups and parts of class are shown, never painted. On the course tab the grid shows the
// availabilities of the courses of the course window's selection, painted on both halves at once.

#include "placement/model/OccupationAnnuelle.h"
#include "controls/lists/FormAffichageVOK.h"

#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QLabel;
class QPainter;
class TPanelContraintesGrille;
class TQxCustomGrille;
class TQxFlatBoutonImage;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxSkinRadioButton;

class TFormAffGrilleVok : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFormAffGrilleVok(QWidget* parent = nullptr);
    ~TFormAffGrilleVok() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The display genre (2 teachers, 3 classes, 5 groups, 6 rooms, 7 courses) when no workgroup gives one.
    void FixerGenreAffichage(uint8_t genre) { FGenre = genre; }
    uint8_t GenreAffichage() const { return FGenre; }

    // The brush, shared with the course-creation window: 0 wish, 1 optional unavailability, 2 unavailability;
    // and the period painted: 0 fortnight 1, 1 fortnight 2, 2 every week. Both are the context's
    // (Pinceau.Etat, PeriodeDisponibilites), kept from one opening to the next.
    uint8_t Pinceau() const;
    uint8_t Periode() const;
    void ChoisirPinceau(uint8_t pinceau);
    void ChoisirPeriode(uint8_t periode);

    // Press, move and release on a cell (day column, place row), as the grid's events give them.
    void GrilleVokRessourceSurGrilleMouseDown(int32_t jour, int32_t place);
    void GrilleVokRessourceSurGrilleMouseMove(int32_t jour, int32_t place);
    void GrilleVokRessourceSurGrilleMouseUp();

    // The shown cell of a place (day x places per day + place) in half 0 (weeks A) or 1 (weeks B).
    uint32_t Cellule(uint32_t place, int32_t moitie) const;
    bool EditionPermise() const { return FEdition; }
    // The resources the selection resolves to (resource genre, record).
    const std::vector<std::pair<uint8_t, uint32_t>>& Ressources() const { return FRessources; }
    // On the course tab: the courses shown, those of the course window's selection.
    const std::vector<uint32_t>& Cours() const { return FCours; }
    // The cells the last move repainted, as a rectangle of grid cells.
    QRect DerniereZoneRepeinte() const { return FUnionRepeinte; }

    TQxCustomGrille* GrilleVokRessource() const { return FGrille; }
    TQxSkinPanel* PanelDisposEtPeriode() const { return FPanelDispos; }
    TQxSkinPanel* PanelPeriode() const { return FPanelPeriode; }
    TQxSkinPanel* PanelMessageGrilleVok() const { return FPanelMessage; }
    TQxSkinPanelTitre* TitreGrilleVok() const { return FTitre; }
    TPanelContraintesGrille* PanelContraintes() const { return FContraintes; }
    TQxFlatBoutonImage* BoutonPinceau(uint8_t pinceau) const { return FBoutons[pinceau]; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool OngletCours() const;
    void RemplirPaire();
    void RemplirMasqueCours();
    void DessinerCelluleCours(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect);
    void DessinerMiJournee(QPainter& peintre, int32_t place, const QRect& rect);
    void EcrireRectangleCours();
    void MettreAJourVisibilites();
    void Disposer();
    void DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect);
    void AppliquerRectangle();
    void EcrireRectangle();
    int32_t PlacesParJour() const;
    TypeDomaineHebdomadaire SemainesDeLaPeriode() const;

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanel* FPanelDispos = nullptr;
    TQxSkinPanel* FPanelPeriode = nullptr;
    std::array<TQxFlatBoutonImage*, 3> FBoutons{};
    std::array<TQxSkinRadioButton*, 3> FRadios{};
    TQxCustomGrille* FGrille = nullptr;
    TQxSkinPanel* FPanelMessage = nullptr;
    QLabel* FMessage = nullptr;
    TPanelContraintesGrille* FContraintes = nullptr;

    uint8_t FGenre = 0;
    std::vector<std::pair<uint8_t, uint32_t>> FRessources;
    std::vector<uint32_t> FCours;
    int32_t FClasses = 0, FParties = 0, FGroupes = 0;
    TOccupationAB FPaire, FSauvegarde;
    bool FEdition = false;
    // The drag: start and current cells, whether the pointer left the start cell, set or clear.
    bool FGlisse = false, FQuitteDepart = false, FEffacer = false;
    int32_t FJourDebut = 0, FPlaceDebut = 0, FJourCourant = 0, FPlaceCourante = 0;
    QRect FZoneRepeinte, FUnionRepeinte;
};

TFormAffGrilleVok* FormAffGrilleVok();
