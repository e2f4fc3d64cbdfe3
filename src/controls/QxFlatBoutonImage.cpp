/*
 * Draws a button from a strip of five images laid side by side, one for each state, and lets
 * buttons with the same parent act as an exclusive group. Mouse, enable and property changes set
 * state flags; Actualiser then turns the matching slice and the caption into a cached image, which
 * paintEvent copies to the screen. Without a strip nothing is drawn. A click settles the button's
 * own state first, then that of its siblings, and calls OnClick last.
 */
#include "controls/QxFlatBoutonImage.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

TQxFlatBoutonImage::TQxFlatBoutonImage(QWidget* parent) : QWidget(parent)
{
    resize(20, 20);
}

// A null or empty image removes the strip. Otherwise the button takes the size of one slice: a
// strip of 100 x 20 gives a button of 20 x 20.
void TQxFlatBoutonImage::AffecterImage(const QImage* image, bool png)
{
    if (image == nullptr || image->isNull()) {
        FBande.reset();
        FCache.reset();
        Actualiser();
        return;
    }
    QImage bande;
    if (png && FTransparent)
        DessinerDansBitmap(*image, bande, FTransparentColor);
    else
        bande = image->convertToFormat(QImage::Format_RGB32);
    FBande = std::move(bande);
    resize(FBande->width() / 5, FBande->height());
    // Dropped after the resize, so that Actualiser allocates the cache at the new size.
    FCache.reset();
    Actualiser();
}

void TQxFlatBoutonImage::ChargerImageBouton(TQxFlatBoutonImage& bouton, const std::string& nom)
{
    const QImage image = ChargerImageRessource(TClasseGraphique::Png, nom);
    bouton.AffecterImage(&image, true);
}

void TQxFlatBoutonImage::Reappliquer()
{
    if (!FBande)
        return;
    // The strip already holds its transparent colour: taken as it is.
    const QImage bande = *FBande;
    // A copy goes in because the call replaces FBande itself. The button also returns to the size
    // of one slice.
    AffecterImage(&bande, false);
}

// The order of the tests is the priority: disabled, held down, being pressed, hovered. A held
// button under the mouse has both FEnfonce and FSurvole set and shows image 3, not 4.
int32_t TQxFlatBoutonImage::IndiceImage() const
{
    if (FInactif)
        return 1;
    if (FEnfonce)
        return 3;
    if (FPresse)
        return 2;
    if (FSurvole)
        return 4;
    return 0;
}

void TQxFlatBoutonImage::Actualiser()
{
    if (!FBande)
        return;
    const int w = width(), h = height();
    if (!FCache)
        FCache = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32);
    // The slice is found from the widget's width: at 20 pixels, state 3 starts at x = 60. This
    // holds while the width stays a fifth of the strip's.
    QImage tranche = FBande->copy(IndiceImage() * w, 0, w, h).convertToFormat(QImage::Format_ARGB32);
    if (FTransparent) {
        // The mask drops the alpha byte, so pixels match on red, green and blue alone; a match
        // becomes 0, fully transparent.
        const QRgb transparente = QCouleur(FTransparentColor).rgb() & 0xFFFFFF;
        for (int y = 0; y < tranche.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(tranche.scanLine(y));
            for (int x = 0; x < tranche.width(); ++x)
                if ((ligne[x] & 0xFFFFFF) == transparente)
                    ligne[x] = 0;
        }
    }
    FCache->fill(Qt::transparent);
    {
        QPainter peintre(&*FCache);
        peintre.drawImage(0, 0, tranche);
        if (!FCaption.isEmpty()) {
            peintre.setFont(FPolice);
            peintre.setPen(palette().color(QPalette::ButtonText));
            DessinerTexte(peintre, QRect(0, 0, w, h), FCaption, DT_CENTER | DT_VCENTER);
        }
    }
    update();
}

