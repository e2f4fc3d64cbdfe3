#pragma once

// The drawing of the parents' meeting plannings, one report column the whole width: the letter header, a block of
// the hour grid with the guardian's meetings as boxes, the legend of the wish colours, or a page of the list of
// the meetings in time order.

#include "framework/services/UtilitairesCouleur.h"
#include "meetings/PlanningsParents.h"

#include <QtCore/QRect>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class TQRVCLBande;

// The options the drawing reads, beyond those of the rows.
struct TOptionsDessinPlannings {
    TOptionsPlanningsParents Lignes;
    bool OccuperEspace = true;
    bool PrenomProf = true;
    bool InitialePrenomProf = true;
    // The grey palette of black-and-white printing in place of the wish colours.
    bool Gris = false;
    bool EnvoiEmail = false;
    std::string Introduction;
    double Aujourdhui = 0;
};

// The colour of a wish level in the plannings: white, orange, green, red; with the grey palette white, the
// button face, grey and black.
TColor CouleurVoeuPlanning(uint8_t niveau, bool gris);

// Where a grid block's hours fall, for the drawing and its checks.
struct TDispositionBlocPlanning {
    int32_t Debut = 0;      // the block's first minute
    int32_t Fin = 0;        // its last
    int32_t Colonnes = 0;   // the columns the width is shared among
    int32_t Gauche = 0;     // the first hour column's left edge
    int32_t LargeurColonne = 0;
    int32_t Haut = 0;       // minute 0 of each column
    double PixelsParMinute = 0;
    // The box of minutes [debut, fin) of the block's hour column `colonne` (from 0), given in block minutes.
    QRect Boite(int32_t colonne, int32_t debut, int32_t fin) const;
};
// The layout of block `bloc` (from 1) drawn in `rect`, the margins `largeurMarge` wide.
TDispositionBlocPlanning DispositionBlocPlanning(const TOptionsDessinPlannings& options, const QRect& rect,
                                                 int32_t largeurMarge, int32_t bloc);

// The lines of a meeting's box: the teacher (with the subject when several children), the student or the subject,
// the room; empty ones left out.
std::vector<QString> TextesBoitePlanning(QPainter& canevas, uint32_t rencontre, bool plusieursEnfants,
                                         const TOptionsDessinPlannings& options, int32_t largeur);

// The report's routine: the row by its kind; the canvas's font restored.
void DessinerLignePlanningParents(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                  const TLignePlanningParents& ligne, const TOptionsDessinPlannings& options);
