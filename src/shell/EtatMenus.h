#pragma once

#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TFicheMenus;
class TObjetAffichage;
class TQxMenuItem;

// The state of the menus and buttons, rebuilt from scratch at each idle pass: a snapshot of what decides it
// (plain data, read once), rules that turn it into item states in a fixed order, and one applier that carries
// those states onto the menu items and buttons. No handler sets a command's state for later.

// What the menu state reads of the windows that enter it from their own registration; each answers false, zero
// or empty while unset, as for a form that is not showing. What it reads of the other windows and of the
// workgroups it reads by plain calls (FaitsFenetres.h).
struct CrochetsEtatDesMenus {
    // ---- display forms that are showing
    std::function<bool()> ListeRencontresAffichee;
    VOK_PAR_INTERFACE(ListeRencontresAffichee, "meetings/ui/FicheListeRencontre", "la liste des rencontres");
    std::function<bool()> GrilleRencontresAffichee;
    std::function<bool()> DesideratasRencontresAffiches;
    VOK_PAR_INTERFACE(DesideratasRencontresAffiches, "meetings/ui/FicheAffDesideratasRencontre", "les desiderata des rencontres");
    std::function<bool()> TableRencontresAffichee;
    VOK_PAR_INTERFACE(TableRencontresAffichee, "meetings/ui/FicheTableRencontre", "la table des rencontres");
    std::function<bool()> AlignementClasseAffiche;

    // ---- selections and contexts
    std::function<bool()> RencontresSelectionneesContexte;
    std::function<bool()> LigneSelectionneeDesideratasRencontres;
    VOK_PAR_INTERFACE(LigneSelectionneeDesideratasRencontres, "meetings/ui/FicheAffDesideratasRencontre", "les desiderata des rencontres");
    std::function<bool()> LigneSelectionneeListeRencontres;
    VOK_PAR_INTERFACE(LigneSelectionneeListeRencontres, "meetings/ui/FicheListeRencontre", "la liste des rencontres");
    // The forecast class list is shown with classes selected.
    std::function<bool()> ClassesPrevAffichees;
    // The list control that has the focus, null when none.
    std::function<QWidget*()> ListeAvecFocus;

    // ---- the lists of the list displays
    // What the genre's description routine tells of the selected elements: some has that kind byte (a class of
    // kind 2, a group of kind 1); some selected class has the kind 3 or parts; some selected room counts several
    // (its value 1 or bit 2).
    std::function<bool(uint8_t genre, uint8_t sorte)> ElementSelectionneDeSorte;
    std::function<bool()> ClasseSelectionneeAvecParties;
    std::function<bool()> SalleSelectionneeMultiple;
    // The base's optional links of parts.
    std::function<bool()> LiensFacultatifs;

    // ---- prints and publication
    // The print definitions allow printing in that context; their special print is available.
    std::function<bool(int32_t contexte)> ImpressionPossible;
    std::function<bool()> ImpressionSpecialePossible;

    // ---- the Extract and Locks menus
    // A meeting session is chosen.
    std::function<bool()> SessionRencontre;
    std::function<bool()> PreparationServiceAffichee;

    // ---- the course items of the Edit menu
    // Two selected classes have parts linked to each other, or a selected group's component is rejected
    // against another selected group: no course can be made for them together.
    std::function<bool()> RessourcesSelectionneesIncompatibles;
    // Some selected room stands for one room and belongs to a room group.
    std::function<bool()> SalleSelectionneeDansGroupe;
    // The class-alignment display's tests, by name: "Services" (it shows services), "ServicesAlignables",
    // "ProfesseursSelectionnes", "AlignementsSelectionnes", "AucunNiveau", "ChoixManuel" (classes chosen by hand).
    std::function<bool(const std::string& test)> TestAlignement;
    // The subject orders that display offers (caption, rank), the Edit menu's sub-menu of them.
    std::function<std::vector<std::pair<std::string, int32_t>>()> OrdresMatieresAlignement;
};
VOK_CROCHETS(CrochetsEtatDesMenus, ListeRencontresAffichee, GrilleRencontresAffichee, DesideratasRencontresAffiches,
             TableRencontresAffichee, AlignementClasseAffiche,
             RencontresSelectionneesContexte, LigneSelectionneeDesideratasRencontres,
             LigneSelectionneeListeRencontres, ClassesPrevAffichees, ListeAvecFocus, ElementSelectionneDeSorte,
             ClasseSelectionneeAvecParties, SalleSelectionneeMultiple, LiensFacultatifs,
             ImpressionPossible, ImpressionSpecialePossible, SessionRencontre,
             PreparationServiceAffichee, RessourcesSelectionneesIncompatibles, SalleSelectionneeDansGroupe,
             TestAlignement, OrdresMatieresAlignement);
