/*
 * Draws a group box as a filled background, a rounded frame and a caption laid over the frame's
 * top edge, and keeps a top margin so that children start below the caption. The margin follows
 * the font through AjusterMarges. The background follows the nearest parent panel until a colour
 * is set. Size and enabled changes mark the frame for rebuilding, and the next Paint applies it.
 */
#include "controls/buttons/QxGroupBox.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/gfx/Couleurs.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <cmath>

TQxCustomGroupBox::TQxCustomGroupBox(QWidget* parent)
    : TVokCustomPanel(parent), FArrondi(this), FTransmetteur(this),
      FCouleurTexteInactif(JeuCouleursParDefaut().Couleurs[3])
{
    DeleguerA(&FArrondi);
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    setFocusPolicy(Qt::TabFocus);
    setFont(QFont(QStringLiteral("Arial"), 8));
    FArrondi.CouleurBordure().SetCouleurActive(JeuCouleursParDefaut().Couleurs[3]);
    FArrondi.CouleurBordure().SetCouleurInactive(JeuCouleursParDefaut().Couleurs[3]);
    FArrondi.SetRayonCourbure(8);
    FArrondi.SetCoinsArrondis(CoinsArrondisParDefaut);
    FArrondi.SetParentRayonCourbure(true);
    FArrondi.SetParentCoinsArrondis(true);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(1);
    FArrondi.SetAReconstruire(true);
    TVokCustomPanel::SetBorderWidth(10);
    SuivreCouleurParent();
    AjusterMarges();
}

TQxCustomGroupBox::~TQxCustomGroupBox()
{
    // The owner's callback must not be called while the rest of the box is being destroyed.
    FTransmetteur.SetNotificationActivation(nullptr);
}

void TQxCustomGroupBox::SetCouleurTexteInactif(TColor c)
{
    FCouleurTexteInactif = c;
    update();
}

// Not the same as Qt's setEnabled, which repaints the box through changeEvent but does not run the
// relay; call this one to have the content follow.
void TQxCustomGroupBox::SetEnabled(bool actif)
{
    setEnabled(actif);
    if (FGestionActivation)
        FTransmetteur.Transmettre(actif);
    FArrondi.SetAReconstruire(true);
    update();
}

void TQxCustomGroupBox::SetBorderWidth(int32_t largeur)
{
    // A frame 1 wide with radius 8 gives 1 + round(2.4) = 3, so a request for 2 becomes 3 and 10
    // stays 10.
    const int32_t minimum =
        static_cast<int32_t>(FArrondi.LargeurBordure()) + static_cast<int32_t>(std::lround(0.3 * FArrondi.RayonCourbure()));
    TVokCustomPanel::SetBorderWidth(std::max(largeur, minimum));
}

void TQxCustomGroupBox::SetCaption(const QString& caption)
{
    TVokCustomPanel::SetCaption(caption);
}

void TQxCustomGroupBox::SetParentColor(bool parent)
{
    // When following is turned off, the last colour taken from the parent stays.
    FParentColor = parent;
    SuivreCouleurParent();
}

void TQxCustomGroupBox::SetColor(TColor c)
{
    FParentColor = false;
    TVokCustomPanel::SetColor(c);
}

void TQxCustomGroupBox::SuivreCouleurParent()
{
    if (!FParentColor)
        return;
    // Climbs past plain widgets to the first panel; if there is none, the colour is left alone.
    for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget())
        if (auto* panneau = dynamic_cast<TVokCustomPanel*>(p)) {
            // The panel's setter is named explicitly because this class's own SetColor would end
            // the following.
            TVokCustomPanel::SetColor(panneau->Color());
            return;
        }
}

int32_t TQxCustomGroupBox::HauteurTitre() const
{
    return QFontMetrics(font()).boundingRect(QStringLiteral("W")).height();
}

int32_t TQxCustomGroupBox::HauteurBandeau() const
{
    return HauteurTitre();
}

void TQxCustomGroupBox::AjusterMarges()
{
    setContentsMargins(0, HauteurBandeau(), 0, 0);
    AlignerControles();
}

QRect TQxCustomGroupBox::RectangleCadre() const
{
    // The frame starts a little below the caption's middle: a title 9 high gives 4 + 3 = 7. In a
    // box lower than that the height is held at 0, and Paint skips the frame.
    const int haut = HauteurTitre() / 2 + 3;
    return QRect(0, haut, width(), std::max(height() - haut, 0));
}

void TQxCustomGroupBox::PeindreTitre(QPainter& peintre)
{
    if (Caption().isEmpty())
        return;
    const QFontMetrics m(font());
    const int h = HauteurTitre();
    peintre.setFont(font());
    QRect zone(0, 0, m.horizontalAdvance(Caption()) + 1, h);
    // Both the widget and the application must be right to left. QRect's right edge is inclusive,
    // hence width() - 1.
    if (layoutDirection() == Qt::RightToLeft && QGuiApplication::layoutDirection() == Qt::RightToLeft)
        zone.moveRight(width() - 1);
    // Wipes the piece of frame behind the caption, which is why Paint draws the title last.
    peintre.fillRect(zone, QCouleur(Color()));
    peintre.setPen(isEnabled() ? QColor(Qt::black) : QCouleur(FCouleurTexteInactif));
    peintre.drawText(zone, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Caption());
}

void TQxCustomGroupBox::Paint(QPainter& peintre)
{
    // Read again at each paint, so a parent's new colour is picked up at the next repaint.
    SuivreCouleurParent();
    const QColor fond = QCouleur(Color());
    peintre.fillRect(rect(), fond);
    const QRect cadre = RectangleCadre();
    if (!cadre.isEmpty())
        FArrondi.Appliquer(false, peintre, cadre, FRegion);
    PeindreTitre(peintre);
}

void TQxCustomGroupBox::resizeEvent(QResizeEvent* e)
{
    FArrondi.SetAReconstruire(true);
    TVokCustomPanel::resizeEvent(e);
}

void TQxCustomGroupBox::changeEvent(QEvent* e)
{
    // The relay, not the panel, passes the state on.
    if (e->type() == QEvent::EnabledChange) {
        FArrondi.SetAReconstruire(true);
        update();
        QWidget::changeEvent(e);
        return;
    }
    // The band's height is measured from the font, so the margin and the children's places change
    // with it.
    if (e->type() == QEvent::FontChange)
        AjusterMarges();
    if (e->type() == QEvent::ParentChange)
        SuivreCouleurParent();
    TVokCustomPanel::changeEvent(e);
}
