#pragma once

// The quick entry of a kind of constraint between two subjects on the classes of the subject window: assign
// it to or remove it from every class or the selected classes.

#include "controls/forms/QxFormArrondie.h"

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class TQxSkinRadioButton;
class TQxbsSkinButton;

class TFicheSaisieRapideContrainte : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // Kind 0 to 3 on the pair (a, b), or (b, a) when reversed; `selectionnees` the classes of the
    // panel's selected rows.
    TFicheSaisieRapideContrainte(QWidget* owner, uint32_t a, uint32_t b, uint8_t type, bool inverse,
                                 std::vector<uint32_t> selectionnees);

    QLabel* LabelTitreIncompatibilite() const { return FTitre; }
    // RB1 assign to all, RB2 assign to the selection, RB3 remove from all, RB4 remove from the selection.
    TQxSkinRadioButton* RB(int32_t numero) const { return FRB[size_t(numero - 1)]; }
    int32_t RadioCoche() const { return FCoche; }
    TQxbsSkinButton* BtnValider() const { return FValider; }
    void RB1Click();
    // Writes the choice; the classes written are given back.
    std::vector<uint32_t> BtnValiderClick();

    // Every class but the placeholder.
    static std::vector<uint32_t> ToutesLesClasses();

protected:
    void showEvent(QShowEvent* e) override;

private:
    uint32_t FA, FB;
    uint8_t FType;
    std::vector<uint32_t> FToutes, FSelectionnees;
    QLabel* FTitre = nullptr;
    std::array<TQxSkinRadioButton*, 4> FRB{};
    TQxbsSkinButton* FValider = nullptr;
    TQxbsSkinButton* FAnnuler = nullptr;
    int32_t FCoche = 1;
};

// Runs the dialog modally; the classes it changed (none when cancelled).
std::vector<uint32_t> SaisieRapideContrainte(uint32_t a, uint32_t b, uint8_t type, bool inverse,
                                             const std::vector<uint32_t>& selectionnees);
