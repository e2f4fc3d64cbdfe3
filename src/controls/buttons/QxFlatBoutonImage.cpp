/*
 * Draws a button from a strip of five equal pictures and runs the mouse, hover and group logic
 * that picks one of them. AffecterImage stores the strip and sizes the button. Each change of
 * state then goes through Actualiser, which composes the current face in a cache that paintEvent
 * copies to the screen. Buttons with the same parent and group number tell each other about
 * presses through NotifierGroupe, with no group object between them.
 */
#include "controls/buttons/QxFlatBoutonImage.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

TQxFlatBoutonImage::TQxFlatBoutonImage(QWidget* parent) : TSurvolSouris(parent)
{
    resize(20, 20);
}

void TQxFlatBoutonImage::AffecterImage(const QImage* image, bool png)
{
    if (image == nullptr || image->isNull()) {
        FBande.reset();
        FCache.reset();
        Actualiser();
        return;
    }
    QImage bande;
    // Drawing over the key colour turns the clear parts of the PNG into that colour, which
    // Actualiser later makes see-through.
    if (png && FTransparent)
        DessinerDansBitmap(*image, bande, FTransparentColor);
    else
        bande = image->convertToFormat(QImage::Format_RGB32);
    FBande = std::move(bande);
    // A 100 x 20 strip gives a 20 x 20 button. The width has to stay a fifth of the strip, since
    // Actualiser uses it as the step between states.
    resize(FBande->width() / 5, FBande->height());
    // The cache keeps the size it was created with, so it is dropped after the resize and before
    // the redraw.
    FCache.reset();
    Actualiser();
}

void TQxFlatBoutonImage::ChargerImageBouton(TQxFlatBoutonImage& bouton, const std::string& nom)
{
    const QImage image = ChargerImageRessource(TClasseGraphique::Png, nom);
    bouton.AffecterImage(&image, true);
}

// A single picture (the brushes) gets a strip of its five states drawn around it, so that the chosen one shows
// sunk in its frame; the button takes the side given.
void TQxFlatBoutonImage::ChargerImageSeule(TQxFlatBoutonImage& bouton, const std::string& nom, int32_t cote)
{
    AffecterImageSeule(bouton, ChargerImageRessource(TClasseGraphique::Png, nom), cote);
}

void TQxFlatBoutonImage::AffecterImageSeule(TQxFlatBoutonImage& bouton, const QImage& seule, int32_t cote)
{
    QImage image = seule.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        bouton.AffecterImage(nullptr);
        return;
    }
    // The picture's fuchsia background let through.
    const QRgb fuchsia = QCouleur(clFuchsia).rgb() & 0xFFFFFF;
    // Alpha is masked out of the comparison; a match becomes 0, fully transparent. The cast to
    // QRgb relies on the 32-bit format chosen above.
    for (int32_t y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == fuchsia)
                ligne[x] = 0;
    }
    // The copy shares its pixels until scanLine detaches it, so the coloured picture stays intact
    // for the other states.
    QImage grise = image;
    for (int32_t y = 0; y < grise.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(grise.scanLine(y));
        for (int32_t x = 0; x < grise.width(); ++x) {
            // Squeezes the greys into the light half for the disabled look: black gives 128, white
            // 128 + 127 = 255. Alpha is kept.
            const int32_t g = 128 + qGray(ligne[x]) / 2;
            ligne[x] = qRgba(g, g, g, qAlpha(ligne[x]));
        }
    }
    // The side grows if the picture is larger: side 20 with a 24 x 16 picture gives c = 24, a 120
    // x 24 strip and an offset of (0, 4).
    const int32_t c = std::max(cote, std::max(image.width(), image.height()));
    QImage bande(c * 5, c, QImage::Format_RGB32);
    // The normal, disabled and hover squares keep this fuchsia around the picture, as the key
    // colour for Actualiser; the two sunken squares are painted over entirely.
    bande.fill(QCouleur(clFuchsia));
    QPainter p(&bande);
    const QPoint centre((c - image.width()) / 2, (c - image.height()) / 2);
    // The top and left lines stop one pixel short, leaving the shared corners to the second
    // colour.
    const auto cadre = [&](int32_t etat, QColor hautGauche, QColor basDroite) {
        const QRect r(etat * c, 0, c, c);
        p.setPen(hautGauche);
        p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        p.setPen(basDroite);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    // Dark lines at the top and left, a second grey line inside them and the picture moved by one
    // pixel make the square look sunk.
    const auto enfonce = [&](int32_t etat, QColor fond) {
        const QRect r(etat * c, 0, c, c);
        p.fillRect(r, fond);
        cadre(etat, QColor(0x40, 0x40, 0x40), Qt::white);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-2, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -2));
        p.drawImage(r.topLeft() + centre + QPoint(1, 1), image);
    };
    p.drawImage(centre, image);
    p.drawImage(QPoint(c, 0) + centre, grise);
    enfonce(2, QColor(0xC0, 0xC0, 0xC0));
    enfonce(3, QColor(0xD8, 0xE6, 0xF5));
    cadre(4, Qt::white, QColor(0x80, 0x80, 0x80));
    p.drawImage(QPoint(4 * c, 0) + centre, image);
    // The painter must let go of the strip before the image is handed on.
    p.end();
    bouton.AffecterImage(&bande, false);
}

