#pragma once

// The one-line entry of a group's name, to name a new regrouping and to rename a group.

#include "controls/forms/QxFormArrondie.h"

#include <string>

class TQxbsSkinButton;
class TQxbsSkinEdit;

class TFicheSaisieGroupe : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheSaisieGroupe(QWidget* owner = nullptr);

    TQxbsSkinEdit* SaisieNomGroupe = nullptr;
    TQxbsSkinButton* OKBtn = nullptr;
    TQxbsSkinButton* CancelBtn = nullptr;

    void FormCreate();
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
};

// The text entered when validated, unchanged; empty when the window is closed otherwise. The course sheet is
// hidden first.
std::string SaisirNomGroupe(const std::string& defaut);

// The name entry and the beep behind the naming of groups.
void InscrireFicSsGrp();
