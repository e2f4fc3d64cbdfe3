#include "shell/InscriptionInterface.h"

#include "absences/ui/FicheAffStatDEP.h"
#include "absences/ui/FicheGrilleAbsences.h"
#include "absences/ui/FicheRecapitulatifRemplacement.h"
#include "absences/ui/InterfaceAbsences.h"
#include "publication/ui/FenetresPublication.h"
#include "coherence/ui/FenetresCoherence.h"
#include "courses/ui/CadreDetailCoursExportSOLVANE.h"
#include "forecast/ui/OptionsServicesAffiches.h"
#include "forecast/ui/FenetresPrevisionnel.h"
#include "forecast/ui/FicElevesParStructure.h"
#include "forecast/ui/FicListeMEF.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/FicSaisieNumerique.h"
#include "forecast/ui/FicListeClassePrev.h"
#include "forecast/ui/FicAffServiceClassePrev.h"
#include "forecast/ui/FicAffRepartitionClassePrev.h"
#include "forecast/ui/FicSelectionMefClassePrev.h"
#include "forecast/ui/FicAffPreparationService.h"
#include "forecast/ui/FicPreparationListeClasse.h"
#include "forecast/ui/FicAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/FicAffPreparationAlignement.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "courses/ui/FicCrsCo.h"
#include "courses/ui/FicheListeCours.h"
#include "courses/ui/FenetresCours.h"
#include "courses/ui/FicExtCours.h"
#include "courses/ui/FicTrans.h"
#include "exchange/colonnes/ui/FicExportationEnColonnes.h"
#include "exchange/gep/export/ui/FicEtGep.h"
#include "exchange/ui/FicExportation.h"
#include "exchange/ui/FicExportationAutoSolvane.h"
#include "exchange/sts/ui/FicImportSconet.h"
#include "exchange/sts/ui/FicVisionneurSTSWeb.h"
#include "exchange/sts/ui/EchangesSTS.h"
#include "exchange/sts/ui/FicSTSWEBAssistantExport.h"
#include "exchange/colonnes/ui/FicImportationEnColonnes.h"
#include "exchange/gep/import/ui/FicBaseGEP1.h"
#include "exchange/gep/import/ui/FicSaisieEtablissement.h"
#include "exchange/gep/import/ui/FicCorrespondanceClasse.h"
#include "exchange/gep/ui/SelecRessourcesGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "exchange/gep/ui/FicheListeGEPProfesseurs.h"
#include "exchange/gep/ui/FicheAffListeProfesseurGEP.h"
#include "exchange/gep/ui/FicheListeGepMatiere.h"
#include "exchange/gep/ui/FicAffListeMatiereGEP.h"
#include "exchange/gep/ui/FicheListeGEPClasses.h"
#include "exchange/gep/ui/FicAffListeClasseGEP.h"
#include "exchange/gep/ui/FicheListeGEPGroupes.h"
#include "exchange/gep/ui/FicAffListeGroupeGEP.h"
#include "exchange/gep/ui/FicAffListeServiceGEP.h"
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/dialogs/QxCadreTraductionEditeur.h"
#include "controls/forms/QxFormArrondie.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/dialogs/QxReouvertureBases.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "controls/waits/Patienc3.h"
#include "controls/waits/QxPatience.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/calendar/SaisiesVOK.h"
#include "controls/edits/Saisies.h"
#include "controls/dialogs/VokMessage.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "grid/Blocs.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "councils/ui/InscriptionConseils.h"
#include "councils/ui/WinEdCns.h"
#include "councils/ui/WinPlCns.h"
#include "meetings/ui/CommandesRencontres.h"
#include "meetings/ui/FicheCalculRencontres.h"
#include "meetings/ui/FicheExtractionRencontres.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "meetings/ui/InterfaceRencontres.h"
#include "meetings/ui/FicheListeRencontre.h"
#include "meetings/ui/FicheListeSessionRencontre.h"
#include "meetings/ui/FicheAffDesideratasRencontre.h"
#include "meetings/ui/FichePlanningRencontre.h"
#include "meetings/ui/FicheTableRencontre.h"
#include "model/calendar/ui/FicFusion.h"
#include "model/calendar/ui/FicImpCalendrier.h"
#include "model/calendar/ui/FicParametreEtablissementAnneeScolaire.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "model/calendar/ui/FicheChangementAnneeScolaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FicheAffPlanning.h"
#include "grid/FicheAffPlanningPoleDisciplinaire.h"
#include "grid/FicheChoixAffichagePlanning.h"
#include "grid/FicheConfigurerPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomComplexe.h"
#include "lists/ui/FicAffIdentiteProfesseur.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"
#include "lists/ui/FicListePoleDisciplinaire.h"
#include "shell/workgroups/ArborescencesGroupes.h"
#include "lists/ui/FicExtRessource.h"
#include "shell/CommandesExtraction.h"
#include "lists/ui/FenetresEnregistrements.h"
#include "lists/ui/RoutinesColonnes.h"
#include "lists/ui/FicLstEdition.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheVOK_DecoProfPrincipalClasse.h"
#include "grid/WinPermutationCours.h"
#include "placement/ui/FenetresPlacement.h"
#include "repartition/ui/FenetresRepartition.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "placement/ui/FicCrsNP.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicSolut.h"
#include "placement/ui/FicMinimiseurPermanence.h"
#include "printing/DestinationPdf.h"
#include "printing/ProgressionImpression.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/lists/GestionnaireEmailProfCours.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/ApercuRapport.h"
#include "printing/plannings/CoursDuJourPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/ui/FicPrPre.h"
#include "printing/ui/FicImpListeBase.h"
#include "printing/ui/ChoixFichierPdf.h"
#include "printing/ui/ImprimantesCups.h"
#include "printing/ui/PatieImp.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/WinAffichage.h"
#include "lists/ChangementCalendrierClasses.h"
#include "lists/ui/ListesInterface.h"
#include "lists/ui/MenusTitresListes.h"
#include "lists/ui/SelectionRessourcesListes.h"
#include "lists/ui/FicheListeRepartitionClasses.h"
#include "lists/ui/WinAffMatiere.h"
#include "lists/ui/FicListeSalle.h"
#include "lists/ui/FicListeClasse.h"
#include "lists/ui/FicListeGroupe.h"
#include "lists/ui/FicLstSelectionEleves.h"
#include "lists/ui/WinAffClasse.h"
#include "lists/ui/WinAffProfesseur.h"
#include "lists/ui/WinAffResponsable.h"
#include "lists/ui/FicheAffichageInfosResponsable.h"
#include "lists/ui/FicheListeResponsables.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffFamille.h"
#include "lists/ui/FicChoixFamille.h"
#include "lists/ui/WinAffEleve.h"
#include "lists/ui/FicAffInfosEleveIdent.h"
#include "lists/ui/FicPartieElevesEnCommun.h"
#include "lists/ui/FrameChoixPartieDEleve.h"
#include "lists/ui/FicheAffLiens.h"
#include "lists/ui/FicheAffEleves.h"
#include "lists/ui/FicheAffParties.h"
#include "settings/DefautsParametres.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/gfx/LogoEtablissement.h"
#include "shell/EcranPrincipal.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "shell/workgroups/MenusFamilles.h"
#include "shell/ApplicationVok.h"
#include "shell/Apropos.h"
#include "shell/Consultation.h"
#include "shell/BlocPrincipal.h"
#include "shell/ChoixPeriodes.h"
#include "shell/CommandesEchanges.h"
#include "shell/CommandesFichier.h"
#include "shell/CommandesEdition.h"
#include "courses/ui/FicheCours.h"
#include "shell/CommandesPlacement.h"
#include "shell/EtatMenus.h"
#include "shell/ExportationAutomatique.h"
#include "shell/FicRech.h"
#include "shell/FicTestsAffichage.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "shell/FicheLogo.h"
#include "shell/LiensFenetres.h"
#include "shell/LiensParametres.h"
#include "shell/Preferences.h"
#include "shell/WinParametre.h"
#include "datafile/CadreTables.h"
#include "printing/DefinitionsImpression.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/timetables/ui/FicImpressionEmploi.h"
#include "printing/ui/FicPlann.h"
#include "printing/lists/ui/ImpressionsListes.h"
#include "printing/plannings/OptionsPlanningImpression.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "printing/ui/LanceursPlannings.h"
#include "printing/plannings/ui/MoteursPlannings.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "shell/WinMajFtp.h"
#include "publication/gfx/WinEmailEmploi.h"
#include "publication/gfx/WinGestionHTML.h"
#include "publication/gfx/WinImpressionEmail.h"


