/*
 * Checks how skin data and the enabled state travel down a widget tree. Two small classes forward
 * ISkinnable to a helper: in one the helper stores the pointer, in the other the control does.
 * Setting data on a widget hands it to descendants without their own, passing through plain
 * widgets; widgets created later have to look upwards for it. Only pointers are kept, so the tests
 * declare the skins before the widgets that refer to them.
 */
#include "controls/base/QxSkinnable.h"
#include "controls/gfx/SkinData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An in-house skinned panel: the helper keeps the data.
class PanneauSkinne : public QWidget, public ISkinnable {
public:
    explicit PanneauSkinne(QWidget* parent = nullptr) : QWidget(parent), Aide(this)
    {
        // The lambda uses Notifications, which is declared after Aide; installing it in the
        // constructor body ensures that both members exist by then. A later SetNotificationSkin on
        // the panel replaces this recorder.
        Aide.SetNotificationSkin([this](TQxbsSkinData* s) { Notifications.push_back(s); });
    }
    TQxbsSkinData* QxSkinData() const override { return Aide.QxSkinData(); }
    void SetQxSkinData(TQxbsSkinData* skin) override { Aide.SetQxSkinData(skin); }
    bool EstActif() const override { return Aide.EstActif(); }
    const TNotificationSkin& NotificationSkin() const override { return Aide.NotificationSkin(); }
    void SetNotificationSkin(TNotificationSkin n) override { Aide.SetNotificationSkin(std::move(n)); }
    bool UseSkinFont() const override { return Aide.UseSkinFont(); }
    void SetUseSkinFont(bool u) override { Aide.SetUseSkinFont(u); }
    void OublierSkinData(bool notifier) override { Aide.OublierSkinData(notifier); }

    TQxCustomSkinnable Aide;
    std::vector<TQxbsSkinData*> Notifications;
};

// A skinned control that holds the data itself.
class ControleSkinne : public QWidget, public ISkinnable, public IControleSkinne {
public:
    explicit ControleSkinne(QWidget* parent = nullptr) : QWidget(parent), Aide(this) {}
    TQxbsSkinData* SkinDataControle() const override { return Donnee; }
    // The helper reaches Donnee through this pair of methods: SetQxSkinData goes to Aide, which
    // comes back here to store the pointer.
    void FixerSkinDataControle(TQxbsSkinData* skin) override { Donnee = skin; }
    TQxbsSkinData* QxSkinData() const override { return Aide.QxSkinData(); }
    void SetQxSkinData(TQxbsSkinData* skin) override { Aide.SetQxSkinData(skin); }
    bool EstActif() const override { return Aide.EstActif(); }
    const TNotificationSkin& NotificationSkin() const override { return Aide.NotificationSkin(); }
    void SetNotificationSkin(TNotificationSkin n) override { Aide.SetNotificationSkin(std::move(n)); }
    bool UseSkinFont() const override { return Aide.UseSkinFont(); }
    void SetUseSkinFont(bool u) override { Aide.SetUseSkinFont(u); }
    void OublierSkinData(bool notifier) override { Aide.OublierSkinData(notifier); }

    // Declared before Aide, so it is already null when Aide is built from `this`.
    TQxbsSkinData* Donnee = nullptr;
    TQxBSCustomSkinnable Aide;
};

// Adds no behaviour of its own. Implementing IActivation is what makes the relay leave its
// children alone.
class Bandeau : public QWidget, public IActivation {
public:
    using QWidget::QWidget;
};

