#pragma once

#include "printing/ui/FicheImpressionPlanning.h"

#include <array>
#include <cstdint>
#include <string>

// The dialog of the special planning (the classes without lessons, slot by slot): a reduced planning dialog
// over kind 1 of the special options. It answers 1 (print), 6 (preview) or 2 (close) and never prints itself.
// A base of a single class gets no dialog: the refusal text says why.
class TFicheImprimerSpeciaux : public TFicheImpressionPlanning {
    Q_OBJECT

public:
    // `moteurDisponible`: an engine can draw the special planning (otherwise print and preview stay off).
    explicit TFicheImprimerSpeciaux(bool moteurDisponible, QWidget* owner = nullptr);
    ~TFicheImprimerSpeciaux() override;

    // Empty unless the print cannot be prepared.
    const std::string& Refus() const { return FRefus; }

    TQxSkinGroupBox* GroupBoxChoix = nullptr;
    TQxSkinRadioButton *RadioBtnSelection = nullptr, *RadioBtnExtraction = nullptr, *RadioBtnTotalite = nullptr;
    TQxbsSkinButton *BtnAnnuler = nullptr, *BtnImprimer = nullptr;
    // Content tab.
    std::array<TQxSkinCheckBox*, 7> JoursPlanning{};
    TQxSkinCheckBox *ImprimerTotaux = nullptr, *ImprimerToutOcc = nullptr, *ImprimerNomComplet = nullptr;
    // Layout tab.
    TQxbsSkinEdit *MaskEditHaut = nullptr, *MaskEditBas = nullptr, *MaskEditGauche = nullptr,
                  *MaskEditDroite = nullptr;
    TQxSkinRadioButton *RadioButtonPaysage = nullptr, *RadioButtonPortrait = nullptr;
    TQxbsSkinComboBox* BoxNbRessource = nullptr;
    // Font tab.
    TQxSkinGroupBox* GroupBoxTaillePoliceRessource = nullptr;
    TQxbsSkinComboBox* TailleDuNom = nullptr;

    void AffecterLesValeurs() override;
    void NomDuFontRemplir() override;
    void BtnPrevoir1Click();
    void BtnImprimerPlanning1Click();
    void EditTailleNoms1Change();
    // A margin edited (0 top, 1 bottom, 2 left, 3 right).
    void Marge(int cote);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool FMoteurDisponible;
    std::string FRefus;

    int32_t NombreJoursCoches() const;
    void DisposerJoursSpeciaux(int32_t n);
    void MettreAJourBoutonsSpeciaux();
    // After the printer setup: its orientation and fonts.
    void ApresConfiguration();
    void Paysage();
    void Portrait();
    void ChangerFormat(bool paysage);
    TQxbsSkinEdit* EditMarge(int cote) const;
};
