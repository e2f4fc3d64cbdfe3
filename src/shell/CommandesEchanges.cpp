/*
 * Runs the menu commands that exchange data with other software, print, publish HTML pages and
 * open the SMS order page. InscrireCommandesEchanges ties item names to handlers and to what makes
 * them available. A handler settles the establishment when its operation needs one, often suspends
 * automatic saving, and passes the work to a hook filled by another unit. The hooks and the HTML
 * flags are single objects shared by the whole program. Several imports then empty the remembered
 * course selection or refresh the current list, once the suspension has ended.
 */
#include "shell/CommandesEchanges.h"
#include "framework/base/Crochets.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/edits/Saisies.h"
#include "courses/StatutsExportCours.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/TransfertEtablissements.h"
#include "framework/base/AfficherMessage.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"
#include "printing/VCLPrint.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "settings/InfosBase.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/FicMenus.h"
#include "shell/DisponibiliteEchanges.h"
#include "shell/TableDesCommandes.h"
#include "controls/lists/FormAffichageVOK.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

CrochetsCommandesEchanges& CrochetsEch()
{
    return CrochetsDesCommandesEchanges();
}

// What names each handler that clears a pending copy of itself.
constexpr char CodeConstruirePrevisionnel = 0;
constexpr char CodeChargerDepuis = 0;
constexpr char CodeSTSWeb = 0;
constexpr char CodeElevesSconet = 0;
constexpr char CodeMajSMS = 0;

// The constant's address is the key, not its value, which is 0 for all of them. It is taken by
// reference because a copy would have another address and would match no pending command.
void EffacerAttenteEchange(const char& code)
{
    if (TFicheMenus* menus = FicheMenus())
        menus->EffacerCommandeEnAttente(&code);
}

void ViderSelectionCoursEchange()
{
    if (TFicheMenus* menus = FicheMenus())
        menus->ViderSelectionCoursMemorisee();
}

// The current list refreshed.
void ActualiserListeEchange()
{
    // Tested first so that the application object is not asked for before it exists; without a
    // current list nothing happens either.
    if (!TInstanceApplicationTarvesk::Existe())
        return;
    if (TFormAffichageVOK* fiche = ApplicationVok().FicheAffichageCourante())
        fiche->Actualiser(0);
}

// A missing item counts as tag 0, so handlers can be called without a menu item.
int32_t TagElement(const TQxMenuItem* element)
{
    return element != nullptr ? element->Tag : 0;
}

void MessageEchange(const std::string& texte, const std::string& titre = {})
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 0);
}

// The user is told here when no printer is found, so callers just return on false.
bool ImprimanteInstalleeEchange()
{
    if (!Printer().Printers().empty())
        return true;
    MessageEchange(TraduireCle("FicMenusAucuneImprimante"));
    return false;
}

// Before GEP student imports, when the installation asks for it; the command always goes on.
void AvisSTSWebEchange()
{
    // An absent value and "0" both mean that no notice is wanted.
    const std::string option = LireValeurSession("SpecificitesSTSWEB");
    if (!option.empty() && option != "0")
        MessageEchange(TraduireCle("ficMenusConfirmationImportationElevesDeGEP1"),
                       TraduireCle("ficMenusSpecificitesSTSWEB"));
}

// ---- GEP ----

void CmdConstruirePrevisionnelClick(TQxMenuItem*)
{
    EffacerAttenteEchange(CodeConstruirePrevisionnel);
    {
        // The wizard closes the open base once a folder is chosen: a cancel leaves it open.
        SauvegardeAutoSuspendue pause;
        CrochetsEch().ConstruireBaseDepuisGEP();
    }
    // Outside the inner block on purpose: the suspension is over before the selection is emptied.
    // The selection could name courses of the base that has just been replaced.
    ViderSelectionCoursEchange();
}

void CmdImporter2BaseGEPClick(TQxMenuItem*)
{
    {
        SauvegardeAutoSuspendue pause;
        CrochetsEch().ImporterDeuxiemeBaseGEP();
    }
    ViderSelectionCoursEchange();
}

