#pragma once

// The teacher list beside the displays of the absences workgroup: the teacher list window, sorted on the
// name while it is shown (the sort it had comes back when it leaves), never edited in consultation mode.

#include "lists/ui/FicheListeProfesseurs.h"

#include <cstdint>

class TFicheListeAbsenceProfesseurs : public TFicheListeProfesseurs {
public:
    using TFicheListeProfesseurs::TFicheListeProfesseurs;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Vider() override;

private:
    bool FTriSauve = false;
    uint8_t FTriAvant = 0;
};

void InscrireFicheListeAbsenceProfesseurs();
