/*
 * Builds skinned widgets in three layers: a plain coloured background, a masked outline with
 * inward curves under its header, and a floating tool window. A press on the floating window
 * either starts a system resize or arms a move, which SuivreDeplacement starts once the pointer
 * has travelled far enough. That window refuses the focus when shown and accepts it from the first
 * press until hidden. A filter on the application puts modal dialogs in the top layer while such a
 * window shows.
 */
#include "controls/forms/QxSkinForm.h"

#include "controls/base/ImagesApplication.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/RegionArrondie.h"
#include "controls/gfx/SkinData.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtGui/QPolygon>

#include <algorithm>

namespace {

bool GAffichageEnGris = false;

// A floating sheet stays above the other windows, which would hide a modal dialog opened while it shows: the
// dialog, as it shows (before the window manager maps it), takes the top layer too and opens above the sheet.
class TModalesAuDessusDesFiches : public QObject {
public:
    // Only observes: it returns false on each path, so the dialog still receives its show and hide
    // events.
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || !objet->isWidgetType())
            return false;
        auto* fenetre = static_cast<QWidget*>(objet);
        if (!fenetre->isWindow() || !fenetre->isModal() || fenetre->windowHandle() == nullptr)
            return false;
        if (e->type() == QEvent::Hide) {
            // Closed, the dialog is as it was made.
            fenetre->windowHandle()->setFlag(Qt::WindowStaysOnTopHint,
                                             fenetre->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            return false;
        }
        const QWidgetList fenetres = QApplication::topLevelWidgets();
        // Any window left above the others while it shows: the sheets, and the few tool windows made so.
        const bool ficheDessus = std::any_of(fenetres.begin(), fenetres.end(), [fenetre](QWidget* w) {
            return w != fenetre && !w->isModal() && w->isVisible() &&
                   w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
        // Set on the QWindow because changing a widget's window flags hides it. The widget's own
        // flags stay untouched, and the hide branch reads them to restore the layer.
        if (ficheDessus)
            fenetre->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, true);
        return false;
    }
};

} // namespace

bool AffichageEnGris()
{
    return GAffichageEnGris;
}

// Repaints nothing by itself; widgets take the new state at their next painting.
void FixerAffichageEnGris(bool enGris)
{
    GAffichageEnGris = enGris;
}

// ---- TQxSkinForm

TQxSkinForm::TQxSkinForm(QWidget* parent) : QWidget(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
    setFont(QFont(QStringLiteral("Arial"), 8));
}

TQxSkinForm::~TQxSkinForm()
{
    FSkin.SetNotificationSkin(nullptr);
}

void TQxSkinForm::SetColor(TColor c)
{
    FColor = c;
    update();
}

TColor TQxSkinForm::CouleurDeFond(const TJeuxCouleurs& jeu) const
{
    return jeu.Couleurs[0];
}

// A null skin keeps the current colour and does not call SurSkinApplique.
void TQxSkinForm::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    SetColor(CouleurDeFond(skin->SkinJeuxCouleurs()));
    if (SurSkinApplique)
        SurSkinApplique(skin);
}

void TQxSkinForm::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FColor));
}

// ---- TQxSkinFormRubrique

TQxSkinFormRubrique::TQxSkinFormRubrique(QWidget* parent) : TQxSkinForm(parent)
{
}

TColor TQxSkinFormRubrique::CouleurDeFond(const TJeuxCouleurs& jeu) const
{
    return jeu.Couleurs[1];
}

