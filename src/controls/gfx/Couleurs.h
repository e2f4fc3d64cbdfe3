#pragma once

#include <cstdint>

class QColor;
class QPainter;
class QRect;

// Colours as the program stores them: red in the low byte, then green, then blue; a value with the high bit
// set names a colour of the system (its low byte is the system's colour number).
using TColor = int32_t;

constexpr TColor CouleurRGB(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clOlive = 0x008080;
constexpr TColor clFuchsia = 0xFF00FF;

// The colour to draw with: system colours are taken from the application's palette.
QColor QCouleur(TColor couleur);

// A 3-D frame of `largeur` pixels: top and left in `hautGauche`, bottom and right in `basDroite`; the
// rectangle shrinks by the frame.
void DessinerCadre3D(QPainter& peintre, QRect& rect, const QColor& hautGauche, const QColor& basDroite,
                     int largeur);

// The dotted focus rectangle: every other pixel of the outline inverted.
void DessinerRectangleFocus(QPainter& peintre, const QRect& rect);