CrochetsEtatDesMenus& CrochetsDeLEtatDesMenus();

// The workgroup numbers (W).
namespace GroupeTravail {
constexpr int32_t PREV = 1, PREP = 2, VOK = 3, SERV = 4, GEP = 5, ABS = 6, CONS = 7, RENC = 8, COUR = 9;
}

// An establishment as its exchange sub-menu shows it.
struct TEtablissementMenu {
    uint32_t Numero = 0;
    std::string Libelle; // kind, name, " - ", RNE
};

// The menu-state snapshot: everything the rules read, taken once per idle pass.
struct TContexteMiseAJourMenus {
    bool BaseOuverte = false;
    bool ModeNormal = true;
    std::string IdGroupe, CheminOnglet, IdOnglet, CheminAffichage, IdAffichage;
    bool GenreAvecEmploi = false, GenreEleves = false, ServicesSelectionnes = false, CoursSelectionnes = false,
         CoursOuServicesSelectionnes = false, SelectionCoursFils = false, ConseilsSelectionnes = false,
         MatieresSelectionnees = false, MEFSelectionnes = false, GenreAvecSelection = false,
         RencontresSelectionnees = false, ClassesPrevSelectionnees = false, PlanningCours = false,
         OngletRencontres = false, OngletProfesseursRencontres = false, OngletParentsEleves = false,
         OngletSessionsRencontres = false;

    // W and g.
    int32_t Groupe = 0;
    uint8_t Genre = 0;
    // The display forms showing.
    bool Zoom = false, Planning = false, CoursRessource = false, ListeRencontres = false, GrilleRencontres = false,
         DesideratasRencontres = false, TableRencontres = false, PoidsMatieres = false,
         RepartitionProfesseurs = false, AlignementClasse = false, AutresParticipants = false,
         GrilleAbsenceClasse = false;

    // The period chosen.
    bool AnneeComplete = true;
    bool PeriodeCloturee = false;
    std::string LibellePeriode;

    // The base's establishments and exchanges.
    std::vector<TEtablissementMenu> Etablissements; // in record order, gathered only when more than one
    uint8_t GestionLogiciel = 0;
    bool Eleves = false;
    bool UnEtablissementGEP = false;
    bool EnseignantsGEP = false;

    // The base file, prints, clipboard, recent bases, mail merges.
    bool BaseModifiee = false;
    bool FichierArchive = false; // ".arch", any case
    bool ImpressionPossible = false;
    bool ImpressionSpecialePossible = false;
    bool PressePapierTexte = false;
    bool BasesRecentes = false;      // the first entry of the loaded menu's recent bases shows
    bool BasesRecentesDebut = false; // the same in the start menu
    bool PublipostageCourrier = false;
    bool PublipostageSMS = false;

    // Placement and solver.
    bool ExisteCours = false;
    bool SessionConseil = false;
    bool ConseilsAResoudre = false;
    bool ExisteCoursAOptimiser = false;
    int32_t NombreCoursSelectionnes = 0;
    // The selected course when there is exactly one and it can be read.
    struct {
        bool Lu = false;
        uint8_t Statut = 0; // the course's kind
        uint8_t Etat = 0;
        uint8_t ModeRepartition = 0;
        uint8_t Parente = 0;
    } CoursSelectionne;
    bool SelectionRetenueDansPeriode = false;
    // Every selected course placed, none placed (read on the displays of courses only).
    bool SelectionPlacee = false;
    bool SelectionNonPlacee = false;
    bool BlocPlanningDeplace = false;
    bool BlocZoomDeplace = false;
    std::string LibelleBoutonCoursGenants;
    bool ModificationMultiCalculEnAttente = false;

