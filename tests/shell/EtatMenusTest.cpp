#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxMainMenu.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Domaines.h"
#include "model/records/WinEtablissement.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxSkinListe.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "grid/FicheAffPlanning.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/ApplicationVok.h"
#include "shell/ArbreMenus.h"
#include "shell/CommandesFichier.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/EcranPrincipal.h"
#include "shell/CommandesEchanges.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/TableDesCommandes.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using vok::test::DossiersUtilisateurDeTest;

// A snapshot with a base open in the timetable workgroup, in the normal mode, with courses.
TContexteMiseAJourMenus Ouverte()
{
    TContexteMiseAJourMenus c;
    c.BaseOuverte = true;
    c.Groupe = GroupeTravail::VOK;
    c.ExisteCours = true;
    return c;
}

// The states of one pass from a snapshot; items not set read as they were before: visible and enabled.
TEtatsDesMenus Calculer(const TContexteMiseAJourMenus& c, TEtatBoutons* boutons = nullptr)
{
    TEtatsDesMenus etats;
    etats.VisibleAvant = [](const std::string&) { return true; };
    etats.ActifAvant = [](const std::string&) { return true; };
    TEtatBoutons b;
    CalculerEtatMenus(c, etats, b);
    if (boutons != nullptr)
        *boutons = b;
    return etats;
}

std::string Libelle(const TEtatsDesMenus& etats, const char* nom)
{
    const TEtatElement* e = etats.Element(nom);
    return e != nullptr && e->Libelle ? *e->Libelle : std::string("<aucun>");
}

std::optional<std::vector<TEntreeSousMenu>> SousMenu(const TEtatsDesMenus& etats, const char* nom)
{
    const TEtatElement* e = etats.Element(nom);
    return e != nullptr ? e->SousMenu : std::nullopt;
}

TEST(ReglesMenus, TheStartMenuFollowsTheModeAndTheRecentBases)
{
    for (const bool normal : {true, false})
        for (const bool recentes : {true, false}) {
            TContexteMiseAJourMenus c;
            c.ModeNormal = normal;
            c.BasesRecentesDebut = recentes;
            const TEtatsDesMenus etats = Calculer(c);
            const std::string cas = std::string(normal ? "normal" : "consultation") + (recentes ? ", récentes" : "");
            for (const char* nom : {"Fichier1", "Chargerunebase1", "Rechercherunebase", "Quitter1",
                                    "Recuprerunebasecompacte1", "Assistance1", "TelechargerUneMiseAJour1"})
                EXPECT_TRUE(etats.V(nom)) << nom << " " << cas;
            for (const char* nom : {"Nouvellebase1", "Convertirunebase2", "Archiveretcompacterunebase1",
                                    "ParametresConnexion1", "EnvoiBaseAssistance1", "ConstruireBaseDepuisGEP1", "GEP3",
                                    "STSWEB"})
                EXPECT_EQ(etats.V(nom), normal) << nom << " " << cas;
            EXPECT_EQ(etats.V("RouvrirUneBaseDebut"), recentes) << cas;
            // Hidden while its heading shows, left as it was otherwise.
            EXPECT_EQ(etats.Element("STSWEBVisualiser") != nullptr, normal) << cas;
            EXPECT_FALSE(etats.V("ConstruireUneBaseDepuisPROSEC1")) << cas;
            // No rule of the loaded menu runs without a base.
            EXPECT_EQ(etats.Element("CmdEnregistrer"), nullptr);
        }
}

// Consultation hides every item that changes or exchanges a base; opening, searching, recovering and quitting stay.
TEST(ReglesMenus, ConsultationHidesWhatChangesOrExchangesTheBase)
{
    TContexteMiseAJourMenus c = Ouverte();
    c.ModeNormal = false;
    c.Eleves = true;
    c.EnseignantsGEP = true;
    for (const uint8_t logiciel : {0, 1, 2}) {
        c.GestionLogiciel = logiciel;
        const TEtatsDesMenus etats = Calculer(c);
        for (const char* nom : {"CmdChargerBase", "CmdRechercherBase", "LireuneArchive1", "CmdQuitter", "FileMenu",
                                "Assistance2", "CmdTelechargerUneMiseAjour"})
            EXPECT_TRUE(etats.V(nom)) << nom;
        for (const char* nom :
             {"CmdNouvelleBase", "CmdConvertirunebase", "CmdCreerDepuisGEP", "STSWEBTitre", "CmdEnregistrerSous",
              "Enregistrerunearchive1", "CmdExporterVersCharlemagne", "CmdFusionnerAvec", "CmdEnregistrer",
              "CmdImporterASCII", "CmdImporterPressePapier", "CmdExporterASCII", "CmdExporterVersVS589", "CmdMajSMS",
              "CmdParametresConnexion", "EnvoiBaseAssistance2", "CmdPreparerBasePourSolvane",
              "CmdImporterDonneesGEP", "CmdImporter2BaseGEP", "CmdExporterAvecAssistant", "CmdExporterSansAssistant",
              "MettrejourlesdonnesenseignantsVS1", "CmdImporterNouveauxElevesGEP", "CmdMAJElevesGEP", "GEP",
              "ImportExport1", "Placement", "Resoluteur", "Optimiser", "CmdModeConsult", "TraitModeConsult"})
            EXPECT_FALSE(etats.V(nom)) << nom << " logiciel " << int(logiciel);
        EXPECT_FALSE(etats.E("CmdEnregistrer"));
        EXPECT_FALSE(etats.E("CmdModeConsult"));
    }
}

TEST(ReglesMenus, TheManagementSoftwareChoosesTheExchangeItems)
{
    struct Cas {
        uint8_t Logiciel;
        bool STSProfs, ExportSTS, ExportGEP, ImportGEP;
    };
    const Cas cas[] = {
        {2, true, true, false, false},
        {1, false, false, true, true},
        {0, false, false, false, true},
    };
    for (const Cas& k : cas) {
        TContexteMiseAJourMenus c = Ouverte();
        c.GestionLogiciel = k.Logiciel;
        const TEtatsDesMenus etats = Calculer(c);
        EXPECT_EQ(etats.V("CmdImportSTSVSProf"), k.STSProfs) << int(k.Logiciel);
        EXPECT_EQ(etats.V("ExporteraveclassistantSTSWEB"), k.ExportSTS) << int(k.Logiciel);
        EXPECT_EQ(etats.V("ExportersanslassistantSTSWEB"), k.ExportSTS) << int(k.Logiciel);
        EXPECT_EQ(etats.V("CmdExporterAvecAssistant"), k.ExportGEP) << int(k.Logiciel);
        EXPECT_EQ(etats.V("CmdExporterSansAssistant"), k.ExportGEP) << int(k.Logiciel);
        EXPECT_EQ(etats.V("CmdImporterDonneesGEP"), k.ImportGEP) << int(k.Logiciel);
        EXPECT_TRUE(etats.V("GEP")) << "ses imports d'élèves restent";
        EXPECT_TRUE(etats.V("STSWEBVisualiserXML")) << "le visionneur s'ouvre de la base";
    }
    // The second base's import asks for one establishment with a date of GEP files.
    TContexteMiseAJourMenus c = Ouverte();
    c.GestionLogiciel = 1;
    EXPECT_FALSE(Calculer(c).V("CmdImporter2BaseGEP"));
    c.UnEtablissementGEP = true;
    EXPECT_TRUE(Calculer(c).V("CmdImporter2BaseGEP"));
    c.GestionLogiciel = 2;
    EXPECT_FALSE(Calculer(c).V("CmdImporter2BaseGEP"));
    EXPECT_TRUE(Calculer(c).V("STSWEBImporter2Base"));
    // The teachers' update needs GEP teachers linked to the base's, outside STS-Web.
    c.EnseignantsGEP = true;
    EXPECT_FALSE(Calculer(c).V("MettrejourlesdonnesenseignantsVS1"));
    c.GestionLogiciel = 0;
    EXPECT_TRUE(Calculer(c).V("MettrejourlesdonnesenseignantsVS1"));
    EXPECT_TRUE(Calculer(c).E("MettrejourlesdonnesenseignantsVS1"));
}

TEST(ReglesMenus, TheStudentImportSaysNewStudentsOnceTheBaseHasSome)
{
    for (const bool eleves : {false, true}) {
        TContexteMiseAJourMenus c = Ouverte();
        c.Eleves = eleves;
        const TEtatsDesMenus etats = Calculer(c);
        EXPECT_EQ(Libelle(etats, "CmdImporterNouveauxElevesGEP"),
                  eleves ? "Importer les nouveaux élèves…" : "Importer les élèves…");
        EXPECT_EQ(Libelle(etats, "CmdImporterElevesSTSWEB"),
                  TraduireCle(eleves ? "WinMenusImporterLesNouveauxElevesSTSWEB" : "WinMenusImporterElevesSTSWEB"));
        EXPECT_EQ(etats.V("CmdMAJElevesGEP"), eleves);
        EXPECT_EQ(etats.V("CmdMettreAJourDonneesElevesSTSWEB"), eleves);
        EXPECT_TRUE(etats.E("CmdMAJElevesGEP"));
    }
}

TEST(ReglesMenus, SavingAndTheSaveButtonNeedAModifiedBaseThatIsNotAnArchive)
{
    struct Cas {
        bool Modifiee, Archive, Normal, Actif;
    };
    for (const Cas& k : {Cas{false, false, true, false}, Cas{true, false, true, true}, Cas{true, true, true, false},
                         Cas{true, false, false, false}}) {
        TContexteMiseAJourMenus c = Ouverte();
        c.BaseModifiee = k.Modifiee;
        c.FichierArchive = k.Archive;
        c.ModeNormal = k.Normal;
        TEtatBoutons boutons;
        const TEtatsDesMenus etats = Calculer(c, &boutons);
        EXPECT_EQ(etats.E("CmdEnregistrer"), k.Actif) << k.Modifiee << k.Archive << k.Normal;
        // The button follows the file alone: in consultation nothing marks the base modified.
        EXPECT_EQ(boutons.SaveActif, k.Modifiee && !k.Archive) << k.Modifiee << k.Archive << k.Normal;
    }
    // Printing: the menu item and the button take the print definitions' answer.
    TContexteMiseAJourMenus c = Ouverte();
    TEtatBoutons boutons;
    EXPECT_FALSE(Calculer(c, &boutons).E("CmdImprimer1"));
    EXPECT_FALSE(boutons.PrintActif);
    c.ImpressionPossible = true;
    c.PublipostageSMS = true;
    EXPECT_TRUE(Calculer(c, &boutons).E("CmdImprimer1"));
    EXPECT_TRUE(boutons.PrintActif);
    EXPECT_FALSE(boutons.CourrierVisible);
    EXPECT_TRUE(boutons.SMSVisible);
}

