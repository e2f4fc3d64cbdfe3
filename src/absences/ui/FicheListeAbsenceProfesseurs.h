#pragma once

// The teacher list beside the displays of the absences workgroup: the teacher list window with the columns
// of absences (identity, half-days of absence, substitute, hours, gaps), sorted on the name while it is
// shown (the sort it had comes back when it leaves), never edited in consultation mode.

#include "lists/ui/FicheListeProfesseurs.h"

#include <cstdint>

class TFicheListeAbsenceProfesseurs : public TFicheListeProfesseurs {
public:
    explicit TFicheListeAbsenceProfesseurs(QWidget* parent = nullptr);

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Vider() override;

protected:
    void DeclarerColonnes() override;

private:
    TTriTenu FTri;
};

void InscrireFicheListeAbsenceProfesseurs();
