#include "startup/UnitesDuNoyau.h"

#include "startup/CrochetsDuNoyau.h"

#include "framework/base/Crochets.h"

#include "absences/LectureRelationsAnciennes.h"
#include "absences/CoursNonAssures.h"
#include "absences/ExportDBaseAbsences.h"
#include "absences/ImpressionCoursNonAssures.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/CoursTemporaires.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/InfosAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/PoseSubstituts.h"
#include "absences/WinModificationRessource.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "absences/WinRelationRemplacantMatiere.h"
#include "councils/ActionsConseils.h"
#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPeriodeSessionConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/AncienFormat.h"
#include "publication/ParametresSmtp.h"
#include "publication/SiteHTML.h"
#include "publication/WinActionPublipostage.h"
#include "publication/RubriquesCourrier.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/WinLettreType.h"
#include "publication/WinPublication.h"
#include "publication/WinSMS.h"
#include "lists/WinExtra.h"
#include "meetings/GenerationRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinLegendeGrilleRencontre.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "lists/ChoixRessourcesCours.h"
#include "lists/WinColon.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinAffResponsable.h"
#include "lists/ElevesEtLiens.h"
#include "lists/GestionEleves.h"
#include "lists/RemplissageGroupes.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffSalle.h"
#include "lists/WinMatiere.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinTri.h"
#include "courses/OperationsDeCours.h"
#include "courses/CellulesCours.h"
#include "datafile/ApresChargement.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/articles/Article.h"
#include "datafile/articles/InscriptionsArticles.h"
#include "datafile/articles/ChampPublie.h"
#include "datafile/articles/Referentiel.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Utilisateur.h"
#include "exchange/dbase/Vok2DBase.h"
#include "exchange/produits/Exportation.h"
#include "exchange/gep/ChoixMEFGEP.h"
#include "exchange/gep/ConformiteMEF.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/sts/sconet/BaseDbXML.h"
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/TablesSTS.h"
#include "exchange/sts/IntegrationSTS.h"
#include "exchange/sts/RessourcesSTS.h"
#include "exchange/sts/DiagnosticsSTS.h"
#include "exchange/sts/sconet/ArticleDbSconet.h"
#include "exchange/sts/sconet/ArticlesDbSconetGeographie.h"
#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"
#include "exchange/sts/sconet/ArticlesDbSconetStructures.h"
#include "exchange/sts/sconet/ArticlesDbSconetEleves.h"
#include "exchange/sts/sconet/ArticlesDbSconetVOK.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Format.h"
#include "framework/base/InscriptionsFramework.h"
#include "framework/codes/DataChange.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/displays/WinAffMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/tables/WinNomenclature.h"
#include "forecast/tables/WinRelationNomenclatureNiveau.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "forecast/tables/WinRelationProfsIncompatibles.h"
#include "forecast/services/WinServi.h"
#include "forecast/services/WinRelationCoursServicePrevisionnel.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/displays/WinCoutStructurePRV.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/HorairesCreneaux.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Quinzaines.h"
#include "model/courses/ChangementsSemainesCours.h"
#include "model/courses/CopiesCours.h"
#include "model/courses/CrochetsCoursRessources.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/FusionCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/TextesCours.h"
#include "model/courses/VerificationCours.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/Civilites.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Classes.h"
#include "model/records/ConversionGrille.h"
#include "model/records/Disciplines.h"
#include "model/records/Disponibilites.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Calendriers.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsGroupeMatiere.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/Salles.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/Familles.h"
#include "model/records/LectureRessourcesAnciennes.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/VuesDisponibilites.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "placement/solver/InscriptionPlacement.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/results/WinBoucl.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "placement/model/WinViolation.h"
#include "platform/Memoire.h"
#include "repartition/DeductionRelationsProfesseurs.h"
#include "repartition/ExportDBaseRepartition.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ModesRepartition.h"
#include "repartition/PrecisionsRepartition.h"
#include "repartition/AnnulationRepartition.h"
#include "repartition/Repartition.h"
#include "settings/DefautsParametres.h"
#include "settings/DemiPension.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "settings/ParametresLogo.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"
#include "settings/Trajets.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

void InscrireNoyauDeFichier()
{
    InscrireClassesArticles();
    InscrireModeleArticles();
    InscrireReferentiel();
    InscrireChampsPublies();

    InscrireModificationsDeBase();

    InscrireSauvegardeBase();
    InscrireBaseUtilisateurs();
    InscrireAncienFormat();
    InscrireConversionApresChargement();
    InscrireApresChargement();
}

