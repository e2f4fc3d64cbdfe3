/*
 * Places aligned children inside a panel, paints the panel and builds frames in two steps. A
 * child's alignment is kept on the child itself; FixerAlignement stores it and sends the parent a
 * LayoutRequest, which TVokCustomPanel::event turns into a new placement by AlignerEnfants.
 * Resizing, a frame change and the removal or polishing of a child lead to the same placement.
 * Painting goes through Paint.
 */
#include "controls/base/VclPanel.h"

#include <QtCore/QVariant>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* ProprieteAlign = "vokAlign";

} // namespace

// The property is stored first because sendEvent runs the parent's handler before returning: a
// TVokCustomPanel has already realigned its children when this call ends. Without a parent only
// the value is kept.
void FixerAlignement(QWidget* controle, TAlign align)
{
    controle->setProperty(ProprieteAlign, static_cast<int>(align));
    if (QWidget* parent = controle->parentWidget()) {
        QEvent demande(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(parent, &demande);
    }
}

TAlign Alignement(const QWidget* controle)
{
    const QVariant v = controle->property(ProprieteAlign);
    return v.isValid() ? static_cast<TAlign>(v.toInt()) : TAlign::alNone;
}

void AlignerEnfants(QWidget* parent, QRect zone)
{
    std::vector<QWidget*> parAlign[6];
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // isHidden, not isVisible: a panel not yet shown must still place the children that will
        // appear with it.
        if (!w || w->isWindow() || w->isHidden())
            continue;
        const TAlign a = Alignement(w);
        if (a != TAlign::alNone)
            parAlign[static_cast<int>(a)].push_back(w);
    }
    // Children are ordered by where they stand now, nearest to their side first, so a new pass
    // keeps the order of the last one; the stable sort leaves equal positions in child-list order.
    auto trier = [](std::vector<QWidget*>& v, auto cle) {
        std::stable_sort(v.begin(), v.end(), [&](QWidget* a, QWidget* b) { return cle(a) < cle(b); });
    };
    trier(parAlign[int(TAlign::alTop)], [](QWidget* w) { return w->y(); });
    trier(parAlign[int(TAlign::alBottom)], [](QWidget* w) { return -(w->y() + w->height()); });
    trier(parAlign[int(TAlign::alLeft)], [](QWidget* w) { return w->x(); });
    trier(parAlign[int(TAlign::alRight)], [](QWidget* w) { return -(w->x() + w->width()); });
    // d and b are exclusive edges, unlike QRect::right() and bottom(). For a zone at 1,1 of 183 ×
    // 39, d is 184 and b is 40; a top child 10 high moves h to 11, a bottom one 8 high moves b to
    // 32, and 21 is left for the sides.
    int g = zone.left(), h = zone.top(), d = zone.left() + zone.width(), b = zone.top() + zone.height();
    for (QWidget* w : parAlign[int(TAlign::alTop)]) {
        w->setGeometry(g, h, std::max(d - g, 0), w->height());
        h += w->height();
    }
    for (QWidget* w : parAlign[int(TAlign::alBottom)]) {
        b -= w->height();
        w->setGeometry(g, b, std::max(d - g, 0), w->height());
    }
    // The sides get only the height left between top and bottom; max holds it at 0 when those
    // already take more than the zone.
    for (QWidget* w : parAlign[int(TAlign::alLeft)]) {
        w->setGeometry(g, h, w->width(), std::max(b - h, 0));
        g += w->width();
    }
    for (QWidget* w : parAlign[int(TAlign::alRight)]) {
        d -= w->width();
        w->setGeometry(d, h, w->width(), std::max(b - h, 0));
    }
    // Several client children each get the whole remaining rectangle and so overlap.
    for (QWidget* w : parAlign[int(TAlign::alClient)])
        w->setGeometry(g, h, std::max(d - g, 0), std::max(b - h, 0));
}

TVokCustomPanel::TVokCustomPanel(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background before painting, so Paint, and any override of it, must
    // cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(185, 41);
    RecalculerCadre();
}