void InscrireUnitesDeLInterface()
{
    VOK_DEMARRAGE_INSCRIT();
    // The hook structs of the interface, for the wiring test to walk with the core's.
    VOK_INSCRIRE_CROCHETS(CrochetsDeFicheArrondie);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaGrilleAbsences);
    VOK_INSCRIRE_CROCHETS(CrochetsDuCourrierSubstituts);
    VOK_INSCRIRE_CROCHETS(CrochetsDuDessinProfesseurs);
    VOK_INSCRIRE_CROCHETS(CrochetsDesFenetresClasses);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheAffEleves);
    VOK_INSCRIRE_CROCHETS(CrochetsDesFenetresParties);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheCoursComplexe);
    VOK_INSCRIRE_CROCHETS(CrochetsDesFenetresResponsables);
    VOK_INSCRIRE_CROCHETS(CrochetsDesChoixNomenclatures);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLEnseignementProfesseur);
    VOK_INSCRIRE_CROCHETS(CrochetsDeSelectionRessourcesListes);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeMatieresUI);
    VOK_INSCRIRE_CROCHETS(CrochetsDesMenusTitresListes);
    VOK_INSCRIRE_CROCHETS(CrochetsDesBasesRecentes);
    VOK_INSCRIRE_CROCHETS(CrochetsDeAffPermanenceEleve);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCoursNonPlaces);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheListeCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDuDetailCoursExport);
    VOK_INSCRIRE_CROCHETS(CrochetsDeAffClasseLibre);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheSelection);
    VOK_INSCRIRE_CROCHETS(CrochetsDuMinimiseurPermanence);
    VOK_INSCRIRE_CROCHETS(CrochetsDesMessagesNCheckBox);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaSaisie);
    VOK_INSCRIRE_CROCHETS(CrochetsDuChoixDates);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLApplicationTarvesk);
    VOK_INSCRIRE_CROCHETS(CrochetsDesImagesApplication);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLImprimante);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLEmailDesFichesImpression);
    // Before the units that fill them, so that the registry knows who fills each member.
    VOK_INSCRIRE_CROCHETS(CrochetsDesCommandesEdition);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCommandesExtraction);
    VOK_INSCRIRE_CROCHETS(CrochetsDesGroupesDeTravail);
    VOK_INSCRIRE_CROCHETS(CrochetsDesMenusFamilles);
    VOK_INSCRIRE_CROCHETS(CrochetsDesAffichages);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLEtatDesMenus);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheCours);
    VOK_INSCRIRE_CROCHETS(CrochetsDeGrilleZoom);
    VOK_INSCRIRE_CROCHETS(CrochetsDeFenetreGrilleZoom);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaGrilleRencontre);
    VOK_INSCRIRE_CROCHETS(CrochetsDuPlanningConseils);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaCompositionConseils);
    VOK_INSCRIRE_CROCHETS(CrochetsDuPublipostageFicheConseils);
    VOK_INSCRIRE_CROCHETS(CrochetsDuPlanningSession);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFenetreListeGroupes);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheAnneeScolaire);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheCalcul);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaListeElevesSelection);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaPermutationCours);
    // The printers: both instances on the PDF destination and its default file, then the machine's printers
    // before it.
    InscrireImprimante();
    InscrireImprimantesCups();
    InscrireChoixFichierPdf();
    // The wait window of the prints, next to those of the framework.
    VOK_INSCRIRE_CROCHETS(CrochetsDePatienceImp);
    InscrireAttentesImpression();
    // The planning preview window, and the main menu's HTML flags it reads.
    VOK_INSCRIRE_CROCHETS(CrochetsDeLApercuPlanning);
    // The absences planning's filter of the courses a planning day shows.
    VOK_INSCRIRE_CROCHETS(CrochetsDuCoursDuJourPlanning);
    // Where the user stands and what the lists count, for the resources of the planning prints.
    VOK_INSCRIRE_CROCHETS(CrochetsDesListesPlanning);
    InscrireApercus([]() -> TDrapeauxHTML& { return DrapeauxHTMLMenu(); });
    // What the list windows and the print definitions give the print resource routines.
    VOK_INSCRIRE_CROCHETS(CrochetsDeImpressionCommun);
    // What the councils give the cells of the printed timetables.
    VOK_INSCRIRE_CROCHETS(CrochetsDesConseilsImp);
    // What the publication gives the timetable prints.
    VOK_INSCRIRE_CROCHETS(CrochetsDePublicationEmplois);
    // The mailer and the rights in force of the print-or-mail command of the timetables.
    VOK_INSCRIRE_CROCHETS(CrochetsDeCourrierEmplois);
    // The preview of the list reports.
    VOK_INSCRIRE_CROCHETS(CrochetsDuRapportListe);
    InscrireApercuRapport();
    // The sending of the mailed course lists and timetables.
    VOK_INSCRIRE_CROCHETS(CrochetsDEmailListes);
    InscrireImpressionEmail();
    InscrireEmailEmploi();
    InscrireGestionHTML();
    // The periods page's hooks, before the application object fills its help.
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFichePeriodes);
    // The application object's skins, pictures, options, change flags and module settings.
    InscrireApplicationVok();
    // The in-place entries that run their own loop.
    InscrireTestEntreeEnCours(EstSaisieDureeEnCours);
    InscrireTestEntreeEnCours(EstSaisieDateEnCours);
    InscrireFinEntreeEnCours(TerminerSaisieDate);
    InscrireFinEntreeEnCours(TerminerSaisieDuree);
    // The counting wait of the placement and the repartition.
    InscrirePatienc3();
    // The application object the holder makes is the program's.
    TInstanceApplicationTarvesk::EnregistrerClasse([] { return std::make_unique<TApplicationVok>(); });
    // The main block's message box, skinned wait windows, users base hooks, pump and activation.
    InscrireBlocPrincipal();
    // The rounded forms' banners, and the stored help texts their help buttons show (in skin 1).
    InscrireSkinPanelTitre();
    InscrireQxSkinCadreEditeur();
    InscrireQxCadreTraductionEditeur([]() -> TQxbsSkinData* {
        return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().SkinData(1) : nullptr;
    });
    // The archive folders of the global form; the letter flag among the parameters' defaults.
    InscrireFicheGlobale();
    InscrireWinParametre();
    // The base's preferences file and the preferences that other units read through their hooks.
    InscrirePreferences();
    InscrireConsultation();
    // The main menu form's hooks, and the recent-bases menus that reach it.
    InscrireFicheMenus();
    // The menu state that its idle pass applies.
    InscrireEtatMenus();
    // The period strip of the main menu form, filled again when the calendars or the periods change.
    VOK_INSCRIRE_CROCHETS(CrochetsDuChoixPeriodes);
    InscrireChoixPeriodes();
    // The timetable grids' state and block lists (released by TerminerBlocsDeGrille at the program's end).
    InscrireBlocsDeGrille();
    // The welcome screen, the file commands and the about box.
    InscrireFicheLogo();
    InscrireCommandesFichier();
    // The exchange, print, Options, language, debug and maker's commands.
    VOK_INSCRIRE_CROCHETS(CrochetsDesCommandesEchanges);
    InscrireCommandesEchanges();
    InscrireExportationEnColonnes(CrochetsDesCommandesEchanges().ExporterEnColonnes);
    InscrireVisionneurSTSWeb(CrochetsDesCommandesEchanges().VisualiserFichierSTSWeb);
    InscrireImportSconet(CrochetsDesCommandesEchanges().ImporterElevesSconet);
    InscrireEchangesSTS(CrochetsDesCommandesEchanges().OperationSTSWeb);
    VOK_INSCRIRE_CROCHETS(CrochetsDeLAssistantExportSTS);
    InscrireAssistantExportSTS([](const std::string& groupe, const std::string& onglet, const std::string& affichage) { if (TInstanceApplicationTarvesk::Existe()) ApplicationVok().AfficherAffichage(groupe, onglet, false, affichage); }, [] { return CrochetsDesCommandesEchanges().CheminAffichageCourant ? CrochetsDesCommandesEchanges().CheminAffichageCourant() : std::string(); });
    InscrireImportationEnColonnes(CrochetsDesCommandesEchanges().ImporterEnColonnes);
    InscrireSelecRessourcesGEP();
    InscrireGroupeGEP();
    InscrireFicheListeGEPProfesseurs();
    InscrireFicheAffListeProfesseurGEP();
    InscrireFicheListeGepMatiere();
    InscrireFicAffListeMatiereGEP();
    InscrireFicheListeGEPClasses();
    InscrireFicAffListeClasseGEP();
    InscrireFicheListeGEPGroupes();
    InscrireFicAffListeGroupeGEP();
    InscrireFicAffListeServiceGEP();
    // What each display prints, and the print commands over it.
    VOK_INSCRIRE_CROCHETS(CrochetsDesDefinitionsImpression);
    InscrireDefinitionsImpression({[]() -> std::string {
                                       // Not the remembered path: without a display shown, nothing prints.
                                       const TAffichageVOK* courant = TInstanceApplicationTarvesk::Existe()
                                                                          ? ApplicationVok().AffichageCourant()
                                                                          : nullptr;
                                       return courant != nullptr ? courant->Chemin() : std::string();
                                   },
                                   [] {
                                       if (!TInstanceApplicationTarvesk::Existe())
                                           return false;
                                       auto* fiche = dynamic_cast<TFicheAffClasseLibre*>(
                                           ApplicationVok().FicheAffichageCourante());
                                       return fiche != nullptr && !fiche->CBAvecNomClasse()->Checked();
                                   },
                                   [](uint32_t& ressource, uint8_t& genre) {
                                       const CrochetsGrilleZoom& g = CrochetsDeGrilleZoom();
                                       if (!g.GenreCourant || !g.RessourceCourante)
                                           return false;
                                       genre = g.GenreCourant();
                                       ressource = g.RessourceCourante();
                                       return genre <= 4;
                                   },
                                   // The consultation rights hold only while the base is consulted.
                                   [] { return !cadre::ModeConsultation() || DroitsConsultationCourants().AutoriserImpression; }});
    InscrireCommandesImpression({CrochetsDesCommandesEchanges().FixerDrapeauHTML,
                                 CrochetsDesCommandesEchanges().ImprimerAffichageCourant,
                                 CrochetsDesCommandesEchanges().PublierPagesHTML,
                                 CrochetsDesCommandesEchanges().ImprimerDefinition,
                                 CrochetsDeLEtatDesMenus().ImpressionPossible,
                                 CrochetsDeLEtatDesMenus().ImpressionSpecialePossible,
                                 CrochetsDeAffPermanenceEleve().ImprimerListe,
                                 CrochetsDeAffPermanenceEleve().ListeImprimable,
                                 CrochetsDeLaFicheAnneeScolaire().ImprimerCalendrier,
                                 CrochetsDeLaFicheAnneeScolaire().CalendrierImprimable});
    // The list print forms in the print definitions' factory.
    InscrireImpressionsListes();
    // The planning procedures of the print definitions and the main menu's planning print, and the print forms'
    // planning option records in the preferences' chains.
    VOK_INSCRIRE_CROCHETS(CrochetsDesOptionsPlanningSpecial);
    InscrireOptionsPlanningImpression();
    InscrireLanceursPlannings(
        {[]() -> QWidget* {
             if (!TInstanceApplicationTarvesk::Existe())
                 return nullptr;
             auto* fiche = dynamic_cast<TFicheAffClasseLibre*>(ApplicationVok().FicheAffichageCourante());
             return fiche != nullptr && fiche->CBAvecNomClasse()->Checked() ? fiche : nullptr;
         },
         []() -> QWidget* {
             return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().FicheAffichageCourante() : nullptr;
         },
         [](TContextePlanningImprime& contexte) {
             const TLieuPlanning lieu = LieuPlanningCourant();
             contexte.ModeCours = lieu.Onglet == "COURS" || lieu.Onglet == "MAT";
             contexte.GenreAffichage = lieu.Genre;
             const auto& compteurs = CrochetsDesListesPlanning().CompteursListe;
             if (contexte.ModeCours && compteurs)
                 contexte.NombreCours = uint32_t(std::max(0, compteurs(lieu.Genre).Affiches));
         }},
        CrochetsDesCommandesEchanges().ExecuterImpressionPlannings, CrochetsDesCommandesEchanges().ImprimerPlannings);
    // The engines that draw those plannings, and the subject departments' window.
    InscrireMoteursPlannings();
    // The parameters window and the grid window, reached from the Options and File menus and the core.
    InscrireLogoEtablissement();
    InscrireFenetresParametres();
    // The GEP import wizard and its windows (they fill the grid window's cancel).
    InscrireAssistantGEP({CrochetsDesCommandesEchanges().ExecuterAssistantGEP,
                          CrochetsDesCommandesEchanges().ConstruireBaseDepuisGEP,
                          CrochetsDesCommandesEchanges().ImporterDeuxiemeBaseGEP,
                          CrochetsDeLaFicheMenus().NomLogicielGestion, CrochetsDeLaFicheMenus().MEFDuLogicielDeGestion});
    InscrireSaisieEtablissement();
    InscrireAssistantExportGEP(CrochetsDesCommandesEchanges().CorrespondancesGEPEtablies, CrochetsDesCommandesEchanges().ExecuterAssistantExportGEP, [](const std::string& groupe, const std::string& onglet, const std::string& affichage) { if (TInstanceApplicationTarvesk::Existe()) ApplicationVok().AfficherAffichage(groupe, onglet, false, affichage); }, ActualiserFicheListeCours);
    InscrireCorrespondanceClasse();
    // The timetable print windows among the print forms.
    InscrireImpressionsEmplois();
    // The periods page of the parameters window (its hooks entered above).
    InscrireFichePeriodes();
    // The merge's options and report windows.
    InscrireFenetresFusion();
    // The school-year page and the calendar print its button opens.
    InscrireFicheAnneeScolaire();
    InscrireFicheImpCalendrier();
    // The dialog of the change of school year.
    InscrireFicheChangementAnneeScolaire();
    InscrireLiensFenetresParametres();
    InscrireAPropos();
    InscrireGrilleZoom();
    InscrireGrilleZoomComplexe();
    // What the grids ask of the substitutions.
    InscrireInterfaceAbsences();
    // The publication's windows: the connection settings, the mailing dialog and the wait-window runners.
    InscrireFenetresPublication({CrochetsDesCommandesEchanges().ChoisirPeriodeMajSMS,
                                 CrochetsDesCommandesEchanges().MettreAJourStatutsSMS,
                                 CrochetsDesCommandesEchanges().CreerLettresTypesManquantes,
                                 CrochetsDesCommandesEchanges().FixerLettresTypesModifiables,
                                 CrochetsDesCommandesEchanges().ActualiserSMSEnvoyes,
                                 CrochetsDesCommandesEchanges().RepertoireHTMLPret,
                                 CrochetsDesCommandesEchanges().GererPagesHTML});
    // The grid window: its display class and the shell's state its panes read.
    InscrireFicheAffGrilleZoom();
    // The swap of two courses from the grid window: the placement's question of the courses swapped.
    InscrireWinPermutationCours();
    // The occupation planning and its configuration window.
    InscrireFicheConfigurerPlanning();
    InscrireFicheAffPlanning();
    InscrireFicheAffPlanningPoleDisciplinaire();
    // The block display choices window, run from both windows above and lending its panel.
    InscrireFicheChoixAffichagePlanning();
    // The placement windows: the constraint displays, the pedagogical weights, the calculation dialog and
    // the solver window.
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheSolutioneur);
    VOK_INSCRIRE_CROCHETS(CrochetsDesCommandesPlacement);
    // The meetings' windows: their start-up state, what the meetings' core reads of the main window and the
    // meeting commands (after the placement commands' struct, one of whose members they fill).
    {
        TCrochetsEditionRencontres& e = CrochetsDesCommandesEdition().Rencontres;
        TCrochetsExtractionRencontres& x = CrochetsDesCommandesExtraction().Rencontres;
        InscrireRencontresInterface(
            {e.MettreAJourRencontresSession, e.ToutSelectionnerRencontres, e.CreerRencontre,
             e.ModifierPeriodeSessionRencontre, e.ModifierMatiereRencontres, e.ModifierDureeRencontres,
             e.ModifierPrioriteRencontres, e.SupprimerSessionRencontre, e.SupprimerRencontres, x.ExtraireRencontres,
             x.ExtraireRencontresSelection, x.SessionExiste, CrochetsDesCommandesPlacement().ModifierEtatRencontres,
             CrochetsDeLEtatDesMenus().RencontresSelectionneesContexte,
             [] {
                 const TLieuCommande l = LieuCommande();
                 return l.Groupe + "." + l.Onglet;
             },
             [] {
                 if (TGroupesDeTravailVOK* g = GroupesDeTravailVOK())
                     g->SelectionnerAffichage("RENC", "RENC", false, "");
             }},
            {CrochetsDeLEtatDesMenus().SessionRencontre, e.AjouterClasseSession, e.ModifierSessionRencontre,
             e.AffecterSalleProfesseurs});
    }
    // The meetings' calculation and solver windows.
    InscrireFicheCalculRencontres(CrochetsDesCommandesPlacement().AfficherCalculRencontres,
                                  CrochetsDesCommandesPlacement().ResoudreRencontres);
    // The meeting extraction window of the Extract menu.
    InscrireFicheExtractionRencontres(CrochetsDesCommandesExtraction().Rencontres.DefinirExtractionRencontres);
    // The meetings grid window.
    InscrireFicheGrilleRencontre(CrochetsDeLEtatDesMenus().GrilleRencontresAffichee, [](const std::string& onglet) {
        if (TGroupesDeTravailVOK* g = GroupesDeTravailVOK())
            g->SelectionnerAffichage("RENC", onglet, false, "VOK");
    });
    // The meetings lists, their display and their tab of unplaced meetings.
    InscrireFicheListeRencontre(CrochetsDeLEtatDesMenus().ListeRencontresAffichee,
                                CrochetsDeLEtatDesMenus().LigneSelectionneeListeRencontres);
    // The meetings' wishes, planning and table by room.
    InscrireFicheAffDesideratasRencontre(CrochetsDeLEtatDesMenus().DesideratasRencontresAffiches,
                                         CrochetsDeLEtatDesMenus().LigneSelectionneeDesideratasRencontres);
    InscrireFichePlanningRencontre();
    InscrireFicheTableRencontre(CrochetsDeLEtatDesMenus().TableRencontresAffichee);
    // The councils' windows: the solver window in council mode.
    InscrireInterfaceConseils();
    InscrireFenetresPlacement();
    // The coherence wizard: its menu command; its memory of the run starts afresh.
    InscrireFenetresCoherence();
    // The list windows of the displays.
    InscrireListesInterface(CrochetsDuChoixPeriodes().AfficherColonnesPeriodes,
                            CrochetsDeLEtatDesMenus().ListeAvecFocus, CrochetsDeLaFicheMenus().SelectionVisible,
                            CrochetsDeLaFicheMenus().CacherSelection);
    InscrireWinAffProfesseurInterface(CrochetsDesMenusFamilles().TrierSurFamille,
                                      CrochetsDesMenusFamilles().TrierProfesseursSurPeriode,
                                      CrochetsDesCommandesEdition().Ressources.CleTri,
                                      CrochetsDesCommandesEdition().Ressources.Trier,
                                      {CrochetsDesCommandesEdition().Ressources.AffecterCivilite,
                                       CrochetsDesCommandesEdition().Ressources.AffecterDiscipline,
                                       CrochetsDesCommandesEdition().Ressources.ModifierStatut,
                                       CrochetsDesCommandesEdition().Ressources.AffecterHSMax,
                                       CrochetsDesCommandesEdition().Ressources.ModifierMatierePref,
                                       CrochetsDesCommandesEdition().Ressources.SupprimerSelection});
    // After the teacher list, whose deletion of the selection the class list wraps.
    InscrireWinAffClasseInterface({CrochetsDesCommandesEdition().Ressources.AffecterEffectif,
                                   CrochetsDesCommandesEdition().Ressources.AffecterNiveau,
                                   CrochetsDesCommandesEdition().Ressources.AffecterMEFClasses,
                                   CrochetsDesCommandesEdition().Ressources.AffecterProfPrincipal,
                                   CrochetsDesCommandesEdition().Ressources.AffecterEtablissement,
                                   CrochetsDesCommandesEdition().Ressources.SupprimerSelection});
    // The classes a teacher is main teacher of, from the teacher lists' command.
    InscrireFicheVOK_DecoProfPrincipalClasse(CrochetsDesCommandesEdition().Ressources.AffecterPPClasses);
    // The Edit menu's calendar change of the selected classes (its chooser is the class list's).
    InscrireChangementCalendrierClassesInterface(CrochetsDesCommandesEdition().Ressources.ModifierCalendrierClasses);
    InscrireWinAffMatiere(CrochetsDesCommandesEdition().Ressources.ToutSelectionner,
                          CrochetsDesCommandesEdition().Ressources.ModifierCouleurMatieres);
    InscrireWinAffResponsableInterface();
    InscrireListeResponsables();
    InscrireFichesElevesResponsables();
    // The student lists' Edit commands (select-all wraps the subjects' one), the optional links of parts,
    // and the family choice window with the families the lists show.
    InscrireWinAffEleveInterface({CrochetsDesCommandesEdition().Ressources.ModifierClasseEleves,
                                  CrochetsDesCommandesEdition().Ressources.ModifierRegimeEleves,
                                  CrochetsDesCommandesEdition().Ressources.ModifierRegimeSortieEleves,
                                  CrochetsDesCommandesEdition().Ressources.ToutSelectionner});
    InscrireElevesListesInterface(CrochetsDeLEtatDesMenus().LiensFacultatifs);
    InscrireWinAffFamille(CrochetsDesFenetresParametres().OublierObjetFamille);
    InscrireFenetreExtractionRessources(CrochetsDesCommandesExtraction().Listes.DefinirExtractionRessources);
    InscrireFenetreFamilles(CrochetsDesCommandesEdition().Ressources.ChoisirFamille, FamilleChoisie);
    // The links between the parts of a class (class tab).
    InscrireFenetreLiens();
    InscrireFenetresParties();
    // Student management switched on and off (the pairs of parts sharing students), and the Edit menu's
    // default links and removal of the students of parts.
    InscrireFicPartieElevesEnCommun(CrochetsDesCommandesEdition().Ressources.RetablirLiensParDefaut,
                                    CrochetsDesCommandesEdition().Ressources.SupprimerElevesDesParties);
    // The automatic filling of the selected groups (Edit menu) and its grid of undetermined students.
    InscrireFrameChoixPartieDEleve(CrochetsDesCommandesEdition().Ressources.RemplirGroupes);
    InscrireListeSalles({CrochetsDeLEtatDesMenus().SalleSelectionneeMultiple,
                         CrochetsDeLEtatDesMenus().SalleSelectionneeDansGroupe,
                         CrochetsDesCommandesEdition().Ressources.ModifierSiteSalles,
                         CrochetsDesCommandesEdition().Ressources.LibererSalles});
    // The group list, after the lists whose deletion of the selection it wraps.
    InscrireListeGroupes({CrochetsDesCommandesEdition().Ressources.SupprimerNomGroupe,
                          CrochetsDesCommandesEdition().Ressources.SupprimerSelection});
    // The class list of the displays, with its answers to the menus' state.
    InscrireListeClasses({CrochetsDeLEtatDesMenus().ElementSelectionneDeSorte,
                          CrochetsDeLEtatDesMenus().ClasseSelectionneeAvecParties,
                          CrochetsDeLEtatDesMenus().RessourcesSelectionneesIncompatibles});
    // The student list, the students' selection list under the class and group lists, and the parts of a
    // student; after the group list and the timetable window, whose members the selection list fills.
    InscrireListesEleves();
    // The reference-list editor and its two hours commands.
    InscrireFicLstEdition(CrochetsDesCommandesEdition().Ressources.AffecterAHE,
                          CrochetsDesCommandesEdition().Ressources.AffecterDecharge);
    // The plain list display and the teacher, subject and class distribution lists.
    InscrireListesProfesseursMatieres({CrochetsDesCommandesEdition().Ressources.ToutSelectionnerPoidsMatieres,
                                       CrochetsDesCommandesEdition().Ressources.AfficherPoidsPedagogique,
                                       CrochetsDesCommandesEdition().Ressources.ReinitialiserContraintesMatieres,
                                       CrochetsDesCommandesEdition().Ressources.PersonnaliserColonnes,
                                       CrochetsDeLaFicheListeCours().PersonnaliserColonnes});
    // The department list and planning, the teacher information displays.
    InscrireFenetresProfesseursPoles(CrochetsDesGroupesDeTravail().OublierDepartementPlanning);
    // The services lists' options, which the teaching panel of the teacher sheet opens.
    InscrireOptionsServicesAffiches();
    InscrireFenetresPrevisionnel();
    // The MEF list and its Edit menu commands; the default head counts the subject list's banner opens.
    InscrireFicListeMEF({CrochetsDesCommandesEdition().Previsionnel.ToutSelectionnerMEF,
                         CrochetsDesCommandesEdition().Previsionnel.AffecterEffectifMEF,
                         CrochetsDesCommandesEdition().Previsionnel.AffecterNiveauMEF,
                         CrochetsDesCommandesEdition().Previsionnel.AffecterEffectifParClasseMEF,
                         CrochetsDesCommandesEdition().Previsionnel.SupprimerMEF});
    InscrireFicElevesParStructure();
    // The MEF detail display beside the MEF list.
    InscrireFicDetailMEF();
    // The numeric entry window of the forecast, the resource lists and the Edit menu.
    InscrireFicSaisieNumerique({CrochetsDeSelectionRessourcesListes().SaisirEffectif,
                                CrochetsDeSelectionRessourcesListes().SaisirEchelon,
                                CrochetsDesCommandesEdition().Ressources.AffecterApport,
                                CrochetsDesCommandesEdition().Ressources.ModifierElevesParGroupeMatiere});
    InscrireFicSelectionMefClassePrev();
    InscrireFicListeClassePrev({CrochetsDesCommandesEdition().Previsionnel.ToutSelectionnerClassesPrev,
                                CrochetsDesCommandesEdition().Previsionnel.AffecterNiveauClassesPrev,
                                CrochetsDesCommandesEdition().Previsionnel.AffecterMEFClassesPrev,
                                CrochetsDeLEtatDesMenus().ClassesPrevAffichees});
    // The forecast class tab's services of a class and distribution of the classes over the MEF.
    InscrireFicAffServiceClassePrev();
    InscrireFicAffRepartitionClassePrev();
    // The preparation's class list and its recovery of the forecast classes.
    InscrireFichePreparationListeClasse();
    // The preparation's summary of class services.
    InscrireFicheAffPreparationRecapitulatifServiceClasse();
    // The teacher assignment of several services, which the alignment display and window open.
    InscrireFichePreparationService(CrochetsDeLEtatDesMenus().PreparationServiceAffichee);
    // The alignment display of the preparation and the Edit menu's alignment commands and states.
    InscrireFicAffPreparationAlignement({CrochetsDesCommandesEdition().Previsionnel.AlignerServices,
                                         CrochetsDesCommandesEdition().Previsionnel.AffecterProfesseursServices,
                                         CrochetsDesCommandesEdition().Previsionnel.SupprimerAlignementsSelection,
                                         CrochetsDesCommandesEdition().Previsionnel.ActualiserAlignements,
                                         CrochetsDesCommandesEdition().Previsionnel.SupprimerAlignementsNiveau,
                                         CrochetsDesCommandesEdition().Previsionnel.EnleverProfesseursAlignement,
                                         CrochetsDesCommandesEdition().Previsionnel.CreerCoursAlignement,
                                         CrochetsDesCommandesEdition().Previsionnel.AlignementOuvert,
                                         CrochetsDesCommandesEdition().Previsionnel.TrierAlignements,
                                         CrochetsDeLEtatDesMenus().AlignementClasseAffiche,
                                         CrochetsDeLEtatDesMenus().TestAlignement,
                                         CrochetsDeLEtatDesMenus().OrdresMatieresAlignement});
    // The lists' standard and gaps views of the columns, with the consultation's right to the personal data.
    InscrireRoutinesColonnes([] { return DroitsConsultationCourants().DonneesPersoProfesseurs; });
    // The small record windows of the Edit menu, the class change of a student and the teacher identity panel.
    InscrireFenetresEnregistrements({CrochetsDesCommandesEdition().Ressources.AffecterRenseignement,
                                     CrochetsDesCommandesEdition().Ressources.AffecterAbreviation,
                                     CrochetsDesCommandesEdition().Ressources.SaisirSalles,
                                     CrochetsDesCommandesEdition().Ressources.ModifierStatutRemplacant,
                                     [](std::function<bool(uint8_t)> editeur) {
                                         // The fields come in the order of the columns 34 to 44.
                                         CrochetsDesCommandesEdition().Ressources.ModifierFicheService =
                                             [editeur](TChampFicheService champ) {
                                                 editeur(uint8_t(34 + uint8_t(champ)));
                                             };
                                     }});
    // The course list and the course windows.
    InscrireFenetresCours();
    InscrireFicheExtractionCours(CrochetsDesCommandesExtraction().DefinirExtractionCours);
    InscrireFicheTransformerCours(CrochetsDesCommandesEdition().Cours.VerifierTransformation,
                                  CrochetsDesCommandesEdition().Cours.TransformerCours);
    // The service repartition's windows: the allocation's and the distribution's progress windows.
    InscrireFenetresRepartition();
    // The shell's ways to those windows and to the workgroups (before the placement commands wrap them).
    InscrireLiensFenetres();
    // The Edit and Extract menus' commands, forwarding to the units that own their operations.
    InscrireCommandesEdition();
    // The Locks, Placement, Solver and Optimise menus' commands, forwarding to the placement engines.
    InscrireCommandesPlacement();
    // The search for bases on the disks (File menu).
    InscrireRechercheBases();
    // The check for a newer version (start menu and File menu).
    InscrireMiseAJour();
    // The workgroups and the current display, as the grids and the kernel read them.
    InscrireGroupesDeTravail();
    // The automatic export to the sibling product at the main base's opening and closing.
    InscrireExportationAutomatique();
    // The exports to the other products, the automatic one's among them.
    InscrireFenetresExportation(CrochetsDesCommandesEchanges().Exporter, CrochetsDeLExportationAutomatique().ExporterVersSolvane);
    InscrireExportationAutoSolvane(CrochetsDesCommandesEchanges().ConfigurerExportationAutomatique);
}
