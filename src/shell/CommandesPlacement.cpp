/*
 * Carries out the placement commands: changing the state of courses, council sessions and
 * meetings, then calculating, solving, optimising, searching and placing by hand.
 * InscrireCommandesPlacement ties item names to handlers, and a handler shared by several items
 * tells them apart by the item's tag. Where the workgroup matters, LieuCommande gives it: meetings
 * go through the hooks of CrochetsDesCommandesPlacement, while courses and councils are called
 * directly. Calculations on courses first pass the question on unprecised courses, then run with
 * those courses out of the extraction. The solver and the optimiser share one set of checks on the
 * saved file.
 */
#include "shell/CommandesPlacement.h"
#include "placement/solver/ContextePlacement.h"
#include "grid/GrilleZoom.h"
#include "framework/base/Crochets.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/menus/QxPopupMenu.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "placement/solver/WinOptim.h"
#include "placement/ui/FicResCa.h"
#include "settings/InfosBase.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/CommandesEchanges.h"
#include "shell/CommandesEdition.h"
#include "shell/CommandesExtraction.h"
#include "shell/CommandesMenusOutils.h"
#include "shell/DisponibiliteEchanges.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "shell/TableDesCommandes.h"
#include "controls/lists/FormAffichageVOK.h"
#include "councils/ActionsConseils.h"
#include "councils/ui/FicCalCn.h"
#include "councils/ui/FicheAffichageCoursGenantSession.h"
#include "courses/ui/FicheCours.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/FiltresCours.h"
#include "courses/ListeCours.h"
#include "courses/ui/FicheListeCours.h"
#include "courses/WinAffCoursDeRessource.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicMCalc.h"
#include "placement/ui/FicMinimiseurPermanence.h"
#include "placement/ui/FicOptim.h"
#include "placement/ui/FicPlacerEtAmenager.h"
#include "placement/ui/FicSolut.h"
#include "placement/ui/FicTrouv.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace cm = commandes_menus;
namespace fs = std::filesystem;

namespace {

const std::string FinLignePlacement = "\r\n";
// The blank before a closing question mark or colon.
const std::string InsecablePlacement = "\u00a0";

// Short access to the hook table for the handlers; it returns the shared object itself, so the
// hooks are read as they are at the time of the call.
CrochetsCommandesPlacement& KPlacement() { return CrochetsDesCommandesPlacement(); }

// A null item counts as tag 0, so a handler run without an item behaves as for the item tagged 0.
int32_t TagPlacement(const TQxMenuItem* element)
{
    return element != nullptr ? element->Tag : 0;
}

void InformerPlacement(const std::string& texte, const std::string& titre = {})
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 0);
}

// True only for an explicit Yes, so closing the box any other way counts as a refusal.
bool OuiNonPlacement(const std::string& texte, const std::string& titre = {})
{
    return AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) ==
           ResultatMessage::Oui;
}

// ---- Automatic placement and multi-calculation ----

enum class TSuiteNonPrecises { Continuer, Arreter };

// The question on the complex courses that are not precised: Yes extracts the courses the calculation
// cannot place and stops, Cancel stops, No (or no such course) goes on.
TSuiteNonPrecises DemanderNonPrecises()
{
    if (!ExisteCoursComplexesNonPrecises())
        return TSuiteNonPrecises::Continuer;
    const int32_t reponse =
        AfficherMessage(true, TraduireCle("FicMenusCoursNonPrecises") + FinLignePlacement +
                                  TraduireCle("FicMenusVoulezVousExtraireNonPrecises"),
                        TraduireCle("FicMenusLeCalculNePourra"), true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler, 0);
    // No is the only answer that lets the calculation start. Yes and Cancel both end in Arreter,
    // as does any other result of the box.
    if (reponse == ResultatMessage::Non)
        return TSuiteNonPrecises::Continuer;
    // Yes stops as well: the extraction has just been replaced by the problem courses for the user
    // to look at, so calculating on it at once would not be what was launched.
    if (reponse == ResultatMessage::Oui)
        // The courses that cannot be placed, over the displayed weeks as they are.
        ExtraireCoursProblemes(0, true);
    return TSuiteNonPrecises::Arreter;
}

