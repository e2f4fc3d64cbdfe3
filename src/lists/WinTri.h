#pragma once

// The shared sort state of every list (which column each list is sorted on, on screen and in print), kept
// in the user's preferences file, and the sort routines: the keys of subjects and students are computed
// here column by column, those of courses asked of the course list's row model, and stored (in the subject
// and course records, in the student rows);
// the contents of the other lists (teachers, classes, groups, rooms, guardians, departments) get their
// column from here through the table of sorters they fill, and compute their own row keys.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TBinaryFormatterWithSize;

// A course key that stands for a missing value: it sorts after every real one.
constexpr int32_t CleTriManquante = 2147483647;

struct TEtatTriListes {
    // Stored, in this order (column indexes of their kind's name table).
    uint8_t TriMatieres = 3;
    uint8_t TriMatieresImpression = 3;
    uint8_t TriProfesseurs = 2;
    uint8_t TriProfesseursImpression = 2;
    uint8_t TriGroupes = 1;
    uint8_t TriGroupesImpression = 1;
    uint8_t TriClasses = 1;
    uint8_t TriClassesImpression = 1;
    uint8_t TriSalles = 1;
    uint8_t TriSallesImpression = 1;
    uint8_t TriCours1 = 7;
    uint8_t TriCours2 = 11;
    uint8_t TriCoursImpression1 = 1;
    uint8_t TriCoursImpression2 = 11;
    uint8_t TriMEFReserve = 1;
    uint8_t TriMEF = 1;
    uint8_t TriMEFImpression = 1;
    uint8_t TriEleves1 = 1;
    uint8_t TriEleves2 = 2;
    uint8_t TriElevesImpression1 = 1;
    uint8_t TriElevesImpression2 = 2;
    uint8_t TriElevesSimple = 1;
    uint8_t TriResponsables1 = 2;
    uint8_t TriResponsables2 = 3;
    uint8_t TriResponsablesImpression1 = 2;
    uint8_t TriResponsablesImpression2 = 3;
    // Not stored.
    uint8_t TriPoles = 1;
    uint8_t TriPolesImpression = 1;
    uint8_t TriMatieresCourant = 3; // the subject column whose keys the subject records hold now
    uint8_t ListeATrier = 0;        // 0 the screen list of a resource, 1 its printed list
    // Pending re-sorts: a flag per resource; courses and students a byte of 2 (primary) and 4 (secondary).
    bool TriProfesseursEnAttente = false;
    bool TriClassesEnAttente = false;
    bool TriGroupesEnAttente = false;
    bool TriSallesEnAttente = false;
    bool TriMatieresEnAttente = false;
    bool TriMEFEnAttente = false;
    bool TriPolesEnAttente = false;
    bool TriResponsablesEnAttente = false;
    uint8_t TriCoursEnAttente = 0;
    uint8_t TriElevesEnAttente = 0;
    // The course list's keys taken in reverse order (a second click on a column's title), 2 primary, 4 secondary;
    // not stored: a new column of a key takes it in order again.
    uint8_t TriCoursInverse = 0;
};
TEtatTriListes& EtatTriListes();

// A stored value, its maximum (the last index of its name table) and its default.
struct TValeurTriStockee {
    uint8_t TEtatTriListes::*Valeur;
    uint8_t Maximum;
    uint8_t Defaut;
};
// The 26 stored values in their order in the file.
const std::vector<TValeurTriStockee>& ValeursTriStockees();

// The contents of the lists that compute their own row keys: each takes the list (0 screen, 1 print)
// and its sort column(s), stores them and recomputes its row keys; false when that content does not exist
// (no base, or a list never built).
struct CrochetsTrisContenus {
    std::function<bool(uint8_t liste, uint8_t colonne)> Professeurs;
    std::function<bool(uint8_t liste, uint8_t colonne)> Classes;
    std::function<bool(uint8_t liste, uint8_t colonne)> Groupes;
    std::function<bool(uint8_t liste, uint8_t colonne)> Salles;
    std::function<bool(uint8_t liste, uint8_t colonne1, uint8_t colonne2)> Responsables;
    std::function<bool(uint8_t liste, uint8_t colonne)> Poles;
    VOK_PAR_INTERFACE(Poles, "lists/ui/WinAffPoleDisciplinaire", "le contenu de la liste des pôles disciplinaires");
};
VOK_CROCHETS(CrochetsTrisContenus, Professeurs, Classes, Groupes, Salles, Responsables, Poles);
CrochetsTrisContenus& CrochetsDesTrisContenus();

