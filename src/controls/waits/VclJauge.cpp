/*
 * Builds a progress gauge from child panels and labels and places them by hand. The setters refuse
 * values that would break start < end or put the progress outside them, then Actualiser rewrites
 * the label texts and calls Disposer. The texts must come first, because the widths of the start
 * and end labels decide how much room the frame gets. Painting and resizing run Disposer again
 * from the stored values.
 */
#include "controls/waits/VclJauge.h"

#include "controls/gfx/Couleurs.h"

#include <QtWidgets/QLabel>

#include <algorithm>

namespace vcl_jauge {

// Rounded a × b / c, as the system's MulDiv.
int32_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return -1;
    const int64_t p = a * b;
    // Division truncates toward zero, so half the divisor is first added away from zero. 7 * 3 / 2
    // becomes (21 + 1) / 2 = 11, and -7 * 3 / 2 becomes (-21 - 1) / 2 = -11.
    const int64_t q = (p >= 0) == (c > 0) ? (p + c / 2) / c : (p - c / 2) / c;
    return static_cast<int32_t>(q);
}

void Colorer(QLabel* label, TColor couleur)
{
    // Without its own background fill, a label would not show the Window colour set below.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QCouleur(couleur));
    label->setPalette(p);
}

constexpr int HorsVue = -10000;

} // namespace vcl_jauge

TJauge::TJauge(QWidget* parent) : TVokCustomPanel(parent)
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    Cadre = new TVokCustomPanel(this);
    Cadre->SetBevelInner(TBevelCut::bvLowered);
    Cadre->SetBevelOuter(TBevelCut::bvRaised);
    Cadre->SetBevelWidth(1);
    Cadre->SetBorderWidth(1);
    Cadre->SetColor(Color());
    auto partie = [this](TColor couleur) {
        // Both parts are children of the frame and are placed in its coordinates, while the marker
        // and the labels use those of the gauge.
        auto* p = new TVokCustomPanel(Cadre);
        p->SetBevelOuter(TBevelCut::bvRaised);
        p->SetBevelWidth(1);
        p->SetColor(couleur);
        return p;
    };
    PartieRemplie = partie(FCouleurGauche);
    PartieRestante = partie(FCouleurDroite);
    Marqueur = new TVokCustomPanel(this);
    Marqueur->SetBevelOuter(TBevelCut::bvRaised);
    Marqueur->SetBevelWidth(1);
    auto label = [this] {
        auto* l = new QLabel(this);
        l->setFont(font());
        return l;
    };
    LabelDepart = label();
    LabelArrive = label();
    LabelProgress = label();
    LabelReste = label();
    vcl_jauge::Colorer(LabelProgress, FCouleurGauche);
    vcl_jauge::Colorer(LabelReste, FCouleurDroite);
    Actualiser();
}

TColor TJauge::CouleurFond() const
{
    return Cadre->Color();
}

void TJauge::SetCouleurFond(TColor c)
{
    Cadre->SetColor(c);
    update();
}

void TJauge::SetCouleurGauche(TColor c)
{
    FCouleurGauche = c;
    PartieRemplie->SetColor(c);
    vcl_jauge::Colorer(LabelProgress, c);
    update();
}

void TJauge::SetCouleurDroite(TColor c)
{
    FCouleurDroite = c;
    PartieRestante->SetColor(c);
    vcl_jauge::Colorer(LabelReste, c);
    update();
}

void TJauge::SetDepart(uint32_t valeur)
{
    // The start stays strictly below the end, so the span that Disposer divides by is not 0. To
    // move 0 .. 10 up to 20 .. 30, set the end first; to move it back down, set the start first.
    if (valeur == FDepart || valeur >= FArrive)
        return;
    FDepart = valeur;
    if (FProgress < FDepart)
        FProgress = FDepart;
    Actualiser();
}

void TJauge::SetArrive(uint32_t valeur)
{
    if (valeur == FArrive || valeur <= FDepart)
        return;
    FArrive = valeur;
    if (FProgress > FArrive)
        FProgress = FArrive;
    Actualiser();
}

void TJauge::SetProgress(uint32_t valeur)
{
    if (valeur == FProgress || valeur < FDepart || valeur > FArrive)
        return;
    FProgress = valeur;
    Actualiser();
}

void TJauge::SetDepartVisible(bool visible)
{
    FDepartVisible = visible;
    Actualiser();
}

void TJauge::SetArriveVisible(bool visible)
{
    FArriveVisible = visible;
    Actualiser();
}

void TJauge::SetProgressVisible(bool visible)
{
    FProgressVisible = visible;
    // What remains is placed beside the marker, so it cannot be shown without the progress.
    // Showing the progress again does not bring it back.
    if (!visible)
        FResteVisible = false;
    Actualiser();
}

