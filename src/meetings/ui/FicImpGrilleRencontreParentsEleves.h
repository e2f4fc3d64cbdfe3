#pragma once

// The print of the parents' meeting plannings, from the families' grid display: for each invited guardian of the
// chosen students a letter and the placed meetings of the session, as an hour grid or as a list. Two layouts in
// one window, each keeping its options in its own set.

#include "meetings/PlanningsParents.h"
#include "meetings/ui/DessinPlanningsParents.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <cstdint>
#include <memory>
#include <vector>

class TOptionsEmailRencontre;
class TQxSkinCheckBox;
class TQxSkinMemo;
class TQxSkinRadioButton;
class TQxbsSkinComboBox;
class QLabel;

class TFicheImpGrilleRencontreParentsEleves : public TFicheImpLignesAvecOptions<TLignePlanningParents> {
    Q_OBJECT

public:
    explicit TFicheImpGrilleRencontreParentsEleves(QWidget* owner = nullptr);
    ~TFicheImpGrilleRencontreParentsEleves() override;

    bool EnGrille() const { return Mode() == 1; }
    // The options of a print, as the controls leave them.
    TOptionsDessinPlannings OptionsImpression() const;
    // 1 and 2 print with the wish colours and, for a window envelope, the margins it needs, both given back
    // afterwards.
    bool CliquerBouton(uint32_t bouton) override;
    TOptionsEmailRencontre& OptionsCourriel() { return *FOptionsCourriel; }

    TQxSkinRadioButton* ChoixListe() const { return FChoixListe; }
    TQxSkinRadioButton* ChoixGrille() const { return FChoixGrille; }
    TQxbsSkinComboBox* ComboHeures() const { return FComboHeures; }
    TQxSkinCheckBox* CaseDesiderata() const { return FCaseDesiderata; }
    TQxSkinCheckBox* CaseEnveloppe() const { return FCaseEnveloppe; }

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    void EnregistrerOptionsFiche(TProprietes& proprietes) override;
    void OptionsChargees() override;
    void PreparerImpression() override;
    std::vector<TLignePlanningParents> DisposerLignes(uint32_t N) override;
    bool LignesRefusees() const override { return FRefusees; }
    void DefinirColonnes(TQRVCLBande& bande) override;
    bool EnvoyerPagesParEmail() override;

private:
    // The students printed: the selection, or the session's list.
    std::vector<uint32_t> Eleves() const;
    void Activer();

    TQxSkinRadioButton* FChoixListe = nullptr;
    TQxSkinRadioButton* FChoixGrille = nullptr;
    TQxSkinCheckBox* FCaseAdresse = nullptr;
    TQxSkinCheckBox* FCaseEnveloppe = nullptr;
    TQxSkinCheckBox* FCaseDesiderata = nullptr;
    TQxSkinCheckBox* FCasePrenom = nullptr;
    TQxSkinCheckBox* FCaseInitiale = nullptr;
    TQxSkinCheckBox* FCaseOccuper = nullptr;
    QLabel* FLabelHeures = nullptr;
    TQxbsSkinComboBox* FComboHeures = nullptr;
    TQxSkinMemo* FMemoIntroduction = nullptr;

    bool FAdresse = true, FEnveloppe = true, FDesiderata = true, FTexteIntroduction = true, FOccuper = true;
    bool FPrenom = true, FInitiale = true, FVides = true;
    int32_t FHeures = 5;
    std::string FIntroduction;
    bool FGris = false;
    bool FRefusees = false;
    std::unique_ptr<TOptionsEmailRencontre> FOptionsCourriel;
    // During a mailing: the guardians a pass serves; the e-mail pass draws no address block.
    bool FPasseEmail = false;
    bool FSansAdresse = false;
    FiltrePlanningsParents FFiltre = FiltrePlanningsParents::Tous;
};

void InscrireFicheImpGrilleRencontreParentsEleves();
