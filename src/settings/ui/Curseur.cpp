/*
 * Paints a flag-topped post in one colour with light and dark edges, and passes pointer events to
 * callbacks that its owner may set. The setters store a value and ask for a repaint. Painting
 * derives the outline again from the current direction, thickness and widget size, so no shape is
 * kept between paints and nothing has to be invalidated. The edges are drawn last, over the filled
 * shape.
 */
#include "settings/ui/Curseur.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

TCurseurDP::TCurseurDP(QWidget* parent) : QWidget(parent)
{
    resize(5 * FEpaisseur, 20);
}

void TCurseurDP::SetColor(TColor couleur)
{
    FColor = couleur;
    update();
}

void TCurseurDP::SetSens(TSens sens)
{
    FSens = sens;
    update();
}

void TCurseurDP::SetEpaisseur(int32_t epaisseur)
{
    FEpaisseur = epaisseur;
    update();
}

void TCurseurDP::SetRelief(TRelief relief)
{
    FRelief = relief;
    update();
}

QPolygon TCurseurDP::Contour(TSens sens, int32_t e, int32_t largeur, int32_t hauteur)
{
    QPolygon p;
    p << QPoint(0, 3 * e) << QPoint(3 * e, 3 * e) << QPoint(6 * e, 0) << QPoint(6 * e, 7 * e) << QPoint(3 * e, 4 * e)
      << QPoint(e, 4 * e) << QPoint(e, hauteur - 1);
    // The left-hand flag is the right-hand one mirrored: in a width of 31, x = 0 becomes 30 and x
    // = 30 becomes 0. Mirroring reverses the winding, so the relief cannot assume a fixed one.
    if (sens == TSens::trGauche)
        for (QPoint& point : p)
            point.setX(largeur - 1 - point.x());
    return p;
}

void DessinerReliefContour(QPainter& peintre, const QPolygon& contour, TRelief relief)
{
    if (relief == TRelief::rfSans || contour.size() < 3)
        return;
    const QColor clair = QCouleur(relief == TRelief::rfHaut ? clBtnHighlight : clBtnShadow);
    const QColor sombre = QCouleur(relief == TRelief::rfHaut ? clBtnShadow : clBtnHighlight);
    // The winding tells on which side of each edge the inside lies.
    int64_t aire = 0;
    for (int i = 0; i < contour.size(); ++i) {
        const QPoint a = contour[i], b = contour[(i + 1) % contour.size()];
        aire += int64_t(a.x()) * b.y() - int64_t(b.x()) * a.y();
    }
    for (int i = 0; i < contour.size(); ++i) {
        const QPoint a = contour[i], b = contour[(i + 1) % contour.size()];
        const int dx = b.x() - a.x(), dy = b.y() - a.y();
        // The outward normal, for either winding.
        const int nx = aire > 0 ? dy : -dy;
        const int ny = aire > 0 ? -dx : dx;
        // Screen y grows downwards, so a negative ny faces up. On a square run (0,0), (10,0),
        // (10,10), (0,10), the top edge gives ny = -10 and takes the light colour; the right edge
        // gives nx = 10, ny = 0 and takes the dark one.
        peintre.setPen(QPen(ny < 0 || (ny == 0 && nx < 0) ? clair : sombre, 1));
        peintre.drawLine(a, b);
    }
}

void TCurseurDP::Peindre(QPainter& peintre) const
{
    const QPolygon contour = Contour(FSens, FEpaisseur, width(), height());
    peintre.setPen(QCouleur(FColor));
    peintre.setBrush(QCouleur(FColor));
    peintre.drawPolygon(contour);
    DessinerReliefContour(peintre, contour, FRelief);
}

void TCurseurDP::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    Peindre(peintre);
}

void TCurseurDP::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e);
}

void TCurseurDP::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e);
}

void TCurseurDP::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(e);
}
