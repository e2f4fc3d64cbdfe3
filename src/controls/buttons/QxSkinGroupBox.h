#pragma once

#include "controls/buttons/QxCheckBoxGroupBox.h"
#include "controls/buttons/QxGroupBox.h"
#include "controls/buttons/QxRadioGroup.h"
#include "controls/base/QxSkinnable.h"
#include "controls/skin/PeintreSkin.h"

class TQxbsSkinData;

// The group boxes in the program's skin, in the skin painter's colours: frame in colour 3, the skin's font,
// and for the check-box and radio variants the background in colour 0 and the marks in colours 5 and 3. Each
// looks for its skin on its parents when it is first painted.

class TQxSkinGroupBox : public TCadreSkinne<TQxCustomGroupBox> {
    Q_OBJECT

public:
    explicit TQxSkinGroupBox(QWidget* parent = nullptr);
    void AppliquerSkinData(TQxbsSkinData* skin) override;

protected:
    void changeEvent(QEvent* e) override;
};

class TQxSkinCheckBoxGroupBox : public TCadreSkinne<TQxCustomCheckBoxGroupBox> {
    Q_OBJECT

public:
    explicit TQxSkinCheckBoxGroupBox(QWidget* parent = nullptr);
    void AppliquerSkinData(TQxbsSkinData* skin) override;
};

class TQxSkinRadioGroup : public TCadreSkinne<TQxCustomRadioGroup> {
    Q_OBJECT

public:
    explicit TQxSkinRadioGroup(QWidget* parent = nullptr);
    void AppliquerSkinData(TQxbsSkinData* skin) override;
};
