#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinPasswordEdit;
class TVokPanel;

// Consultation of a base: the window that asks for a consultation password, the rights it puts in force,
// and what the shell answers the kernel about consultation.

// The longest consultation password that can be typed (the same in every window that takes one).
constexpr int LongueurMaxMotDePasseConsultation = 12;

// The consultation password window: the entry is accepted when it opens a defined mode of the current base
// (mode 1 first), whose rights then become the rights in force; otherwise it says so and stays open.
class TFicheMotDePasse : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheMotDePasse(QWidget* owner = nullptr);

    TVokPanel* PanelPassword;
    QLabel* LabelPassword;
    TQxbsSkinPasswordEdit* Password;
    TVokPanel* PanelBouton;
    TQxbsSkinButton* BtnOk;
    TQxbsSkinButton* BtnCancel;

    void BtnOkClick();
    // 1 or 2 once accepted, else 0.
    int32_t ModeAccepte() const { return FModeAccepte; }

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    int32_t FModeAccepte = 0;
};

// The rights of the current base's mode 1 or 2 become the rights in force.
void AppliquerDroitsDuMode(int32_t mode);
// Shows the password window: the accepted text, none when cancelled.
std::optional<std::string> SaisirMotDePasseConsultation();

// The kernel's consultation hooks and the command that defines the modes.
void InscrireConsultation();
