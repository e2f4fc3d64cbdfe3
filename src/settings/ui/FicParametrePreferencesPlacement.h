#pragma once

#include "controls/skin/QxSkinFrame.h"

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TVokPanel;

// The course placement page, in two modes chosen by the placement group's current tab: the manual placement
// (how locked courses and courses placed by hand behave) or the automatic one (the placement preferences
// form of the solver, embedded).
class TFicheParametrePreferencesPlacement : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametrePreferencesPlacement(QWidget* owner = nullptr);

    bool Automatique = false;
    QLabel* LabelTitre = nullptr;
    QLabel* LabelDelaiReactualisation = nullptr;
    TVokPanel* PanelSeparation = nullptr;
    TVokPanel* PanelTestNonUrgence = nullptr;

    // Automatic mode.
    TVokPanel* PanelPlacementCoursAuto = nullptr;
    TQxSkinGroupBox* GroupBoxChoixMeilleurePlace = nullptr;
    // The embedded form's panel (owned by the group); null when the placement windows are absent.
    QWidget* PanelPreferences = nullptr;

    // Manual mode.
    TVokPanel* PanelPlacementCoursManuel = nullptr;
    TQxSkinGroupBox* GroupBox7 = nullptr;
    TQxSkinCheckBox* CheckVerrouillage = nullptr;
    TQxSkinCheckBox* CheckDeplacement = nullptr;
    TQxSkinCheckBox* CheckEtatPositionImpose = nullptr;
    TQxSkinCheckBox* CheckEtatPositionTjsPose = nullptr;
    TQxSkinGroupBox* GroupBoxVokActualise = nullptr;
    TQxSkinCheckBox* CheckNePasAnnulerCoursGenant = nullptr;

    void CheckVerrouillageClick();
    void CheckDeplacementClick();
    // Tag 1 (locked in place) or 2 (always kept placed).
    void CheckEtatPositionClick(int32_t tag);
    void CheckNePasAnnulerCoursGenantClick();

private:
    void CreerManuel();
    void CreerAutomatique();
    void RelireManuel();
};
