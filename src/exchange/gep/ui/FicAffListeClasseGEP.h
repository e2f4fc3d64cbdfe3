#pragma once

// The GEP division display of the GEP workgroup: the whole divisions of the current GEP establishment with
// their MEF and, for the division selected, the GEP subjects taught under its MEF with their modalities;
// read-only, beside the class list that matches them.

#include "exchange/gep/ui/AffichageListeGEP.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinListe;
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

class TFicheAffListeClasseGEP : public TFicheAffListeGEPLignes<uint32_t> {
    Q_OBJECT

public:
    explicit TFicheAffListeClasseGEP(QWidget* parent = nullptr);

    // The division selected in the list made the subject list's.
    void ListeClasseGEPSurSelection();

    // Its rows: the whole divisions.
    const std::vector<uint32_t>& Divisions() const { return FLignes; }
    const std::vector<TLigneMatiereDivisionGEP>& Matieres() const { return FMatieres; }
    TQxSkinListe* ListeClasseGEP() const { return FListe; }
    TQxSkinListe* ListeClasseMEFS() const { return FListeMEFS; }
    TQxSkinPanelTitre* TitreListeClasseGEP() const { return FTitre; }
    TQxSkinPanelTitre* TitreListeMEF() const { return FTitreMEF; }

private:
    void PreparerEntree() override;
    int32_t RemplirLignes(uint32_t etablissement) override;
    void DeclarerColonnes() override;
    void ApresActualisation() override { ListeClasseGEPSurSelection(); }
    void Disposer() override;
    void OublierDetail() override { FMatieres.clear(); }

    std::vector<TLigneMatiereDivisionGEP> FMatieres;
    TQxSkinPanelTitre* FTitreMEF = nullptr;
};

// The necessary width at size settings 1 to 7; 0 otherwise.
int32_t LargeurNecessaireClassesGEP(int32_t taille);

void InscrireFicAffListeClasseGEP();