void TVokCustomPanel::RecalculerCadre()
{
    // A bevel counts as soon as it is not bvNone, bvSpace included. With a border of 3, two bevels
    // of width 2 and bsSingle: 3 + 2 + 2 + 1 = 8.
    FEpaisseurCadre = FBorderWidth + (FBevelInner != TBevelCut::bvNone ? FBevelWidth : 0) +
                      (FBevelOuter != TBevelCut::bvNone ? FBevelWidth : 0) +
                      (FBorderStyle == TBorderStyle::bsSingle ? 1 : 0);
}

QRect TVokCustomPanel::ZoneAlignement() const
{
    // The single border is not counted: SetBorderStyle has put it in the contents margins, which
    // contentsRect() already leaves out. The other terms must stay in step with RecalculerCadre.
    const int retrait = FBorderWidth + (FBevelInner != TBevelCut::bvNone ? FBevelWidth : 0) +
                        (FBevelOuter != TBevelCut::bvNone ? FBevelWidth : 0);
    return contentsRect().adjusted(retrait, retrait, -retrait, -retrait);
}

void TVokCustomPanel::AlignerControles()
{
    AlignerEnfants(this, ZoneAlignement());
}

void TVokCustomPanel::FinChargement()
{
    // Loading calls nest; an extra end is ignored, since a negative count would swallow the next
    // DebutChargement.
    if (FChargement > 0)
        --FChargement;
}

#define VOK_SETTER_COULEUR(nom, champ)                                                                                \
    void TVokCustomPanel::nom(TColor c)                                                                               \
    {                                                                                                                  \
        if (champ != c) {                                                                                              \
            champ = c;                                                                                                 \
            update();                                                                                                  \
        }                                                                                                              \
    }
VOK_SETTER_COULEUR(SetDisabledColor, FDisabledColor)
VOK_SETTER_COULEUR(SetColor, FColor)
VOK_SETTER_COULEUR(SetBevelInnerLightColor, FBevelInnerLightColor)
VOK_SETTER_COULEUR(SetBevelInnerShadowColor, FBevelInnerShadowColor)
VOK_SETTER_COULEUR(SetBevelOuterLightColor, FBevelOuterLightColor)
VOK_SETTER_COULEUR(SetBevelOuterShadowColor, FBevelOuterShadowColor)
#undef VOK_SETTER_COULEUR

void TVokCustomPanel::SetAlignment(TAlignment a)
{
    if (FAlignment != a) {
        FAlignment = a;
        update();
    }
}

void TVokCustomPanel::SetEperluettesLitterales(bool e)
{
    if (FEperluettesLitterales != e) {
        FEperluettesLitterales = e;
        update();
    }
}

void TVokCustomPanel::SetCaption(const QString& c)
{
    if (FCaption != c) {
        FCaption = c;
        update();
    }
}

// A change of the frame moves the aligned children.
#define VOK_SETTER_CADRE(nom, type, champ)                                                                            \
    void TVokCustomPanel::nom(type v)                                                                                 \
    {                                                                                                                  \
        if (champ != v) {                                                                                              \
            champ = v;                                                                                                 \
            RecalculerCadre();                                                                                         \
            AlignerControles();                                                                                        \
            update();                                                                                                  \
        }                                                                                                              \
    }
VOK_SETTER_CADRE(SetBevelInner, TBevelCut, FBevelInner)
VOK_SETTER_CADRE(SetBevelOuter, TBevelCut, FBevelOuter)
VOK_SETTER_CADRE(SetBevelWidth, int32_t, FBevelWidth)
VOK_SETTER_CADRE(SetBorderWidth, int32_t, FBorderWidth)
#undef VOK_SETTER_CADRE

void TVokCustomPanel::SetBorderStyle(TBorderStyle b)
{
    if (FBorderStyle != b) {
        FBorderStyle = b;
        const int m = b == TBorderStyle::bsSingle ? 1 : 0;
        // Margins first: ZoneAlignement starts from contentsRect(), so aligning earlier would
        // still use the old border.
        setContentsMargins(m, m, m, m);
        RecalculerCadre();
        AlignerControles();
        update();
    }
}

void TVokCustomPanel::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    Paint(peintre);
}

