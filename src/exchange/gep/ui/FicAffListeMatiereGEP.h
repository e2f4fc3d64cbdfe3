#pragma once

// The GEP subject display of the GEP workgroup: the GEP subjects of the current GEP establishment in code
// order and, for the one selected, its MEF with the modalities that link them; read-only, beside the
// subject list that matches them.

#include "exchange/gep/ui/AffichageListeGEP.h"

#include <cstdint>
#include <string>
#include <vector>


// A row of the MEF list: one MEF (Code and Code2, case ignored) with the union of the modalities of its
// links to the GEP subject.
struct TLigneMEFMatiereGEP {
    std::string Code;
    std::string LibelleLong;
    std::string Code2;
    // Position of the MEF in the MEF table's (Code, Code2) index.
    uint32_t Position = 0;
    uint32_t Modalites = 0;
};

// The GEP subjects of the establishment in code order.
std::vector<uint32_t> LignesMatieresGEP(uint32_t etablissement);
// The MEF of the GEP subject, one row per (Code, Code2), in that order.
std::vector<TLigneMEFMatiereGEP> LignesMEFDeLaMatiere(uint32_t matiereGEP);

// The current GEP subject's code, " " and its label (its long label when the label is empty).
std::string TexteMatiereGEP();

class TFicheAffListeMatiereGEP : public TFicheAffListeGEPDetail<TLigneMEFMatiereGEP> {
    Q_OBJECT

public:
    explicit TFicheAffListeMatiereGEP(QWidget* parent = nullptr);

private:
    std::vector<TLigneMEFMatiereGEP> DetailDe(uint32_t matiereGEP) override;
    void DeclarerColonnes() override;
    void Disposer() override;
};

// The necessary width at size settings 1 to 7; 0 otherwise.
int32_t LargeurNecessaireMatieresGEP(int32_t taille);

void InscrireFicAffListeMatiereGEP();