// While it lives the complex courses that are not precised are out of the extraction; they are put back
// and the course list refreshed however the run ends.
class TNonPrecisesHorsExtraction {
public:
    // The courses taken out are remembered at construction, and that list alone is put back by the
    // destructor. The work therefore has to happen during the object's lifetime, exceptions
    // included.
    TNonPrecisesHorsExtraction() : FCours(RetirerNonPrecisesDeLExtraction()) {}
    ~TNonPrecisesHorsExtraction()
    {
        if (!FCours.empty())
            RemettreDansLExtraction(FCours);
        // The list is refreshed even when no course was taken out, so it also shows what the run
        // itself changed.
        ActualiserFicheListeCours();
    }
    // Copying is forbidden because each copy would put the same courses back into the extraction
    // again.
    TNonPrecisesHorsExtraction(const TNonPrecisesHorsExtraction&) = delete;
    TNonPrecisesHorsExtraction& operator=(const TNonPrecisesHorsExtraction&) = delete;

private:
    std::vector<uint32_t> FCours;
};

// Runs the calculation with the unprecised courses out of the extraction, the course table's position
// kept around it.
void CalculerSansNonPrecises(const std::function<void()>& calcul)
{
    // The order of these two objects matters: they are destroyed in reverse, so the courses go
    // back and the list is refreshed first, and the table's position is restored last, after any
    // move those steps cause.
    const XiPositionGuard position(TableCoursCourante());
    const TNonPrecisesHorsExtraction horsExtraction;
    calcul();
}

// ---- Solver and optimisation ----

// The base has been saved: its folder and file name are known and the file is there.
bool BaseEnregistreeSurDisque(std::string& chemin)
{
    // A base never saved is ruled out before its folder and name are read. The path is an output
    // that may be filled even when the function returns false, because the file can be missing
    // from the disk.
    if (BaseJamaisEnregistree(NumeroBaseCourante))
        return false;
    const TFichier& f = EntreeFichierBase(NumeroBaseCourante);
    chemin = (fs::path(f.Repertoire()) / f.NomFichier()).string();
    // With the error code the test does not throw on a file system error: a folder that cannot be
    // reached simply counts as no file.
    std::error_code e;
    return fs::is_regular_file(chemin, e);
}

