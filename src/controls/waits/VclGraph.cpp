/*
 * Lays out and paints a scrolling line chart from values kept as text. The setters store what they
 * are given, pass fonts, colours or the heading on to child labels and ask for a repaint.
 * paintEvent then runs Disposer, which works out the step, scale, origin and visible range from
 * the current size and series, and Paint draws with those same fields. Point and the layout
 * getters therefore describe the last layout and lag behind a setter until the next paint or a
 * direct call to Disposer.
 */
#include "controls/waits/VclGraph.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace vcl_graphe {

// An x far to the left of the widget, where a label is out of sight while still counting as shown
// for isHidden.
constexpr int HorsVue = -10000;

void Colorer(QLabel* label, TColor couleur)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QCouleur(couleur));
    label->setPalette(p);
}

// A value written in the room of four digits, so that the labels line up.
QString Cadrer(const QString& v)
{
    // One and two digits are padded to six characters: "7" gets three spaces before and two after,
    // "42" two on either side. "123" gets two in front. Longer or empty text passes unchanged, and
    // a minus sign counts as a character.
    switch (v.size()) {
    case 1: return QStringLiteral("   ") + v + QStringLiteral("  ");
    case 2: return QStringLiteral("  ") + v + QStringLiteral("  ");
    case 3: return QStringLiteral("  ") + v;
    default: return v;
    }
}

} // namespace vcl_graphe

TVCLGraphe::TVCLGraphe(QWidget* parent) : TVokCustomPanel(parent)
{
    LabelEntete = new QLabel(this);
    LabelEntete->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelLegende = new QLabel(this);
    LabelLegende->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LabelLegende->move(vcl_graphe::HorsVue, 0);
    LabelPremier = new QLabel(this);
    LabelDernier = new QLabel(this);
    vcl_graphe::Colorer(LabelPremier, FCouleurMin);
    vcl_graphe::Colorer(LabelDernier, FCouleurMax);
    LabelDefile = new QLabel(this);
    LabelDefile->setAutoFillBackground(true);
    LabelDefile->hide();
    LabelPremier->move(K() + 1, 0);
    LabelPremier->hide();
    LabelDernier->hide();
    Barre = new QScrollBar(Qt::Horizontal, this);
    Barre->hide();
    // Scrolling changes just the bar's value; the repaint makes Disposer copy it into FPremier.
    connect(Barre, &QScrollBar::valueChanged, this, [this] { update(); });
}

void TVCLGraphe::SetEntete(const QString& texte)
{
    if (texte == FEntete)
        return;
    FEntete = texte;
    LabelEntete->setText(texte);
    update();
}

void TVCLGraphe::SetTextLegende(const QString& texte)
{
    FTextLegende = texte;
    update();
}

void TVCLGraphe::SetLegende(bool visible)
{
    FLegende = visible;
    if (visible) {
        LabelLegende->setGeometry(2 * BorderWidth() + BevelWidth(), LabelLegende->y(),
                                  width() - 2 * BevelWidth() - 4 * BorderWidth(), LabelLegende->height());
        LabelLegende->show();
    } else {
        LabelLegende->hide();
    }
    update();
}

void TVCLGraphe::SetListeCoordonnee(const QStringList& valeurs)
{
    // The texts are kept as they come and converted at each read by Valeur, where text that is not
    // a whole number counts as 0.
    FListe = valeurs;
    update();
}

void TVCLGraphe::SetPasMin(int32_t pas)
{
    // FPasMin stays above 0 because widths are divided by it. To go from steps 8 and 20 to 30 and
    // 40, set the largest first: 30 is refused while the largest is 20.
    if (pas != FPasMin && pas < FPasMax && pas > 0)
        FPasMin = pas;
    update();
}

void TVCLGraphe::SetPasMax(int32_t pas)
{
    if (pas != FPasMax && pas >= FPasMin)
        FPasMax = pas;
    update();
}

void TVCLGraphe::SetCouleurMin(TColor c)
{
    FCouleurMin = c;
    vcl_graphe::Colorer(LabelPremier, c);
    update();
}

void TVCLGraphe::SetCouleurMax(TColor c)
{
    FCouleurMax = c;
    vcl_graphe::Colorer(LabelDernier, c);
    update();
}

void TVCLGraphe::SetFontEntete(const QFont& police)
{
    LabelEntete->setFont(police);
    update();
}

void TVCLGraphe::SetFontLegende(const QFont& police)
{
    LabelLegende->setFont(police);
    update();
}

void TVCLGraphe::AjouterValeur(int32_t valeur)
{
    FListe.append(QString::number(valeur));
    if (FBarreVisible) {
        // The newest value in view.
        const int32_t k = K();
        const int32_t largeur = width() - 2 * k - LabelDernier->width() - LabelPremier->width() - LabelPremier->x();
        // This may lie one past the maximum that Disposer sets, which then pulls the value back.
        // With 61 values, a width of 404 and a step of 8 it gives 61 - 50 + 1 = 12, while Disposer
        // allows 61 - 401 / 8 = 11.
        const int32_t maximum = static_cast<int32_t>(FListe.size()) - largeur / FPasMin + 1;
        // Qt would lower the minimum along with a maximum below it, so the maximum is held at the
        // minimum or above.
        Barre->setMaximum(std::max(maximum, Barre->minimum()));
        Barre->setValue(Barre->maximum());
    }
    update();
}

