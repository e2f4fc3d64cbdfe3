#pragma once

// The Edit menu's commands: they change what is selected in the current display (resources, meetings,
// sessions, councils, courses, teachings, alignments). Each handler chooses the operation by the item's
// tag, the display genre or the current display, calls it in the unit that owns it (directly for the councils,
// the repartition by teacher, the absences, the standard grid and the room groups, through the hooks below for the
// others), and refreshes what the operation leaves behind. A command stays greyed until the hooks it calls are
// set. The Extract menu's commands are in CommandesExtraction.h.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

class TQxMenuItem;
class TQxSkinListe;

// Where the user stands when a command runs: the current display's path cut in its ids, the workgroup's
// number (GroupeTravail) and the display genre. Read from the facts the menu state reads.
struct TLieuCommande {
    std::string Groupe, Onglet, Affichage;
    int32_t NumeroGroupe = 0;
    uint8_t Genre = 0;

    bool EstGroupe(const std::string& groupe) const { return !Groupe.empty() && Groupe == groupe; }
    bool EstOnglet(const std::string& groupe, const std::string& onglet) const
    {
        return EstGroupe(groupe) && !Onglet.empty() && Onglet == onglet;
    }
    bool EstAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) const
    {
        return EstOnglet(groupe, onglet) && !Affichage.empty() && Affichage == affichage;
    }
    // The display shows a resource's timetable (teachers, classes, groups, rooms).
    bool EmploiDuTempsRessource() const { return Genre == 2 || Genre == 3 || Genre == 5 || Genre == 6; }
};
TLieuCommande LieuCommande();

// The teacher's service-sheet fields, in the order of their items.
enum class TChampFicheService : uint8_t {
    CodeGrade,
    DateGrade,
    EchelonGrade,
    DateEchelon,
    ModaliteAffectation,
    DateAffectation,
    ModaliteService,
    DateInspection,
    Fonction,
    NatureSupport,
    Support,
};

// The resource lists and the generic editing of the selected resources of a list.
struct TCrochetsEditionRessources {
    // Select all: every row of the list of that genre (1 subjects, 4 students, the current list otherwise);
    // the subject weights' rows.
    std::function<void(uint8_t genre)> ToutSelectionner;
    std::function<void()> ToutSelectionnerPoidsMatieres;
    std::function<void()> ModifierCouleurMatieres;
    std::function<void()> ModifierSiteSalles;
    // The room entry window, in capacity mode or in number-of-rooms mode.
    std::function<void(bool capacite)> SaisirSalles;
    std::function<void()> AffecterCivilite;
    // The family choice window on the selection, for that family kind.
    std::function<void(uint8_t sorteFamille)> ChoisirFamille;
    std::function<void()> AffecterAbreviation;
    std::function<void()> AffecterRenseignement;
    std::function<void()> AffecterApport;
    std::function<void()> AffecterAHE;
    std::function<void()> AffecterDecharge;
    std::function<void(uint8_t genre)> AffecterDiscipline;
    // Shows the pedagogical weight window, made first when it does not exist.
    std::function<void()> AfficherPoidsPedagogique;
    std::function<void(uint8_t genre)> AffecterEffectif;
    std::function<void(uint8_t genre)> AffecterNiveau;
    std::function<void()> AffecterMEFClasses;
    std::function<void()> ModifierStatut;
    std::function<void()> AffecterPPClasses;
    std::function<void()> AffecterProfPrincipal;
    std::function<void()> AffecterEtablissement;
    std::function<void(uint8_t genre)> AffecterHSMax;
    std::function<void()> ModifierStatutRemplacant;
    std::function<void(TChampFicheService champ)> ModifierFicheService;
    std::function<void()> ModifierClasseEleves;
    std::function<void()> ModifierRegimeEleves;
    std::function<void()> ModifierRegimeSortieEleves;
    std::function<void()> ModifierCalendrierClasses;
    std::function<void()> ModifierElevesParGroupeMatiere;
    std::function<void()> ModifierMatierePref;
    std::function<void()> RemplirGroupes;
    std::function<void()> RetablirLiensParDefaut;
    std::function<void()> SupprimerElevesDesParties;
    std::function<void()> ReinitialiserContraintesMatieres;
    std::function<void()> LibererSalles;
    std::function<void()> SupprimerNomGroupe;
    // The delete-selection event of the list window of that genre (nothing when it has none).
    std::function<void(uint8_t genre)> SupprimerSelection;
    // The column customisation window: the list, its context in the column table, and what to call when the
    // columns changed.
    std::function<void(TQxSkinListe* liste, int32_t contexte, std::function<void()> colonnesChangees)>
        PersonnaliserColonnes;
    // The sort key of the list of that genre (teachers, classes), and its re-sort.
    std::function<int32_t(uint8_t genre)> CleTri;
    std::function<void(uint8_t genre)> Trier;
};
VOK_CROCHETS(TCrochetsEditionRessources, ToutSelectionner, ToutSelectionnerPoidsMatieres, ModifierCouleurMatieres,
             ModifierSiteSalles, SaisirSalles, AffecterCivilite, ChoisirFamille, AffecterAbreviation,
             AffecterRenseignement, AffecterApport, AffecterAHE, AffecterDecharge, AffecterDiscipline,
             AfficherPoidsPedagogique, AffecterEffectif, AffecterNiveau, AffecterMEFClasses, ModifierStatut,
             AffecterPPClasses, AffecterProfPrincipal, AffecterEtablissement, AffecterHSMax, ModifierStatutRemplacant,
             ModifierFicheService, ModifierClasseEleves, ModifierRegimeEleves, ModifierRegimeSortieEleves,
             ModifierCalendrierClasses, ModifierElevesParGroupeMatiere, ModifierMatierePref, RemplirGroupes,
             RetablirLiensParDefaut, SupprimerElevesDesParties, ReinitialiserContraintesMatieres, LibererSalles,
             SupprimerNomGroupe, SupprimerSelection, PersonnaliserColonnes, CleTri, Trier);

