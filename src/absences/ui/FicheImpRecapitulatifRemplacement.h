#pragma once

// The print of the substitution summary (ABS > PROF > REMP): the list of the replacements the chosen teachers
// made over the absences' period with their totals and the grand totals, or one attestation per teacher with
// signature places; each mode keeps its own panel settings and options.

#include "absences/ImpressionRecapitulatifRemplacement.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <cstdint>
#include <vector>

class QWidget;
class TQxSkinCheckBox;
class TQxSkinRadioButton;

class TFicheImpRecapitulatifRemplacement : public TFicheImpLignesAvecOptions<TLigneRecapImp> {
    Q_OBJECT

public:
    explicit TFicheImpRecapitulatifRemplacement(QWidget* owner = nullptr);
    ~TFicheImpRecapitulatifRemplacement() override;

    bool Attestations() const { return Mode() == 1; }
    // The options as the rows take them (black and white as last printed).
    TOptionsRecapImp OptionsImpression() const;
    TQxSkinRadioButton* RadioListe() const { return FRadioListe; }
    TQxSkinRadioButton* RadioAttestation() const { return FRadioAttestation; }
    TQxSkinCheckBox* CaseUnProfesseurParPage() const { return FCaseUnProf; }
    TQxSkinCheckBox* CaseSignature() const { return FCaseSignature; }
    // The printed types, in page order, and the width of the date column (tenths of a millimetre).
    const std::vector<uint8_t>& Types() const { return FTypes; }
    double LargeurDate() const { return FLargeurDate; }

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    void EnregistrerOptionsFiche(TProprietes& proprietes) override;
    void OptionsChargees() override;
    void PreparerImpression() override;
    bool EspaceSuffisant() override;
    std::vector<TLigneRecapImp> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void LireAnciennesOptions();
    void Dessiner(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                  const TEtatLigne& etat);
    // The column's rectangle spanning from the type's position to the last type's, over `lignes` rows.
    QRect Zone(TQRVCLBande& bande, const QRect& rect, uint8_t premier, uint8_t dernier, uint32_t ligne,
               int32_t lignes) const;
    int32_t Position(uint8_t type) const;

    TQxSkinGroupBox* FChoix = nullptr;
    TQxSkinRadioButton* FRadioListe = nullptr;
    TQxSkinRadioButton* FRadioAttestation = nullptr;
    TQxSkinCheckBox* FCaseUnProf = nullptr;
    TQxSkinCheckBox* FCaseSignature = nullptr;
    TQxSkinCheckBox* FCaseType = nullptr;
    TQxSkinCheckBox* FCaseSalle = nullptr;
    TQxSkinCheckBox* FCasePonderation = nullptr;
    bool FUnProfesseurParPage = false;
    bool FSignature = true;
    bool FTypeRemplacement = true;
    bool FSalle = false;
    bool FPonderation = false;
    bool FAnciennesLues = false;
    double FLargeurDate = 0;
    std::vector<uint8_t> FTypes;
};

void InscrireFicheImpRecapitulatifRemplacement();
