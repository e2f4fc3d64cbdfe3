/*
 * Carries out the edit commands of the menus: select all, changes to resources, sessions, councils
 * and courses, the allocation by teacher and the alignments. InscrireCommandesEdition enters the
 * commands by name, with their handlers and the hooks they depend on. On a click, a handler
 * typically asks LieuCommande where the user stands (group, tab, display, genre), passes the work
 * to another unit's function or to a hook of the shared CrochetsCommandesEdition object, and
 * refreshes what it touched. The course table, the course context and the selection flag are
 * shared state, so positions and selections are noted or put back around the work. Changes to
 * complex courses are first counted by ChangementCoursComplexes, then worded as a question by
 * QuestionChangementCoursPeriodes, and made once the user agrees.
 */
#include "shell/CommandesEdition.h"
#include "absences/ui/FicheGrilleAbsences.h"
#include "councils/ActionsConseils.h"
#include "councils/ui/AffichageListeConseils.h"
#include "councils/ui/FicDupliquerSession.h"
#include "councils/ui/FicPerCns.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "courses/CreationCours.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/DureeFrequenceCours.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/GroupesDeCours.h"
#include "courses/FiltresCours.h"
#include "courses/PeriodesCours.h"
#include "courses/SelectionCours.h"
#include "courses/StatutsExportCours.h"
#include "courses/WinAffCours.h"
#include "courses/ui/ContexteRessourcesCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "courses/ui/FicCrsCo.h"
#include "courses/ui/FicCreat.h"
#include "courses/ui/FicheCoursComplexes.h"
#include "courses/ui/FicheListeCours.h"
#include "datafile/Xi.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/PermutationGroupes.h"
#include "repartition/AnnulationRepartition.h"
#include "lists/WinExtra.h"
#include "placement/ui/FicJoursGarantis.h"
#include "placement/ui/FicStand.h"
#include "repartition/GroupesSolvane.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"
#include "repartition/ui/ListeServicesRepartition.h"
#include "framework/base/Crochets.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/CadreTables.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "lists/WinAffFamille.h"
#include "model/records/Familles.h"
#include "shell/CommandesExtraction.h"
#include "shell/CommandesMenusOutils.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "controls/lists/WinAffichage.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cm = commandes_menus;

namespace {


// What names each deferred or pending-clearing handler for the main menu form.
constexpr char CodeNouveauCours = 0;
// The address of each constant is the key, not its value, which is why they can all be 0. Each
// handler needs its own constant: two handlers sharing one would clear or defer each other's
// command.
constexpr char CodePersonnaliserLeCours = 0;
constexpr char CodePreciserCoursComplexes = 0;
constexpr char CodeRepartirParProfesseur = 0;

const std::string FinLigneEdition = "\r\n";

// Short access to the one hooks object. Handlers call it at click time, so they see the hooks as
// they are filled at that moment.
CrochetsCommandesEdition& KEdition() { return CrochetsDesCommandesEdition(); }

// ---- The course list and its selection ----

using faits_fenetres::GrilleCourante;
using faits_fenetres::PourChaqueVolet;

// The course selection put back in the lists as it stands.
void RestaurerSelectionCoursCourante()
{
    // The reference points into the same context that is handed to RestaurerSelectionCours below,
    // so the numbers are copied out first and the call does not read a list it may be rewriting.
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    const std::vector<uint32_t> copie(l.Elements, l.Elements + l.Nombre);
    RestaurerSelectionCours(copie, &ContexteCoursCourant());
}

// Every course of the grid's resource put in the selection, from the grid window's current pane.
void SelectionnerCoursDeLaGrille()
{
    // Without a current grid window there is no resource to take courses from, and the selection
    // is left untouched.
    TFicheAffGrilleZoom* zoom = GrilleCourante();
    if (zoom == nullptr)
        return;
    // The selection is hidden in every pane, not just the current one, before the new selection is
    // built; the panes are recomputed at the end.
    PourChaqueVolet([](TGrilleZoomAvecLabel& v) { v.Grille()->MasquerSelection(); });
    TGrilleZoomAvecLabel* volet = zoom->Grille(zoom->GrilleCourante());
    TCours* h = TableCoursCourante();
    if (volet == nullptr || volet->Ressource() == 0 || h == nullptr)
        return;
    // Marks the course selection as coming from a grid. CmdToutSelectionnerClick sets the same
    // flag back to false.
    SelectionDepuisGrilleCours() = true;
    std::vector<uint32_t> cours;
    {
        // The walk below moves the shared course table, so its position is guarded. The block ends
        // the guard before the selection is restored, which works on the course context.
        XiPositionGuard garde(h);
        // The walk places the course table on each course of the resource and calls the lambda,
        // which reads the current record through h. It covers teaching courses over the weeks of
        // the active period.
        ParcourirCoursDeRessource(TypeGrilleVersGenre(volet->TypeGrille()), volet->Ressource(),
                                  StatutCours::Enseignement, SemainesPeriodeActiveCours(), {}, [&]() -> int32_t {
                                      // Child courses are left out, so a divided course enters the
                                      // selection through its other records and not through its
                                      // parts.
                                      if (h->Parente != ParenteCours::Fils)
                                          cours.push_back(XiNumeroCourant(h));
                                      return 0;
                                  });
    }
    // Sorting comes first because std::unique removes adjacent duplicates and no others: 7, 3, 7
    // becomes 3, 7, 7 and then 3, 7.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    ContexteCours& contexte = ContexteCoursCourant();
    // The context is reset before the new numbers go in, so nothing of the former selection is
    // mixed with the grid's courses.
    InitialiserContexteCours(contexte);
    RestaurerSelectionCours(cours, &contexte);
    if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours; masque)
        masque();
    // Done last, so that the panes are recomputed with the new selection in place.
    PourChaqueVolet([](TGrilleZoomAvecLabel& v) { v.Grille()->RecalculerJournees(); });
}


void Informer(const std::string& texte, const std::string& titre = {})
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 0);
}

// Anything other than an explicit Yes counts as a refusal, including a result that is neither
// button.
bool OuiNonEdition(const std::string& texte, const std::string& titre = {})
{
    return AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) ==
           ResultatMessage::Oui;
}

// The list window of that genre refreshed, keeping its position or not.
void ActualiserListe(uint8_t genre, bool garderPosition)
{
    // Genre 0 means no list, and the upper bound keeps the number within the genres InfosGenre
    // knows. Handlers can therefore pass the current genre without testing it.
    if (genre != 0 && genre < NombreGenresAffichage)
        InfosGenre(genre).Affichage->Actualiser(garderPosition);
}

// A missing item reads as tag 0, so a handler called from code with nullptr behaves as for an item
// whose tag is 0.
int32_t TagEdition(const TQxMenuItem* element)
{
    return element != nullptr ? element->Tag : 0;
}

// A handler that only clears a pending copy of itself before running at once.
void EffacerAttente(const char& code)
{
    // The address of the reference is the key, so the caller must pass its own Code constant
    // itself and not a copy of it. Without a main menu form there is nothing to clear.
    if (TFicheMenus* menus = FicheMenus())
        menus->EffacerCommandeEnAttente(&code);
}

// ---- Select all ----

bool ToutSelectionnerPermis(const TLieuCommande& l)
{
    // Lists the places where the command may act; elsewhere CmdToutSelectionnerClick returns at
    // once. The two excluded council displays are refused by the CONS clause alone, so the genre
    // tests before it can still let them through: CONS/CONS/CNASS with genre 10 is refused, with
    // genre 2 it would pass.
    return l.NumeroGroupe == GroupeTravail::VOK || l.NumeroGroupe == GroupeTravail::ABS || l.Genre == 1 ||
           l.Genre == 2 || l.Genre == 3 || l.Genre == 8 ||
           (l.NumeroGroupe == GroupeTravail::CONS && !l.EstAffichage("CONS", "CONS", "CNASS") &&
            !l.EstAffichage("CONS", "PART", "INDISPO")) ||
           l.EstOnglet("RENC", "PROF") || l.EstOnglet("RENC", "PARELE") || l.EstOnglet("VOK", "REPAR") ||
           l.EstOnglet("PREV", "CLASSEPREV");
}

