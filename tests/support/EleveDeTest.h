#pragma once

// A student added as the tests' fixtures make them: name, first name, birth date, extracted, and in its class
// when one is given.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace vok::test {

inline uint32_t AjouterEleveDeTest(const std::string& nom, const std::string& prenom, uint32_t classe,
                                   double date = 0)
{
    constexpr uint8_t GenreClasse = 2;
    InitialiserArticleEleve();
    auto* e = cadre::Article<TEleve>(TableEleve);
    cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, nom);
    cadre::PoserTexte(e, offsetof(TEleve, Prenom), 26, prenom);
    e->Date = date;
    e->EstExtrait = 1;
    EXPECT_TRUE(AjouterEleveCourant());
    const uint32_t n = XiNumeroCourant(e);
    if (classe != 0)
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, n, GenreClasse));
    return n;
}

} // namespace vok::test
