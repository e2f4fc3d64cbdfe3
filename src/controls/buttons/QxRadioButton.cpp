/*
 * Implements a radio button painted by hand, with exclusivity worked out among sibling widgets
 * instead of by a group object. A notification on a checked button unchecks the siblings that
 * share its group index, takes them out of the tab order and then raises OnClick. The two focus
 * handlers share one static pointer: the button losing the focus leaves itself there, and the one
 * receiving the focus reads it to decide whether to click itself.
 */
#include "controls/buttons/QxRadioButton.h"

#include "controls/gfx/Couleurs.h"

#include <QtWidgets/QApplication>

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <climits>

TQxCustomRadioButton::TQxCustomRadioButton(QWidget* parent) : TQxCustomCBRB(parent)
{
    Redimensionner();
}

void TQxCustomRadioButton::NotifierChangement()
{
    // Being unchecked ends here, so a sibling cleared by DecocherGroupe neither clears the group
    // in turn nor raises OnClick.
    if (!Checked())
        return;
    SetTabStop(true);
    DecocherGroupe();
    if (OnClick && !EnChargement())
        OnClick(this);
}

void TQxCustomRadioButton::DecocherGroupe()
{
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    for (QObject* o : parent->children()) {
        // Direct children of the parent are examined, derived classes included; a radio button
        // nested in another container is not reached.
        auto* autre = dynamic_cast<TQxCustomRadioButton*>(o);
        if (autre == nullptr || autre == this || autre->GroupeIndex() != FGroupeIndex)
            continue;
        autre->SetChecked(false);
        autre->SetTabStop(false);
    }
}

namespace {

// The radio button that has just given the focus to another one; null when the focus went elsewhere.
QPointer<QWidget>& RadioQuittee()
{
    // One pointer serves the whole application; QPointer turns null by itself if the button is
    // destroyed before the next focus event.
    static QPointer<QWidget> radio;
    return radio;
}

} // namespace

void TQxCustomRadioButton::focusOutEvent(QFocusEvent* e)
{
    // The focus is already on its new owner when this one loses it.
    QWidget* suivant = QApplication::focusWidget();
    RadioQuittee() = suivant != this && qobject_cast<TQxCustomRadioButton*>(suivant) != nullptr ? this : nullptr;
    TQxCustomCBRB::focusOutEvent(e);
}

void TQxCustomRadioButton::focusInEvent(QFocusEvent* e)
{
    TQxCustomCBRB::focusInEvent(e);
    QWidget* quittee = RadioQuittee();
    // Cleared before the click, so that one departure checks one button at most and a focus change
    // made by a handler starts afresh.
    RadioQuittee() = nullptr;
    if (quittee != nullptr && quittee != this)
        Cliquer();
}

void TQxCustomRadioButton::ActionClic()
{
    if (!Checked())
        SetChecked(true);
    update();
}

void TQxCustomRadioButton::Dessiner(QPainter& peintre)
{
    const QFontMetrics m(font());
    QString texte;
    // Text for measuring, without its accelerator marks: "&Oui" gives "Oui" and "A && B" gives "A
    // & B". A lone mark at the very end is kept.
    for (qsizetype i = 0; i < Caption().size(); ++i) {
        if (Caption()[i] == QLatin1Char('&') && i + 1 < Caption().size())
            ++i;
        texte += Caption()[i];
    }
    const int th = HauteurW();
    const int d = DiametreRond();
    const int y0 = (th + 6 - d) / 2;
    int h = th;
    const int largeurDispo = width() - d - 12;
    if (WordWrap())
        h = std::max(m.boundingRect(QRect(0, 0, std::max(largeurDispo, 1), INT_MAX), Qt::TextWordWrap, texte).height(),
                     th);
    const bool rtl = DroiteAGauche();
    const bool actif = isEnabled();
    peintre.setRenderHint(QPainter::Antialiasing, false);

    DessinerFond(peintre);
    const int gauche = rtl ? width() - d - 1 : 1;
    const QRect cercle(gauche, y0, d, d);
    peintre.setPen(QCouleur(actif ? CouleurCadre() : CouleurInactive()));
    if (BoutonEnfonce())
        peintre.setBrush(QCouleur(CouleurClick()));
    else if (actif)
        peintre.setBrush(QCouleur(CouleurFondcadre()));
    else
        peintre.setBrush(Qt::NoBrush);
    peintre.drawEllipse(cercle.adjusted(0, 0, -1, -1));
    if (Checked()) {
        // Centres the dot in the circle: (11 - 5) / 2 leaves 3 pixels on each side.
        const int g = (d - DiametrePoint()) / 2;
        const QColor couleur = QCouleur(actif ? CouleurCoche() : CouleurInactive());
        peintre.setPen(rtl ? QPen(Qt::NoPen) : QPen(couleur));
        peintre.setBrush(couleur);
        peintre.drawEllipse(QRect(gauche + g, y0 + g, DiametrePoint(), DiametrePoint()).adjusted(0, 0, -1, -1));
    }
    peintre.setPen(QCouleur(actif ? CouleurPolice() : (rtl ? CouleurInactive() : CouleurCadre())));
    // Text shorter than the widget is centred vertically; otherwise it starts one pixel from the
    // top.
    const int t = h < height() ? (height() - h) / 2 : 1;
    const QRect zone = rtl ? QRect(6, t, width() - d - 12, height() - 1 - t)
                           : QRect(d + 6, t, width() - d - 12, height() - 1 - t);
    const int drapeaux = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextShowMnemonic |
                         (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    peintre.drawText(zone, drapeaux, Caption());
    if (MontrerFocus()) {
        const int w = WordWrap() ? largeurDispo : m.horizontalAdvance(texte);
        // The frame follows the text but stops at the widget's width: a 40-pixel text needs 11 +
        // 40 + 12 = 63.
        const int besoin = std::min(width(), d + w + 12);
        const QRect focus = rtl ? QRect(QPoint(width() - besoin + 5, 1), QPoint(width(), height() - 1))
                                : QRect(QPoint(0, 1), QPoint(besoin - 5, height() - 1));
        DessinerRectangleFocus(peintre, focus.adjusted(0, 0, -1, -1));
    }
}