TEST(Skinnable, FormDataReachesDescendantsWithoutTheirOwn)
{
    TQxbsSkinData skinFiche, skinPropre;
    PanneauSkinne fiche;
    // A plain QWidget without ISkinnable; the data must pass through it to reach petitEnfant.
    auto* sansInterface = new QWidget(&fiche);
    auto* petitEnfant = new PanneauSkinne(sansInterface);
    auto* enfant = new PanneauSkinne(&fiche);
    auto* sousEnfant = new PanneauSkinne(enfant);
    auto* controle = new ControleSkinne(&fiche);
    enfant->SetQxSkinData(&skinPropre);
    EXPECT_EQ(sousEnfant->QxSkinData(), &skinPropre);

    fiche.SetQxSkinData(&skinFiche);
    EXPECT_EQ(petitEnfant->QxSkinData(), &skinFiche);
    // The form's data stops at a widget that has its own, and so does not reach sousEnfant below
    // it either.
    EXPECT_EQ(enfant->QxSkinData(), &skinPropre);
    EXPECT_EQ(sousEnfant->QxSkinData(), &skinPropre);
    EXPECT_EQ(controle->Donnee, &skinFiche);
    EXPECT_EQ(fiche.Notifications, (std::vector<TQxbsSkinData*>{&skinFiche}));
    EXPECT_EQ(petitEnfant->Notifications, (std::vector<TQxbsSkinData*>{&skinFiche}));

    // A control created later looks up its parents.
    auto* tardif = new PanneauSkinne(sansInterface);
    // Being created under a skinned form is not enough: the panel stays without data until
    // VerifierSkinData looks for it.
    EXPECT_FALSE(tardif->EstActif());
    tardif->Aide.VerifierSkinData();
    EXPECT_EQ(tardif->QxSkinData(), &skinFiche);
    TQxbsSkinData* trouve = nullptr;
    EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(sansInterface, trouve));
    EXPECT_EQ(trouve, &skinFiche);

    // Forgetting with notification clears every descendant, its own data included.
    fiche.OublierSkinData(true);
    // enfant and sousEnfant held skinPropre, not the form's skin, and are cleared all the same.
    for (PanneauSkinne* p : {&fiche, petitEnfant, enfant, sousEnfant, tardif})
        EXPECT_EQ(p->QxSkinData(), nullptr);
    EXPECT_EQ(controle->Donnee, nullptr);
    // `trouve` still holds skinFiche from the earlier search, so the null checked next shows that
    // a failed search resets the output.
    EXPECT_FALSE(TOutilSkinnable::ChercherSkinDataParent(petitEnfant, trouve));
    EXPECT_EQ(trouve, nullptr);

    // Without notification, only the reference goes.
    fiche.SetQxSkinData(&skinFiche);
    fiche.OublierSkinData(false);
    EXPECT_EQ(fiche.QxSkinData(), nullptr);
    // After a silent forgetting, descendants still point to the skin; it must stay alive as long
    // as they do.
    EXPECT_EQ(petitEnfant->QxSkinData(), &skinFiche);
}

TEST(Skinnable, ControlKeepingItsDataPassesItDownOnlyWhenItChanges)
{
    TQxbsSkinData skin;
    ControleSkinne controle;
    auto* enfant = new PanneauSkinne(&controle);
    int notifications = 0;
    controle.SetNotificationSkin([&](TQxbsSkinData*) { ++notifications; });
    controle.SetQxSkinData(&skin);
    EXPECT_EQ(controle.Donnee, &skin);
    EXPECT_EQ(enfant->QxSkinData(), &skin);
    EXPECT_EQ(notifications, 1);
    // Forgotten without notification: the children keep theirs.
    controle.OublierSkinData(false);
    EXPECT_EQ(controle.Donnee, nullptr);
    EXPECT_EQ(enfant->QxSkinData(), &skin);
    EXPECT_TRUE(controle.UseSkinFont());
}

TEST(Skinnable, ActivationRelayStopsUnderControlsThatManageTheirOwn)
{
    QWidget fiche;
    auto* panneau = new QWidget(&fiche);
    auto* champ = new QWidget(panneau);
    auto* bandeau = new Bandeau(&fiche);
    auto* bouton = new QWidget(bandeau);
    // Disabled by its own call, so Qt does not enable it again along with its parent. It would
    // come back only if the relay called it directly, which makes it the witness for the last
    // check.
    bouton->setEnabled(false);
    TQxTransmetteurActivation relais(&fiche);
    QWidget* notifie = nullptr;
    relais.SetNotificationActivation([&](QWidget* c) { notifie = c; });

    relais.Transmettre(false);
    EXPECT_FALSE(panneau->isEnabled());
    EXPECT_FALSE(champ->isEnabled());
    EXPECT_FALSE(bandeau->isEnabled());
    // Disabling does not notify; the callback runs on enabling only, and gets the relay's root
    // widget rather than each child.
    EXPECT_EQ(notifie, nullptr);

    relais.Transmettre(true);
    EXPECT_TRUE(panneau->isEnabled());
    EXPECT_TRUE(champ->isEnabled());
    EXPECT_TRUE(bandeau->isEnabled());
    // The banner's own child is left to the banner.
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(notifie, &fiche);
}

} // namespace
