#include "shell/LiensFenetres.h"
#include "placement/solver/ContextePlacement.h"

#include "coherence/ui/FicCoherenceBase.h"
#include "councils/ui/FicListeParticipantConseil.h"
#include "councils/ActionsConseils.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinOptCn.h"
#include "councils/ui/AffichageListeConseils.h"
#include "councils/ui/FicSessi.h"
#include "councils/ui/FicheAffichageBilanSession.h"
#include "councils/ui/FicDupliquerSession.h"
#include "councils/ui/FicPerCns.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/FicheAffichageIndispoProf.h"
#include "councils/ui/FicheAffichageCoursGenantSession.h"
#include "councils/ui/FicCalCn.h"
#include "councils/ui/FicheAffichageIndispoConseil.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/CreationCours.h"
#include "courses/DureeFrequenceCours.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/GroupesDeCours.h"
#include "courses/ListeCours.h"
#include "courses/PeriodesCours.h"
#include "courses/SelectionCours.h"
#include "courses/StatutsExportCours.h"
#include "courses/WinAffCours.h"
#include "courses/WinAffCoursDeRessource.h"
#include "courses/ui/ContexteRessourcesCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "courses/ui/FicCreat.h"
#include "courses/ui/FicheCours.h"
#include "courses/ui/FicAffRechercheSalleLibre.h"
#include "courses/ui/FicCrsCo.h"
#include "grid/GrilleZoomComplexe.h"
#include "courses/ui/FicheCoursComplexes.h"
#include "model/calendar/Periodes.h"
#include "courses/ui/FicPreci.h"
#include "courses/ui/FicheListeCours.h"
#include "shell/CommandesEchanges.h"
#include "courses/ui/CadreDetailCoursExportSOLVANE.h"
#include "shell/CommandesMenusOutils.h"
#include "datafile/Xi.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "grid/CommandesGrille.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FicheAffPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinServi.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"
#include "forecast/ui/FicheAffichageServices.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"
#include "lists/ui/FicAffInfosEleveIdent.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffResponsable.h"
#include "lists/ui/FicheAffEleves.h"
#include "lists/ui/FicheAffParties.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "framework/base/Crochets.h"
#include "lists/ui/MenusTitresListes.h"
#include "shell/workgroups/MenusFamilles.h"
#include "placement/results/WinBoucl.h"
#include "printing/plannings/ListesPlanning.h"
#include "absences/ui/FicheAssure.h"
#include "absences/ui/FicheAvecPeriode.h"
#include "absences/ui/FicheGrilleAbsenceClasse.h"
#include "absences/ui/FicheGrilleAbsences.h"
#include "placement/ui/FicJoursGarantis.h"
#include "placement/ui/FicMCalc.h"
#include "placement/ui/FicPoidsMa.h"
#include "shell/ApplicationVok.h"
#include "shell/ChoixPeriodes.h"
#include "shell/EcranPrincipal.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "publication/WinActionPublipostage.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "shell/WinParametre.h"
#include "shell/workgroups/ArborescencesGroupes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "repartition/AnnulationRepartition.h"
#include "repartition/PrecisionsRepartition.h"
#include "repartition/Repartition.h"
#include "repartition/GroupesSolvane.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"
#include "repartition/ui/ListeServicesRepartition.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace liens_fenetres {
namespace {

using faits_fenetres::GrilleCourante;
using faits_fenetres::PourChaqueVolet;


TSituationAffichagesCours SituationCourante()
{
    TSituationAffichagesCours s;
    const TLieuCommande lieu = LieuCommande();
    s.NumeroGroupe = lieu.NumeroGroupe;
    s.Groupe = lieu.Groupe;
    s.Onglet = lieu.Onglet;
    s.Affichage = lieu.Affichage;
    s.GenreCourant = lieu.Genre;
    const TFicheAffGrilleZoom* zoom = GrilleCourante();
    s.GrilleCourante = zoom != nullptr;
    s.ZoomVisible = zoom != nullptr && zoom->isVisible() && IndiceZoom > 0;
    const TFicheAffPlanning* planning = FicheAffPlanning();
    s.PlanningOuvert = planning != nullptr && planning->isVisible();
    s.SelectionDepuisGrille = SelectionDepuisGrilleCours();
    s.ListeCoursExiste = InfosGenre(7).Affichage->Liste() != nullptr;
    s.CoursRessourceCourant = ListeCoursDeRessourceActive;
    return s;
}

int32_t ConfirmerAvecDeuxOptions(const std::string& titre, const std::string& texte, const std::string& legende,
                                 const std::string& question, const std::string& option1, const std::string& option2,
                                 bool& premiere)
{
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, skin ? skin() : nullptr);
    boite.SetTitreMessage(QString::fromStdString(titre));
    boite.SetMessage(QString::fromStdString(texte));
    boite.SetTitreQuestion(QString::fromStdString(legende));
    boite.SetMessageQuestion(QString::fromStdString(question));
    const QString nom1 = QStringLiteral("option1"), nom2 = QStringLiteral("option2");
    boite.AjouterBoutonRadio(QString::fromStdString(option1), 0, nom1, -1, premiere, nullptr);
    boite.AjouterBoutonRadio(QString::fromStdString(option2), 0, nom2, -1, !premiere, nullptr);
    boite.Executer();
    const int32_t resultat = ResultatModal(boite.BoutonPresse());
    if (resultat == 6)
        premiere = boite.CaseCochee(nom1);
    return resultat;
}

} // namespace
} // namespace liens_fenetres

