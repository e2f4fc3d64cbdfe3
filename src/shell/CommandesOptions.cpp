// The Options menu (parameter pages, consultation modes, language), the debug menus and the maker's menu.

#include "settings/ui/FicParametresPrincipale.h"
#include "shell/CommandesEchanges.h"
#include "framework/base/Crochets.h"

#include "controls/menus/QxPopupMenu.h"
#include "councils/ui/FicRbCns.h"
#include "courses/ui/FicheCours.h"
#include "courses/ui/FicPreci.h"
#include "courses/ui/FicheListeCours.h"
#include "datafile/BaseCourante.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Exception.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/ModuleDeLangue.h"
#include "model/calendar/Fusion.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/Repartition.h"
#include "shell/FicMenus.h"
#include "shell/FicTestsAffichage.h"
#include "shell/DisponibiliteEchanges.h"
#include "shell/TableDesCommandes.h"

#include <QtWidgets/QMenu>

#include <array>
#include <exception>

namespace {

// The hooks are fetched again at each use, so one filled after the commands are registered is
// still the one called.
CrochetsCommandesEchanges& CrochetsOpt()
{
    return CrochetsDesCommandesEchanges();
}

// The page each Options item opens: a group alone, or a tab with its group.
struct TPageOptions {
    const char* Element;
    const char* Groupe;
    const char* Onglet;
};
// A row's position becomes the tag of its item: LierMenusOptions writes it and ParametreDuTag
// reads it back, so rows may move freely as long as both use this table. The declared size must
// match the number of rows. With fewer rows the array would end in null pointers, which
// ParametreDeLElement would then compare with a string.
constexpr std::array<TPageOptions, 34> PagesOptions{{
    {"CmdParamEtablissement", "ETAB", ""},      {"CmdIdentiteEtablissement", "ETAB", "IDENT"},
    {"CmdLogoEtab", "ETAB", "ENTETE"},          {"CmdHoraires", "ETAB", "HORAIRES"},
    {"CmdHorairesImpression", "ETAB", "HORAIRES"}, {"CmdMiJournee", "ETAB", "MIJOURNEE"},
    {"CmdCalendrier", "ETAB", "ANNEESCO"},      {"CmdPeriodes", "ETAB", "PERIODES"},
    {"CmdDemipension", "ETAB", "DEMIPENSION"},  {"CmdInterclasses", "ETAB", "RECRE"},
    {"CmdSitesdistants", "ETAB", "SITE"},       {"Paramtresgeneraux", "GEN", ""},
    {"CmdAlternances", "GEN", "ALT"},           {"CmdPonderations", "GEN", "POND"},
    {"CmdDisciplines", "GEN", "DISC"},          {"CmdNiveaux", "GEN", "NIV"},
    {"CmdModalites", "GEN", "MODALITE"},        {"CmdAbsence", "GEN", "MOTABS"},
    {"CmdLibellesCours", "GEN", "LIBCOURS"},    {"CmdPreferences", "PREF", ""},
    {"CmdGenerales", "PREF", "PAGEGEN"},        {"CmdSauvegardeEtArchivage", "PREF", "SAUVARCH"},
    {"CmdPublicationHTML", "PREF", "HTML"},     {"CmdRessources", "PREF", "PAGERESS"},
    {"CmdPreferenceCouleurs", "PREF", "COULEURS"}, {"CmdPlacement", "PLAC", ""},
    {"CmdPlacementCoursManuel", "PLAC", "PLACCOURSMAN"}, {"CmdPlacementCoursAuto", "PLAC", "PLACCOURSAUTO"},
    {"CmdPlacementRencontre", "PLAC", "PLACRENC"}, {"CmdOptionFamilles", "FAM", ""},
    {"Matires1", "FAM", "FAMMAT"},              {"Professeurs1", "FAM", "FAMPROF"},
    {"Classes1", "FAM", "FAMCLASSE"},           {"Eleve1", "FAM", "FAMELEVE"},
}};
// Linked tags start far above the design numbers (0 to 34), which they must never meet.
constexpr int32_t PremierTagParametre = 0x10000;

// Finds the page from the tag that LierMenusOptions wrote, not from the item's name. An item left
// with its design tag gives no page, and the click does nothing.
void CmdParametreClick(TQxMenuItem* element)
{
    const std::optional<TParametreOptions> page = ParametreDuTag(element != nullptr ? element->Tag : 0);
    // This return also covers a null item: it counts as tag 0, which is below the linked range, so
    // element can be dereferenced further down.
    if (!page)
        return;
    try {
        // Two items open the same ETAB / HORAIRES page and only their names tell them apart:
        // CmdHoraires sets the flag to false, CmdHorairesImpression to true. It is set before the
        // page opens, and the other pages leave it as it was.
        if (page->Groupe == "ETAB" && page->Onglet == "HORAIRES")
            HorairesPourImpression = element->objectName() != QLatin1String("CmdHoraires");
        CrochetsOpt().OuvrirParametres(page->Groupe, page->Onglet);
    } catch (const Exception& erreur) {
        // Our errors are French sentences; the user is told and the program goes on.
        AfficherMessage(true, TraduireCle("FicMenusEchecOuvertureParametres") + "\\crlf\\" + erreur.Message, "", true,
                        0, BoutonsMessage::OK, GenreMessage::Alerte);
    } catch (const std::exception&) {
        // A standard exception's text is not shown to the user, only the translated sentence. This
        // handler comes second so that an Exception, whatever its base class, reaches the handler
        // that shows its message.
        AfficherMessage(true, TraduireCle("FicMenusEchecOuvertureParametres"), "", true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
    }
}

// One handler serves the language items; the item's tag is the number of the language to load.
void CmdUneLangueClick(TQxMenuItem* element)
{
    if (element == nullptr)
        return;
    // The sign is tested before the cast, since a negative tag would turn into a very large
    // unsigned number. A tag of zero or less loads nothing and counts as a failed change.
    const bool change =
        element->Tag > 0 && TChangementDeLangue::ChargerModuleDeLangue(static_cast<uint32_t>(element->Tag));
    // The click has toggled the item already: the checks follow the language in force, changed or not.
    if (TFicheMenus* menus = FicheMenus())
        menus->CocherLangue(LangueDuModule());
    // The message comes after the checks are put right, so the menu already shows the language in
    // force while the box is open.
    if (!change)
        AfficherMessage(true, TraduireCle("FicMenusEchecChangementDeLangue"), "", true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
}

// Before the Options menu opens: the resident course and council windows make way for the parameters.
void MenuParametresClick()
{
    CacherFicheCours();
    CacherFicheConseils();
}

// ---- debug checks: read only, each fault reported by the check itself, then the verdict ----

void VerdictVerification(bool correct)
{
    AfficherMessage(true,
                    TraduireCle(correct ? "FicMenusVerificationSansErreur" : "FicMenusVerificationAvecErreurs"),
                    "", true, 0, BoutonsMessage::OK, 0);
}

// Runs with base 0 as the current one for as long as the guard lives. Both checks store their
// result before the two are combined; written directly around &&, a fault in the first would skip
// the second and its reports.
bool VerifierRelations()
{
    BaseCouranteGuard principale(0);
    const bool cours = VerifierTableRelationCours(false, true);
    const bool ressources = VerifierRelationsCoursRessource(false, true);
    return cours && ressources;
}

bool VerifierCours()
{
    BaseCouranteGuard principale(0);
    return VerifierTableCours(false, true);
}

// Only the address of this constant matters: it is the key under which the pending command is
// known to the menus window. Its value is never read here.
constexpr char CodeGenererGroupes = 0;

// Serves two items: tag 1 works on the selection, any other tag, or a null item, on the
// extraction. The choice decides both the wording of the question and the argument given to
// ExecuterRepartition.
void CmdOldGenererLesGroupesClick(TQxMenuItem* element)
{
    // The pending entry is cleared before the question is asked, so it is gone even when the user
    // then refuses.
    if (TFicheMenus* menus = FicheMenus())
        menus->EffacerCommandeEnAttente(&CodeGenererGroupes);
    const bool selection = element != nullptr && element->Tag == 1;
    const std::string question =
        TraduireCle("FicMenusVousAllezPersonnaliser") + " " +
        TraduireCle(selection ? "FicMenusVousAllezPersonnaliserSelection"
                              : "FicMenusVousAllezPersonnaliserExtraction") +
        TraduireCle("FicMenusEtGenererLesParties") + "\\crlf\\" + TraduireCle("FicMenusConfirmerTraitement");
    // Only an explicit Yes goes on; No, or any other result of the box, leaves the sessions
    // untouched.
    if (AfficherMessage(true, question, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) !=
        ResultatMessage::Oui)
        return;
    // The teaching sessions generated again with groups on the selection or the extraction.
    ExecuterRepartition(uint8_t(3), selection, true);
    ActualiserFicheListeCours();
}

void LettrestypespardefautmodifiablesClick(TQxMenuItem* element)
{
    // The item, checkable, has toggled itself on the click.
    if (element != nullptr)
        CrochetsOpt().FixerLettresTypesModifiables(element->isChecked());
}

// Works only while the display in front is the one for editing letter templates, recognised by its
// exact path; anywhere else the user is told where to go.
void CmdCreationLettreTypeDefautManquanteClick(TQxMenuItem*)
{
    // The path hook is tested here because the command's availability depends only on
    // CreerLettresTypesManquantes. Without it the path is empty and the user gets the message.
    const std::string chemin = CrochetsOpt().CheminAffichageCourant ? CrochetsOpt().CheminAffichageCourant() : "";
    if (chemin == "COUR/LETSMSTYPE/LET") {
        CrochetsOpt().CreerLettresTypesManquantes();
        return;
    }
    AfficherMessage(true, "Vous devez naviguer vers l'affichage d'édition des lettres types",
                    "Lancement de la commande impossible", true, 0, BoutonsMessage::OK, 0);
}

// Wraps a check as a command: running it, then showing the verdict from its result. A plain
// function pointer is enough, as the lambda given for CmdToutVerifier captures nothing and
// converts to one.
void InscrireVerification(const char* nom, bool (*verifier)())
{
    InscrireCommandeEchange(nom, [verifier](TQxMenuItem*) { VerdictVerification(verifier()); }, {});
}

} // namespace

std::optional<TParametreOptions> ParametreDuTag(int32_t tag)
{
    // The subtraction is done in 64 bits, so a very negative tag cannot overflow. With 34 rows the
    // valid tags run from 65536 to 65569: 65539 gives index 3, the ETAB / HORAIRES page, while a
    // design tag such as 12 gives a negative index and no page.
    const int64_t index = int64_t(tag) - PremierTagParametre;
    if (index < 0 || index >= int64_t(PagesOptions.size()))
        return std::nullopt;
    const TPageOptions& page = PagesOptions[static_cast<size_t>(index)];
    return TParametreOptions{page.Groupe, page.Onglet};
}

// Looks a page up by the item's name, so it needs no linked tag and works before LierMenusOptions
// has run. The comparison is exact, case included, and an unknown name gives no value.
std::optional<TParametreOptions> ParametreDeLElement(const std::string& element)
{
    for (const TPageOptions& page : PagesOptions)
        if (element == page.Element)
            return TParametreOptions{page.Groupe, page.Onglet};
    return std::nullopt;
}

// Ties the designed menus to the table. It needs the menus window to exist and
// GroupeParametresExiste to be filled already: without the window it does nothing, and without the
// hook no page item gets its tag.
void LierMenusOptions()
{
    TFicheMenus* menus = FicheMenus();
    if (menus == nullptr)
        return;
    // An item is linked only if the menu has it and its parameter group exists. Otherwise it keeps
    // its design tag, which ParametreDuTag refuses.
    const auto& existe = CrochetsOpt().GroupeParametresExiste;
    for (size_t i = 0; i < PagesOptions.size(); ++i)
        if (TQxMenuItem* element = menus->Element(PagesOptions[i].Element);
            element != nullptr && existe && existe(PagesOptions[i].Groupe))
            element->Tag = PremierTagParametre + static_cast<int32_t>(i);
    // The menu item is passed as context object, so Qt drops the connection when that item is
    // destroyed.
    if (TQxMenuItem* options = menus->Element("Options1"); options != nullptr && options->SousMenu() != nullptr)
        QObject::connect(options->SousMenu(), &QMenu::aboutToShow, options, MenuParametresClick);
    // Its handler reads the state after the click, and Qt toggles an action on a click only if it
    // is checkable.
    if (TQxMenuItem* lettres = menus->Element("Lettrestypespardefautmodifiables"))
        lettres->setCheckable(true);
}

// Registers the commands by item name. The handlers find the menu item's tag at click time, so
// registration itself does not need the menus to be linked.
void InscrireCommandesOptions()
{
    VOK_UNITE_INSCRITE();
    // One availability shared by the page items: the hook that tests a group and the one that
    // opens the page are both named, since linking needs the first and the click the second.
    const TDisponibiliteEchange parametres =
        VOK_SI(GroupeParametresExiste, OuvrirParametres);
    for (const TPageOptions& page : PagesOptions)
        InscrireCommandeEchange(page.Element, CmdParametreClick, parametres);
    // The base checker's switch is the main menu's.
    const CrochetsFusion& fusion = CrochetsDeLaFusion();
    // A switch built from two hooks: it reads the present state and writes its opposite. Both
    // hooks are therefore needed for the command to be available.
    InscrireCommandeEchange(
        "CmdVerificateurDeBaseActif",
        [](TQxMenuItem*) {
            const CrochetsFusion& f = CrochetsDeLaFusion();
            f.FixerVerificateurActif(!f.LireVerificateurActif());
        },
        {DisponibleSi(fusion.LireVerificateurActif, fusion.FixerVerificateurActif),
         {VOK_ATTENTE_DE(CrochetsFusion, LireVerificateurActif),
          VOK_ATTENTE_DE(CrochetsFusion, FixerVerificateurActif)}});
    // These items differ only by their tags, which CmdUneLangueClick takes as the language number.
    for (const char* nom : {"CmdLangueFrancaisFrance", "CmdLangueFrancaisBelgique", "CmdLangueFrancaisSuisse",
                            "CmdLangueItalienItalie", "CmdLangueAnglaisAngleterre", "CmdLangueAnglaisEtatsUnis",
                            "CmdLangueAllemandAllemagne", "CmdLangueNeerlandaisBelgique", "CmdLangueArabeMaroc"})
        InscrireCommandeEchange(nom, CmdUneLangueClick, {});

    // The debug checks that the model has.
    InscrireVerification("CmdToutVerifier", [] {
        // Both checks run to the end before their results are joined, so faults in the courses do
        // not hide those in the relations; one verdict then covers the two.
        const bool cours = VerifierCours();
        const bool relations = VerifierRelations();
        return cours && relations;
    });
    InscrireVerification("CmdVerifierRelationsCours", VerifierRelations);
    InscrireVerification("CmdVerifierVokCours", VerifierCours);
    // The debug commands without work keep their items as designed.
    for (const char* nom :
         {"CmdVerifSuperpositionCours", "CmdTracerCoursSelection", "CmdComparerEvaluation", "CmdActiverDesactiverTraceCoursCourant",
          "CmdActiverDesactiverTracePlaceCourante", "CmdRappelTracesEnCours", "CmdDesactiverToutesLesTraces",
          "CmdTracerMarqueur", "CmdDbgCalculTraces", "CmdDbgCalculOptions", "CmdDbgCalculViolations",
          "CmdDbgCalculExtraireCousins", "CmdDbgCalculVerifierBase", "CmdDbgCalculExtraireMauvaisesRencontres",
          "CmdDbgCalculEnleverPrecisions", "CmdDbgTestSelec", "CmdDbgCalculEvaluationRemplacement",
          "CmdDbgCalculTestPoserCCGroupesSalles", "CmdDbgCalculTestRefonte", "CmdDbgCalculTestAutoCoursComplexes",
          "CmdDbgCalculTestAutoCoursComplexes2", "CmdDbgCalculTraduirePrecisionsCC",
          "CmdDbgCalculSimulerTraduirePrecisionsCC", "CmdDbgComparerRepartition", "CmdDbgCalculDump",
          "CmdDbgCalculDesannuler", "CmdDbgCalculAnnulerCours", "CmdDbgCalculDesannulerCours",
          "CmdDbgAncrageMiseAncre", "CmdDbgAncrageEnlever", "CmdDbgExtraireCoursATraiter",
          "CmdDbgOldGenererGroupesSolvane"})
        InscrireCommandeEchange(nom, [](TQxMenuItem*) {}, {});
    for (const char* nom : {"cmdOldGenererSelection", "cmdOldGenererExtraction"})
        InscrireCommandeEchange(nom, CmdOldGenererLesGroupesClick, {});
    // The earlier precision window over the current course context; it asks its confirmation itself.
    InscrireCommandeEchange("CmdDbgCalculOldFicCrsCo", [](TQxMenuItem*) { PreciserParProfesseur(); }, {});

    // The maker's menu.
    for (const char* nom : {"cmdTestAffichageLancer", "cmdTestAffichageLancerCh"})
        InscrireCommandeEchange(
            nom, [](TQxMenuItem*) { LancerTestsAffichage(); }, {});
    for (const char* nom : {"cmdTestAffichageStopper", "cmdTestAffichageStopperCh"})
        InscrireCommandeEchange(
            nom, [](TQxMenuItem*) { StopperTestsAffichage(); }, {});
    InscrireCommandeEchange("Lettrestypespardefautmodifiables", LettrestypespardefautmodifiablesClick,
                    VOK_SI(FixerLettresTypesModifiables));
    InscrireCommandeEchange("cmdCreationLettreTypeDefautManquante", CmdCreationLettreTypeDefautManquanteClick,
                    VOK_SI(CreerLettresTypesManquantes));
}
