#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <array>
#include <cstdint>

class QLabel;
class TQxSkinRadioButton;

// The small frame of the course state cell: take the course off the grid, lock it as always placed, lock it
// at the same place, or unlock it. Radios by tag: 0 take off, 1 lock always placed, 2 lock same place,
// 3 unlock.

// The action code of the state command for a radio and the course's state.
uint8_t ActionEtatCours(int32_t radio, uint8_t etat);
// Which radios a course of that state allows (`bloque`: blocked on the active period), which one starts
// chosen (-1 none) and whether the dialog may be confirmed.
struct TRadiosEtatCours {
    std::array<bool, 4> Actifs{};
    int32_t Choisi = -1;
    bool OKPossible = true;
};
TRadiosEtatCours RadiosEtatCours(uint8_t etat, bool bloque);

class TCadreEtatCours : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TCadreEtatCours(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);

    // Reads the course (NonPlacé when it does not exist) and sets the radios; the table's record is kept.
    void ChargerEtatCours(uint32_t cours);
    uint8_t Action() const { return FAction; }
    uint8_t Etat() const { return FEtat; }
    bool OKPossible() const { return FOKPossible; }
    TQxSkinRadioButton* Radio(int32_t tag) const { return FRadios[size_t(tag)]; }

protected:
    void ConstruireControles() override;

private:
    void RadioClick(int32_t tag);

    std::array<TQxSkinRadioButton*, 4> FRadios{};
    std::array<QLabel*, 5> FImages{};
    uint8_t FAction = 0;
    uint8_t FEtat = 4;
    bool FOKPossible = true;
};

// The click routine of the state cell: the dialog over the current course, modal; on OK the state command
// runs on the selection with the chosen action.
void EditerEtatCours();