// Repaints the list without reloading it, which is enough when the selection has changed but not
// the data. The elements are fetched for their count: an empty or hidden list is not repainted.
void RepeindreListe(uint8_t genre)
{
    if (genre == 0 || genre >= NombreGenresAffichage)
        return;
    IAffichageListe& affichage = *InfosGenre(genre).Affichage;
    TQxSkinListe* liste = affichage.Liste();
    std::vector<uint32_t> elements;
    if (liste != nullptr && liste->isVisible() && affichage.ElementsAffiches(elements) > 0)
        liste->update();
}

// ---- Resources ----

// The councils' colour: through the list display's commands when it shows, else on the planning's selection.
void ModifierCouleurConseils()
{
    // The cast tells which display is there: a list that offers the council commands takes the
    // change itself, and for any other display, or none, the cast gives null and the planning's
    // selection is coloured.
    if (auto* commandes = dynamic_cast<ICommandesConseils*>(InfosGenre(13).Affichage.get()))
        commandes->ModifierCouleur();
    else
        ModifierCouleurSelection();
}

// Handles genre 1 (subjects) and genre 10 (councils). The other genres leave before the refresh,
// so nothing is redrawn for them.
void ModifierCouleur(TQxMenuItem*)
{
    const uint8_t genre = LieuCommande().Genre;
    if (genre == 1)
        cm::Appeler(KEdition().Ressources.ModifierCouleurMatieres);
    else if (genre == 10)
        ModifierCouleurConseils();
    else
        return;
    RafraichirAffichageCourant();
}

// Serves both the capacity and the number command, told apart by the item's tag: tag 1 passes true
// to the hook, another tag or no item passes false.
void ModifierSalle(TQxMenuItem* element)
{
    cm::Appeler(KEdition().Ressources.SaisirSalles, TagEdition(element) == 1);
    ActualiserListe(LieuCommande().Genre, true);
    RafraichirAffichageCourant();
}

// A command of the services list of the allocation by teacher, when it is shown.
template <void (TListeServicesRepartition::*Commande)()>
void SurServicesRepartition(TQxMenuItem*)
{
    // The command is a template argument and not a parameter, so each instance is a plain function
    // taking a menu item, which the function pointer table in InscrireCommandesEdition can hold.
    if (TListeServicesRepartition* l = ListeServicesRepartition())
        (l->*Commande)();
}

// The teacher selection list on the selected services, the list rebuilt after a choice.
template <bool Propose>
void ModifierProfesseurRepartition(TQxMenuItem*)
{
    // The template flag picks the column: false for the wished teacher, true for the proposed one.
    if (TListeServicesRepartition* l = ListeServicesRepartition())
        l->ModifierProfesseur(Propose);
}

// The allocation-by-teacher window, when it is the active display.
TFicheRepartitionParProfesseur* FicheRepartitionActive()
{
    // The window can exist without being the active display, so both conditions are tested;
    // callers get null in either case and do nothing with it.
    TFicheRepartitionParProfesseur* f = FicheRepartitionParProfesseur();
    return f != nullptr && FenetreRepartitionActive() ? f : nullptr;
}

// When the allocation by teacher is displayed, its selection takes the discipline and the resource
// hook is not tried, even if the window turns out not to be active.
void AffecterUneDiscipline(TQxMenuItem*)
{
    if (faits_fenetres::RepartitionProfesseursAffichee()) {
        if (TFicheRepartitionParProfesseur* f = FicheRepartitionActive())
            f->AffecterDisciplineSelection();
    } else {
        cm::Appeler(KEdition().Ressources.AffecterDiscipline, LieuCommande().Genre);
    }
}

void AffecterMEF(TQxMenuItem*)
{
    // The forecast classes are refreshed here after the change; on the resource side the hook is
    // called and no refresh follows it.
    if (LieuCommande().EstOnglet("PREV", "CLASSEPREV")) {
        cm::Appeler(KEdition().Previsionnel.AffecterMEFClassesPrev);
        RafraichirAffichageCourant();
    } else {
        cm::Appeler(KEdition().Ressources.AffecterMEFClasses);
    }
}

// Genre 8 is tested before the tab. On the forecast classes tab the command is the same as
// AffecterMEF, which reads the place again and so takes its own forecast branch.
void AffecterEffectif(TQxMenuItem* element)
{
    const TLieuCommande l = LieuCommande();
    if (l.Genre == 8)
        cm::Appeler(KEdition().Previsionnel.AffecterEffectifMEF);
    else if (l.EstOnglet("PREV", "CLASSEPREV"))
        AffecterMEF(element);
    else
        cm::Appeler(KEdition().Ressources.AffecterEffectif, l.Genre);
}

// Three separate hooks serve the level: genre 8 first, then the forecast classes, then any other
// genre, which is passed on for the resource unit to sort out.
void AffecterNiveau(TQxMenuItem*)
{
    const TLieuCommande l = LieuCommande();
    if (l.Genre == 8)
        cm::Appeler(KEdition().Previsionnel.AffecterNiveauMEF);
    else if (l.EstOnglet("PREV", "CLASSEPREV"))
        cm::Appeler(KEdition().Previsionnel.AffecterNiveauClassesPrev);
    else
        cm::Appeler(KEdition().Ressources.AffecterNiveau, l.Genre);
}

// The item acts in two places: on the resources of the timetable, through the hook, or on the
// selection of the active allocation window. Elsewhere it does nothing.
void AffecterHSMax(TQxMenuItem*)
{
    const TLieuCommande l = LieuCommande();
    if (l.EmploiDuTempsRessource())
        cm::Appeler(KEdition().Ressources.AffecterHSMax, l.Genre);
    else if (TFicheRepartitionParProfesseur* f = FicheRepartitionActive())
        f->AffecterHSMaxSelection();
}

// The five working-time limits: the absences' teacher-constraint entry, then the re-sorts that depend on them.
void LimitesTempsTravail(TQxMenuItem*)
{
    // The entry is made first, then the place and the sort keys are read, so the re-sort below
    // works with the new limits.
    OuvrirJoursGarantis();
    const TLieuCommande l = LieuCommande();
    const TCrochetsEditionRessources& r = KEdition().Ressources;
    // Gives the current sort key of the teachers' list (2) or the classes' list (3). It stays at
    // -1 on another tab or without the sort hook, a value that matches none of the tests below.
    const int32_t cle = [&] {
        if (!r.CleTri)
            return -1;
        if (l.EstOnglet("VOK", "PROF"))
            return r.CleTri(2);
        if (l.EstOnglet("VOK", "CLA"))
            return r.CleTri(3);
        return -1;
    }();
    // Sorting again is needed when the list is ordered on a key that the limits affect: 20 to 24
    // for teachers, and 8, 9, 23 or 24 for classes. With teachers sorted on key 22 the list is
    // re-sorted; with key 4 it is just refreshed.
    if (l.EstOnglet("VOK", "PROF") && cle >= 20 && cle <= 24)
        cm::Appeler(r.Trier, uint8_t{2});
    else if (l.EstOnglet("VOK", "CLA") && (cle == 8 || cle == 9 || cle == 23 || cle == 24))
        cm::Appeler(r.Trier, uint8_t{3});
    ActualiserListe(l.Genre, true);
}

// The item is not read, which lets CmdSupprimerSelectionPRVClick call this with nullptr. Genre 0
// has no selection to delete.
void SupprimerSelection(TQxMenuItem*)
{
    const uint8_t genre = LieuCommande().Genre;
    if (genre != 0)
        cm::Appeler(KEdition().Ressources.SupprimerSelection, genre);
}

