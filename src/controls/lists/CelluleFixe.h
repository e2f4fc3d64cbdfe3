#pragma once

#include <QtCore/QRect>

class TVokCustomList;

// Column routine of the lists for separator columns: the cell, one pixel taller at the bottom, in the list's
// fixed-cell colour, on the list's canvas while it paints.
void PeindreCelluleCouleurFixe(TVokCustomList* liste, const QRect& rect);
