/*
 * Carries a skin data pointer through a tree of widgets and spreads the enabled state in the same
 * manner. A control looks upward for the nearest active ancestor, stores what it finds, hands it
 * down to its descendants and then runs its notification. The two helpers differ in where the
 * pointer lives: one keeps it as a field, the other reads and writes it in the control through
 * AccederSkinData. The pointers are only stored here, not freed.
 */
#include "controls/base/QxSkinnable.h"

#include "controls/gfx/SkinData.h"

namespace {

// Visits direct children only; descending is up to f. The child list is walked in place, so f must
// not add or remove children of this control.
template <class F>
void PourChaqueEnfant(QWidget* controle, F&& f)
{
    if (controle == nullptr)
        return;
    for (QObject* o : controle->children())
        if (auto* enfant = qobject_cast<QWidget*>(o))
            f(enfant);
}

void Activer(QWidget* controle, bool actif)
{
    PourChaqueEnfant(controle, [actif](QWidget* enfant) {
        enfant->setEnabled(actif);
        // A control marked IActivation is itself switched, but the descent stops there.
        if (dynamic_cast<IActivation*>(enfant) == nullptr)
            Activer(enfant, actif);
    });
}

} // namespace

// ---- TOutilSkinnable

bool TOutilSkinnable::ChercherSkinDataParent(QWidget* controle, TQxbsSkinData*& skin)
{
    skin = nullptr;
    // The walk starts at the parent, so the control's own skin is not considered.
    for (QWidget* p = controle != nullptr ? controle->parentWidget() : nullptr; p != nullptr; p = p->parentWidget())
        if (auto* s = dynamic_cast<ISkinnable*>(p); s != nullptr && s->EstActif()) {
            skin = s->QxSkinData();
            return true;
        }
    return false;
}

bool TOutilSkinnable::ChercherSkinData(QWidget* controle, TQxbsSkinData*& skin)
{
    if (auto* s = dynamic_cast<ISkinnable*>(controle); s != nullptr && s->EstActif()) {
        skin = s->QxSkinData();
        return true;
    }
    return ChercherSkinDataParent(controle, skin);
}

void TOutilSkinnable::PropagerSkinData(QWidget* controle, TQxbsSkinData* skin)
{
    PourChaqueEnfant(controle, [skin](QWidget* enfant) {
        if (auto* s = dynamic_cast<ISkinnable*>(enfant)) {
            // An active child keeps its skin, unless the skin is being cleared. The helpers' own
            // SetQxSkinData continues the descent below a skinnable child.
            if (!s->EstActif() || skin == nullptr)
                s->SetQxSkinData(skin);
        } else {
            PropagerSkinData(enfant, skin);
        }
    });
}

// ---- TQxCustomSkinnable

void TQxCustomSkinnable::SetQxSkinData(TQxbsSkinData* skin)
{
    // An unchanged skin ends here, which also means no descent and no notification.
    if (skin == FSkinData)
        return;
    // Stored before the descent, so a descendant that searches upward from its notification
    // already finds this control active. The control's own notification comes last, and not for a
    // null skin.
    FSkinData = skin;
    TOutilSkinnable::PropagerSkinData(FControle, skin);
    if (skin != nullptr && FNotificationSkin)
        FNotificationSkin(skin);
}

bool TQxCustomSkinnable::ChercherSkinData()
{
    TQxbsSkinData* skin = nullptr;
    if (!TOutilSkinnable::ChercherSkinDataParent(FControle, skin))
        return false;
    SetQxSkinData(skin);
    return true;
}

void TQxCustomSkinnable::VerifierSkinData()
{
    // Searches only when there is no skin yet, whereas ChercherSkinData replaces a present one.
    if (!EstActif())
        ChercherSkinData();
}

void TQxCustomSkinnable::OublierSkinData(bool notifier)
{
    if (notifier)
        SetQxSkinData(nullptr);
    else
        FSkinData = nullptr;
}

// ---- Controls that keep their skin data themselves

void AccederSkinData(bool ecrire, QWidget* controle, bool propager, TQxbsSkinData*& skin)
{
    // The cast gives null for a null control as well as for one without the interface: a read then
    // answers null and a write does nothing.
    auto* cible = dynamic_cast<IControleSkinne*>(controle);
    if (cible == nullptr) {
        if (!ecrire)
            skin = nullptr;
        return;
    }
    if (!ecrire) {
        skin = cible->SkinDataControle();
        return;
    }
    if (cible->SkinDataControle() == skin)
        return;
    cible->FixerSkinDataControle(skin);
    if (propager && skin != nullptr)
        TOutilSkinnable::PropagerSkinData(controle, skin);
}

TQxbsSkinData* TQxBSCustomSkinnable::QxSkinData() const
{
    TQxbsSkinData* skin = nullptr;
    AccederSkinData(false, FControle, false, skin);
    return skin;
}

void TQxBSCustomSkinnable::SetQxSkinData(TQxbsSkinData* skin)
{
    AccederSkinData(true, FControle, true, skin);
    // Runs even when the skin was already the same, unlike in TQxCustomSkinnable.
    if (skin != nullptr && FNotificationSkin)
        FNotificationSkin(skin);
}

bool TQxBSCustomSkinnable::ChercherSkinData()
{
    TQxbsSkinData* skin = nullptr;
    if (!TOutilSkinnable::ChercherSkinDataParent(FControle, skin))
        return false;
    SetQxSkinData(skin);
    return true;
}

void TQxBSCustomSkinnable::VerifierSkinData()
{
    if (!EstActif())
        ChercherSkinData();
}

void TQxBSCustomSkinnable::OublierSkinData(bool notifier)
{
    TQxbsSkinData* aucun = nullptr;
    if (notifier)
        SetQxSkinData(nullptr);
    else
        AccederSkinData(true, FControle, false, aucun);
}

// ---- TQxTransmetteurActivation

void TQxTransmetteurActivation::Transmettre(bool actif)
{
    if (FControle == nullptr)
        return;
    // Only the descendants are switched; the control's own enabled state stays as it is. The
    // notification follows, on activation only.
    Activer(FControle, actif);
    if (actif && FNotificationActivation)
        FNotificationActivation(FControle);
    FControle->update();
}

int32_t CopierPoliceSkin(QWidget& controle, TQxbsSkinData& skin, int32_t genre)
{
    // genre must be a kind for which the skin has a font, as the result is read at once.
    const TPoliceSkin* source = skin.Police(genre);
    QFont police = controle.font();
    if (police.family() != source->Police.family())
        police.setFamily(source->Police.family());
    if (police.pointSize() != source->Police.pointSize())
        police.setPointSize(source->Police.pointSize());
    if (police.bold() != source->Police.bold())
        police.setBold(source->Police.bold());
    if (police.italic() != source->Police.italic())
        police.setItalic(source->Police.italic());
    if (police.underline() != source->Police.underline())
        police.setUnderline(source->Police.underline());
    if (police.strikeOut() != source->Police.strikeOut())
        police.setStrikeOut(source->Police.strikeOut());
    // Setting an equal font is skipped, which spares the control a needless font change.
    if (police != controle.font())
        controle.setFont(police);
    return source->Couleur;
}

