#include "shell/LiensFenetres.h"

#include "coherence/ui/FicCoherenceBase.h"
#include "controls/ApplicationTarvesk.h"
#include "controls/QxControleCollectionAffichage.h"
#include "controls/QxControleOngletsEtAffichages.h"
#include "controls/QxSkinListe.h"
#include "controls/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "grid/FicheAffPlanning.h"
#include "lists/ui/FicSelec.h"
#include "framework/base/Crochets.h"
#include "placement/results/WinBoucl.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicMCalc.h"
#include "placement/ui/FicMinimiseurPermanence.h"
#include "placement/ui/FicOptim.h"
#include "placement/ui/FicPlacerEtAmenager.h"
#include "placement/ui/FicPoidsMa.h"
#include "placement/ui/FicSolut.h"
#include "placement/ui/FicTrouv.h"
#include "shell/ApplicationVok.h"
#include "shell/ChoixPeriodes.h"
#include "shell/CommandesEdition.h"
#include "shell/CommandesPlacement.h"
#include "shell/EcranPrincipal.h"
#include "shell/EtatMenus.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "shell/WinParametre.h"
#include "shell/workgroups/ArborescencesGroupes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <string>

// The shell's ways to the placement and coherence windows and to the workgroups, and what the workgroups ask of
// the application object and of the main window.
void InscrireLiensFenetres()
{
    VOK_UNITE_INSCRITE();
    // ---- The placement windows that the Placement, Solver and Optimise menus open.
    CrochetsCommandesPlacement& placement = CrochetsDesCommandesPlacement();
    placement.MinimiserPermanences = AfficherMinimiseurPermanence;
    placement.PlacerAmenager = [] { OuvrirPlacerEtAmenager(); };
    placement.ChercherSolutionEnNCoups = [](int32_t n) { return ChercherSolutionEnNCoups(n); };
    placement.AfficherOptimisation = [] { AfficherFicheOptimisation(); };
    placement.LibererFenetreOptimisation = [] { LibererFicheOptimisation(); };
    placement.LancerFicheCalcul = LancerFicheCalcul;
    placement.EtatFicheCalcul = [] { return FicheCalcul() ? FicheCalcul()->Etat() : TFicheCalcul::Repos; };
    placement.FixerEtatFicheCalcul = [](uint8_t etat) {
        if (TFicheCalcul* f = FicheCalcul())
            f->FixerEtat(etat);
    };
    placement.AfficherMultiCalcul = [] { AfficherFicheMultiCalcul(); };
    placement.LibererFenetreSolveur = LibererFenetreSolveur;
    // The councils' variant of the solver when the command comes from their workgroup.
    placement.AfficherSolveur = [] { AfficherSolveur(LieuCommande().NumeroGroupe == GroupeTravail::CONS); };
    // The multi-calculation window is freed with the main base.
    CrochetsDesGroupesDeTravail().LibererFicheMultiCalcul = [] { LibererFicheMultiCalcul(); };
    // What the menu state reads of the pedagogical weights window and of the multi-calculation.
    CrochetsEtatDesMenus& menus = CrochetsDeLEtatDesMenus();
    menus.PoidsMatieresAffiches = [] { return PoidsMatieresAffiches() && FichePoidsMatieres() != nullptr; };
    menus.LigneSelectionneePoidsMatieres = [] {
        TFichePoidsMatieres* fiche = FichePoidsMatieres();
        return fiche != nullptr && fiche->ListePoidsMatieres()->isVisible() &&
               fiche->ListePoidsMatieres()->NombreLignesSelectionnees() > 0;
    };
    menus.ModificationMultiCalculEnAttente = [] { return ParametresModifiesParMultiCalcul(); };
    menus.LignesNonSelectionneesPoidsMatieres = [] {
        TFichePoidsMatieres* fiche = FichePoidsMatieres();
        return fiche != nullptr &&
               size_t(fiche->ListePoMaClasses()->NombreLignesSelectionnees()) != fiche->LignesClasses().size();
    };

    // ---- The selection window: where its choice is asked from.
    CrochetsDeLaFicheSelection().LireContexte = [](ContexteSelection& c) {
        c.GroupeDeTravail = NumeroGroupeDeTravailCourant;
        c.GenreAffichage = GenreCourant();
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        if (groupes == nullptr)
            return;
        c.PlanningCourant = dynamic_cast<TFicheAffPlanning*>(groupes->FicheAffichageCourante()) != nullptr;
        c.OngletRepartition = groupes->EstOngletCourant("VOK", "REPAR");
        c.AlignementProfesseurs = groupes->EstAffichageCourant("PREP", "ALIGN", "PROF");
        c.ToutesLesMatieres = groupes->EstAffichageCourant("VOK", "MAT", "PLANNING");
        c.OngletElevesRencontres = groupes->EstOngletCourant("RENC", "PARELE");
    };

    // ---- The coherence wizard, over the main menu form.
    TableDesCommandes().Inscrire("CmdNouveauDiagnosticBase",
                                 {[](TQxMenuItem*) { OuvrirAnalyseur(FicheMenus()); }, {}});

    // ---- The workgroups: what they reach of the application object and of the main window.
    VOK_INSCRIRE_CROCHETS(CrochetsDeLApplicationGroupes);
    CrochetsApplicationGroupes& application = CrochetsDeLApplicationGroupes();
    application.GroupesDeTravail = []() -> TGroupesDeTravailVOK* {
        return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().GroupesDeTravail() : nullptr;
    };
    application.AfficherAffichageParChemin = [](const std::string& chemin, bool forcer) {
        return TInstanceApplicationTarvesk::Existe() && ApplicationVok().AfficherAffichageParChemin(chemin, forcer);
    };
    application.SkinFiches = []() -> TQxbsSkinData* {
        return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().SkinData(1) : nullptr;
    };
    application.DroitsConsultationCourants = [] { return DroitsConsultationCourants(); };
    application.RafraichirTitre = [] {
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->RafraichirTitre();
    };
    application.PetitesPolices = [] { return ::PetitesPolices; };
    // What the menu state reads of the workgroups and the main window's strips.
    menus.AffichageCourant = []() -> TObjetAffichage* {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        return groupes != nullptr && groupes->FicheAffichageCourante() != nullptr ? groupes->AffichageCourant()
                                                                                 : nullptr;
    };
    menus.NumeroGroupeDeTravailCourant = [] { return static_cast<int32_t>(NumeroGroupeDeTravailCourant); };
    menus.GenreCourant = [] { return GenreCourant(); };
    menus.NombreSelectionnes = [](uint8_t genre) {
        int32_t total = 0, affiches = 0, selectionnes = 0;
        InfosGenre(genre).Affichage->Compteurs(total, affiches, selectionnes);
        return selectionnes;
    };
    menus.ToutEstSelectionne = [] { return ToutEstSelectionne(); };
    menus.ListeExiste = [](uint8_t genre) { return InfosGenre(genre).Affichage->Liste() != nullptr; };
    menus.LignesNonSelectionnees = [](uint8_t genre) {
        TQxSkinListe* liste = InfosGenre(genre).Affichage->Liste();
        return liste != nullptr &&
               liste->Liste()->NombreLignesSelectionnees() != liste->RowCount() - liste->Liste()->FixedRows();
    };
    menus.ListeAvecLignes = [](uint8_t genre) {
        TQxSkinListe* liste = InfosGenre(genre).Affichage->Liste();
        return liste != nullptr && liste->RowCount() > liste->Liste()->FixedRows();
    };
    menus.ListeExtraite = [] {
        int32_t total = 0, affiches = 0, selectionnes = 0;
        InfosGenre(GenreCourant()).Affichage->Compteurs(total, affiches, selectionnes);
        return affiches < total;
    };
    menus.LigneSelectionneeDansListe = [](uint8_t genre) {
        TQxSkinListe* liste = InfosGenre(genre).Affichage->Liste();
        return liste != nullptr && liste->Liste()->NombreLignesSelectionnees() > 0;
    };
    menus.MettreAJourArborescence = [] {
        bool change = false;
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
            groupes->MettreAJourArborescence(change, BaseChargee(0));
        return change;
    };
    menus.AfficherAffichageParChemin = [](const std::string& chemin) {
        if (TInstanceApplicationTarvesk::Existe())
            ApplicationVok().AfficherAffichageParChemin(chemin, false);
    };
    menus.ReconstruireBandeGroupes = [] {
        if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && ecran->QxControleGroupesDeTravail != nullptr)
            ecran->QxControleGroupesDeTravail->Actualiser(false);
    };
    menus.ActiverBandeGroupes = [](bool actif) {
        if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && ecran->QxControleGroupesDeTravail != nullptr)
            ecran->QxControleGroupesDeTravail->setEnabled(actif);
    };
    // A period chosen: the tree's enabled states may change, and the tabs are rebuilt only when they did.
    CrochetsDuChoixPeriodes().RafraichirOngletsGroupesDeTravail = [] {
        bool change = false;
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
            groupes->MettreAJourArborescence(change, BaseChargee(0));
        if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && ecran->QxControleOngletsEtAffichages != nullptr)
            ecran->QxControleOngletsEtAffichages->Actualiser(!change);
    };
}