// The GEP wizard on an establishment, operation and source, the timers paused when asked, then the list.
void AssistantGEPEchange(const TQxMenuItem* element, int32_t operation, bool pause)
{
    // Settled before the suspension starts. When the user cancels the question, neither the wizard
    // nor the refresh of the list runs.
    const std::optional<int32_t> etablissement = EtablissementDeLaCommande(element);
    if (!etablissement)
        return;
    {
        // An optional makes the suspension conditional while still ending it at the closing brace,
        // before the list is refreshed.
        std::optional<SauvegardeAutoSuspendue> suspendue;
        if (pause)
            suspendue.emplace();
        CrochetsEch().ExecuterAssistantGEP(operation, 2, *etablissement, true);
    }
    ActualiserListeEchange();
}

void MettrejourlesdonnesenseignantsVS1Click(TQxMenuItem* element)
{
    AssistantGEPEchange(element, 3, true);
}

void CmdImporterNouveauxElevesGEPClick(TQxMenuItem* element)
{
    AvisSTSWebEchange();
    AssistantGEPEchange(element, 4, true);
}

void CmdMAJElevesGEPClick(TQxMenuItem* element)
{
    // The notice comes before the question about the establishment, and is therefore shown even if
    // that question is then cancelled.
    AvisSTSWebEchange();
    AssistantGEPEchange(element, 5, false);
}

void CmdImporterDonneesGEPClick(TQxMenuItem* element)
{
    AssistantGEPEchange(element, 2, false);
}

void CmdChargerDepuisClick(TQxMenuItem* element)
{
    EffacerAttenteEchange(CodeChargerDepuis);
    const int32_t tag = TagElement(element);
    // The tag packs two values: its last digit is the operation, and 10 or more selects 4 instead
    // of 2 as the wizard's second argument. Tag 12 gives operation 2 with 4, tag 3 gives operation
    // 3 with 2, and tag 10 gives operation 0 with 4.
    const int32_t operation = tag % 10;
    // Operation 0 needs the main base closed first; if closing is refused, the command stops
    // before the wizard starts.
    if (operation == 0) {
        BaseCouranteGuard principale(0);
        if (!FermerBaseApresEnregistrement())
            return;
    }
    SauvegardeAutoSuspendue pause;
    // Stays -1 for operation 0, whose base has just been closed and has no establishment to offer.
    // The other operations take the default one of the main base.
    int32_t etablissement = -1;
    if (operation != 0) {
        BaseCouranteGuard principale(0);
        etablissement = static_cast<int32_t>(EtablissementParDefaut());
    }
    CrochetsEch().ExecuterAssistantGEP(operation, tag >= 10 ? 4 : 2, etablissement, false);
}

void CmdExporterVersAvecAssistantClick(TQxMenuItem* element)
{
    const std::optional<int32_t> etablissement = EtablissementDeLaCommande(element);
    if (!etablissement)
        return;
    const TypeInfosBase& infos = InfosBase(0);
    if (!DureePlaceTransferable(infos.DureePlace)) {
        MessageEchange(TraduireCle("FicMenusVotreBasePasTransferable"));
        return;
    }
    // The wizard runs only when the correspondences are established and the version is 5 or 7.
    // With version 6, or without correspondences, the message below is shown instead.
    if (CrochetsEch().CorrespondancesGEPEtablies() && (infos.VersionGEP == 5 || infos.VersionGEP == 7)) {
        CrochetsEch().ExecuterAssistantExportGEP(*etablissement);
        return;
    }
    const auto& menus = CrochetsDeLaFicheMenus();
    // This hook is optional: the name falls back to GEP when no unit supplies one.
    const std::string logiciel = menus.NomLogicielGestion ? menus.NomLogicielGestion() : std::string("GEP");
    MessageEchange(TraduireCle("FicMenusLesDonneesDe") + " " + logiciel + " " +
            TraduireCle("FicMenusNeSontPasImporteesOuNonConformes") + "\\crlf\\" +
            TraduireCle("FicMenusVousDevezEtablirLesCorrespondancesAvec") + " " + logiciel + " " +
            TraduireCle("FicMenusAvantDeProcederALExport"));
}

