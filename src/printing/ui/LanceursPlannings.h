#pragma once

#include "printing/DefinitionsImpression.h"

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TQxSkinFormImpression;
struct TContextePlanningImprime;

// The four planning procedures that the print definitions run for the planning displays: each checks its
// stored options, shows its dialog and acts on its answer (print, preview, close). The engines that draw the
// pages, and the dialogs of the subject departments and of the cancelled courses, belong to the timetable
// print forms: they enter themselves here.

// What draws one procedure's plannings.
struct TMoteurPlanning {
    // Every page on the destination canvas as the dialog left it: `Apercu` into the page preview window,
    // `Imprimer` on the printer. `ficheAffichage`: the current display form (the special plannings read the
    // grid of the classes without lessons).
    std::function<void(QWidget* ficheAffichage)> Apercu;
    std::function<void(QWidget* ficheAffichage)> Imprimer;
    // The dialog of the subject departments and of the cancelled courses, made with the procedure's tag (the
    // two others have theirs here).
    std::function<std::unique_ptr<TQxSkinFormImpression>(int32_t tag)> Dialogue;
    // Run after each preview, after the dialog and at the end of each turn (the subject departments put back the
    // planning options their dialog kept a copy of).
    std::function<void()> ApresTour;
};
// Replaces the engine of a procedure; Retirer takes it out.
void InscrireMoteurPlanning(ProcedurePlanning procedure, TMoteurPlanning moteur);
void RetirerMoteurPlanning(ProcedurePlanning procedure);
// A copy of the engine entered for a procedure (empty when none), so that it can be put back.
TMoteurPlanning MoteurPlanningDe(ProcedurePlanning procedure);
// An engine can draw the procedure's plannings (its dialog's print and preview buttons are enabled by it).
bool MoteurPlanningInscrit(ProcedurePlanning procedure);

// What the launchers read of the main window.
struct TEtatLanceursPlannings {
    // The current display form when it is the grid of the classes without lessons with its class names shown;
    // none otherwise.
    std::function<QWidget*()> FicheClassesLibres;
    // The current display form (for the engines), none without a display.
    std::function<QWidget*()> FicheAffichage;
    // What the planning dialog is told of the occupation planning display it prints from.
    std::function<void(TContextePlanningImprime& contexte)> ContextePlanning;
};

// What InscrireLanceursPlannings was given (a test installs its own members).
TEtatLanceursPlannings& EtatLanceursPlannings();

void ImprimerPlanningsRessources(int32_t tag);
void ImprimerPlanningPoles(int32_t tag);
void ImprimerPlanningClassesSansCours(int32_t tag);
void ImprimerPlanningCoursAnnules(int32_t tag);
// The procedure of the print definitions.
void ExecuterProcedurePlanning(ProcedurePlanning procedure, int32_t tag);
bool ProcedurePlanningDisponible(ProcedurePlanning procedure);

// The planning dialog with a menu item's tag, its preview runs included; true when its plannings are to be
// printed (then ImprimerPlanningsChoisis prints them).
bool ExecuterImpressionPlannings(int32_t tag);
void ImprimerPlanningsChoisis();

// Fills the print definitions' planning procedures and the main menu's planning commands; `etat` reads the main
// window. `executerImpression` and `imprimer` are the main menu's hooks.
void InscrireLanceursPlannings(TEtatLanceursPlannings etat, std::function<bool(int32_t tag)>& executerImpression,
                               std::function<void()>& imprimer);
