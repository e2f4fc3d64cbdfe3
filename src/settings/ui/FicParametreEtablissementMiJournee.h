#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QRect>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QMouseEvent;
class TBarreGlissante;
class TQxCustomGrille;
class TQxSkinCheckBox;
class TQxbsSkinComboBox;
class TVokPanel;

// The "Mi-journée" page of the establishment parameters: a grid of the week (a column a grid day, a row a
// place) where a click closes or opens a half-day, two bars dragged over it (the end of the morning and the
// start of the afternoon) with two combo boxes for the same places, the restart in full hours after the
// break, and one box a day for the days left out of the free half-day rule. While the half-board is on, its
// page owns the break: this one only shows it. Half-days and days are stored by grid day (column).

// The frame of a dragged bar's landing place, over the grid's cells.
class TFantomeBarre : public QWidget {
public:
    TFantomeBarre(QWidget* parent, TColor couleur);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TColor FCouleur;
};

class TFicheParametreEtablissementMiJournee : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametreEtablissementMiJournee(QWidget* owner = nullptr);
    ~TFicheParametreEtablissementMiJournee() override;

    std::vector<QLabel*> LibellesHeures;
    bool EnDeplacement = false;
    // The row under the pointer when the drag began, less the bar's place.
    int32_t PlaceDepart = 0;
    int32_t PlaceCible = 0;
    std::unique_ptr<TFantomeBarre> Fantome;
    std::vector<TQxSkinCheckBox*> CasesJours;
    int32_t PlacesSixHeures = 0;
    bool Modifie = false;

    TVokPanel* PanelDemiJournee = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* LabelDemiJournee = nullptr;
    QLabel* LabelApresMidi = nullptr;
    QLabel* LabelMessageDemiPension = nullptr;
    TBarreGlissante* PanelBarreDemiJournee = nullptr;
    TBarreGlissante* PanelFinDP = nullptr;
    TVokPanel* PanelFondGrilleFermeture = nullptr;
    QLabel* LabelCasesACocher = nullptr;
    TVokPanel* PanelCBFermeture = nullptr;
    TQxCustomGrille* GrilleFermeture = nullptr;
    QLabel* PanelTitreGrilleFermeture = nullptr;
    TQxSkinCheckBox* CBHeuresPleines = nullptr;
    TQxbsSkinComboBox* ComboBoxDemiJournee = nullptr;
    TQxbsSkinComboBox* ComboBoxDemiJourneeApresMidi = nullptr;

    void ConstruireGrille();
    void LibererLibellesHeures();
    void PlacerBarres();
    void RemplirCombos();
    void Actualiser();
    void ActualiserTitresGrille();

    // Dragging a bar; the row is the grid's row under the pointer (clamped to the grid).
    void PanelBarreDemiJourneeMouseDown(TBarreGlissante* barre, Qt::MouseButton bouton, int32_t ligne);
    void PanelBarreDemiJourneeMouseMove(int32_t ligne);
    void PanelFinDPMouseMove(int32_t ligne);
    void PanelBarreDemiJourneeMouseUp();
    void PanelFinDPMouseUp();
    void ComboBoxDemiJourneeChange();
    void ComboBoxDemiJourneeApresMidiChange();
    void CBHeuresPleinesClick();
    void GrilleFermetureSurGrilleMouseDown(int32_t colonne, int32_t ligne);
    void JourneesAIgnorerClick(int32_t jour);
    void CreerJoursConcernesParDemiJourneeLibre();
    void LibererJoursConcernesParDemiJourneeLibre();

    // Whether a cell is drawn closed, and its colour.
    bool CelluleFermee(int32_t colonne, int32_t ligne) const;
    TColor CouleurCellule(int32_t colonne, int32_t ligne) const;
    // The top of a place's row in the grid's drawing area (the place after the last row included).
    int32_t HautLigne(int32_t place) const;
    // The grid's row at a height of its drawing area, clamped to the grid.
    int32_t LigneAuPoint(int32_t y) const;

private:
    void ChangementMiJournee();
    void DessinerFantome(int32_t place);
    void FinDeplacement(bool matin);
    TBarreGlissante* FBarreTiree = nullptr;
    bool FRemplissage = false;
};