void InscrireParametres()
{
    // Every slot holds the default settings until a base is made or read in it.
    InscrireParametresLogo();
    InitialiserToutesInfosBases();
    InscrireParametresBase();
    InscrireArchivage();

    InscrireTableSites();
    InscrireTableTrajetsSites();
    InscrireDefautsParametresDesReglages();
    InscrirePreferencesUtilisateur();
}

void InscrireModele()
{
    InscrireTablesCalendrier();
    InscrireTableJoursFeries();
    InscrireAnneeScolaire();
    InscrireQuinzaines();
    InscrireConversionTextesHoraires();
    InscrireDefautParametres(EtapeDefautsParametres::DatesAnneeScolaire, DatesAnneeParDefaut);
    InscrireFusion();
    InscrireElevesEtLiens();
    // Student management switched on and off, the default links and the students of parts.
    InscrireGestionEleves();
    // The automatic filling of the selected groups with the students of their generated parts.
    InscrireRemplissageGroupes();
    // The student lists' texts for the sorts, and their settings adjusted after an opening.
    InscrireElevesListes();
    // The weeks of the extraction, which the tables read.
    InscrireExtraction();
}

// The record tables; the units that refer to them add their cascade steps and uses after them.
void InscrireEnregistrements()
{
    InscrireTableCivilites();
    InscrireTablesDeReference();
    InscrireTableStatuts();
    InscrireTablesNomenclaturesProfesseurs();
    InscrireTablePays();
    InscrireTableLieu();
    InscrireTableSalles();
    InscrireTableRelationsSalles();
    InscrireTableDisciplines();
    InscrireTableMatieres();
    InscrireTableEtablissement();
    InscrireTableContrat();
    InscrireTableDivisionGEP();
    InscrireTablesRessourcesAnciennes();
    InscrireTablePartitions();
    InscrireTablePartiesDeClasse();
    InscrireTableRelationsPartiesDeClasse();
    InscrireTableGroupeGEP();
    InscrireTableProfesseurs();
    InscrireTableInfosProfesseur();
    InscrireTablesPolesDisciplinaires();
    InscrireTableNiveaux();
    InscrireTableClasses();
    InscrireTableCalendriers();
    InscrireTableEleve();
    InscrireTableRelationsMatiereEleve();
    InscrireTablesFamilles();
    InscrirePrioritesGroupesDeSalles();
    InscrireLectureRessourcesAnciennes();
    InscrireTableRelationsRessourceEleve();
    InscrireTableResponsable();
    InscrireCascadesResponsables();
    InscrireTableResponsablesEleve();
    InscrireEffectifsCalcules();
    InscrireCascadesEleves();
    groupes::InscrireTableGroupes();
    InscrireTableRelationsClasseMatiere();
    InscrireTableRelationsGroupeMatiere();
    InscrireTableRelationsGroupeComposante();
    InscrireGenresRessources();
    InscrireDomaines();
    // The establishment parameters of a base converted to a new grid.
    InscrireConversionGrille();
}

// What the course table answers, as far as its units are built.
void InscrireCours()
{
    InscrireTableLibellesCours();
    InscrireTableCours();
    InscrireCrochetsCoursRessources();
    InscrireTableRelationsCours();
    InscrireTableRelationsCoursRessource();
    InscrireCrochetsParcoursRelations();
    InscrireTablePrecisions();
    InstallerCrochetsPrecisionCours();
    InscrireFusionCours();
    InscrireSemainesCours();
    InscrireTableSaisiePrecision();
    InscrireVerificationCours();
    InscrireFamilleCours();
    InscrireEtatsCours();
    InscrireChangementsSemainesCours();
    InscrireCopiesCours();
    InscrireRemplacementRessource();
    InscrireRoutinesCours();
    InscrireDomaineAffichage();
    // Availabilities belong to teachers, classes, rooms and courses: their table comes after them all.
    InscrireTableDisponibilites();
    InscrireVuesDisponibilites();
    InscrireDonneesRessources();
    // After the kernel's own two steps of a load (completion, then conversion, registered first) and the
    // resources' cache: substitutes left without resource go and the courses' derived states follow.
    InscrireNettoyageCoursApresChargement();
}

