#include "printing/plannings/ui/MoteursPlannings.h"

#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Cours.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "printing/plannings/WinPrPla.h"
#include "printing/plannings/ui/FicPrPlanningPoleDisciplinaire.h"
#include "printing/ui/LanceursPlannings.h"

namespace moteurs_plannings {

// A course the courses display would print for the scope: extracted (1) or any (2), never a father course,
// which only its sons draw.
bool CoursAImprimer(uint8_t portee)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    XiPositionGuard garde(c);
    for (bool ok = XiPremier(c, 1); ok; ok = XiSuivant(c, 1)) {
        if (c->Parente == ParenteCours::Pere)
            continue;
        if (portee != 1 || c->EstExtrait)
            return true;
    }
    return false;
}

} // namespace moteurs_plannings

void InscrireMoteursPlannings()
{
    VOK_UNITE_INSCRITE();
    TMoteurPlanning ressources;
    ressources.Apercu = [](QWidget*) { LancerPlanningsRessources(true); };
    ressources.Imprimer = [](QWidget*) { LancerPlanningsRessources(false); };
    InscrireMoteurPlanning(ProcedurePlanning::PlanningsRessources, std::move(ressources));

    TMoteurPlanning poles;
    poles.Apercu = [](QWidget*) { LancerPlanningsRessources(true); };
    poles.Imprimer = [](QWidget*) { LancerPlanningsRessources(false); };
    poles.Dialogue = [](int32_t) -> std::unique_ptr<TQxSkinFormImpression> {
        PreparerPlanningPoleDisciplinaire();
        return std::make_unique<TFichePrPlanningPoleDisciplinaire>();
    };
    poles.ApresTour = [] { RestaurerOptionsPlanningCourantes(); };
    InscrireMoteurPlanning(ProcedurePlanning::PlanningPoles, std::move(poles));

    CrochetsDesListesPlanning().CoursAImprimer = moteurs_plannings::CoursAImprimer;
}
