#pragma once

// What the prints of the letters and SMS sent draw alike: their window without choice, the skin's colours, the
// column titles, the heading's texts and the cells spanning columns.

#include "printing/lists/VclQrBande.h"
#include "printing/ui/FicImpListeBase.h"

#include <QtCore/QRect>

#include <cstdint>
#include <string>

class QPainter;

namespace cellules_imp_envois {

constexpr uint16_t Gauche = FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule,
                   Droite = FormatTexteBande::Droite | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;

// The panel alone, in a window of 555 by 350.
TParametresFicheImpListe Parametres(std::string cleFenetre, std::string clePage);
// Colour k (from 1) of the program's first skin (the list's default set while none).
TColor CouleurSkin(int32_t k);
// A column title: its key's text, black bold on silver, centred, cut with ".".
void Titre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const char* cle);
// Texts over a zone without background nor border, black bold: one at the left, one at the right.
void Textes(TQRVCLBande& bande, QPainter& canevas, const QRect& zone, const std::string& gauche,
            const std::string& droite);
// The cell's rectangle spread over the columns premiere to derniere (from 1).
QRect Colonnes(const TQRVCLBande& bande, const QRect& rect, int32_t premiere, int32_t derniere);

} // namespace cellules_imp_envois
