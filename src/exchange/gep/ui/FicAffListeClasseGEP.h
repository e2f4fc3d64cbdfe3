#pragma once

// The GEP division display of the GEP workgroup: the whole divisions of the current GEP establishment with
// their MEF and, for the division selected, the GEP subjects taught under its MEF with their modalities;
// read-only, beside the class list that matches them.

#include "exchange/gep/ui/AffichageListeGEP.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinPanelTitre;

// A row of the subject list: one GEP subject, with the union of its modalities over the division's MEF.
struct TLigneMatiereDivisionGEP {
    std::string Code;
    uint32_t MatiereGEP = 0;
    uint32_t Modalites = 0;
};

// The MEF codes of the GEP division joined by ", ".
std::string CodesMEFDivisionGEP(uint32_t division);
// The GEP subjects of the division's MEF, one row per code (case ignored), in code order.
std::vector<TLigneMatiereDivisionGEP> MatieresDeLaDivisionGEP(uint32_t division);

class TFicheAffListeClasseGEP : public TFicheAffListeGEPDetail<TLigneMatiereDivisionGEP> {
    Q_OBJECT

public:
    explicit TFicheAffListeClasseGEP(QWidget* parent = nullptr);

    TQxSkinPanelTitre* TitreListeMEF() const { return FTitreMEF; }

private:
    void PreparerEntree() override;
    // The division's name in the detail's title.
    std::vector<TLigneMatiereDivisionGEP> DetailDe(uint32_t division) override;
    void DeclarerColonnes() override;
    void Disposer() override;

    TQxSkinPanelTitre* FTitreMEF = nullptr;
};

// The necessary width at size settings 1 to 7; 0 otherwise.
int32_t LargeurNecessaireClassesGEP(int32_t taille);

void InscrireFicAffListeClasseGEP();
