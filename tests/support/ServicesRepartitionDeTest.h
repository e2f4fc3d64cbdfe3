#pragma once

// A service to distribute made for a test as the allocation leaves one: its discipline, duration, teacher and
// state written over what the creation gave; a son of `pere` when given.

#include "datafile/Xi.h"
#include "repartition/WinServiceRepartition.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vok::test {

inline uint32_t ServiceRepartitionDeTest(uint32_t discipline, uint32_t matiere, double jours, uint32_t professeur,
                                         uint8_t etat, uint32_t pere = 0)
{
    EXPECT_TRUE(CreerServiceRepartition(pere == 0, pere, matiere));
    TServiceRepartition* s = ServiceRepartitionCourant();
    const uint32_t n = XiNumeroCourant(s);
    EXPECT_TRUE(ModifierDureeServiceRepartitionCourant(jours));
    EXPECT_TRUE(XiLireArticle(s, n));
    s->Discipline = discipline;
    s->Professeur = professeur;
    s->EtatService = etat;
    EXPECT_TRUE(XiModifier(s));
    return n;
}

} // namespace vok::test
