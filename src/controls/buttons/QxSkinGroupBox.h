#pragma once

#include "controls/buttons/QxCheckBoxGroupBox.h"
#include "controls/buttons/QxGroupBox.h"
#include "controls/buttons/QxRadioGroup.h"
#include "controls/base/QxSkinnable.h"

class TQxbsSkinData;

// The group boxes in the program's skin: frame in colour 3, the skin's font, and for the check-box and radio
// variants the background in colour 0 and the marks in colours 5 and 3. Each looks for its skin on its
// parents when it is first painted.

class TQxSkinGroupBox : public TQxCustomGroupBox, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinGroupBox(QWidget* parent = nullptr);
    ~TQxSkinGroupBox() override;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void Paint(QPainter& peintre) override;
    void changeEvent(QEvent* e) override;
};

class TQxSkinCheckBoxGroupBox : public TQxCustomCheckBoxGroupBox, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinCheckBoxGroupBox(QWidget* parent = nullptr);
    ~TQxSkinCheckBoxGroupBox() override;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void Paint(QPainter& peintre) override;
};

class TQxSkinRadioGroup : public TQxCustomRadioGroup, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinRadioGroup(QWidget* parent = nullptr);
    ~TQxSkinRadioGroup() override;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void Paint(QPainter& peintre) override;
};
