#pragma once

// The choice of a resource for courses: the selection window lists only the teachers, groups, classes,
// parts or rooms that can take the courses concerned, each with the constraint kinds it would break, under
// the kinds the user accepts. The evaluation reads each resource's year of occupancy once per preparation
// (kept by resource until the next one), never while the list is painted.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "lists/LignesSelection.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TBinaryFormatterWithSize;

// ---- Accepted constraint kinds (kinds of choice 2 to 7; bit k for diagnostic kind k)

// Free resources only: no reason, the resource's wishes, the establishment's unavailability.
constexpr uint64_t ContraintesLibres = (uint64_t{1} << 0) | (uint64_t{1} << 2) | (uint64_t{1} << 52);
// Indexed by the kind of choice; only 2 to 7 are read.
std::array<uint64_t, NombreTypesSelection>& ContraintesAcceptees();
// Every set back to the free resources only (the start, the preferences' reset).
void InitialiserContraintesAcceptees();
// The kinds the base cannot produce taken out: half-board without half-board, the distant sites without
// sites, the pedagogical weights when their settings add up to 0.
uint64_t AjusterContraintesAuxParametres(uint64_t ensemble);
// The same for the six accepted sets.
void AjusterToutesContraintesAcceptees();
// The kind's default set, trimmed to the base; 0 outside 2 to 7.
uint64_t ContraintesParDefaut(uint8_t type);
// The preferences' block: six pairs of 32-bit words (low, high), kinds 2 to 7, 48 bytes in a sized block.
bool LireContraintesAcceptees(TBinaryFormatterWithSize& flux);
bool EcrireContraintesAcceptees(TBinaryFormatterWithSize& flux);

// One line of the constraint panel: its check box (tag, the diagnostic kind it stands for), caption key,
// the kinds it gathers and its legend (a colour function or a picture).
struct LigneContrainte {
    const char* CaseACocher;
    const char* Cle;
    uint8_t Tag;
    uint64_t Types;
    // 0 green, 1 red, 2 orange; 3 the picture Image.
    uint8_t Legende;
    const char* Image;
};
// The eleven lines in their order; the first three always shown.
const std::vector<LigneContrainte>& LignesContraintes();
// The tag of the optional-unavailability box: 30 teachers, 29 groups, classes and parts, 31 rooms.
uint8_t TagIndisponibiliteSouple(uint8_t type);
// The lines shown for the kind (indexes into LignesContraintes): the first three, then those whose kinds
// the trimmed default set holds; the kinds of a line not shown leave the accepted set.
std::vector<size_t> DisposerLignesContraintes(uint8_t type);
// The box of a line ticked for the kind's accepted set (the subject line: any of 14 to 19).
bool LigneContrainteCochee(uint8_t type, const LigneContrainte& ligne);
// Whether the kind's set is the free one (or lacks one of its three kinds): the filter is then off.
bool SansContraintes(uint8_t type);
// The radio buttons and boxes: free only; the trimmed default; a box ticked or unticked (for groups,
// classes, parts and components a subject kind moves them all).
void ChoisirSansContraintes(uint8_t type);
void ChoisirAvecContraintes(uint8_t type);
void BasculerContrainte(uint8_t type, uint8_t tag, bool coche);

// ---- The evaluation

// What the choice needs of units built later; each member may be empty until its unit lands.
struct CrochetsChoixRessourcesCours {
    // Whether the school manages MEF and the base holds MEF relations (the class-MEF relation table, or for a
    // base built from GEP its MEF data).
    std::function<bool()> MEFDisponibles;
    // Whether the class has a MEF; the MEF subjects of a subject; whether one of them is taught in the
    // class's MEF (1 conforming, 2 not, 0 not checked: a GEP class without division).
    std::function<bool(uint32_t classe)> ClasseAvecMEF;
    std::function<void(uint32_t matiere, std::vector<uint32_t>& matieresMEF)> MatieresMEF;
    std::function<uint8_t(uint32_t classe, const std::vector<uint32_t>& matieresMEF)> ConformiteMEF;
};
VOK_CROCHETS(CrochetsChoixRessourcesCours, MEFDisponibles, ClasseAvecMEF, MatieresMEF, ConformiteMEF);
CrochetsChoixRessourcesCours& CrochetsDuChoixRessourcesCours();

// The context of the next evaluations kept, and the occupancies read before emptied.
void PreparerChoixRessourcesCours(const ContexteSelection& contexte);
// The occupancies read since the last preparation (one per resource).
size_t NombreOccupationsLues();

// The courses the context concerns: the course being created or extracted (contexts 1, 3, 4), else the
// selected ones; kind 7 the courses of the edited group.
std::vector<uint32_t> CoursDuContexte(const ContexteSelection& contexte);
// The weeks in which the resource can take the selected courses; false when it cannot.
bool SemainesUtilisables(const ContexteSelection& contexte, uint8_t genre, uint32_t ressource,
                         TypeDomaineHebdomadaire& semaines);
// The resource against one course over the weeks: whether it fits, with the kinds it would break.
bool RessourceConvientAuCours(const ContexteSelection& contexte, uint8_t genre, uint32_t ressource, uint32_t cours,
                              const TypeDomaineHebdomadaire& semaines, bool seul, uint64_t& diagnostics);
// Whether the resource may take the courses of the kept context, with the union of the kinds it would break.
bool EstRessourceEligible(uint8_t genre, uint32_t ressource, uint64_t& diagnostics);
bool EstRessourceEligible(const ContexteSelection& contexte, uint8_t genre, uint32_t ressource,
                          uint64_t& diagnostics);
// Rooms: the head count the courses still need; never below 0.
int32_t EffectifNecessaire(const ContexteSelection& contexte);
// The constraint panels apply: a course choice outside the councils for one selected course that stands placed
// with its constraint state (context neither 1 nor 3, no status); otherwise kind 7 only.
bool AvecDiagnosticChoix(const ContexteSelection& contexte);
// ControleMEF and ControleMEFActif of kinds 1, 4 and 5.
void CalculerOptionsMEF(const ContexteSelection& contexte);

// The rows of the course mode (kinds 2 to 6), and of the councils' participants in the councils workgroup.
void ConstruireLignesCours(const ContexteSelection& contexte);

// ---- Exclusions between the selected rows (list rows from 1); every row's Selectionnable reset first

// Kinds 5 and 7: a selected part makes the parts sharing students with it unchoosable; of several rows a
// partition row is deselected. Answers the rows kept selected.
std::vector<uint32_t> ExclurePartiesIncompatibles(const std::vector<uint32_t>& selection);
// Kind 3: a selected group makes the groups sharing students with it unchoosable.
void ExclureGroupesIncompatibles(const std::vector<uint32_t>& selection);
// Kind 6: a room whose places cannot hold what the selected rooms of its group already need.
void ExclureSallesSansPlace(const std::vector<uint32_t>& selection);

// ---- What the course editors ask directly

struct ContexteCours;
// The occurrences of the resource the context does not use yet (never below 0).
uint32_t OccurrencesLibresRessource(uint8_t genre, uint32_t ressource, const ContexteCours& contexte);
// The group is neither a group of the context nor a component of one.
bool GroupeSansLienAvecContexte(uint32_t groupe, const ContexteCours& contexte);
// The resource cannot join the current course at its place over the weeks (an unplaced course always can);
// the kinds that keep it out. Strict: the resource's other occurrences do not count as free.
bool RessourceIndisponiblePourCours(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                    bool strict, uint64_t& diagnostics);

// The hooks of the selection rows filled.
void InscrireChoixRessourcesCours();
