#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QPen>
#include <QtGui/QTransform>

#include <cstdint>

class QImage;
class QPainter;

// The format flags of a formatted text, as the drawing code of the prints gives them.
namespace FormatTexte {
constexpr uint32_t Gauche = 0x0, Centre = 0x1, Droite = 0x2, CentreVertical = 0x4, Bas = 0x8, CoupureMots = 0x10,
                   UneLigne = 0x20, Tabulations = 0x40, SansDecoupe = 0x100, CalculerRect = 0x400,
                   SansPrefixe = 0x800;
}

// A canvas of the class library: the font, brush and pen that drawing takes, a pen position, and the
// painter of the device drawn on. A font given in points keeps the screen's 96 pixels per inch, as the
// class library's fonts do: the print code sizes its fonts in pixels of the device itself.
class TCanvas {
public:
    TCanvas();
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    QFont Font;
    QBrush Brush;
    QPen Pen;
    // Logical coordinates to the device's (the isotropic mapping of a preview).
    QTransform Transformation;

    void TextOut(int32_t x, int32_t y, const QString& texte);
    // Formatted drawing in the rectangle; with CalculerRect nothing is drawn and the rectangle takes the
    // text's extent. Answers the text's height. An ampersand is always printed as itself.
    int32_t DrawText(QRect& rect, const QString& texte, uint32_t format);
    // Written along a base line turned by `angle` tenths of degrees from (x, y), clipped to the rectangle.
    void TexteIncline(const QRect& rect, int32_t x, int32_t y, const QString& texte, int32_t angle);
    // Framed with the pen and filled with the brush; right and bottom excluded.
    void Rectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
    void FillRect(const QRect& rect);
    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    int32_t TextWidth(const QString& texte);
    int32_t TextHeight(const QString& texte);
    void StretchDraw(const QRect& rect, const QImage& image);

    // The font as drawn: a size in points becomes pixels at 96 per inch.
    QFont PoliceEnPixels() const;

protected:
    // Before every drawing: may refuse it.
    virtual void Changing() {}
    // The painter of the device, none when there is nothing to draw on (drawing is then skipped).
    virtual QPainter* Peintre() = 0;
    // The painter that measures texts (the device's, else one of the same resolution).
    virtual QPainter* PeintreMesure() { return Peintre(); }

private:
    QPainter* Preparer();
    QPoint FPosition;
};
