#pragma once

// The rows of the shared selection window: one in-memory record per candidate of the current choice,
// with its flags (shown, choosable, ticked), its sort keys and its calendar. The window's list shows
// the shown rows in the table's order, grouped by calendar when the base has two; callers map a list
// row to its record and back. The builders fill the table for each kind of choice.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One candidate. In memory only: the layout is ours.
struct LigneSelection {
    uint8_t SelectionnableInitial;
    uint8_t Selectionnable; // reset from SelectionnableInitial before every exclusion pass
    uint8_t EstClasse;      // a class row that folds or unfolds its partitions
    uint8_t Marque;         // ticked
    uint8_t AvecSousLignes; // partition rows were added under this class row
    uint8_t Affichee;
    uint8_t EstPartition;
    uint8_t Genre; // resource genre of Article; 0 for subjects, weightings, modalities
    uint32_t Article;
    uint32_t Valeur;  // subjects: the MEF rank; teachers: their services in minutes
    uint32_t Valeur2; // teachers: their due service in minutes
    uint8_t Conformite;
    int32_t Capacite;
    int32_t Tri1;
    int32_t Tri2;
    int32_t Tri3;
    uint32_t CouleurTexte;
    uint64_t Diagnostics;
    uint32_t Calendrier; // rank of the resource's calendar; 0 for the row standing for none
    uint8_t Compatible;
    int32_t Disponible;
    int32_t Besoin;
};

namespace IndexLignesSelection {
// 1 the list's order (shown rows first); 2 an item's row; 3 sort keys; 4 ticks; 5 the grouped order.
constexpr int32_t Liste = 1, Article = 2, Tri = 3, Marque = 4, ListeGroupee = 5;
} // namespace IndexLignesSelection

// The table, null before the first preparation. Its work record is the current row.
LigneSelection* TableLignesSelection();
// Created again, empty (the previous one freed).
void CreerTableLignesSelection();
void DetruireTableLignesSelection();
// A row with the flags all 0 and Besoin, Disponible 1, ready to fill and add.
LigneSelection& NouvelleLigneSelection();
// Adds the work record; false when index 1 refuses it (the same keys twice).
bool AjouterLigneSelection();

// How the list shows the table: grouped by calendar or not, with a first row standing for none, and the
// grouping's mode and header rows as CalculerGroupes sets them.
struct GroupementSelection {
    bool Groupee = false;
    bool AvecLigneAucun = false;
    uint8_t Mode = 0;
    int32_t Separateurs = 0;
};
GroupementSelection& GroupementLignesSelection();

// The calendar rank of a resource's row: a class's (a part's class's); 1 for the other genres.
uint32_t RangCalendrierDeRessource(uint8_t genre, uint32_t ressource);

// The shown rows: all of them when none is hidden; 0 for an empty table.
uint32_t NombreLignesSelection();
// Makes current the row at list row n (from 1); false when there is none.
bool PositionnerSurLigneListe(int32_t n);
// The list row of the current row.
int32_t LigneListeCourante();
uint32_t NombreLignesAfficheesDuCalendrier(uint32_t rang);
// Mode and header rows from the first and last shown rows of the grouped order, the row for none left out.
void CalculerGroupes();
// The routine for every row in the list's order, the row current; the current row is put back between
// calls and at the end. Stops at the first non-zero answer, which is answered.
int32_t ParcourirLignesSelection(const std::function<int32_t()>& routine);
// The row of an item, made current; false when it has none.
bool ChercherLigneSelection(uint8_t genre, uint32_t article, bool partition = false);

// ---- Kinds of choice and their options

// The genre a kind chooses (0 teacher, 1 group, 2 class, 3 part of class, 4 room); 255 for kinds 0, 1, 14
// and 15, which choose no resource.
uint8_t GenreDeTypeSelection(uint8_t type);
constexpr uint8_t NombreTypesSelection = 17;

struct OptionsTypeSelection {
    uint8_t ControleMEF, ControleMEFActif, AvecExtraction, RechercheLibre, ControleSTSWeb, TousSTSWeb,
        ControleModalite, TousModalites, AvecCoEnseignement, CoursCoEnseignement, LibreTotalement,
        UniquementExtraits, AvecAffectation, AvecPeriodeRemplacant, AvecCorrespondance, AffecterTout,
        AffecterSelection, AffecterSelectionActif;
    // The MEF check box ticked: only the conforming rows are kept.
    uint8_t CocheMEF;
};
std::array<OptionsTypeSelection, NombreTypesSelection>& TableOptionsSelection();
// The seventeen records zeroed, then the defaults of each kind.
void InitialiserOptionsSelection();

