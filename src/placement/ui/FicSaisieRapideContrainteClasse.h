#pragma once

// The quick entry of a kind of subject-pair constraint on a whole column of the class constraint display:
// assign or remove, on every row or on the selected rows.

#include "controls/forms/QxFormArrondie.h"

#include <array>
#include <cstdint>

class QLabel;
class TQxSkinRadioButton;
class TQxbsSkinButton;

class TFicheSaisieRapideContrainteClasse : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // Kind 0 to 3; the selected rows' radios are enabled only when rows are selected.
    TFicheSaisieRapideContrainteClasse(QWidget* owner, uint8_t type, bool affecter, bool selectionSeule,
                                       bool lignesSelectionnees);

    QLabel* LabelTitreIncompatibilite() const { return FTitre; }
    // RB1 assign to all, RB2 assign to the selection, RB3 remove from all, RB4 remove from the selection.
    TQxSkinRadioButton* RB(int32_t numero) const { return FRB[size_t(numero - 1)]; }
    TQxbsSkinButton* BtnValider() const { return FValider; }
    TQxbsSkinButton* BtnAnnuler() const { return FAnnuler; }
    bool Affecter() const { return FAffecter; }
    bool SelectionSeule() const { return FSelectionSeule; }
    void RB1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* FTitre = nullptr;
    std::array<TQxSkinRadioButton*, 4> FRB{};
    TQxbsSkinButton* FValider = nullptr;
    TQxbsSkinButton* FAnnuler = nullptr;
    bool FAffecter = true;
    bool FSelectionSeule = false;
};

// Runs the dialog modally; true when it was validated, the two choices then given back.
bool SaisieRapideContraintesClasse(uint8_t type, bool& affecter, bool& selectionSeule, bool lignesSelectionnees);
