/*
 * Paints a separator cell through the list's own canvas, and does nothing when the list or its
 * canvas is null.
 */
#include "controls/lists/CelluleFixe.h"

#include "controls/lists/VclListe.h"
#include "controls/gfx/Couleurs.h"

#include <QtGui/QPainter>

void PeindreCelluleCouleurFixe(TVokCustomList* liste, const QRect& rect)
{
    QPainter* peintre = liste != nullptr ? liste->Canvas() : nullptr;
    if (peintre == nullptr)
        return;
    peintre->fillRect(rect.adjusted(0, 0, 0, 1), QCouleur(liste->FixedColor()));
}