// ---- Sessions, meetings and councils ----

void ModifierSession(int32_t quoi)
{
    // The argument says what to change: the commands registered below pass 1 for the start and 2
    // for the duration. For meeting sessions the views are refreshed if the hook returns true;
    // elsewhere the current session's form is opened with the same number.
    if (LieuCommande().EstOnglet("RENC", "SESS")) {
        if (KEdition().Rencontres.ModifierSessionRencontre && KEdition().Rencontres.ModifierSessionRencontre(quoi))
            cm::ActualiserToutesLesVues();
    } else {
        OuvrirFicheSessionCourante(quoi);
    }
}

void ModifierPeriodeSession(TQxMenuItem*)
{
    if (LieuCommande().EstOnglet("RENC", "SESS"))
        cm::Appeler(KEdition().Rencontres.ModifierPeriodeSessionRencontre);
    else
        ModifierPeriodeSessionCourante();
}

// The session tab is tested before the group because it belongs to the RENC group too; in the
// other order a click there would delete meetings instead of the session. Outside that group the
// command does nothing.
void SupprimerSelectionPourRencontre(TQxMenuItem*)
{
    const TLieuCommande l = LieuCommande();
    if (l.EstOnglet("RENC", "SESS"))
        cm::Appeler(KEdition().Rencontres.SupprimerSessionRencontre);
    else if (l.NumeroGroupe == GroupeTravail::RENC)
        cm::Appeler(KEdition().Rencontres.SupprimerRencontres);
}

// The same menu command serves councils and courses; the workgroup decides which, and any group
// other than CONS is treated as courses.
void ModifierDuree(TQxMenuItem*)
{
    if (LieuCommande().NumeroGroupe == GroupeTravail::CONS)
        ModifierDureeConseils();
    else
        ChoisirDureeCours();
}

// As for the duration, the CONS group deletes councils and every other group deletes the selected
// courses.
void SupprimerCours(TQxMenuItem*)
{
    if (LieuCommande().NumeroGroupe == GroupeTravail::CONS)
        SupprimerConseilsSelectionnes();
    else
        SupprimerSelectionCours();
}

// ---- Courses ----

void ToutSelectionnerListeCours(TQxMenuItem*)
{
    if (LieuCommande().EstOnglet("VOK", "COURS"))
        SelectionnerTousLesCoursDeLaListe();
}

// Selects the courses of the grid's resource, then refreshes the list; a non-zero tag keeps the
// list's position, while tag 0 lets it go.
void ToutSelectionnerCours(TQxMenuItem* element)
{
    SelectionnerCoursDeLaGrille();
    ActualiserListe(LieuCommande().Genre, TagEdition(element) != 0);
}

// Asks first, and any answer but Yes leaves the groups as they are. The course list is refreshed
// after the generation so that it shows the new state.
void GenererGroupeSolvane(TQxMenuItem*)
{
    if (AfficherMessage(true, TraduireCle("ConfirmationGenerationGroupesSolvane"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 3) != ResultatMessage::Oui)
        return;
    GenererGroupesSOLVANE();
    ActualiserFicheListeCours();
}

// The displayed weeks are a period smaller than the year; its label.
bool PeriodeActive()
{
    // The full year is weeks 1 to 52; any other set of selected weeks counts as an active period.
    // Weeks 1 to 20 give true, for instance.
    return cadre::SemainesSelectionnees() != TypeDomaineHebdomadaire::DeA(1, 52);
}

std::string LibellePeriodeActive()
{
    return LibellePeriode(PeriodeAffichee());
}

// No course can change: told when some were selected, the selection given back.
void AucunCoursModifiable(const TChangementCoursPeriodes& changement)
{
    // With nothing selected there is nothing to explain, so no message appears. Otherwise the
    // wording follows the number selected, one or several, and names the active period when there
    // is one.
    if (changement.Selectionnes > 0) {
        const bool un = changement.Selectionnes == 1;
        if (PeriodeActive())
            Informer(TraduireCle(un ? "FicMenusCeCoursNonPrecisableSurPeriodeAcive"
                                    : "FicMenusCesCoursNonPrecisablesSurPeriodeAcive"),
                     TraduireCle("WinAffCoursPeriodeActive") + " " + LibellePeriodeActive());
        else
            Informer(TraduireCle(un ? "FicMenusCeCoursNonPrecisable" : "FicMenusCesCoursNonPrecisables"));
    }
    // Reached with or without a message, so the caller can return straight after this function.
    RestaurerSelectionCoursCourante();
}

// Holds the function that stands in for the usual refinement of complex courses; empty means the
// usual one. TPrecisionCoursRemplacee sets it and puts the former one back, and
// PreciserCoursComplexes reads it.
std::function<void()>& PrecisionRemplacee()
{
    static std::function<void()> precision;
    return precision;
}

// Duplicates the current course with permuted groups into a new selection, refreshes the course list, restores
// that selection in the lists and shows the course mask, and puts the course table back on the course it
// started from.
void DupliquerEnPermutantGroupes()
{
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return;
    // The duplication moves the shared course table, so the starting number is noted before it and
    // used to come back at the end.
    const uint32_t depart = XiNumeroCourant(h);
    TListeCardinaux copies{};
    // The list is set up here and released below on both outcomes, whether the duplication
    // succeeds or not.
    InitialiserListeCardinaux(copies);
    if (DupliquerEtPermuterGroupes(depart, copies)) {
        // The list is refreshed before the selection is restored, so that the new courses are in
        // it when they have to be selected.
        InfosGenre(7).Affichage->Actualiser(true);
        // The numbers are copied into a vector here, while the list still owns its elements; they
        // are released just after this block.
        RestaurerSelectionCours(std::vector<uint32_t>(copies.Elements, copies.Elements + copies.Nombre),
                                &ContexteCoursCourant());
        if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours; masque)
            masque();
    }
    LibererListeCardinaux(copies);
    XiLireArticle(h, depart);
}

// Holds the course list's refresh while courses change; it is always resumed, and the list refreshed.
class TListeCoursSuspendue {
public:
    // The constructor suspends and the destructor resumes, so an early return or an exception
    // while courses change cannot leave the list suspended.
    TListeCoursSuspendue() { SuspendreFicheListeCours(); }
    ~TListeCoursSuspendue()
    {
        // Resumed before it is refreshed, so that the refresh is not asked of a list that is still
        // on hold.
        ReprendreFicheListeCours();
        ActualiserFicheListeCours();
    }
    // Copying is forbidden because each copy would resume and refresh the list again at its own
    // end.
    TListeCoursSuspendue(const TListeCoursSuspendue&) = delete;
    TListeCoursSuspendue& operator=(const TListeCoursSuspendue&) = delete;
};

// Counts what can change, asks if needed, then refines the selected complex courses. A refusal, or
// a selection with no course that can change, gives the selection back and changes nothing.
void PreciserCoursComplexes(TQxMenuItem*)
{
    EffacerAttente(CodePreciserCoursComplexes);
    const TChangementCoursPeriodes changement = ChangementCoursComplexes(true);
    if (changement.Modifiables <= 0) {
        AucunCoursModifiable(changement);
        return;
    }
    const TQuestionChangementCours question =
        QuestionChangementCoursPeriodes(changement, PeriodeActive(), LibellePeriodeActive(), false);
    // The question is skipped when Poser is false, which is the case of a single course with
    // nothing special to report.
    if (question.Poser && !OuiNonEdition(question.Texte, question.Titre)) {
        RestaurerSelectionCoursCourante();
        return;
    }
    // Declared after the questions, so the list is not suspended while a message is open; the
    // variable must live until the end of the function to cover the change.
    TListeCoursSuspendue suspendue;
    // A replacement in force takes the place of the usual refinement, but the checks and the
    // confirmation above still apply to it.
    if (PrecisionRemplacee())
        PrecisionRemplacee()();
    else
        PreciserCoursComplexesSelection();
}