// The forecast's tables that courses, relations and services hold a reference to, then what each teacher
// can teach, which the allocation reads.
void InscrirePrevisions()
{
    InscrireTablePonderations();
    InscrireTableNomenclatures();
    InscrireTableRelationsNomenclatureNiveau();
    InscrireTableModalites();
    InscrireTableMEF();
    InscrireWinAffMEF();
    InscrireTableRelationMatiereMEF();
    InscrireTableClassesPrev();
    InscrireTableRelationClassePrevMEF();
    InscrireTableServicesClassePrev();
    InscrireTableRelationsServicesClassePrev();
    InscrireTableRelationsServiceClassePrevMatiereMef();
    InscrireTableStructureClassePrev();
    InscrireTableRelationStructureService();
    InscrireTableRelationClasseMEF();
    InscrireTableRelationProfMatiere();
    InscrireTableRelationProfNiveau();
    InscrireTableRelationProfsIncompatibles();
    InscrireTableStructurePRV();
    InscrireTableRelationDisciplineStructurePRV();
    InscrireTableRelationStructureMatiereMEF();
    InscrireTableRelationRelationsMatiereMEF();
    InscrireTableServicesPrevisionnels();
    InscrireTableRelationsServicesPrevisionnels();
    InscrireTableRelationsServiceMatiereMEF();
    InscrireTableCoursPrevisionnels();
    InscrireTableAlignementsPrevisionnels();
    InscrireTableAlignementsMatierePrevisionnels();
    InscrireTableRelationsAlignementMatiere();
    InscrireTableRelationCoursServicePrevisionnel();
    InscrireOperationsServicesPrevisionnels();
    InscrireAlignementsPreparation();
    InscrireCoutStructurePRV();
    InscrireTableAHE();
    InscrireTableRelationProfAHE();
    InscrireServicesAffiches();
}

// The lists: the column definitions, then the sort state, whose keys read the columns' names; the resource
// choice for courses.
void InscrireListes()
{
    InscrireColonnes();
    InscrireTris();
    InscrireWinAffProfesseur();
    InscrireChoixRessourcesCours();
    InscrireWinAffClasse();
    InscrireWinAffResponsable();
    InscrireWinAffSalle();
    InscrireWinMatiere();
    InscrireWinAffGroupe();
}

// The absences subsystem: its calendar first (its tables and windows convert places through it), then its
// tables and the reading of the resource relations of old-format bases.
void InscrireAbsences()
{
    InscrireCalendrierAbsences();
    InscrireTableMotifAbsence();
    InscrireTableAbsence();
    InscrireTableAnnulationCours();
    InscrireCoursTemporaires();
    InscrireTableRelationCoursSubstitut();
    InscrireTableRelationRemplacantMatiere();
    InscrireLectureRelationsAnciennes();
    InscrireEmploiDuTempsParSemaine();
    InscrirePoseSubstituts();
    InscrireOutilSubstitut();
    InscrireInfosAbsences();
    InscrireTableModificationRessource();
    InscrireObservateurModificationsRessources();
    InscrireCoursNonAssures();
    InscrireImpressionCoursNonAssures();
    InscrireExportDBaseAbsences();
}

// The parent-teacher meetings: the sessions first (their dependents register their deletion steps on them), their
// classes, the minute availabilities and the teachers' rooms of a session; the meetings, then their guardian
// links (which answer the meetings' questions about them), then what the meetings do as a whole.
void InscrireRencontres()
{
    InscrireTableSessionRencontre();
    InscrireTableRelationClasseSessionRencontre();
    InscrireTableDisponibiliteRencontre();
    InscrireTableRelationSessionRencontreProfSalle();
    InscrireTableRencontre();
    InscrireTableRelationRencontreResponsable();
    InscrireGenerationRencontres();
    InscrireCalculRencontres();
    InscrireLegendeGrilleRencontre();
}

// The class councils: the periods of the sessions first, which every session names.
void InscrireConseils()
{
    InscrireTablePeriodesSessionConseil();
    InscrireTableSessionsConseil();
    InscrireTableHorairesSession();
    InscrireTableConseils();
    InscrireParticipantsConseil();
    InscrireTablePresidentsConseil();
    InscrireTableAutresParticipantsConseil();
    InscrireTableConvocationsConseil();
    InscrireTableElevesConseil();
    InscrireTableParentsDEleveConseil();
    InscrireTableIndisponibilitesConseil();
    InscrireTableIndisponibilitesParticipantConseil();
    InscrireTableCoursGenantsSession();
    InscrireActionsConseils();
}

// The service repartition: the services to distribute, then their father-son, class and course relations,
// whose steps run when a service goes, then what the teachers' relations take from them and the courses, then
// the services built from the courses (with the conversion step that rebuilds them).
void InscrireRepartition()
{
    InscrireTableServiceRepartition();
    InscrireTableRelationsServicesRepartition();
    InscrireTableRelationsServiceRepartClasse();
    InscrireTableRelationsServiceRepartCours();
    InscrireDeductionRelationsProfesseurs();
    InscrireServicesRepartition();
    InscrireExportDBaseRepartition();
    InscrireModesRepartition();
    InscrirePrecisionsRepartition();
    InscrireAnnulationRepartition();
    InscrireDistribution();
}