    // The Edit menu.
    std::array<int32_t, 18> Selections{}; // sel(k), by genre
    int32_t Sel(uint8_t genre) const { return genre < Selections.size() ? Selections[genre] : 0; }
    bool RencontresContexte = false;
    // The meeting-wishes list and the meetings list (when showing) have a selected row.
    bool LigneDesideratasRencontres = false, LigneListeRencontres = false;
    bool RepartitionEquipe = false, BilanSession = false, IndispoProf = false, CoursGenantSession = false,
         IndispoConseil = false, PlanningConseil = false, GrilleAbsences = false, Assure = false,
         PlanningCoursVide = false;
    uint8_t TypeRessourcePlanning = 0;
    uint32_t NombreMatieres = 0;
    uint32_t NombreRessourcesPlanning = 0; // of TypeRessourcePlanning
    // The lists: every row of the current genre's selected; rows left unselected in the subject-weights class
    // list, the repartition's teachers list, liste(g), liste(13), liste(16); those two exist; liste(16) has a
    // selected row.
    bool ToutEstSelectionne = false;
    bool NonSelectionnesPoidsMatieres = false, NonSelectionnesRepartition = false, NonSelectionnesListeGenre = false,
         NonSelectionnesListe13 = false, NonSelectionnesListe16 = false, Liste13 = false, Liste16 = false,
         SelectionListe16 = false;
    uint32_t NombrePeriodes = 0;
    // The selected elements, by the genre's description routine (on their genre only).
    bool ClasseGenre2 = false, ClasseAvecParties = false, GroupeGenre1 = false, SalleValeur = false;
    bool SelectionRepartitionProfesseurs = false;
    // The repartition by teacher (when showing): a grouping selected, and its buttons enabled, by name.
    bool SelectionRegroupement = false;
    std::map<std::string, bool, std::less<>> BoutonsRepartition;
    bool RessourceSite = false, LiensFacultatifs = false, AfficherOngletRepartition = false;

    // The Options menu.
    bool ParametresChanges = false;
    std::map<std::string, bool, std::less<>> ParametresCourants; // by item
    std::map<std::string, bool, std::less<>> ParametresVisibles; // by item
    bool HorairesPourImpression = false;

    // The Extract and Locks menus.
    bool Calendriers = false;
    bool PlanningCoursMatieres = false;
    bool SaisieEnCours = false;
    bool RencontresListees = false;
    bool SessionRencontre = false;
    bool ListeExtraite = false; // the current genre's list shows fewer rows than it holds
    bool PreparationService = false;
    bool SelectionDepuisGrille = false;
    bool ConseilsDeSessionDistincts = false;
    bool Interclasses = false;
    bool MEFGestion = false;
    bool ExisteMEF = false; // of the base, or of the management software with MEFGestion
    std::string NomLogicielGestion;
    std::array<std::string, 7> NomsFamilles;
    bool SemainesAnnee = true; // the displayed weeks are exactly weeks 1 to 52

    // The course items of the Edit menu. The walk of the course selection (false when it does not run):
    // mergeable, a father selected, a course to precise, a course to distribute, a course that is not a son.
    bool Fusionnable = false, Pere = false, APreciser = false, Transformable = false, NonFils = false;
    bool CoursHorsPortee = false, DuplicationPermise = false, SuppressionPermise = false,
         SelectionSansSemaineDisponible = false, GroupeNomme = false, GroupeNommable = false,
         RessourcesIncompatibles = false;
    // liste(7) exists; it has rows left unselected.
    bool ListeCours = false, NonSelectionnesListeCours = false;
    // Some course is marked for the breaks between classes (the course-state index).
    bool CoursInterclasses = false;
    bool PlusieursCalendriers = false;
    bool SemainesCalendrierRang0 = false; // the week set of calendar rank 0 is not empty
    bool SalleDansGroupe = false;
    std::map<std::string, bool, std::less<>> TestsAlignement;
    std::vector<std::pair<std::string, int32_t>> OrdresMatieresAlignement;

    bool EstGroupe(const std::string& groupe) const;
    bool EstOnglet(const std::string& groupe, const std::string& onglet) const;
    bool EstAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;
    bool Etablissements2() const { return Etablissements.size() > 1; }
    bool PlacementPossible() const;
};

// What the walk of the course selection reads of one selected course.
struct TCoursDeLaSelection {
    uint8_t StatutCours = 0;
    uint8_t Parente = 0;
    uint32_t Calendrier = 0;
    bool Place = false;
    bool Retenu = false;                     // held for the chosen period
    bool TouchantSemainesCalendrier = false; // its weeks meet those kept for its calendar
    bool AvecProfesseur = false;             // a teacher over the displayed weeks
};
// The terms of the walk over the selected courses: SelectionPlacee, SelectionNonPlacee, Fusionnable, Pere,
// APreciser, Transformable and NonFils.
void ParcourirSelectionCours(TContexteMiseAJourMenus& contexte, const std::vector<TCoursDeLaSelection>& cours);

// Reads the snapshot (the current base's tables are read and put back as they were).
TContexteMiseAJourMenus ConstruireContexteMiseAJourMenus(bool baseOuverte);

