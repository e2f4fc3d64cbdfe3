#pragma once

#include "controls/base/VclPanel.h"

#include <functional>

// A panel its owner paints on after the panel's own painting.
class TGraphicPanel : public TVokPanel {
    Q_OBJECT

public:
    using TVokPanel::TVokPanel;

    std::function<void(TGraphicPanel* panneau, QPainter& peintre)> OnPaint;

protected:
    void Paint(QPainter& peintre) override;
};