void TVokCustomPanel::Paint(QPainter& peintre)
{
    if (FBorderStyle == TBorderStyle::bsSingle) {
        peintre.setPen(Qt::black);
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QRect r = contentsRect();
    const QColor couleur = QCouleur(FColor);
    auto biseau = [&](TBevelCut coupe, TColor clair, TColor ombre) {
        if (coupe == TBevelCut::bvNone)
            return;
        // Lowered swaps light and shadow; bvSpace is drawn like bvRaised.
        if (coupe == TBevelCut::bvLowered)
            DessinerCadre3D(peintre, r, QCouleur(ombre), QCouleur(clair), FBevelWidth);
        else
            DessinerCadre3D(peintre, r, QCouleur(clair), QCouleur(ombre), FBevelWidth);
    };
    biseau(FBevelOuter, FBevelOuterLightColor, FBevelOuterShadowColor);
    DessinerCadre3D(peintre, r, couleur, couleur, FBorderWidth);
    biseau(FBevelInner, FBevelInnerLightColor, FBevelInnerShadowColor);
    // clNone as the disabled colour keeps the normal one. Only the inside changes: the border
    // above is drawn in FColor either way.
    const bool couleurNormale = isEnabled() || FDisabledColor == clNone;
    peintre.fillRect(r, couleurNormale ? couleur : QCouleur(FDisabledColor));
    if (FCaption.isEmpty())
        return;
    peintre.setFont(font());
    peintre.setPen(palette().color(QPalette::WindowText));
    const int hauteur = peintre.fontMetrics().height();
    // The system's test: the text's height against the sum of the top and bottom edges.
    if (hauteur < r.top() + r.top() + r.height()) {
        // The sum is twice the middle of r. With r at top 1 and 39 high, a text 15 high starts at
        // (41 - 15) / 2 = 13. A taller text keeps r whole and is centred by AlignVCenter.
        const int haut = (r.top() + r.top() + r.height() - hauteur) / 2;
        r = QRect(r.left(), haut, r.width(), hauteur);
    }
    QString texte = FCaption.left(255);
    int drapeaux = Qt::AlignVCenter | Qt::TextExpandTabs;
    drapeaux |= FAlignment == TAlignment::taLeftJustify    ? Qt::AlignLeft
                : FAlignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                           : Qt::AlignHCenter;
    if (!FEperluettesLitterales)
        drapeaux |= Qt::TextShowMnemonic;
    peintre.drawText(r, drapeaux, texte);
}

void TVokCustomPanel::resizeEvent(QResizeEvent* e)
{
    // Read once, so that both notifications fire or neither does. Qt sends this event after the
    // size has changed: OnPreResize already reads the new size, with the children still at their
    // old places, and OnPostResize finds them realigned.
    const bool notifier = !EnChargement();
    if (notifier && OnPreResize)
        OnPreResize(this);
    QWidget::resizeEvent(e);
    AlignerControles();
    if (notifier && OnPostResize)
        OnPostResize(this);
}

void TVokCustomPanel::changeEvent(QEvent* e)
{
    // Each child takes the panel's own state, as the system sets it, not only Qt's inherited one.
    if (e->type() == QEvent::EnabledChange) {
        const bool actif = isEnabled();
        // Enabling the panel also enables a child that had been disabled on its own, so such a
        // child must be disabled again afterwards.
        for (QObject* o : children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                w->setEnabled(actif);
        update();
    }
    QWidget::changeEvent(e);
}

void TVokCustomPanel::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    // ChildAdded is left out because it can arrive while the child is still being constructed;
    // ChildPolished comes later, on a complete widget.
    if (e->type() == QEvent::ChildRemoved || e->type() == QEvent::ChildPolished)
        AlignerControles();
}

bool TVokCustomPanel::event(QEvent* e)
{
    if (e->type() == QEvent::LayoutRequest) {
        AlignerControles();
        return true;
    }
    return QWidget::event(e);
}

TQxCustomFrame::TQxCustomFrame(QWidget* parent) : QWidget(parent)
{
    resize(320, 240);
}

// The hooks are virtual and would not reach the derived class from the constructor, so Creer calls
// this right after new. The flag is set before them so that a call made from inside a hook returns
// at once.
void TQxCustomFrame::Initialiser()
{
    if (FInitialise)
        return;
    FInitialise = true;
    ConstruireControles();
    ApresConstruction();
}
