#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>

#include <cstdint>

class QPainter;

// How lists, grids, prints and panels write the text of a cell. Every routine draws with the painter's
// current font, brush and pen; the pen's colour is the text colour. None keeps state between calls, and a
// routine that changes the background mode puts it back.

// Layout flags, as the program passes them (a 16-bit word).
constexpr uint16_t DT_LEFT = 0x0;
constexpr uint16_t DT_CENTER = 0x1;
constexpr uint16_t DT_RIGHT = 0x2;
constexpr uint16_t DT_VCENTER = 0x4;
constexpr uint16_t DT_BOTTOM = 0x8;
constexpr uint16_t DT_WORDBREAK = 0x10;
constexpr uint16_t DT_SINGLELINE = 0x20;
constexpr uint16_t DT_CALCRECT = 0x400;
constexpr uint16_t DT_NOPREFIX = 0x800;
constexpr uint16_t DT_END_ELLIPSIS = 0x8000;

// The text in the rectangle, transparent background. A centred text wider than the rectangle less 3
// starts 3 pixels in from the left and is cut 3 pixels in from the right (it still wraps, centred, with
// DT_WORDBREAK); without DT_WORDBREAK it stays on one line; "&" is shown as it is. With DT_END_ELLIPSIS a
// line cut for lack of room ends with "…", so that a reader sees that it goes on.
void DessinerTexte(QPainter& peintre, const QRect& rect, const QString& texte, uint16_t format);
// Fills the cell with the brush, then writes the text in the cell less the horizontal margin on both sides
// and the top margin; the bottom edge is kept.
void DessinerTexteCellule(QPainter& peintre, const QRect& cellule, int32_t margeH, int32_t margeHaut,
                          const QString& texte, uint16_t format);
// The same without filling the cell.
void EcrireTexteCellule(QPainter& peintre, const QRect& cellule, int32_t margeH, int32_t margeHaut,
                        const QString& texte, uint16_t format);
// "first second", left-aligned, when it fits; else the first alone; a single non-empty text alone.
void DessinerDeuxTextesCellule(const QString& premier, const QString& second, QPainter& peintre,
                               const QRect& cellule, int32_t margeH, int32_t margeHaut);
// Fills with the brush, then writes the text word-wrapped and centred both ways; when not active, engraved
// in the button highlight and shadow colours, and the pen is left in the shadow colour.
void DessinerTexteCentreEnRelief(QPainter& peintre, const QRect& rect, const QString& texte, bool actif);

// A font turned by an angle in degrees (counter-clockwise); Qt turns the painter, not the font.
struct TPoliceInclinee {
    QFont Police;
    double Angle = 0;
};
TPoliceInclinee CreerPoliceInclinee(const QFont& police, double angle);
// The whole text turned by the angle from (left + decalageGauche, bottom - decalageBas), clipped to the
// rectangle.
void DessinerTexteIncline(QPainter& peintre, const QRect& rect, int32_t decalageGauche, int32_t decalageBas,
                          double angle, const QString& texte);
// The text's extent in the painter's font is no wider and no higher than the rectangle.
bool TexteTientDansRectangle(QPainter& peintre, const QRect& rect, const QString& texte);
// Diagonal lines every `pas` pixels, from the top or right edge down to the left or bottom edge; the pen
// switches between the two colours after each line and starts in the colour it has (callers set it first).
// A step below 1 draws nothing.
void HachurerRectangle(QPainter& peintre, const QRect& rect, int32_t pas, TColor premiere, TColor seconde);

// The grey that timetable-like grids take for "no colour".
constexpr TColor CouleurGrilleGrise = 0x808080;

// Striped fills of the timetable-like grids: 45-degree stripes two pixels thick, rising from the lower left,
// one run per colour every `periode` pixels; the last colour given is drawn first and colours equal to
// CouleurGrilleGrise are skipped. Colour k (from 1, in the order drawn) starts at
// base + (ox × colonne + oy × ligne + 4k − 1) mod periode, so that offsets of (−cell size) mod periode keep
// the stripes continuous from one cell to the next. A period below 3 draws nothing.
void HachurerRectangle3Couleurs(QPainter& peintre, const QRect& rect, int32_t periode, int32_t oy, int32_t ox,
                                int32_t base, int32_t ligne, int32_t colonne, TColor c1, TColor c2, TColor c3);
void HachurerRectangle4Couleurs(QPainter& peintre, const QRect& rect, int32_t periode, int32_t oy, int32_t ox,
                                int32_t base, int32_t ligne, int32_t colonne, TColor c1, TColor c2, TColor c3,
                                TColor c4);
void HachurerRectangle5Couleurs(QPainter& peintre, const QRect& rect, int32_t periode, int32_t oy, int32_t ox,
                                int32_t base, int32_t ligne, int32_t colonne, TColor c1, TColor c2, TColor c3,
                                TColor c4, TColor c5);
// The offset that carries the stripes' phase over a cell of that size (0 for an empty size).
int32_t DecalageHachures(int32_t periode, int32_t taille);
