#pragma once

// The accomplices of a place for the failure solver: per violation that forbids the place, the courses
// whose departure would lift it (any one of the single accomplices, or all the joint ones together),
// and their combinations within a budget of courses, fewer and less urgent ones first.

#include <cstddef>
#include <cstdint>
#include <vector>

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

class TCoursComplices {
public:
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
};
