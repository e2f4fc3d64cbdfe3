#pragma once

#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"
#include "controls/skin/RegionSkinnee.h"

#include <QtCore/QRect>

#include <cstdint>
#include <memory>

// The skinned container panel: its background is colour 0 of the skin's set, and it may pass its enabled
// state on to everything it holds.
class TQxSkinPanel : public TVokCustomPanel, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinPanel(QWidget* parent = nullptr);
    ~TQxSkinPanel() override;


    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool gerer) { FGestionActivation = gerer; }
    // Fired with the panel when it is enabled again and manages its children's activation.
    TNotifyEventQt SurActivation() const;
    void SetSurActivation(TNotifyEventQt e);

    // What a child placed inside the frame must keep free along each side.
    int32_t LargeurBordureTotale() const { return EpaisseurCadre(); }

    // The skin's colours were applied; it receives the skin data.
    TNotificationSkin OnPostInitSkinData;
    TNotifyEventQt OnPaint;

    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    std::unique_ptr<TQxTransmetteurActivation> FRelaisActivation;
    bool FGestionActivation = false;
};

// The panel that frames entry fields: it keeps its skin data itself and, once skinned, cuts its corners.
class TQxbsSkinPanel : public TRegionSkinnee<TVokCustomPanel> {
    Q_OBJECT

public:
    explicit TQxbsSkinPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void AppliquerRegion() override;
};

class TQxbsSkinPanelEdit : public TQxbsSkinPanel {
    Q_OBJECT

public:
    explicit TQxbsSkinPanelEdit(QWidget* parent = nullptr);

    // The client rectangle inset for the edit part: style 0 moves left and top by 2, style 1 left by 2, right
    // by -1 and top by 1; another style leaves it.
    void ZoneEdition(int32_t style, QRect& rect) const;
};
