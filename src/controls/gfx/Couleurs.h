#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <cstdint>

class QColor;
class QImage;
class QPainter;
class QRect;

// The colour to draw with: system colours are taken from the application's palette.
QColor QCouleur(TColor couleur);

// The most frequent colour of a picture, its pixels taken row by row from the top; 0 for an empty one.
TColor CouleurLaPlusFrequente(const QImage& image);

// A 3-D frame of `largeur` pixels: top and left in `hautGauche`, bottom and right in `basDroite`; the
// rectangle shrinks by the frame.
void DessinerCadre3D(QPainter& peintre, QRect& rect, const QColor& hautGauche, const QColor& basDroite,
                     int largeur);

// The dotted focus rectangle: every other pixel of the outline inverted.
void DessinerRectangleFocus(QPainter& peintre, const QRect& rect);
