/*
 * Draws the panel itself first, then lets OnPaint, when set, draw over it.
 */
#include "controls/base/GraphicPanel.h"

void TGraphicPanel::Paint(QPainter& peintre)
{
    TVokPanel::Paint(peintre);
    if (OnPaint)
        OnPaint(this, peintre);
}
