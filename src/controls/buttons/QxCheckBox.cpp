/*
 * Sizes, paints and drives the check boxes, from the shared base to the titled variant that
 * extends its caption with a line. Mouse, keyboard and the caption's accelerator all go through
 * Cliquer to ActionClic, which picks the next state; SetState stores it and NotifierChangement
 * calls OnClick. FEtat and FChecked are always written together, FChecked being true for cbChecked
 * alone. While the control or a panel above it is loading, OnClick stays silent and property
 * changes do not resize.
 */
#include "controls/buttons/QxCheckBox.h"

#include "controls/gfx/Couleurs.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <climits>

namespace {

// The caption as shown: an ampersand marks the accelerator, two make one.
QString TexteAffiche(const QString& caption)
{
    // "R&&D &x" gives "R&D x". A lone ampersand at the very end has nothing to mark and is kept.
    // Measuring uses this text, since the raw caption would count the markers as visible
    // characters.
    QString texte;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        texte += caption[i];
    }
    return texte;
}

int HauteurMiseEnPage(const QFontMetrics& m, int largeur, const QString& texte)
{
    // The width can reach zero or less on a control narrower than its box and margins, hence the
    // floor of 1; the height is left unbounded so that all the wrapped lines are counted.
    return m.boundingRect(QRect(0, 0, std::max(largeur, 1), INT_MAX), Qt::TextWordWrap, texte).height();
}

} // namespace

// Hatches diagonally: a pixel is painted when its column plus its row, modulo the period, falls
// within the stroke. With a gap of 1 and a stroke of 3 the period is 4: row 0 leaves columns 3 and
// 7 blank, row 1 leaves 2 and 6. The period is at least 1 to avoid a modulo by zero.
void TramerRectangle(QPainter& peintre, const QRect& rect, const QColor& couleur, int32_t ecart, int32_t trait)
{
    const int periode = std::max(ecart + trait, 1);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (((x - rect.left()) + (y - rect.top())) % periode < trait)
                peintre.fillRect(x, y, 1, 1, couleur);
}

// ---- TQxCustomCBRB

TQxCustomCBRB::TQxCustomCBRB(QWidget* parent)
    : QWidget(parent), FColor(JeuCouleursParDefaut().Couleurs[0]), FCouleurCoche(JeuCouleursParDefaut().Couleurs[5]),
      FCouleurCadre(JeuCouleursParDefaut().Couleurs[3]), FCouleurFondcadre(clWhite),
      FCouleurInactive(JeuCouleursParDefaut().Couleurs[3]), FCouleurClick(JeuCouleursParDefaut().Couleurs[3])
{
    // setFont triggers changeEvent at once; this flag stops it from resizing a control whose
    // derived part does not exist yet. The TQxCustomCheckBox constructor does the first sizing.
    FEnCreation = true;
    resize(93, 17);
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFocusPolicy(Qt::StrongFocus);
    FParentColor = true;
    FEnCreation = false;
}

bool TQxCustomCBRB::EnChargement() const
{
    if (FChargement > 0)
        return true;
    // A loading panel at any depth above counts, not just the direct parent.
    for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget())
        if (auto* panneau = dynamic_cast<TVokCustomPanel*>(p); panneau != nullptr && panneau->EnChargement())
            return true;
    return false;
}

void TQxCustomCBRB::FinChargement()
{
    // Only the end that brings the count to zero resizes, making up for the changes held back
    // meanwhile; an unmatched end does nothing.
    if (FChargement > 0 && --FChargement == 0)
        Redimensionner();
}

void TQxCustomCBRB::SetCaption(const QString& texte)
{
    // The old accelerator must be released before its id is lost, or its key would go on clicking
    // the control. An id of 0 means that none is held.
    if (FRaccourci != 0)
        releaseShortcut(FRaccourci);
    FRaccourci = 0;
    FCaption = texte;
    const QKeySequence mnemonique = QKeySequence::mnemonic(texte);
    if (!mnemonique.isEmpty())
        FRaccourci = grabShortcut(mnemonique);
    if (!FEnCreation && !EnChargement())
        Redimensionner();
    update();
}

void TQxCustomCBRB::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    if (!FEnCreation && !EnChargement())
        Redimensionner();
}

void TQxCustomCBRB::SetWordWrap(bool wrap)
{
    if (wrap == FWordWrap)
        return;
    FWordWrap = wrap;
    if (!FEnCreation && !EnChargement())
        Redimensionner();
}

