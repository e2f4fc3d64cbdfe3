#pragma once

// A service to distribute made for a test as the allocation leaves one: its discipline, duration, teacher and
// state written over what the creation gave; a son of `pere` when given.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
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

// A subject and a discipline made for a test; their record numbers.
inline uint32_t MatiereDeTest(const char* code, const char* libelle)
{
    EXPECT_TRUE(CreerMatiere(code, libelle));
    return XiNumeroCourant(cadre::Handle(TableMatiere));
}
inline uint32_t DisciplineDeTest(const char* nom, const char* libelle)
{
    EXPECT_TRUE(CreerDiscipline(nom));
    const uint32_t discipline = XiNumeroCourant(cadre::Handle(TableDiscipline));
    EXPECT_TRUE(ModifierLibelleDiscipline(libelle));
    return discipline;
}

// The teacher in the discipline, with his service and AHE hours (days).
inline void ProfesseurDeDiscipline(uint32_t professeur, uint32_t discipline, double service, double ahe)
{
    TProfesseur* t = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(t, professeur));
    ASSERT_TRUE(ModifierDisciplineProfesseurCourant(discipline));
    ASSERT_TRUE(XiLireArticle(t, professeur));
    t->QuotiteService = service;
    t->AHE = ahe;
    ASSERT_TRUE(XiModifier(t));
}

} // namespace vok::test
