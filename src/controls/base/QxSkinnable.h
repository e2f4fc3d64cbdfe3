#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TQxbsSkinData;

// How skin data reaches the controls of a window: setting it on a control passes it down to the descendants
// that have none; a control without it takes the one of its nearest active parent.

using TNotificationSkin = std::function<void(TQxbsSkinData* skin)>;

// The skin font of a kind copied into a control, field by field, each only when it differs; answers the
// font's colour, which the control keeps as it keeps its colours.
int32_t CopierPoliceSkin(QWidget& controle, TQxbsSkinData& skin, int32_t genre);

class ISkinnable {
public:
    virtual TQxbsSkinData* QxSkinData() const = 0;
    virtual void SetQxSkinData(TQxbsSkinData* skin) = 0;
    virtual bool EstActif() const = 0;
    virtual const TNotificationSkin& NotificationSkin() const = 0;
    virtual void SetNotificationSkin(TNotificationSkin notification) = 0;
    virtual bool UseSkinFont() const = 0;
    virtual void SetUseSkinFont(bool utiliser) = 0;
    virtual void OublierSkinData(bool notifier) = 0;

protected:
    ~ISkinnable() = default;
};

// Marks a control that manages the activation of its own children.
class IActivation {
protected:
    ~IActivation() = default;
};

class TOutilSkinnable {
public:
    TOutilSkinnable() = delete;
    // The skin data of the nearest parent that is skinnable and active.
    static bool ChercherSkinDataParent(QWidget* controle, TQxbsSkinData*& skin);
    // The control's own when it is skinnable and active, else its parent's.
    static bool ChercherSkinData(QWidget* controle, TQxbsSkinData*& skin);
    // Gives skin to each skinnable descendant that has none (or to all when skin is none); a skinnable child
    // stops the search below it.
    static void PropagerSkinData(QWidget* controle, TQxbsSkinData* skin);
};

// What both helpers below keep beside the data: their control, what it does when its skin comes, and whether
// it takes the skin's font.
class TAideSkin {
public:
    explicit TAideSkin(QWidget* controle) : FControle(controle) {}

    const TNotificationSkin& NotificationSkin() const { return FNotificationSkin; }
    void SetNotificationSkin(TNotificationSkin notification) { FNotificationSkin = std::move(notification); }
    bool UseSkinFont() const { return FUseSkinFont; }
    void SetUseSkinFont(bool utiliser) { FUseSkinFont = utiliser; }

protected:
    TNotificationSkin FNotificationSkin;
    bool FUseSkinFont = true;
    QWidget* FControle;
};

// The helper of an in-house control: it keeps the skin data itself.
class TQxCustomSkinnable : public TAideSkin {
public:
    explicit TQxCustomSkinnable(QWidget* controle) : TAideSkin(controle) {}

    TQxbsSkinData* QxSkinData() const { return FSkinData; }
    void SetQxSkinData(TQxbsSkinData* skin);
    bool EstActif() const { return FSkinData != nullptr; }
    bool ChercherSkinData();
    void VerifierSkinData();
    // With notifier, the descendants lose theirs too; without, only the reference is cleared.
    void OublierSkinData(bool notifier);

private:
    TQxbsSkinData* FSkinData = nullptr;
};

// A skinned control that holds its skin data as a property of its own.
class IControleSkinne {
public:
    virtual TQxbsSkinData* SkinDataControle() const = 0;
    virtual void FixerSkinDataControle(TQxbsSkinData* skin) = 0;

protected:
    ~IControleSkinne() = default;
};

// Reads or writes the skin data of such a control; a write that changes it, with propager and a skin, passes
// it down.
void AccederSkinData(bool ecrire, QWidget* controle, bool propager, TQxbsSkinData*& skin);

// The helper of a skinned control that keeps the data in the control itself.
class TQxBSCustomSkinnable : public TAideSkin {
public:
    explicit TQxBSCustomSkinnable(QWidget* controle) : TAideSkin(controle) {}

    TQxbsSkinData* QxSkinData() const;
    void SetQxSkinData(TQxbsSkinData* skin);
    bool EstActif() const { return QxSkinData() != nullptr; }
    bool ChercherSkinData();
    void VerifierSkinData();
    void OublierSkinData(bool notifier);
};

// Enables or disables every descendant of a control with its window's activation; the children of a control
// that manages its own activation are left to it.
class TQxTransmetteurActivation {
public:
    explicit TQxTransmetteurActivation(QWidget* controle) : FControle(controle) {}
    ~TQxTransmetteurActivation() { FControle = nullptr; }

    const std::function<void(QWidget*)>& NotificationActivation() const { return FNotificationActivation; }
    void SetNotificationActivation(std::function<void(QWidget*)> notification)
    {
        FNotificationActivation = std::move(notification);
    }
    void Transmettre(bool actif);

private:
    std::function<void(QWidget*)> FNotificationActivation;
    QWidget* FControle;
};

// ISkinnable answered by the control's helper, for the controls that own one.
template <class Aide>
class TSkinnableDelegue : public ISkinnable {
public:
    explicit TSkinnableDelegue(QWidget* controle) : FSkin(controle) {}
    // With what the control does when its skin comes.
    TSkinnableDelegue(QWidget* controle, TNotificationSkin notification) : FSkin(controle)
    {
        FSkin.SetNotificationSkin(std::move(notification));
    }

    Aide& QxSkinInformations() { return FSkin; }
    TQxbsSkinData* QxSkinData() const override { return FSkin.QxSkinData(); }
    void SetQxSkinData(TQxbsSkinData* skin) override { FSkin.SetQxSkinData(skin); }
    bool EstActif() const override { return FSkin.EstActif(); }
    const TNotificationSkin& NotificationSkin() const override { return FSkin.NotificationSkin(); }
    void SetNotificationSkin(TNotificationSkin notification) override
    {
        FSkin.SetNotificationSkin(std::move(notification));
    }
    bool UseSkinFont() const override { return FSkin.UseSkinFont(); }
    void SetUseSkinFont(bool utiliser) override { FSkin.SetUseSkinFont(utiliser); }
    void OublierSkinData(bool notifier) override { FSkin.OublierSkinData(notifier); }

protected:
    ~TSkinnableDelegue() = default;
    Aide FSkin;
};

// The same for the controls that keep their skin data themselves.
class TSkinnableBSDelegue : public TSkinnableDelegue<TQxBSCustomSkinnable>, public IControleSkinne {
public:
    using TSkinnableDelegue<TQxBSCustomSkinnable>::TSkinnableDelegue;
    TQxbsSkinData* SkinDataControle() const override { return FSkinDataControle; }
    void FixerSkinDataControle(TQxbsSkinData* skin) override { FSkinDataControle = skin; }

protected:
    ~TSkinnableBSDelegue() = default;

private:
    TQxbsSkinData* FSkinDataControle = nullptr;
};
