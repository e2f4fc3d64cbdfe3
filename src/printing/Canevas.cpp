/*
 * Draws texts, shapes and images through a QPainter that the derived class supplies. Drawing goes
 * through Preparer, which calls Changing and then loads the transformation, font, pen and brush
 * onto the painter, so a change to the public fields takes effect at the next drawing. Measuring
 * uses PeintreMesure and sets only the font. Without a painter nothing is drawn and measures are
 * 0.
 */
#include "printing/Canevas.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtCore/QStringList>

#include <cmath>

namespace canevas_imp {

// The Qt flags of a formatted text; the vertical placements hold for one line only, as on the printer.
int DrapeauxQt(uint32_t format)
{
    // Where flags conflict the first test wins: right over centre, bottom over vertical centre,
    // single line over word wrap.
    int drapeaux = 0;
    if (format & FormatTexte::Droite)
        drapeaux |= Qt::AlignRight;
    else if (format & FormatTexte::Centre)
        drapeaux |= Qt::AlignHCenter;
    else
        drapeaux |= Qt::AlignLeft;
    if ((format & FormatTexte::UneLigne) && (format & FormatTexte::Bas))
        drapeaux |= Qt::AlignBottom;
    else if ((format & FormatTexte::UneLigne) && (format & FormatTexte::CentreVertical))
        drapeaux |= Qt::AlignVCenter;
    else
        drapeaux |= Qt::AlignTop;
    if (format & FormatTexte::UneLigne)
        drapeaux |= Qt::TextSingleLine;
    else if (format & FormatTexte::CoupureMots)
        drapeaux |= Qt::TextWordWrap;
    if (format & FormatTexte::Tabulations)
        drapeaux |= Qt::TextExpandTabs;
    // SansPrefixe needs no Qt flag: without Qt::TextShowMnemonic an ampersand is printed as
    // itself.
    return drapeaux;
}

} // namespace canevas_imp

TCanvas::TCanvas() : Brush(Qt::white), Pen(Qt::black) {}

TCanvas::~TCanvas() = default;

QFont TCanvas::PoliceEnPixels() const
{
    QFont police = Font;
    // Qt answers -1 for the pixel size of a font set in points. 12 points become 16 pixels and 10
    // become 13; the minimum of 1 is there because Qt refuses a size of 0.
    if (police.pixelSize() <= 0 && police.pointSizeF() > 0)
        police.setPixelSize(std::max(1, static_cast<int>(std::lround(police.pointSizeF() * 96.0 / 72.0))));
    return police;
}

QPainter* TCanvas::Preparer()
{
    // Called before the painter is fetched, so an override that throws stops the drawing with
    // nothing changed.
    Changing();
    QPainter* p = Peintre();
    if (p == nullptr)
        return nullptr;
    p->setTransform(Transformation);
    p->setFont(PoliceEnPixels());
    p->setPen(Pen);
    p->setBrush(Brush);
    return p;
}

void TCanvas::TextOut(int32_t x, int32_t y, const QString& texte)
{
    QPainter* p = Preparer();
    if (p == nullptr)
        return;
    const QFontMetrics mesure = p->fontMetrics();
    // A solid brush makes the text's background opaque, as on the printer.
    if (Brush.style() != Qt::NoBrush)
        p->fillRect(QRect(x, y, mesure.horizontalAdvance(texte), mesure.height()), Brush);
    // Qt places text by its base line; adding the ascent makes y the top of the line.
    p->drawText(x, y + mesure.ascent(), texte);
}