// What a change of complex courses over periods knows of the courses it changes.
struct TChangementCoursPeriodes {
    int32_t Selectionnes = 0;
    int32_t Modifiables = 0;                    // of them, those that can change on the active period
    bool HorsPeriodeActive = false;             // a changeable course does not lie wholly in the active period
    std::vector<std::string> PeriodesCloturees; // the closed periods of the changeable courses, by name
    bool CoursFixe = false;                     // a fixed course among them
};

// The confirmation before such a change: asked or not, its title, its sentence about the periods (empty
// when they say nothing) and its whole text.
struct TQuestionChangementCours {
    bool Poser = false;
    std::string Titre, Phrase, Texte;
};
// `periodeActive`: the displayed weeks are not the whole year; `extraction`: the extracted courses change, not
// the selection.
TQuestionChangementCours QuestionChangementCoursPeriodes(const TChangementCoursPeriodes& changement,
                                                         bool periodeActive, const std::string& libellePeriode,
                                                         bool extraction);

// The transformation of the selected courses, filled by courses/ui/FicTrans: its check and its window.
struct TCrochetsEditionCours {
    // The selection checked for a transformation: how many are selected and how many can change.
    std::function<void(int32_t& selectionnes, int32_t& modifiables)> VerifierTransformation;
    // The transformation window, modal.
    std::function<void()> TransformerCours;
};
VOK_CROCHETS(TCrochetsEditionCours, VerifierTransformation, TransformerCours);

// The course context filled from the selection (a session by its father) or from the extracted complex courses
// that are not sessions, and what their change over periods needs.
TChangementCoursPeriodes ChangementCoursComplexes(bool selection);

// The precision of the selected complex courses replaced for the life of the object: only a test injecting a
// failure of the precision, to see the course list resumed after it.
class [[nodiscard]] TPrecisionCoursRemplacee {
public:
    explicit TPrecisionCoursRemplacee(std::function<void()> precision);
    ~TPrecisionCoursRemplacee();
    TPrecisionCoursRemplacee(const TPrecisionCoursRemplacee&) = delete;
    TPrecisionCoursRemplacee& operator=(const TPrecisionCoursRemplacee&) = delete;

private:
    std::function<void()> FAncienne;
};

