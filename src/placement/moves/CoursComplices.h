#pragma once

// The accomplices of a place for the failure solver: per violation that forbids the place, the courses
// whose departure would lift it (any one of the single accomplices, or all the joint ones together),
// and their combinations within a budget of courses, fewer and less urgent ones first.

#include "framework/time/Semaines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TValeursPlacesAssouplies;

// One violation's accomplices (course family heads).
struct TGroupeComplices {
    uint8_t Diagnostic = 0;
    std::vector<uint32_t> Seuls;
    std::vector<uint32_t> Ensemble;
};

// A set of courses the search may move together.
struct TEnsembleGenant {
    std::vector<uint32_t> Cours;
    int32_t OpposeNonUrgenceMinimale = 0;
    int32_t SommeNonUrgence = 0; // saturating
};

// Per diagnostic kind, the courses taking part in the violations of a place (sorted, no duplicates); a
// kind without any has no list.
using TComplicesParType = std::array<std::optional<std::vector<uint32_t>>, 62>;

struct TContextePlacementDeplacements;
struct TContextePlacementModele;

class TCoursComplices {
public:
    // The groups of the course at the place for the period (0 A, 1 B, 2 every week), one per violation of a
    // kind in the filter that the relaxed values hold there, on a private violation manager (the base's
    // violations are not touched); with `nonAdmisSeulement`, only the violations the relaxation set does not
    // admit. True when at least one violation was found. The caller's current record is put back.
    bool Calculer(const TContextePlacementModele& contexte, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                  uint64_t filtre, bool nonAdmisSeulement, uint8_t periode, uint32_t place,
                  TValeursPlacesAssouplies& valeurs);
    // For the grid: the courses taking part, per kind of the filter, in the violations the course would
    // cause at the place (evaluated there with no ignored kind, itself taken off meanwhile and put back).
    // True when some kind has a list. The caller's current record is put back.
    static bool CalculerParType(TContextePlacementDeplacements& contexte, uint32_t cours,
                                const TypeDomaineHebdomadaire& semaines, uint64_t filtre, TComplicesParType& parType,
                                uint8_t periode, uint32_t place);

    void Vider();
    void AjouterGroupe(TGroupeComplices groupe);
    const std::vector<TGroupeComplices>& Groupes() const { return FGroupes; }

    // The combinations of at most `budget` courses taking one way out of every group; their number.
    uint32_t Combiner(uint32_t budget);
    uint32_t NombreCombinaisons() const { return uint32_t(FCombinaisons.size()); }
    const TEnsembleGenant& Combinaison(uint32_t i) const { return FCombinaisons[i]; }

private:
    void Parcourir(size_t groupe, uint32_t budget, std::vector<uint32_t>& travail);

    std::vector<TGroupeComplices> FGroupes;
    std::vector<TEnsembleGenant> FCombinaisons;
    // The relaxed values in use during a computation.
    TValeursPlacesAssouplies* FValeurs = nullptr;
};