// What the sorts ask of the list windows and of the student texts; unset members do nothing (a text
// gives the missing key).
struct CrochetsTriListes {
    // The list window of a display genre (1 subjects, 2 teachers, 3 classes, 4 students, 5 groups, 6 rooms,
    // 17 guardians), when open, selects again the genre's current selection: its rows moved.
    std::function<void(uint8_t genreAffichage)> Reselectionner;
    VOK_PAR_INTERFACE(Reselectionner, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes");
    // The list window of a display genre refreshed (its Actualiser).
    std::function<void(uint8_t genreAffichage)> ActualiserListe;
    VOK_PAR_INTERFACE(ActualiserListe, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes");
    // The resource genre (0 teacher, 1 group, 2 class, 4 room) of the current list; 255 for none.
    std::function<uint8_t()> GenreListeCourant;
    VOK_PAR_INTERFACE(GenreListeCourant, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes");
    // The displays refreshed after a sort, told whether the current display shows courses.
    std::function<void()> ActualiserAffichages;
    VOK_PAR_INTERFACE(ActualiserAffichages, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes");
    // The course selection kept across a re-sort of the courses.
    std::function<void()> SauverSelectionCours;
    VOK_PAR_INTERFACE(SauverSelectionCours, "courses/ui/FicheListeCours", "la liste des cours");
    std::function<void()> RestaurerSelectionCours;
    VOK_PAR_INTERFACE(RestaurerSelectionCours, "courses/ui/FicheListeCours", "la liste des cours");
    // The text of a student column (class, MEF, options, groups, family, marks, regimes) of the current
    // student.
    std::function<std::string(uint8_t colonne)> TexteEleve;
    // The STS-Web export state of the current course.
    std::function<uint8_t()> EtatExportSTSCoursCourant;
    // The group to generate of the current course (its record in its table's index 6), 0 for none.
    std::function<uint32_t()> PositionGroupeAGenerer;
    // The sort value of a course (record number) on a course column (its index in the course names), from
    // the course list's row model; 0 while unset.
    std::function<int32_t(uint32_t cours, uint8_t colonne)> CleCours;
};
VOK_CROCHETS(CrochetsTriListes, Reselectionner, ActualiserListe, GenreListeCourant, ActualiserAffichages,
             SauverSelectionCours, RestaurerSelectionCours, TexteEleve, EtatExportSTSCoursCourant,
             PositionGroupeAGenerer, CleCours);
CrochetsTriListes& CrochetsDuTriListes();

// ---- State -----------------------------------------------------------------------------------------------

void ReinitialiserTris();
// One sized block of one byte; a value above the maximum becomes the default.
bool LireValeurTri(TBinaryFormatterWithSize& flux, uint8_t& valeur, uint8_t maximum, uint8_t defaut);
// The 26 values in their order; nil succeeds. Reading stops with false at the first block that fails.
bool LireTris(TBinaryFormatterWithSize* flux);
bool EcrireTris(TBinaryFormatterWithSize* flux);

// ---- Sorting the lists -----------------------------------------------------------------------------------

void TrierListeProfesseurs(uint8_t liste, bool attendre, bool actualiser);
void TrierListeClasses(uint8_t liste, bool attendre, bool actualiser);
void TrierListeGroupes(uint8_t liste, bool attendre, bool actualiser);
void TrierListeSalles(uint8_t liste, bool attendre, bool actualiser);
void TrierListeResponsables(uint8_t liste, bool attendre, bool actualiser);
void TrierListePoles(uint8_t liste, bool attendre);
void TrierListeMatieres(uint8_t liste, bool attendre, bool actualiser);
// Recomputes the subject keys for TriMatieresCourant in label order, the first (placeholder) left alone.
void TrierMatieres();
void TrierListeCours(uint8_t& enAttente, uint8_t primaire, uint8_t secondaire, bool actualiser, bool garderSelection,
                     bool attendre);
// The sort values of the current course (2 primary, 4 secondary), its sons given the father's.
void MettreAJourClesDeTriCours(int32_t drapeaux);
// The keys (2, 4) of the course list whose screen sort column is that column index.
int32_t ClesDeTriSurColonne(int32_t colonne);
// After a data change: the teacher list re-sorted when the planning shows teachers and its column is one
// of the occupation columns (8, 10 to 14), the class list likewise (14, 16 to 20); true when one was.
bool TrierListesApresMiseAJour(uint8_t genrePlanning);

// ---- Keys --------------------------------------------------------------------------------------------------

int32_t CleDeTriCours(std::string_view colonne);
int32_t CleDeTriMatiere();
std::string CleDeTriEleve(std::string_view colonne);
std::string CleDeTriEleveRencontre();
// The class of frequency of the current course (1 to 6).
int32_t ClasseFrequenceCours();

// The rows of a student list content: its row table and how a row gives its student and its two keys.
struct TContenuEleves {
    void* Table = nullptr;
    std::function<uint32_t(void* ligne)> Eleve;
    std::function<void(void* ligne, const std::string& cle1, bool primaire)> FixerCle;
};
// The screen student list content, given by its unit while it exists.
extern TContenuEleves* ContenuListeEleves;
void TrierListeEleves(uint8_t& enAttente, uint8_t primaire, uint8_t secondaire);
void TrierListeElevesDonnee(const TContenuEleves& contenu, uint8_t& enAttente, uint8_t primaire, uint8_t secondaire);

// The sort state's block of the preferences file and the hooks of the course units and of the merge.
void InscrireTris();
