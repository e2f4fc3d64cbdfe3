#pragma once

// The identity of one guardian, shown and edited field by field: civility, names, address, town, country,
// e-mail, telephones, SMS consent and, shown for a student, whether the guardian receives that student's
// meeting letters. Every change is written at once; the other students of the guardian are named, since a
// change applies to them too.

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class TQxFlatBoutonImage;
class TQxbsSkinComboBox;
class TVokPanel;

class TFrameIdentiteResponsable : public QWidget {
public:
    explicit TFrameIdentiteResponsable(QWidget* parent = nullptr);
    ~TFrameIdentiteResponsable() override;

    // A guardian (0: none) for a student (0: for nobody).
    void AfficherResponsable(uint32_t responsable, uint32_t eleve);
    void ViderIdentite();
    // The height the frame needs; with `tout`, room for the addressee box and the warning even when hidden.
    int32_t HauteurNecessaire(bool tout) const;
    uint32_t Responsable() const { return FResponsable; }
    uint32_t Eleve() const { return FEleve; }

    // Called after each change that was stored.
    std::function<void(TFrameIdentiteResponsable*)> SurModificationResponsable;

    // The entry over a text panel, as a click opens it (0 name, 1 first names, 2 to 5 address lines, 6 postcode,
    // 7 e-mail).
    void SaisirChamp(int32_t champ);
    // A telephone field left (0 fixed, 1 mobile, 2 other).
    void QuitterTelephone(int32_t champ);
    void CheckBoxDestinataireMouseUp();
    // The three-dot button of the town (false) or the country (true).
    void BoutonReference(bool pays);

    TQxbsSkinComboBox* CBCivilite = nullptr;
    TVokPanel *VokPanelNomResp, *VokPanelPrenoms, *VokPanelAdresse1, *VokPanelAdresse2, *VokPanelAdresse3,
        *VokPanelAdresse4, *VokPanelCP, *VokPanelEmail;
    TQxbsSkinComboBox *ComboBoxVille, *ComboBoxPays;
    TQxFlatBoutonImage *BtnVille, *BtnPays;
    QLineEdit *MaskTel, *MaskPortable, *MaskAutreTelephone;
    QCheckBox *CheckBoxSMS, *CheckBoxDestinataire;
    QWidget* VokPanelRepercussion = nullptr;
    QLabel *LabelRepercussion, *LabelEnfant1, *LabelEnfant2, *LabelEnfant3;
    QLabel* LabelAutreTelephone = nullptr;

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    bool LireResponsable() const;
    void Signaler();
    void Refuser();
    void RemplirVilles();
    void Disposer();

    uint32_t FResponsable = 0;
    uint32_t FEleve = 0;
    bool FMiseAJour = false;
    bool FEnSaisie = false;
    std::vector<TVokPanel*> FPanels; // in the order of SaisirChamp
};
