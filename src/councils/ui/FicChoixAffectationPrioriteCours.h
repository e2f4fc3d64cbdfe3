#pragma once

// The quick entry of the priority of many hindering courses at once: made priority or not, for every course or
// for the selected ones only.

#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"

#include <cstdint>

class TQxbsSkinButton;
class TQxRadioButton;
class TQxSkinPanel;

class TFicheChoixAffectationPrioriteCours : public TFichePreparee<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    explicit TFicheChoixAffectationPrioriteCours(QWidget* owner = nullptr);

    TQxSkinPanel* PanelSaisie = nullptr;
    TQxRadioButton* BtnAffecterATousLesCours = nullptr;
    TQxRadioButton* BtnAffecterAuxCoursSelectionnes = nullptr;
    TQxRadioButton* BtnEnleverATousLesCours = nullptr;
    TQxRadioButton* BtnEnleverAuxCoursSelectionnes = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    // The two options of the selected courses for that many selected rows: disabled without any, worded for one.
    void SetSelection(int32_t selectionnes);
    // The checked option: made priority, and for every course.
    bool Prioritaire() const;
    bool TousLesCours() const;

protected:
    void Preparation() override;
};

// The dialog for that many selected rows; true on OK, with the option chosen.
bool ChoisirAffectationPriorites(int32_t selectionnes, bool& prioritaire, bool& tousLesCours);
