#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <string>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;
class TQxbsSkinEdit;

// The general preferences page: confirmation messages, print preferences (week names, base name on the
// prints), durations in minutes or hundredths, student management, the service repartition tab, where the
// MEF come from, and the colour adaptation.
class TFicheParamPrefGenerales : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParamPrefGenerales(QWidget* owner = nullptr);

    QLabel* LabelTitre = nullptr;
    TQxSkinGroupBox* GroupBoxMessageVok = nullptr;
    TQxSkinCheckBox* CheckOptionConfirmer = nullptr;
    TQxSkinGroupBox* GroupBoxPreferencesImpression = nullptr;
    QLabel* LabelOption = nullptr;
    QLabel* LabelSemaineA = nullptr;
    QLabel* LabelSemaineB = nullptr;
    TQxbsSkinEdit* EditSemaineA = nullptr;
    TQxbsSkinEdit* EditSemaineB = nullptr;
    TQxSkinCheckBox* CheckImprimerNomBase = nullptr;
    TQxSkinGroupBox* GroupBoxModeDuree = nullptr;
    TQxSkinRadioButton* RadioButtonMinutes = nullptr;
    TQxSkinRadioButton* RadioButtonCentiemes = nullptr;
    TQxSkinGroupBox* GroupBoxGestionEleve = nullptr;
    TQxSkinCheckBox* CheckBoxGererEleve = nullptr;
    TQxSkinGroupBox* GroupBoxRepartitionService = nullptr;
    TQxSkinCheckBox* CheckBoxAfficherRepartition = nullptr;
    TQxSkinGroupBox* GroupBoxMEF = nullptr;
    TQxSkinRadioButton* RBGEP = nullptr;
    TQxSkinRadioButton* RBVok = nullptr;
    TQxSkinGroupBox* GroupBoxAccessibilite = nullptr;
    TQxSkinCheckBox* CheckBoxAdaptationCouleur = nullptr;

    void CheckOptionConfirmerClick();
    // Tag 0 for week A, 1 for week B.
    void SemaineChange(int32_t tag);
    void CheckImprimerNomBaseClick();
    void RadioButtonDureeClick();
    void CheckBoxGererEleveMouseUp();
    void CheckBoxAfficherRepartitionClick();
    // Tag 0: the MEF of the management software, 1: the program's own.
    void RBMEFMouseUp(int32_t tag);
    void CheckBoxAdaptationCouleurClick();

    // "GEP" for 1, "STS" for 2, "GEP / STS" otherwise.
    static std::string NomSourceMEF(uint8_t code);

private:
    void Relire();
};

// The course checks take the MEF source of the base's parameters from this page's setting.
void InscrireFicParamPrefGenerales();