// Where the choice is asked from, as the window reads it of the shell.
struct ContexteSelection {
    uint8_t Type = 0;
    bool AvecLigneAucun = false;
    bool PourCours = false;
    // Workgroup number (7 the class councils, 8 the meetings); 0 none.
    int32_t GroupeDeTravail = 0;
    // The planning display of the grid, the repartition tab ("VOK", "REPAR"), the teachers' alignment display
    // ("PREP", "ALIGN", "PROF").
    bool PlanningCourant = false;
    bool OngletRepartition = false;
    bool AlignementProfesseurs = false;
    // The course context of the course windows (0 the selected courses, 1 and 4 a course being created, 3 an
    // extraction window open).
    int32_t ContexteCours = 0;
    // The genre of the current display (1 subjects, 2 teachers, 3 classes, 4 students, 5 groups, 6 rooms, 7
    // courses, 11 a meetings display); 0 none.
    uint8_t GenreAffichage = 0;
    // Subjects: the current display lists every subject whatever its genre (the subjects' planning, the
    // classes' alignment).
    bool ToutesLesMatieres = false;
    // Kind 7: the group edited in the current list display.
    uint32_t GroupeEdite = 0;
    // The planning display: the classes (2) and parts (3) it already shows.
    std::vector<std::pair<uint8_t, uint32_t>> RessourcesDuPlanning;
    // Kind 5: the current student of the students' display.
    uint32_t Eleve = 0;
    // The meetings workgroup: the students' tab ("RENC", "PARELE") is current, with its selected students.
    bool OngletElevesRencontres = false;
    std::vector<uint32_t> ElevesSelectionnes;
    // Kind 11: the classes already matched (sorted), and only the classes without a GEP division.
    std::vector<uint32_t> ClassesAppariees;
    bool SansCorrespondance = false;
    // Kinds 12 and 13: the current pole of the poles' planning; 0 none.
    uint32_t Pole = 0;
    // The course mode: the courses concerned (the selected ones in course context 0, the course being created
    // or extracted in 1, 3 and 4), the resources already chosen for them in contexts 1, 3 and 4, and in context
    // 1 the creation window's current room.
    std::vector<uint32_t> CoursContexte;
    std::vector<std::pair<uint8_t, uint32_t>> RessourcesContexte;
    uint32_t SalleCreation = 0;
    // The course windows let the undesignated teacher be chosen.
    bool NonDesignePermis = false;
    // The resource of the current timetable display (genre 255: none).
    uint8_t GenreGrille = 255;
    uint32_t RessourceGrille = 0;
};

// What the rows need of units built later; each member may be empty until its unit lands.
struct CrochetsLignesSelection {
    // The course mode: the context kept for the evaluations before every build, and the rows of kinds 2 to 6.
    std::function<void(const ContexteSelection& contexte)> PreparerChoixCours;
    std::function<void(const ContexteSelection& contexte)> ConstruireLignesCours;
    // Kind 7 and the planning's classes: whether a resource may take the courses of the context, with the
    // diagnostic kinds it would break. Empty: every resource may.
    std::function<bool(uint8_t genre, uint32_t ressource, uint64_t& diagnostics)> EstRessourceEligible;
    // Kind 14: each weighting in its order, with whether it conforms to STS-Web; its label.
    std::function<void(const std::function<void(uint32_t ponderation, bool conforme)>&)> ParcourirPonderations;
    std::function<std::string(uint32_t ponderation)> LibellePonderation;
    // Whether the weightings are checked against STS-Web.
    std::function<bool()> ControleSTSWeb;
    // Kind 15: each modality in its order, with whether it conforms to co-teaching; its label.
    std::function<void(const std::function<void(uint32_t modalite, bool conforme)>&)> ParcourirModalites;
    std::function<std::string(uint32_t modalite)> LibelleModalite;
    // Subjects in a course creation: the ranks (bits 0 to 5) under which the subject's GEP subjects appear in
    // the base's GEP relations; -1 when those relations are not loaded.
    std::function<int32_t(uint32_t matiere)> RangsMEFMatiere;
    // The class councils: the classes of the courses of the current session, and whether the session lists
    // every class as an ordinary resource.
    std::function<void(std::vector<uint32_t>& classes)> ClassesSessionConseil;
    std::function<bool()> SessionConseilToutesClasses;
    // The meetings: whether the teacher already meets the student in the current session (a teacher who meets
    // every selected student is left out of the list); whether the current class belongs to it.
    std::function<bool(uint32_t professeur, uint32_t eleve)> RencontrePossible;
    std::function<bool()> ClasseDansSessionRencontre;
    // The forecast services of a teacher (counted or not, minutes), those linked to a service, and the
    // teacher's due service in minutes.
    std::function<void(uint32_t professeur, const std::function<void(uint32_t service, bool compte, uint32_t minutes)>&)>
        ParcourirServicesProfesseur;
    std::function<void(uint32_t service, const std::function<void(uint32_t lie)>&)> ParcourirServicesLies;
    std::function<uint32_t(uint32_t professeur)> ServiceDuProfesseur;
};
VOK_CROCHETS(CrochetsLignesSelection, PreparerChoixCours, ConstruireLignesCours, EstRessourceEligible, ParcourirPonderations, LibellePonderation,
             ControleSTSWeb, ParcourirModalites, LibelleModalite, RangsMEFMatiere,
             ClassesSessionConseil, SessionConseilToutesClasses, RencontrePossible, ClasseDansSessionRencontre,
             ParcourirServicesProfesseur, ParcourirServicesLies, ServiceDuProfesseur);
