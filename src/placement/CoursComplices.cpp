/*
 * Enumerates, by depth-first recursion, the sets of courses that take one way out of each stored
 * group, then ranks them. The groups must be added first: adding one leaves earlier results as
 * they were until Combiner rebuilds them. The recursion shares one working vector, and each level
 * restores it before returning.
 */
#include "placement/CoursComplices.h"

#include "datafile/Xi.h"
#include "model/courses/Cours.h"
#include "model/courses/TableCours.h"

#include <algorithm>
#include <limits>

void TCoursComplices::Vider()
{
    FGroupes.clear();
    FCombinaisons.clear();
}

void TCoursComplices::AjouterGroupe(TGroupeComplices groupe) { FGroupes.push_back(std::move(groupe)); }

// With budget 3, a group of singles {5, 6} followed by one of singles {6} records {5, 6}, then
// {6}: a course already in the working set serves the later group at no cost.
void TCoursComplices::Parcourir(size_t groupe, uint32_t budget, std::vector<uint32_t>& travail)
{
    // Tested before the budget cut below, so a set that reaches the budget on the last group is
    // still recorded.
    if (groupe == FGroupes.size()) {
        if (!travail.empty() && travail.size() <= budget)
            FCombinaisons.push_back({travail, 0, 0});
        return;
    }
    // Pruned as soon as the working set is full.
    if (travail.size() >= budget)
        return;
    const TGroupeComplices& g = FGroupes[groupe];
    for (uint32_t cours : g.Seuls) {
        const bool ajoute = std::find(travail.begin(), travail.end(), cours) == travail.end();
        // Only the level that added the course removes it; otherwise a course chosen for an
        // earlier group would be lost.
        if (ajoute)
            travail.push_back(cours);
        Parcourir(groupe + 1, budget, travail);
        if (ajoute)
            travail.pop_back();
    }
    if (g.Ensemble.empty() || g.Ensemble.size() > budget - travail.size())
        return;
    const size_t avant = travail.size();
    for (uint32_t cours : g.Ensemble)
        if (std::find(travail.begin(), travail.end(), cours) == travail.end())
            travail.push_back(cours);
    Parcourir(groupe + 1, budget, travail);
    // Cuts off just what this level appended, however many of the joint courses were already
    // there.
    travail.resize(avant);
}

uint32_t TCoursComplices::Combiner(uint32_t budget)
{
    FCombinaisons.clear();
    if (FGroupes.empty())
        return 0;
    std::vector<uint32_t> travail;
    travail.reserve(budget);
    Parcourir(0, budget, travail);
    // A lone combination needs no ranking, so its two urgency values stay 0.
    if (FCombinaisons.size() > 1) {
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        for (TEnsembleGenant& e : FCombinaisons) {
            int32_t minimum = std::numeric_limits<int32_t>::max();
            int64_t somme = 0;
            for (uint32_t cours : e.Cours) {
                // A course whose record can't be read counts as 0.
                const int32_t n = c != nullptr && XiLireArticle(c, cours) ? c->NonUrgence : 0;
                minimum = std::min(minimum, n);
                somme = std::clamp<int64_t>(somme + n, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
            }
            // Negating the smallest int32_t would overflow, so it becomes the largest. Courses of
            // 3 and 7 give -3 and a sum of 10; a pair of 5 and 5 gives -5 and sorts before them.
            e.OpposeNonUrgenceMinimale = minimum == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -minimum;
            e.SommeNonUrgence = int32_t(somme);
        }
        // Fewer courses first, then the less urgent (the larger smallest NonUrgence, then the larger sum).
        std::stable_sort(FCombinaisons.begin(), FCombinaisons.end(), [](const TEnsembleGenant& a, const TEnsembleGenant& b) {
            if (a.Cours.size() != b.Cours.size())
                return a.Cours.size() < b.Cours.size();
            if (a.OpposeNonUrgenceMinimale != b.OpposeNonUrgenceMinimale)
                return a.OpposeNonUrgenceMinimale < b.OpposeNonUrgenceMinimale;
            return a.SommeNonUrgence > b.SommeNonUrgence;
        });
    }
    return uint32_t(FCombinaisons.size());
}
