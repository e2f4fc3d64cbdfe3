#pragma once

// The placement states of the selected courses (locked at the same place, locked as always placed, placed,
// unplaced), their variability, and their deletion with everything that hangs on them; the removal of a
// course from its resources on some weeks. Locks and variability hold on every period of a course: the
// modifiable weeks are lifted to the whole year for these commands.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <vector>

struct ContexteCours;

// The command of the main menu and of the course list's state cell: 0 unplace, 1 lock at the same place,
// 2 lock as always placed, 3 unlock always placed, 4 and 5 the inter-class flag on and off, 6 unlock the same
// place, 7 make fixed, 8 make variable, 9 and 10 unlock (always placed, same place) then unplace.
void ModifierEtatCours(bool depuisSelection, int32_t type, bool demander);

bool VerrouillerCoursMemePlace(bool depuisSelection, bool demander);
bool VerrouillerCoursToujoursPlace(bool depuisSelection, bool demander);
// True when the run took place.
bool DeverrouillerCoursToujoursPlace(bool depuisSelection, bool demander, bool actualiser, bool leverSemaines);
bool DeverrouillerCoursMemePlace(bool depuisSelection, bool demander, bool actualiser, bool leverSemaines);
bool DepositionnerCours(bool depuisSelection, bool demander);
void ModifierVariabiliteCours(bool variable, bool depuisSelection);

// ---- Per-course routines (on the current course; true when it counts as treated) ----
bool VerrouillerMemePlaceCoursCourant();
bool VerrouillerToujoursPlaceCoursCourant(bool seul);
bool DeverrouillerToujoursPlaceCoursCourant();
bool DeverrouillerMemePlaceCoursCourant();
bool DepositionnerCoursCourant();
bool AffecterVariabiliteCoursCourant(bool variable);
// The date of the last change of the current course, written.
void AffecterDateModificationCours(double date);

// ---- Deletion ----
void SupprimerSelectionCours();
// The per-course routine of the deletion: the part of the course on the modifiable weeks deleted; the part
// left outside them stays selected.
bool SupprimerCoursSelectionne();
// The current course deleted with its sons and everything linked to it; false when it is not a teaching
// course or could not be deleted.
bool SupprimerCoursEtDependances();
// The courses locked at the same place and/or always placed taken out of the list, or out of a context.
void RetirerCoursVerrouilles(std::vector<uint32_t>& cours, bool memePlace, bool toujoursPlace);
void RetirerCoursVerrouillesDuContexte(ContexteCours& contexte);
// Removes from the list the courses that cannot be deleted (no week in the active period, blocked on it) and
// appends their report; answers the number removed.
uint32_t FiltrerCoursNonSupprimables(std::vector<uint32_t>& cours, std::string& texte);

// The current course taken off its resources on the weeks: unplaced there, each relation losing those weeks
// (deleted when none is left). Its length is held at 0 meanwhile and given back on every path.
void RetirerRessourcesCoursSurSemaines(const TypeDomaineHebdomadaire& semaines);

// The course model's hooks that this unit answers (a session deleted as the list deletes it).
void InscrireEtatsSuppressionCours();
