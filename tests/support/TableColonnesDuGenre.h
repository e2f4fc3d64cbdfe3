#pragma once

// A kind's column table as the column definitions must see it: its names in its order, each name's index
// its row's, the dummy column's widths at index 0 and the row's widths elsewhere.

#include "lists/WinColon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace vok::test {

template <class Table>
void VerifierTableColonnesDuGenre(const Table& colonnes, uint8_t genreListe, uint8_t (*indice)(std::string_view))
{
    const auto& noms = NomsColonnes(genreListe);
    ASSERT_EQ(noms.size(), colonnes.size());
    for (uint8_t c = 0; c < colonnes.size(); ++c) {
        EXPECT_EQ(noms[c], colonnes[c].Nom);
        EXPECT_EQ(indice(colonnes[c].Nom), c);
        EXPECT_EQ(LargeursParDefautColonne(genreListe, c), c == 0 ? LargeursColonneBidon : colonnes[c].Largeurs);
    }
}

} // namespace vok::test
