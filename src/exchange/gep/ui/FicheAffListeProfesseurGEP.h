#pragma once

// The GEP teacher display of the GEP workgroup: the GEP teachers of the current GEP establishment in
// name and first-name order, read-only, beside the teacher list that matches them.

#include "controls/FormAffichageVOK.h"

#include <cstdint>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffListeProfesseurGEP : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffListeProfesseurGEP(QWidget* parent = nullptr);
    ~TFicheAffListeProfesseurGEP() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    // The GEP teachers of the rows, in row order.
    const std::vector<uint32_t>& Lignes() const { return FLignes; }
    TQxSkinListe* ListeProfesseurGEP() const { return FListe; }
    TQxSkinPanelTitre* TitreListeProfesseurGEP() const { return FTitre; }
    QLabel* DonneesExportees() const { return FDonneesExportees; }

private:
    void Disposer();

    std::vector<uint32_t> FLignes;
    uint32_t FLigneCourante = 0;
    uint32_t FEtablissement = 0;
    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    QLabel* FDonneesExportees = nullptr;
    TQxSkinListe* FListe = nullptr;
};

// The necessary width at size settings 1 to 7; 0 otherwise.
int32_t LargeurNecessaireProfesseursGEP(int32_t taille);

void InscrireFicheAffListeProfesseurGEP();