TEST(ReglesMenus, TheClipboardImportNeedsTextOnTheClipboard)
{
    TContexteMiseAJourMenus c = Ouverte();
    EXPECT_TRUE(Calculer(c).V("CmdImporterPressePapier"));
    EXPECT_FALSE(Calculer(c).E("CmdImporterPressePapier"));
    c.PressePapierTexte = true;
    EXPECT_TRUE(Calculer(c).E("CmdImporterPressePapier"));
    c.ModeNormal = false;
    EXPECT_FALSE(Calculer(c).E("CmdImporterPressePapier"));
}

TEST(ReglesMenus, AClosedPeriodLeavesTheCalculationOnlyToACouncilSession)
{
    struct Cas {
        int32_t Groupe;
        bool Session, Resoluble;
        bool Calcul, Multi, Echecs;
    };
    const Cas cas[] = {
        {GroupeTravail::VOK, false, false, false, false, false},
        {GroupeTravail::CONS, true, true, true, false, true},
        {GroupeTravail::CONS, false, false, false, false, false},
        {GroupeTravail::PREV, false, false, false, false, false},
        {GroupeTravail::RENC, false, false, false, false, true},
    };
    for (const Cas& k : cas) {
        TContexteMiseAJourMenus c = Ouverte();
        c.Groupe = k.Groupe;
        c.SessionConseil = k.Session;
        c.ConseilsAResoudre = k.Resoluble;
        c.PeriodeCloturee = true;
        const TEtatsDesMenus etats = Calculer(c);
        EXPECT_EQ(etats.E("Lanceruncalcul1"), k.Calcul) << k.Groupe;
        EXPECT_EQ(etats.E("CmdLancermultcalcul"), k.Multi) << k.Groupe;
        EXPECT_EQ(etats.E("Rsultats1"), k.Multi) << k.Groupe;
        EXPECT_EQ(etats.E("CmdResoudreCoursEnEchec"), k.Echecs) << k.Groupe;
        EXPECT_FALSE(etats.E("CmdPlacerAmenager")) << k.Groupe;
    }
    // The same period open: calculation, multi-calculation and failures in the timetables.
    TContexteMiseAJourMenus c = Ouverte();
    const TEtatsDesMenus etats = Calculer(c);
    for (const char* nom : {"Lanceruncalcul1", "CmdLancermultcalcul", "Rsultats1", "CmdResoudreCoursEnEchec"})
        EXPECT_TRUE(etats.E(nom)) << nom;
    // Without a course nothing can be placed.
    c.ExisteCours = false;
    EXPECT_FALSE(Calculer(c).E("Lanceruncalcul1"));
}

TEST(ReglesMenus, StepByStepSolvingWantsOneIndependentFailedCourse)
{
    struct Cas {
        const char* Quoi;
        int32_t Nombre;
        uint8_t Statut, Etat, Mode, Parente;
        bool Retenue;
        bool Actif;
    };
    const Cas cas[] = {
        {"un cours", 1, StatutCours::Enseignement, EtatCours::EnEchec, 0, ParenteCours::Simple, false, true},
        {"une permanence", 1, StatutCours::Permanence, EtatCours::EnEchec, 0, ParenteCours::Simple, false, true},
        {"deux cours", 2, StatutCours::Enseignement, EtatCours::EnEchec, 0, ParenteCours::Simple, false, false},
        {"un conseil", 1, StatutCours::ConseilDeClasse, EtatCours::EnEchec, 0, ParenteCours::Simple, false, false},
        {"un cours placé", 1, StatutCours::Enseignement, EtatCours::Pose, 0, ParenteCours::Simple, false, false},
        {"un cours père", 1, StatutCours::Enseignement, EtatCours::EnEchec, 0, ParenteCours::Pere, false, false},
        {"une répartition 5", 1, StatutCours::Enseignement, EtatCours::EnEchec, 5, ParenteCours::Simple, false, false},
        {"un cours retenu", 1, StatutCours::Enseignement, EtatCours::EnEchec, 0, ParenteCours::Simple, true, false},
    };
    for (const Cas& k : cas) {
        TContexteMiseAJourMenus c = Ouverte();
        c.Genre = 7;
        c.NombreCoursSelectionnes = k.Nombre;
        c.CoursSelectionnes = true;
        c.CoursSelectionne = {true, k.Statut, k.Etat, k.Mode, k.Parente};
        c.SelectionRetenueDansPeriode = k.Retenue;
        EXPECT_EQ(Calculer(c).E("CmdTrouverunesolution"), k.Actif) << k.Quoi;
        // A resource's timetable offers it only in its grid or its course list.
        c.Genre = 2;
        c.GenreAvecEmploi = true;
        EXPECT_FALSE(Calculer(c).E("CmdTrouverunesolution")) << k.Quoi;
        c.Zoom = true;
        EXPECT_EQ(Calculer(c).E("CmdTrouverunesolution"), k.Actif) << k.Quoi;
    }
    // A course that cannot be read.
    TContexteMiseAJourMenus c = Ouverte();
    c.Genre = 7;
    c.NombreCoursSelectionnes = 1;
    EXPECT_FALSE(Calculer(c).E("CmdTrouverunesolution"));
}

TEST(ReglesMenus, ThePlacementSolverAndOptimiseMenusFollowTheirItemsAndTheDisplay)
{
    TContexteMiseAJourMenus c = Ouverte();
    c.ExisteCoursAOptimiser = true;
    TEtatsDesMenus etats = Calculer(c);
    EXPECT_TRUE(etats.E("Placement"));
    EXPECT_TRUE(etats.E("Resoluteur"));
    EXPECT_TRUE(etats.E("Optimiser"));
    EXPECT_TRUE(etats.E("CmdOptimiserVok1"));
    // Optimise reads its items of this pass, whatever they showed before.
    c.ExisteCoursAOptimiser = false;
    c.Groupe = GroupeTravail::VOK;
    TEtatsDesMenus avant;
    avant.ActifAvant = [](const std::string&) { return true; };
    TEtatBoutons boutons;
    CalculerEtatMenus(c, avant, boutons);
    EXPECT_FALSE(avant.E("CmdOptimiserVok1"));
    EXPECT_TRUE(avant.E("Optimiser")) << "les permanences restent";
    // The repartition tab, the course-start display and the class absence grid have no calculation.
    struct Cas {
        const char* Chemin;
        bool Grille;
    };
    for (const Cas& k : {Cas{"VOK.REPAR.LISTE", false}, Cas{"VOK.PROF.ETATDEBUTCOURS", false}, Cas{"VOK.CLA.VOK", true}}) {
        TContexteMiseAJourMenus d = Ouverte();
        const std::vector<std::string> parties = TCollectionAffichage::DecouperChemin(k.Chemin);
        d.IdGroupe = parties[0];
        d.CheminOnglet = parties[0] + "." + parties[1];
        d.CheminAffichage = k.Chemin;
        d.GrilleAbsenceClasse = k.Grille;
        etats = Calculer(d);
        EXPECT_FALSE(etats.E("Placement")) << k.Chemin;
        EXPECT_FALSE(etats.E("Resoluteur")) << k.Chemin;
        EXPECT_FALSE(etats.E("Optimiser")) << k.Chemin;
    }
    // Meetings: the grid or the list of meetings; the solver follows the placement menu.
    c = Ouverte();
    c.Groupe = GroupeTravail::RENC;
    etats = Calculer(c);
    EXPECT_FALSE(etats.E("Placement"));
    EXPECT_FALSE(etats.E("Resoluteur"));
    EXPECT_FALSE(etats.V("CmdTrouverunesolution"));
    EXPECT_FALSE(etats.V("CmdLancermultcalcul"));
    c.GrilleRencontres = true;
    etats = Calculer(c);
    EXPECT_TRUE(etats.E("Placement"));
    EXPECT_TRUE(etats.E("Resoluteur"));
    // Absences: no placement at all.
    c = Ouverte();
    c.Groupe = GroupeTravail::ABS;
    etats = Calculer(c);
    EXPECT_FALSE(etats.E("Placement"));
    EXPECT_FALSE(etats.E("Lanceruncalcul1"));
    EXPECT_FALSE(etats.V("CmdOptimiserVok1"));
    // The meetings' teacher and parent tabs hide the calculation.
    c = Ouverte();
    c.CheminOnglet = "RENC.PROF";
    c.OngletProfesseursRencontres = true;
    EXPECT_FALSE(Calculer(c).V("Lanceruncalcul1"));
}

TEST(ReglesMenus, APeriodSmallerThanTheYearFollowsTheCaptionsAndNeverAccumulates)
{
    TContexteMiseAJourMenus c = Ouverte();
    c.AnneeComplete = false;
    c.LibellePeriode = "Trimestre 1";
    TEtatsDesMenus etats = Calculer(c);
    const std::string suffixe = " ( Trimestre 1 ) ";
    EXPECT_EQ(Libelle(etats, "Lanceruncalcul1"), TraduireCle("FicMenusMenuLancerCalcul") + suffixe);
    for (const char* nom : {"CmdLancermultcalcul", "CmdPlacerAmenager", "CmdDepositionner", "CmdMontrerCoursGenants",
                            "CmdDepositionnerResPlanning", "CmdResoudreCoursEnEchec", "CmdTrouverunesolution",
                            "CmdOptimiserVok1", "CmdOptimiserVok2", "CmdOptimiserPermanences"})
        EXPECT_TRUE(Libelle(etats, nom).ends_with(suffixe)) << nom;
    EXPECT_TRUE(Libelle(etats, "CmdNouveauDiagnosticBase").ends_with(" ( Trimestre 1 )"));
    // In the councils the failures and the step-by-step solver keep their plain captions.
    c.Groupe = GroupeTravail::CONS;
    etats = Calculer(c);
    EXPECT_EQ(Libelle(etats, "CmdResoudreCoursEnEchec"), TraduireCle("FicMenusMenuResoudreEchecs"));
    EXPECT_EQ(Libelle(etats, "CmdTrouverunesolution"), TraduireCle("FicMenusMenuTrouverSolution"));
    EXPECT_TRUE(Libelle(etats, "CmdOptimiserVok1").ends_with(suffixe));
    // The whole year: the plain captions.
    c.AnneeComplete = true;
    etats = Calculer(c);
    EXPECT_EQ(Libelle(etats, "Lanceruncalcul1"), TraduireCle("FicMenusMenuLancerCalcul"));
    EXPECT_EQ(Libelle(etats, "CmdNouveauDiagnosticBase"), "Lancer l'analyseur de contraintes");
}