int32_t TCanvas::DrawText(QRect& rect, const QString& texte, uint32_t format)
{
    const int drapeaux = canevas_imp::DrapeauxQt(format);
    if (format & FormatTexte::CalculerRect) {
        Changing();
        QPainter* p = PeintreMesure();
        if (p == nullptr)
            return 0;
        p->setFont(PoliceEnPixels());
        const QFontMetrics mesure = p->fontMetrics();
        const bool coupure = (format & FormatTexte::CoupureMots) && !(format & FormatTexte::UneLigne);
        QSize etendue;
        if (coupure) {
            // The height is only a bound too large to matter; the width is the one the text wraps
            // in, kept at 1 or more.
            const QRect cadre(rect.left(), rect.top(), std::max(rect.width(), 1), 1 << 24);
            etendue = p->boundingRect(cadre, (drapeaux & ~Qt::AlignHorizontal_Mask & ~Qt::AlignVertical_Mask) |
                                                 Qt::AlignLeft | Qt::AlignTop,
                                      texte)
                          .size();
        } else {
            // Each line's advance, as the printer measures a text.
            const QStringList lignes = (format & FormatTexte::UneLigne) ? QStringList{texte} : texte.split(QLatin1Char('\n'));
            for (const QString& ligne : lignes)
                etendue.setWidth(std::max(etendue.width(), mesure.horizontalAdvance(ligne)));
            etendue.setHeight(static_cast<int>(lignes.size()) * mesure.height());
        }
        // Left and top stay in place; only the right and bottom edges move.
        rect.setWidth(etendue.width());
        rect.setHeight(etendue.height());
        return etendue.height();
    }
    QPainter* p = Preparer();
    if (p == nullptr)
        return 0;
    // The clip set below must not outlast this call, hence the save and restore.
    p->save();
    if (!(format & FormatTexte::SansDecoupe))
        p->setClipRect(rect, Qt::IntersectClip);
    p->setBrush(Qt::NoBrush);
    QRect etendue;
    p->drawText(rect, drapeaux, texte, &etendue);
    p->restore();
    return etendue.height();
}

void TCanvas::TexteIncline(const QRect& rect, int32_t x, int32_t y, const QString& texte, int32_t angle)
{
    QPainter* p = Preparer();
    if (p == nullptr)
        return;
    p->save();
    p->setClipRect(rect, Qt::IntersectClip);
    p->translate(x, y);
    // Qt turns clockwise for positive angles while `angle` counts the other way: 900 becomes -90
    // degrees, and the text reads upwards.
    p->rotate(-angle / 10.0);
    p->drawText(0, p->fontMetrics().ascent(), texte);
    p->restore();
}

void TCanvas::Rectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas)
{
    QPainter* p = Preparer();
    // An empty or inverted rectangle draws nothing, but Preparer has already called Changing by
    // then.
    if (p == nullptr || droite <= gauche || bas <= haut)
        return;
    p->drawRect(QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1)));
}

void TCanvas::FillRect(const QRect& rect)
{
    if (QPainter* p = Preparer())
        p->fillRect(rect, Brush);
}

void TCanvas::MoveTo(int32_t x, int32_t y)
{
    FPosition = QPoint(x, y);
}

void TCanvas::LineTo(int32_t x, int32_t y)
{
    if (QPainter* p = Preparer())
        p->drawLine(FPosition, QPoint(x, y));
    // The position moves even when there is no painter, so a chain of lines goes on from the right
    // point.
    FPosition = QPoint(x, y);
}

int32_t TCanvas::TextWidth(const QString& texte)
{
    QPainter* p = PeintreMesure();
    if (p == nullptr)
        return 0;
    p->setFont(PoliceEnPixels());
    return p->fontMetrics().horizontalAdvance(texte);
}

int32_t TCanvas::TextHeight(const QString&)
{
    // The line's height, whatever the characters, as the printer measures it.
    QPainter* p = PeintreMesure();
    if (p == nullptr)
        return 0;
    p->setFont(PoliceEnPixels());
    return p->fontMetrics().height();
}

void TCanvas::StretchDraw(const QRect& rect, const QImage& image)
{
    // The image is stretched to fill the rectangle; its proportions are not kept.
    if (QPainter* p = Preparer())
        p->drawImage(rect, image);
}
