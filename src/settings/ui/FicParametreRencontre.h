#pragma once

#include "controls/skin/QxSkinFrame.h"

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TVokPanel;

// The meeting placement page: how the meetings placed by hand are locked, and which side the best-place
// search compacts the meetings for (teachers, parents).
class TFicheParametreRencontre : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametreRencontre(QWidget* owner = nullptr);

    QLabel* LabelTitre = nullptr;
    TVokPanel* PanelSeparation = nullptr;
    TQxSkinGroupBox* GroupBoxPlacementRencontre = nullptr;
    TQxSkinCheckBox* CheckVerrouillage = nullptr;
    TQxSkinCheckBox* CheckDeplacement = nullptr;
    TQxSkinCheckBox* CheckEtatPositionImpose = nullptr;
    TQxSkinGroupBox* GroupBoxCompacter = nullptr;
    TQxSkinCheckBox* CheckBoxCompacterPourProfs = nullptr;
    TQxSkinCheckBox* CheckBoxCompacterPourParents = nullptr;

    void CheckVerrouillageClick();
    void CheckDeplacementClick();
    void CheckEtatPositionImposeClick();
    // Bit 0 for the teachers, 1 for the parents.
    void CheckBoxCompacterClick(int32_t bit);

private:
    void Relire();
};
