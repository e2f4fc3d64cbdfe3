#pragma once

// The GEP teacher display of the GEP workgroup: the GEP teachers of the current GEP establishment in
// name and first-name order, read-only, beside the teacher list that matches them.

#include "exchange/gep/ui/AffichageListeGEP.h"

#include <cstdint>
#include <vector>

class TFicheAffListeProfesseurGEP : public TFicheAffListeGEPLignes<uint32_t> {
    Q_OBJECT

public:
    explicit TFicheAffListeProfesseurGEP(QWidget* parent = nullptr);

private:
    void DeclarerColonnes() override;
    void Disposer() override;

    uint32_t FLigneCourante = 0;
};

// The necessary width at size settings 1 to 7; 0 otherwise.
int32_t LargeurNecessaireProfesseursGEP(int32_t taille);

void InscrireFicheAffListeProfesseurGEP();