void TJauge::SetResteVisible(bool visible)
{
    if (visible && !FProgressVisible)
        return;
    FResteVisible = visible;
    Actualiser();
}

void TJauge::Etiqueter(QLabel* label, const QString& texte, bool visible)
{
    // A hidden label keeps no room, so that the bar takes it.
    label->setText(visible ? texte : QString());
    label->adjustSize();
    // The height is kept because Disposer centres by the height of LabelDepart and places by that
    // of LabelProgress, shown or not.
    if (!visible)
        label->resize(0, label->height());
}

void TJauge::Actualiser()
{
    Etiqueter(LabelDepart, QString::number(FDepart), FDepartVisible);
    Etiqueter(LabelArrive, QString::number(FArrive), FArriveVisible);
    Etiqueter(LabelProgress, QString::number(FProgress), true);
    // FProgress does not exceed FArrive, so this unsigned difference cannot wrap.
    Etiqueter(LabelReste, QString::number(FArrive - FProgress), true);
    Disposer();
    update();
}

void TJauge::Disposer()
{
    using vcl_jauge::HorsVue;
    const int32_t a = Cadre->BevelWidth() + Cadre->BorderWidth();
    // The start label stands at the left (1), the frame after it.
    const int32_t gaucheCadre = 1 + LabelDepart->width() + 2;
    const int32_t largeurCadre = width() - gaucheCadre - LabelArrive->width() - 2;
    int32_t hautCadre = 0;
    int32_t hauteurCadre = height();
    if (FProgressVisible) {
        // The frame takes three of four equal shares, with one left free above it and the label's
        // row below. For a height of 55 and a label of 16, a share is 9: the frame runs from 9 to
        // 36 and the label starts at 37.
        const int32_t quart = (height() - LabelProgress->height() - 3) / 4;
        hautCadre = quart;
        hauteurCadre = 3 * quart;
    }
    Cadre->setGeometry(gaucheCadre, hautCadre, std::max(largeurCadre, 0), std::max(hauteurCadre, 0));
    const int32_t milieu = hautCadre + (hauteurCadre - LabelDepart->height()) / 2;
    LabelArrive->move(gaucheCadre + largeurCadre, milieu);

    const int32_t hauteurPartie = std::max(hauteurCadre - 2 * a - 2, 0);
    const uint32_t etendue = FArrive - FDepart;
    // A frame 208 wide with a = 2 leaves 200 pixels. Progress 3 in 0 .. 10 gives n = 60 and a
    // filled part 61 wide; at the start n is 0 and the part is hidden.
    const int32_t n = vcl_jauge::MulDiv(largeurCadre - 2 * a - 4, FProgress - FDepart, etendue);
    PartieRemplie->setGeometry(a, a + 1, n != 0 ? n + 1 : 0, hauteurPartie);
    PartieRemplie->setVisible(n != 0);
    const int32_t finRemplie = PartieRemplie->x() + PartieRemplie->width();
    if (FResteVisible) {
        PartieRestante->setGeometry(finRemplie, a + 1, std::max(largeurCadre - finRemplie - 2 * a, 0), hauteurPartie);
        PartieRestante->show();
    } else {
        PartieRestante->setGeometry(HorsVue, a + 1, 0, hauteurPartie);
        PartieRestante->hide();
    }
    if (FProgressVisible) {
        // finRemplie is counted inside the frame, so the frame's left edge is added to reach the
        // gauge's coordinates.
        Marqueur->setGeometry(gaucheCadre + finRemplie - 2, 1, 3, height() - 1);
        Marqueur->show();
        LabelProgress->move(Marqueur->x() - 1 - LabelProgress->width(),
                            Marqueur->height() - LabelProgress->height() - 1);
        LabelProgress->show();
    } else {
        Marqueur->move(HorsVue, 1);
        Marqueur->hide();
        LabelProgress->move(HorsVue, 0);
        LabelProgress->hide();
    }
    if (FResteVisible) {
        // Relies on the marker and LabelProgress having been placed just above.
        LabelReste->move(Marqueur->x() + Marqueur->width() + 1, LabelProgress->y());
        LabelReste->show();
    } else {
        LabelReste->move(HorsVue, 0);
        LabelReste->hide();
    }
    LabelDepart->move(1, milieu);
}

void TJauge::paintEvent(QPaintEvent* e)
{
    Disposer();
    TVokCustomPanel::paintEvent(e);
}

void TJauge::resizeEvent(QResizeEvent* e)
{
    TVokCustomPanel::resizeEvent(e);
    Disposer();
}