void TQxCustomCBRB::SetChecked(bool coche)
{
    // Grayed has FChecked false, so comparing FChecked alone would make SetChecked(false) do
    // nothing on a grayed box; the second test lets it through to become unchecked.
    if (coche == FChecked && FEtat != TCheckBoxState::cbGrayed)
        return;
    FChecked = coche;
    FEtat = coche ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    update();
    NotifierChangement();
}

// Same change as SetChecked without reaching OnClick, for callers that only bring the display up
// to date.
void TQxCustomCBRB::CocherSansNotification(bool coche)
{
    if (coche == FChecked && FEtat != TCheckBoxState::cbGrayed)
        return;
    FChecked = coche;
    FEtat = coche ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    update();
}

void TQxCustomCBRB::FixerEtatSansNotification(TCheckBoxState etat)
{
    FEtat = etat;
    FChecked = etat == TCheckBoxState::cbChecked;
    update();
}

void TQxCustomCBRB::SetTransparent(bool transparent)
{
    FTransparent = transparent;
    update();
}

// With the parent's colour in use, the nearest panel or control of this family above decides; the
// latter may in turn take its own parent's. FColor serves when neither is found.
TColor TQxCustomCBRB::Color() const
{
    if (FParentColor)
        for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget()) {
            if (auto* panneau = dynamic_cast<TVokCustomPanel*>(p))
                return panneau->Color();
            if (auto* cbrb = dynamic_cast<TQxCustomCBRB*>(p))
                return cbrb->Color();
        }
    return FColor;
}

void TQxCustomCBRB::SetColor(TColor couleur)
{
    FColor = couleur;
    // A colour set explicitly would otherwise stay masked by the parent's.
    FParentColor = false;
    update();
}

void TQxCustomCBRB::SetParentColor(bool parent)
{
    FParentColor = parent;
    update();
}

#define VOK_SETTER_COULEUR(nom)                                                                                     \
    void TQxCustomCBRB::Set##nom(TColor c)                                                                          \
    {                                                                                                               \
        F##nom = c;                                                                                                 \
        update();                                                                                                   \
    }
VOK_SETTER_COULEUR(CouleurCoche)
VOK_SETTER_COULEUR(CouleurCadre)
VOK_SETTER_COULEUR(CouleurFondcadre)
VOK_SETTER_COULEUR(CouleurInactive)
VOK_SETTER_COULEUR(CouleurClick)
VOK_SETTER_COULEUR(CouleurPolice)
#undef VOK_SETTER_COULEUR

void TQxCustomCBRB::SetTabStop(bool arret)
{
    // ClickFocus only takes the control out of the Tab order: a click or the accelerator still
    // gives it focus, and the keys then work.
    setFocusPolicy(arret ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TQxCustomCBRB::MontrerFocus() const
{
    return TabStop() && hasFocus();
}

int32_t TQxCustomCBRB::HauteurW() const
{
    return QFontMetrics(font()).boundingRect(QStringLiteral("W")).height();
}

bool TQxCustomCBRB::DroiteAGauche() const
{
    // Both the control and the application must run right to left; a control set so on its own is
    // still laid out left to right.
    return layoutDirection() == Qt::RightToLeft && QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

void TQxCustomCBRB::Redimensionner()
{
    // Without wrapping the width follows the text; with it the width is kept and only the height
    // changes. For a box of 13 and a text 60 wide and 14 high: 60 + 13 + 2 + 12 = 87 wide, max(13,
    // 16) + 4 = 20 high.
    if (FAutoSize) {
        const QFontMetrics m(font());
        const QString texte = TexteAffiche(FCaption);
        const int th = HauteurW();
        const int taille = TailleCase();
        const int marge = !texte.isEmpty() || MargeSansTexte() ? 12 : 0;
        int largeur = width();
        int hauteurTexte = th;
        if (FWordWrap)
            hauteurTexte = std::max(HauteurMiseEnPage(m, width() - taille - 2 - marge, texte), th);
        else
            largeur = m.horizontalAdvance(texte) + taille + 2 + marge;
        resize(largeur, std::max(taille, hauteurTexte + 2) + 4);
    }
    update();
}

void TQxCustomCBRB::Cliquer()
{
    ActionClic();
}

void TQxCustomCBRB::DessinerFond(QPainter& peintre)
{
    if (FTransparent)
        return;
    peintre.fillRect(rect(), QCouleur(Color()));
}

void TQxCustomCBRB::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setFont(font());
    Dessiner(peintre);
}

void TQxCustomCBRB::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        FBoutonEnfonce = true;
        if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
    }
    update();
}