void CmdExporterGEPClick(TQxMenuItem* element)
{
    // Unlike in the SOLVANE export, the suspension also covers the question about the
    // establishment.
    SauvegardeAutoSuspendue pause;
    if (const std::optional<int32_t> etablissement = EtablissementDeLaCommande(element))
        CrochetsEch().Exporter(3, *etablissement, 0);
}

// ---- exports ----

void CmdExporterClick(TQxMenuItem* element)
{
    SauvegardeAutoSuspendue pause;
    // Every establishment (-1) goes out.
    switch (TagElement(element)) {
    case 1: CrochetsEch().Exporter(1, -1, 0); break;
    case 10: CrochetsEch().Exporter(5, -1, 0); break;
    case 3:
    case 4: CrochetsEch().Exporter(6, -1, 0); break;
    default: break;
    }
}

void CmdExporterVersSOLVANEClick(TQxMenuItem* element)
{
    // Here the tag names the establishment only in a multi-establishment base (3 and 4 tell the two items
    // apart otherwise).
    const std::optional<int32_t> etablissement = EtablissementDeLaCommande(element);
    if (!etablissement)
        return;
    SauvegardeAutoSuspendue pause;
    // Same export kind as tags 3 and 4 of CmdExporterClick, but for one establishment and with 1
    // as the last argument.
    CrochetsEch().Exporter(6, *etablissement, 1);
}

void CmdImporterASCIIClick(TQxMenuItem* element)
{
    {
        SauvegardeAutoSuspendue pause;
        // Two commands share this handler and are told apart by the tag: 2 passes true, any other
        // value false.
        CrochetsEch().ImporterEnColonnes(TagElement(element) == 2);
    }
    ViderSelectionCoursEchange();
}

void CmdExporterASCIIClick(TQxMenuItem*)
{
    SauvegardeAutoSuspendue pause;
    CrochetsEch().ExporterEnColonnes();
}

// ---- STS-Web and SCONET ----

void OperationSTSEchange(int32_t operation)
{
    // Shared by the operations that take no establishment, hence the -1. The pending command is
    // cleared first so that it does not start again after this run.
    EffacerAttenteEchange(CodeSTSWeb);
    SauvegardeAutoSuspendue pause;
    CrochetsEch().OperationSTSWeb(operation, -1);
}

void STSWEBEtablirCorrespondancesClick(TQxMenuItem* element)
{
    EffacerAttenteEchange(CodeSTSWeb);
    const std::optional<int32_t> etablissement = EtablissementDeLaCommande(element);
    if (!etablissement)
        return;
    SauvegardeAutoSuspendue pause;
    CrochetsEch().OperationSTSWeb(3, *etablissement);
    ActualiserListeEchange();
}

// Nothing is refreshed afterwards, and a cancelled question simply ends the command.
void ExportSTSEchange(const TQxMenuItem* element, int32_t operation)
{
    if (const std::optional<int32_t> etablissement = EtablissementDeLaCommande(element))
        CrochetsEch().OperationSTSWeb(operation, *etablissement);
}

void CmdImporterElevesSTSWEBClick(TQxMenuItem* element)
{
    EffacerAttenteEchange(CodeElevesSconet);
    {
        SauvegardeAutoSuspendue pause;
        CrochetsEch().ImporterElevesSconet(TagElement(element) == 2);
    }
    ActualiserListeEchange();
}

// ---- SMS, printing and HTML ----

void CmdMajSMSClick(TQxMenuItem*)
{
    EffacerAttenteEchange(CodeMajSMS);
    const std::optional<std::pair<double, double>> periode = CrochetsEch().ChoisirPeriodeMajSMS();
    if (!periode)
        return;
    // The order of the tests matters: the list of sent SMS is refreshed only if the update reports
    // success and that list is the one displayed. CheminAffichageCourant is tested before its call
    // because the command's availability does not depend on it.
    if (CrochetsEch().MettreAJourStatutsSMS(periode->first, periode->second) && CrochetsEch().CheminAffichageCourant &&
        CrochetsEch().CheminAffichageCourant().ends_with("TFicheAffSMSEnvoyes"))
        CrochetsEch().ActualiserSMSEnvoyes();
}

