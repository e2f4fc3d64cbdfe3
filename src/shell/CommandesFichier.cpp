#include "shell/CommandesFichier.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/AncienFormat.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/files/VclXFile.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "model/calendar/Fusion.h"
#include "model/records/ConversionGrille.h"
#include "model/records/Domaines.h"
#include "publication/ui/FicheParametresSmtpSkinee.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/FicParametresGrille.h"
#include "shell/Apropos.h"
#include "shell/EcranPrincipal.h"
#include "controls/skin/QxSkinPanel.h"
#include "shell/FicAffEnvoiBaseAssistance.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "shell/FicheLogo.h"
#include "shell/Ficzip.h"
#include "shell/TableDesCommandes.h"

#include <QtWidgets/QWidget>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Raised by the conversion command: the new base is saved once converted; lowered when the grid window
// is cancelled or the conversion fails.
bool EnregistrerApresConversion = false;
// Raised when the base to convert could not be loaded.
bool ConversionChargementEchoue = false;

namespace {

// What names each deferred handler for the main menu form.
constexpr char CodeChargerBase = 0;
constexpr char CodeEnregistrer = 0;

bool FichierPresent(const std::string& fichier)
{
    std::error_code erreur;
    return !fichier.empty() && fs::is_regular_file(fichier, erreur);
}

void ViderSelectionCoursMenus()
{
    if (TFicheMenus* menus = FicheMenus())
        menus->ViderSelectionCoursMemorisee();
}

// The handler runs now, or at the next idle pass once the open entry is closed.
bool DiffererCommandeFichier(const char& code, TQxMenuItem* element, void (*commande)(TQxMenuItem*))
{
    TFicheMenus* menus = FicheMenus();
    return menus != nullptr && !menus->DebutCommandeDifferee(&code, [element, commande] { commande(element); });
}

bool ChoisirFichierDialogue(const TDialogueFichier& dialogue, std::string& fichier)
{
    return dialogue.Executer(EcranPrincipal(), fichier);
}

// The main window follows the main base after a command that changed it wholesale (the merge).
void ActualiserApresFusion()
{
    if (TFicheMenus* menus = FicheMenus())
        menus->SuivreBasePrincipale();
}

void InscrireCommande(const char* nom, void (*executer)(TQxMenuItem*))
{
    TableDesCommandes().Inscrire(nom, {executer, {}});
}

void InscrireCommandeSimple(const char* nom, void (*executer)())
{
    TableDesCommandes().Inscrire(nom, {[executer](TQxMenuItem*) { executer(); }, {}});
}

} // namespace

bool OuvrirBaseDepuisLesMenus(const std::string& fichier)
{
    CacherFicheLogo();
    BaseCouranteGuard principale(0);
    if (OuvrirBase(fichier, false))
        return true;
    if (!BaseChargee(0))
        AfficherFicheLogo();
    return false;
}

void CmdChargerBaseClick(TQxMenuItem* element)
{
    if (DiffererCommandeFichier(CodeChargerBase, element, CmdChargerBaseClick))
        return;
    // The last base opened, as a base file; forgotten when it is gone.
    std::string fichier = LireBaseMemorisee(1);
    if (!fichier.empty())
        fichier = fs::path(fichier).replace_extension(".Vok").string();
    if (!FichierPresent(fichier))
        fichier.clear();
    const bool choisi = ChoisirFichierDialogue(FicheGlobale().OpenDialogVok, fichier);
    ViderSelectionCoursMenus();
    if (!choisi)
        return;
    OuvrirBaseDepuisLesMenus(fichier);
}

void CmdNouvelleBaseClick(TQxMenuItem*)
{
    BaseCouranteGuard principale(0);
    if (!FermerBaseApresEnregistrement())
        return;
    CacherFicheLogo();
    // The grid window makes the base on its validation, then opens the establishment's identity page. The
    // new base is written as it is made: it is not shown modified.
    if (!ParametrerGrille(false, nullptr))
        AfficherFicheLogo();
}

