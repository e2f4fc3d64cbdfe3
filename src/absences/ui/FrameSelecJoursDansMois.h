#pragma once

// One month as a grid of days by half-days (the mornings on the first row, the afternoons on the second), in
// which the user selects half-days by dragging: a drag from a selected half-day unselects what it covers,
// from any other selects it. Half-days the school does not work are hatched, and may still be selected.

#include "controls/skin/QxSkinFrame.h"
#include "framework/services/UtilitairesCouleur.h"

#include <cstdint>
#include <memory>

class QLabel;
class QPainter;
class TArrayDemiJourOfTDateTime;
class TQxCustomGrille;

class TFrameSelectionJour : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameSelectionJour(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TFrameSelectionJour() override;

    // The cells of a drag: columns (days from 0) and rows (halves) from the first to the last, both included.
    struct TZoneJours {
        int32_t Gauche = 0, Haut = 0, Droite = -1, Bas = -1;
        bool Vide() const { return Droite < Gauche || Bas < Haut; }
        bool Contient(int32_t colonne, int32_t ligne) const
        {
            return colonne >= Gauche && colonne <= Droite && ligne >= Haut && ligne <= Bas;
        }
    };
    enum class ModeGlisse : uint8_t { Aucun, Ajout, Retrait };

    // `journeesEntieres`: a drag covers both halves of each day it crosses.
    void Configurer(uint16_t mois, uint16_t annee, bool journeesEntieres, TColor couleur);
    void AfficherMoisDeDate(double date);
    // Adds the date to the half's selection when it lies in the month shown; whether it was added.
    bool AjouterDate(uint32_t demi, double date);
    bool EstSelectionnee(uint32_t demi, double date) const;

    uint16_t Mois() const { return FMois; }
    uint16_t Annee() const { return FAnnee; }
    bool JourneesEntieres() const { return FJourneesEntieres; }
    TColor CouleurSelection() const { return FCouleur; }
    bool SelectionPermise = true;
    ModeGlisse Glisse() const { return FModeGlisse; }
    const TZoneJours& ZoneGlisse() const { return FZone; }
    // The date of a column (day of the month from 0).
    double DateDeColonne(int32_t colonne) const;

    TQxCustomGrille* GrilleMois() const { return FGrille; }
    QLabel* PanelLibelleMois() const { return FLibelle; }

    // Handlers of the grid's mouse (cells in the grid's columns and rows).
    void GrilleMoisSurGrilleMouseDown(Qt::MouseButton bouton, bool gaucheSeul, int32_t colonne, int32_t ligne);
    void GrilleMoisSurGrilleMouseMove(int32_t colonne, int32_t ligne);
    void GrilleMoisSurGrilleMouseUp();

protected:
    void ConstruireControles() override;

private:
    void DisposerMois();
    void GrilleMoisDrawCell(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    void RetirerDate(uint32_t demi, double date);
    void Invalider(const TZoneJours& zone);

    uint16_t FMois = 1, FAnnee = 2000;
    TColor FCouleur = clRed;
    std::unique_ptr<TArrayDemiJourOfTDateTime> FDates;
    ModeGlisse FModeGlisse = ModeGlisse::Aucun;
    TZoneJours FDebut, FZone;
    bool FJourneesEntieres = false;
    TQxCustomGrille* FGrille = nullptr;
    QLabel* FLibelle = nullptr;
};
