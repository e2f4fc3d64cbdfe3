#pragma once

// The subjects and forecast services that the preparation prints' tests give the placement school's classes.

#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vok::test {

inline uint32_t MatiereDeTest(const char* code)
{
    EXPECT_TRUE(CreerMatiere(code, code));
    return XiNumeroCourant(cadre::Handle(TableMatiere));
}

// A top service of 25 pupils, its hours by kind in the base's hour.
inline uint32_t ServicePrevisionnelDeTest(uint32_t classe, uint32_t matiere, double classeH, double dedoubleeH = 0,
                                          double reduiteH = 0)
{
    const double h = InfosBase().DureeHeure;
    InitialiserServicePrevisionnel();
    TServicePrevisionnel* s = ServicePrevisionnelCourant();
    s->Classe = classe;
    s->Matiere = matiere;
    s->Discipline = DisciplineSansNom();
    s->DureeClasse = classeH * h;
    s->DureeDedoublee = dedoubleeH * h;
    s->DureeReduite = reduiteH * h;
    s->Effectif = 25;
    EXPECT_TRUE(AjouterServicePrevisionnelCourant());
    return NumeroServicePrevisionnelCourant();
}

} // namespace vok::test
