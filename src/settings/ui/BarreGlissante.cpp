/*
 * Forwards mouse presses, moves and releases to optional callbacks, without calling the panel's
 * own handlers; an event whose callback is unset has no effect here.
 */
#include "settings/ui/BarreGlissante.h"

#include <QtGui/QMouseEvent>

TBarreGlissante::TBarreGlissante(QWidget* parent) : TVokPanel(parent)
{
    SetBevelOuter(TBevelCut::bvNone);
}

void TBarreGlissante::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e);
}

void TBarreGlissante::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e);
}

void TBarreGlissante::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(e);
}
