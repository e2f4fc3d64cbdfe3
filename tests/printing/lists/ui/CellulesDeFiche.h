#pragma once

// What the list print tests read of a form's rows: every row's cell of a column, or its texts, in rank order.

#include "printing/lists/ui/FicheImpListeLignes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vok::test {

template <class TLigne>
std::vector<TCelluleListeImp> Colonne(const TFicheImpListeLignes<TLigne>& f, const std::string& nom)
{
    std::vector<TCelluleListeImp> cellules;
    for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i) {
        TCelluleListeImp c;
        EXPECT_TRUE(f.Cellule(*f.Lignes().Ligne(i), nom, c)) << nom;
        cellules.push_back(c);
    }
    return cellules;
}

template <class TLigne>
std::vector<std::string> Textes(const TFicheImpListeLignes<TLigne>& f, const std::string& nom)
{
    std::vector<std::string> textes;
    for (const TCelluleListeImp& c : Colonne(f, nom))
        textes.push_back(c.Texte);
    return textes;
}

} // namespace vok::test
