/*
 * Names the accessor of each listed hook struct to the registry, one macro line per struct; no
 * slot is filled or called here. InscrireUnitesDuNoyau runs it at start-up, before it enters the
 * units themselves, and the flag in that routine is what prevents a second pass, as nothing below
 * checks for one. The lines stand alone and use no result of one another. The includes bring in
 * the accessors' declarations, so a new struct needs its header above as well as its line below.
 */
#include "startup/CrochetsDuNoyau.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "councils/ActionsConseils.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinDupliquerSession.h"
#include "councils/WinSessionConseil.h"
#include "datafile/AncienFormat.h"
#include "datafile/ApresChargement.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/WinEnvoiBaseAssistance.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/articles/ReferentielHooks.h"
#include "exchange/dbase/ConventionsDBase.h"
#include "exchange/produits/Exportation.h"
#include "exchange/colonnes/ExportsServices.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/structures/WinStructurePRV.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/services/WinServi.h"
#include "forecast/alignments/WinServicePrev.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "framework/containers/ArticleModelHooks.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/TableTraductions.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/ChangementAnnee.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Quinzaines.h"
#include "model/records/Cours.h"
#include "lists/ChangementCalendrierClasses.h"
#include "lists/ChoixRessourcesCours.h"
#include "lists/LignesSelection.h"
#include "lists/NomenclaturesEditables.h"
#include "lists/WinColon.h"
#include "lists/WinExtra.h"
#include "lists/SuppressionProfesseurs.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffSalle.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffGroupeEtComposante.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinAffResponsable.h"
#include "lists/ElevesEtLiens.h"
#include "lists/GestionEleves.h"
#include "lists/RemplissageGroupes.h"
#include "lists/WinAffEleve.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/StatutsExportCours.h"
#include "courses/ModesPrecisions.h"
#include "courses/GroupesDeCours.h"
#include "courses/SeancesCoursComplexe.h"
#include "courses/WinAffCoursDeRessource.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FusionCours.h"
#include "model/courses/LiensGEP.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/ChoixEtablissementGEP.h"
#include "exchange/gep/import/CorrespondancesClassesGEP.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/VerificationCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/CrochetsGroupesDeSalles.h"
#include "model/records/Disciplines.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Partitions.h"
#include "model/records/PermutationGroupes.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEquipePedagogique.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/moves/PlacementCours.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/results/MultiCalcul.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/ViolationsPotentielles.h"
#include "placement/rooms/RepartitionGroupeSalles.h"
#include "placement/model/WinPoidsMa.h"
#include "repartition/CalculRepartition.h"
#include "repartition/Repartition.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "publication/ClientSMS.h"
#include "publication/InventaireHTML.h"
#include "publication/PagesNavigationHTML.h"
#include "publication/ParametresSmtp.h"
#include "publication/SiteHTML.h"
#include "publication/WinActionPublipostage.h"
#include "settings/CrochetsParametres.h"
#include "settings/DemiPension.h"
#include "settings/FluxInfosBase.h"
#include "settings/Sites.h"
#include "settings/WinArchivageEtSauvegarde.h"