void CmdFermerBaseClick()
{
    BaseCouranteGuard principale(0);
    FermerBaseApresEnregistrement();
}

void CmdEnregistrerClick(TQxMenuItem* element)
{
    if (DiffererCommandeFichier(CodeEnregistrer, element, CmdEnregistrerClick))
        return;
    SauvegardeAutoSuspendue pause;
    BaseCouranteGuard principale(0);
    if (FichierEnLectureSeule(NomBaseCourante()))
        EnregistrerBaseSous();
    else
        EnregistrerBase(false);
}

void CmdEnregistrerSousClick(TQxMenuItem*)
{
    SauvegardeAutoSuspendue pause;
    BaseCouranteGuard principale(0);
    EnregistrerBaseSous();
}

bool ExecuterConversion(const std::string& nomFichier)
{
    const CrochetsFusion& c = CrochetsDeLaFusion();
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    struct OptionsLiberees {
        TOptionsFusion& Options;
        ~OptionsLiberees() { LibererOptionsFusion(Options); }
    } optionsLiberees{donnees.Options};
    CacherFicheLogo();
    bool reussi = false;
    {
        TSourceFusion source;
        const int32_t gardee = source.Gardee();
        if (!source.Charger(nomFichier)) {
            ConversionChargementEchoue = true;
            return false;
        }
        NumeroBaseCourante = gardee;
        // The slot's object may still hold the base closed before, the very file converted: the new base
        // starts with no file of its own.
        CreerBaseCourante()->NomFichier.clear();
        FixerNomBaseCourante("");
        // The grid window starts from the source's grid; the new base takes its parameters in the merge.
        CopierInfosBase(InfosBase(source.Slot()), InfosBase(gardee));
        int32_t decalage = 0;
        if (!ParametrerGrille(true, &decalage, nomFichier)) {
            EnregistrerApresConversion = false;
            return false;
        }
        donnees.Options.Decalage = decalage;
        {
            TypeInfosBase& nouvelle = InfosBase(gardee);
            const TypeInfosBase& ancienne = InfosBase(source.Slot());
            const TDatesAnneeConversion dates =
                AlignerDatesConversion(ancienne.DateDebutAnnee, ancienne.DateFinAnnee, nouvelle.PremierJour);
            nouvelle.DateDebutAnnee = dates.Debut;
            nouvelle.DateFinAnnee = dates.Fin;
        }
        TListesCoursFusion listes(donnees);
        InitialiserTranslations();
        reussi = FusionnerBases(source.Slot(), gardee, GenreConversion, donnees);
        source.Liberer();
        NumeroBaseCourante = gardee;
        if (reussi) {
            RecalculerApresFusion(donnees.CoursComplexes, donnees.CoursARafraichir);
        } else {
            // The new base was never written: it goes without a file, and the user is told unless the
            // merge already said why.
            EnregistrerApresConversion = false;
            FermerBase();
            if (!donnees.DonneesDeplacees)
                AfficherMessage(true, TraduireCle("WinFusionConversionEchec"), TraduireCle("WinFusionImpossible"),
                                true, 0, BoutonsMessage::OK, 2);
        }
        if (c.InvaliderDureesCours)
            c.InvaliderDureesCours();
        if (reussi)
            OuvrirParametres(true, "ETAB", "IDENT");
        if (const auto& periodes = CrochetsDesDomaines().MettreAJourChoixPeriodes)
            periodes();
        NumeroBaseCourante = gardee;
    }
    FusionEnCours = false;
    if (reussi && c.AfficherRapportFusion)
        c.AfficherRapportFusion();
    if (c.LibererRapportFusion)
        c.LibererRapportFusion();
    return reussi;
}

