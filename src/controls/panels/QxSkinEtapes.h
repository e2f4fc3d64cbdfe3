#pragma once

#include "controls/panels/QxEtapes.h"
#include "controls/base/QxSkinnable.h"
#include "controls/skin/PeintreSkin.h"

class TQxbsSkinData;

// The steps list in the program's skin, in the skin painter's colours: colour 3 of the skin, the skin's font of
// kind 5, skinned check boxes.
class TQxSkinEtapes : public TCadreSkinne<TQxCustomEtapes> {
    Q_OBJECT

public:
    explicit TQxSkinEtapes(QWidget* parent = nullptr);
    void AppliquerSkinData(TQxbsSkinData* skin) override;

protected:
    TQxCustomCheckBox* CreerCaseACocher() override;
};
