#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"

// The rounded panel that takes its colours from the skin: colour 0 inside, colour 5 on its border.
class TQxSkinPanelArrondi : public TQxCustomPanelArrondi, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinPanelArrondi(QWidget* parent = nullptr);

protected:
    void Paint(QPainter& peintre) override;

private:
    void AppliquerSkinData(TQxbsSkinData* skin);
};
