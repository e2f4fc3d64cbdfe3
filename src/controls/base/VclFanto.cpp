/*
 * Keeps a single floating text window and decides its size, shape and place on screen. A caller
 * creates it with NouveauFantome, sets the public flags and the text, places it with
 * PlacerFantome, and ends with LibererFantome. The flags choose between a plain one-line look,
 * whose width comes from the placement, and multi-line looks that size themselves to the wrapped
 * text. The bubble's shape is rebuilt lazily: a resize or a change of tail side sets RegionAFaire,
 * and the next paint applies the mask.
 */
#include "controls/base/VclFanto.h"

#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/RegionArrondie.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtGui/QScreen>

#include <algorithm>

namespace {

// A QPointer, so it turns null by itself if the window is destroyed elsewhere.
QPointer<TFantome> FantomeUnique;

constexpr int32_t RayonFantomeMax = 16;
constexpr int32_t MargeFantome = 3;

// Right and bottom excluded, as the placement reckons.
int32_t DroiteDe(const QRect& r)
{
    // QRect::right() would be one less: x 0 and width 1024 give 1024 here, against 1023.
    return r.x() + r.width();
}

int32_t BasDe(const QRect& r)
{
    return r.y() + r.height();
}

QRect MoniteurSysteme(const QPoint& point)
{
    // No screen holds a point that lies outside all of them; the primary one then serves, and a
    // fixed size when there is no screen at all.
    QScreen* ecran = QGuiApplication::screenAt(point);
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1024, 768);
}

QRect BureauSysteme()
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->virtualGeometry() : QRect(0, 0, 1024, 768);
}


} // namespace

TEcransFantome& EcransFantome()
{
    // Both functions are empty at first, which makes the placement ask the system's screens.
    static TEcransFantome ecrans;
    return ecrans;
}

// --- The window ----------------------------------------------------------------------------------

TFantome::TFantome() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The window must neither take the activation nor catch the mouse, since it floats beside the
    // pointer during a drag.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    FPolice.setFamily(QStringLiteral("System"));
    FPolice.setPixelSize(13);
    setFont(FPolice);
    resize(132, 23);
}

void TFantome::SetTexte(const QString& texte)
{
    if (texte == FTexte)
        return;
    FTexte = texte;
    // Has no effect in the plain look, where a new text gets its width only at the next placement.
    AjusterTaille();
    update();
}

void TFantome::SetCouleur(TColor couleur)
{
    if (couleur == FCouleur)
        return;
    FCouleur = couleur;
    update();
}

void TFantome::SetCouleurTexte(TColor couleur)
{
    if (couleur == FCouleurTexte)
        return;
    FCouleurTexte = couleur;
    update();
}

void TFantome::SetPolice(const QFont& police)
{
    FPolice = police;
    AjusterTaille();
    update();
}

int32_t TFantome::LargeurTexte() const
{
    return QFontMetrics(FPolice).horizontalAdvance(FTexte);
}

QRect TFantome::RectangleTexte() const
{
    const QFontMetrics mesure(FPolice);
    const int drapeaux = Qt::TextWordWrap | Qt::AlignVCenter |
                         (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    // The text wraps at the window's present width, so the result depends on the size set before.
    // The padding is 6 across and 4 down: a text of 80 x 13 answers 86 x 17, to which the bubble
    // adds 21 and 5 for a window of 107 x 22.
    const QRect r = mesure.boundingRect(QRect(0, 0, std::max(1, width()), 0xFFFF), drapeaux, FTexte);
    return QRect(0, 0, r.width() + 6, r.height() + 4);
}

void TFantome::AjusterTaille()
{
    if (!Clair && !AvecPointe)
        return;
    const QRect r = RectangleTexte();
    const QSize voulue = Bulle ? QSize(r.width() + 21, r.height() + 5) : r.size();
    // paintEvent comes through here too, so an equal size must not cause another resize.
    if (voulue != size())
        resize(voulue);
}

int32_t TFantome::RayonRegion() const
{
    // A window under 16 pixels on one side takes its smaller side instead: 132 x 23 gives 16, 132
    // x 12 gives 12. RegionBulle halves the value.
    if (width() < RayonFantomeMax || height() < RayonFantomeMax)
        return std::min(width(), height());
    return RayonFantomeMax;
}

QRegion TFantome::RegionBulle() const
{
    const int32_t w = width(), h = height();
    // The corner is given as the width of its ellipse.
    const int32_t rayon = RayonRegion() / 2;
    const TCoinsArrondis tous{15};
    if (!AvecPointe)
        return CreerRegion(QRect(0, 0, w + 1, h + 1), rayon, tous);
    // The body leaves room for the tail at the side and below, and the tail is a triangle ending
    // in the window's bottom corner. With a height of 23 the left one has the points (5, 10), (0,
    // 23) and (13, 18).
    if (!PointeADroite) {
        QRegion r = CreerRegion(QRect(5, 0, w + 1 - 5, h - 4), rayon, tous);
        return r + QRegion(QPolygon({QPoint(5, h - 13), QPoint(0, h), QPoint(13, h - 5)}));
    }
    QRegion r = CreerRegion(QRect(0, 0, w - 4, h - 4), rayon, tous);
    return r + QRegion(QPolygon({QPoint(w - 5, h - 13), QPoint(w, h), QPoint(w - 13, h - 5)}));
}

void TFantome::AppliquerRegion()
{
    setMask(RegionBulle());
    RegionAFaire = false;
}

void TFantome::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Only marked here; the mask is built at the next paint, from the size reached by then.
    if (Bulle)
        RegionAFaire = true;
}

