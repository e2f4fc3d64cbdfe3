/*
 * Turns an election modality code into its fixed long or short text, through a table indexed by
 * the code.
 */
#include "forecast/WinModalite.h"

#include <iterator>

namespace {

struct TexteElection {
    const char* texte;
    const char* court;
};
// The rank is the code itself, so the order matters: 2 gives Obligatoire or O.
constexpr TexteElection TextesElection[] = {
    {"SansModalite", ""}, {"Sans", "S"}, {"Obligatoire", "O"}, {"Facultative", "F"}, {"Normale", "N"}, {"Extra", "X"},
};

} // namespace

std::string TexteModaliteDElection(uint8_t modalite) { return TexteModaliteDElectionCourt(modalite, false); }

std::string TexteModaliteDElectionCourt(uint8_t modalite, bool court)
{
    if (modalite >= std::size(TextesElection))
        return "?";
    return court ? TextesElection[modalite].court : TextesElection[modalite].texte;
}
