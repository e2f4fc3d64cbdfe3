/*
 * Links the planning procedures of the print definitions to the functions that print them.
 * InscrireMoteursPlannings fills one TMoteurPlanning per procedure with lambdas for preview and
 * print, plus a dialog or a closing step where one is set, and moves it into the registry; nothing
 * prints until such a lambda is called. Preview and print share one path and differ by a single
 * boolean. The lambdas capture nothing and read the display window or the global options when they
 * run, so they see the state of that moment.
 */
#include "printing/plannings/ui/MoteursPlannings.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Cours.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "printing/plannings/WinPrPla.h"
#include "printing/plannings/ui/FicPrPlanningPoleDisciplinaire.h"
#include "printing/plannings/ui/FicPrPln.h"
#include "printing/plannings/WinPrPln.h"
#include "settings/Sites.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "printing/plannings/WinPrSpe.h"


#include <vector>
#include "printing/ui/LanceursPlannings.h"

namespace moteurs_plannings {

// A course the courses display would print for the scope: extracted (1) or any (2), never a father course,
// which only its sons draw.
bool CoursAImprimer(uint8_t portee)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    // The scan moves the position in the current course table, so the guard is set before the
    // first XiPremier and covers the early return too.
    XiPositionGuard garde(c);
    for (bool ok = XiPremier(c, 1); ok; ok = XiSuivant(c, 1)) {
        if (c->Parente == ParenteCours::Pere)
            continue;
        if (portee != 1 || c->EstExtrait)
            return true;
    }
    return false;
}

// The planning of the classes without lessons of the display's week: the study halls computed again for the
// print, with the display's settings and the classes the dialog chose.
void ClassesSansCours(QWidget* fiche, bool surApercu)
{
    // Another kind of window, or a null one, ends here with nothing printed.
    auto* affichage = qobject_cast<TFicheAffClasseLibre*>(fiche);
    if (affichage == nullptr)
        return;
    const int32_t semaine = affichage->SemaineChoisie();
    std::unique_ptr<TPermanence> permanence =
        CreerPermanence(true, TypeDomaineHebdomadaire::DeA(semaine, semaine), false);
    permanence->FixerSemaine(semaine);
    permanence->FixerMotifs(affichage->MotifsCoches());
    permanence->FixerOptionsPlages(affichage->PlagesCochees());
    const uint8_t choix = OptionsPlanningSpecial().DonneesAImprimer[1];
    // The dialog's choice is renumbered for the computation: 1 becomes 2, 2 becomes 0 and any
    // other value becomes 1. Like the week, reasons and slots above, it is set before Calculer.
    permanence->FixerChoixClasses(choix == 1 ? 2 : choix == 2 ? 0 : 1);
    permanence->Calculer();
    // Lives to the end of the function, so the windows come back after the print or if it throws;
    // the computation above still runs with them enabled.
    TFenetresDesactivees garde;
    ImprimerClassesSansCours(*permanence, surApercu);
}

// The plannings of resources; the subject planning draws the subjects selected in the subjects list.
void PlanningsRessources(bool surApercu)
{
    if (GenrePlanning() == gplMatieres) {
        // The set outlives the call, so it is emptied first; otherwise the subjects of an earlier
        // print would be drawn again.
        MatieresChoisies().clear();
        const TListeCardinaux& selection = InfosGenre(1).Selection;
        for (uint32_t i = 0; i < selection.Nombre; ++i)
            MatieresChoisies().insert(selection.Elements[i]);
    }
    LancerPlanningsRessources(surApercu);
}

} // namespace moteurs_plannings

void InscrireMoteursPlannings()
{
    VOK_UNITE_INSCRITE();
    TMoteurPlanning ressources;
    ressources.Apercu = [](QWidget*) { moteurs_plannings::PlanningsRessources(true); };
    ressources.Imprimer = [](QWidget*) { moteurs_plannings::PlanningsRessources(false); };
    InscrireMoteurPlanning(ProcedurePlanning::PlanningsRessources, std::move(ressources));

    TMoteurPlanning poles;
    poles.Apercu = [](QWidget*) { LancerPlanningsRessources(true); };
    poles.Imprimer = [](QWidget*) { LancerPlanningsRessources(false); };
    poles.Dialogue = [](int32_t) -> std::unique_ptr<TQxSkinFormImpression> {
        PreparerPlanningPoleDisciplinaire();
        return std::make_unique<TFichePrPlanningPoleDisciplinaire>();
    };
    // Puts the current planning options back, as the counterpart of the preparation made when the
    // dialog is created.
    poles.ApresTour = [] { RestaurerOptionsPlanningCourantes(); };
    InscrireMoteurPlanning(ProcedurePlanning::PlanningPoles, std::move(poles));

    TMoteurPlanning annules;
    annules.Apercu = [](QWidget* fiche) { ImprimerPlanningCoursNAyantPasLieu(JourneeAffichee(fiche), true); };
    annules.Imprimer = [](QWidget* fiche) { ImprimerPlanningCoursNAyantPasLieu(JourneeAffichee(fiche), false); };
    annules.Dialogue = [](int32_t) -> std::unique_ptr<TQxSkinFormImpression> {
        return std::make_unique<TFicheImprimerPlAbs>(NombreDeSites() > 0);
    };
    InscrireMoteurPlanning(ProcedurePlanning::CoursAnnules, std::move(annules));

    TMoteurPlanning classesSansCours;
    classesSansCours.Apercu = [](QWidget* fiche) { moteurs_plannings::ClassesSansCours(fiche, true); };
    classesSansCours.Imprimer = [](QWidget* fiche) { moteurs_plannings::ClassesSansCours(fiche, false); };
    InscrireMoteurPlanning(ProcedurePlanning::ClassesSansCours, std::move(classesSansCours));

    CrochetsDesListesPlanning().CoursAImprimer = moteurs_plannings::CoursAImprimer;
}