// The shared preconditions; false (the user told) when the engine may not start.
bool PreparerResolution(const char* cleNonEnregistree, void (*libererFenetre)(), const char* cleTitreLectureSeule)
{
    // The checks go in order: file on disk, window released, file writable. A base not on disk is
    // refused before the window is touched, while a read-only file is refused once libererFenetre
    // has already run. The caller passes its own messages and release function, which lets the
    // solver and the optimiser share the sequence.
    std::string chemin;
    if (!BaseEnregistreeSurDisque(chemin)) {
        InformerPlacement(TraduireCle(cleNonEnregistree));
        return false;
    }
    libererFenetre();
    if (FichierEnLectureSeule(chemin)) {
        // The engine writes its results beside the base: a file it cannot write is a failure.
        AfficherMessage(true, TraduireCleFormat("WinFichierLectureSeule_S", {chemin}), TraduireCle(cleTitreLectureSeule),
                        true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    return true;
}

// ---- Hindering courses ----

void DemanderPrioriteCoursGenants(bool session, bool prioritaires)
{
    // The sentence is put together from translated pieces, in this order: opening, line break,
    // session or selected courses, the optional negation, then the priority word. The spaces added
    // here separate the pieces.
    std::string question = TraduireCle("FicMenusVoulezVous") + FinLignePlacement +
                           TraduireCle(session ? "FicMenusDeLaSession" : "FicMenusSelectionnes") + " ";
    if (!prioritaires)
        question += TraduireCle("FicMenusNon") + " ";
    question += TraduireCle("FicMenusPrioritaires");
    if (OuiNonPlacement(question))
        ChangerPrioriteCoursGenantsSessionCourante(session, prioritaires);
}

void PrioriteSelectionClick(TQxMenuItem* element)
{
    // Tag 1 asks for priority; any other tag, or no item, asks for its removal. The session
    // variant below follows the same rule.
    DemanderPrioriteCoursGenants(false, TagPlacement(element) == 1);
}

void PrioriteSessionClick(TQxMenuItem* element)
{
    DemanderPrioriteCoursGenants(true, TagPlacement(element) == 1);
}

TFicheAffGrilleZoom* GrilleZoomCourante()
{
    // Existence is tested before the application is asked for its current display. The cast then
    // gives null when that display is not a zoom grid, so callers must test the result.
    if (!TInstanceApplicationTarvesk::Existe())
        return nullptr;
    return dynamic_cast<TFicheAffGrilleZoom*>(ApplicationVok().FicheAffichageCourante());
}

// The calculation dialog, or what a test put in its place to make it fail.
void LancerCalcul(bool modal)
{
    if (KPlacement().PanneFicheCalcul)
        KPlacement().PanneFicheCalcul(modal);
    else
        LancerFicheCalcul(modal);
}

// The places of the current unplaced course shown in the grid window's current pane.
void MontrerPlacesCours()
{
    // Does nothing without a zoom grid, without a current pane, or with course 0, which stands for
    // no current course.
    TFicheAffGrilleZoom* zoom = GrilleZoomCourante();
    TGrilleZoomAvecLabel* volet = zoom != nullptr ? zoom->Grille(zoom->GrilleCourante()) : nullptr;
    if (volet != nullptr && CoursCourant() != 0)
        volet->Grille()->SelectionnerCours(CoursCourant(), SemainesPeriodeActiveCours());
}

// The availability of a command whose hooks depend on where it runs: every hook of the variant it would
// take now.
#define VOK_PLACEMENT_ATTENTE(m) VOK_ATTENTE_DE(CrochetsCommandesPlacement, m),
// Each hook adds one "&& filled" term to the leading true in VOK_PLACEMENT_SI, which is why the
// macro begins with the operator.
#define VOK_PLACEMENT_REMPLI(m) &&static_cast<bool>(CrochetsDesCommandesPlacement().m)
// The test is a lambda, so the hooks are looked at whenever availability is asked and not when the
// command is registered. With no hook named, the test is plain true. The final nullptr follows the
// comma that each named hook leaves behind.
#define VOK_PLACEMENT_SI(...)                                                                                       \
    TDisponibiliteEchange{[] { return true VOK_CROCHETS_POUR_CHAQUE(VOK_PLACEMENT_REMPLI, __VA_ARGS__); },          \
                          {VOK_CROCHETS_POUR_CHAQUE(VOK_PLACEMENT_ATTENTE, __VA_ARGS__) nullptr}}

// A command available where its test says, waiting for the units of the hooks named.
void EntrerPlacement(const char* nom, std::function<void(TQxMenuItem*)> executer, TDisponibiliteEchange disponible)
{
    InscrireCommandeEchange(nom, std::move(executer), std::move(disponible));
}

// The test of a command whose hook depends on the workgroup it runs in.
TDisponibiliteEchange SelonGroupeDeTravail(TDisponibiliteEchange rencontres, TDisponibiliteEchange conseils,
                                  TDisponibiliteEchange autres)
{
    // The hooks awaited are those of all three variants, since the workgroup is not known at
    // registration. Only the test chooses among them.
    std::vector<const AttenteCrochet*> attentes;
    for (const auto* d : {&rencontres, &conseils, &autres})
        attentes.insert(attentes.end(), d->Attentes.begin(), d->Attentes.end());
    return {[r = std::move(rencontres.Test), c = std::move(conseils.Test), a = std::move(autres.Test)] {
                // The workgroup is read at each test, so availability follows the user from one
                // workgroup to another. For Lanceruncalcul1, meetings need
                // AfficherCalculRencontres, while councils and the other workgroups are available
                // at once.
                const int32_t groupe = LieuCommande().NumeroGroupe;
                return groupe == GroupeTravail::RENC ? r() : groupe == GroupeTravail::CONS ? c() : a();
            },
            std::move(attentes)};
}

} // namespace

CrochetsCommandesPlacement& CrochetsDesCommandesPlacement()
{
    // Created on first use, so code that fills the hooks early always finds the table built. The
    // caller gets the shared object by reference, and what it writes there is what the commands
    // will call.
    static CrochetsCommandesPlacement crochets;
    return crochets;
}

// The tag packs two things for courses: its parity gives the target, even for the selection and
// odd for the extracted courses, and its half gives the action. Tag 5 is thus action 2 on the
// extracted courses, giving ModifierEtatCours(false, 2, true); tag 4 is the same action on the
// selection.
void CmdModifierEtatCours(TQxMenuItem* element)
{
    const int32_t tag = TagPlacement(element);
    const TLieuCommande l = LieuCommande();
    const bool pair = tag % 2 == 0;
    // In the councils' workgroup only the even tags, those on the selection, go to the councils;
    // an odd tag goes on to the course path below.
    if (l.NumeroGroupe == GroupeTravail::CONS && pair) {
        ModifierEtatConseils(true, static_cast<uint8_t>(tag / 4));
        return;
    }
    bool extraits = !pair;
    // On a resource's timetable the "extracted" items act on every course that resource shows.
    if (l.EmploiDuTempsRessource()) {
        // The context is filled with the resource's courses first, then the call is made as for a
        // selection. Here tag 5 becomes ModifierEtatCours(true, 2, true). Without the filling, the
        // action would fall on whatever the context held before.
        if (extraits)
            RemplirContexteCoursRessource();
        extraits = false;
    }
    ModifierEtatCours(!extraits, tag / 2, true);
}

void CmdModifierEtatRencontre(TQxMenuItem* element)
{
    // The tag is read in decimal: tens for the first argument, units for the second, so 21 calls
    // the hook with 2 and 1. Nothing happens while the hook is empty.
    const int32_t tag = TagPlacement(element);
    cm::Appeler(KPlacement().ModifierEtatRencontres, static_cast<uint8_t>(tag / 10), static_cast<uint8_t>(tag % 10));
}

// Meetings and councils leave for their own calculation windows before the question on unprecised
// courses, which concerns the course calculation alone.
void CmdLancerCalculClick(TQxMenuItem*)
{
    const int32_t groupe = LieuCommande().NumeroGroupe;
    if (groupe == GroupeTravail::RENC) {
        cm::Appeler(KPlacement().AfficherCalculRencontres);
        return;
    }
    if (groupe == GroupeTravail::CONS) {
        AfficherCalculConseils();
        return;
    }
    if (DemanderNonPrecises() == TSuiteNonPrecises::Arreter)
        return;
    // The dialog is launched as modal inside the wrapper, so the unprecised courses stay out of
    // the extraction until the launch returns.
    CalculerSansNonPrecises([] { LancerCalcul(true); });
}

void CmdLancerMulticalculClick(TQxMenuItem*)
{
    // A base with unsaved changes is refused before any question is asked and before the
    // extraction is touched.
    if (EntreeFichierBase(NumeroBaseCourante).Modifie()) {
        InformerPlacement(TraduireCle("FicMenusEnregistrezAvantMulticalculateur"));
        return;
    }
    if (DemanderNonPrecises() == TSuiteNonPrecises::Arreter)
        return;
    // The window runs later: the courses go back into the extraction as soon as it shows.
    CalculerSansNonPrecises([] { AfficherFicheMultiCalcul(); });
}

// The calculation dialog opens only if AfficherResultatsCalcul returns true. It is then launched
// as non-modal and without taking any course out of the extraction.
void Rsultats1Click(TQxMenuItem*)
{
    if (AfficherResultatsCalcul())
        LancerCalcul(false);
}

void CmdResoudreEchecsClick(TQxMenuItem*)
{
    // The checks come before the choice of workgroup, so meetings, councils and courses are all
    // refused in the same way on an unsaved or read-only base.
    if (!PreparerResolution("FicMenusEnregistrezAvantResoudreEchecs", LibererFenetreSolveur,
                            "FicMenusResolutionImpossible"))
        return;
    if (LieuCommande().NumeroGroupe == GroupeTravail::RENC)
        cm::Appeler(KPlacement().ResoudreRencontres);
    else
        // The councils' variant of the solver when the command comes from their workgroup.
        AfficherSolveur(LieuCommande().NumeroGroupe == GroupeTravail::CONS);
}

void CmdOptimiserVokClick(TQxMenuItem* element)
{
    if (!PreparerResolution("FicMenusEnregistrezAvantOptimiseur", LibererFicheOptimisation,
                            "FicMenusOptimisationImpossible"))
        return;
    // The choice is stored in the placement context before the window is shown. Tag 0 optimises
    // for the teachers and any other tag does not; the items share this handler and differ only by
    // that.
    ContextePlacement().Resolution.OptimiserProfesseurs = TagPlacement(element) == 0;
    AfficherFicheOptimisation();
}

// The tag is the number of courses the search may move, and it serves for the question as well as
// for the search. The course window is hidden before the question, so it stays hidden even if the
// user refuses.
void CmdChercherDepositionner1Click(TQxMenuItem* element)
{
    const int32_t n = TagPlacement(element);
    CacherFicheCours();
    std::string question;
    if (n == 3)
        question = TraduireCle("FicMenusRechercheLongue") + FinLignePlacement;
    std::string pointInterrogation = TraduireCle("FicMenusMenuPointInter");
    // The question mark comes from a menu label, where an ampersand marks the shortcut letter;
    // left in, it would show in the message.
    std::erase(pointInterrogation, '&');
    question += TraduireCle("FicMenusConfirmerChercherDeposition") + " " + std::to_string(n) + " " +
                TraduireCle("FicMenusCoursCours") + InsecablePlacement + pointInterrogation;
    // The box starts ticked as soon as any relaxation is set. A Yes with the box ticked writes the
    // full AssouplissementsRecherche set, so a partial set does not survive; without a Yes the
    // options keep their value, whatever was done to the box.
    uint64_t& assouplissements = InfosBase().OptionsSolveur;
    bool coche = assouplissements != 0;
    if (DemanderConfirmationAvecCase(QString::fromStdString(question),
                                     QString::fromStdString(TraduireCle("FicMenusPermettreLePlacement")), true,
                                     coche) == ResultatMessage::Oui) {
        // The search sets the kinds it overrides itself: the user's choice is written back after it.
        const uint64_t choix = coche ? AssouplissementsRecherche : 0;
        assouplissements = choix;
        const bool trouve = ChercherSolutionEnNCoups(n);
        InfosBase().OptionsSolveur = choix;
        if (!trouve)
            InformerPlacement(TraduireCle("FicMenusAucuneSolutionTrouvee"));
    }
    // Reached whether the search ran or was refused. The state changes only if the calculation
    // window exists and is at rest, so a window in any other state is left alone.
    if (TFicheCalcul* calcul = FicheCalcul(); calcul != nullptr && calcul->Etat() == TFicheCalcul::Repos)
        calcul->FixerEtat(TFicheCalcul::Placement);
}

// Shows the timetable that suits the place the command comes from, then either takes the current
// course's block in hand or shows where the course could go.
void CmdPlacementManuelClick(TQxMenuItem*)
{
    const TLieuCommande l = LieuCommande();
    const char* chemin = "VOK.COURS.VOK";
    // The display's own tab is passed back to it, so that part matches whatever the tab is; only
    // the first and last parts decide. Elsewhere, or for a kind not listed, the courses' timetable
    // is used.
    if (l.EstAffichage("VOK", l.Onglet, "COURS")) {
        switch (l.Genre) {
        case 2:
            chemin = "VOK.PROF.VOK";
            break;
        case 3:
            chemin = "VOK.CLA.VOK";
            break;
        case 5:
            chemin = "VOK.GROUPE.VOK";
            break;
        case 6:
            chemin = "VOK.SALLE.VOK";
            break;
        default:
            break;
        }
    }
    // The display is changed first because the grid looked up next must be the one of the new
    // display. If that display has no zoom grid, the command ends there.
    faits_fenetres::AfficherAffichageParChemin(chemin);
    if (GrilleZoomCourante() == nullptr)
        return;
    // Places are numbered from 0, so a value below the number of places per week means the course
    // is placed. Any larger value means it is not, and its possible places are shown instead.
    const uint32_t place = PlaceCoursCourant();
    if (place < static_cast<uint32_t>(InfosBase().NombrePlacesParSemaine))
        // Its block, at that place of the current pane, taken by the grid in its manual mode.
        PlacementManuelBloc(place);
    else
        MontrerPlacesCours();
}

void InscrireCommandesPlacement()
{
    VOK_UNITE_INSCRITE();
    // These names share one handler, and the tag set on each item says which action and which
    // target it stands for. They name no hook, since ModifierEtatCours and ModifierEtatConseils
    // are called directly.
    for (const char* nom :
         {"CmdDepositionnerSelection", "CmdDepositionnerExtraits", "CmdDepositionnerResPlanning",
          "CmdVerrouillerSelection", "CmdVerrouillerExtraits", "CmdVerrouillerMemePlaceSelection",
          "CmdTjsPlaceSelection", "CmdTjsPlaceExtraits", "CmdVerrouillerTjPlaceSelection",
          "CmdDeverrouillerSelectionTjPlace", "CmdDeverrouillerExtraitsTjPlace", "CmdDeverrouillerTjPlaceSelection",
          "CmdActiverICSelection", "CmdActiverICExtraits", "CmdDeactiverICSelection", "CmdDeactiverICExtraits",
          "CmdDeverrouillerSelectionMemePlace", "CmdDeverrouillerExtraitsMemePlace",
          "CmdDeverrouillerMemePlaceSelection", "CmdRendreFixeSelection", "CmdRendreFixeExtraits",
          "CmdRendreFixesCoursSelectionnes", "CmdRendreVariableSelection", "CmdRendreVariableExtraits",
          "CmdRendreVariablesCoursSelectionnes"})
        EntrerPlacement(nom, CmdModifierEtatCours, VOK_PLACEMENT_SI());
    // These depend on the meetings hook: until ModifierEtatRencontres is filled their test is
    // false, in whatever workgroup the user is.
    for (const char* nom : {"CmdVerrouillerRencontreLaSelection", "CmdVerrouillerRencontreSelection",
                            "CmdVerouillerRencontreExtraction", "CmdVerrouillerRencontreRessourceSelec",
                            "CmdDeverrouillerRencontreLaSelection", "CmdDeverrouillerRencontreSelection",
                            "CmdDeverouillerRencontreExtraction", "CmdDeverrouillerRencontreRessourceSelec",
                            "CmdDepositionnerRencontreLaSelection", "CmdDepositionnerRencontresSelectionnees",
                            "CmdDepositionnerRencontreLExtraction", "CmdDepositionnerRencontreRessourceSelec"})
        EntrerPlacement(nom, CmdModifierEtatRencontre, VOK_PLACEMENT_SI(ModifierEtatRencontres));
    for (const char* nom : {"CmdLesCoursGenantsSelectionnesPrioritaires", "CmdLesCoursGenantsSelectionnesNonPrioritaires"})
        EntrerPlacement(nom, PrioriteSelectionClick, VOK_PLACEMENT_SI());
    for (const char* nom : {"CmdLesCoursGenantsSessionPrioritaires", "CmdLesCoursGenantsSessionNonPrioritaires"})
        EntrerPlacement(nom, PrioriteSessionClick, VOK_PLACEMENT_SI());

    // Only the meetings variant waits for a hook; the test picks the variant of the workgroup in
    // force, just as the handler does on the click.
    EntrerPlacement("Lanceruncalcul1", CmdLancerCalculClick,
           SelonGroupeDeTravail(VOK_PLACEMENT_SI(AfficherCalculRencontres), VOK_PLACEMENT_SI(), VOK_PLACEMENT_SI()));
    EntrerPlacement("CmdLancermultcalcul", CmdLancerMulticalculClick, VOK_PLACEMENT_SI());
    EntrerPlacement("Rsultats1", Rsultats1Click, VOK_PLACEMENT_SI());
    // The grid's refusals go before the place-and-arrange window.
    EntrerPlacement("CmdPlacerAmenager", [](TQxMenuItem*) { PlacerEtAmenager([] { OuvrirPlacerEtAmenager(); }); },
           VOK_PLACEMENT_SI());
    EntrerPlacement("CmdPlacementManuel", CmdPlacementManuelClick, VOK_PLACEMENT_SI());
    // The grid is looked up at the click, and without a zoom grid in front the command does
    // nothing.
    EntrerPlacement("CmdMontrerCoursGenants",
           [](TQxMenuItem*) {
               if (TFicheAffGrilleZoom* grille = GrilleZoomCourante())
                   grille->BtnCoursGenantsClick();
           },
           VOK_PLACEMENT_SI());
    EntrerPlacement("CmdResoudreCoursEnEchec", CmdResoudreEchecsClick,
           SelonGroupeDeTravail(VOK_PLACEMENT_SI(ResoudreRencontres), VOK_PLACEMENT_SI(), VOK_PLACEMENT_SI()));
    // The tag, not the digit in the name, tells CmdChercherDepositionner1Click how many courses to
    // move.
    for (const char* nom : {"CmdChercherDepositionner1", "CmdChercherDepositionner2", "CmdChercherDepositionner3"})
        EntrerPlacement(nom, CmdChercherDepositionner1Click, VOK_PLACEMENT_SI());
    for (const char* nom : {"CmdOptimiserVok1", "CmdOptimiserVok2"})
        EntrerPlacement(nom, CmdOptimiserVokClick, VOK_PLACEMENT_SI());
    EntrerPlacement("CmdOptimiserPermanences", [](TQxMenuItem*) { AfficherMinimiseurPermanence(); },
           VOK_PLACEMENT_SI());
}
