#pragma once

// The GEP group display of the GEP workgroup: the GEP groups of the current GEP establishment, each in bold
// and followed by the GEP divisions it is made of; read-only, beside the group list that matches them.

#include "exchange/gep/ui/AffichageListeGEP.h"

#include <cstdint>
#include <string>
#include <vector>

// A row: a GEP group, or one of its divisions under it.
struct TLigneGroupeGEP {
    uint32_t GroupeGEP = 0;
    uint32_t Division = 0; // 0 on a group row
};

// The rows of the establishment: its GEP groups in the order of their index, each followed once by each of
// its divisions in the order of theirs.
std::vector<TLigneGroupeGEP> LignesGroupesGEP(uint32_t etablissement);
// The text of a division row: its code; for a part, six blanks, its head count when not 0, and the whole
// division it is a part of.
std::string TexteDivisionGroupeGEP(uint32_t division);

class TFicheAffListeGroupeGEP : public TFicheAffListeGEPLignes<TLigneGroupeGEP> {
    Q_OBJECT

public:
    explicit TFicheAffListeGroupeGEP(QWidget* parent = nullptr);

private:
    int32_t RemplirLignes(uint32_t etablissement) override;
    void DeclarerColonnes() override;
    void Disposer() override;
};

// The necessary width at size settings 1 to 7; 0 otherwise.
int32_t LargeurNecessaireGroupesGEP(int32_t taille);

void InscrireFicAffListeGroupeGEP();
