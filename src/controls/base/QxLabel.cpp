/*
 * Draws a caption in a widget, placed by alignment and layout inside four margins. Setters for the
 * look store their value and ask for a repaint; those for the caption and the word wrap also
 * measure the text again while auto-size is on, as a font change does. Measuring and drawing share
 * the flags built by Drapeaux, so both break lines in the same way.
 */
#include "controls/base/QxLabel.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <climits>

void TQxMarges::Fixer(int index, int32_t v)
{
    // The index is not checked; the order is top, left, bottom, right.
    FMarges[index] = v;
    if (FLabel != nullptr)
        FLabel->update();
}

TQxLabel::TQxLabel(QWidget* parent) : QWidget(parent), FMarges(this)
{
    resize(65, 13);
}

void TQxLabel::SetCaption(const QString& texte)
{
    FCaption = texte;
    if (FAutoSize)
        AjusterTaille();
    update();
}

void TQxLabel::SetWordWrap(bool wrap)
{
    FWordWrap = wrap;
    if (FAutoSize)
        AjusterTaille();
    update();
}

void TQxLabel::SetAlignment(TAlignment a)
{
    FAlignment = a;
    update();
}

void TQxLabel::SetLayout(TTextLayout l)
{
    FLayout = l;
    update();
}

void TQxLabel::SetColor(TColor c)
{
    FColor = c;
    update();
}

void TQxLabel::SetTransparent(bool t)
{
    FTransparent = t;
    update();
}

void TQxLabel::SetAutoSize(bool a)
{
    FAutoSize = a;
    // Turning it off keeps the present size.
    if (a)
        AjusterTaille();
}

int TQxLabel::Drapeaux() const
{
    int d = FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    d |= FAlignment == TAlignment::taLeftJustify    ? Qt::AlignLeft
         : FAlignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                    : Qt::AlignHCenter;
    d |= FLayout == TTextLayout::tlTop ? Qt::AlignTop : FLayout == TTextLayout::tlBottom ? Qt::AlignBottom : Qt::AlignVCenter;
    return d;
}

void TQxLabel::AjusterTaille()
{
    const QFontMetrics m(font());
    // A space stands in for an empty caption, so there is still a line to measure.
    const QString texte = FCaption.isEmpty() ? QStringLiteral(" ") : FCaption;
    if (FWordWrap) {
        // With word wrap the width is the caller's and only the height follows the text; a label
        // of zero width is measured as one pixel wide.
        const QRect r = m.boundingRect(QRect(0, 0, std::max(width(), 1), INT_MAX), Drapeaux(), texte);
        resize(width(), r.height());
    } else {
        const QRect r = m.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), Drapeaux(), texte);
        resize(r.width(), r.height());
    }
}

QRect TQxLabel::RectangleTexte(QRect r) const
{
    r.setTop(std::max(r.top(), FMarges.Top()));
    r.setLeft(std::max(r.left(), FMarges.Left()));
    // QRect's bottom is inclusive, hence the -1: with a height of 13 and a bottom margin of 2 the
    // last text row is 10, leaving rows 11 and 12 free.
    r.setBottom(std::min(r.bottom(), height() - FMarges.Bottom() - 1));
    r.setRight(std::min(r.right(), width() - FMarges.Right() - 1));
    return r;
}

void TQxLabel::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    if (!FTransparent)
        peintre.fillRect(rect(), QCouleur(FColor));
    peintre.setFont(font());
    peintre.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    peintre.drawText(RectangleTexte(rect()), Drapeaux(), FCaption);
}

void TQxLabel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    update();
}

void TQxLabel::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange && FAutoSize)
        AjusterTaille();
}