// A child of an item turned into a sub-menu, one per establishment.
struct TEntreeSousMenu {
    std::string Libelle;
    int32_t Tag = 0;
    bool operator==(const TEntreeSousMenu&) const = default;
};

// The states set by one pass; an item or flag without a rule is not in it and keeps what it has.
struct TEtatElement {
    std::optional<bool> Visible, Actif, Coche;
    std::optional<std::string> Libelle;
    // A key sequence as text ("Ctrl+A"); empty for none.
    std::optional<std::string> Raccourci;
    // Set when the rule decides the item's children: empty for a plain command.
    std::optional<std::vector<TEntreeSousMenu>> SousMenu;
    std::optional<int32_t> Tag;
    std::optional<int32_t> Image;
};

class TEtatsDesMenus {
public:
    // What an item shows before the pass (the previous pass's flags), for V(x) and E(x) of an item not set yet.
    std::function<bool(const std::string& nom)> VisibleAvant;
    std::function<bool(const std::string& nom)> ActifAvant;

    void V(const std::string& nom, bool visible) { FElements[nom].Visible = visible; }
    void E(const std::string& nom, bool actif) { FElements[nom].Actif = actif; }
    void C(const std::string& nom, bool coche) { FElements[nom].Coche = coche; }
    void Libelle(const std::string& nom, std::string texte) { FElements[nom].Libelle = std::move(texte); }
    void Raccourci(const std::string& nom, std::string texte) { FElements[nom].Raccourci = std::move(texte); }
    void Tag(const std::string& nom, int32_t tag) { FElements[nom].Tag = tag; }
    void Image(const std::string& nom, int32_t image) { FElements[nom].Image = image; }
    void SousMenu(const std::string& nom, std::vector<TEntreeSousMenu> entrees)
    {
        FElements[nom].SousMenu = std::move(entrees);
    }
    // The flag as set in this pass, else as before it.
    bool V(const std::string& nom) const;
    bool E(const std::string& nom) const;
    const TEtatElement* Element(const std::string& nom) const;
    const std::map<std::string, TEtatElement, std::less<>>& Elements() const { return FElements; }

private:
    std::map<std::string, TEtatElement, std::less<>> FElements;
};

// The tool buttons of the main window.
struct TEtatBoutons {
    bool SaveActif = false;
    bool PrintActif = false;
    bool CourrierVisible = true;
    bool SMSVisible = true;
};

// ---- the rules, applied in this order by CalculerEtatMenus with a base open
void ReglesMenuDebut(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
void ReglesMenuFichier(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
void ReglesPlacement(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
void ReglesOptions(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
// The Edit menu's items of meetings, sessions, councils and resources (after the File menu).
void ReglesEdition(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
// The Edit menu as a whole, last: its enabling, then outside consultation its captions and shortcuts.
void ReglesMenuEdition(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
// The placement properties of the Locks menu (with the Edit rules, before the Placement menu).
void ReglesProprietesPlacement(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
// The shortcuts of the lock commands (after the Placement menu).
void ReglesRaccourcisVerrous(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
// The Locks menu (after the Edit captions): hidden in consultation; its tags tell courses from councils.
void ReglesVerrous(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
// The Extract menu, last.
void ReglesExtraction(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats);
TEtatBoutons EtatBoutons(const TContexteMiseAJourMenus& contexte);

// Every rule of the pass in its order: the start menu without base; with one, the File menu, the Placement,
// Solver and Optimise menus, then the Options menu. The buttons with them.
void CalculerEtatMenus(const TContexteMiseAJourMenus& contexte, TEtatsDesMenus& etats, TEtatBoutons& boutons);

// The caption of a command acting on the courses of the period: the key's text, with " ( label ) " when a
// period smaller than the year is chosen.
std::string LibelleAvecPeriode(const TContexteMiseAJourMenus& contexte, const char* cle);

// Carries the states onto the items of the main menu form; a property is written only when it changes.
// The children of an item turned into a sub-menu run its command, given the chosen child.
void AppliquerEtatsAuxMenus(TFicheMenus& fiche, const TEtatsDesMenus& etats);
// Deletes every child item of an item (its drop-down goes too: the item is a plain command again).
void ViderSousMenu(TQxMenuItem* element);
// Lays out the command panel of the main window again after buttons were shown or hidden.
void RafraichirCommandes();

// The idle pass's step: the snapshot built and applied to the menus, the buttons and the workgroup strip.
void AppliquerEtatMenus(bool baseOuverte);

// Fills the main menu form's hook of the menu state (part of the interface's start-up).
void InscrireEtatMenus();
