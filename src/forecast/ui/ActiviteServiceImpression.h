#pragma once

// The activity cell of the service prints.

#include "framework/services/UtilitairesCouleur.h"

#include <cstdint>

class QPainter;
class QRect;
class TQRVCLBande;
class TQRVCLReport;

// The activity cell of a service line, all borders on its background: in black and white the text
// "FicImpPreparationServiceClasseActif" or "…Inactif" (left unless told), else the picture centred in a square
// of the line's height (that part of the cell's smaller side when given).
void DessinerActiviteService(TQRVCLBande& bande, const TQRVCLReport& rapport, QPainter& canevas, const QRect& rect,
                             bool actif, bool noirEtBlanc, TColor fond, const char* imageActive,
                             const char* imageInactive, uint16_t alignementTexte = 0, double partCote = 0);
