// A generated school, its hidden timetable placed, converted to a grid of steps half as long (5 days of 10
// hours of 4 places instead of 2): the merge of kind 3 into a new base made as the grid window makes it, then
// the recomputations after it, as the conversion command runs them between loading the source and saving the
// new base (whose times ChargementBench gives). The README's goal: a school of 2,000 courses in under 5 s.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/records/Cours.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int32_t SlotNouvelleBase = 4;

// The new base in its slot: the source's settings on the new grid, every table created with its defaults.
void PreparerNouvelleBase(int32_t source)
{
    BaseCouranteGuard courante(SlotNouvelleBase);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    InitialiserInfosBase(SlotNouvelleBase);
    TypeInfosBase& infos = InfosBase(SlotNouvelleBase);
    CopierInfosBase(InfosBase(source), infos);
    infos.NombrePlacesParHeure *= 2;
    CalculerDimensionsGrille(infos);
    CreerBaseCourante();
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    ExecuterDefautsNouvelleBase();
}

void LibererNouvelleBase()
{
    BaseCouranteGuard courante(SlotNouvelleBase);
    if (auto& base = BasesOuvertes()[size_t(SlotNouvelleBase)]) {
        base->DetruireTables();
        base.reset();
    }
}

uint32_t CoursPlaces()
{
    BaseCouranteGuard courante(SlotNouvelleBase);
    uint32_t places = 0;
    TCours* h = TableCoursCourante();
    for (XiPremier(h, 1); XiResultat > 0; XiSuivant(h, 1))
        places += CoursEstPlace(*h) ? 1 : 0;
    return places;
}

void ConvertirEcole(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(ecole);
    const int32_t source = NumeroBaseCourante;
    for (auto _ : state) {
        state.PauseTiming();
        PreparerNouvelleBase(source);
        TDonneesFusion donnees;
        InitialiserOptionsFusion(donnees.Options);
        state.ResumeTiming();
        bool converti = false;
        {
            TListesCoursFusion listes(donnees);
            InitialiserTranslations();
            converti = FusionnerBases(source, SlotNouvelleBase, GenreConversion, donnees);
            BaseCouranteGuard courante(SlotNouvelleBase);
            if (converti)
                RecalculerApresFusion(donnees.CoursComplexes, donnees.CoursARafraichir);
        }
        state.PauseTiming();
        LibererOptionsFusion(donnees.Options);
        if (!converti)
            state.SkipWithError("conversion refusée");
        state.counters["cours"] = double(ecole.Cours.size());
        state.counters["places"] = double(CoursPlaces());
        LibererNouvelleBase();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ConvertirEcole)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
