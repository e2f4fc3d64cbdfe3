/*
 * Holds the twelve range texts in one function-local list, empty until InitialiserResultatsCalcul
 * fills it; LibellesPlages gives read-only access to that same list.
 */
#include "placement/results/WinResul.h"

namespace {

std::vector<std::string>& Plages()
{
    static std::vector<std::string> plages;
    return plages;
}

} // namespace

const std::vector<std::string>& LibellesPlages()
{
    return Plages();
}

void InitialiserResultatsCalcul()
{
    Plages() = {"[0 > 1000]", "[0 > 1000]", "[0 > 1000]", "[0 >  500]", "[0 > 1000]", "[0 >  100]",
                "[0 >  500]", "[0 >  100]", "[0 > 3000]", "[0 >  500]", "[0 > 1000]", "[0 > 1000]"};
}