void CmdImpressionContexteClick(TQxMenuItem*)
{
    // The key that ends an entry must not print as well.
    if (EntreeEnCours()) {
        TerminerSaisieEnCours(false);
        return;
    }
    TFicheMenus* menus = FicheMenus();
    TQxMenuItem* imprimer = menus != nullptr ? menus->Element("CmdImprimer1") : nullptr;
    // Greyed for the whole print, so that the item cannot be chosen a second time while the first
    // print is running.
    if (imprimer != nullptr)
        imprimer->setEnabled(false);
    // The destructor enables the item again however the function ends, including the return for a
    // missing printer and an exception. It must therefore be declared before those exits.
    struct Reactiver {
        TQxMenuItem* Element;
        ~Reactiver()
        {
            if (Element != nullptr)
                Element->setEnabled(true);
        }
    } reactiver{imprimer};
    if (!ImprimanteInstalleeEchange())
        return;
    // The menu's flag and the one behind the hook are set together, before the print starts. A
    // previous publication leaves both on, and the print would otherwise run in publication mode.
    DrapeauxHTMLMenu().ModePublication = false;
    CrochetsEch().FixerDrapeauHTML(false);
    SauvegardeAutoSuspendue pause;
    CrochetsEch().ImprimerAffichageCourant();
}

void CmdGenerationPagesHTMLClick(TQxMenuItem*)
{
    // Publishing is subject to the same printer check as printing.
    if (!ImprimanteInstalleeEchange())
        return;
    DrapeauxHTMLMenu().ModePublication = true;
    CrochetsEch().FixerDrapeauHTML(true);
    SauvegardeAutoSuspendue pause;
    CrochetsEch().PublierPagesHTML();
}

void CmdGererPagesHTMLClick(TQxMenuItem*)
{
    // Here the condition is a ready HTML directory and not a printer.
    if (!CrochetsEch().RepertoireHTMLPret())
        return;
    DrapeauxHTMLMenu().ModePublication = true;
    CrochetsEch().FixerDrapeauHTML(true);
    CrochetsEch().GererPagesHTML();
}

void CmdImpressionSpecialeClick(TQxMenuItem*)
{
    if (ImprimanteInstalleeEchange())
        CrochetsEch().ImprimerDefinition("IMPSP", "PROF", "ETATDEBUTCOURS");
}

void CmdImprimerMonoBlocClick(TQxMenuItem* element)
{
    ModifierImpressionMonoBloc(true, {}, ModeImpressionCoursDuTag(TagElement(element)));
}

void CmdImprimerCommandeSMSClick(TQxMenuItem*)
{
    std::string refus;
    const std::string adresse = AdresseCommandeSMS(&refus);
    // A refusal does not end the command: when one settings file is damaged and the other gives an
    // address, the warning is shown and the page still opens.
    if (!refus.empty())
        AfficherMessage(true, refus, "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
    if (!adresse.empty())
        QDesktopServices::openUrl(QUrl(QString::fromStdString(adresse)));
}

std::string SansBlancsEchange(std::string texte)
{
    // The cast is required because isspace is undefined for negative values, which accented bytes
    // can give where char is signed. A text made only of blanks ends up empty, and the second loop
    // then stops at once.
    while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.back())))
        texte.pop_back();
    size_t debut = 0;
    while (debut < texte.size() && std::isspace(static_cast<unsigned char>(texte[debut])))
        ++debut;
    return texte.substr(debut);
}

} // namespace

CrochetsCommandesEchanges& CrochetsDesCommandesEchanges()
{
    // Built at the first call and the same for everyone afterwards, so units may fill their hooks
    // in any order during start-up.
    static CrochetsCommandesEchanges crochets;
    return crochets;
}

