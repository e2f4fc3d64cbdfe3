/*
 * Narrows the general planning dialog to the teachers of the department on display. The base
 * window works on the departments' own options record, received through the context built here,
 * and the scope box is removed with the rest of the window closed up over it. Preview and print
 * run the inherited action, then swap the current planning options.
 */
#include "printing/plannings/ui/FicPrPlanningPoleDisciplinaire.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "printing/ui/LanceursPlannings.h"
#include "printing/ui/PanneauImprimante.h"
#include "settings/InfosBase.h"

namespace fic_pr_planning_pole {

TContextePlanningImprime Contexte()
{
    TContextePlanningImprime c;
    // The launcher's callback is optional and runs first, so the assignments below override what
    // it filled in.
    if (const auto& remplir = EtatLanceursPlannings().ContextePlanning)
        remplir(c);
    c.ModeCours = false;
    c.GenreAffichage = 2;
    c.MoteurDisponible = MoteurPlanningInscrit(ProcedurePlanning::PlanningPoles);
    c.Options = &OptionsPlanningPole();
    return c;
}

} // namespace fic_pr_planning_pole

void PreparerPlanningPoleDisciplinaire()
{
    GenrePlanning() = gplProfesseurs;
    TOptionsPlanning& o = OptionsPlanningPole();
    // The bound includes gplCours, and each kind is tested on its own: one ticked day is enough to
    // keep its choice.
    for (size_t g = 0; g <= gplCours; ++g) {
        bool un = false;
        for (size_t d = 0; d < 7; ++d)
            un = un || o.Jours[d][g];
        if (!un)
            for (size_t d = 0; d < 7; ++d)
                o.Jours[d][g] = InfosBase().JoursOuvres[d];
    }
    ChoisirPorteeParDefaut();
}

TFichePrPlanningPoleDisciplinaire::TFichePrPlanningPoleDisciplinaire(QWidget* owner)
    : TFicheImprimerPlannings(fic_pr_planning_pole::Contexte(), owner)
{
    SetCaption(TexteTraduit("FicPrPlanningPoleDisciplinaireImpression"));
    RadioButtonRessourceAxeHorizontal->SetCaption(TexteTraduit("FicAffPlanningPoleDisciplinaireProfesseurs"));
    // The department shown is the scope: no choice above the printer.
    if (!GroupBoxChoix->isHidden()) {
        // Brings the printer panel to 5 pixels from the top: at y = 60, d is 55 and the three
        // blocks rise by 55, keeping their gaps.
        const int d = PanelImprimante->y() - 5;
        GroupBoxChoix->hide();
        for (QWidget* w : {static_cast<QWidget*>(PanelImprimante), static_cast<QWidget*>(PageControl),
                           BtnImprimerPlanning->parentWidget()})
            w->move(w->x(), w->y() - d);
        SetClientHeight(BtnImprimerPlanning->parentWidget()->y() + 37);
    }
    MettreAJourBoutons();
}

uint32_t TFichePrPlanningPoleDisciplinaire::NombreRessources() const
{
    TRessourcesPlanning profs;
    return ListerRessourcesAImprimer(profs, 0, 2) ? uint32_t(profs.Nombre()) : 0;
}

void TFichePrPlanningPoleDisciplinaire::BtnImprimerPlanning1Click()
{
    // The current options must be saved before the departments' replace them, or there would be
    // nothing to put back.
    TFicheImprimerPlannings::BtnImprimerPlanning1Click();
    SauverOptionsPlanningCourantes();
    ChargerOptionsPlanningPole();
}

void TFichePrPlanningPoleDisciplinaire::BtnPrevoir1Click()
{
    TFicheImprimerPlannings::BtnPrevoir1Click();
    SauverOptionsPlanningCourantes();
    ChargerOptionsPlanningPole();
}
