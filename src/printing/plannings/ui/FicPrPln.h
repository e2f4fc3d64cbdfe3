#pragma once

#include "printing/ui/FicheImpressionPlanning.h"
#include "printing/plannings/WinPrPln.h"

#include <array>
#include <cstdint>

class TQxSkinTreeControl;

// The dialog of the print of the courses not taking place (the absences planning's day): every control writes
// OptionsPlanningAbsences() at once; it answers 1 (print), 6 (preview) or 2 (close) and never prints itself.
class TFicheImprimerPlAbs : public TFicheImpressionPlanning, public TGroupesOptionsPlanning {
    Q_OBJECT

public:
    // `avecSites`: the base manages sites (the content tree then offers them).
    explicit TFicheImprimerPlAbs(bool avecSites, QWidget* owner = nullptr);
    ~TFicheImprimerPlAbs() override;

    TQxbsSkinButton *CancelBtn = nullptr, *BtnImprimerPlanning = nullptr;
    // Content tab.
    TQxSkinTreeControl* VCLTreeControlCours = nullptr;
    // Layout tab.
    TQxbsSkinEdit *EditHaut = nullptr, *EditBas = nullptr, *EditGauche = nullptr, *EditDroite = nullptr;
    TQxSkinRadioButton *BtnPortraitPlanning = nullptr, *BtnPaysagePlanning = nullptr;
    TQxSkinRadioButton *BtnEColonnePlanning = nullptr, *BtnEnLignePlanning = nullptr;
    QLabel* LabelTailleNoms = nullptr;
    TQxbsSkinComboBox* BoxNbRessource = nullptr;
    // Font tab.
    TQxbsSkinComboBox *TailleStandard1 = nullptr, *TailleMinimale1 = nullptr;
    TQxbsSkinComboBox *TailleStandard = nullptr, *TailleMinimale = nullptr;
    // Options tab.
    TQxSkinCheckBox *DateEtHoraire = nullptr, *NumeroDePage = nullptr, *Indispo = nullptr;
    std::array<TQxSkinRadioButton*, 4> Couleurs{}; // none, monochrome background, coloured text, coloured background

    // The record into the controls.
    void AffecterLesValeurs() override;
    void NomDuFontRemplir() override;
    void BtnPrevoir1Click();
    void BtnImprimerPlanning1Click();
    // After the printer setup: its orientation and fonts.
    void ApresConfiguration();
    // The school parameters opened at the printed hours.
    void BtnModifierHoraireClick();
    // A margin edited: 0 top, 1 bottom, 2 left, 3 right.
    void Marge(int cote);
    void EditTailleNoms1Change();
    void Portrait(bool portrait);
    void Axe(bool heures);
    // The tree's check states read back into the record.
    void LireContenuCours();

private:
    bool FAvecSites;

    TQxbsSkinEdit* EditMarge(int cote) const;
    void RemplirContenuCours();
    void RemplirLesHeures();
    void Tailles(bool cours, bool minimum);
};

// The margin kept when `marge` is typed opposite `opposee` on a page `etendue` millimetres long in that
// direction: two opposite margins take at most two thirds of it.
int32_t MargeBornee(int32_t marge, int32_t opposee, int32_t etendue);
// The widest row titles, in tenths of a centimetre: the page's extent across over ten times the grids.
int32_t LargeurTitresMaximale(int32_t etendue, int32_t grilles);

// The day the absences planning display shows, as its print reads it; empty without the display.
TJourneePlanningAbsences JourneeAffichee(QWidget* ficheAffichage);