// Removing the repartition mode takes every personalisation away: always asked.
void RetirerModeRepartition(TQxMenuItem* element)
{
    // Tag 1 means the selected courses; any other tag means all the extracted courses. The same
    // flag chooses the courses counted, the wording and the courses changed.
    const bool selection = TagEdition(element) == 1;
    const TChangementCoursPeriodes changement = ChangementCoursComplexes(selection);
    if (changement.Modifiables <= 0) {
        // With nothing to change, the user is told when working on a selection; on the extraction
        // the command ends silently.
        if (selection)
            AucunCoursModifiable(changement);
        return;
    }
    // The title and the phrase about periods are taken from this question; its Poser and Texte are
    // ignored, since this command asks in every case and builds its own text.
    const TQuestionChangementCours question =
        QuestionChangementCoursPeriodes(changement, PeriodeActive(), LibellePeriodeActive(), !selection);
    // Three wordings: the extraction whatever its size, a selection with one course that can
    // change, and a selection with several. Three selected courses of which one can change get the
    // singular, because the changeable ones are counted.
    const char* confirmer = !selection                      ? "FicMenusConfirmezCetteSuppressionSurTousLesCoursExtraits"
                            : changement.Modifiables == 1 ? "FicMenusConfirmezCetteSuppression"
                                                          : "FicMenusConfirmezCetteSuppressionSurTouteLaSelection";
    // The text has two or three lines: the loss of the personalisations, the period phrase if
    // there is one, then the confirmation.
    std::string texte = TraduireCle("FicMenusLaSuppressionDuModeDeRepartitionSupprimeToutesLesPersonnalisations") + "\n";
    if (!question.Phrase.empty())
        texte += question.Phrase + "\n";
    texte += TraduireCle(confirmer);
    if (!OuiNonEdition(texte, question.Titre))
        return;
    {
        // The inner block ends the suspension, and so refreshes the list, before the selection is
        // put back into it on the line after.
        TListeCoursSuspendue suspendue;
        DepersonnaliserCoursComplexes(selection);
    }
    RestaurerSelectionCoursCourante();
}

void PersonnaliserLeCours(TQxMenuItem*)
{
    EffacerAttente(CodePersonnaliserLeCours);
    PersonnaliserCoursComplexe();
}

// Serves the selection (tag 1) and the extraction (another tag). The pending copy is cleared
// before the question, so a refusal does not leave it waiting.
void RepartirParProfesseur(TQxMenuItem* element)
{
    EffacerAttente(CodeRepartirParProfesseur);
    if (!OuiNonEdition(TraduireCle("FicMenusTransformationCoursSimpleEtIndependant"),
                TraduireCle("FicMenusTransformationCoursSimpleEtIndependantTitre")))
        return;
    RepartirCoursParProfesseur(TagEdition(element) == 1);
}

// ---- Alignments ----

void SupprimerAlignementsNiveau(bool tous)
{
    // The deletion runs inside the condition: the refresh follows if the hook is filled, reports
    // success and the alignment window is open. The order of the tests matters, since asking for
    // the window first would skip the deletion when it is closed.
    const TCrochetsEditionPrevisionnel& p = KEdition().Previsionnel;
    if (p.SupprimerAlignementsNiveau && p.SupprimerAlignementsNiveau(tous) && p.AlignementOuvert &&
        p.AlignementOuvert())
        cm::Appeler(p.ActualiserAlignements);
}

void EnleverProfesseursAlignement(bool niveau)
{
    // The hook receives true for the whole level and false for the selection. Without the window,
    // or without the hook that tells whether it is open, the level command stops here; the
    // selection command goes on.
    const TCrochetsEditionPrevisionnel& p = KEdition().Previsionnel;
    // Every service of the level is reached only through the open alignment window.
    if (niveau && !(p.AlignementOuvert && p.AlignementOuvert()))
        return;
    cm::Appeler(p.EnleverProfesseursAlignement, niveau);
}

// Keeps the genre's list display alive while the customisation window may call it back.
class TWrapperMettreAJourColonnes {
public:
    // Takes a share in the display's ownership, so the display outlives the window's last call
    // even if the genre gets another display meanwhile.
    explicit TWrapperMettreAJourColonnes(std::shared_ptr<IAffichageListe> affichage) : FAffichage(std::move(affichage))
    {
    }
    void MettreAJourColonnes() const
    {
        // A null display is accepted and makes the update do nothing.
        if (FAffichage)
            FAffichage->AppliquerColonnes();
    }

private:
    std::shared_ptr<IAffichageListe> FAffichage;
};

} // namespace

// Gathers the facts that QuestionChangementCoursPeriodes turns into words. With true it looks at
// the selected complex courses, with false at the extracted ones.
TChangementCoursPeriodes ChangementCoursComplexes(bool selection)
{
    const std::vector<uint32_t> cours = CoursComplexesConcernes(selection);
    TChangementCoursPeriodes changement;
    changement.Selectionnes = int32_t(cours.size());
    std::vector<uint32_t> modifiables;
    // Courses blocked over the period are set aside, and everything computed after this looks at
    // the others. Of 5 courses with 2 blocked, Selectionnes is 5 and Modifiables is 3, and a fixed
    // course among the 2 blocked ones raises no warning.
    for (uint32_t c : cours)
        if (!CoursBloqueSurPeriode(c))
            modifiables.push_back(c);
    changement.Modifiables = int32_t(modifiables.size());
    // True as soon as one changeable course is not entirely within the active period.
    changement.HorsPeriodeActive = !TousCoursDansPeriodeActive(modifiables);
    for (uint32_t periode : PeriodesClotureesDeLaSelection(modifiables))
        changement.PeriodesCloturees.push_back(LibellePeriode(periode));
    changement.CoursFixe = NombreCoursFixes(modifiables) > 0;
    return changement;
}

// Installs the replacement and keeps the former one in a single step. Objects of this type can be
// nested, provided they are destroyed in the reverse order of their creation, each giving back
// what it found.
TPrecisionCoursRemplacee::TPrecisionCoursRemplacee(std::function<void()> precision)
    : FAncienne(std::exchange(PrecisionRemplacee(), std::move(precision)))
{
}

TPrecisionCoursRemplacee::~TPrecisionCoursRemplacee() { PrecisionRemplacee() = std::move(FAncienne); }


// The object is created on first use and is the same for every caller, so the units that fill the
// hooks and the handlers that call them share it.
CrochetsCommandesEdition& CrochetsDesCommandesEdition()
{
    static CrochetsCommandesEdition crochets;
    return crochets;
}

TLieuCommande LieuCommande()
{
    // Built afresh at each call, so a handler that opens a window or changes the display must call
    // again to learn the new place.
    TLieuCommande l;
    // Without a current display the three names stay empty and the tests on a tab or a display
    // fail, but the group number and the genre below are still filled.
    if (const TObjetAffichage* affichage = faits_fenetres::AffichageCourant()) {
        // The path is cut into group, tab and display: VOK.SALLE.GROUPE gives VOK, SALLE and
        // GROUPE. A path of two parts leaves Affichage empty, and one of four parts puts its last
        // part there and drops the third.
        const std::vector<std::string> parties = TCollectionAffichage::DecouperChemin(affichage->Chemin());
        if (!parties.empty())
            l.Groupe = parties[0];
        if (parties.size() >= 2)
            l.Onglet = parties[1];
        if (parties.size() >= 3)
            l.Affichage = parties.back();
    }
    l.NumeroGroupe = NumeroGroupeDeTravailCourant;
    l.Genre = GenreCourant();
    return l;
}