// The parent-teacher meetings.
struct TCrochetsEditionRencontres {
    std::function<void()> MettreAJourRencontresSession;
    std::function<void()> ToutSelectionnerRencontres;
    std::function<void()> AjouterClasseSession;
    std::function<void()> CreerRencontre;
    std::function<void()> ModifierPeriodeSessionRencontre;
    std::function<void()> ModifierMatiereRencontres;
    std::function<void()> ModifierDureeRencontres;
    std::function<void()> ModifierPrioriteRencontres;
    std::function<void()> SupprimerSessionRencontre;
    std::function<void()> SupprimerRencontres;
    std::function<void()> AffecterSalleProfesseurs;
    // 1 start, 2 duration of the session, 3 duration of its meetings (with its own warning); true when changed.
    std::function<bool(int32_t quoi)> ModifierSessionRencontre;
};
VOK_CROCHETS(TCrochetsEditionRencontres, MettreAJourRencontresSession, ToutSelectionnerRencontres,
             AjouterClasseSession, CreerRencontre, ModifierPeriodeSessionRencontre, ModifierMatiereRencontres,
             ModifierDureeRencontres, ModifierPrioriteRencontres, SupprimerSessionRencontre, SupprimerRencontres,
             AffecterSalleProfesseurs, ModifierSessionRencontre);

// The forecast windows: forecast classes, MEF and the alignments of the preparation.
struct TCrochetsEditionPrevisionnel {
    // Filled by forecast/ui/FicListeClassePrev.
    std::function<void()> ToutSelectionnerClassesPrev, AffecterNiveauClassesPrev, AffecterMEFClassesPrev;
    // Filled by forecast/ui/FicListeMEF.
    std::function<void()> ToutSelectionnerMEF, AffecterEffectifMEF, AffecterNiveauMEF, AffecterEffectifParClasseMEF,
        SupprimerMEF;
    std::function<void()> AlignerServices, AffecterProfesseursServices, SupprimerAlignementsSelection,
        ActualiserAlignements;
    // After its confirmation: the alignments of the chosen level, or of every level; true when done.
    std::function<bool(bool tousNiveaux)> SupprimerAlignementsNiveau;
    // The teachers taken off the selected services, or off every service of the level.
    std::function<void(bool niveau)> EnleverProfesseursAlignement;
    std::function<void(bool tousNiveaux)> CreerCoursAlignement;
    // The alignment window is open.
    std::function<bool()> AlignementOuvert;
    // The alignments sorted as the item's tag says.
    std::function<void(int32_t tri)> TrierAlignements;
};
VOK_CROCHETS(TCrochetsEditionPrevisionnel, ToutSelectionnerClassesPrev, AffecterNiveauClassesPrev,
             AffecterMEFClassesPrev, ToutSelectionnerMEF, AffecterEffectifMEF, AffecterNiveauMEF,
             AffecterEffectifParClasseMEF, SupprimerMEF, AlignerServices, AffecterProfesseursServices,
             SupprimerAlignementsSelection, ActualiserAlignements, SupprimerAlignementsNiveau,
             EnleverProfesseursAlignement, CreerCoursAlignement, AlignementOuvert, TrierAlignements);

// What the Edit menu's commands reach of the units that own their operations.
struct CrochetsCommandesEdition {
    TCrochetsEditionRessources Ressources;
    TCrochetsEditionCours Cours;
    // Each member waits for the unit that fills it.
    TCrochetsEditionRencontres Rencontres;
    // Each member waits for the window that fills it.
    TCrochetsEditionPrevisionnel Previsionnel;
};
VOK_CROCHETS(CrochetsCommandesEdition, Ressources, Cours, Rencontres, Previsionnel);
CrochetsCommandesEdition& CrochetsDesCommandesEdition();

// ---- handlers that are more than a call (the others are entered by InscrireCommandesEdition) ----
void CmdToutSelectionnerClick(TQxMenuItem* element);
void CmdToutSelectionnerPRVClick();
void CmdSupprimerSelectionPRVClick();
void CmdAffecterFamilleClick(TQxMenuItem* element);
void CmdPersonnalisationDesListesClick(TQxMenuItem* element);
// Deferred while an entry is open.
void CmdNouveauCoursClick(TQxMenuItem* element);
void CmdPermuterGroupesClick(TQxMenuItem* element);
void CmdTransformerCoursClick(TQxMenuItem* element);

// The list context of the column table for a display genre; -1 for a genre without one.
int32_t ContexteColonnesDeGenre(uint8_t genre);

// Enters the Edit and Extract menus' commands in the command table (part of the interface's start-up).
void InscrireCommandesEdition();