void TFantome::paintEvent(QPaintEvent* e)
{
    (void)e;
    // Comes before any drawing, so that the background, the text and the outline all use the final
    // size.
    AjusterTaille();
    QPainter p(this);
    p.fillRect(rect(), QCouleur(FCouleur));
    p.setFont(FPolice);
    const QColor encre = QCouleur(FCouleurTexte);
    p.setPen(encre);
    if (Clair || AvecPointe) {
        const QRect r = RectangleTexte();
        const int drapeaux = Qt::TextWordWrap | Qt::AlignVCenter |
                             (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        if (Bulle) {
            // The text starts 5 pixels further right when the tail is not on the right, as the
            // body of a bubble with a left tail itself begins at 5.
            const QRect zone = r.translated(PointeADroite ? 11 : 16, 0).adjusted(0, 1, 0, 0);
            p.drawText(zone, drapeaux, FTexte);
        } else {
            p.drawText(r.adjusted(3, 1, 0, 0), drapeaux, FTexte);
            // White above and to the left with ink on the other two sides makes the frame look
            // raised; without Clair all four sides are ink.
            const QColor hautGauche = Clair ? QColor(Qt::white) : encre;
            p.setPen(hautGauche);
            p.drawLine(r.left(), r.top(), r.right(), r.top());
            p.drawLine(r.left(), r.top(), r.left(), r.bottom());
            p.setPen(encre);
            p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        }
    } else {
        // A text too long for the window is aligned left, so its beginning stays visible.
        const bool tient = LargeurTexte() + 2 <= width();
        DessinerTexte(p, rect(), FTexte, static_cast<uint16_t>(DT_VCENTER | DT_SINGLELINE | (tient ? DT_CENTER : DT_LEFT)));
        if (!SousLeCurseur) {
            p.setPen(encre);
            // drawRect reaches one pixel past the given width and height, hence the -1.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    if (Bulle) {
        if (RegionAFaire)
            AppliquerRegion();
        // The outline is taken from a region computed afresh, so it follows the same edge as the
        // mask.
        const QRegion cadre = CadreRegion(RegionBulle(), 1);
        for (const QRect& r : cadre)
            p.fillRect(r, Qt::black);
    }
}

// --- Routines ------------------------------------------------------------------------------------

QFont PoliceSimple(QFont police)
{
    // The font is a copy; the caller's stays unchanged.
    police.setBold(false);
    police.setItalic(false);
    police.setUnderline(false);
    police.setStrikeOut(false);
    return police;
}

TFantome* NouveauFantome()
{
    LibererFantome(); // one at most
    // The window has no parent, so LibererFantome is what frees it. A pointer kept from an earlier
    // call is no longer valid after this one.
    FantomeUnique = new TFantome;
    return FantomeUnique.data();
}

TFantome* Fantome()
{
    return FantomeUnique.data();
}

void PlacerFantome(const QPoint& point, bool forcer)
{
    TFantome* f = Fantome();
    if (f == nullptr)
        return;
    const TEcransFantome& ecrans = EcransFantome();
    QPoint p = point;
    int32_t gauche = 0, haut = 0, largeur = 0;
    const int32_t hauteur = f->height();
    // The raise that keeps the window clear of the pointer: a height of 23 gives 17.
    const int32_t a = hauteur * 3 / 4;
    if (f->Bulle) {
        // The monitor is chosen by the point as given, before the shift for the tail.
        const QRect m = ecrans.Moniteur ? ecrans.Moniteur(point) : MoniteurSysteme(point);
        if (f->AvecPointe)
            p.ry() += 5;
        largeur = f->LargeurTexte() + 26;
        // With forcer the right edge is not applied here, because the flip below needs to see the
        // overflow.
        if (p.x() < m.x())
            gauche = m.x() + MargeFantome;
        else if (p.x() > DroiteDe(m) - largeur - MargeFantome && !forcer)
            gauche = DroiteDe(m) - largeur - MargeFantome;
        else
            gauche = p.x();
        if (f->SousLeCurseur) {
            if (p.y() < m.y())
                haut = m.y() + MargeFantome;
            else if (p.y() > BasDe(m) - hauteur - MargeFantome)
                haut = BasDe(m) - hauteur - MargeFantome;
            else
                haut = p.y();
        } else if (p.y() - m.y() < a) {
            haut = m.y();
        } else if (p.y() > BasDe(m) - hauteur - a) {
            haut = BasDe(m) - hauteur - a;
        } else {
            haut = p.y() - a;
        }
        if (forcer) {
            // On a monitor 1024 wide at x 0, a bubble of 126 at x 950 would end at 1076, past
            // 1021, so it moves to 824 and its right end meets the point.
            const bool aDroite = gauche + largeur > DroiteDe(m) - MargeFantome;
            if (aDroite)
                gauche -= largeur;
            if (aDroite != f->PointeADroite) {
                f->PointeADroite = aDroite;
                // The size may stay the same, in which case no resize event would mark the region.
                f->RegionAFaire = true; // the tail changes side
            }
            gauche = std::max(gauche, m.x() + MargeFantome);
            // The top limit is applied last, so it wins when the bubble is taller than the
            // monitor.
            haut = std::min(haut, BasDe(m) - MargeFantome - hauteur);
            haut = std::max(haut, m.y() + MargeFantome);
        }
    } else {
        // Outside the bubble look the limits are those of the whole desktop, so the window may lie
        // across two monitors.
        const QRect b = ecrans.Bureau ? ecrans.Bureau() : BureauSysteme();
        largeur = f->LargeurTexte() + 10;
        if (p.x() < b.x())
            gauche = b.x() + MargeFantome;
        else if (p.x() > DroiteDe(b) - largeur - MargeFantome)
            gauche = DroiteDe(b) - largeur - MargeFantome;
        else
            gauche = p.x() + MargeFantome;
        if (f->SousLeCurseur) {
            if (p.y() < b.y())
                haut = b.y() + MargeFantome;
            else if (p.y() > BasDe(b) - hauteur - MargeFantome)
                haut = BasDe(b) - hauteur - MargeFantome;
            else
                haut = p.y() + MargeFantome;
        } else if (p.y() - b.y() < a) {
            haut = b.y();
        } else if (p.y() > BasDe(b) - hauteur - a) {
            haut = BasDe(b) - hauteur - a;
        } else {
            haut = p.y() - a;
        }
        if (forcer) {
            // The left and top limits come after the right and bottom ones, so a window too large
            // for the desktop still shows its beginning.
            gauche = std::min(gauche, DroiteDe(b) - MargeFantome - largeur);
            gauche = std::max(gauche, b.x() + MargeFantome);
            haut = std::min(haut, BasDe(b) - MargeFantome - hauteur);
            haut = std::max(haut, b.y() + MargeFantome);
        }
    }
    // The one-line width must be set first, as the multi-line looks wrap at the present width;
    // AjusterTaille then fits the size and leaves the position alone.
    f->setGeometry(gauche, haut, largeur, hauteur);
    f->AjusterTaille();
    f->update();
}

void PlacerFantomeSurCible(const QPoint& point, const QPoint& pointClient, int32_t largeur, int32_t hauteur)
{
    PlacerFantome(point, false);
    TFantome* f = Fantome();
    if (f == nullptr)
        return;
    // The far edges are outside: with a width of 100, x 99 is over the target and x 100 is not.
    const bool dedans = QRect(0, 0, largeur, hauteur).contains(pointClient);
    f->SetCouleur(dedans ? clYellow : clRed);
    f->SetCouleurTexte(dedans ? clBlack : clWhite);
}

void LibererFantome()
{
    TFantome* f = FantomeUnique.data();
    if (f == nullptr)
        return;
    // Cleared before hiding, so code that runs during the hide or the deletion gets null from
    // Fantome.
    FantomeUnique = nullptr;
    f->hide();
    delete f;
}