void TQxCustomCBRB::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    const bool clic = FBoutonEnfonce && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Cleared before Cliquer so that a repaint made during the OnClick handler already shows the
    // box released. A release outside the control cancels the click.
    FBoutonEnfonce = false;
    update();
    if (clic)
        Cliquer();
}

void TQxCustomCBRB::keyReleaseEvent(QKeyEvent* e)
{
    QWidget::keyReleaseEvent(e);
    const bool touche = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // A held key also sends releases, marked as auto-repeat; without that test the state would
    // keep flipping until the key is let go.
    if (ReagitAuClavier() && touche && !e->isAutoRepeat() && hasFocus() && isEnabled()) {
        update();
        Cliquer();
    }
}

void TQxCustomCBRB::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
}

void TQxCustomCBRB::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

void TQxCustomCBRB::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange && !FEnCreation && !EnChargement())
        Redimensionner();
    else if (e->type() == QEvent::EnabledChange)
        update();
}

bool TQxCustomCBRB::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        if (!isEnabled())
            return false;
        if (isVisible() && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::ShortcutFocusReason);
        Cliquer();
        return true;
    }
    return QWidget::event(e);
}

// ---- TQxCustomCheckBox

TQxCustomCheckBox::TQxCustomCheckBox(QWidget* parent) : TQxCustomCBRB(parent)
{
    Redimensionner();
}

// Notifies even when the state is unchanged, unlike SetChecked; FixerEtatSansNotification is the
// silent counterpart.
void TQxCustomCheckBox::SetState(TCheckBoxState etat)
{
    FEtat = etat;
    FChecked = etat == TCheckBoxState::cbChecked;
    update();
    NotifierChangement();
}

void TQxCustomCheckBox::NotifierChangement()
{
    if (OnClick && !EnChargement())
        OnClick(this);
}

