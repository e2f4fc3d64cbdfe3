#pragma once

// The teacher services display of the services workgroup: disciplines, their teachers, subjects and courses
// with the hours each teacher brings and teaches, weightings, AHE, overtime and each discipline's needs (the
// TRMD needs beside them when the forecast structures give disciplines), the totals under them, and the choice
// of what the weighting column shows.

#include "forecast/ui/FicheAffichageServices.h"

#include <string>
#include <vector>

class TQxbsSkinComboBox;

class TFicheAffichageServiceProfesseur : public TFicheAffichageServices {
public:
    explicit TFicheAffichageServiceProfesseur(QWidget* parent = nullptr);
    ~TFicheAffichageServiceProfesseur() override;

    void Entrer() override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void ComboPonderationChange(int32_t choix);

    TQxSkinListe* ListeTotaux = nullptr;
    TQxbsSkinComboBox* ComboPonderation = nullptr;

protected:
    void DefinirColonnes() override;
    void ApresActualisation() override;
    void Disposer() override;

private:
    void DimensionnerColonnes();
    void PlacerChoixPonderation();
};

// Whether the TRMD needs column exists: the forecast structures give some discipline of their own.
bool AvecBesoinsTRMD();

void InscrireFicheAffichageServiceProfesseur();
