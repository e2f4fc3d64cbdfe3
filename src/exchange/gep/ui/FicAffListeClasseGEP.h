#pragma once

// The GEP division display of the GEP workgroup: the whole divisions of the current GEP establishment with
// their MEF and, for the division selected, the GEP subjects taught under its MEF with their modalities;
// read-only, beside the class list that matches them.

#include "controls/FormAffichageVOK.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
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

class TFicheAffListeClasseGEP : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffListeClasseGEP(QWidget* parent = nullptr);
    ~TFicheAffListeClasseGEP() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    // The division selected in the list made the subject list's.
    void ListeClasseGEPSurSelection();

    const std::vector<uint32_t>& Divisions() const { return FDivisions; }
    const std::vector<TLigneMatiereDivisionGEP>& Matieres() const { return FMatieres; }
    TQxSkinListe* ListeClasseGEP() const { return FListe; }
    TQxSkinListe* ListeClasseMEFS() const { return FListeMEFS; }
    TQxSkinPanelTitre* TitreListeClasseGEP() const { return FTitre; }
    TQxSkinPanelTitre* TitreListeMEF() const { return FTitreMEF; }
    QLabel* DonneesExportees() const { return FDonneesExportees; }

private:
    void DeclarerColonnes();
    void Disposer();

    std::vector<uint32_t> FDivisions;
    std::vector<TLigneMatiereDivisionGEP> FMatieres;
    uint32_t FEtablissement = 0;
    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinPanel* FPanelFenetreMEFS = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanelTitre* FTitreMEF = nullptr;
    QLabel* FDonneesExportees = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinListe* FListeMEFS = nullptr;
};

// The necessary width at size settings 1 to 7; 0 otherwise.
int32_t LargeurNecessaireClassesGEP(int32_t taille);

void InscrireFicAffListeClasseGEP();
