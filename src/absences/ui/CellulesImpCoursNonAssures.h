#pragma once

// The cells of the prints of courses not held (by class, by teacher): a row's cell as its colours and styles say,
// with the co-teaching picture, the reason's colour square and the status picture where the print wants them.

#include "absences/LignesImpCoursNonAssures.h"
#include "printing/lists/VclQrBande.h"

#include <cstdint>
#include <string>

class QPainter;
class QRect;
class TQRVCLReport;

struct TCelluleImpNonAssure {
    std::string Texte;
    uint32_t Fond = 0xFFFFFF, CouleurTexte = 0;
    bool Gras = false, Italique = false;
    // The co-teaching picture in a square of the row's height: 0 none, 1 before the text, 2 at the right end.
    uint8_t CoEnseignement = 0;
    // The reason's colour in a square before the text.
    bool CarreMotif = false;
    uint32_t CouleurMotif = 0xFFFFFF;
    // The status's picture centred in place of its text (none for an empty text).
    bool ImageStatut = false;
    uint16_t Alignement = FormatTexteBande::Gauche;
    uint8_t Bordures = BorduresBande::Toutes;
};

// Cell c of a row, its texts and colours; title rows centred.
template <size_t N>
TCelluleImpNonAssure CelluleDeLigneImpNonAssure(const TLigneImpCellules<N>& l, size_t c, uint16_t alignement)
{
    TCelluleImpNonAssure r;
    r.Texte = l.Textes[c];
    r.Fond = l.Fonds[c];
    r.CouleurTexte = l.CouleursTexte[c];
    r.Gras = l.Gras[c];
    r.Italique = l.Italique[c];
    r.Alignement = l.Genre == 0 ? FormatTexteBande::Centre : alignement;
    return r;
}

// Drawn with the report's font one point smaller, all restored after.
void DessinerCelluleImpNonAssure(TQRVCLBande& bande, const TQRVCLReport& rapport, QPainter& canevas,
                                 const QRect& rect, const TCelluleImpNonAssure& cellule);