// The shape is full width down to h - r, steps in by m, then narrows to a body between m + r and W
// - m - r. With r 10, m 5 and W 200, the body covers x from 15 to 184.
QRegion TQxSkinFormRubrique::Forme(int32_t W, int32_t H) const
{
    const int32_t r = RayonRubrique, m = MargeRubrique, h = HauteurBandeau;
    const QPolygon contour({QPoint(0, 0), QPoint(0, h - r), QPoint(m, h - r), QPoint(m, h), QPoint(r + m, h),
                            QPoint(m + r, H - r), QPoint(W - r - m, H - r), QPoint(W - r - m, h), QPoint(W - m, h),
                            QPoint(W - m, h - r), QPoint(W, h - r), QPoint(W, 0)});
    QRegion forme(contour, Qt::WindingFill);
    // The circles are centred on (m, h) and (W - m, h). Cutting them out of the square shoulders
    // leaves a curve that bends inwards from the header to the body.
    forme -= QRegion(m - r, h - r, 2 * r, 2 * r, QRegion::Ellipse);
    forme -= QRegion(W - m - r, h - r, 2 * r, 2 * r, QRegion::Ellipse);
    // The polygon stops at H - r, and this strip with rounded corners overlaps it by r rows to
    // finish the bottom. The - 1 is there because a QRect built from two points includes both. The
    // :: reaches the free function, which the member of the same name hides.
    forme += ::CreerRegion(QRect(QPoint(r + m, H - 2 * r), QPoint(W - r - m - 1, H - 1)), r, TCoinsArrondis(15));
    return forme;
}

void TQxSkinFormRubrique::CreerRegion()
{
    FRegion = Forme(width(), height());
    // The mask also limits mouse input: presses outside the shape go to whatever lies behind. It
    // fits one size only, so resizeEvent builds it again.
    setMask(FRegion);
    update();
}

void TQxSkinFormRubrique::paintEvent(QPaintEvent* e)
{
    TQxSkinForm::paintEvent(e);
    if (!AffichageEnGris())
        return;
    QPainter peintre(this);
    peintre.setClipRegion(CadreRegion(FRegion, 1));
    peintre.fillRect(rect(), Qt::black);
}

void TQxSkinFormRubrique::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    CreerRegion();
}

void TQxSkinFormRubrique::ArmerDeplacement(const QPoint& global)
{
    FDeplacementArme = true;
    FDebutDeplacement = global;
}

// Returns true when the event was used up by the move, false when the caller should handle it as
// usual.
bool TQxSkinFormRubrique::SuivreDeplacement(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick) {
        FDeplacementArme = false;
        return false;
    }
    if (e->type() != QEvent::MouseMove || !FDeplacementArme)
        return false;
    auto* souris = static_cast<QMouseEvent*>(e);
    // The release may have gone to another window; a move without the left button ends the wait
    // instead of dragging later.
    if (!(souris->buttons() & Qt::LeftButton)) {
        FDeplacementArme = false;
        return false;
    }
    // Small movements are swallowed so that a shaky click does not move the window: with a
    // distance of 10, a shift of (4, 5) measures 9 and waits.
    if ((souris->globalPosition().toPoint() - FDebutDeplacement).manhattanLength() < QApplication::startDragDistance())
        return true;
    // Disarmed before the system move, because the window system then holds the pointer and the
    // release may never arrive here.
    FDeplacementArme = false;
    if (windowHandle() != nullptr)
        windowHandle()->startSystemMove();
    return true;
}

// ---- TQxFicheRubrique

TQxFicheRubrique::TQxFicheRubrique(QWidget* parent) : TQxSkinFormRubrique(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // One for the application, made with its first sheet.
    static QPointer<TModalesAuDessusDesFiches> modales;
    // The QPointer becomes null when the application deletes the filter, so a stale pointer is
    // never reused.
    if (modales.isNull()) {
        modales = new TModalesAuDessusDesFiches;
        modales->setParent(qApp);
        qApp->installEventFilter(modales);
    }
}

// The bottom is tested first and wins where the bands meet on a very low sheet. An empty result
// means the press moves the window.
Qt::Edges TQxFicheRubrique::BordRedimensionnement(const QPoint& point) const
{
    if (FPoignee.contains(point) || point.y() >= height() - BandeBasse)
        return Qt::BottomEdge;
    if (point.y() < BandeHaute)
        return Qt::TopEdge;
    return {};
}

