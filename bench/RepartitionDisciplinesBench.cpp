// The allocation-by-discipline table on the generated collège once its services were built from the courses and
// each father given to its initial teacher: six disciplines shared out among the teachers, a teacher's
// services outside his own discipline for one in three, every teacher's services listed after.
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/TableRepartitionDisciplines.h"
#include "repartition/WinServiceRepartition.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const ecoles::TEcoleGeneree& Ecole(int64_t rang)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(rang);
    if (NombreDeServicesRepartition() != 0)
        return ecole;
    RecalculerServicesRepartition();
    std::vector<uint32_t> disciplines;
    for (int i = 0; i < 6; ++i)
        if (CreerDiscipline("D" + std::to_string(i)))
            disciplines.push_back(XiNumeroCourant(cadre::Handle(TableDiscipline)));
    for (size_t i = 0; i < ecole.Professeurs.size(); ++i) {
        TProfesseur* t = cadre::Article<TProfesseur>(TableProfesseur);
        if (!XiLireArticle(t, ecole.Professeurs[i]))
            continue;
        t->Discipline = disciplines[i % disciplines.size()];
        t->QuotiteService = 18.0 / 24;
        XiModifier(t);
    }
    // One father in three in another discipline than its teacher's.
    size_t numero = 0;
    ParcourirServicesRepartitionPeres([&] {
        TServiceRepartition* s = ServiceRepartitionCourant();
        const uint32_t p = s->ProfInitial;
        uint32_t d = disciplines[1];
        if (p != 0 && numero++ % 3 != 0)
            d = cadre::SurArticle(TableProfesseur, p, d, [](void* a) { return static_cast<TProfesseur*>(a)->Discipline; });
        s->Professeur = p;
        s->EtatService = p != 0 ? EtatServiceRepartition::Attribue : EtatServiceRepartition::NonAttribue;
        s->Discipline = d;
        XiModifier(s);
        return false;
    });
    return ecole;
}

void TableDesDisciplines(benchmark::State& state)
{
    Ecole(state.range(0));
    size_t lignes = 0;
    for (auto _ : state) {
        const TTableRepartitionDisciplines t = ConstruireRepartitionDisciplines();
        lignes = t.Lignes.size();
        benchmark::DoNotOptimize(t.Totaux.Apport);
    }
    state.counters["services"] = double(NombreDeServicesRepartition());
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(TableDesDisciplines)->Arg(0)->Unit(benchmark::kMillisecond);

void ServicesDeChaqueProfesseur(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = Ecole(state.range(0));
    size_t lignes = 0;
    for (auto _ : state) {
        lignes = 0;
        for (uint32_t p : ecole.Professeurs)
            lignes += ConstruireServicesProfesseur(p).size();
    }
    state.counters["professeurs"] = double(ecole.Professeurs.size());
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(ServicesDeChaqueProfesseur)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