void TVCLGraphe::Vider()
{
    FBarreVisible = false;
    Barre->hide();
    FListe.clear();
    update();
}

int32_t TVCLGraphe::ValeurMin() const
{
    int32_t minimum = INT_MAX;
    for (int32_t i = 0; i < FListe.size(); ++i)
        minimum = std::min(minimum, Valeur(i));
    return minimum;
}

int32_t TVCLGraphe::ValeurMax() const
{
    int32_t maximum = 0;
    for (int32_t i = 0; i < FListe.size(); ++i)
        maximum = std::max(maximum, Valeur(i));
    return maximum;
}

int32_t TVCLGraphe::HauteurValeur(int32_t v) const
{
    // The smallest value stands three units above the axis. With a minimum of 10 and a scale of
    // 2.5, the value 14 is (14 - 7) * 2.5 = 17.5, cut to 17 pixels. The subtraction runs in 64
    // bits so that a very low minimum cannot wrap.
    const int64_t vMin = static_cast<int64_t>(ValeurMin()) - 3;
    return static_cast<int32_t>(std::trunc(static_cast<double>(v - vMin) * FEchelle));
}

QPoint TVCLGraphe::Point(int32_t i) const
{
    return QPoint(FX0 + (i - FPremier) * FPas, FY0 + FH - HauteurValeur(Valeur(i)));
}

// The order matters: label sizes fix the plot's origin and width, the width fixes the step and the
// number of visible values, and the scale must be known before any label is placed at the height
// of its value.
void TVCLGraphe::Disposer()
{
    using vcl_graphe::HorsVue;
    SetCaption(QString());
    const int32_t k = K();
    const int32_t n = static_cast<int32_t>(FListe.size());
    const QRect zone = ZoneAlignement();
    const int32_t hauteurEntete = LabelEntete->fontMetrics().height();
    LabelEntete->setGeometry(zone.left(), zone.top(), zone.width(), hauteurEntete);
    const int32_t decalageEntete = LabelEntete->x();

    LabelPremier->move(k + 1, LabelPremier->y());
    if (n > 0) {
        const int32_t largeur = LabelPremier->fontMetrics().horizontalAdvance(QStringLiteral("9999")) + 6;
        LabelPremier->setText(vcl_graphe::Cadrer(FListe.front()));
        LabelPremier->resize(largeur, LabelPremier->fontMetrics().height());
        LabelPremier->show();
        if (n == 1) {
            LabelDernier->hide();
        } else {
            LabelDernier->setText(vcl_graphe::Cadrer(FListe.back()));
            LabelDernier->resize(largeur, LabelDernier->fontMetrics().height());
            LabelDernier->show();
        }
    } else {
        LabelPremier->hide();
        LabelDernier->hide();
    }

    // isHidden reports an explicit hide, so the layout comes out right even before the panel
    // itself is on screen.
    const bool premier = !LabelPremier->isHidden();
    const bool dernier = !LabelDernier->isHidden();
    if (premier) {
        FX0 = LabelPremier->x() + LabelPremier->width() + k + 3;
        FC = width() - LabelPremier->width() - 2 * k - LabelPremier->x() - (dernier ? LabelDernier->width() + 3 : 10);
    } else {
        FX0 = k + 3;
        FC = width() - 2 * k - 3;
    }
    FY0 = hauteurEntete + decalageEntete + k + 3;

    if (FLegende) {
        LabelLegende->setText(FTextLegende);
        FHL = LabelLegende->fontMetrics().height() + 3;
        LabelLegende->setGeometry(k, height() - k - FHL, width() - 2 * k, FHL);
    } else {
        LabelLegende->move(HorsVue, LabelLegende->y());
        FHL = 5;
    }
    // With FY0 as set above, the axis at FY0 + FH lies two pixels above bas, the line from which
    // the labels are measured.
    FH = height() - 2 * k - FHL - hauteurEntete - decalageEntete - 5;

    if (n > 0)
        FPas = FC / n;
    // For a plot 310 wide and steps 8 to 20, 20 values get 15 pixels each, 5 values get 20 instead
    // of 62, and 100 values get 8 instead of 3. An empty series keeps the previous step.
    FPas = std::max(std::min(FPas, FPasMax), FPasMin);

    FNombreVisibles = FPasMin > 0 ? FC / FPasMin : n;
    // When the bar is needed, the step has already come down to FPasMin, the step used for this
    // count.
    if (n > FNombreVisibles && FNombreVisibles > 0) {
        FBarreVisible = true;
        const int32_t largeurBarre = 80;
        if (FLegende)
            Barre->setGeometry(width() - k - largeurBarre, LabelLegende->y() + 2, largeurBarre,
                               std::max(LabelLegende->height() - 4, 4));
        else
            Barre->setGeometry(width() - k - largeurBarre, LabelEntete->y() + 2, largeurBarre, 16);
        if (FLegende)
            LabelLegende->resize(std::max(Barre->x() - LabelLegende->x(), 0), LabelLegende->height());
        // Narrowing the range can change the bar's value; with its signals blocked, that does not
        // request another repaint from inside the current one.
        const QSignalBlocker bloque(Barre);
        Barre->setMinimum(0);
        Barre->setMaximum(n - FNombreVisibles);
        Barre->setPageStep(FNombreVisibles);
        Barre->show();
        // Read after the range is set, since the range may have moved the value.
        FPremier = Barre->value();
    } else {
        FBarreVisible = false;
        Barre->hide();
        LabelDefile->hide();
        FPremier = 0;
    }

    if (n == 0)
        return;
    const int32_t vMin = ValeurMin() - 3;
    const int32_t vMax = ValeurMax();
    // Pixels per unit, cut down to a tenth so that the highest point stays inside the plot. Values
    // from 10 to 54 in a height of 187 give 187 / 50 = 3.74, hence 3.7, and a top point at 173.
    // The divisor is at least 6, as ValeurMax is not below ValeurMin here.
    FEchelle = std::trunc(static_cast<double>(FH) / (static_cast<double>(vMax) - vMin + 3) * 10) / 10;
    const int32_t bas = height() - k - FHL;
    LabelPremier->move(LabelPremier->x(),
                       bas - HauteurValeur(Valeur(0)) - LabelPremier->height() / 2 - 5);
    const int32_t finVue = FPremier + FNombreVisibles;
    if (finVue < n) {
        const int32_t v = Valeur(finVue - 1);
        LabelDefile->setText(FListe[finVue - 1]);
        LabelDefile->adjustSize();
        int32_t haut = bas - HauteurValeur(v) - LabelDefile->height() - 3;
        if (haut < LabelEntete->y() + LabelEntete->height())
            haut = LabelEntete->y() + LabelEntete->height() + 20;
        LabelDefile->move(k + LabelPremier->x() + LabelPremier->width() + FPas * FNombreVisibles + 3, haut);
        LabelDefile->show();
        LabelDernier->move(HorsVue, LabelDernier->y());
    } else {
        LabelDefile->hide();
        // Puts the label four pixels to the right of the last point, since FX0 already holds k
        // plus 3 beyond the first label.
        if (dernier)
            LabelDernier->move((n - FPremier - 1) * FPas + k + LabelPremier->x() + LabelPremier->width() + 7,
                               bas - HauteurValeur(Valeur(n - 1)) - LabelDernier->height() / 2 - 5);
    }
}

