#pragma once

// The rows of the shared selection window: one in-memory record per candidate of the current choice,
// with its flags (shown, choosable, ticked), its sort keys and its calendar. The window's list shows
// the shown rows in the table's order, grouped by calendar when the base has two; callers map a list
// row to its record and back. The builders fill the table for each kind of choice.

#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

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
};

// Whether a resource with that many occurrences may be chosen here: only teachers and rooms of several
// occurrences are refused, and only in the councils, the planning, the repartition or the alignment.
bool RessourceUtilisable(uint8_t genre, uint32_t occurrences, const ContexteSelection& contexte);

// ---- Builders

// One row per resource of the kind's genre (the one without name only with AvecLigneAucun), skipping the
// unusable ones and, with UniquementExtraits, those not extracted.
void ConstruireLignesRessources(const ContexteSelection& contexte);
// One row per subject in label order (the one without name only with AvecLigneAucun), the extracted ones
// only with UniquementExtraits of kind 1.
void ConstruireLignesMatieres(const ContexteSelection& contexte);
// The current class row shows or hides its partitions (and, hidden, their parts); a partition row its
// parts.
void DeplierLigneCourante();

// ---- Typed search: the list row to select

// Subjects by label (30 characters); resources of a genre by name (30, 16 or 15 characters). Nothing at or
// after the text: the last shown row.
int32_t RechercherMatiere(std::string_view texte);
int32_t RechercherRessource(uint8_t genre, std::string_view texte);
