/*
 * Wires the placement windows into the rest of the program in a single start-up call. It hands
 * over named factories from which display windows are built later, and fills hook structures
 * through which other code reaches these windows without including their headers. The window hooks
 * look their window up at the moment they are called and do nothing, or answer false, when it is
 * not open. The same call puts the state shared by these windows back to its start values.
 */
#include "placement/ui/FenetresPlacement.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Crochets.h"

#include "controls/lists/QxSkinListe.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/results/WinBoucl.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "placement/ui/FicAffContrainteClasse.h"
#include "placement/ui/FicAffDonneeGrilleVok.h"
#include "placement/ui/FicCntMa.h"
#include "placement/ui/FicCrsNP.h"
#include "placement/ui/FicMinimiseurPermanence.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "placement/ui/FicMinOp.h"
#include "placement/ui/FicOptim.h"
#include "placement/ui/FicLegendeDiagnostic.h"
#include "placement/ui/FicMCalc.h"
#include "placement/ui/FicResCa.h"
#include "placement/ui/FicAffSalleGestionGroupe.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicSolut.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "placement/ui/FicImpPermanenceEleve.h"
#include "placement/ui/FicPlacerEtAmenager.h"
#include "placement/ui/FicPoidsMa.h"
#include "placement/ui/FicPreferencesPlacement.h"
#include "controls/skin/QxSkinPanel.h"
#include "datafile/OuvertureBase.h"
#include "placement/ui/FicTrouv.h"
#include "placement/ui/FicStand.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <memory>

void InscrireFenetresPlacement()
{
    VOK_UNITE_INSCRITE();
    // What the parameters window refreshes when it closes.
    CrochetsFenetresParametres& parametres = CrochetsDesFenetresParametres();
    // The lambda keeps no window pointer, because either window may be opened, closed or replaced
    // between two calls.
    parametres.RafraichirPermanences = [] {
        if (TFicheAffPermanenceEleve* eleves = FicheAffPermanenceEleve())
            eleves->RecalculerAffichage(true);
        // This redraws titles, caption and grid from the ranges already computed; it starts no new
        // computation.
        if (TFicheAffClasseLibre* classes = FicheAffClasseLibre())
            classes->Actualiser(0);
    };
    // Answers true only when a refresh took place, so the caller can tell an absent or undisplayed
    // window from a refreshed one.
    parametres.RafraichirPoidsMatieres = [] {
        TFichePoidsMatieres* poids = FichePoidsMatieres();
        if (poids == nullptr || !PoidsMatieresAffiches())
            return false;
        poids->Actualiser(0);
        return true;
    };
    // Only the panel is shown inside the caller's group. The sheet that made it stays hidden but
    // alive as another child of the group, so both go when the group is destroyed.
    parametres.IncorporerPreferencesPlacement = [](QWidget* groupe) -> QWidget* {
        auto* fiche = new TFichePreferencesPlacement(groupe);
        fiche->hide();
        TQxSkinPanel* panel = fiche->PanelPreferences();
        // Changing the parent of a Qt widget hides it, which is why the panel is shown explicitly
        // at the end.
        panel->setParent(groupe);
        panel->move(0, 0);
        fiche->FixerTailleFonte(9);
        fiche->Actualiser();
        // In consultation mode the preferences can be read but not changed.
        panel->setEnabled(!::ModeConsultation());
        panel->show();
        return panel;
    };
    // No window is built here: each factory makes a new one when it is called and gives its
    // ownership to the caller.
    InscrireClasseAffichage("TFicheAffContrainteClasse", [] { return std::make_unique<TFicheAffContrainteClasse>(); });
    InscrireClasseAffichage("TFormAffGrilleVok", [] { return std::make_unique<TFormAffGrilleVok>(); });
    InscrireClasseAffichage("TFicheContraintesMatiere", [] { return std::make_unique<TFicheContraintesMatiere>(); });
    InscrireClasseAffichage("TFicheAffPermanenceEleve", [] { return std::make_unique<TFicheAffPermanenceEleve>(); });
    InscrireFicheImpPermanenceEleve();
    // What the study-hall display and the minimiser window remember lives for one run: written in the
    // context read at start-up (the empty one), which gives it to the session.
    ContextePlacement().Fenetres.ReglagesPermanenceEleve.reset();
    InscrireClasseAffichage("TFicheAffClasseLibre", [] { return std::make_unique<TFicheAffClasseLibre>(); });
    ContextePlacement().Fenetres.ReglagesMinimiseurPermanence.reset();
    InscrireClasseAffichage("TFichePoidsMatieres", [] { return std::make_unique<TFichePoidsMatieres>(); });
    InscrireClasseAffichage("TFicheAffSalleGestionGroupe", [] { return std::make_unique<TFicheAffSalleGestionGroupe>(); });
    AfficherSallesIndisponibles = false;
    InscrireFicheCoursNonPlaces();
    InscrireFicheCalcul();
    InscrireFicheSolutioneur();
    // No legend of a course sheet before one asks for it.
    LibererLegendeDiagnostic();
    InscrireFicheMultiCalcul();
    CrochetsDeFenetreGrilleZoom().Optimiser = OptimiserRessourceAffichee;
    // The request is dropped when the window is not open.
    CrochetsDeLaFenetrePoids().Afficher = [](int32_t quoi) {
        if (TFichePoidsMatieres* fiche = FichePoidsMatieres())
            fiche->AfficherModele(quoi);
    };
    CrochetsSuiviAmenagement& suivi = CrochetsDuSuiviAmenagement();
    // The three follow-up hooks go to the window found at each call, so a run can report its
    // progress whether or not that window still exists.
    suivi.Niveau = [](uint32_t niveau) {
        if (TFichePlacerEtAmenager* f = FenetreAmenagementEnCours())
            f->SuiviNiveau(niveau);
    };
    suivi.RemettreJauge = [](int32_t maximum) {
        if (TFichePlacerEtAmenager* f = FenetreAmenagementEnCours())
            f->SuiviRemettreJauge(maximum);
    };
    suivi.AvancerJauge = [](int32_t pas) {
        if (TFichePlacerEtAmenager* f = FenetreAmenagementEnCours())
            f->SuiviAvancerJauge(pas);
    };
    // A run shows itself in the criteria window when it is open, else in the optimisation window.
    CrochetsOptimisation& optimisation = CrochetsDeLOptimisation();
    // The order of the tests gives the criteria window priority when both are open; with neither
    // open the text is lost and the run is not disturbed.
    optimisation.AfficherPasse = [](const std::string& texte) {
        if (TFicheMinOptimisation* criteres = FicheMinOptimisation())
            criteres->AfficherPasse(texte);
        else if (TFicheOptimisation* fiche = FicheOptimisation())
            fiche->AfficherPasse(texte);
    };
    // The optimisation window takes the number treated alone, while the criteria window also gets
    // the number that can be optimised.
    optimisation.AfficherProgression = [](uint32_t traites, uint32_t optimisables) {
        if (TFicheMinOptimisation* criteres = FicheMinOptimisation())
            criteres->AfficherProgression(traites, optimisables);
        else if (TFicheOptimisation* fiche = FicheOptimisation())
            fiche->AfficherProgression(traites);
    };
    // Uses the same test as the two display hooks, so the answer agrees with where they send their
    // output.
    optimisation.FenetreCriteresOuverte = [] { return FicheMinOptimisation() != nullptr; };
}