CrochetsLignesSelection& CrochetsDesLignesSelection();

// Whether a resource with that many occurrences may be chosen here: only teachers and rooms of several
// occurrences are refused, and only in the councils, the planning, the repartition or the alignment.
bool RessourceUtilisable(uint8_t genre, uint32_t occurrences, const ContexteSelection& contexte);

// ---- Builders

// The rows of the kind, as the window's preparation asks: the dispatch between the builders below.
void ConstruireLignesSelection(const ContexteSelection& contexte);
// Kind 14 and 15: the weightings and modalities, the conforming ones ticked, the others shown only with
// TousSTSWeb or TousModalites.
void ConstruireLignesPonderations(const ContexteSelection& contexte);
void ConstruireLignesModalites(const ContexteSelection& contexte);
// The ticks' check boxes of kinds 14 and 15: the rows that do not conform shown or hidden.
void AfficherLignesNonConformes(bool toutes);
// Kind 7: the classes and parts that can join the edited group, with their partitions folded under them.
void ConstruireLignesComposantes(const ContexteSelection& contexte);
// The classes of the planning display: those not yet shown choosable, with their partitions' free parts.
void ConstruireLignesClassesPlanning(const ContexteSelection& contexte);
// The class councils: the teachers with courses; the classes outside the current session.
void ConstruireLignesProfesseursConseil(const ContexteSelection& contexte);
void ConstruireLignesClassesConseil(const ContexteSelection& contexte);
// The meetings: the teachers that one of the selected students may not meet.
void ConstruireLignesProfesseursRencontres(const ContexteSelection& contexte);
// Kind 5 in the students' display: the partitions and parts of the student's class, the student's ticked.
void ConstruireLignesPartiesEleve(const ContexteSelection& contexte);
// Kind 11: the classes of the base to match a GEP class.
void ConstruireLignesCorrespondanceGEP(const ContexteSelection& contexte);
// Kinds 12 and 13: every teacher, those of the pole (13) or its coordinator (12) marked.
void ConstruireLignesPole(const ContexteSelection& contexte);

// One row per resource of the kind's genre (the one without name only with AvecLigneAucun), skipping the
// unusable ones and, with UniquementExtraits, those not extracted.
void ConstruireLignesRessources(const ContexteSelection& contexte);
// One row per subject in label order (the one without name only with AvecLigneAucun), the extracted ones
// only with UniquementExtraits of kind 1.
void ConstruireLignesMatieres(const ContexteSelection& contexte);
// The marked resources: positions in their genre's name index, sorted.
TListeCardinaux& RessourcesMarquees();
// The marks of the student's parts: every part row choosable again, then the parts that cannot go with a
// ticked one made unchoosable.
void CalculerExclusionsParties();
// The tick of the current part row flipped, when it is choosable; the exclusions computed again.
void BasculerMarquePartieCourante();
// For the teacher of the current row: Valeur the minutes of its counted forecast services (linked services
// once), Valeur2 its due service; the row written back.
void CalculerServiceProfesseur();

// A grouped list's header rows (list rows from 1).
bool EstLigneEnTete(int32_t n);
// Of the selected list rows (ascending), those a grouped choice keeps: no header, no row whose calendar does not
// suit (the row for none excepted), and, of two or more, only the first one's calendar. Course context 3 keeps
// every calendar.
std::vector<uint32_t> DeselectionnerLignesIncompatibles(const std::vector<uint32_t>& selection, int32_t contexteCours);

// The current class row shows or hides its partitions (and, hidden, their parts); a partition row its
// parts.
void DeplierLigneCourante();

// ---- Typed search: the list row to select

// Subjects by label (30 characters); resources of a genre by name (30, 16 or 15 characters). Nothing at or
// after the text: the last shown row.
int32_t RechercherMatiere(std::string_view texte);
int32_t RechercherRessource(uint8_t genre, std::string_view texte);
// Kinds 14 and 15: the first shown row whose label is at or after the text, case and accents aside; the last
// shown row when none is.
int32_t RechercherPonderation(std::string_view texte);
int32_t RechercherModalite(std::string_view texte);