TEST(ReglesMenus, TwoEstablishmentsTurnTheVisibleExchangesIntoSubMenus)
{
    TContexteMiseAJourMenus c = Ouverte();
    c.GestionLogiciel = 2;
    c.Etablissements = {{3, "Collège Jean Moulin - 0750001A"}, {7, "Lycée Victor Hugo - 0750002B"}};
    TEtatsDesMenus etats = Calculer(c);
    const std::vector<TEntreeSousMenu> deux = {{"Collège Jean Moulin - 0750001A", 3},
                                               {"Lycée Victor Hugo - 0750002B", 7}};
    std::vector<TEntreeSousMenu> fusion = deux;
    fusion.push_back({TraduireCle("WinMenusTraitementPour2EtabAvecFusion"), 2147483647});
    EXPECT_EQ(SousMenu(etats, "STSWEBEtablirCorrespondances"), fusion);
    EXPECT_EQ(SousMenu(etats, "ExporteraveclassistantSTSWEB"), deux);
    EXPECT_EQ(SousMenu(etats, "ExportersanslassistantSTSWEB"), deux);
    EXPECT_EQ(SousMenu(etats, "CmdImporterNouveauxElevesGEP"), deux);
    std::vector<TEntreeSousMenu> tous = deux;
    tous.push_back({"Tous les établissements", -1});
    EXPECT_EQ(SousMenu(etats, "CmdPreparerBasePourSolvane"), tous);
    // A hidden exchange keeps what it had: no sub-menu is decided for it.
    EXPECT_EQ(SousMenu(etats, "CmdImporterDonneesGEP"), std::nullopt);
    EXPECT_EQ(SousMenu(etats, "CmdExporterAvecAssistant"), std::nullopt);
    // Two establishments never import a second base.
    c.UnEtablissementGEP = true;
    EXPECT_FALSE(Calculer(c).V("STSWEBImporter2Base"));
    // One establishment: plain commands again.
    c.Etablissements.resize(1);
    etats = Calculer(c);
    EXPECT_EQ(SousMenu(etats, "STSWEBEtablirCorrespondances"), std::vector<TEntreeSousMenu>{});
    EXPECT_EQ(SousMenu(etats, "CmdPreparerBasePourSolvane"), std::vector<TEntreeSousMenu>{});
}

TEST(ReglesMenus, HtmlPublicationShowsOnTimetablesTheAbsenceGridAndTheCouncilsPlanning)
{
    struct Cas {
        const char* Chemin;
        int32_t Groupe;
        bool GrilleAbsence;
        bool Visible;
    };
    const Cas cas[] = {
        {"VOK.PROF.VOK", 3, false, true},        {"VOK.SALLE.VOK", 3, false, true},
        {"VOK.PROF.LISTE", 3, false, false},     {"VOK.CLA.ABS", 3, true, true},
        {"VOK.GROUPE.VOK", 3, true, false},      {"VOK.GROUPE.VOKACTUALISE", 3, true, false},
        {"CONS.CONS.PLANNING", 7, false, true},  {"ABS.CLA.GRILLE", 6, true, true},
        {"ABS.CLA.GRILLE", 6, false, false},     {"", 0, false, false},
    };
    for (const Cas& k : cas) {
        TContexteMiseAJourMenus c = Ouverte();
        c.Groupe = k.Groupe;
        c.GrilleAbsenceClasse = k.GrilleAbsence;
        const std::vector<std::string> parties = TCollectionAffichage::DecouperChemin(k.Chemin);
        if (parties.size() == 3) {
            c.IdGroupe = parties[0];
            c.CheminOnglet = parties[0] + "." + parties[1];
            c.CheminAffichage = k.Chemin;
        }
        const TEtatsDesMenus etats = Calculer(c);
        EXPECT_EQ(etats.V("CmdPublicationHTML1"), k.Visible) << k.Chemin << " " << k.GrilleAbsence;
        EXPECT_EQ(etats.V("CmdGenerationPagesHTML"), k.Visible) << k.Chemin;
        c.ModeNormal = false;
        EXPECT_FALSE(Calculer(c).V("CmdPublicationHTML1")) << k.Chemin;
    }
}

// A snapshot on a display given by its path ("VOK.PROF.LISTE", "RENC.RENC"), its workgroup and genre.
TContexteMiseAJourMenus Sur(const std::string& chemin, int32_t groupe, uint8_t genre)
{
    TContexteMiseAJourMenus c = Ouverte();
    c.Groupe = groupe;
    c.Genre = genre;
    c.GenreAvecEmploi = genre == 2 || genre == 3 || genre == 5 || genre == 6;
    c.GenreEleves = genre == 4;
    const std::vector<std::string> parties = TCollectionAffichage::DecouperChemin(chemin);
    if (!parties.empty())
        c.IdGroupe = parties[0];
    if (parties.size() >= 2) {
        c.CheminOnglet = parties[0] + "." + parties[1];
        c.IdOnglet = parties[1];
    }
    if (parties.size() >= 3) {
        c.CheminAffichage = chemin;
        c.IdAffichage = parties[2];
    }
    // As the snapshot computes them.
    c.OngletRencontres = c.EstOnglet("RENC", "RENC");
    c.OngletProfesseursRencontres = c.EstOnglet("RENC", "PROF");
    c.OngletParentsEleves = c.EstOnglet("RENC", "PARELE");
    c.OngletSessionsRencontres = c.EstOnglet("RENC", "SESS");
    return c;
}

// The Edit menu as a whole: in consultation only on the displays of lists that the mode allows; otherwise on
// every display with a genre, except those whose commands are elsewhere.
TEST(ReglesMenus, TheEditMenuIsEnabledOnTheDisplaysItServes)
{
    struct Cas {
        const char* Chemin;
        int32_t Groupe;
        uint8_t Genre;
        bool Consultation, Normal;
        std::function<void(TContexteMiseAJourMenus&)> Aussi;
    };
    const auto alignement = [](TContexteMiseAJourMenus& c) { c.AlignementClasse = true; };
    const Cas cas[] = {
        {"PREV.MAT.LISTE", 1, 1, true, true, {}},         {"PREV.PROF.LISTE", 1, 2, true, true, {}},
        {"PREV.MEF.LISTE", 1, 8, true, true, {}},         {"PREV.CLA.LISTE", 1, 3, false, true, {}},
        {"PREP.MAT.LISTE", 2, 1, true, true, {}},         {"PREP.PROF.LISTE", 2, 2, false, true, {}},
        {"VOK.SALLE.LISTE", 3, 6, true, true, {}},        {"VOK.PROF.LISTE", 3, 2, false, true, alignement},
        {"SERV.PROF.LISTE", 4, 2, true, true, {}},        {"SERV.CLA.LISTE", 4, 3, false, true, {}},
        {"GEP.PROF.LISTE", 5, 2, false, false, {}},       {"ABS.PROF.LISTE", 6, 2, false, true, {}},
        {"CONS.CONS.LISTE", 7, 10, false, true, {}},      {"VOK.PROF.LISTE", 3, 0, false, false, {}},
        {"RENC.RENC.PLANNING", 8, 0, false, true, {}},    {"PREV.CLASSEPREV.LISTE", 1, 0, false, true, {}},
        {"PREV.CLASSEPREV.TAB", 1, 15, false, false, {}},
        {"VOK.PROF.REPAR", 3, 2, true, false, [](TContexteMiseAJourMenus& c) { c.RepartitionEquipe = true; }},
        {"RENC.RENC.TABLE", 8, 12, false, false, [](TContexteMiseAJourMenus& c) { c.TableRencontres = true; }},
        {"VOK.PROF.PLANNING", 3, 7, true, false, [](TContexteMiseAJourMenus& c) {
             c.Planning = true;
             c.PlanningCoursVide = true;
         }},
    };
    for (const Cas& k : cas) {
        TContexteMiseAJourMenus c = Sur(k.Chemin, k.Groupe, k.Genre);
        if (k.Aussi)
            k.Aussi(c);
        EXPECT_EQ(Calculer(c).E("Editer1"), k.Normal) << k.Chemin << " g=" << int(k.Genre);
        c.ModeNormal = false;
        EXPECT_EQ(Calculer(c).E("Editer1"), k.Consultation) << k.Chemin << " g=" << int(k.Genre);
    }
}

