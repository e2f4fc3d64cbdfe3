/*
 * Gives the current slot a fixed school year, then adds calendars and periods through the model's
 * own functions. PreparerAnneeScolaire2024 goes first, since it recreates the tables the others
 * fill. A refused addition is a non-fatal failure, so the test goes on with whatever record is
 * returned.
 */
#include "support/CalendrierDeTest.h"

#include "datafile/NetBase.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

namespace vok::test {

void PreparerAnneeScolaire2024()
{
    TypeInfosBase& infos = InfosBase();
    infos.PremierJour = 2;
    infos.DateDebutAnnee = EncodeDate(2024, 9, 2);
    // 52 weeks make 364 days; the first counts as day 0, so the last is 363 days later, a Sunday.
    infos.DateFinAnnee = infos.DateDebutAnnee + 363;
    infos.NombreSemaines = 52;
    SemainesFeriees() = {};
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserDomaines();
}

uint32_t AjouterCalendrierDeRang(const std::string& libelle, uint32_t rang)
{
    EXPECT_TRUE(CreerCalendrier(libelle, 0, rang)) << libelle;
    const uint32_t c = CalendrierDuRang(rang);
    EXPECT_TRUE(CreerRelationsParDefautDuCalendrier(c)) << libelle;
    return c;
}

uint32_t AjouterPeriodeDeTest(const std::string& libelle, const TypeDomaineHebdomadaire& semaines, uint32_t calendrier,
                              int32_t couleur)
{
    EXPECT_TRUE(CreerPeriode(libelle, semaines, calendrier)) << libelle;
    const uint32_t p = PeriodeCourante();
    // A negative colour, the default, leaves the period as CreerPeriode made it.
    if (couleur >= 0)
        EXPECT_TRUE(ModifierCouleurPeriodeCourante(couleur)) << libelle;
    return p;
}

} // namespace vok::test
