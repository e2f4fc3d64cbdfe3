/*
 * Connects the grid's course swap to the temporary places of the absences through two hooks, which
 * must be registered before a swap uses them.
 */
#include "absences/ui/CoursTemporairesGrille.h"

#include "absences/CoursTemporaires.h"
#include "framework/base/Crochets.h"
#include "grid/WinPermutationCours.h"

void InscrireCoursTemporairesGrille()
{
    VOK_UNITE_INSCRITE();
    CrochetsPermutationCours& permutation = CrochetsDeLaPermutationCours();
    // The hook receives the place before the state, while ModifierPlaceTemporairement takes the
    // state first.
    permutation.DeplacerCoursTemporairement = [](uint32_t place, uint8_t etat, uint8_t periode) {
        ModifierPlaceTemporairement(etat, place, periode);
    };
    permutation.RestaurerCours = [] { RestaurerPlace(); };
}