// The cycle is unchecked, grayed if allowed, checked, unchecked. OnClick runs inside SetState and
// the control is still used afterwards, so a handler must not delete it directly.
void TQxCustomCheckBox::ActionClic()
{
    if (!isEnabled())
        return;
    switch (FEtat) {
    case TCheckBoxState::cbUnchecked:
        SetState(AllowGrayed() ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
        break;
    case TCheckBoxState::cbGrayed: SetState(TCheckBoxState::cbChecked); break;
    case TCheckBoxState::cbChecked: SetState(TCheckBoxState::cbUnchecked); break;
    }
    update();
}

int32_t TQxCustomCheckBox::LargeurTexte() const
{
    const QString texte = TexteAffiche(Caption());
    if (WordWrap())
        return width() - LargeurCase() - 12;
    return QFontMetrics(font()).horizontalAdvance(texte);
}

void TQxCustomCheckBox::Dessiner(QPainter& peintre)
{
    if (FEnDessin)
        return;
    // Blocks a nested drawing. Any return added below must reset the flag first, or the control
    // would never be painted again.
    FEnDessin = true;
    const QFontMetrics m(font());
    const QString texte = TexteAffiche(Caption());
    const int th = HauteurW();
    // Centres the box on the first line, taken as th + 6 high, so a wrapped caption does not pull
    // it down. With th 14 and a box 13 high: (20 - 13) / 2 = 3.
    const int y0 = (th + 6 - HauteurCase()) / 2;
    int h = th;
    if (WordWrap())
        h = std::max(HauteurMiseEnPage(m, width() - LargeurCase() - 12, texte), th);
    const int w0 = LargeurTexte();
    const bool rtl = DroiteAGauche();
    const bool actif = isEnabled();

    DessinerFond(peintre);
    // The box.
    const int gauche = rtl ? width() - LargeurCase() - 1 : 1;
    const QRect cadre(gauche, y0, LargeurCase(), HauteurCase());
    peintre.setPen(QCouleur(actif ? CouleurCadre() : CouleurInactive()));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(cadre.adjusted(0, 0, -1, -1));
    const QRect dedans = cadre.adjusted(1, 1, -1, -1);
    if (BoutonEnfonce())
        peintre.fillRect(dedans, QCouleur(CouleurClick()));
    else if (actif)
        peintre.fillRect(dedans, QCouleur(CouleurFondcadre()));
    // The mark.
    if (FEtat != TCheckBoxState::cbUnchecked) {
        const QRect marque(gauche + (LargeurCase() - LargeurMarque()) / 2, y0 + (HauteurCase() - HauteurMarque()) / 2,
                           LargeurMarque(), HauteurMarque());
        const QColor couleur = QCouleur(actif ? CouleurCoche() : CouleurInactive());
        if (FEtat == TCheckBoxState::cbChecked)
            peintre.fillRect(marque, couleur);
        else
            TramerRectangle(peintre, marque, couleur, 1, 3);
    }
    // The caption.
    peintre.setPen(QCouleur(actif ? CouleurPolice() : (rtl ? CouleurCadre() : CouleurInactive())));
    // A caption taller than the control starts at 1, so its first line stays in view and the end
    // is cut.
    const int t = h < height() ? (height() - h) / 2 : 1;
    const QRect zone = rtl ? QRect(6, t, width() - LargeurCase() - 12, height() - 1 - t)
                           : QRect(LargeurCase() + 6, t, width() - 6 - LargeurCase() - 6, height() - 1 - t);
    const int drapeaux = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextShowMnemonic |
                         (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    // The raw caption is drawn, not the measured text: TextShowMnemonic needs the ampersand to
    // underline the accelerator.
    peintre.drawText(zone, drapeaux, Caption());
    // The focus.
    if (MontrerFocus()) {
        // n and wBesoin repeat the sums of Redimensionner. For a text of 60 × 14 and a box of 13
        // in a control of 87 × 20, the rectangle runs from 0,2 to 82,18 before the last
        // adjustment. min keeps it inside a narrower control.
        const int n = std::max(HauteurCase(), h + 2) + 4;
        const int wBesoin = w0 + LargeurCase() + 2 + (texte.isEmpty() ? 0 : 12);
        const int haut = height() < n ? 1 : (height() - n) / 2 + 2;
        const int bas = height() < n ? height() - 1 : (height() + n) / 2 - 2;
        const int droite = texte.isEmpty() ? std::min(width(), wBesoin) + 1 : std::min(width(), wBesoin) - 5;
        const QRect focus = rtl ? QRect(QPoint(width() - std::min(width(), wBesoin) + 5, haut), QPoint(width(), bas))
                                : QRect(QPoint(0, haut), QPoint(droite, bas));
        DessinerRectangleFocus(peintre, focus.adjusted(0, 0, -1, -1));
    }
    FEnDessin = false;
}

// ---- TQxCustomCheckBoxTitre

TQxCustomCheckBoxTitre::TQxCustomCheckBoxTitre(QWidget* parent)
    : TQxCustomCheckBox(parent), FCouleurTrait(JeuCouleursParDefaut().Couleurs[3])
{
    // The line needs spare width: an automatic width would leave it only 2 + 12 - 10 = 4 pixels.
    SetAutoSize(false);
}

void TQxCustomCheckBoxTitre::SetVertAutoSize(bool v)
{
    FVertAutoSize = v;
    update();
}

void TQxCustomCheckBoxTitre::SetCouleurTrait(TColor c)
{
    FCouleurTrait = c;
    update();
}

void TQxCustomCheckBoxTitre::Dessiner(QPainter& peintre)
{
    const int th = HauteurW();
    // The height is corrected at painting time, before the base draws with it; SetVertAutoSize
    // itself only asks for a repaint. Once the height is right the test stops further resizing.
    if (FVertAutoSize) {
        const int hauteur = std::max(HauteurCase(), th + 2) + 4;
        if (hauteur != height())
            resize(width(), hauteur);
    }
    TQxCustomCheckBox::Dessiner(peintre);
    const int largeurTexte = QFontMetrics(font()).horizontalAdvance(TexteAffiche(Caption()));
    // The line takes what the box, the text and 10 pixels of spacing leave. At a width of 200,
    // with a box of 13 and a text of 60, it is 117 long and starts at 83, or at 0 from right to
    // left. A caption that fills the width gets no line.
    const int bande = width() - LargeurCase() - largeurTexte - 10;
    if (bande <= 0)
        return;
    const int x = DroiteAGauche() ? 0 : LargeurCase() + largeurTexte + 10;
    // Three pixels above the lower edge of the centred text; a thicker line grows upwards from
    // there.
    const int bas = (th + height()) / 2 - 3;
    peintre.fillRect(QRect(x, bas - EpaisseurTrait(), bande, EpaisseurTrait()),
                     QCouleur(isEnabled() ? FCouleurTrait : CouleurInactive()));
}
