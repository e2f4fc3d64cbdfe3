#pragma once

// The criteria of the multi-calculation: for each placement weight 1 to 9 the values it tries (from a
// minimum by a step up to a maximum) and the value of the combination being computed, written into
// the weight of the base that was current when the criterion was set.

#include <array>
#include <cstdint>
#include <string>

struct TCritereMultiCalcul {
    std::string Libelle;     // at most 255 characters
    int32_t* Poids = nullptr; // the weight in the settings of the base
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    int32_t Pas = 0;
    int32_t Valeur = 0;
    bool Negatif = false; // the weight takes minus the value

    void Appliquer() const
    {
        if (Poids)
            *Poids = Negatif ? -Valeur : Valeur;
    }
    // Minimum, Minimum + Pas, ... while not above Maximum (the minimum once for a step that is not
    // positive).
    uint32_t NombreValeurs() const;
};

constexpr int32_t NombreCriteresMultiCalcul = 9;
// Criterion k (1 to 9) at index k - 1.
std::array<TCritereMultiCalcul, NombreCriteresMultiCalcul>& CriteresMultiCalcul();
TCritereMultiCalcul& CritereMultiCalcul(int32_t critere);

// Every entry emptied, then the labels from their keys.
void ChargerLibellesCriteres();
// Weights, bounds, steps and signs of the standard table; labels and values stay.
void ReglerCriteresStandard();
// Every criterion at its standard range: criterion 1 from d to 300 by 50, criterion 2 from -d to 600 by
// 50, criteria 3, 8 and 9 from -d to -d and 5, 6 and 7 from d to d (criterion 4 and the other steps not
// compared), d the criterion's standard weight.
bool CriteresStandard();
// The placements a run of the table makes.
uint64_t NombreCombinaisonsMultiCalcul();

// The multi-calculation window changed the criteria or a setting of the base since it was shown (cleared
// when it is shown); the quit command then marks the base modified.
bool& ParametresModifiesParMultiCalcul();

// A start or end of the criteria was entered while the window's changes stood: the calculation then
// leaves the odd-courses weight as the user set it. Cleared when a base is opened.
bool& CriteresMultiCalculChanges();

// A base opened: unless a series runs, every criterion's current value goes back to 0; the criteria no
// longer count as changed for the calculation.
void RemettreMultiCalculALOuverture();

// The start-up step: labels and standard table, the run (ContextePlacement().Calcul.MultiCalcul) and the change off.
void InitialiserMultiCalcul();
// The start-up of the multi-calculation, after the placement's (InscrirePlacement): its criteria and results
// put back, the odd-courses weight of the automatic placement reaching criterion 9, and its criteria put back
// when a base opens.
void InscrireMultiCalcul();
