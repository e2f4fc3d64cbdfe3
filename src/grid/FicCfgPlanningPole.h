#pragma once

// The department planning's configuration window: the first and last open day shown and how many days fit on
// screen at once.

#include "controls/forms/QxFormArrondie.h"

class QGroupBox;
class QLabel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;

class TFicheConfigPlanningPole : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheConfigPlanningPole(QWidget* owner = nullptr);

    QGroupBox* JourAAfficher = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label21 = nullptr;
    TQxbsSkinComboBox* PremierJour = nullptr;
    TQxbsSkinComboBox* DernierJour = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TQxbsSkinComboBox* NombreJours = nullptr;
    TQxbsSkinButton* BoutonFermer = nullptr;

    // The other combo follows, so that the range is never empty.
    void PremierJourChange();
    void DernierJourChange();
};
