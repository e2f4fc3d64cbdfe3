/*
 * Runs the start-up functions of the councils' window units one after the other, then connects the
 * council solver to the solver window through that window's hooks. The hooks give it the count of
 * failed councils in the current session and a function that runs the resolution. During that run
 * a small observer passes the solver's progress back to the same window, so the two sides meet in
 * function objects rather than in direct calls.
 */
#include "councils/ui/InscriptionConseils.h"

#include "councils/WinCalCn.h"
#include "councils/WinOptCn.h"
#include "councils/ui/AffichageListeConseils.h"
#include "councils/ui/CadreSelectionResponsableConseil.h"
#include "councils/ui/FicheAffichageBilanSession.h"
#include "councils/ui/FicCalCn.h"
#include "councils/ui/FicListeConseilNonPlace.h"
#include "councils/ui/FicDupliquerSession.h"
#include "councils/ui/FicEdPrs.h"
#include "councils/ui/FicPerCns.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/FicListeParticipantConseil.h"
#include "councils/ui/FicheAffichageConseilAutreParticipant.h"
#include "councils/ui/FicheAffichageIndispoProf.h"
#include "councils/ui/FicheImpConseilAutreParticipant.h"
#include "councils/ui/FicheAffichageCoursGenantSession.h"
#include "councils/ui/FicheAffichageIndispoConseil.h"
#include "councils/ui/FicheImpConseilCoursNonAssures.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "councils/ui/WinEdCns.h"
#include "councils/ui/FicImpConseilsListeSessionEtConseil.h"
#include "councils/ui/WinImpConseilsListeSessionEtConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "framework/base/Crochets.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/ui/FicSolut.h"

namespace {

// The solver window follows the council solver as it follows the course solver: its pass and its counters.
class TSuiviFicheSolutioneur : public IObservateurCalculConseils {
public:
    void AfficherPasse(uint32_t passe) override
    {
        // An empty hook is skipped, so a calculation with nothing to show its passes still goes
        // on.
        if (const auto& afficher = CrochetsDeLaResolution().AfficherPasse)
            afficher(passe);
    }
    void AfficherProgression(uint32_t initiaux, uint32_t nonResolus, uint32_t maximum, uint32_t position,
                             uint32_t sansSolution) override
    {
        // The five counters go through unchanged and in the same order; as for the pass, nothing
        // is called while the hook is empty.
        if (const auto& afficher = CrochetsDeLaResolution().AfficherCompteurs)
            afficher(initiaux, nonResolus, maximum, position, sansSolution);
    }
};

} // namespace

void InscrireInterfaceConseils()
{
    VOK_UNITE_INSCRITE();
    InscrireWinAffSessionConseil();
    InscrireWinRbCns();
    InscrireWinPlCns();
    InscrireFicheAffichagePlanningConseil();
    InscrireCadreSelectionResponsableConseil();
    InscrireWinAffParticipantConseil();
    InscrireFicheListeSessionsEtConseils();
    InscrireFicheAffichageBilanSession();
    InscrireWinEdCns();
    InscrireFicRbCns();
    InscrireFicPerCns();
    InscrireFicDupliquerSession();
    InscrireFicEdPrs();
    InscrireFicListeParticipantConseil();
    InscrireFicheAffichageConseilAutreParticipant();
    InscrireFicheAffichageIndispoProf();
    InscrireFicheImpConseilAutreParticipant();
    InscrireAffichageListeConseils();
    InscrireFicheAffichageCoursGenantSession();
    InscrireFicheAffichageIndispoConseil();
    InscrireFicheImpConseilCoursNonAssures();
    InscrireFicCalCn();
    InscrireFicListeConseilNonPlace();
    InscrireWinImpConseilsListeSessionEtConseil();
    InscrireFicImpConseilsListeSessionEtConseil();
    // Held by reference, so that the assignments below change the shared hooks and not a copy of
    // them.
    CrochetsFicheSolutioneur& solutioneur = CrochetsDeLaFicheSolutioneur();
    solutioneur.NombreConseilsEnEchec = NombreConseilsEnEchecSessionCourante;
    // The window reads the failures left when the run ends.
    solutioneur.ResoudreConseils = [] {
        // Declared before the calculation, which receives its address: locals are destroyed in
        // reverse order, so the observer outlives the calculation that reports to it.
        TSuiviFicheSolutioneur suivi;
        TCalculConseils calcul(&suivi);
        // The count returned by the resolution is stored in the shared placement context, since
        // the hook itself returns nothing.
        ContextePlacement().Recherche.NombreEchecs = ResoudreEchecsConseils(calcul, false);
    };
}
