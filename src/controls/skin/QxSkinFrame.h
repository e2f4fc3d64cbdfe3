#pragma once

#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"

#include <functional>

class TQxbsSkinData;

// The base of the program's frames in the skin: its background is colour 0 of the skin's set, and a frame
// put in a skinned parent takes its skin. Several frames of one class may live in one window (their names
// are cleared).
class TQxSkinFrame : public TQxFrame, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinFrame(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TQxSkinFrame() override;

    // Set by the frame's class while it builds its controls: OnLoaded once they are built, then OnCreate
    // once the frame is ready; OnDestroy first when it goes.
    std::function<void()> OnCreate;
    std::function<void()> OnLoaded;
    std::function<void()> OnDestroy;
    // After the skin's colours were applied; it receives the skin data.
    TNotificationSkin OnPostInitSkinData;

    TColor Couleur() const { return FCouleur; }
    virtual void AppliquerSkinCadre(TQxbsSkinData* skin);

protected:
    void ApresConstruction() override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    TQxbsSkinData* FSkinInitial;
    TColor FCouleur;
    bool FDetruit = false;
};
