#pragma once

#include "controls/panels/QxEtapes.h"
#include "controls/base/QxSkinnable.h"

class TQxbsSkinData;

// The steps list in the program's skin: colour 3 of the skin, the skin's font of kind 5, skinned check boxes.
class TQxSkinEtapes : public TQxCustomEtapes, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinEtapes(QWidget* parent = nullptr);
    ~TQxSkinEtapes() override;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    TQxCustomCheckBox* CreerCaseACocher() override;
    void Paint(QPainter& peintre) override;
};
