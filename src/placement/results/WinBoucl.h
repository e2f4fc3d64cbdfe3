#pragma once

// The criteria of the multi-calculation: for each placement weight 1 to 9 the values it tries (from a
// minimum by a step up to a maximum) and the value of the combination being computed, written into
// the weight of the base that was current when the criterion was set.

#include <array>
#include <cstdint>
#include <string>

struct TContextePlacement;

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

// The criteria's table as a context holds it (its Fenetres.CriteresMultiCalcul, passed from one base's context
// to the next with the windows' state).
struct TCriteresMultiCalcul {
    // Criterion k (1 to 9) at index k - 1.
    std::array<TCritereMultiCalcul, NombreCriteresMultiCalcul> Criteres;
    // The multi-calculation window changed the criteria or a setting of the base since it was shown
    // (cleared when it is shown); the quit command then marks the base modified.
    bool ParametresModifies = false;
    // A start or end of the criteria was entered while the window's changes stood: the calculation then
    // leaves the odd-courses weight as the user set it. Cleared when a base is opened.
    bool CriteresChanges = false;
};
// The context's table, made empty on its first use; a context that holds none reads an empty one.
TCriteresMultiCalcul& CriteresMultiCalcul(TContextePlacement& contexte);
const TCriteresMultiCalcul& CriteresMultiCalcul(const TContextePlacement& contexte);
TCritereMultiCalcul& CritereMultiCalcul(TContextePlacement& contexte, int32_t critere);
const TCritereMultiCalcul& CritereMultiCalcul(const TContextePlacement& contexte, int32_t critere);

// Every entry emptied, then the labels from their keys.
void ChargerLibellesCriteres(TContextePlacement& contexte);
// Weights, bounds, steps and signs of the standard table; labels and values stay.
void ReglerCriteresStandard(TContextePlacement& contexte);
// Every criterion at its standard range: criterion 1 from d to 300 by 50, criterion 2 from -d to 600 by
// 50, criteria 3, 8 and 9 from -d to -d and 5, 6 and 7 from d to d (criterion 4 and the other steps not
// compared), d the criterion's standard weight.
bool CriteresStandard(const TContextePlacement& contexte);
// The placements a run of the table makes.
uint64_t NombreCombinaisonsMultiCalcul(const TContextePlacement& contexte);

// A base opened: unless a series runs, every criterion's current value goes back to 0; the criteria no
// longer count as changed for the calculation. The hook of the base's opening: the open base's context's.
void RemettreMultiCalculALOuverture();

// The start-up step, in the context given: labels and standard table, the run (its Calcul.MultiCalcul) and the
// changes off.
void InitialiserMultiCalcul(TContextePlacement& contexte);
// The start-up of the multi-calculation, after the placement's (InscrirePlacement): its criteria and results
// put back, the odd-courses weight of the automatic placement reaching criterion 9, and its criteria put back
// when a base opens.
void InscrireMultiCalcul();