// Maps a list's genre to the context number of its columns. Genre 7 gives 0, a valid context, so
// callers must test for a negative value to detect a genre that cannot be customised.
int32_t ContexteColonnesDeGenre(uint8_t genre)
{
    switch (genre) {
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return 8;
    case 4:
        return 10;
    case 5:
        return 6;
    case 6:
        return 14;
    case 7:
        return 0;
    case 8:
        return 12;
    case 10:
        return 24;
    default:
        return -1;
    }
}

void CmdToutSelectionnerClick(TQxMenuItem*)
{
    // The tests below run from the particular to the general, tabs and groups before genres, so a
    // place with its own selection is not caught by the general hook. Moving one changes which
    // selection runs.
    const TLieuCommande l = LieuCommande();
    if (!ToutSelectionnerPermis(l))
        return;
    const CrochetsCommandesEdition& k = KEdition();
    // The selection now comes from a list and no longer from a grid, so the flag set by
    // SelectionnerCoursDeLaGrille is cleared.
    SelectionDepuisGrilleCours() = false;
    const auto& tout = k.Ressources.ToutSelectionner;
    if (l.EstOnglet("PREV", "CLASSEPREV"))
        cm::Appeler(k.Previsionnel.ToutSelectionnerClassesPrev);
    else if (l.EstOnglet("RENC", "PROF"))
        cm::Appeler(tout, l.Genre);
    else if (l.EstOnglet("RENC", "PARELE"))
        cm::Appeler(tout, uint8_t{4});
    else if (l.NumeroGroupe == GroupeTravail::CONS) {
        // In the council group, the participants' list selects its participants and the other
        // permitted displays select all the councils. If that list is not shown, nothing is
        // selected.
        if (!l.EstAffichage("CONS", "PART", "LISTE"))
            SelectionnerTousLesConseils();
        else if (TCustomFicheListeParticipantsSessions* liste = ListeParticipantsAffichee())
            liste->SelectionnerTousLesParticipants();
    }
    else if (l.Genre == 8)
        cm::Appeler(k.Previsionnel.ToutSelectionnerMEF);
    else if (!l.EstOnglet("VOK", "MAT") && !l.EstOnglet("VOK", "ELEVE")) {
        // Reached by every remaining place except the VOK subject and student tabs, which follow
        // with a genre of their own: 4 for students and 1 for subjects, whatever the current genre
        // is.
        if (l.Genre != 0)
            cm::Appeler(tout, l.Genre);
    } else if (l.EstOnglet("VOK", "ELEVE"))
        cm::Appeler(tout, uint8_t{4});
    else if (l.EstAffichage("VOK", "MAT", "POIDS"))
        cm::Appeler(k.Ressources.ToutSelectionnerPoidsMatieres);
    else
        cm::Appeler(tout, uint8_t{1});
    // Repaints after any of the branches, since the list's rows have to show the new selection.
    RepeindreListe(l.Genre);
}

// A shorter form of the command without an item: it makes no check of the place, leaves the grid
// flag alone and repaints nothing, so the caller has to see to these.
void CmdToutSelectionnerPRVClick()
{
    const TLieuCommande l = LieuCommande();
    if (l.Genre == 8)
        cm::Appeler(KEdition().Previsionnel.ToutSelectionnerMEF);
    else if (l.EstOnglet("VOK", "MAT"))
        cm::Appeler(KEdition().Ressources.ToutSelectionner, uint8_t{1});
    else if (l.Genre != 0)
        cm::Appeler(KEdition().Ressources.ToutSelectionner, l.Genre);
}

// Genre 8 has its own deletion hook; the other genres share the handler of the ordinary command.
void CmdSupprimerSelectionPRVClick()
{
    if (LieuCommande().Genre == 8)
        cm::Appeler(KEdition().Previsionnel.SupprimerMEF);
    else
        SupprimerSelection(nullptr);
}

void CmdAffecterFamilleClick(TQxMenuItem*)
{
    const uint8_t genre = LieuCommande().Genre;
    const uint8_t sorte = FamilleDeGenre(genre);
    // Kind 0 means the genre has no families. When families exist, one is chosen; otherwise the
    // code below explains which resource lacks them.
    if (sorte != 0 && NombreFamillesDeGenre(sorte) > 0) {
        const TCrochetsEditionRessources& r = KEdition().Ressources;
        cm::Appeler(r.ChoisirFamille, sorte);
        // The new family may change the order when list 2 is sorted on key 4, so that list is
        // sorted again. This looks at list 2 whatever the genre on screen.
        if (r.CleTri && r.CleTri(2) == 4)
            cm::Appeler(r.Trier, uint8_t{2});
        ActualiserListe(genre, true);
        return;
    }
    // Each kind handled below sets the key and the others return, so the key is not null when the
    // message is built. Kind 0 and kind 6 thus end without a message.
    const char* cle = nullptr;
    switch (sorte) {
    case 1:
        cle = "FicRessoMatiere";
        break;
    case 2:
        cle = "FicRessoProf";
        break;
    case 3:
        cle = "FicRessoDonneesGroupe";
        break;
    case 4:
        cle = "FicRessoDonneesClasses";
        break;
    case 5:
        cle = "FicRessoDonneesSalles";
        break;
    case 7:
        cle = "FicMenusEleves";
        break;
    default:
        return;
    }
    Informer(TraduireCle("FicRessoFamillesNonCreeesPourLes") + " " + TraduireCle(cle));
}

void CmdPersonnalisationDesListesClick(TQxMenuItem*)
{
    const uint8_t genre = LieuCommande().Genre;
    const int32_t contexte = ContexteColonnesDeGenre(genre);
    const auto& personnaliser = KEdition().Ressources.PersonnaliserColonnes;
    // A negative context marks a genre without customisable columns. Context 0 is accepted, as it
    // belongs to genre 7.
    if (contexte < 0 || !personnaliser)
        return;
    const std::shared_ptr<IAffichageListe> affichage = InfosGenre(genre).Affichage;
    const auto wrapper = std::make_shared<TWrapperMettreAJourColonnes>(affichage);
    // The lambda holds the wrapper by value, and the wrapper holds the display, so the callback
    // stays valid for as long as the window keeps it, even after this function has returned.
    personnaliser(affichage->Liste(), contexte, [wrapper] { wrapper->MettreAJourColonnes(); });
}

// Replayed without its item, which it does not read.
void CmdNouveauCoursClick(TQxMenuItem*)
{
    // The main menu form may put the command off: it then returns false, the handler stops, and
    // the stored lambda runs it again later. Without the form, the creation window opens at once.
    if (TFicheMenus* menus = FicheMenus())
        if (!menus->DebutCommandeDifferee(&CodeNouveauCours, [] { CmdNouveauCoursClick(nullptr); }))
            return;
    OuvrirCreationCours();
}

void CmdPermuterGroupesClick(TQxMenuItem*)
{
    TCours* h = TableCoursCourante();
    // Without a course table there is no course to examine, and the answer is set to the refusal
    // for a course that is not a parent.
    const int32_t reponse =
        h != nullptr ? PermutationGroupesPossible(XiNumeroCourant(h)) : int32_t(RefusPermutation::PasUnPere);
    const std::string titre = TraduireCle("FicMenusMenuPermuterGroupesTraitementImpossible");
    // The answer is a code: 1 to 3 share the message about the course, 4 concerns the period, 5 a
    // closed period, and 0 allows the permutation once the user confirms.
    if (reponse >= 1 && reponse <= 3)
        Informer(TraduireCle("FicMenusMenuPermuterGroupesImpossibleCours"), titre);
    else if (reponse == 4)
        Informer(TraduireCle("FicMenusMenuPermuterGroupesImpossiblePeriode"), titre);
    else if (reponse == 5)
        Informer(TraduireCle("FicMenusMenuPermuterGroupesImpossibleCloture"), titre);
    else if (reponse == 0 && OuiNonEdition(TraduireCle("FicMenusMenuPermuterGroupesConfirmation1") + FinLigneEdition +
                                    TraduireCle("FicMenusMenuPermuterGroupesConfirmation2")))
        DupliquerEnPermutantGroupes();
    // Runs whatever the outcome, including a refusal or a No.
    ActualiserFicheListeCours();
}

