#pragma once

// The legend of the parents' information sheet: what the family is asked, the reminder naming the other guardian,
// and one line per wish level with its coloured box and letter; the mark of the main teachers when they show.

#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <string>

class QPainter;
class TQRVCLBande;

// The colour of a family's wish level (0 facultative to 3 no meeting) as red, green and blue: white, orange,
// green, red.
uint32_t CouleurNiveauVoeuFamille(uint8_t niveau);

struct TLegendeFicheRenseignements {
    int32_t NombreEnfants = 0;
    // The other guardian's full name, named by the reminder; none without.
    bool AvecRappel = false;
    std::string AutreResponsable;
    bool PasDeRencontre = true;
    // A main teacher of a child's class among the sheet's lines, marked in the tables.
    bool ProfPrincipal = false;
    // The legend texts of the four levels, from the options.
    std::array<std::string, 4> Textes;
};

// The rows the legend takes from its own, with the main teachers' line.
int32_t LignesLegendeDessinee(const TLegendeFicheRenseignements& legende);
// Draws from the top of `rect`, the legend's first row (`rect`'s height a row); the font size is restored.
void DessinerLegendeFicheRenseignements(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                        const TLegendeFicheRenseignements& legende);
