#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "controls/skin/PeintreSkin.h"

// The rounded panel that takes its colours from the skin painter: colour 0 inside, colour 5 on its border.
class TQxSkinPanelArrondi : public TCadreSkinne<TQxCustomPanelArrondi> {
    Q_OBJECT

public:
    explicit TQxSkinPanelArrondi(QWidget* parent = nullptr);

private:
    void AppliquerSkinData(TQxbsSkinData* skin) override;
};
