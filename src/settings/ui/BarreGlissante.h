#pragma once

#include "controls/base/VclPanel.h"

#include <functional>

class QMouseEvent;

// A coloured bar of the parameter pages that the user drags with the mouse: it hands its pointer events,
// in its own pixels, to the page that moves it.
class TBarreGlissante : public TVokPanel {
    Q_OBJECT

public:
    explicit TBarreGlissante(QWidget* parent = nullptr);

    std::function<void(QMouseEvent* e)> OnMouseDown, OnMouseMove, OnMouseUp;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
