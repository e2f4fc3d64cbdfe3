#pragma once

// The grid of the parents' information sheet on which the family hatches the times it is not available: one
// column per hour of the session (laid out as if there were six at least), twelve rows of 5 minutes per hour
// marked every quarter, the slots outside the session grey and those inside ticked.

#include <QtCore/QRect>

#include <cstdint>
#include <string>

class QPainter;
class TQRVCLBande;

// Where the grid's cells fall, for the drawing and its checks.
struct TDispositionGrilleIndisponibilites {
    int32_t H0 = 0;        // the first hour, in minutes
    int32_t Colonnes = 0;  // hour columns
    int32_t Unite = 0;     // a 5-minute row is two units high
    int32_t Gauche = 0;    // the first column's left edge
    int32_t LargeurColonne = 0;
    int32_t Haut = 0;      // the first row's top edge
    // The cell of the 5-minute slot of hour column `colonne` (from 0) ending at minute `fin` of its hour (5 to 60).
    QRect Cellule(int32_t colonne, int32_t fin) const;
};
TDispositionGrilleIndisponibilites DispositionGrilleIndisponibilites(const QRect& grille, int32_t largeurLibelles,
                                                                     int32_t debut, int32_t duree);

// The session's minutes given; `enfants` the guardian's children in the session (the note for all of them from
// two). Draws from the top of `rect` (rows `hauteurLigne` pixels high) to its bottom in the canvas's font size,
// which is restored; the layout used.
TDispositionGrilleIndisponibilites DessinerGrilleIndisponibilites(TQRVCLBande& bande, QPainter& canevas,
                                                                  const QRect& rect, int32_t hauteurLigne,
                                                                  const std::string& texte, int32_t enfants,
                                                                  int32_t debut, int32_t duree);