bool ConvertirUneBase()
{
    // The open dialog starts in the folder of the last base used.
    std::string fichier = LireBaseMemorisee(1);
    fichier = fichier.empty() ? std::string() : fs::path(fichier).parent_path().string();
    if (!ChoisirFichierDialogue(FicheGlobale().OpenDialogVok, fichier))
        return false;
    EnregistrerApresConversion = true;
    ConversionChargementEchoue = false;
    bool reussi = false;
    ExecuterSousPatience(TraduireCle("WinFusionConversionEnCours"), [&] { reussi = ExecuterConversion(fichier); });
    if (ConversionChargementEchoue) {
        // Nothing was converted and the kept base is as it was: the user is told rather than left guessing.
        AfficherMessage(true, TraduireCleFormat("WinFusionConversionChargementImpossible_S", {fichier}),
                        TraduireCle("WinFusionImpossible"), true, 0, BoutonsMessage::OK, 2);
    } else {
        if (GrilleZoomAffichee())
            if (TFicheAffGrilleZoom* zoom = FicheAffGrilleZoom())
                zoom->DisposerGrilles();
        // Saved under the name chosen in the grid window, never the source's, through the kernel's save.
        if (EnregistrerApresConversion && reussi && EnregistrerBase(false)) {
            MemoriserBase(NomBaseCourante());
            if (TFicheMenus* menus = FicheMenus())
                menus->ReconstruireMenusBasesRecentes();
        }
    }
    EnregistrerApresConversion = false;
    ConversionChargementEchoue = false;
    if (!BaseChargee(0))
        AfficherFicheLogo();
    return reussi;
}

void CmdConvertirUneBaseClick(TQxMenuItem*)
{
    BaseCouranteGuard principale(0);
    if (!FermerBaseApresEnregistrement())
        return;
    {
        SauvegardeAutoSuspendue pause;
        ConvertirUneBase();
    }
    ActualiserApresFusion();
    ViderSelectionCoursMenus();
}

void CmdFusionnerAvecClick(TQxMenuItem*)
{
    {
        SauvegardeAutoSuspendue pause;
        BaseCouranteGuard principale(0);
        FusionnerAvecUneBase();
    }
    ActualiserApresFusion();
    ViderSelectionCoursMenus();
}

void CmdChargerNomenclatureClick(TQxMenuItem*)
{
    SauvegardeAutoSuspendue pause;
    TDialogueFichier dialogue = FicheGlobale().OpenDialogDAT;
    dialogue.Filtre = QStringLiteral("*.DAT|*.DAT");
    std::string fichier;
    if (!ChoisirFichierDialogue(dialogue, fichier))
        return;
    CacherFicheLogo();
    BaseCouranteGuard principale(0);
    LireNomenclatures(fichier);
}

void CmdArchiverCompacterClick(TQxMenuItem*)
{
    SauvegardeAutoSuspendue pause;
    BaseCouranteGuard principale(0);
    CompacterDecompacter(true, false);
}

void CmdRecupererBaseCompacteeClick(TQxMenuItem*)
{
    {
        SauvegardeAutoSuspendue pause;
        BaseCouranteGuard principale(0);
        CompacterDecompacter(false, false);
    }
    ViderSelectionCoursMenus();
    // The restored base opens outside the pause, whose end would put back the timers of before.
    if (!BaseRestauree().empty())
        OuvrirBaseDepuisLesMenus(BaseRestauree());
}

void CmdEnvoiBaseAssistanceClick(TQxMenuItem*)
{
    SauvegardeAutoSuspendue pause;
    EnvoyerBaseAuServiceAssistance();
}

void CmdQuitterClick(TQxMenuItem*)
{
    if (TEcranPrincipal* ecran = EcranPrincipal())
        ecran->close();
}

