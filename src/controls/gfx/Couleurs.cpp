/*
 * Turns the program's colour values into Qt colours, draws frames and focus outlines pixel by
 * pixel, and brings a picture to a known pixel layout before TUtilitairesCouleur looks for its
 * dominant colour. Nothing is kept between calls.
 */
#include "controls/gfx/Couleurs.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPalette>

QColor QCouleur(TColor couleur)
{
    // The low byte is now a palette index, not a red value; an index without a case gives the
    // window colour. The palette is read on each call, so a palette change is followed.
    if ((couleur & clSystemColor) == clSystemColor) {
        const QPalette palette = QGuiApplication::palette();
        switch (couleur & 0xFF) {
        case 15: return palette.color(QPalette::Button);
        case 16: return palette.color(QPalette::Dark);
        case 18: return palette.color(QPalette::ButtonText);
        case 20: return palette.color(QPalette::Light);
        case 5: return palette.color(QPalette::Base);
        case 8: return palette.color(QPalette::Text);
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        default: return palette.color(QPalette::Window);
        }
    }
    // Red sits in the low byte: 0x0000FF gives (255, 0, 0).
    return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}

void DessinerCadre3D(QPainter& peintre, QRect& rect, const QColor& hautGauche, const QColor& basDroite, int largeur)
{
    for (int i = 0; i < largeur && rect.width() > 0 && rect.height() > 0; ++i) {
        const int g = rect.left(), h = rect.top(), d = rect.right(), b = rect.bottom();
        // The top and left lines stop one pixel short, which leaves the top right and bottom left
        // corners to basDroite.
        peintre.fillRect(QRect(g, h, d - g, 1), hautGauche);
        peintre.fillRect(QRect(g, h, 1, b - h), hautGauche);
        peintre.fillRect(QRect(d, h, 1, b - h + 1), basDroite);
        peintre.fillRect(QRect(g, b, d - g + 1, 1), basDroite);
        rect.adjust(1, 1, -1, -1);
    }
}

void DessinerRectangleFocus(QPainter& peintre, const QRect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    peintre.save();
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    peintre.setPen(Qt::white);
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        peintre.drawPoint(x, rect.top());
        peintre.drawPoint(x, rect.bottom());
    }
    // Starting two rows down keeps the dot spacing and stays off the corners inverted above: a
    // second XOR would restore them.
    for (int y = rect.top() + 2; y < rect.bottom(); y += 2) {
        peintre.drawPoint(rect.left(), y);
        peintre.drawPoint(rect.right(), y);
    }
    peintre.restore();
}

TColor CouleurLaPlusFrequente(const QImage& image)
{
    if (image.isNull())
        return 0;
    // The cast below needs 32 bits per pixel, whatever format the picture came in.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // 32-bit rows carry no padding: the buffer is one run of pixels.
    return TUtilitairesCouleur::CouleurLaPlusFrequente(reinterpret_cast<const uint32_t*>(pixels.constBits()),
                                                       static_cast<size_t>(pixels.width()) * pixels.height());
}