std::optional<int32_t> EtablissementDeLaCommande(const TQxMenuItem* element)
{
    {
        BaseCouranteGuard principale(0);
        // With a single establishment the tag is ignored and the default one is returned, so tags
        // can serve other purposes there. With several, a tag of 12 means establishment 12, and
        // the special tag asks the user. The guard ends with this block, before any question is
        // shown.
        if (!EstMultiEtablissement())
            return static_cast<int32_t>(EtablissementParDefaut());
    }
    const int32_t tag = TagElement(element);
    if (tag != TagDemanderEtablissement)
        return tag;
    // The kernel's chooser: the establishment kept, none when cancelled.
    uint32_t choisi = 0;
    TArrayOfCardinal autres;
    if (!ChoisirEtablissementsATransferer(ModeConserverEtablissement, choisi, autres))
        return std::nullopt;
    // Optional, and reached only after a choice was made in the dialog, not when the tag named the
    // establishment.
    if (CrochetsEch().AfficherMatieres)
        CrochetsEch().AfficherMatieres();
    return static_cast<int32_t>(choisi);
}

void Planning1Click(int32_t tag)
{
    const CrochetsCommandesEchanges& c = CrochetsEch();
    // Both hooks are checked before the first one runs, so that the settings are not asked for
    // when nothing could print. Printing follows only if the first hook returns true.
    if (c.ExecuterImpressionPlannings && c.ImprimerPlannings && c.ExecuterImpressionPlannings(tag))
        c.ImprimerPlannings();
}

int32_t ModeImpressionCoursDuTag(int32_t tag)
{
    // Tag 2 gives mode 3, for example; tags outside 1 to 3 give 0.
    switch (tag) {
    case 1: return 5;
    case 2: return 3;
    case 3: return 1;
    default: return 0;
    }
}

bool DureePlaceTransferable(double dureePlace)
{
    // A fraction of a day: compared in whole minutes.
    const long minutes = std::lround(dureePlace * 24 * 60);
    // Rounding absorbs the error of the fraction: 1/24 of a day gives 60 and 1/48 gives 30, both
    // accepted, while 0.03125 gives 45 and is refused.
    return minutes == 60 || minutes == 30;
}

std::optional<std::string> AdresseCommandeSMSDuTexte(std::string_view texte)
{
    std::optional<std::string> adresse;
    std::istringstream lignes{std::string(texte)};
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        // The line is cut at its first equals sign, so an address may contain others in its
        // parameters. Lines without one, lines starting with # after blanks, and other keys are
        // skipped. Trimming also removes the carriage return of files with Windows line ends.
        const size_t egal = ligne.find('=');
        if (egal == std::string::npos || SansBlancsEchange(ligne).starts_with('#') ||
            SansBlancsEchange(ligne.substr(0, egal)) != "adresse")
            continue;
        // The last matching line wins. An empty value is still a result, distinct from the nullopt
        // returned when no line names the address.
        adresse = SansBlancsEchange(ligne.substr(egal + 1));
    }
    return adresse;
}

std::string AdresseCommandeSMS(std::string* refus)
{
    std::string adresse;
    // The order sets the priority: the user's file is read second and replaces the installation's
    // address. If it holds the key with an empty value, the installation's address is cancelled
    // and nothing is opened.
    for (const std::filesystem::path& fichier : {DossierDonneesInstallation() / "securite" / "commande-sms.txt",
                                                 DossierConfigurationUtilisateur() / "commande-sms.txt"}) {
        // Tells an absent file, which is normal and silent, from one that could not be read. The
        // refusal is written only when the caller passes a string; the menu's availability test
        // passes none and shows no message.
        EtatLecture etat = EtatLecture::Lu;
        const std::optional<std::string> texte = LireTexteBorne(fichier, TailleMaxReglageSecurite, &etat);
        // A damaged file is left out whole: the address of the other one stays.
        if (!texte && etat != EtatLecture::Absent && refus != nullptr)
            *refus = TraduireCleFormat("CmdCommandeSMSFichierEndommage", {fichier.string()});
        if (texte)
            if (std::optional<std::string> lue = AdresseCommandeSMSDuTexte(*texte))
                adresse = std::move(*lue);
    }
    // Only a web page is opened, never a local file or a program.
    if (!adresse.starts_with("https://") && !adresse.starts_with("http://"))
        return {};
    return adresse;
}

