// The holiday question every grid asks for every day it draws: a school year with the national
// holidays and four school holidays, asked for each day of the year.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/JoursFeries.h"
#include "settings/InfosBase.h"

#include <benchmark/benchmark.h>

namespace {

void Preparer()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InscrireTableJoursFeries();
    TypeInfosBase& infos = InfosBase();
    infos.PremierJour = 2;
    infos.DateDebutAnnee = EncodeDate(2008, 9, 1);
    infos.DateFinAnnee = infos.DateDebutAnnee + 363;
    RecreerToutesLesTables();
    CalculerJoursFeriesNationaux(true);
    CreerJourFerie(EncodeDate(2008, 10, 25), EncodeDate(2008, 11, 5));
    CreerJourFerie(EncodeDate(2008, 12, 20), EncodeDate(2009, 1, 4));
    CreerJourFerie(EncodeDate(2009, 2, 14), EncodeDate(2009, 3, 1));
    CreerJourFerie(EncodeDate(2009, 4, 11), EncodeDate(2009, 4, 26));
}

void EstJourFerieSurUneAnnee(benchmark::State& etat)
{
    Preparer();
    const double premiere = InfosBase().DateDebutAnnee;
    for (auto _ : etat) {
        int feries = 0;
        for (int jour = 0; jour < 364; ++jour)
            feries += EstJourFerie(premiere + jour) ? 1 : 0;
        benchmark::DoNotOptimize(feries);
    }
    etat.SetItemsProcessed(etat.iterations() * 364);
}
BENCHMARK(EstJourFerieSurUneAnnee);

} // namespace