// Holding down works only in a group; with group 0 even a true argument falls through and releases
// the button. OnClick is not called on either path, and a release does not notify the siblings.
void TQxFlatBoutonImage::AffecterEnfonce(bool enfonce)
{
    if (FGroupIndex != 0 && enfonce) {
        if (!FEnfonce) {
            FEnfonce = true;
            Actualiser();
            NotifierGroupe();
        }
        return;
    }
    if (FEnfonce) {
        FEnfonce = false;
        Actualiser();
    }
}

void TQxFlatBoutonImage::SetTransparent(bool transparent)
{
    if (transparent != FTransparent) {
        FTransparent = transparent;
        FCache.reset();
    }
}

void TQxFlatBoutonImage::SetTransparentColor(TColor couleur)
{
    FTransparentColor = couleur;
    FCache.reset();
}

void TQxFlatBoutonImage::SetAllowAllUp(bool permis)
{
    if (permis != FAllowAllUp) {
        // The siblings must agree on this flag. BoutonPresse copies it into their field directly,
        // so no setter runs again and the notification does not loop.
        FAllowAllUp = permis;
        NotifierGroupe();
    }
}

void TQxFlatBoutonImage::SetCaption(const QString& texte)
{
    if (texte != FCaption) {
        FCaption = texte;
        Actualiser();
    }
}

void TQxFlatBoutonImage::paintEvent(QPaintEvent*)
{
    if (!FBande)
        return;
    if (!FCache)
        Actualiser();
    QPainter peintre(this);
    peintre.drawImage(0, 0, *FCache);
}

void TQxFlatBoutonImage::enterEvent(QEnterEvent*)
{
    FSurvole = true;
    Actualiser();
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TQxFlatBoutonImage::leaveEvent(QEvent*)
{
    FSurvole = false;
    Actualiser();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TQxFlatBoutonImage::mousePressEvent(QMouseEvent* e)
{
    // A button already held down skips the pressed look, yet its release still reaches Cliquer,
    // which does not depend on FPressionEnCours. That is how a second click can raise it.
    if (e->button() == Qt::LeftButton && isEnabled() && !FEnfonce) {
        FPresse = true;
        FSurvole = false;
        Actualiser();
        FPressionEnCours = true;
    }
    QWidget::mousePressEvent(e);
}

void TQxFlatBoutonImage::mouseReleaseEvent(QMouseEvent* e)
{
    const bool clic = e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint());
    if (FPressionEnCours) {
        FPressionEnCours = false;
        FPresse = false;
        Actualiser();
    }
    if (clic)
        Cliquer();
    QWidget::mouseReleaseEvent(e);
}

void TQxFlatBoutonImage::Cliquer()
{
    // In group 0 a button never stays down. In a group the first click holds it down, and a second
    // one raises it only with FAllowAllUp; otherwise it stays down.
    if (FGroupIndex == 0)
        FEnfonce = false;
    else if (!FEnfonce)
        FEnfonce = true;
    else if (FAllowAllUp)
        FEnfonce = false;
    Actualiser();
    // Done before OnClick so that the handler finds the group already settled.
    NotifierGroupe();
    if (OnClick)
        OnClick(this);
}

void TQxFlatBoutonImage::NotifierGroupe()
{
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    for (QObject* o : parent->children())
        if (auto* autre = qobject_cast<TQxFlatBoutonImage*>(o))
            autre->BoutonPresse(FGroupIndex, this);
}

void TQxFlatBoutonImage::BoutonPresse(int32_t groupe, TQxFlatBoutonImage* emetteur)
{
    if (groupe != FGroupIndex || emetteur == this)
        return;
    // A sibling is raised only when the sender is down: a sender that has just been released
    // leaves the others as they are.
    if (emetteur->FEnfonce && FEnfonce) {
        FEnfonce = false;
        Actualiser();
    }
    FAllowAllUp = emetteur->FAllowAllUp;
}

void TQxFlatBoutonImage::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        FInactif = !isEnabled();
        Actualiser();
    }
    QWidget::changeEvent(e);
}