void CmdTransformerCoursClick(TQxMenuItem*)
{
    const TCrochetsEditionCours& c = KEdition().Cours;
    // Both counts start at 0 for the hook to fill, so if the hook is empty the command ends with
    // the message that no course was changed.
    int32_t selectionnes = 0, modifiables = 0;
    cm::Appeler(c.VerifierTransformation, selectionnes, modifiables);
    if (modifiables <= 0) {
        Informer(TraduireCle("WinAffCoursAucunCoursModifie"));
        return;
    }
    // Some cannot change: the user is told first, then works on the others.
    if (modifiables < selectionnes)
        Informer(TraduireCle("WinAffCoursDesCoursPasModifies") + " (" + std::to_string(selectionnes - modifiables) +
                 "/" + std::to_string(selectionnes) + ")");
    cm::Appeler(c.TransformerCours);
}

void InscrireCommandesEdition()
{
    VOK_UNITE_INSCRITE();
    // These references point into the single hooks object, which lasts until the program ends, so
    // they shorten the lines below without copying any hook.
    const CrochetsCommandesEdition& k = KEdition();
    const TCrochetsEditionRessources& r = k.Ressources;
    const TCrochetsEditionCours& c = k.Cours;
    const TCrochetsEditionRencontres& re = k.Rencontres;
    const TCrochetsEditionPrevisionnel& p = k.Previsionnel;

    // Select all.
    cm::Entrer("CmdToutSelectionner", CmdToutSelectionnerClick, DisponibleSi(r.ToutSelectionner));
    cm::Entrer("cmdToutslectionnerlistecours", ToutSelectionnerListeCours, DisponibleSi());
    cm::Entrer("cmdToutSelectionnerCours", ToutSelectionnerCours, DisponibleSi());
    // Relayer serves the commands for which this unit adds no logic of its own: the name is tied
    // directly to the hook.
    cm::Relayer("CmdSelectionnerRencontres", re.ToutSelectionnerRencontres);

    // Resources.
    for (const char* nom : {"CmdAffecterCouleur", "CmdModifierCouleur"})
        cm::Entrer(nom, ModifierCouleur, DisponibleSi(r.ModifierCouleurMatieres));
    cm::Relayer("CmdModifierSiteSalle", r.ModifierSiteSalles);
    for (const char* nom : {"CmdModifierCapaciteSalle", "CmdModifierNombreSalle"})
        cm::Entrer(nom, ModifierSalle, DisponibleSi(r.SaisirSalles));
    cm::Relayer("CmdAffecterCivilite", r.AffecterCivilite);
    cm::Entrer("CmdAffecterFamille", CmdAffecterFamilleClick, DisponibleSi(r.ChoisirFamille));
    cm::Relayer("CmdAffecterAbreviation", r.AffecterAbreviation);
    cm::Relayer("CmdAffecterRenseignement", r.AffecterRenseignement);
    cm::Relayer("CmdAffecterApportSelection", r.AffecterApport);
    cm::Relayer("CmdAffecterAHE", r.AffecterAHE);
    cm::Relayer("CmdAffecterHD", r.AffecterDecharge);
    for (const char* nom : {"CmdAffecterUneDiscipline", "CmdAffecterUneDiscipline2"})
        cm::Entrer(nom, AffecterUneDiscipline, DisponibleSi(r.AffecterDiscipline));
    cm::Relayer("CmdAffecterPoidsPedagogique", r.AfficherPoidsPedagogique);
    cm::Entrer("CmdAffecterEffectif", AffecterEffectif, DisponibleSi(r.AffecterEffectif));
    cm::Entrer("CmdAffecterNiveau", AffecterNiveau, DisponibleSi(r.AffecterNiveau));
    cm::Entrer("CmdAffecterMEF", AffecterMEF, DisponibleSi(r.AffecterMEFClasses));
    // The five commands lead to the same entry window, so they share one handler that does not
    // look at which item was clicked.
    for (const char* nom : {"CmdAffecterMaxHeures", "CmdAffecterJoursEcourtesGarantis", "CmdGarantirJoursLibres",
                            "CmdMaximumDemiJTravail", "CmdDemiJournee"})
        cm::Entrer(nom, LimitesTempsTravail, DisponibleSi());
    cm::Relayer("CmdModifierStatut", r.ModifierStatut);
    cm::Relayer("CmdAffecterPPClasses", r.AffecterPPClasses);
    cm::Relayer("CmdAffecterProfPrincipal", r.AffecterProfPrincipal);
    cm::Relayer("CmdAffecterEtablissement", r.AffecterEtablissement);
    for (const char* nom : {"CmdAffecterHSMax", "CmdAffecterHSMax2"})
        cm::Entrer(nom, AffecterHSMax, DisponibleSi(r.AffecterHSMax));
    for (const char* nom : {"CmdModifierStatutRemplacant", "CmdModifierStatutRemplacant2"})
        cm::Relayer(nom, r.ModifierStatutRemplacant);
    // These commands differ by the field to change and nothing else, so a table pairs names with
    // fields and one lambda serves them all. Adding a field takes one line here.
    const std::pair<const char*, TChampFicheService> champs[] = {
        {"CmdModifierCodeGrade", TChampFicheService::CodeGrade},
        {"CmdModifierDateGrade", TChampFicheService::DateGrade},
        {"CmdModifierEchelonGrade", TChampFicheService::EchelonGrade},
        {"CmdModifierDateEchelon", TChampFicheService::DateEchelon},
        {"CmdModifierModaliteAffectation", TChampFicheService::ModaliteAffectation},
        {"CmdModifierDateAffectation", TChampFicheService::DateAffectation},
        {"CmdModifierModaliteService", TChampFicheService::ModaliteService},
        {"CmdModifierDateInspection", TChampFicheService::DateInspection},
        {"CmdModifierFonction", TChampFicheService::Fonction},
        {"CmdModifierNatureSupport", TChampFicheService::NatureSupport},
        {"CmdModifierSupport", TChampFicheService::Support},
    };
    for (const auto& [nom, champ] : champs)
        cm::Entrer(nom, [champ = champ](TQxMenuItem*) { cm::Appeler(KEdition().Ressources.ModifierFicheService, champ); },
               DisponibleSi(r.ModifierFicheService));
    cm::Relayer("CmdModifierClasse", r.ModifierClasseEleves);
    cm::Relayer("CmdModifierRegime", r.ModifierRegimeEleves);
    cm::Relayer("CmdModifierRegimeSortie", r.ModifierRegimeSortieEleves);
    cm::Relayer("CmdModifiercalendrierClasses", r.ModifierCalendrierClasses);
    cm::Relayer("CmdModifierElevesParGroupeMatiere", r.ModifierElevesParGroupeMatiere);
    cm::Relayer("CmdModifierEffectifParClasseMEF", p.AffecterEffectifParClasseMEF);
    cm::Relayer("CmdModifierMatierePref", r.ModifierMatierePref);
    cm::Relayer("CmdModifierSalleProfRencontre", re.AffecterSalleProfesseurs);
    cm::Relayer("CmdRemplirGroupes", r.RemplirGroupes);
    cm::Relayer("CmdRetablirLiensParDefaut", r.RetablirLiensParDefaut);
    cm::Relayer("CmdSupprimerElevesDesParties", r.SupprimerElevesDesParties);
    cm::Entrer("CmdSupprimerSelection", SupprimerSelection, DisponibleSi(r.SupprimerSelection));
    cm::Relayer("CmdReinitialiserContraintesMatieres", r.ReinitialiserContraintesMatieres);
    cm::Entrer("CmdSupprimerAbsenceProfesseur", [](TQxMenuItem*) { SupprimerAbsencesProfesseursSelectionnes(); },
               DisponibleSi());
    cm::Entrer("CmdGenererSalles",
               [](TQxMenuItem*) { faits_fenetres::AfficherAffichageParChemin("VOK.SALLE.GROUPE"); }, {});
    // The genre is read inside the lambda, at the click; read outside it, the genre shown at
    // start-up would be used for good.
    cm::Entrer("CmdRetablirGroupe",
               [](TQxMenuItem*) { RetablirGroupesDeSalles(LieuCommande().Genre); }, DisponibleSi());
    cm::Relayer("CmdLibererSelectionSalle", r.LibererSalles);
    cm::Relayer("CmdSupprimerNomGroupe", r.SupprimerNomGroupe);
    cm::Entrer("CmdPersonnalisationDesListes", CmdPersonnalisationDesListesClick,
               DisponibleSi(r.PersonnaliserColonnes));

    // Sessions, meetings and councils.
    cm::Relayer("CmdMAJRencontreSession", re.MettreAJourRencontresSession);
    cm::Relayer("CmdAjoutClasseRencontre", re.AjouterClasseSession);
    cm::Relayer("CmdCreerNouvelleRencontre", re.CreerRencontre);
    cm::Entrer("CmdRessourcesConvoquees", [](TQxMenuItem*) { NettoyerRessourcesConvoquees(); }, DisponibleSi());
    cm::Entrer("CmdAjouterConseil", [](TQxMenuItem*) { AjouterConseilsSessionCourante(); }, DisponibleSi());
    cm::Entrer("CmdDupliquerSession", [](TQxMenuItem*) { DupliquerSessionCourante(); }, DisponibleSi());
    // The classes' standard grid from their tab, the teachers' elsewhere.
    cm::Entrer("CmdGrilleStandard",
               [](TQxMenuItem*) { AfficherGrilleStandard(LieuCommande().EstOnglet("VOK", "CLA")); }, DisponibleSi());
    cm::Entrer("CmdModifierDebutSession", [](TQxMenuItem*) { ModifierSession(1); }, DisponibleSi());
    cm::Entrer("CmdModifierDureeSession", [](TQxMenuItem*) { ModifierSession(2); }, DisponibleSi());
    cm::Entrer("CmdModifierDureeRencontres",
           [](TQxMenuItem*) {
               // Value 3 goes straight to the meeting hook, without the test on the session tab
               // that ModifierSession makes.
               if (KEdition().Rencontres.ModifierSessionRencontre && KEdition().Rencontres.ModifierSessionRencontre(3))
                   cm::ActualiserToutesLesVues();
           },
           DisponibleSi(re.ModifierSessionRencontre));
    cm::Entrer("CmdModifierPeriodeSession", ModifierPeriodeSession, DisponibleSi());
    // This 3 is an argument of the councils' session form and is unrelated to the 3 given to the
    // meeting hook above.
    cm::Entrer("CmdModifierNbMaxConseils", [](TQxMenuItem*) { OuvrirFicheSessionCourante(3); }, DisponibleSi());
    cm::Relayer("CmdModifierMatiereRencontre", re.ModifierMatiereRencontres);
    cm::Relayer("CmdModifierDureeRencontre", re.ModifierDureeRencontres);
    cm::Relayer("CmdModifierPrioriteRencontre", re.ModifierPrioriteRencontres);
    cm::Entrer("CmdSupprimerSelectionPourRencontre", SupprimerSelectionPourRencontre,
           DisponibleSi(re.SupprimerSessionRencontre));
    cm::Entrer("CmdSupprimerLesParticipants",
               [](TQxMenuItem*) {
                   // The participants' list is null when it is not displayed, and the command then
                   // does nothing.
                   if (TCustomFicheListeParticipantsSessions* liste = ListeParticipantsAffichee())
                       liste->SupprimerParticipantsSelectionnes();
               },
               DisponibleSi());
    for (const char* nom : {"CmdModifierDuree2", "CmdModifierDuree"})
        cm::Entrer(nom, ModifierDuree, DisponibleSi());
    cm::Entrer("CmdModifierDateCloture", [](TQxMenuItem*) { ModifierClotureConseils(); }, DisponibleSi());
    cm::Entrer("CmdSuprimerCours", SupprimerCours, DisponibleSi());

    // Courses.
    cm::Entrer("CmdNouveauCours", CmdNouveauCoursClick, DisponibleSi());
    cm::Entrer("CmdDupliquerCours", [](TQxMenuItem*) { DupliquerCours(); }, DisponibleSi());
    cm::Entrer("CmdPermuterGroupes", CmdPermuterGroupesClick,
           DisponibleSi());
    cm::Entrer("CmdFusionnerSelection", [](TQxMenuItem*) { OuvrirFusionCours(); }, DisponibleSi());
    // Both hooks are listed because the handler needs the two: one to count the courses that can
    // change, the other to transform them.
    cm::Entrer("CmdTransformerCours", CmdTransformerCoursClick,
               DisponibleSi(c.VerifierTransformation, c.TransformerCours));
    // The frequency ("Période si possible") and the periods of the calendar ("Périodes si possible").
    cm::Entrer("CmdModifierPeriodeSiPossible", [](TQxMenuItem*) { ChoisirFrequenceCours(); }, DisponibleSi());
    cm::Entrer("CmdModifierDomainesSiPossible", [](TQxMenuItem*) { ModifierPeriodesCours(); }, DisponibleSi());
    cm::Entrer("CmdModifierSite", [](TQxMenuItem*) { ::ModifierSiteCours(); }, DisponibleSi());
    cm::Entrer("CmdModifierDiscipline", [](TQxMenuItem*) { ::ModifierDisciplineCours(); }, DisponibleSi());
    cm::Entrer("CmdModifierAlternance", [](TQxMenuItem*) { ::ModifierAlternanceCours(); }, DisponibleSi());
    cm::Entrer("CmdModifierModalite", [](TQxMenuItem*) { ::ModifierModaliteCours(); }, DisponibleSi());
    cm::Entrer("CmdModifierPonderation", [](TQxMenuItem*) { ::ModifierPonderationCours(); }, DisponibleSi());
    cm::Entrer("CmdModifierLibelleCours", [](TQxMenuItem*) { ::ModifierLibelleCours(); }, DisponibleSi());
    cm::Entrer("CmdModifierStatusExportationSolvane", [](TQxMenuItem*) { ModifierStatutExportSolvane(false); },
               DisponibleSi());
    for (const char* nom : {"cmdEnleverLesProfsDesCours", "cmdEnleverLesClassesDesCours",
                            "cmdEnleverLesPartiesDesCours",
                            "cmdEnleverlesSallesDesCours"})
        cm::Entrer(nom,
               [](TQxMenuItem* e) {
                   // The item's tag tells which kind of resource to remove, so the four menu items
                   // must carry different tags. It is cut to 8 bits: tags must stay between 0 and
                   // 255, as 257 would act as 1.
                   EnleverRessourcesCoursSelectionnes(static_cast<uint8_t>(TagEdition(e)));
               },
               DisponibleSi());
    // The regrouping named or renamed through the group name entry.
    cm::Entrer("CmdNommerRegroupement", [](TQxMenuItem*) { NommerRegroupement(); }, DisponibleSi());
    cm::Entrer("CmdModifierNomGroupe", [](TQxMenuItem*) { ::ModifierNomGroupe(); }, DisponibleSi());
    cm::Entrer("CmdPreciserParProfesseur", PreciserCoursComplexes,
               DisponibleSi());
    cm::Entrer("CmdPersonnaliserLeCours", PersonnaliserLeCours, DisponibleSi());
    // Each pair of commands shares a handler that separates the selection from the extraction by
    // the item's tag, so the tag 1 of the selection items must be kept.
    for (const char* nom : {"CmdDepersonnaliserSelection", "CmdDepersonnaliserExtraction"})
        cm::Entrer(nom, RetirerModeRepartition, DisponibleSi());
    for (const char* nom : {"cmdRepartirSelection", "cmdRepartirExtraction"})
        cm::Entrer(nom, RepartirParProfesseur, DisponibleSi());
    cm::Entrer("CmdGenererGroupeSolvane", GenererGroupeSolvane, DisponibleSi());

    // Teachings, in the repartition by teacher window.
    using L = TListeServicesRepartition;
    // Each entry is a plain function pointer taken from a template instance. The commands look for
    // the services list at the click and do nothing if it is not shown.
    const std::pair<const char*, void (*)(TQxMenuItem*)> repartition[] = {
        {"CmdAffecterDisciplineRepart", SurServicesRepartition<&L::ChoisirDiscipline>},
        {"CmdModifierProfesseurSouhaite", ModifierProfesseurRepartition<false>},
        {"CmdMettreLesProfesseursDesCoursDansSouhaites", SurServicesRepartition<&L::ReporterProfesseursDesCours>},
        {"CmdEnleverLesProfesseursSouhaites", SurServicesRepartition<&L::EnleverProfesseursSouhaites>},
        {"CmdModifierProfesseurPropose", ModifierProfesseurRepartition<true>},
        {"CmdVerouillerProfs", SurServicesRepartition<&L::Verrouiller>},
        {"CmdRegrouperPourUnProf", SurServicesRepartition<&L::Regrouper>},
        {"CmdRepartirSurPlusieursProfs", SurServicesRepartition<&L::Repartir>},
        {"CmdEnleverDuRegroupement", SurServicesRepartition<&L::Enlever>},
        {"CmdLancerSimulationRepartition", SurServicesRepartition<&L::Lancer>},
        {"CmdAffecterProfsProposesAuxCours", SurServicesRepartition<&L::Valider>},
    };
    for (const auto& [nom, commande] : repartition)
        cm::Entrer(nom, commande, DisponibleSi());

    // Alignments.
    cm::Relayer("CmdAlignerService", p.AlignerServices);
    cm::Relayer("CmdAlignementAffecterProfesseur", p.AffecterProfesseursServices);
    cm::Entrer("CmdAlignementSupprimerSelectionnes",
           [](TQxMenuItem*) {
               // The refresh follows the deletion whatever it did, whereas
               // SupprimerAlignementsNiveau waits for a success and an open window.
               cm::Appeler(KEdition().Previsionnel.SupprimerAlignementsSelection);
               cm::Appeler(KEdition().Previsionnel.ActualiserAlignements);
           },
           DisponibleSi(p.SupprimerAlignementsSelection));
    cm::Entrer("CmdSupprimerAlignementNiveau", [](TQxMenuItem*) { SupprimerAlignementsNiveau(false); },
           DisponibleSi(p.SupprimerAlignementsNiveau));
    cm::Entrer("CmdSupprimerAlignementToutNiveau", [](TQxMenuItem*) { SupprimerAlignementsNiveau(true); },
           DisponibleSi(p.SupprimerAlignementsNiveau));
    cm::Entrer("CmdAlignementSupprimerProfesseurSel", [](TQxMenuItem*) { EnleverProfesseursAlignement(false); },
           DisponibleSi(p.EnleverProfesseursAlignement));
    cm::Entrer("CmdAlignementSupprimerProfesseurNiveau", [](TQxMenuItem*) { EnleverProfesseursAlignement(true); },
           DisponibleSi(p.EnleverProfesseursAlignement));
    // The flag given to the hook is false for one level and true for all levels.
    cm::Entrer("CmdAlignementCreerCoursNiveau",
               [](TQxMenuItem*) { cm::Appeler(KEdition().Previsionnel.CreerCoursAlignement, false); },
           DisponibleSi(p.CreerCoursAlignement));
    cm::Entrer("CmdAlignementCreerCoursTousNiveaux",
           [](TQxMenuItem*) { cm::Appeler(KEdition().Previsionnel.CreerCoursAlignement, true); },
           DisponibleSi(p.CreerCoursAlignement));
    cm::Entrer("CmdAlignementTrierMatiere",
               [](TQxMenuItem* e) { cm::Appeler(KEdition().Previsionnel.TrierAlignements, TagEdition(e)); },
           DisponibleSi(p.TrierAlignements));

    // The extraction commands are entered from here, so the start-up code does not have to call
    // them separately.
    InscrireCommandesExtraction();
}

