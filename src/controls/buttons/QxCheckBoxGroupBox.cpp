/*
 * Puts a check box in the title band of a group box and lets it hold the title's text, state and
 * click handler. The setters hand their value to that child, then place or repaint it. An event
 * filter follows the child's own resizes, so that PlacerCaseTitre can pin it again to the corner
 * where reading starts.
 */
#include "controls/buttons/QxCheckBoxGroupBox.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>

TQxCustomCheckBoxGroupBox::TQxCustomCheckBoxGroupBox(QWidget* parent)
    : TQxCustomCheckBoxGroupBox(parent, new TQxCheckBox())
{
}

TQxCustomCheckBoxGroupBox::TQxCustomCheckBoxGroupBox(QWidget* parent, TQxCustomCheckBox* caseTitre)
    : TQxCustomGroupBox(parent), FCaseTitre(caseTitre)
{
    TVokCustomPanel::SetCaption(QString());
    FCaseTitre->setParent(this);
    FCaseTitre->SetTabStop(false);
    FCaseTitre->SetCaption(objectName());
    FCaseTitre->SetTransparent(false);
    FCaseTitre->SetParentColor(true);
    FCaseTitre->setFont(font());
    FCaseTitre->installEventFilter(this);
    FCaseTitre->show();
    // The base constructor has already set the margins, but a virtual call made there reaches the
    // base HauteurBandeau; the check box's height counts from this call on.
    AjusterMarges();
    PlacerCaseTitre();
}

TQxCustomCheckBoxGroupBox::~TQxCustomCheckBoxGroupBox()
{
    // QWidget's destructor deletes the child later; without its handler it can no longer call the
    // owner about a half-destroyed group.
    FCaseTitre->OnClick = nullptr;
}

void TQxCustomCheckBoxGroupBox::SetCaption(const QString& caption)
{
    FCaseTitre->SetCaption(caption);
    PlacerCaseTitre();
    Arrondi().SetAReconstruire(true);
    Arrondi().RafraichirCadre();
}

void TQxCustomCheckBoxGroupBox::SetCBChecked(bool coche)
{
    FCaseTitre->SetChecked(coche);
    PeindreCaseTitre();
}

void TQxCustomCheckBoxGroupBox::SetCBState(TCheckBoxState etat)
{
    FCaseTitre->SetState(etat);
    PeindreCaseTitre();
}

void TQxCustomCheckBoxGroupBox::PeindreCaseTitre()
{
    FCaseTitre->update();
}

int32_t TQxCustomCheckBoxGroupBox::HauteurBandeau() const
{
    return std::max(HauteurTitre(), FCaseTitre != nullptr ? FCaseTitre->HauteurCase() : 0);
}

void TQxCustomCheckBoxGroupBox::PeindreTitre(QPainter&)
{
    // The title box paints itself over the band.
}

void TQxCustomCheckBoxGroupBox::PlacerCaseTitre()
{
    if (FCaseTitre == nullptr)
        return;
    const bool droiteAGauche =
        layoutDirection() == Qt::RightToLeft && QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // Right to left, an 80-pixel box in a 200-pixel group goes to x = 120.
    FCaseTitre->move(droiteAGauche ? width() - FCaseTitre->width() : 0, 0);
}

void TQxCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* e)
{
    TQxCustomGroupBox::resizeEvent(e);
    PlacerCaseTitre();
}

void TQxCustomCheckBoxGroupBox::changeEvent(QEvent* e)
{
    TQxCustomGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange && FCaseTitre != nullptr) {
        FCaseTitre->setFont(font());
        AjusterMarges();
        PlacerCaseTitre();
    }
}

bool TQxCustomCheckBoxGroupBox::eventFilter(QObject* objet, QEvent* e)
{
    // A double click on the title is no second click: the box toggles once.
    if (objet == FCaseTitre && e->type() == QEvent::MouseButtonDblClick)
        return true;
    // At a Resize the child already has its new width, which the right-to-left position needs.
    // Moving it sends no Resize, so this does not loop.
    if (objet == FCaseTitre && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::Resize))
        PlacerCaseTitre();
    return TQxCustomGroupBox::eventFilter(objet, e);
}