void TVCLGraphe::paintEvent(QPaintEvent* e)
{
    Disposer();
    TVokCustomPanel::paintEvent(e);
}

void TVCLGraphe::Paint(QPainter& peintre)
{
    TVokCustomPanel::Paint(peintre);
    DessinerAxes(peintre);
    if (!FListe.isEmpty())
        DessinerCourbe(peintre);
}

void TVCLGraphe::DessinerAxes(QPainter& peintre)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setPen(QCouleur(CouleurAxes));
    const int32_t bas = FY0 + FH;
    peintre.drawLine(FX0, bas, FX0, FY0);
    peintre.drawLine(FX0 - 3, FY0 + 5, FX0, FY0);
    peintre.drawLine(FX0 + 3, FY0 + 5, FX0, FY0);
    peintre.drawLine(FX0, bas, FX0 + FC, bas);
    peintre.drawLine(FX0 + FC - 5, bas - 3, FX0 + FC, bas);
    peintre.drawLine(FX0 + FC - 5, bas + 3, FX0 + FC, bas);
    peintre.restore();
}

void TVCLGraphe::DessinerCourbe(QPainter& peintre)
{
    peintre.save();
    const int32_t n = static_cast<int32_t>(FListe.size());
    const int32_t fin = std::min(FPremier + FNombreVisibles, n);
    const QColor courbe = QCouleur(CouleurCourbe);
    const QColor point = QCouleur(CouleurPoint);
    auto disque = [&](QPoint p) {
        peintre.setPen(point);
        peintre.setBrush(point);
        peintre.drawEllipse(p, 2, 2);
    };
    for (int32_t i = FPremier; i < fin; ++i) {
        if (i + 1 < fin) {
            peintre.setPen(courbe);
            peintre.drawLine(Point(i), Point(i + 1));
        }
        // Drawn after the segment that leaves this point, so the disc covers the joint of both
        // segments. It also changes the pen, which is why the loop sets the curve's colour again
        // each time.
        disque(Point(i));
    }
    if (fin <= FPremier)
        disque(Point(0));
    peintre.restore();
}
