#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <functional>
#include <string>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinEdit;
class TQxSkinCheckBox;
class TQxSkinRadioButton;

// The settings of the automatic export to the school-life product: whether it runs, on which changes, at
// which moment, and the folder of each establishment. The window only stores them.
class TFicheExportationAutoSolvane : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheExportationAutoSolvane(QWidget* owner = nullptr);

    TQxSkinCheckBox* CheckBoxActiver = nullptr;
    TQxSkinCheckBox* CheckBoxVOK = nullptr;
    TQxSkinCheckBox* CheckBoxAbsences = nullptr;
    QLabel* LabelModification = nullptr;
    TQxSkinRadioButton* RadioSave = nullptr;
    TQxSkinRadioButton* RadioFermeture = nullptr;
    QWidget* Panel1Etab = nullptr;
    TQxbsSkinEdit* EditChemin1Etab = nullptr;
    QWidget* Panel2Etab = nullptr;
    TQxSkinRadioButton* Radio1Jeu = nullptr;
    TQxSkinRadioButton* Radio1JeuParEtab = nullptr;
    TQxbsSkinEdit* Edit1SeulJeu = nullptr;
    TQxSkinCheckBox* CheckBoxPrincipal = nullptr;
    QLabel* LabelEtabPrincipal = nullptr;
    TQxbsSkinEdit* EditCheminPrincipal = nullptr;
    TQxSkinCheckBox* CheckBoxSecondaire = nullptr;
    QLabel* LabelEtabSecondaire = nullptr;
    TQxbsSkinEdit* EditCheminSecondaire = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

    void CheckBoxActiverClick();
    void Radio1JeuClick();
    void CheckBoxPrincipalClick();
    void CheckBoxSecondaireClick();
    void MettreAJourValider();
    // False when the window must stay open.
    bool BtnValiderClick();
    bool VerifierDossier(const std::string& chemin);

private:
    void Parcourir(TQxbsSkinEdit* champ);

    TQxbsSkinButton* FParcourir1Jeu = nullptr;
    TQxbsSkinButton* FParcourirPrincipal = nullptr;
    TQxbsSkinButton* FParcourirSecondaire = nullptr;
    uint32_t FPrincipal = 0;
    uint32_t FSecondaire = 0;
    bool FPlusieurs = false;
};

// Fills the shell's command that opens the window.
void InscrireExportationAutoSolvane(std::function<void()>& configurer);
