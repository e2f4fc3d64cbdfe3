#pragma once

#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/base/QxSkinnable.h"

class TQxbsSkinData;

// The check box, the radio button and the title check box in the program's skin: colour 0 for the
// background (unless the parent's shows), colour 5 for the mark, colour 3 when pressed, and the skin's font.

class TQxSkinCheckBox : public TQxCustomCheckBox, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinCheckBox(QWidget* parent = nullptr);
    ~TQxSkinCheckBox() override;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TQxSkinRadioButton : public TQxCustomRadioButton, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinRadioButton(QWidget* parent = nullptr);
    ~TQxSkinRadioButton() override;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TQxSkinCheckBoxTitre : public TQxCustomCheckBoxTitre, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinCheckBoxTitre(QWidget* parent = nullptr);
    ~TQxSkinCheckBoxTitre() override;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void paintEvent(QPaintEvent* e) override;
};
