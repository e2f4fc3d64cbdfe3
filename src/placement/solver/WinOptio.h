#pragma once

// The weights and preferences every placement reads: the eleven criteria of the base settings with
// their descriptors (what the criteria grid shows and how it edits them), their defaults and the
// checks made after a base is read, and the writes of the placement preferences panel (grouping around
// mid-day, fortnight courses, hour maxima over weeks A and B, mid-day ranges counted as gaps).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TContextePlacement;
struct TypeInfosBase;

// The weights of a base as the placement was designed around them. A new base keeps weight 4 at 0 (its
// check box "Laisser les trous" off): -200 is only the value that box writes.
constexpr std::array<int32_t, 11> PoidsCriteresParDefaut = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
constexpr int32_t PoidsTrousDemiHeure = -200;       // weight 4 when its box is checked
constexpr int32_t PoidsRegrouperMemePlage = -30;    // weight 10 when its box is checked
constexpr int32_t IndexTrousDemiHeure = 4;
constexpr int32_t IndexCoursImpairs = 9;
constexpr int32_t IndexRegrouperMemePlage = 10;

// How the criteria grid shows one weight.
struct DescripteurCritere {
    bool Visible = false;
    std::string CleLibelle; // empty: no label
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    bool Negatif = false; // the grid shows and edits minus the weight
    int32_t Defaut = 0;
};
// Filled by InitialiserDescripteurs, from the current base (the counting unit and its courses).
const std::array<DescripteurCritere, 11>& DescripteursCriteres();
void InitialiserDescripteurs();
// Weight 9: its default from the courses of the base, shown only when the counting unit has more
// than one place.
void ReglerCritereCoursImpairParDefaut();
// The counting unit of the current base is the hour (else a sequence).
bool UniteDecompteEnHeures();

// The factor by which the subject hour-maximum constraint multiplies weight 8.
// The default weights (weight 4 at 0) and the factor back to 50.
void InitialiserCriteres(TypeInfosBase& infos, TContextePlacement& contexte);
// After a base's settings are read: a negative weight 4 reads -200, a negative weight 10 -30, and the
// odd-courses weight follows the base's courses while it is 0 or -70.
void CorrigerCriteres(TypeInfosBase& infos);

// Every visible weight equals its descriptor's default.
bool CriteresParDefaut();
// Weight 10 at -30, weight 4 at 0, no placement option, grouping around mid-day, both gap bytes at 1.
bool PreferencesParDefaut();

// The state of the preference panel's check boxes and radio buttons.
struct TChoixPreferencesPlacement {
    bool RegrouperMiJournee = true;           // else as early as possible in the day
    bool RegrouperMemePlage = false;          // fortnight courses on the same range (weight 10)
    bool RepartirMemeMatiere = false;         // fortnight courses of a subject over both weeks (bit 0)
    bool LaisserTrousDemiHeure = false;       // weight 4
    bool MaxHorairesMatiereParSemaine = false; // bit 1, else the average over weeks A and B
    bool MaxHorairesRessourceParSemaine = false; // bits 2 and 3
    bool PlagesCommeTrousClasses = false;     // checked: mid-day ranges do not count as gaps
    bool PlagesCommeTrousProfesseurs = false;
    bool operator==(const TChoixPreferencesPlacement&) const = default;
};
// What the panel shows for the current base.
TChoixPreferencesPlacement LireChoixPreferences();
// A check box or radio button changed: the settings written, the base marked modified and the
// placement statistics computed again.
void AppliquerChoixPreferences(TContextePlacement& contexte, const TChoixPreferencesPlacement& choix);
// "Valeurs par défaut" of either part.
void ReinitialiserPreferences(TContextePlacement& contexte);
void ReinitialiserCriteres();

// The weight as the grid shows it (negated when the descriptor says so), and the range text after its
// label.
int32_t PoidsAffiche(int32_t index);
std::string TexteBornesCritere(int32_t index);
// A weight entered in the grid: the trimmed text read as an integer (negated as the descriptor says);
// any other text leaves the weight. Confirming weight 9 marks it chosen by hand in every case. The base
// is marked modified. True when the weight took the value.
bool SaisirPoidsCritere(TContextePlacement& contexte, int32_t index, std::string_view texte);

// Installs the correction of the criteria in the reading of the settings and sets the factor.
void InscrireOptionsPlacement();