TDrapeauxHTML& DrapeauxHTMLMenu()
{
    static TDrapeauxHTML drapeaux;
    return drapeaux;
}

void InscrireCommandesEchanges()
{
    VOK_UNITE_INSCRITE();
    auto& c = CrochetsEch();
    // The hooks named in VOK_SI are those the handler calls without testing them. The two must be
    // kept in step: a hook added to a handler belongs in its list as well, here and in the
    // registrations below.
    for (const char* nom :
         {"CmdCreerDepuisGEP", "CmdCreerDepuisPROSEC", "ConstruireBaseDepuisGEP1", "ConstruireUneBaseDepuisPROSEC1"})
        InscrireCommandeEchange(nom, CmdConstruirePrevisionnelClick, VOK_SI(ConstruireBaseDepuisGEP));
    InscrireCommandeEchange("CmdImporter2BaseGEP", CmdImporter2BaseGEPClick, VOK_SI(ImporterDeuxiemeBaseGEP));
    InscrireCommandeEchange("MettrejourlesdonnesenseignantsVS1", MettrejourlesdonnesenseignantsVS1Click,
             VOK_SI(ExecuterAssistantGEP));
    InscrireCommandeEchange("CmdImporterNouveauxElevesGEP", CmdImporterNouveauxElevesGEPClick,
                            VOK_SI(ExecuterAssistantGEP));
    InscrireCommandeEchange("CmdMAJElevesGEP", CmdMAJElevesGEPClick, VOK_SI(ExecuterAssistantGEP));
    InscrireCommandeEchange("CmdImporterDonneesGEP", CmdImporterDonneesGEPClick, VOK_SI(ExecuterAssistantGEP));
    InscrireCommandeEchange("CmdImporterDonneesPROSEC", CmdChargerDepuisClick, VOK_SI(ExecuterAssistantGEP));
    InscrireCommandeEchange("CmdExporterAvecAssistant", CmdExporterVersAvecAssistantClick,
             VOK_SI(CorrespondancesGEPEtablies, ExecuterAssistantExportGEP));
    InscrireCommandeEchange("CmdExporterSansAssistant", CmdExporterGEPClick, VOK_SI(Exporter));
    for (const char* nom : {"CmdExporterVersVS589", "CmdExporterVersPROSEC"})
        InscrireCommandeEchange(nom, CmdExporterClick, VOK_SI(Exporter));
    for (const char* nom : {"CmdPreparerBasePourSolvane", "CmdPreparerBasePourSolvaneAv5"})
        InscrireCommandeEchange(nom, CmdExporterVersSOLVANEClick, VOK_SI(Exporter));
    InscrireCommandeEchange(
        "CmdExporterVersCharlemagne", [](TQxMenuItem*) { CrochetsEch().Exporter(7, -1, 0); }, VOK_SI(Exporter));
    // Does nothing, and its item keeps its design state.
    InscrireCommandeEchange("CmdExporterVersCLOEE", [](TQxMenuItem*) {}, {});
    InscrireCommandeEchange(
        "CmdConfigExportAutoSolvane", [](TQxMenuItem*) { CrochetsEch().ConfigurerExportationAutomatique(); },
        VOK_SI(ConfigurerExportationAutomatique));
    for (const char* nom : {"CmdImporterASCII", "CmdImporterPressePapier"})
        InscrireCommandeEchange(nom, CmdImporterASCIIClick, VOK_SI(ImporterEnColonnes));
    InscrireCommandeEchange("CmdExporterASCII", CmdExporterASCIIClick, VOK_SI(ExporterEnColonnes));

    // One condition serves the construction, import, correspondence and export commands, since
    // they all go through OperationSTSWeb with a different number.
    const TDisponibiliteEchange sts = VOK_SI(OperationSTSWeb);
    for (const char* nom : {"STSWEBConstruireBase", "STSWEBConstruire"})
        InscrireCommandeEchange(nom, [](TQxMenuItem*) { OperationSTSEchange(1); }, sts);
    InscrireCommandeEchange("STSWEBImporter2Base", [](TQxMenuItem*) { OperationSTSEchange(2); }, sts);
    InscrireCommandeEchange("CmdImportSTSVSProf", [](TQxMenuItem*) { OperationSTSEchange(4); }, sts);
    InscrireCommandeEchange("STSWEBEtablirCorrespondances", STSWEBEtablirCorrespondancesClick, sts);
    InscrireCommandeEchange("ExporteraveclassistantSTSWEB", [](TQxMenuItem* e) { ExportSTSEchange(e, 8); }, sts);
    InscrireCommandeEchange("ExportersanslassistantSTSWEB", [](TQxMenuItem* e) { ExportSTSEchange(e, 9); }, sts);
    for (const char* nom : {"STSWEBVisualiserXML", "STSWEBVisualiser"})
        InscrireCommandeEchange(
            nom, [](TQxMenuItem*) { CrochetsEch().VisualiserFichierSTSWeb(); }, VOK_SI(VisualiserFichierSTSWeb));
    for (const char* nom : {"CmdImporterElevesSTSWEB", "CmdMettreAJourDonneesElevesSTSWEB"})
        InscrireCommandeEchange(nom, CmdImporterElevesSTSWEBClick, VOK_SI(ImporterElevesSconet));

    InscrireCommandeEchange("CmdMajSMS", CmdMajSMSClick,
             VOK_SI(ChoisirPeriodeMajSMS, MettreAJourStatutsSMS, ActualiserSMSEnvoyes));
    InscrireCommandeEchange("CmdImprimer1", CmdImpressionContexteClick,
                            VOK_SI(FixerDrapeauHTML, ImprimerAffichageCourant));
    InscrireCommandeEchange("CmdGenerationPagesHTML", CmdGenerationPagesHTMLClick,
             VOK_SI(FixerDrapeauHTML, PublierPagesHTML));
    InscrireCommandeEchange("CmdGererPagesHTML", CmdGererPagesHTMLClick,
             VOK_SI(RepertoireHTMLPret, FixerDrapeauHTML, GererPagesHTML));
    InscrireCommandeEchange("Imprimerleformatspcial1", CmdImpressionSpecialeClick, VOK_SI(ImprimerDefinition));
    // No hook is listed because the handler calls none: it only turns the item's tag into a print
    // mode for the courses.
    for (const char* nom :
         {"CmdImprimerSeances", "CmdImprimerMonoBlocParties", "CmdImprimerMonoBlocGroupes", "CmdImprimerMonoBlocAucun"})
        InscrireCommandeEchange(nom, CmdImprimerMonoBlocClick, {});
    // The print of the teachers' sessions applied to the selected courses.
    InscrireCommandeEchange(
        "CmdImpressionSeancesProfs", [](TQxMenuItem*) { ModifierImpressionSeancesProfs(true, {}); }, {});
    // Greyed while the settings name no order page.
    InscrireCommandeEchange("CmdImprimerCommandeSMS", CmdImprimerCommandeSMSClick,
                            {DisponibleSous("une page de commande nommée dans les réglages",
                                            [] { return !AdresseCommandeSMS().empty(); }),
                             {}});

    // What this unit owns of the hooks: the workgroups' displays.
    c.AfficherMatieres = [] {
        // Tested at the time of the call, so the hook can be installed before the application
        // object exists.
        if (TInstanceApplicationTarvesk::Existe())
            ApplicationVok().AfficherAffichage("VOK", "MAT", false, "");
    };
    // An empty path stands for no application; CmdMajSMSClick then finds no matching ending and
    // skips its refresh.
    c.CheminAffichageCourant = []() -> std::string {
        return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().CheminAffichageCourant() : std::string();
    };
    InscrireCommandesOptions();
}
