#include <gtest/gtest.h>

#include "forecast/WinModalite.h"

#include <iterator>

namespace {

TEST(ModaliteDElection, TextsAndLetters)
{
    const char* textes[] = {"SansModalite", "Sans", "Obligatoire", "Facultative", "Normale", "Extra", "?", "?"};
    const char* lettres[] = {"", "S", "O", "F", "N", "X", "?", "?"};
    const uint8_t valeurs[] = {0, 1, 2, 3, 4, 5, 6, 255};
    for (size_t i = 0; i < std::size(valeurs); ++i) {
        EXPECT_EQ(TexteModaliteDElection(valeurs[i]), textes[i]);
        EXPECT_EQ(TexteModaliteDElectionCourt(valeurs[i], true), lettres[i]);
        EXPECT_EQ(TexteModaliteDElectionCourt(valeurs[i], false), textes[i]);
    }
}

} // namespace