using namespace liens_fenetres;

// The shell's ways to the placement and coherence windows and to the workgroups, and what the workgroups ask of
// the application object and of the main window.
namespace {
// The father the complex-course editor shows; 0 without editor.
uint32_t CoursPereDeLEditeur()
{
    const ContexteCours* contexte = ContexteCoursPere();
    return contexte != nullptr && contexte->Cours.Nombre > 0 ? contexte->Cours.Elements[0] : 0;
}
} // namespace

void InscrireLiensFenetres()
{
    VOK_UNITE_INSCRITE();
    // ---- The repartition displays work on the services' tables in the program's layout.
    CrochetsDesGroupesDeTravail().ReconstruireTablesRepartition = [] { ReconstruireTablesRepartition(); };
    // ---- The course sheet: hidden when a workgroup closes the base or an exchange starts, and told the
    // workgroup it stands in.
    CrochetsDesGroupesDeTravail().CacherFicheCours = [] { CacherFicheCours(); };
    CrochetsDesGroupesDeTravail().CacherFicheConseils = CacherFicheConseils;
    CrochetsDeLaFicheCours().GroupeDeTravail = [] { return NumeroGroupeDeTravailCourant; };
    // ---- The course creation window: where the user stands, and the timetable shown after a creation from a
    // resource list.
    CrochetsDeLaFicheCreation().EstAffichageCourant = [](const std::string& groupe, const std::string& onglet) {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        return groupes != nullptr && groupes->EstOngletCourant(groupe, onglet);
    };
    // From a resource list of the VOK workgroup, the timetable display of that tab; false elsewhere (the
    // displays are then refreshed where the user stands).
    CrochetsDeLaFicheCreation().AfficherEmploiDuTemps = [] {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        const uint8_t genre = GenreCourant();
        if (groupes == nullptr || groupes->FicheAffichageCourante() == nullptr || genre < 2 || genre > 6)
            return false;
        const std::vector<std::string> parties =
            TCollectionAffichage::DecouperChemin(groupes->AffichageCourant()->Chemin());
        if (parties.size() < 3 || parties[0] != "VOK" || parties[2] == "VOK")
            return false;
        return ApplicationVok().AfficherAffichage("VOK", parties[1], false, "VOK");
    };
    // ---- The student sheet's MEF combo: the forecast's MEF in code order, each by its long label.
    CrochetsDesChoixNomenclatures().Formations = [] {
        std::vector<std::pair<uint32_t, std::string>> formations;
        PourChaqueMEF(3, [&] {
            formations.emplace_back(MEFCourant(), LibelleLongMEFCourant());
            return false;
        });
        return formations;
    };
    // ---- The teacher's sheet lists his AHE in the order of his teacher-AHE relations.
    CrochetsDeLEnseignementProfesseur().ActivitesComplementaires = [](uint32_t professeur) {
        std::vector<TActiviteComplementaire> activites;
        PourChaqueAHEDeProfesseur(professeur, [&] {
            activites.push_back({LibelleAHECourant(), AHECourant()->Genre == GenreAHEPrevision::Academie,
                                 RelationProfAHECourante()->DureeAHE});
            return false;
        });
        return activites;
    };
    // ---- The menus under the family and council-period titles of the lists choose on the main screen.
    CrochetsDesMenusTitresListes().ChoisirFamille = ChoisirFamilleParMenu;
    CrochetsDesMenusTitresListes().ChoisirPeriodeSession = ChoisirPeriodeSessionParMenu;
    // The multi-calculation window is freed with the main base.
    CrochetsDesGroupesDeTravail().LibererFicheMultiCalcul = [] { LibererFicheMultiCalcul(); };
    CrochetsDesGroupesDeTravail().LibererContexteRessourcesCours = LibererContexteRessourcesCours;
    CrochetsDesGroupesDeTravail().ReinitialiserPlanningConseils = ReinitialiserPlanningConseils;
    // The lists' period menu of the council sessions.
    CrochetsDesMenusFamilles().ChoisirPeriodeSession = ChoisirPeriodeSessionDesListes;

    // ---- The selection window: where its choice is asked from.
    CrochetsDeLaFicheSelection().LireContexte = [](ContexteSelection& c) {
        c.GroupeDeTravail = NumeroGroupeDeTravailCourant;
        c.GenreAffichage = GenreCourant();
        // The selected courses, which a course choice weighs the resources against.
        const TListeCardinaux& cours = ContexteCoursCourant().Cours;
        c.CoursContexte.assign(cours.Elements, cours.Elements + cours.Nombre);
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        if (groupes == nullptr)
            return;
        c.PlanningCourant = dynamic_cast<TFicheAffPlanning*>(groupes->FicheAffichageCourante()) != nullptr;
        c.OngletRepartition = groupes->EstOngletCourant("VOK", "REPAR");
        c.AlignementProfesseurs = groupes->EstAffichageCourant("PREP", "ALIGN", "PROF");
        c.ToutesLesMatieres = groupes->EstAffichageCourant("VOK", "MAT", "PLANNING");
        c.OngletElevesRencontres = groupes->EstOngletCourant("RENC", "PARELE");
    };

    // ---- After the school year's dates change, a display showing a period brings it back inside the new
    // range before the displays are refreshed on the new dates.
    CrochetsAnneeScolaire& annee = CrochetsDeLAnneeScolaire();
    const auto rafraichir = crochets::Envelopper(annee.ApresChangementDates);
    annee.ApresChangementDates = [rafraichir](double premiere, double derniere) {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        if (auto* fiche = groupes != nullptr ? dynamic_cast<IFicheAvecPeriode*>(groupes->FicheAffichageCourante())
                                             : nullptr)
            fiche->ReinitialiserPeriode();
        if (rafraichir)
            rafraichir(premiere, derniere);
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
    CrochetsDesFenetresResponsables().DonneesPersoElevesPermises = [] {
        return DroitsConsultationCourants().DonneesPersoEleves;
    };
    CrochetsDeRechercheSalleLibre().AfficherAffichage = [](const std::string& groupe, const std::string& onglet,
                                                           const std::string& affichage) {
        if (TInstanceApplicationTarvesk::Existe())
            ApplicationVok().AfficherAffichage(groupe, onglet, false, affichage);
    };
    CrochetsDesFenetresResponsables().AfficherAffichage = [](const std::string& chemin) {
        if (TInstanceApplicationTarvesk::Existe())
            ApplicationVok().AfficherAffichageParChemin(chemin, false);
    };
    application.RafraichirTitre = [] {
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->RafraichirTitre();
    };
    application.PetitesPolices = [] { return ::PetitesPolices; };
    // The larger list fonts go with a reference font of 12 points, which is what the small-font test finds.
    CrochetsDeLaFicheAffEleves().PolicesAgrandies = [] { return ::PetitesPolices; };
    CrochetsDesFenetresParties().EtapesTailleAffichage = [] {
        return std::pair{uint8_t(std::clamp(EtapesTailleAffichage.Largeur, 1, 7)),
                         uint8_t(std::clamp(EtapesTailleAffichage.Hauteur, 1, 7))};
    };
    // The planning prints: the display the user stands on and the counters of each genre's list.
    CrochetsListesPlanning& plannings = CrochetsDesListesPlanning();
    plannings.LieuCourant = [] {
        const TLieuCommande l = LieuCommande();
        TLieuPlanning lieu;
        lieu.Groupe = l.Groupe;
        lieu.Onglet = l.Onglet;
        lieu.Affichage = l.Affichage;
        lieu.Genre = l.Genre;
        return lieu;
    };
    plannings.CompteursListe = [](uint8_t genre) {
        TCompteursListe c;
        if (genre < NombreGenresAffichage && InfosGenre(genre).Affichage != nullptr)
            InfosGenre(genre).Affichage->Compteurs(c.Total, c.Affiches, c.Selectionnes);
        return c;
    };
    // A period chosen: the tree's enabled states may change, and the tabs are rebuilt only when they did.
    CrochetsDuChoixPeriodes().RafraichirOngletsGroupesDeTravail = [] {
        bool change = false;
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
            groupes->MettreAJourArborescence(change, BaseChargee(0));
        if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && ecran->QxControleOngletsEtAffichages != nullptr)
            ecran->QxControleOngletsEtAffichages->Actualiser(!change);
    };

    // ---- The course list: the course selection of the main menu form, the course commands of the Edit menu.
    const auto selection = [] {
        const TListeCardinaux& l = ContexteCoursCourant().Cours;
        return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
    };
    CrochetsFicheMenus& fiche = CrochetsDeLaFicheMenus();
    fiche.SelectionCours = [selection] {
        std::vector<uint32_t> idents;
        for (uint32_t cours : selection())
            if (const uint32_t ident = IdentCours(cours); ident != 0)
                idents.push_back(ident);
        return idents;
    };
    fiche.RemplirContexteCours = [](const std::vector<uint32_t>& cours) {
        RestaurerSelectionCours(cours, &ContexteCoursCourant());
    };
    // ---- The mail merge: where the user stands for its sources.
    CrochetsSourcesPublipostage& sources = CrochetsDesSourcesPublipostage();
    sources.EstGroupeDeTravailCourant = [](std::string_view groupe) {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        return groupes != nullptr && groupes->EstGroupeCourant(std::string(groupe));
    };
    sources.EstOngletCourant = [](std::string_view groupe, std::string_view onglet) {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        return groupes != nullptr && groupes->EstOngletCourant(std::string(groupe), std::string(onglet));
    };
    // The complex-course editor and the course sheet ask the precision checks about the father they show.
    // Lessons made or changed by hand must stay locked: the distribution would make them again otherwise.
    CrochetsDeLaFicheCoursComplexe().SeancesVolatilesPossibles = [] { return !SeancesHorsPrecisions(); };
    CrochetsDeLaFicheCoursComplexe().RessourceNonRepartieDansSeances = [](uint32_t pere, uint8_t genre,
                                                                          uint32_t ressource) {
        const uint32_t avant = CoursCourant();
        ChercherCours(pere);
        const bool non = RessourceNonServie(genre, ressource, false);
        if (avant != 0)
            ChercherCours(avant);
        return non;
    };
    // The distribution: one course made complex before the editor opens, and the lessons an export explains.
    CrochetsDeLaFicheCoursComplexe().RendreCoursComplexe = [](uint32_t cours) {
        if (!ChercherCours(cours) || ParenteCoursDe(cours) != ParenteCours::Simple)
            return ParenteCoursDe(cours) == ParenteCours::Pere;
        if (ModeRepartitionCours(cours) == 0)
            FixerModeRepartitionCoursCourant(1);
        const std::vector<uint32_t> liste{cours};
        ExecuterRepartition(OperationRepartition::UnCours, true, false, &liste);
        ChercherCours(cours);
        return ParenteCoursDe(cours) == ParenteCours::Pere;
    };
    CrochetsDuDetailCoursExport().CoursDeLaRepartition = [](uint32_t cours) {
        const std::vector<uint32_t> liste{cours};
        ExecuterRepartition(OperationRepartition::Apercu, true, false, &liste);
        return ListerCoursFils(cours);
    };
    CrochetsDeLaFicheCours().RessourceHorsRepartition = [](uint8_t genre, uint32_t ressource) {
        return RessourceNonServie(genre, ressource, false);
    };
    CrochetsDEditeurComplexe().RecalculerRepartition = [] {
        const uint32_t pere = CoursPereDeLEditeur();
        ActualiserEtatPersonnalisation(pere != 0 ? pere : CoursCourant());
    };
    CrochetsDeFenetreGrilleZoom().RessourceAvecCoursNonPlaces = RessourceAvecCoursNonPlaces;
    CrochetsDesFenetresParametres().RafraichirCoursEtGrilles = [] {
        ActualiserFicheListeCours();
        if (TFicheAffGrilleZoom* zoom = GrilleCourante())
            zoom->Actualiser(0);
    };

    // ---- What the course commands ask of the windows: where the user stands, the confirmations, the
    // refreshes of the grids.
    CrochetsCommandesCours& commandes = CrochetsDesCommandesCours();
    commandes.Situation = SituationCourante;
    commandes.ConfirmerAvecCase = [](const std::string& texte, const std::string& caseACocher, bool& coche) {
        return DemanderConfirmationAvecCase(QString::fromStdString(texte), QString::fromStdString(caseACocher), true,
                                            coche);
    };
    commandes.ConfirmerAvecOptions = ConfirmerAvecDeuxOptions;
    commandes.ActualiserAffichages = [] { RafraichirAffichageCourant(); };
    commandes.ActualiserAffichageServices = [] { RafraichirAffichageCourant(); };
    commandes.ActualiserGrille = [] {
        if (TFicheAffGrilleZoom* zoom = GrilleCourante())
            zoom->Actualiser(0);
    };
    commandes.RedessinerBlocCourant = [] {
        if (TFicheAffGrilleZoom* zoom = GrilleCourante())
            if (TGrilleZoomAvecLabel* volet = zoom->Grille(zoom->GrilleCourante()))
                volet->Grille()->SignalerRedessinBloc();
    };
    commandes.RedessinerCoursDansGrilles = [](const std::vector<uint32_t>& cours) {
        if (GrilleCourante() != nullptr)
            PourChaqueVolet([&](TGrilleZoomAvecLabel& v) { v.Grille()->RafraichirBlocsCours(cours); });
    };
    commandes.RedessinerLabelZoom = [] {
        if (GrilleCourante() != nullptr)
            PourChaqueVolet([](TGrilleZoomAvecLabel& v) { v.update(); });
    };
    commandes.ReinitialiserGrilles = [] { RecalculerToutesLesGrilles(); };
    commandes.RemettreCoursDansGrilles = [](uint32_t cours) { MettreAJourCoursDansLesGrilles(cours, true); };
}
