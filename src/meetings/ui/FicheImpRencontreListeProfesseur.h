#pragma once

// The print of where each teacher receives in the current meeting session (RENC > PROF > INDISPO): a table of
// the teachers and their rooms, or one list per room (its label, then the teachers seated there) to post at its
// door, each room on its own page when asked. The rooms' lists carry no page header.

#include "meetings/LignesImpressionRencontres.h"
#include "meetings/ui/FicheImpListeRencontre.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <vector>

class TQxSkinCheckBox;
class TQxSkinGroupBox;

class TFicheImpRencontreListeProfesseur : public TFicheImpLignesDisposees<TLigneImpSalleRencontre> {
    Q_OBJECT

public:
    explicit TFicheImpRencontreListeProfesseur(QWidget* owner = nullptr);
    ~TFicheImpRencontreListeProfesseur() override;

    const TOptionsImpSalles& OptionsSalles() const { return FOptions; }
    TQxSkinCheckBox* CheckBoxUneListeParSalle() const { return FCheckParSalle; }
    TQxSkinCheckBox* CheckBoxUneListeParPage() const { return FCheckParPage; }
    TPanneauPrenomProfesseur& PanneauPrenom() { return FPrenom; }
    // The page header stays as the user left it, whatever the print's outcome.
    bool CliquerBouton(uint32_t bouton) override;

protected:
    QWidget* CadreContenu() const override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& p) override;
    void EnregistrerOptionsFiche(TProprietes& p) override;
    void PreparerImpression() override;
    std::vector<TLigneImpSalleRencontre> DisposerLignes(uint32_t N) override;
    uint32_t PreparerLignes() override { return ConstruireLignes(Rapport().LignesParPage); }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void Montrer();
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, size_t colonne,
                         const TEtatLigne& etat);

    TQxSkinGroupBox* FGroupBoxDisposition = nullptr;
    TQxSkinCheckBox* FCheckParSalle = nullptr;
    TQxSkinCheckBox* FCheckParPage = nullptr;
    TOptionsImpSalles FOptions;
    TPanneauPrenomProfesseur FPrenom;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpRencontreListeProfesseur();
