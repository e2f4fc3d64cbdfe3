#pragma once

#include "controls/menus/QxPopupMenu.h"

#include <QtCore/QPointer>

// The popup menu in the colours of the skin of the control that shows it.
class TQxSkinPopupMenu : public TQxPopupMenu {
    Q_OBJECT

public:
    explicit TQxSkinPopupMenu(QWidget* parent = nullptr);

    // The control whose skin gives the colours; the menu's owner when unset.
    QPointer<QWidget> PopupComponent;
    // Takes the colours of the reference control's skin, when it finds one.
    void AppliquerCouleursSkin();
    void Popup(int32_t x, int32_t y);
};
