#pragma once

#include "printing/ui/FicPlann.h"

// The print window of the subject departments' planning: the planning dialog over the departments' own
// options (teachers' kind), without a scope to choose (the department shown is printed). Print and preview put
// the planning options aside and load the departments' into them for the engine; the procedure puts them back.
class TFichePrPlanningPoleDisciplinaire : public TFicheImprimerPlannings {
    Q_OBJECT

public:
    explicit TFichePrPlanningPoleDisciplinaire(QWidget* owner = nullptr);

    void BtnImprimerPlanning1Click() override;
    void BtnPrevoir1Click() override;

protected:
    uint32_t NombreRessources() const override;
};

// What the procedure does before the window opens: the teachers' kind, a set of the departments' options left
// without any day takes the base's open days, the scope the display holds resources in.
void PreparerPlanningPoleDisciplinaire();