void InscrireCommandesFichier()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaFicheMenus().OuvrirBaseMemorisee = OuvrirBaseDepuisLesMenus;
    for (const char* nom : {"CmdChargerBase", "Chargerunebase1"})
        InscrireCommande(nom, CmdChargerBaseClick);
    for (const char* nom : {"CmdNouvelleBase", "Nouvellebase1"})
        InscrireCommande(nom, CmdNouvelleBaseClick);
    InscrireCommande("CmdEnregistrer", CmdEnregistrerClick);
    InscrireCommande("CmdEnregistrerSous", CmdEnregistrerSousClick);
    for (const char* nom : {"CmdConvertirunebase", "Convertirunebase2"})
        InscrireCommande(nom, CmdConvertirUneBaseClick);
    InscrireCommande("CmdChargerNomenclature", CmdChargerNomenclatureClick);
    for (const char* nom : {"CmdQuitter", "Quitter1"})
        InscrireCommande(nom, CmdQuitterClick);
    for (const char* nom : {"Apropos1", "Apropos2"})
        InscrireCommandeSimple(nom, [] { ExecuterAPropos(TAboutBox::ModeProgramme); });
    InscrireCommandeSimple("CmdAProposDeLaBase", [] { ExecuterAPropos(TAboutBox::ModeBase); });
    // The merge asks for its file through the dialog entered below.
    TableDesCommandes().Inscrire("CmdFusionnerAvec",
                                 {CmdFusionnerAvecClick, DisponibleSi(CrochetsDeLaFusion().ChoisirFichier)});
    for (const char* nom : {"Enregistrerunearchive1", "Archiveretcompacterunebase1"})
        InscrireCommande(nom, CmdArchiverCompacterClick);
    for (const char* nom : {"LireuneArchive1", "Recuprerunebasecompacte1"})
        InscrireCommande(nom, CmdRecupererBaseCompacteeClick);
    for (const char* nom : {"EnvoiBaseAssistance1", "EnvoiBaseAssistance2"})
        InscrireCommande(nom, CmdEnvoiBaseAssistanceClick);
    for (const char* nom : {"CmdParametresConnexion", "ParametresConnexion1"})
        InscrireCommandeSimple(nom, ModifierParametresConnexion);
    // A hidden item that does nothing.
    TableDesCommandes().Inscrire("ConstruireUnPrevisionnelDeStructures1",
                                 {{}, DisponibleSous("l'élément caché n'a pas de traitement", [] { return false; })});

    CrochetsOuvertureBase& ouverture = CrochetsOuverture();
    ouverture.ChoisirFichierEnregistrement = [](const TDemandeFichier& demande) -> std::optional<std::string> {
        TDialogueFichier dialogue = FicheGlobale().SaveDialogVOK;
        if (!demande.Titre.empty())
            dialogue.Titre = QString::fromStdString(demande.Titre);
        std::string fichier = demande.Nom.empty() ? demande.Dossier : (fs::path(demande.Dossier) / demande.Nom).string();
        if (!ChoisirFichierDialogue(dialogue, fichier))
            return std::nullopt;
        return fichier;
    };
    ouverture.ActualiserMenu = [] {
        if (TFicheMenus* menus = FicheMenus())
            menus->ReconstruireMenusBasesRecentes();
    };
    ouverture.AfficherPanneauDemarrage = [] {
        if (!BaseChargee(0))
            AfficherFicheLogo();
    };
    ouverture.EffacerEcranPrincipal = [] {
        if (TFicheMenus* menus = FicheMenus())
            menus->PanelChoixPeriodes->hide();
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->update();
    };

    CrochetsFusion& fusion = CrochetsDeLaFusion();
    fusion.ChoisirFichier = [](const std::string& filtre, const std::string& dossier, std::string& nom) {
        TDialogueFichier dialogue = FicheGlobale().OpenDialogVok;
        dialogue.Filtre = QString::fromStdString(filtre);
        std::string fichier = nom.empty() ? dossier : (fs::path(dossier) / nom).string();
        if (!ChoisirFichierDialogue(dialogue, fichier))
            return false;
        nom = fichier;
        return true;
    };
    // The merge opens and closes its source base as the commands do, through the kernel.
    fusion.OuvrirBase = [](const std::string& nom, bool silencieux) { return OuvrirBase(nom, silencieux); };
    fusion.FermerBase = [] { FermerBase(); };
}