void TQxFlatBoutonImage::Reappliquer()
{
    if (!FBande)
        return;
    // The strip already holds its transparent colour: taken as it is.
    const QImage bande = *FBande;
    // The local copy keeps the pixels alive while AffecterImage replaces FBande, the very strip
    // being read.
    AffecterImage(&bande, false);
}

// The order of the tests is the priority: a disabled button that is also down shows 1, and a down
// button under the mouse still shows 3.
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
    // State 3 of a button 20 wide is cut at x = 60. The conversion adds the alpha channel that the
    // transparency below needs.
    QImage tranche = FBande->copy(IndiceImage() * w, 0, w, h).convertToFormat(QImage::Format_ARGB32);
    if (FTransparent) {
        const QRgb transparente = QCouleur(FTransparentColor).rgb() & 0xFFFFFF;
        for (int y = 0; y < tranche.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(tranche.scanLine(y));
            for (int x = 0; x < tranche.width(); ++x)
                if ((ligne[x] & 0xFFFFFF) == transparente)
                    ligne[x] = 0;
        }
    }
    // Without this the previous face would show through the transparent pixels of the new one.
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

void TQxFlatBoutonImage::AffecterEnfonce(bool enfonce)
{
    // Only a button in a group can be put down from code; with group 0, true falls through and
    // releases it. A release is not announced to the group, and OnClick is not fired on either
    // path.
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
        // paintEvent rebuilds the face when it finds no cache.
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
        FAllowAllUp = permis;
        // The setting belongs to the whole group, so the siblings copy it in BoutonPresse.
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

void TQxFlatBoutonImage::SurvolChange(bool dedans)
{
    FSurvole = dedans;
    Actualiser();
    const TNotifyEventQt& evenement = dedans ? OnMouseEnter : OnMouseLeave;
    if (evenement)
        evenement(this);
}

void TQxFlatBoutonImage::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled() && !FEnfonce) {
        FPresse = true;
        FSurvole = false;
        Actualiser();
        FPressionEnCours = true;
    }
    // The press is the button's: the window under it must not take it to move itself.
    e->accept();
}

void TQxFlatBoutonImage::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing outside the button cancels the click. The test does not look at FPressionEnCours,
    // because a button already down starts no press and must still be clickable to come up.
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
    // Without a group the button never stays down. In a group, a second click raises it only if
    // FAllowAllUp is set, yet OnClick fires in both cases, after the siblings are updated.
    if (FGroupIndex == 0)
        FEnfonce = false;
    else if (!FEnfonce)
        FEnfonce = true;
    else if (FAllowAllUp)
        FEnfonce = false;
    Actualiser();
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
    // A sibling going down raises this button; a sibling coming up leaves it as it is.
    if (emetteur->FEnfonce && FEnfonce) {
        FEnfonce = false;
        Actualiser();
    }
    FAllowAllUp = emetteur->FAllowAllUp;
}

void TQxFlatBoutonImage::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        // Qt sends this event after the state has changed, also when a parent is disabled, so
        // isEnabled() is current here.
        FInactif = !isEnabled();
        Actualiser();
    }
    QWidget::changeEvent(e);
}