// Every hook struct of the core, under its accessor's name, for the wiring test to walk.
void InscrireCrochetsDuNoyau()
{
    // The lines are grouped roughly by subsystem, not by build order: the council structs come
    // after the absences and meetings below, whereas InscrireUnitesDuNoyau enters the councils
    // before either. Don't read from this list which unit is set up first. A struct left out of it
    // still compiles and works for its callers; it is just not entered by this routine.
    VOK_INSCRIRE_CROCHETS(CrochetsDeLAncienFormat);
    VOK_INSCRIRE_CROCHETS(CrochetsDApresChargement);
    VOK_INSCRIRE_CROCHETS(CrochetsDesUtilisateurs);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLExtraction);
    // The one accessor of the list that lives in a namespace; without the qualifier the name would
    // not resolve from this global function.
    VOK_INSCRIRE_CROCHETS(cadre::CrochetsDuCadreTables);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaConversion);
    // The one accessor whose name lacks the Crochets prefix, so a search of the list by that
    // prefix passes over it.
    VOK_INSCRIRE_CROCHETS(EtapesDuChargement);
    VOK_INSCRIRE_CROCHETS(CrochetsDesFichiersBase);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaBase);
    // Three accessors have close names: this one, CrochetsDesParametres among the settings, and
    // CrochetsDesParametresSmtp with the publication. Each needs its own line, and none stands in
    // for another.
    VOK_INSCRIRE_CROCHETS(CrochetsDesParametresBase);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaPompeMessages);
    VOK_INSCRIRE_CROCHETS(CrochetsOuverture);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLOuvertureNoyau);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLEnvoiBaseAssistance);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaSauvegardeAutomatique);
    VOK_INSCRIRE_CROCHETS(CrochetsDuTransfert);
    VOK_INSCRIRE_CROCHETS(CrochetsDesValeursDerivees);
    VOK_INSCRIRE_CROCHETS(CrochetsDuReferentiel);
    VOK_INSCRIRE_CROCHETS(CrochetsDesModalitesGEP);
    // The line for CrochetsDesMEFGEP and the next one for CrochetsDesMEF are not duplicates. The
    // two tables behind such names are also entered apart: InscrireTableMEF runs with the
    // forecast, InscrireTableMEFGEP later with the GEP tables.
    VOK_INSCRIRE_CROCHETS(CrochetsDesMEFGEP);
    VOK_INSCRIRE_CROCHETS(CrochetsDesMEF);
    VOK_INSCRIRE_CROCHETS(CrochetsDesRelationsMatiereMEF);
    VOK_INSCRIRE_CROCHETS(CrochetsDesServicesImportesPrevision);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCoursPrevisionnels);
    VOK_INSCRIRE_CROCHETS(CrochetsDesServicesAffiches);
    // The framework's structs sit in the middle of the list although InscrireClassesDuFramework is
    // the first registration to run after this routine. That does no harm, since the whole list
    // has been walked through by the time any unit is entered.
    VOK_INSCRIRE_CROCHETS(CrochetsDuMessage);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaPatience);
    VOK_INSCRIRE_CROCHETS(CrochetsDesModifications);
    VOK_INSCRIRE_CROCHETS(CrochetsDuModeleArticles);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLOutilDuree);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaTraduction);
    // Goes with the calendar structs; CrochetsDeLaFusionCours further down is the one for courses.
    // Their units start apart too, InscrireFusion in InscrireModele and InscrireFusionCours in
    // InscrireCours.
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFusion);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLAnneeScolaire);
    VOK_INSCRIRE_CROCHETS(CrochetsDuChangementAnnee);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCalendriers);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDesJoursFeries);
    VOK_INSCRIRE_CROCHETS(CrochetsDesQuinzaines);
    // The course table has a second accessor, CrochetsExternesDeLaTableCours, entered further
    // down. A change that splits or merges the two must touch both lines.
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaTableCours);
    // Easily confused with CrochetsDesRelationsCoursRessource,
    // CrochetsDesLecturesRelationsCoursRessource and CrochetsDesCoursDeRessource below. All four
    // are entered, so check the exact name before taking a line for a repeat.
    VOK_INSCRIRE_CROCHETS(CrochetsDesCoursRessources);
    VOK_INSCRIRE_CROCHETS(CrochetsDesOperationsCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDesSeancesCoursComplexe);
    VOK_INSCRIRE_CROCHETS(CrochetsDuDomaineAffichage);
    VOK_INSCRIRE_CROCHETS(CrochetsDesRoutinesCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDesEtatsCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLExportDBase);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLExportation);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFusionCours);
    // InscrireLiensGEP runs inside InscrireTablesGEP, after InscrireCours and InscrirePrevisions.
    // Being in the registry from here on therefore doesn't mean that the GEP rules are in place
    // while the course and forecast units are being entered.
    VOK_INSCRIRE_CROCHETS(CrochetsDesLiensGEP);
    VOK_INSCRIRE_CROCHETS(CrochetsDuChoixEtablissementGEP);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCorrespondancesClassesGEP);
    VOK_INSCRIRE_CROCHETS(CrochetsDesSelecteursGEP);
    VOK_INSCRIRE_CROCHETS(CrochetsDuMasqueCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDesSemainesCours);
    VOK_INSCRIRE_CROCHETS(CrochetsExternesDeLaTableCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDesTextesCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaVerificationCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLEmploiDuTempsParSemaine);
    VOK_INSCRIRE_CROCHETS(CrochetsDuCompactageCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDuContexteCours);
    // The record structs start about here, after the course ones, while the units go the other way
    // round: InscrireEnregistrements runs before InscrireCours, because the course tables build on
    // the records.
    VOK_INSCRIRE_CROCHETS(CrochetsDesClasses);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaConversionClasses);
    VOK_INSCRIRE_CROCHETS(CrochetsDesDisciplinesGEP);
    VOK_INSCRIRE_CROCHETS(CrochetsDesDomaines);
    VOK_INSCRIRE_CROCHETS(CrochetsDesDonneesRessources);
    VOK_INSCRIRE_CROCHETS(CrochetsDesEleves);
    VOK_INSCRIRE_CROCHETS(CrochetsDesGenresRessources);
    VOK_INSCRIRE_CROCHETS(CrochetsDuParcoursRessources);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaPermutationGroupes);
    VOK_INSCRIRE_CROCHETS(CrochetsDesProfesseurs);
    VOK_INSCRIRE_CROCHETS(CrochetsDesRelationsPartiesDeClasse);
    VOK_INSCRIRE_CROCHETS(CrochetsDesRelationsRessourceEleve);
    VOK_INSCRIRE_CROCHETS(CrochetsDesResponsables);
    // Named after the meetings but kept beside the guardians' struct among the records; the other
    // meeting structs come later, after the absences.
    VOK_INSCRIRE_CROCHETS(CrochetsDesRencontresResponsables);
    VOK_INSCRIRE_CROCHETS(CrochetsDesSalles);
    VOK_INSCRIRE_CROCHETS(CrochetsDesGroupesDeSalles);
    VOK_INSCRIRE_CROCHETS(CrochetsDeAffRessource);
    VOK_INSCRIRE_CROCHETS(CrochetsDesDivisionsGEP);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLEquipePedagogique);
    // The placement's structs run from here to the room distribution. InscrireUnitesDuNoyau enters
    // the placement first, then the councils, the optimiser and the multi-calculation, while below
    // the multi-calculation precedes the optimiser; only the order in that routine carries
    // meaning.
    VOK_INSCRIRE_CROCHETS(CrochetsDuPlacement);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCoursVolatils);
    VOK_INSCRIRE_CROCHETS(CrochetsDuCalcul);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaResolution);
    VOK_INSCRIRE_CROCHETS(CrochetsDuSuiviAmenagement);
    VOK_INSCRIRE_CROCHETS(CrochetsDuMultiCalcul);
    VOK_INSCRIRE_CROCHETS(CrochetsDesStatistiquesPlacement);
    VOK_INSCRIRE_CROCHETS(CrochetsDesViolationsPotentielles);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLOptimisation);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaRepartitionSalles);
    VOK_INSCRIRE_CROCHETS(CrochetsDuRemplacementRessource);
    VOK_INSCRIRE_CROCHETS(CrochetsDesEtablissements);
    // This accessor and the next form a pair, one for the weights and one for their window, and
    // each has its own line.
    VOK_INSCRIRE_CROCHETS(CrochetsDesPoids);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFenetrePoids);
    // CrochetsDesMatieres belongs with the records and CrochetsDeLaListeMatieres, further down,
    // with the lists. Two headers named WinMatiere.h are included above, one from each folder, so
    // the path matters when an include is moved.
    VOK_INSCRIRE_CROCHETS(CrochetsDesMatieres);
    VOK_INSCRIRE_CROCHETS(CrochetsDesPrioritesGroupesDeSalles);
    VOK_INSCRIRE_CROCHETS(CrochetsDesRelationsCoursRessource);
    VOK_INSCRIRE_CROCHETS(CrochetsDesLecturesRelationsCoursRessource);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaDemiPension);
    VOK_INSCRIRE_CROCHETS(CrochetsFluxInfosBase);
    VOK_INSCRIRE_CROCHETS(CrochetsDesParametres);
    VOK_INSCRIRE_CROCHETS(CrochetsDesSites);
    VOK_INSCRIRE_CROCHETS(CrochetsDArchivage);
    // InscrireAbsences must enter the calendar before its tables and windows, which convert places
    // through it. Here the calendar also leads its group, but nothing in this list relies on that.
    VOK_INSCRIRE_CROCHETS(CrochetsDuCalendrierAbsences);
    VOK_INSCRIRE_CROCHETS(CrochetsDesRelationsSubstituts);
    VOK_INSCRIRE_CROCHETS(CrochetsDesAbsences);
    VOK_INSCRIRE_CROCHETS(CrochetsDesSessionsRencontre);
    VOK_INSCRIRE_CROCHETS(CrochetsDesDisponibilitesRencontre);
    VOK_INSCRIRE_CROCHETS(CrochetsDesRencontres);
    VOK_INSCRIRE_CROCHETS(CrochetsDesAffichagesRencontres);
    VOK_INSCRIRE_CROCHETS(CrochetsDesDialoguesRencontres);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeSessionsRencontre);
    VOK_INSCRIRE_CROCHETS(CrochetsDesSessionsConseil);
    VOK_INSCRIRE_CROCHETS(CrochetsDesConseilsDeClasse);
    VOK_INSCRIRE_CROCHETS(CrochetsDesActionsConseils);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaDuplicationSession);
    // Other accessors that speak of a repartition stand outside this group:
    // CrochetsDeLaRepartitionSalles with the placement above, and CrochetsDeRepartitionPrecisions
    // with the course structs below.
    VOK_INSCRIRE_CROCHETS(CrochetsDesServicesRepartition);
    VOK_INSCRIRE_CROCHETS(CrochetsDuCalculRepartition);
    VOK_INSCRIRE_CROCHETS(CrochetsDeProgressionDistribution);
    VOK_INSCRIRE_CROCHETS(CrochetsDesServicesDesCours);
    // In InscrireListes the columns have to precede the sorts, whose keys read the columns' names.
    // That rule binds the units, not the lines that enter their structs here.
    VOK_INSCRIRE_CROCHETS(CrochetsDesColonnes);
    VOK_INSCRIRE_CROCHETS(CrochetsDesExportsServices);
    VOK_INSCRIRE_CROCHETS(CrochetsDesTrisContenus);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeProfesseurs);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaSuppressionProfesseurs);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeClasses);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeResponsables);
    VOK_INSCRIRE_CROCHETS(CrochetsDuChangementCalendrierClasses);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeMatieres);
    VOK_INSCRIRE_CROCHETS(CrochetsDuTriListes);
    VOK_INSCRIRE_CROCHETS(CrochetsDuChoixRessourcesCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDesLignesSelection);
    // The structs for students and their links, student management and group filling are listed
    // with the lists, yet their units are entered much earlier, in InscrireModele. A change to
    // their start-up order belongs there, not in InscrireListes.
    VOK_INSCRIRE_CROCHETS(CrochetsDesElevesEtLiens);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaGestionEleves);
    VOK_INSCRIRE_CROCHETS(CrochetsDuRemplissageGroupes);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeEleves);
    VOK_INSCRIRE_CROCHETS(CrochetsDesTypesAHE);
    VOK_INSCRIRE_CROCHETS(CrochetsDesFormationsEditables);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCommandesCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDesStatutsExportCours);
    // As with the weights, the precisions have two accessors, this one and the next for their
    // window.
    VOK_INSCRIRE_CROCHETS(CrochetsDeRepartitionPrecisions);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFenetrePrecisions);
    // Course groups, the group list and the group with its components are three separate accessors
    // within these few lines, and CrochetsDesGroupesDeSalles above is a fourth, for rooms.
    VOK_INSCRIRE_CROCHETS(CrochetsDesGroupesCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCoursDeRessource);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeSalles);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeGroupes);
    VOK_INSCRIRE_CROCHETS(CrochetsDuGroupeEtComposante);
    // The publication closes the list as it closes InscrireUnitesDuNoyau, where
    // InscrirePublication is the last call and begins with these mail settings.
    VOK_INSCRIRE_CROCHETS(CrochetsDesParametresSmtp);
    VOK_INSCRIRE_CROCHETS(CrochetsDuClientSMS);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLInventaireHTML);
    VOK_INSCRIRE_CROCHETS(CrochetsDesPagesNavigation);
    // The list ends with the core's structs. A struct of the shell, such as the one behind
    // CrochetsDesMenusFamilles, is not entered by this routine.
    VOK_INSCRIRE_CROCHETS(CrochetsDesSourcesPublipostage);
}
