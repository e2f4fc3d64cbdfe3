// The rebuild of the allocation-by-teacher display's services list on the generated schools once their
// services were built from the courses and every father given to its initial teacher: every row made again
// from the service table, its grouping key worked out (proposed teacher, classes, duration), the cumulative
// lines added and the rows sorted for display, as after every command of the list.
#include "BancQt.h"
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/ListeServicesRepartition.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

namespace {

void Ecole(int64_t rang)
{
    ecoles::EcoleDeBanc(rang);
    if (NombreDeServicesRepartition() != 0)
        return;
    RecalculerServicesRepartition();
    ParcourirServicesRepartitionPeres([] {
        TServiceRepartition* s = ServiceRepartitionCourant();
        s->Professeur = s->ProfInitial;
        s->EtatService = s->ProfInitial != 0 ? EtatServiceRepartition::Attribue : EtatServiceRepartition::NonAttribue;
        XiModifier(s);
        return false;
    });
}

void Reconstruire(benchmark::State& state)
{
    Ecole(state.range(0));
    TTableLignesServices table;
    table.Colonne = uint8_t(state.range(1));
    size_t lignes = 0;
    for (auto _ : state) {
        table.Reconstruire(true);
        lignes = table.NombreLignes();
        benchmark::DoNotOptimize(table.Ligne(0).CleDeTri);
    }
    state.counters["services"] = double(NombreDeServicesRepartition());
    state.counters["lignes"] = double(lignes);
}
// The collège and the largest lycée; grouped by proposed teacher, by classes, by duration.
BENCHMARK(Reconstruire)
    ->ArgsProduct({{0, 2}, {ColonneServices::ProfPropose, ColonneServices::Classe, ColonneServices::Duree}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return LancerBancQt<QApplication>(argc, argv, [] { ecoles::PreparerBaseDeBanc(); });
}