// The captions follow the tab, the select-all shortcut sits on exactly one item; a disabled menu keeps what
// it showed.
TEST(ReglesMenus, TheEditCaptionsFollowTheTabAndOneItemHoldsSelectAll)
{
    const struct {
        const char* Chemin;
        int32_t Groupe;
        uint8_t Genre;
        const char* Supprimer;
    } cas[] = {
        {"VOK.PROF.LISTE", 3, 2, "FicMenusSupprimerProfesseurs"},  {"PREV.PROF.LISTE", 1, 2, "FicMenusSupprimerProfesseurs"},
        {"SERV.PROF.LISTE", 4, 2, "FicMenusSupprimerProfesseurs"}, {"PREP.SPC.LISTE", 2, 3, "FicMenusSupprimerclasses"},
        {"VOK.CLA.LISTE", 3, 3, "FicMenusSupprimerclassesetparties"}, {"VOK.SALLE.LISTE", 3, 6, "FicMenusSupprimerSalles"},
        {"VOK.ELEVE.LISTE", 3, 4, "FicMenusSupprimerEleves"},      {"VOK.GROUPE.LISTE", 3, 5, "FicMenusSupprimerGroupes"},
        {"VOK.MAT.LISTE", 3, 1, "FicMenusSupprimerMatieres"},      {"RENC.PARELE.RESP", 8, 17, "FicMenusSupprimerResponsables"},
        {"PREV.MEF.LISTE", 1, 8, "FicMenusSupprimerMEF"},          {"CONS.CONS.LISTE", 7, 10, "FicMenusSupprimerSession"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(Libelle(Calculer(Sur(k.Chemin, k.Groupe, k.Genre)), "CmdSupprimerSelection"), TraduireCle(k.Supprimer))
            << k.Chemin;

    const auto raccourcis = [](const TEtatsDesMenus& etats) {
        std::string porteurs;
        for (const char* nom : {"CmdToutSelectionner", "cmdToutslectionnerlistecours", "CmdSelectionnerRencontres"}) {
            const TEtatElement* e = etats.Element(nom);
            EXPECT_TRUE(e != nullptr && e->Raccourci) << nom;
            if (e != nullptr && e->Raccourci && !e->Raccourci->empty())
                porteurs += std::string(nom) + "=" + *e->Raccourci + " ";
        }
        return porteurs;
    };
    EXPECT_EQ(raccourcis(Calculer(Sur("VOK.PROF.LISTE", 3, 2))), "CmdToutSelectionner=Ctrl+A ");
    EXPECT_EQ(raccourcis(Calculer(Sur("VOK.COURS.LISTE", 3, 7))), "cmdToutslectionnerlistecours=Ctrl+A ");
    EXPECT_EQ(raccourcis(Calculer(Sur("RENC.RENC.LISTE", 8, 12))), "CmdSelectionnerRencontres=Ctrl+A ");
    EXPECT_EQ(raccourcis(Calculer(Sur("RENC.SESS.LISTE", 8, 11))), "CmdToutSelectionner=Ctrl+A ");
    EXPECT_EQ(Libelle(Calculer(Sur("RENC.SESS.LISTE", 8, 11)), "CmdSupprimerSelectionPourRencontre"),
              TraduireCle("FicMenusSupprimerSession"));
    EXPECT_EQ(Libelle(Calculer(Sur("RENC.RENC.LISTE", 8, 12)), "CmdSupprimerSelectionPourRencontre"),
              TraduireCle("FicMenusSupprimerRencontres"));

    TContexteMiseAJourMenus zoom = Sur("VOK.PROF.VOK", 3, 2);
    zoom.Zoom = true;
    EXPECT_EQ(Libelle(Calculer(zoom), "CmdToutSelectionner"), TraduireCle("FicMenusToutSelectionnerListe"));
    TContexteMiseAJourMenus conseils = Sur("CONS.PART.LISTE", 7, 10);
    conseils.AutresParticipants = true;
    EXPECT_EQ(Libelle(Calculer(conseils), "CmdToutSelectionner"), TraduireCle("FicMenusSelectionnerTousLesParticipants"));
    EXPECT_EQ(Libelle(Calculer(Sur("VOK.CLA.LISTE", 3, 3)), "CmdGrilleStandard"),
              TraduireCle("FicMenusGrilleStandardClasses"));
    EXPECT_EQ(Libelle(Calculer(Sur("VOK.COURS.LISTE", 3, 7)), "CmdPermuterGroupes"),
              TraduireCle("FicMenusMenuPermuterGroupes"));

    // Disabled (GEP): no caption nor shortcut set, the items keep theirs.
    const TEtatsDesMenus gep = Calculer(Sur("GEP.PROF.LISTE", 5, 2));
    EXPECT_FALSE(gep.E("Editer1"));
    EXPECT_EQ(Libelle(gep, "CmdSupprimerSelection"), "<aucun>");
    const TEtatElement* tout = gep.Element("CmdToutSelectionner");
    EXPECT_TRUE(tout == nullptr || !tout->Raccourci);
}

// "Tout sélectionner" needs rows left to select; on the subjects, two subjects unselected at least.
TEST(ReglesMenus, SelectAllNeedsRowsLeftToSelect)
{
    TContexteMiseAJourMenus profs = Sur("VOK.PROF.LISTE", 3, 2);
    profs.ToutEstSelectionne = true;
    EXPECT_TRUE(Calculer(profs).V("CmdToutSelectionner"));
    EXPECT_FALSE(Calculer(profs).E("CmdToutSelectionner"));
    profs.ToutEstSelectionne = false;
    EXPECT_TRUE(Calculer(profs).E("CmdToutSelectionner"));

    const struct {
        int32_t Selectionnees;
        bool Actif;
    } matieres[] = {{0, true}, {3, true}, {4, false}, {5, false}};
    for (const auto& m : matieres) {
        TContexteMiseAJourMenus c = Sur("VOK.MAT.LISTE", 3, 1);
        c.NombreMatieres = 5;
        c.Selections[1] = m.Selectionnees;
        EXPECT_EQ(Calculer(c).E("CmdToutSelectionner"), m.Actif) << m.Selectionnees;
    }
    // Not on the courses, nor in consultation.
    EXPECT_FALSE(Calculer(Sur("VOK.COURS.LISTE", 3, 7)).V("CmdToutSelectionner"));
    TContexteMiseAJourMenus consultation = Sur("VOK.PROF.LISTE", 3, 2);
    consultation.ModeNormal = false;
    EXPECT_FALSE(Calculer(consultation).V("CmdToutSelectionner"));
    // The absences of teachers: all but the two teachers that stand for none.
    TContexteMiseAJourMenus absences = Sur("ABS.PROF.LISTE", 6, 2);
    absences.TypeRessourcePlanning = 0;
    absences.NombreRessourcesPlanning = 12;
    absences.ToutEstSelectionne = true;
    absences.Selections[2] = 10;
    EXPECT_FALSE(Calculer(absences).E("CmdToutSelectionner"));
    absences.Selections[2] = 9;
    EXPECT_TRUE(Calculer(absences).E("CmdToutSelectionner"));
}

// The meeting and council items, and the rules reading an item set earlier in the same pass: they read this
// pass's value, never the previous pass's.
TEST(ReglesMenus, MeetingAndCouncilItemsReadThisPass)
{
    TContexteMiseAJourMenus sessions = Sur("RENC.SESS.LISTE", 8, 11);
    EXPECT_TRUE(Calculer(sessions).V("CmdMAJRencontreSession"));
    EXPECT_FALSE(Calculer(sessions).E("CmdMAJRencontreSession"));
    sessions.Selections[11] = 1;
    TEtatsDesMenus etats = Calculer(sessions);
    for (const char* nom : {"CmdMAJRencontreSession", "CmdAjoutClasseRencontre", "CmdSupprimerSelectionPourRencontre",
                            "CmdModifierSessionSelectionnee", "CmdModifierDureeRencontres"})
        EXPECT_TRUE(etats.V(nom) && etats.E(nom)) << nom;
    // One period: a meeting session's period cannot change.
    sessions.NombrePeriodes = 1;
    EXPECT_FALSE(Calculer(sessions).E("CmdModifierPeriodeSession"));
    sessions.NombrePeriodes = 3;
    EXPECT_TRUE(Calculer(sessions).E("CmdModifierPeriodeSession"));
    EXPECT_EQ(Libelle(etats, "CmdModifierDureeSession"), TraduireCle("FicMenusMenuModifierDureeSession"));

    // Before the pass every item reads enabled; the pass disables the deletion of meetings, and the
    // modification that follows it reads that.
    TContexteMiseAJourMenus rencontres = Sur("RENC.RENC.LISTE", 8, 12);
    etats = Calculer(rencontres);
    EXPECT_TRUE(etats.V("CmdModifierRencontre"));
    EXPECT_FALSE(etats.E("CmdSupprimerSelectionPourRencontre"));
    EXPECT_FALSE(etats.E("CmdModifierRencontre"));
    EXPECT_FALSE(etats.E("CmdModifierPrioriteRencontre"));
    rencontres.Selections[12] = 2;
    etats = Calculer(rencontres);
    EXPECT_TRUE(etats.E("CmdModifierRencontre"));
    EXPECT_TRUE(etats.E("CmdModifierPrioriteRencontre"));
    // On the planning the selection of meetings counts only through the meeting context.
    TContexteMiseAJourMenus planning = Sur("RENC.RENC.PLANNING", 8, 12);
    planning.Selections[12] = 2;
    EXPECT_FALSE(Calculer(planning).E("CmdSupprimerSelectionPourRencontre"));
    planning.RencontresContexte = true;
    EXPECT_TRUE(Calculer(planning).E("CmdSupprimerSelectionPourRencontre"));

    // Councils: their modification follows its three children, which need selected councils.
    TContexteMiseAJourMenus conseils = Sur("CONS.CONS.PLANNING", 7, 10);
    conseils.PlanningConseil = true;
    etats = Calculer(conseils);
    EXPECT_TRUE(etats.V("CmdModifierConseilsSelectionnes"));
    EXPECT_FALSE(etats.E("CmdModifierConseilsSelectionnes"));
    conseils.ConseilsSelectionnes = true;
    EXPECT_TRUE(Calculer(conseils).E("CmdModifierConseilsSelectionnes"));
    EXPECT_TRUE(Calculer(conseils).V("TitreConseilEditer"));
    conseils.ModeNormal = false;
    EXPECT_FALSE(Calculer(conseils).V("CmdModifierConseilsSelectionnes"));
}

// The children of "Modifier les ressources sélectionnées" follow the tab and the selection; the item follows
// its children.
TEST(ReglesMenus, TheResourceModificationsFollowTheTabAndTheSelection)
{
    struct Cas {
        const char* Chemin;
        int32_t Groupe;
        uint8_t Genre;
        int32_t Selection;
        std::function<void(TContexteMiseAJourMenus&)> Aussi;
        const char* Element;
        bool V, E;
    };
    const auto salleMultiple = [](TContexteMiseAJourMenus& c) { c.SalleValeur = true; };
    const auto sites = [](TContexteMiseAJourMenus& c) { c.RessourceSite = true; };
    const auto classe2 = [](TContexteMiseAJourMenus& c) { c.ClasseGenre2 = true; };
    const auto consultation = [](TContexteMiseAJourMenus& c) { c.ModeNormal = false; };
    const Cas cas[] = {
        {"VOK.SALLE.LISTE", 3, 6, 1, {}, "CmdModifierCapaciteSalle", true, true},
        {"VOK.SALLE.LISTE", 3, 6, 0, {}, "CmdModifierCapaciteSalle", true, false},
        {"VOK.SALLE.LISTE", 3, 6, 1, {}, "CmdModifierNombreSalle", true, false},
        {"VOK.SALLE.LISTE", 3, 6, 1, salleMultiple, "CmdModifierNombreSalle", true, true},
        {"VOK.SALLE.LISTE", 3, 6, 1, {}, "CmdModifierSiteSalle", false, false},
        {"VOK.SALLE.LISTE", 3, 6, 1, sites, "CmdModifierSiteSalle", true, true},
        {"VOK.PROF.LISTE", 3, 2, 2, {}, "CmdAffecterAbreviation", true, false},
        {"VOK.PROF.LISTE", 3, 2, 1, {}, "CmdAffecterAbreviation", true, true},
        {"SERV.PROF.LISTE", 4, 2, 1, {}, "CmdModifierCodeGrade", true, true},
        {"SERV.PROF.LISTE", 4, 2, 1, {}, "CmdModifierDateEchelon", true, true},
        {"VOK.PROF.LISTE", 3, 2, 1, {}, "CmdModifierCodeGrade", false, false},
        {"VOK.CLA.LISTE", 3, 3, 1, {}, "CmdAffecterProfPrincipal", true, false},
        {"VOK.CLA.LISTE", 3, 3, 1, classe2, "CmdAffecterProfPrincipal", true, true},
        {"VOK.CLA.LISTE", 3, 3, 2, classe2, "CmdAffecterProfPrincipal", true, false},
        {"VOK.CLA.LISTE", 3, 3, 1, {}, "CmdAffecterMaxHeures", true, false},
        {"VOK.PROF.LISTE", 3, 2, 1, {}, "CmdAffecterMaxHeures", true, true},
        {"VOK.PROF.LISTE", 3, 2, 1, consultation, "CmdAffecterMaxHeures", false, false},
        {"ABS.PROF.LISTE", 6, 2, 1, {}, "CmdModifierStatutRemplacant", true, true},
        {"VOK.PROF.LISTE", 3, 2, 1, {}, "CmdModifierRessourcesSelectionnees", true, true},
        {"VOK.PROF.LISTE", 3, 2, 0, {}, "CmdModifierRessourcesSelectionnees", true, false},
        {"RENC.PROF.LISTE", 8, 2, 1, {}, "CmdModifierRessourcesSelectionnees", false, true},
        {"ABS.CLA.LISTE", 6, 3, 1, {}, "CmdModifierRessourcesSelectionnees", false, false},
    };
    for (const Cas& k : cas) {
        TContexteMiseAJourMenus c = Sur(k.Chemin, k.Groupe, k.Genre);
        c.Selections[k.Genre] = k.Selection;
        c.GenreAvecSelection = k.Selection > 0;
        if (k.Aussi)
            k.Aussi(c);
        // Every item disabled before the pass (the previous pass's states read by the item, below).
        TEtatsDesMenus etats;
        etats.VisibleAvant = [](const std::string&) { return true; };
        etats.ActifAvant = [](const std::string&) { return false; };
        TEtatBoutons boutons;
        CalculerEtatMenus(c, etats, boutons);
        EXPECT_EQ(etats.V(k.Element), k.V) << k.Chemin << " " << k.Element << " sel=" << k.Selection;
        EXPECT_EQ(etats.E(k.Element), k.E) << k.Chemin << " " << k.Element << " sel=" << k.Selection;
    }
    EXPECT_EQ(Libelle(Calculer(Sur("VOK.PROF.LISTE", 3, 2)), "CmdModifierRessourcesSelectionnees"),
              TraduireCle("WinMenusModifierRessourceProfesseurs"));
    EXPECT_EQ(Libelle(Calculer(Sur("PREV.MEF.LISTE", 1, 8)), "CmdModifierRessourcesSelectionnees"),
              TraduireCle("WinMenusModifierRessourceMEF"));

    // The item reads the subjects' colour before this pass sets it: as it stood after the previous pass.
    TContexteMiseAJourMenus matieres = Sur("VOK.MAT.LISTE", 3, 1);
    matieres.MatieresSelectionnees = true;
    for (bool avant : {false, true}) {
        TEtatsDesMenus etats;
        etats.VisibleAvant = [](const std::string&) { return true; };
        etats.ActifAvant = [avant](const std::string&) { return avant; };
        TEtatBoutons boutons;
        CalculerEtatMenus(matieres, etats, boutons);
        EXPECT_TRUE(etats.E("CmdAffecterCouleur"));
        EXPECT_EQ(etats.E("CmdModifierRessourcesSelectionnees"), avant);
    }
}

// The teaching assignments show on the repartition by teacher only; most follow the display's buttons.
TEST(ReglesMenus, TeachingAssignmentsFollowTheRepartitionDisplay)
{
    TContexteMiseAJourMenus c = Sur("VOK.PROF.LISTE", 3, 2);
    EXPECT_FALSE(Calculer(c).V("CmdModifierProfesseurSouhaite"));
    c.RepartitionProfesseurs = true;
    c.BoutonsRepartition["BtnLancerAffectation"] = true;
    TEtatsDesMenus etats = Calculer(c);
    EXPECT_TRUE(etats.V("TitreEditerEnseignements"));
    EXPECT_TRUE(etats.V("CmdVerouillerProfs"));
    EXPECT_FALSE(etats.E("CmdVerouillerProfs"));
    EXPECT_TRUE(etats.E("CmdLancerSimulationRepartition"));
    EXPECT_FALSE(etats.E("CmdAffecterProfsProposesAuxCours"));
    EXPECT_TRUE(etats.E("CmdEnleverLesProfesseursSouhaites"));
    c.SelectionRegroupement = true;
    etats = Calculer(c);
    for (const char* nom : {"CmdModifierProfesseurSouhaite", "CmdModifierProfesseurPropose", "CmdVerouillerProfs",
                            "CmdAffecterDisciplineRepart"})
        EXPECT_TRUE(etats.E(nom)) << nom;
    c.ModeNormal = false;
    EXPECT_FALSE(Calculer(c).V("CmdVerouillerProfs"));
}

// The walk of the selected courses: merging wants taught independent courses on one calendar, none of them
// touching the weeks kept for it.
TEST(ReglesMenus, TheWalkOfTheCourseSelectionGivesTheCourseTerms)
{
    const TCoursDeLaSelection simple{StatutCours::Enseignement, ParenteCours::Simple, 1, true, false, false, false};
    auto avec = [&](auto modifier) {
        TCoursDeLaSelection cours = simple;
        modifier(cours);
        return cours;
    };
    const struct {
        const char* Cas;
        std::vector<TCoursDeLaSelection> Cours;
        bool Fusionnable, Placee, NonPlacee;
    } cas[] = {
        {"deux cours d'un calendrier", {simple, simple}, true, true, false},
        {"un seul cours", {simple}, false, true, false},
        {"deux calendriers", {simple, avec([](auto& c) { c.Calendrier = 2; })}, false, true, false},
        {"un conseil", {simple, avec([](auto& c) { c.StatutCours = StatutCours::ConseilDeClasse; })}, false, true, false},
        {"une permanence", {simple, avec([](auto& c) { c.StatutCours = StatutCours::Permanence; })}, false, true, false},
        {"un père", {simple, avec([](auto& c) { c.Parente = ParenteCours::Pere; })}, false, true, false},
        {"semaines du calendrier touchées", {simple, avec([](auto& c) { c.TouchantSemainesCalendrier = true; })},
         false, true, false},
        {"un cours non placé", {simple, avec([](auto& c) { c.Place = false; })}, true, false, false},
        {"aucun placé", {avec([](auto& c) { c.Place = false; }), avec([](auto& c) { c.Place = false; })}, true, false,
         true},
        {"rien", {}, false, false, false},
    };
    for (const auto& k : cas) {
        TContexteMiseAJourMenus c = Ouverte();
        c.SelectionPlacee = true; // cleared by each walk
        ParcourirSelectionCours(c, k.Cours);
        EXPECT_EQ(c.Fusionnable, k.Fusionnable) << k.Cas;
        EXPECT_EQ(c.SelectionPlacee, k.Placee) << k.Cas;
        EXPECT_EQ(c.SelectionNonPlacee, k.NonPlacee) << k.Cas;
    }

    TContexteMiseAJourMenus c = Ouverte();
    ParcourirSelectionCours(c, {simple});
    EXPECT_FALSE(c.Pere);
    EXPECT_FALSE(c.APreciser) << "un cours indépendant sans professeur";
    EXPECT_TRUE(c.Transformable);
    EXPECT_TRUE(c.NonFils);
    ParcourirSelectionCours(c, {avec([](auto& s) { s.AvecProfesseur = true; })});
    EXPECT_TRUE(c.APreciser);
    const TCoursDeLaSelection fils = avec([](auto& s) { s.Parente = ParenteCours::Fils; });
    ParcourirSelectionCours(c, {fils, avec([](auto& s) { s.Parente = ParenteCours::Pere; })});
    EXPECT_TRUE(c.Pere);
    EXPECT_TRUE(c.APreciser);
    EXPECT_FALSE(c.Transformable);
    EXPECT_TRUE(c.NonFils) << "le père n'est pas un fils";
    ParcourirSelectionCours(c, {fils});
    EXPECT_FALSE(c.NonFils);
    ParcourirSelectionCours(c, {avec([](auto& s) { s.Retenu = true; })});
    EXPECT_FALSE(c.Transformable) << "retenu pour la période";
    c.PeriodeCloturee = true;
    ParcourirSelectionCours(c, {simple});
    EXPECT_FALSE(c.Transformable) << "période clôturée";
}

// The course items on the course list: merging, the son courses and the interclass activation, the period in
// the captions.
TEST(ReglesMenus, TheCourseItemsFollowTheCourseSelection)
{
    TContexteMiseAJourMenus liste = Sur("VOK.COURS.LISTE", 3, 7);
    liste.CoursSelectionnes = true;
    liste.NombreCoursSelectionnes = 2;
    liste.DuplicationPermise = liste.SuppressionPermise = true;
    liste.Fusionnable = true;
    liste.Interclasses = true;
    TEtatsDesMenus etats = Calculer(liste);
    for (const char* nom : {"TitreCoursEditer", "CmdNouveauCours", "CmdDupliquerCours", "CmdFusionnerSelection",
                            "CmdSuprimerCours", "CmdModifierCoursSelectionnes", "CmdModifierAlternance",
                            "CmdActiverICSelection", "cmdEnleverlesSallesDesCours"})
        EXPECT_TRUE(etats.V(nom) && etats.E(nom)) << nom;
    EXPECT_FALSE(etats.E("CmdPermuterGroupes")) << "deux cours";
    EXPECT_FALSE(etats.V("CmdModifierSite")) << "sans sites distants";
    // Merging wants the whole year.
    liste.AnneeComplete = false;
    liste.LibellePeriode = "T1";
    EXPECT_FALSE(Calculer(liste).E("CmdFusionnerSelection"));
    liste.AnneeComplete = true;
    // A son course selected: the interclass activation of the selection is off, not that of the extraction.
    liste.SelectionCoursFils = true;
    etats = Calculer(liste);
    EXPECT_FALSE(etats.E("CmdActiverICSelection"));
    EXPECT_TRUE(etats.V("CmdActiverICExtraits"));
    // Courses held for the period: no change of their properties.
    liste.SelectionCoursFils = false;
    liste.SelectionRetenueDansPeriode = true;
    etats = Calculer(liste);
    for (const char* nom : {"CmdDupliquerCours", "CmdModifierAlternance", "CmdModifierDuree", "CmdModifierLibelleCours",
                            "cmdEnleverlesSallesDesCours", "CmdActiverICSelection"})
        EXPECT_FALSE(etats.E(nom)) << nom;

    // Nothing of it on the courses of a teacher's timetable unless that display shows them.
    TContexteMiseAJourMenus profs = Sur("VOK.PROF.LISTE", 3, 2);
    etats = Calculer(profs);
    for (const char* nom : {"CmdDupliquerCours", "CmdFusionnerSelection", "CmdSuprimerCours", "cmdToutSelectionnerCours",
                            "CmdModifierCoursSelectionnes"})
        EXPECT_FALSE(etats.V(nom)) << nom;
    profs.CoursRessource = true;
    etats = Calculer(profs);
    EXPECT_TRUE(etats.V("CmdSuprimerCours"));
    EXPECT_TRUE(etats.V("cmdToutSelectionnerCours"));
    EXPECT_EQ(Libelle(etats, "cmdToutSelectionnerCours"), TraduireCle("WinMenusMenuToutSelectionnerBisCours"));
    EXPECT_EQ(Libelle(etats, "CmdDupliquerCours"), TraduireCle("FicMenusMenuDupliquerLesCours"));

    // A period smaller than the year: two forms of the suffix.
    TContexteMiseAJourMenus trimestre = Sur("VOK.COURS.LISTE", 3, 7);
    trimestre.AnneeComplete = false;
    trimestre.LibellePeriode = "T1";
    etats = Calculer(trimestre);
    for (const char* nom : {"CmdDupliquerCours", "CmdTransformerCours", "CmdModifierCoursSelectionnes",
                            "CmdSuprimerCours", "cmdEnleverlesSallesDesCours", "cmdEnleverLesProfsDesCours",
                            "cmdEnleverLesClassesDesCours", "cmdEnleverLesPartiesDesCours", "CmdPreciserParProfesseur",
                            "CmdPersonnaliserLeCours", "CmdDepersonnaliserLeCours", "CmdModifierDuree",
                            "CmdModifierPeriodeSiPossible"})
        EXPECT_TRUE(Libelle(etats, nom).ends_with(" ( T1 ) ")) << nom;
    for (const char* nom : {"CmdModifierSite", "CmdModifierDiscipline", "CmdModifierAlternance", "CmdModifierModalite",
                            "CmdModifierPonderation", "CmdModifierLibelleCours", "CmdNouveauDiagnosticBase"})
        EXPECT_TRUE(Libelle(etats, nom).ends_with(" ( T1 )")) << nom;
    EXPECT_EQ(Libelle(etats, "CmdModifierCoursSelectionnes"), TraduireCle("FicMenusModifierCoursExtraits") + " ( T1 ) ");
    EXPECT_FALSE(TraduireCle("FicMenusModifierCoursExtraits").empty());
    // In the councils the deletion is of councils, without period.
    TContexteMiseAJourMenus conseils = Sur("CONS.CONS.PLANNING", 7, 10);
    conseils.PlanningConseil = true;
    conseils.ConseilsSelectionnes = true;
    conseils.AnneeComplete = false;
    conseils.LibellePeriode = "T1";
    etats = Calculer(conseils);
    EXPECT_TRUE(etats.V("CmdSuprimerCours") && etats.E("CmdSuprimerCours"));
    EXPECT_EQ(Libelle(etats, "CmdSuprimerCours"), TraduireCle("FicMenusSupprimerConseilsSel"));
}

// Items reading others of the same pass: before it every item reads visible and enabled; the pass's own values
// decide, and a pass does not carry a value into the next one.
TEST(ReglesMenus, TheCourseItemsReadThisPassOfTheirChildrenAndSeparators)
{
    TContexteMiseAJourMenus liste = Sur("VOK.COURS.LISTE", 3, 7);
    TEtatsDesMenus etats = Calculer(liste);
    EXPECT_TRUE(etats.V("CmdModifierCoursSelectionnes"));
    EXPECT_FALSE(etats.E("CmdModifierCoursSelectionnes")) << "aucun enfant actif";
    EXPECT_TRUE(etats.V("CmdDepersonnaliserLeCours"));
    EXPECT_TRUE(etats.E("CmdDepersonnaliserLeCours")) << "l'extraction peut l'être";
    liste.PeriodeCloturee = true;
    EXPECT_FALSE(Calculer(liste).E("CmdDepersonnaliserLeCours"));
    liste.PeriodeCloturee = false;
    liste.CoursSelectionnes = true;
    liste.Pere = true;
    etats = Calculer(liste);
    EXPECT_TRUE(etats.E("cmdRepartirSelection"));
    EXPECT_TRUE(etats.E("CmdModifierCoursSelectionnes"));
    // The session editor opens on one complex course only.
    EXPECT_TRUE(etats.V("CmdPersonnaliserLeCours"));
    EXPECT_FALSE(etats.E("CmdPersonnaliserLeCours")) << "aucun cours compté";
    liste.NombreCoursSelectionnes = 1;
    EXPECT_TRUE(Calculer(liste).E("CmdPersonnaliserLeCours"));
    liste.Pere = false;
    EXPECT_FALSE(Calculer(liste).E("CmdPersonnaliserLeCours"));
    liste.SelectionCoursFils = true;
    EXPECT_TRUE(Calculer(liste).E("CmdPersonnaliserLeCours"));

    // Separators and headings follow their items.
    TContexteMiseAJourMenus classes = Sur("VOK.CLA.LISTE", 3, 3);
    etats = Calculer(classes);
    EXPECT_TRUE(etats.V("TraitSupprimerSelection"));
    EXPECT_FALSE(etats.V("TraitGenererSalles"));
    EXPECT_FALSE(etats.V("TraitPreciserCours"));
    TContexteMiseAJourMenus salles = Sur("VOK.SALLE.LISTE", 3, 6);
    etats = Calculer(salles);
    EXPECT_TRUE(etats.V("TraitGenererSalles"));
    EXPECT_FALSE(etats.V("TraitSupprimerSelection"));
    EXPECT_FALSE(etats.E("CmdGenererSalles"));
    salles.Selections[6] = 1;
    salles.GenreAvecSelection = true;
    salles.SalleValeur = true;
    etats = Calculer(salles);
    EXPECT_TRUE(etats.E("CmdGenererSalles"));
    EXPECT_FALSE(etats.E("CmdRetablirGroupe"));
    EXPECT_TRUE(etats.E("CmdLibererSelectionSalle"));
    salles.Selections[6] = 2;
    EXPECT_FALSE(Calculer(salles).E("CmdGenererSalles")) << "une seule salle";

    // The classes' calendars: with two calendars and classes of their own kind selected.
    classes.PlusieursCalendriers = true;
    classes.ClasseGenre2 = true;
    EXPECT_FALSE(Calculer(classes).E("CmdModifiercalendrierClasses"));
    classes.SemainesCalendrierRang0 = true;
    etats = Calculer(classes);
    EXPECT_TRUE(etats.V("CmdModifiercalendrierClasses") && etats.E("CmdModifiercalendrierClasses"));

    // The alignments answer the display's tests.
    TContexteMiseAJourMenus alignement = Sur("PREV.CLA.ALIGN", 1, 3);
    alignement.AlignementClasse = true;
    alignement.TestsAlignement["Services"] = true;
    etats = Calculer(alignement);
    EXPECT_TRUE(etats.V("CmdAlignerService"));
    EXPECT_FALSE(etats.E("CmdAlignerService"));
    EXPECT_FALSE(etats.V("CmdAlignementAffecterProfesseur"));
    EXPECT_TRUE(etats.E("CmdSupprimerAlignementNiveau"));
    EXPECT_TRUE(etats.E("CmdAlignementCreerCoursNiveau"));
    // The display's subject orders make the sub-menu of "CmdAlignementTrierMatiere", by rank.
    EXPECT_EQ(SousMenu(etats, "CmdAlignementTrierMatiere"), std::vector<TEntreeSousMenu>{});
    alignement.OrdresMatieresAlignement = {{"Alphabétique", 0}, {"Langues", 1}};
    EXPECT_EQ(SousMenu(Calculer(alignement), "CmdAlignementTrierMatiere"),
              (std::vector<TEntreeSousMenu>{{"Alphabétique", 0}, {"Langues", 1}}));
    // Classes chosen by hand: their alignments can go, but no level's courses can be made from them.
    alignement.TestsAlignement["ChoixManuel"] = true;
    etats = Calculer(alignement);
    EXPECT_TRUE(etats.E("CmdSupprimerAlignementNiveau"));
    EXPECT_FALSE(etats.E("CmdAlignementCreerCoursNiveau"));
    alignement.TestsAlignement["ChoixManuel"] = false;
    alignement.TestsAlignement["AucunNiveau"] = true;
    EXPECT_FALSE(Calculer(alignement).E("CmdSupprimerAlignementNiveau"));
}

TEST(ReglesMenus, TheOptionsItemsAreCheckedOnTheirCurrentParameterPage)
{
    TContexteMiseAJourMenus c = Ouverte();
    c.ParametresCourants["CmdPeriodes"] = true;
    c.ParametresCourants["CmdHoraires"] = true;
    c.ParametresVisibles["CmdNiveaux"] = true;
    c.ParametresCourants["CmdNiveaux"] = true;
    c.ParametresCourants["Eleve1"] = true;
    TEtatsDesMenus etats = Calculer(c);
    const auto coche = [&etats](const char* nom) {
        const TEtatElement* e = etats.Element(nom);
        return e != nullptr && e->Coche && *e->Coche;
    };
    EXPECT_TRUE(coche("CmdPeriodes"));
    EXPECT_FALSE(coche("CmdCalendrier"));
    EXPECT_TRUE(coche("CmdHoraires"));
    EXPECT_FALSE(coche("CmdHorairesImpression"));
    // The pages that show or hide are decided only when the groups changed.
    EXPECT_EQ(etats.Element("CmdNiveaux"), nullptr);
    c.HorairesPourImpression = true;
    c.ParametresChanges = true;
    etats = Calculer(c);
    EXPECT_FALSE(coche("CmdHoraires"));
    EXPECT_TRUE(coche("CmdHorairesImpression"));
    EXPECT_TRUE(etats.V("CmdNiveaux"));
    EXPECT_TRUE(coche("CmdNiveaux"));
    EXPECT_FALSE(etats.V("Eleve1"));
    EXPECT_FALSE(coche("Eleve1")) << "une page cachée n'est pas cochée";
    EXPECT_TRUE(etats.V("CmdPlacementRencontre"));
    EXPECT_TRUE(etats.V("CmdModeConsult"));
    EXPECT_TRUE(etats.E("CmdModeConsult"));
}

// ---- with the main menu form

class EtatMenusTest : public ::testing::Test {
protected:
    DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    vok::test::GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    EtatMenusTest()
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
    }
    ~EtatMenusTest() override
    {
        vok::test::FermerFenetrePrincipale(menus, ecran);
    }
    void Creer()
    {
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        menus->PasseInactivite();
    }
    TQxMenuItem* E(const char* nom) const
    {
        TQxMenuItem* element = menus->Element(nom);
        EXPECT_NE(element, nullptr) << nom;
        return element;
    }
    std::string Chemin(const std::string& nom) const { return (dossiers.Dossier / nom).string(); }
    void EcrireBase(const std::string& chemin)
    {
        vok::test::GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
};

TEST_F(EtatMenusTest, TheApplierWritesOnlyWhatChangesAndBuildsTheEstablishmentSubMenus)
{
    Creer();
    std::vector<int32_t> tags;
    TInstallationCommande commande("STSWEBEtablirCorrespondances",
                                   {[&](TQxMenuItem* e) { tags.push_back(e != nullptr ? e->Tag : -99); }, {}});
    TEtatsDesMenus etats;
    etats.V("CmdMajSMS", false);
    etats.E("CmdExporterASCII", false);
    etats.C("CmdPeriodes", true);
    etats.Libelle("Lanceruncalcul1", "Lancer ( T1 ) ");
    etats.SousMenu("STSWEBEtablirCorrespondances", {{"A", 3}, {"B", 7}, {"Fusion", 2147483647}});
    int32_t changements = 0;
    for (const char* nom : {"CmdMajSMS", "CmdExporterASCII", "CmdPeriodes", "Lanceruncalcul1"})
        QObject::connect(E(nom), &QAction::changed, [&] { ++changements; });
    AppliquerEtatsAuxMenus(*menus, etats);
    EXPECT_GT(changements, 0);
    EXPECT_FALSE(E("CmdMajSMS")->isVisible());
    EXPECT_FALSE(E("CmdExporterASCII")->isEnabled());
    EXPECT_TRUE(E("CmdPeriodes")->isChecked());
    EXPECT_EQ(E("Lanceruncalcul1")->text(), QStringLiteral("Lancer ( T1 ) "));
    TQxMenuItem* parent = E("STSWEBEtablirCorrespondances");
    ASSERT_NE(parent->SousMenu(), nullptr);
    const QList<QAction*> enfants = parent->SousMenu()->actions();
    ASSERT_EQ(enfants.size(), 3);
    // The same states again: nothing is written, the children stay the same objects.
    changements = 0;
    AppliquerEtatsAuxMenus(*menus, etats);
    EXPECT_EQ(changements, 0);
    EXPECT_EQ(parent->SousMenu()->actions(), enfants);
    // Each child runs the command, given itself.
    for (QAction* enfant : enfants)
        enfant->trigger();
    EXPECT_EQ(tags, (std::vector<int32_t>{3, 7, 2147483647}));
    // One establishment: a plain command again, which runs itself.
    etats.SousMenu("STSWEBEtablirCorrespondances", {});
    AppliquerEtatsAuxMenus(*menus, etats);
    EXPECT_EQ(parent->SousMenu(), nullptr);
    EXPECT_EQ(parent->menu(), nullptr);
    tags.clear();
    parent->setEnabled(true); // greyed at creation, before its command was entered
    parent->trigger();
    EXPECT_EQ(tags, (std::vector<int32_t>{0}));
}

// The shortcut a pass gives moves from one item to another; an empty one takes it off.
// The Edit menu's separators are named after the items they stand for: on a teacher list neither the room-group
// items nor the precision of complex courses show, nor their separators.
TEST_F(EtatMenusTest, TheEditSeparatorsFollowTheirItems)
{
    Creer();
    TEtatsDesMenus etats;
    etats.VisibleAvant = [](const std::string&) { return true; };
    etats.ActifAvant = [](const std::string&) { return true; };
    TEtatBoutons boutons;
    CalculerEtatMenus(Sur("VOK.PROF.LISTE", 3, 2), etats, boutons);
    AppliquerEtatsAuxMenus(*menus, etats);
    for (const char* nom : {"TraitGenererSalles", "TraitPreciserCours", "TraitEnleverSalles", "TraitAlignement",
                            "TraitSeparationRepartition1", "TraitRencontreEditer1"}) {
        ASSERT_NE(E(nom), nullptr) << nom;
        EXPECT_TRUE(E(nom)->EstSeparateur()) << nom;
        EXPECT_FALSE(E(nom)->isVisible()) << nom;
    }
    EXPECT_TRUE(E("TraitSupprimerSelection")->isVisible()) << "la grille standard des professeurs";
    EXPECT_FALSE(E("CmdRetablirGroupe")->isVisible());
    QMenu* edition = E("Editer1")->SousMenu();
    ASSERT_NE(edition, nullptr);
    edition->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    vok::test::Capturer(*edition, "menu-edition-professeurs");
    edition->hide();
}

// The visible items of a menu and of its sub-menus where a separator follows another, each named by the path of
// its menu and the last item above it.
void TraitsDoubles(const QList<QAction*>& elements, const std::string& chemin, std::vector<std::string>& doubles)
{
    bool trait = false;
    std::string avant = "(début)";
    for (QAction* a : elements) {
        if (!a->isVisible())
            continue;
        auto* element = qobject_cast<TQxMenuItem*>(a);
        const bool separateur = element != nullptr ? element->EstSeparateur() : a->isSeparator();
        if (separateur && trait)
            doubles.push_back(chemin + " sous « " + avant + " »");
        trait = separateur;
        if (separateur)
            continue;
        avant = a->text().toStdString();
        if (element != nullptr && element->SousMenu() != nullptr)
            TraitsDoubles(element->SousMenu()->actions(), chemin + " > " + avant, doubles);
    }
}

// Counts the changes of every item of a menu and of its sub-menus while it lives.
class ChangementsDesMenus {
public:
    explicit ChangementsDesMenus(const QList<QAction*>& elements) { Suivre(elements); }
    ~ChangementsDesMenus()
    {
        for (const QMetaObject::Connection& c : FConnexions)
            QObject::disconnect(c);
    }
    std::vector<std::string> Changes;

private:
    void Suivre(const QList<QAction*>& elements)
    {
        for (QAction* a : elements) {
            FConnexions.push_back(QObject::connect(a, &QAction::changed, [this, a] {
                Changes.push_back(a->objectName().toStdString() + " « " + a->text().toStdString() + " »");
            }));
            if (auto* element = qobject_cast<TQxMenuItem*>(a); element != nullptr && element->SousMenu() != nullptr)
                Suivre(element->SousMenu()->actions());
        }
    }
    std::vector<QMetaObject::Connection> FConnexions;
};

// The separators that stand between groups of items hide with them, by their rules where the rules name them,
// else as soon as nothing parts them from the line above: whatever the mode and the workgroup, no menu shows two
// lines in a row (in consultation the File menu under « Récupérer une base compactée… », the Options menu
// without its mode item, the start menu without the base's creation and archive).
TEST_F(EtatMenusTest, NoMenuShowsTwoSeparatorsInARow)
{
    Creer();
    TContexteMiseAJourMenus consultation = Ouverte();
    consultation.ModeNormal = false;
    TContexteMiseAJourMenus conseils = Sur("CONS.CONS.PLANNING", GroupeTravail::CONS, 10);
    TContexteMiseAJourMenus debutConsultation;
    debutConsultation.ModeNormal = false;
    const struct {
        const char* Nom;
        TContexteMiseAJourMenus Contexte;
    } cas[] = {
        {"base ouverte", Ouverte()},
        {"consultation", consultation},
        {"conseils", conseils},
        {"liste des professeurs", Sur("VOK.PROF.LISTE", GroupeTravail::VOK, 2)},
        {"démarrage", TContexteMiseAJourMenus{}},
        {"démarrage en consultation", debutConsultation},
    };
    for (const auto& k : cas) {
        TEtatsDesMenus etats;
        etats.VisibleAvant = [](const std::string&) { return true; };
        etats.ActifAvant = [](const std::string&) { return true; };
        TEtatBoutons boutons;
        CalculerEtatMenus(k.Contexte, etats, boutons);
        AppliquerEtatsAuxMenus(*menus, etats);
        // Every item the rules set is an item of the menus: a separator they name hides with its items.
        for (const auto& [nom, etat] : etats.Elements())
            EXPECT_NE(DefinitionElementMenu(nom.c_str()), nullptr) << nom << " (" << k.Nom << ")";
        TQxMainMenu* barre = k.Contexte.BaseOuverte ? menus->MenuCharge : menus->MenuDebut;
        std::vector<std::string> doubles;
        TraitsDoubles(barre->actions(), k.Nom, doubles);
        EXPECT_TRUE(doubles.empty()) << ::testing::PrintToString(doubles);
        // The same states again, as every idle pass gives them: no line is shown and hidden again, which
        // would make an open menu lay itself out and repaint without end.
        for (TQxMainMenu* b : {menus->MenuCharge, menus->MenuDebut}) {
            ChangementsDesMenus changements(b->actions());
            AppliquerEtatsAuxMenus(*menus, etats);
            EXPECT_TRUE(changements.Changes.empty()) << k.Nom << " : " << ::testing::PrintToString(changements.Changes);
        }
    }
}

// The course and room items of remote sites follow the base's site mode.
TEST_F(EtatMenusTest, RemoteSitesFollowTheBasesSiteMode)
{
    InitialiserInfosBase(0);
    const auto site = faits_fenetres::RessourceSite;
    InfosBase(0).ParametresSites.ModeSites = 0;
    EXPECT_FALSE(site());
    InfosBase(0).ParametresSites.ModeSites = 2;
    EXPECT_TRUE(site());
    InfosBase(0).ParametresSites.ModeSites = 0;
}

TEST_F(EtatMenusTest, TheApplierMovesTheSelectAllShortcut)
{
    Creer();
    TEtatsDesMenus etats;
    etats.Raccourci("CmdToutSelectionner", "");
    etats.Raccourci("cmdToutslectionnerlistecours", "Ctrl+A");
    AppliquerEtatsAuxMenus(*menus, etats);
    EXPECT_TRUE(E("CmdToutSelectionner")->shortcut().isEmpty());
    EXPECT_EQ(E("cmdToutslectionnerlistecours")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    etats.Raccourci("CmdToutSelectionner", "Ctrl+A");
    etats.Raccourci("cmdToutslectionnerlistecours", "");
    AppliquerEtatsAuxMenus(*menus, etats);
    EXPECT_EQ(E("CmdToutSelectionner")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_TRUE(E("cmdToutslectionnerlistecours")->shortcut().isEmpty());
}

// A display asks the shell for the menus' state at once, without waiting for the idle pass: the workgroup strip
// follows the base.
TEST_F(EtatMenusTest, ADisplaysRefreshAppliesTheMenusStateAtOnce)
{
    Creer();
    ASSERT_NE(ecran->QxControleGroupesDeTravail, nullptr);
    ecran->QxControleGroupesDeTravail->setEnabled(!BaseChargee(0));
    ASSERT_TRUE(CrochetsDesAffichages().RafraichirEtatGroupesDeTravail);
    CrochetsDesAffichages().RafraichirEtatGroupesDeTravail();
    EXPECT_EQ(ecran->QxControleGroupesDeTravail->isEnabled(), BaseChargee(0));
}

// The program's wiring on a base written as the program writes one: the File items with the base clean and
// modified, then the start menu once it is closed.
TEST_F(EtatMenusTest, TheFileItemsFollowTheOpenBaseAndTheStartMenuFollowsItsClosing)
{
    const std::string chemin = Chemin("College.vok");
    EcrireBase(chemin);
    Creer();
    EXPECT_FALSE(E("ConstruireUneBaseDepuisPROSEC1")->isVisible());
    EXPECT_TRUE(E("Nouvellebase1")->isVisible());
    EXPECT_FALSE(E("RouvrirUneBaseDebut")->isVisible()) << "aucune base récente";
    EXPECT_TRUE(ecran->BtnCourrier->isVisibleTo(ecran.get()));

    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    ASSERT_EQ(ecran->Menu(), menus->MenuCharge);
    menus->PasseInactivite();
    EXPECT_FALSE(E("CmdEnregistrer")->isEnabled());
    EXPECT_FALSE(ecran->SaveBtn->isEnabled());
    EXPECT_TRUE(E("CmdEnregistrerSous")->isVisible());
    EXPECT_TRUE(E("CmdImporterDonneesGEP")->isVisible()) << "une base sans logiciel de gestion";
    EXPECT_FALSE(E("CmdExporterAvecAssistant")->isVisible());
    EXPECT_FALSE(E("CmdMAJElevesGEP")->isVisible()) << "aucun élève";
    EXPECT_EQ(E("CmdImporterNouveauxElevesGEP")->text(), QStringLiteral("Importer les élèves…"));
    EXPECT_EQ(E("Lanceruncalcul1")->text().toStdString(), TraduireCle("FicMenusMenuLancerCalcul"));
    EXPECT_EQ(E("CmdImporterDonneesGEP")->SousMenu(), nullptr) << "un seul établissement";
    EXPECT_FALSE(E("CmdImprimer1")->isEnabled()) << "les définitions d'impression manquent";
    EXPECT_FALSE(ecran->BtnCourrier->isVisibleTo(ecran.get())) << "aucun publipostage";
    // The clipboard import follows the clipboard from one pass to the next (stand-in for the import in columns,
    // not built yet, which the commands wait for).
    TInstallationCrochet colonnes(CrochetsDesCommandesEchanges().ImporterEnColonnes, std::function<void(bool)>([](bool) {}));
    QGuiApplication::clipboard()->setText(QStringLiteral("Dupont\tMaths"));
    menus->PasseInactivite();
    EXPECT_TRUE(E("CmdImporterPressePapier")->isEnabled());
    QGuiApplication::clipboard()->clear();
    menus->PasseInactivite();
    EXPECT_FALSE(E("CmdImporterPressePapier")->isEnabled());

    MarquerBaseModifiee();
    menus->PasseInactivite();
    EXPECT_TRUE(E("CmdEnregistrer")->isEnabled());
    EXPECT_TRUE(ecran->SaveBtn->isEnabled());

    // A part of the year displayed: the period's label follows the calculation's caption, once, at each pass;
    // the whole year again gives the plain caption.
    const QString lancer = QString::fromStdString(TraduireCle("FicMenusMenuLancerCalcul"));
    {
        // The strip displays a part of the year.
        TInstallationCrochet semaines(SemainesCourantes(), TypeDomaineHebdomadaire::DeA(1, 10));
        TInstallationCrochet periode(PeriodeChoisie(), IdentPeriodeAnneeComplete());
        menus->PasseInactivite();
        menus->PasseInactivite();
        const QString attendu = lancer + QStringLiteral(" ( ") +
                                QString::fromStdString(LibellePeriode(PeriodeAffichee())) + QStringLiteral(" ) ");
        EXPECT_EQ(E("Lanceruncalcul1")->text(), attendu);
    }
    menus->PasseInactivite();
    EXPECT_EQ(E("Lanceruncalcul1")->text(), lancer);

    // A second establishment turns the visible exchanges into one entry per establishment, in record order.
    {
        BaseCouranteGuard base(0);
        // Made with its RNE at once: two establishments may not both have an empty one.
        ASSERT_TRUE(cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0750002B");
        }));
        ASSERT_TRUE(ModifierNomEtablissementCourant("Lycée Hugo"));
        // The rules walk the establishments: the current one is the same after them.
        const uint32_t cree = EtablissementCourant();
        AppliquerEtatMenus(true);
        EXPECT_EQ(EtablissementCourant(), cree);
    }
    menus->PasseInactivite();
    QMenu* sousMenu = E("CmdImporterDonneesGEP")->SousMenu();
    ASSERT_NE(sousMenu, nullptr);
    ASSERT_EQ(sousMenu->actions().size(), 2);
    const auto* premier = static_cast<TQxMenuItem*>(sousMenu->actions()[0]);
    const auto* second = static_cast<TQxMenuItem*>(sousMenu->actions()[1]);
    EXPECT_LT(premier->Tag, second->Tag);
    EXPECT_TRUE(second->text().endsWith(QStringLiteral("Lycée Hugo - 0750002B"))) << second->text().toStdString();
    ASSERT_NE(E("CmdPreparerBasePourSolvane")->SousMenu(), nullptr);
    EXPECT_EQ(static_cast<TQxMenuItem*>(E("CmdPreparerBasePourSolvane")->SousMenu()->actions().back())->Tag, -1);
    {
        BaseCouranteGuard base(0);
        ASSERT_TRUE(ChercherEtablissement(static_cast<uint32_t>(second->Tag)));
        ASSERT_TRUE(SupprimerEtablissementCourant(true));
    }
    menus->PasseInactivite();
    EXPECT_EQ(E("CmdImporterDonneesGEP")->SousMenu(), nullptr) << "une commande simple à nouveau";

    {
        BaseCouranteGuard base(0);
        EntreeFichierBase(0).SetModifie(false);
        ToutesBasesModifiees = false;
    }
    CmdFermerBaseClick();
    ASSERT_FALSE(BaseChargee(0));
    ASSERT_EQ(ecran->Menu(), menus->MenuDebut);
    EXPECT_TRUE(E("RouvrirUneBaseDebut")->isVisible()) << "la base fermée est mémorisée";
    EXPECT_TRUE(E("Nouvellebase1")->isVisible());
    EXPECT_TRUE(ecran->BtnCourrier->isVisibleTo(ecran.get()));
    EXPECT_TRUE(ecran->BtnSMS->isVisibleTo(ecran.get()));
    // Without a base, consultation keeps only the items that do not make or change a base.
    {
        TInstallationCrochet consultation(ModeProgramme, ModesProgramme::Consultation);
        menus->PasseInactivite();
        EXPECT_FALSE(E("Nouvellebase1")->isVisible());
        EXPECT_FALSE(E("ParametresConnexion1")->isVisible());
        EXPECT_TRUE(E("Chargerunebase1")->isVisible());
    }
    menus->PasseInactivite();
    EXPECT_TRUE(E("Nouvellebase1")->isVisible());
}

} // namespace

// Without the planning shown, the resource kind of the Edit menu's title follows the current genre: the classes
// tab's menu is titled for classes, not teachers.
TEST_F(EtatMenusTest, TheResourceKindFollowsTheGenreWithoutThePlanning)
{
    const std::string chemin = Chemin("College.vok");
    EcrireBase(chemin);
    Creer();
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    ASSERT_FALSE(PlanningAffiche());
    for (const auto& [genre, attendu] : std::vector<std::pair<uint8_t, uint8_t>>{{2, 0}, {3, 2}, {5, 1}, {6, 4}}) {
        vok::test::LieuDeTest lieu("VOK.X.LISTE", genre);
        EXPECT_EQ(ConstruireContexteMiseAJourMenus(true).TypeRessourcePlanning, attendu) << int(genre);
    }
}

// In the example school under the started program: a current display whose tab is hidden gives way to a display
// still reachable near it, and the workgroup strip follows the base.
using EtatMenusExemple = vok::test::EcoleExempleDemarree;

TEST_F(EtatMenusExemple, AHiddenCurrentDisplayGivesWayAndTheStripFollowsTheBase)
{
    vok::test::GardeValeur<bool> onglet(PreferencesUtilisateur().AfficherOngletRepartition, true);
    ASSERT_EQ(Afficher("VOK.REPAR.PROF"), "VOK.REPAR.PROF");
    AppliquerEtatMenus(true);
    EXPECT_EQ(ApplicationVok().CheminAffichageCourant(), "VOK.REPAR.PROF") << "l'affichage courant reste accessible";
    PreferencesUtilisateur().AfficherOngletRepartition = false;
    AppliquerEtatMenus(true);
    vok::test::TraiterEvenementsAffichages();
    const std::string apres = ApplicationVok().CheminAffichageCourant();
    EXPECT_FALSE(apres.starts_with("VOK.REPAR")) << apres;
    EXPECT_TRUE(ApplicationVok().AffichageAccessible(apres)) << apres;
    ASSERT_NE(ecran->QxControleGroupesDeTravail, nullptr);
    EXPECT_TRUE(ecran->QxControleGroupesDeTravail->isEnabled());
    AppliquerEtatMenus(false);
    EXPECT_FALSE(ecran->QxControleGroupesDeTravail->isEnabled());
}

// A simple course clicked in the course list may be deleted and duplicated from the Edit menu: only a son's
// father may forbid it.
TEST_F(EtatMenusExemple, ASimpleCourseClickedInTheCourseListMayBeDeleted)
{
    ASSERT_EQ(Afficher("VOK.COURS.LISTE"), "VOK.COURS.LISTE");
    TQxSkinListe* liste = InfosGenre(7).Affichage->Liste();
    ASSERT_NE(liste, nullptr);
    // Selected as a click in the teachers' column does: the duration's column would open its chooser.
    liste->ViderSelection();
    ASSERT_TRUE(liste->SelectionnerLigne(2));
    ASSERT_TRUE(liste->SurSelection);
    liste->SurSelection(liste);
    vok::test::TraiterEvenementsAffichages();
    const TListeCardinaux& selection = InfosGenre(7).Selection;
    ASSERT_EQ(selection.Nombre, 1u);
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, selection.Elements[0]));
    ASSERT_EQ(+c->Parente, +ParenteCours::Simple);
    AppliquerEtatMenus(true);
    for (const char* nom : {"CmdSuprimerCours", "CmdDupliquerCours"}) {
        TQxMenuItem* element = menus->Element(nom);
        ASSERT_NE(element, nullptr) << nom;
        EXPECT_TRUE(element->isVisible() && element->isEnabled()) << nom;
    }
}
