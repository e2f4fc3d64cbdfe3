#pragma once

// The print of the school calendar (IMPSP > MENU > CALENDRIER), opened from the school-year page: the chosen
// months of the year with their days, week numbers, fortnights, closed days and holidays, either one column a
// month (up to four copies a sheet) or one small table a month (twelve a sheet). One body row that the drawing
// turns into the whole page.

#include "model/calendar/ImpressionCalendrier.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <cstdint>

class QLabel;
class QPainter;
class QRect;
class TQRVCLBande;
class TQxbsSkinComboBox;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;
struct TEtatLigne;

class TFicheImpCalendrier : public TFicheImpLignesAvecOptions<TLigneCalendrierImp> {
    Q_OBJECT

public:
    explicit TFicheImpCalendrier(QWidget* owner = nullptr);
    ~TFicheImpCalendrier() override;

    bool UneColonneParMois() const { return FUneColParMois; }
    int32_t MoisDebut() const { return FMoisDebut; }
    int32_t MoisApres() const { return FMoisApres; }
    // Copies a sheet, less one.
    int32_t CalendriersParPage() const { return FCalParPage; }
    TQxSkinRadioButton* RadioColonnes() const { return FRadioColonnes; }
    TQxSkinRadioButton* RadioTableaux() const { return FRadioTableaux; }
    TQxbsSkinComboBox* BoxMoisDebut() const { return FBoxDebut; }
    TQxbsSkinComboBox* BoxMoisFin() const { return FBoxFin; }
    TQxbsSkinComboBox* BoxCalendriersParPage() const { return FBoxCopies; }
    TQxSkinCheckBox* CaseNumeroSemaine() const { return FCaseNumero; }
    TQxSkinCheckBox* CaseQuinzaine() const { return FCaseQuinzaine; }
    TQxSkinCheckBox* CaseJoursFeriesGrises() const { return FCaseGrises; }
    QLabel* PanelTriangle() const { return FTriangle; }
    // The point size the column layout's texts took in the last print.
    int32_t TaillePoliceColonnes() const { return FTailleColonnes; }

protected:
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    void EnregistrerOptionsFiche(TProprietes& proprietes) override;
    void OptionsChargees() override;
    void PreparerImpression() override;
    std::vector<TLigneCalendrierImp> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void AutoriserDisposition();
    void MontrerNoirEtBlanc();
    void RemplirMoisFin();
    void Dessiner(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                  const TEtatLigne& etat);
    void DessinerColonnes(TQRVCLBande& bande, QPainter& canevas, const QRect& titre, const QRect& page);
    void DessinerCopie(TQRVCLBande& bande, QPainter& canevas, const QRect& copie, bool avecTitre);
    void DessinerTableaux(TQRVCLBande& bande, QPainter& canevas, const QRect& titre, const QRect& page);
    void DessinerTableau(TQRVCLBande& bande, QPainter& canevas, const QRect& tableau, int32_t lignes, int32_t rang);

    bool FUneColParMois = true;
    bool FNumeroSemaine = false;
    bool FQuinzaine = false;
    bool FGrises = false;
    int32_t FMoisDebut = 0;
    int32_t FMoisApres = 11;
    int32_t FCalParPage = 0;
    int32_t FTailleColonnes = 0;
    TDonneesCalendrierImp FDonnees;
    TQxSkinRadioButton* FRadioColonnes = nullptr;
    TQxSkinRadioButton* FRadioTableaux = nullptr;
    QLabel* FLabelCopies = nullptr;
    TQxbsSkinComboBox* FBoxCopies = nullptr;
    TQxSkinGroupBox* FGroupeMois = nullptr;
    QLabel* FLabelDu = nullptr;
    QLabel* FLabelAu = nullptr;
    TQxbsSkinComboBox* FBoxDebut = nullptr;
    TQxbsSkinComboBox* FBoxFin = nullptr;
    TQxSkinCheckBox* FCaseNumero = nullptr;
    TQxSkinCheckBox* FCaseQuinzaine = nullptr;
    TQxSkinCheckBox* FCaseGrises = nullptr;
    QLabel* FTriangle = nullptr;
};

void InscrireFicheImpCalendrier();