// Works from the facts it is given and, apart from the dictionary, reads no state, so the same
// facts give the same question. The title holds the period and the fixed-course warning, the
// phrase says what will be changed, and the text is what the user answers.
TQuestionChangementCours QuestionChangementCoursPeriodes(const TChangementCoursPeriodes& changement,
                                                         bool periodeActive, const std::string& libellePeriode,
                                                         bool extraction)
{
    TQuestionChangementCours q;
    // Singular or plural follows the courses that can change, not those selected: 4 selected with
    // 1 changeable gives the singular.
    const bool un = changement.Modifiables == 1;
    const auto joindre = [](const std::vector<std::string>& noms) {
        std::string r;
        // The separator goes before each name except the first: two periods A and B give "A, B",
        // and an empty list gives an empty text.
        for (const std::string& nom : noms)
            r += (r.empty() ? "" : ", ") + nom;
        return r;
    };
    // The two cases exclude each other. With an active period, only courses reaching outside it
    // are worth a phrase and closed periods are not mentioned; without one, the closed periods are
    // named.
    if (periodeActive && changement.HorsPeriodeActive) {
        q.Titre = TraduireCle("WinAffCoursPeriodeActive") + " " + libellePeriode;
        // The accent and the uneven capitals of the plural keys are part of the keys: they have to
        // match the dictionary entries exactly.
        q.Phrase = TraduireCle(un ? "WinAffCoursLeCoursEstModifieSurPeriodeActive"
                                  : "WinAffCoursLesCoursSontModifiésSurPeriodeActive");
    } else if (!periodeActive && !changement.PeriodesCloturees.empty()) {
        q.Titre = TraduireCle(changement.PeriodesCloturees.size() == 1 ? "WinAffCoursPeriodeCloturee"
                                                                        : "WinAffCoursPeriodesCloturees") +
                  " " + joindre(changement.PeriodesCloturees);
        q.Phrase = TraduireCle(un ? "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees"
                                  : "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees");
    }
    // The warning about fixed courses is added to the title, on a line of its own when a period is
    // already there, and it can stand alone.
    if (changement.CoursFixe)
        q.Titre += (q.Titre.empty() ? "" : "\n") +
                   TraduireCle(un ? "WinAffCoursAttentionCoursFixe" : "WinAffCoursAttentionCoursFixes");
    // One course without a phrase and not fixed is changed without a question. Two such courses
    // are enough to ask, since the change then reaches beyond a single course.
    q.Poser = !q.Phrase.empty() || changement.CoursFixe || !un;
    // A phrase or a fixed course gives the general confirmation, after the phrase if there is one.
    // Three ordinary courses get the wording for the whole selection, or for the extracted courses
    // when extraction is true. In the case without a question the text stays empty.
    if (!q.Phrase.empty() || changement.CoursFixe)
        q.Texte = (q.Phrase.empty() ? "" : q.Phrase + "\n") + TraduireCle("WinAffCoursConfirmezModification");
    else if (!un)
        q.Texte = TraduireCle(extraction ? "WinAffCoursConfirmezModificationCoursExtraits"
                                         : "WinAffCoursConfirmezModificationTouteLaSelection");
    return q;
}