void TQxFicheRubrique::PlacerPoignee()
{
    const QImage poignee = ImageRessource("AgrandissementFicheCours");
    const QSize taille = poignee.isNull() ? QSize(24, 6) : poignee.size();
    // Centred, 2 above the bottom: with the 24 by 6 fallback, a sheet of 300 by 200 gives (138,
    // 192). The rectangle holds only for the size it was computed from.
    FPoignee = QRect((width() - taille.width()) / 2, height() - taille.height() - 2, taille.width(), taille.height());
}

void TQxFicheRubrique::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    TQxSkinFormRubrique::keyPressEvent(e);
}

void TQxFicheRubrique::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || windowHandle() == nullptr)
        return TQxSkinFormRubrique::mousePressEvent(e);
    // Only the height changes; elsewhere the body moves the window.
    if (const Qt::Edges bord = BordRedimensionnement(e->position().toPoint()); bord != Qt::Edges()) {
        windowHandle()->startSystemResize(bord);
        return;
    }
    ArmerDeplacement(e->globalPosition().toPoint());
}

void TQxFicheRubrique::mouseReleaseEvent(QMouseEvent* e)
{
    // Disarms a move that never started; the base class still gets the release.
    SuivreDeplacement(e);
    TQxSkinFormRubrique::mouseReleaseEvent(e);
}

void TQxFicheRubrique::mouseMoveEvent(QMouseEvent* e)
{
    if (SuivreDeplacement(e))
        return;
    setCursor(BordRedimensionnement(e->position().toPoint()) != Qt::Edges() ? Qt::SizeVerCursor : Qt::ArrowCursor);
    TQxSkinFormRubrique::mouseMoveEvent(e);
}

bool TQxFicheRubrique::eventFilter(QObject* objet, QEvent* e)
{
    // A press anywhere on the sheet makes it the active window, so that Escape reaches it. The window manager
    // would focus a window that accepts the focus as it shows: it accepts it from that press until hidden.
    if (QWindow* fenetre = windowHandle(); fenetre != nullptr && objet == fenetre) {
        if (e->type() == QEvent::MouseButtonPress && !isActiveWindow()) {
            fenetre->setFlag(Qt::WindowDoesNotAcceptFocus, false);
            activateWindow();
        }
        return false;
    }
    // Any other object given this filter becomes a drag handle: its left presses are consumed, so
    // a control that needs clicks must not have it. The type is tested before the cast.
    if (e->type() == QEvent::MouseButtonPress && objet != this && windowHandle() != nullptr &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        ArmerDeplacement(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return true;
    }
    if (objet != this && SuivreDeplacement(e))
        return true;
    return TQxSkinFormRubrique::eventFilter(objet, e);
}

void TQxFicheRubrique::showEvent(QShowEvent* e)
{
    if (QWindow* fenetre = windowHandle()) {
        // Set at each show, since an earlier press may have allowed the focus. Installing the same
        // filter again does not make it run twice.
        fenetre->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        fenetre->installEventFilter(this);
    }
    TQxSkinFormRubrique::showEvent(e);
}

void TQxFicheRubrique::hideEvent(QHideEvent* e)
{
    if (QWindow* fenetre = windowHandle())
        fenetre->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    TQxSkinFormRubrique::hideEvent(e);
}

void TQxFicheRubrique::paintEvent(QPaintEvent* e)
{
    // The background comes first, so the handle is drawn over it.
    TQxSkinFormRubrique::paintEvent(e);
    QPainter p(this);
    const QImage poignee = ImageRessource("AgrandissementFicheCours");
    if (!poignee.isNull())
        p.drawImage(FPoignee.topLeft(), poignee);
    else
        for (int32_t i = 0; i < 3; ++i)
            p.fillRect(QRect(FPoignee.left(), FPoignee.top() + 2 * i, FPoignee.width(), 1), QColor(Qt::darkGray));
}
