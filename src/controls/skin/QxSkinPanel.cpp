/*
 * Gives panels their skin: a container that takes the skin's panel colour and can pass its enabled
 * state on, a framed panel whose mask follows its skin and size, and a variant with its own font
 * and edit rectangle. Both paint paths check the skin data before drawing, and the container also
 * checks it when its parent changes.
 */
#include "controls/skin/QxSkinPanel.h"

#include "controls/gfx/RegionArrondie.h"
#include "controls/gfx/SkinData.h"
#include "controls/skin/PeintreSkin.h"

#include <QtGui/QPainter>

// ---- TQxSkinPanel

TQxSkinPanel::TQxSkinPanel(QWidget* parent)
    : TVokCustomPanel(parent),
      TSkinnableDelegue<TQxCustomSkinnable>(this, [this](TQxbsSkinData* skin) { AppliquerSkinData(skin); }),
      FRelaisActivation(std::make_unique<TQxTransmetteurActivation>(this))
{
}

TQxSkinPanel::~TQxSkinPanel() = default;

TNotifyEventQt TQxSkinPanel::SurActivation() const
{
    // No handler gives an empty result, which the caller can test; a sender that is not a widget
    // reaches the handler as null.
    if (!FRelaisActivation || !FRelaisActivation->NotificationActivation())
        return {};
    auto notification = FRelaisActivation->NotificationActivation();
    return [notification](QObject* sender) { notification(qobject_cast<QWidget*>(sender)); };
}

void TQxSkinPanel::SetSurActivation(TNotifyEventQt e)
{
    if (!FRelaisActivation)
        return;
    // An empty handler is passed on as empty: wrapped in the lambda it would count as set, and
    // SurActivation would no longer report that there is none.
    if (!e)
        FRelaisActivation->SetNotificationActivation({});
    else
        FRelaisActivation->SetNotificationActivation([e = std::move(e)](QWidget* panneau) { e(panneau); });
}

void TQxSkinPanel::AppliquerSkinData(TQxbsSkinData* skin)
{
    // Null skin data keeps the present colour, but OnPostInitSkinData is still called, so its
    // handler must accept null.
    if (skin != nullptr)
        SetColor(AspectSkin(*skin, TGenreSkin::Panel).Couleur(TPartieSkin::Fond));
    if (OnPostInitSkinData)
        OnPostInitSkinData(skin);
}

void TQxSkinPanel::paintEvent(QPaintEvent* e)
{
    // A panel shown before its window was skinned takes the skin of its parents on its first painting.
    FSkin.VerifierSkinData();
    TVokCustomPanel::paintEvent(e);
    if (OnPaint)
        OnPaint(this);
}

void TQxSkinPanel::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        // Without the management of activation the children keep their own state (Qt greys them all the same).
        if (FGestionActivation && FRelaisActivation)
            FRelaisActivation->Transmettre(isEnabled());
        update();
        // This change goes straight to QWidget and does not pass through
        // TVokCustomPanel::changeEvent.
        QWidget::changeEvent(e);
        return;
    }
    TVokCustomPanel::changeEvent(e);
}

bool TQxSkinPanel::event(QEvent* e)
{
    // While the panel is loading the check is left to the first painting.
    if (e->type() == QEvent::ParentChange && !EnChargement())
        FSkin.VerifierSkinData();
    return TVokCustomPanel::event(e);
}

// ---- TQxbsSkinPanel

TQxbsSkinPanel::TQxbsSkinPanel(QWidget* parent) : TRegionSkinnee(parent)
{
    resize(width(), 17);
}

// Called through the base at each resize and whenever the skin data is set. The mask has to be
// cleared without skin, or the one cut for an earlier skin would stay.
void TQxbsSkinPanel::AppliquerRegion()
{
    // Unskinned, the panel keeps its plain rectangle.
    if (SkinDataControle() == nullptr)
        clearMask();
    else
        setMask(RegionCoinsCoupes(size(), 0));
}

void TQxbsSkinPanel::paintEvent(QPaintEvent* e)
{
    FSkin.VerifierSkinData();
    TVokCustomPanel::paintEvent(e);
}

// ---- TQxbsSkinPanelEdit

TQxbsSkinPanelEdit::TQxbsSkinPanelEdit(QWidget* parent) : TQxbsSkinPanel(parent)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    setFont(police);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

void TQxbsSkinPanelEdit::ZoneEdition(int32_t style, QRect& rect) const
{
    // The incoming rectangle is overwritten. For a panel of 100 by 17, style 0 gives 98 by 15 at
    // (2, 2) and style 1 gives 97 by 16 at (2, 1).
    rect = this->rect();
    if (style == 0)
        rect.adjust(2, 2, 0, 0);
    else if (style == 1)
        rect.adjust(2, 1, -1, 0);
}
