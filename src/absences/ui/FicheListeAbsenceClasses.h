#pragma once

// The class list beside the displays of the absences workgroup: the class list window, never edited, sorted
// on the name while it is shown (the sort it had comes back when it leaves).

#include "lists/ui/FicListeClasse.h"

#include <cstdint>

class TFicheListeAbsenceClasses : public TFicheListeClasses {
public:
    using TFicheListeClasses::TFicheListeClasses;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Vider() override;

private:
    bool FTriSauve = false;
    uint8_t FTriAvant = 0;
};

void InscrireFicheListeAbsenceClasses();
