#pragma once

// The dialog of the base's default head counts of a whole class and of a reduced group (pupils per
// structure), opened from the title banners of the MEF list and of the subject list.

#include "controls/skin/QxSkinFrame.h"

class QLabel;
class TQxbsSkinNumericEdit;

class TFrameElevesParStructure : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameElevesParStructure(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TFrameElevesParStructure() override;

    QLabel* LabelEffectifClasse = nullptr;
    QLabel* LabelEffectifReduit = nullptr;
    QLabel* LabelMessage = nullptr;
    TQxbsSkinNumericEdit* EditEffectifClasse = nullptr;
    TQxbsSkinNumericEdit* EditEffectifReduit = nullptr;
};

// Runs the dialog on the base's defaults; true when one of them changed.
bool SaisirElevesParStructure();

// Hands the dialog to the subject list's title banner.
void InscrireFicElevesParStructure();
