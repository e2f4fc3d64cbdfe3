/*
 * Runs the print dialogs of the planning procedures and passes their answers to drawing engines
 * entered in a table held here, one entry per procedure. A launcher checks its options, resets the
 * scope, zoom and copies, then lets Boucle show the dialog until the user prints or closes.
 * Previews and prints go through Dessiner, which calls the engine with the current display form
 * and handles the two print exceptions. InscrireLanceursPlannings connects these launchers to the
 * print definitions and the main menu, and an engine must be entered before its pages can be
 * drawn.
 */
#include "printing/ui/LanceursPlannings.h"

#include "controls/forms/FichesFlottantes.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "printing/ImpressionImprimable.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "printing/ui/FicPlann.h"
#include "printing/ui/FicPrSpe.h"

#include <array>

namespace lanceurs_plannings {

using P = ProcedurePlanning;
constexpr size_t NombreProcedures = 4;

std::array<TMoteurPlanning, NombreProcedures>& Moteurs()
{
    static std::array<TMoteurPlanning, NombreProcedures> moteurs;
    return moteurs;
}

TMoteurPlanning& Moteur(P p)
{
    // The enumerator's value is the index, unchecked, so the procedures must run from 0 to 3; a
    // new one needs NombreProcedures raised as well.
    return Moteurs()[size_t(p)];
}

TEtatLanceursPlannings& Etat()
{
    return EtatLanceursPlannings();
}

// Each procedure's dialog of the last turn, freed at the next run or when the base closes.
std::array<TQxSkinFormImpression*, NombreProcedures>& Dialogues()
{
    static std::array<TQxSkinFormImpression*, NombreProcedures> dialogues{};
    return dialogues;
}

QWidget* FicheAffichage()
{
    // Null without a reader or without a display, so an engine must accept a null form.
    return Etat().FicheAffichage ? Etat().FicheAffichage() : nullptr;
}

// A print that could not be done is told; a stop asked by the user ends quietly.
void Dessiner(const std::function<void(QWidget*)>& moteur)
{
    if (!moteur)
        return;
    try {
        moteur(FicheAffichage());
    } catch (const EExceptionImpressionInterruption&) {
    } catch (const EExceptionImpressionAnnoncee& e) {
        AfficherMessage(true, e.Message, TraduireCle("WinImpressionImpressionImpossible"), true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
    }
}

void Apres(P p)
{
    if (Moteur(p).ApresTour)
        Moteur(p).ApresTour();
}

// Turns the canvas from the preview to the printer: no zoom, image or scroll area stays attached.
// Boucle needs it when the user prints from the preview, as the dialog had left the canvas set for
// the window.
void SurImprimante()
{
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetSurImprimante(true);
    d.SetAvecZoom(false);
    d.SetImage(nullptr);
    d.SetDefilement(nullptr);
}

using Fabrique = std::function<std::unique_ptr<TQxSkinFormImpression>()>;

// The turns of a procedure: the dialog shown, a preview shown again until the user prints or closes. With
// `imprimerApres`, a print answer only says so (the caller prints), otherwise the engine prints at once. True
// when the answer was print.
bool Boucle(P p, int32_t tag, const Fabrique& fabrique, bool imprimerApres = false)
{
    // A reference into the static table, so the address given to EnregistrerFicheFlottante below
    // stays valid after Boucle returns.
    auto& dialogue = Dialogues()[size_t(p)];
    bool imprimer = false;
    for (bool encore = true; encore;) {
        // A dialog of the previous turn or run still waiting to be freed.
        if (dialogue != nullptr && RetirerFicheFlottante(dialogue)) {
            delete dialogue;
            dialogue = nullptr;
        }
        std::unique_ptr<TQxSkinFormImpression> nouveau = fabrique();
        if (!nouveau)
            return false;
        // The factory can refuse by filling Texte: the message replaces the dialog, which is freed
        // here without having been shown.
        if (!nouveau->Texte.empty()) {
            AfficherMessage(true, nouveau->Texte, TraduireCle("WinImpressionImpressionImpossible"), true, 0,
                            BoutonsMessage::OK, 0);
            return false;
        }
        dialogue = nouveau.release();
        dialogue->setProperty("tag", tag);
        const int32_t resultat = dialogue->AfficherModal();
        encore = false;
        if (resultat == ResultatMessage::Oui) {
            // Cleared first so that only a print asked for during this preview counts; a flag left
            // from an earlier run would start a print by itself.
            EtatPlanning().ApercuImprimer = false;
            Dessiner(Moteur(p).Apercu);
            Apres(p);
            if (EtatPlanning().ApercuImprimer) {
                // Printing from the preview leaves `imprimer` false: the engine has already been
                // run, and a caller that prints on true would otherwise print the pages twice.
                SurImprimante();
                EtatPlanning().ApercuPageParPage = true;
                EtatPlanning().ApercuImprimer = false;
                Dessiner(Moteur(p).Imprimer);
            } else {
                encore = true;
            }
        } else if (resultat == ResultatMessage::OK) {
            imprimer = true;
            if (!imprimerApres)
                Dessiner(Moteur(p).Imprimer);
        }
        // A preview turn runs ApresTour twice, here and just after the preview, so it must bear
        // being repeated.
        Apres(p);
        EnregistrerFicheFlottante(dialogue, &dialogue);
    }
    return imprimer;
}

void Preparer()
{
    ChoisirPorteeParDefaut();
    VokCanvasDestination().SetZoom(100);
}

bool DialoguePlanningsRessources(int32_t tag, bool imprimerApres)
{
    VerifierOptionsPlanning();
    Preparer();
    TContextePlanningImprime contexte;
    if (Etat().ContextePlanning)
        Etat().ContextePlanning(contexte);
    // Set after the main window's reader has run, so the table decides whether an engine exists,
    // whatever the reader wrote.
    contexte.MoteurDisponible = MoteurPlanningInscrit(P::PlanningsRessources);
    AjusterJoursOuverts(contexte.JourAffiche);
    // Reset once per run and not per turn, so the loop itself does not lose a count chosen before
    // a preview.
    NombreCopiesPlannings() = 1;
    return Boucle(
        P::PlanningsRessources, tag,
        [contexte] { return std::unique_ptr<TQxSkinFormImpression>(std::make_unique<TFicheImprimerPlannings>(contexte)); },
        imprimerApres);
}

// The dialog a timetable print form enters for its procedure.
void ProcedureExterne(P p, int32_t tag)
{
    TMoteurPlanning& m = Moteur(p);
    // Without a dialog it leaves at once, with scope, zoom and copies untouched.
    if (!m.Dialogue)
        return;
    Preparer();
    NombreCopiesPlannings() = 1;
    Boucle(p, tag, [&m, tag] { return m.Dialogue(tag); });
}

} // namespace lanceurs_plannings

TEtatLanceursPlannings& EtatLanceursPlannings()
{
    static TEtatLanceursPlannings etat;
    return etat;
}

void InscrireMoteurPlanning(ProcedurePlanning procedure, TMoteurPlanning moteur)
{
    // The whole entry is replaced: a member left empty in `moteur` also clears the one entered
    // before.
    lanceurs_plannings::Moteur(procedure) = std::move(moteur);
}

void RetirerMoteurPlanning(ProcedurePlanning procedure)
{
    lanceurs_plannings::Moteur(procedure) = {};
}

TMoteurPlanning MoteurPlanningDe(ProcedurePlanning procedure)
{
    return lanceurs_plannings::Moteur(procedure);
}

bool MoteurPlanningInscrit(ProcedurePlanning procedure)
{
    const TMoteurPlanning& m = lanceurs_plannings::Moteur(procedure);
    // Both functions are needed: an engine with a preview alone counts as absent.
    return m.Apercu && m.Imprimer;
}

void ImprimerPlanningsRessources(int32_t tag)
{
    lanceurs_plannings::DialoguePlanningsRessources(tag, false);
}

void ImprimerPlanningPoles(int32_t tag)
{
    // The day flags are their dialog's owner's (the timetable print forms).
    VerifierOptionsPlanningPole();
    lanceurs_plannings::ProcedureExterne(ProcedurePlanning::PlanningPoles, tag);
}

void ImprimerPlanningCoursAnnules(int32_t tag)
{
    VerifierOptionsPlanningAbsences();
    lanceurs_plannings::ProcedureExterne(ProcedurePlanning::CoursAnnules, tag);
}

void ImprimerPlanningClassesSansCours(int32_t tag)
{
    using namespace lanceurs_plannings;
    // Only from the grid of the classes without lessons, its class names shown.
    if (!Etat().FicheClassesLibres || Etat().FicheClassesLibres() == nullptr)
        return;
    if (OptionsSpecialesIncorrectes())
        ReinitialiserOptionsPlanningSpecial(false);
    Preparer();
    NombreCopiesPlannings() = 1;
    Boucle(P::ClassesSansCours, tag, [] {
        auto fiche = std::make_unique<TFicheImprimerSpeciaux>(MoteurPlanningInscrit(P::ClassesSansCours));
        // Refus is asked at each turn, and a non-empty answer makes Boucle show it in place of the
        // dialog.
        fiche->Texte = fiche->Refus();
        return std::unique_ptr<TQxSkinFormImpression>(std::move(fiche));
    });
}

void ExecuterProcedurePlanning(ProcedurePlanning procedure, int32_t tag)
{
    switch (procedure) {
    case ProcedurePlanning::PlanningsRessources: ImprimerPlanningsRessources(tag); break;
    case ProcedurePlanning::PlanningPoles: ImprimerPlanningPoles(tag); break;
    case ProcedurePlanning::ClassesSansCours: ImprimerPlanningClassesSansCours(tag); break;
    case ProcedurePlanning::CoursAnnules: ImprimerPlanningCoursAnnules(tag); break;
    }
}

bool ProcedurePlanningDisponible(ProcedurePlanning procedure)
{
    // Those two dialogs are here; the two others come with their engines.
    return procedure == ProcedurePlanning::PlanningsRessources || procedure == ProcedurePlanning::ClassesSansCours ||
           lanceurs_plannings::Moteur(procedure).Dialogue != nullptr;
}

bool ExecuterImpressionPlannings(int32_t tag)
{
    // True means the print is still to be done and ImprimerPlanningsChoisis must follow; false
    // covers a refusal, a closed dialog and a print already started from the preview.
    return lanceurs_plannings::DialoguePlanningsRessources(tag, true);
}

void ImprimerPlanningsChoisis()
{
    // Uses the canvas as the last dialog left it, so it belongs after ExecuterImpressionPlannings.
    lanceurs_plannings::Dessiner(lanceurs_plannings::Moteur(ProcedurePlanning::PlanningsRessources).Imprimer);
}

void InscrireLanceursPlannings(TEtatLanceursPlannings etat, std::function<bool(int32_t tag)>& executerImpression,
                               std::function<void()>& imprimer)
{
    VOK_UNITE_INSCRITE();
    lanceurs_plannings::Etat() = std::move(etat);
    CrochetsDefinitionsImpression& k = CrochetsDesDefinitionsImpression();
    k.PlanningDisponible = ProcedurePlanningDisponible;
    k.ExecuterPlanning = ExecuterProcedurePlanning;
    executerImpression = ExecuterImpressionPlannings;
    imprimer = ImprimerPlanningsChoisis;
}