// The publication: the mail's connection settings, then the publication table (its cascades and the hooks of
// the course operations and resource lists).
void InscrirePublication()
{
    InscrireParametresSmtp();
    InscrireTablePublication();
    // The site's names, and the pictures of converted bases renamed after their loading.
    InscrireSiteHTML();
    // The letter templates, their conversion step and the mailing preferences.
    InscrireTableLettreType();
    InscrireTableCourrierEnvoye();
    // The SMS templates and the SMS sent, with their cascades.
    InscrireTablesSMS();
    InscrireRubriquesCourrier();
    // The mail merge's sources by the names the displays give.
    InscrirePublipostage();
}

} // namespace

// One routine per layer, in the layers' build order; within a layer, a unit comes after the units whose
// hooks it fills.
// The mirror of the ministry's GEP base.
void InscrireTablesGEP()
{
    InscrireTableAlternanceGEP();
    InscrireTableConstanteGEP();
    InscrireTableMEFStat4GEP();
    InscrireTableDisciplineGEP();
    InscrireTableMatiereGEP();
    InscrireTableRelationMatiereMatiereGEP();
    InscrireTableModaliteGEP();
    InscrireTableProfesseurGEP();
    InscrireTableRelationProfesseurProfesseurGEP();
    InscrireTableMEFGEP();
    InscrireTableRelationDivisionMEFGEP();
    InscrireTableSalleGEP();
    InscrireTableResponsableGEP();
    InscrireTableResponsablesEleveGEP();
    InscrireTableEleveGEP();
    InscrireTableServiceGEP();
    InscrireTableRelationGroupeDivisionGEP();
    InscrireTableRelationGroupeEleveGEP();
    InscrireTableRelationMatiereEleveGEP();
    InscrireTableRelationMatiereMEFGEP();
    InscrireTableRelationCoursServiceGEP();
    // The disciplines of teachers read from an old single stream are ranks until every block is read.
    InscrireEtapeApresAncienFormat(TraduireReferencesProfesseursGEP);
    // So are the GEP teachers and subjects that the teachers and subjects of such a stream name.
    InscrireEtapeApresAncienFormat(RecalerProfesseursGEPDesRelations);
    InscrireEtapeApresAncienFormat(RecalerMatieresGEPDesRelations);
    // The rules the course, list, repartition and forecast units call when courses or resources change.
    InscrireLiensGEP();
    InscrireConformiteMEF();
    InscrireChoixMEFGEP();
    InscrireFichiersGEP();
    InscrireCorrespondanceGEP();
}

void InscrireUnitesDuNoyau()
{
    // Once: a second call would register every step again.
    static bool inscrites = false;
    if (inscrites)
        return;
    inscrites = true;
    VOK_DEMARRAGE_INSCRIT();
    GarderLaMemoireLiberee();
    InscrireCrochetsDuNoyau();
    InscrireClassesDuFramework();
    InscrireNoyauDeFichier();
    InscrireParametres();
    InscrireModele();
    InscrireEnregistrements();
    InscrireCours();
    InscrirePrevisions();
    InscrireTablesGEP();
    // The article classes of the SCONET XML database.
    InscrireBaseDbXML();
    // The article classes of the STS-Web exchange.
    InscrireImportExportSTS();
    InscrireArticlesSTS();
    InscrireTablesSTS();
    InscrireIntegrationSTS();
    InscrireRessourcesSTS();
    InscrireDiagnosticsSTS();
    // The SCONET article classes, file by file.
    InscrireArticleDbSconet();
    InscrireArticlesDbSconetGeographie();
    InscrireArticlesDbSconetNomenclatures();
    InscrireArticlesDbSconetStructures();
    InscrireArticlesDbSconetEleves();
    InscrireArticlesDbSconetVOK();
    InscrireVok2DBase();
    // The exports to the other products, over the writers above.
    InscrireExportation();
    // The placement's pools; its hooks wait for the units named beside them.
    InscrirePlacement();
    // The class councils, over the records, the courses and the placement.
    InscrireConseils();
    // The placement's libraries above it: the optimiser, then the multi-calculation.
    InscrireOptimisationPasses();
    InscrireMultiCalcul();
    // Its record tables: the subject-pair constraints, then the violations that name them, and the
    // relaxations by subject.
    InscrireTableContrainteMatiereClasse();
    InscrireTablesViolations();
    InscrireTableRelationAssouplissementMatiereRessource();
    InscrireListes();
    // The course columns' own table, entered into the column definitions; the course keys of the sort.
    InscrireCellulesCours();
    // The course commands: the sessions and families they answer for the course model and the solver.
    InscrireOperationsDeCours();
    InscrireAbsences();
    InscrireRencontres();
    InscrireRepartition();
    InscrirePublication();
}
