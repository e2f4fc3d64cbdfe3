// The DBase export of the benches' schools (about 500, 1,000 and 2,000 courses with their resources and
// relations), every file written into a folder of its own: each reference is looked up by its index position,
// so the time grows as n log n.
#include "ecoles/EcolesGenerees.h"
#include "exchange/dbase/Vok2DBase.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void ExportDBase(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(ecole);
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("vok_bench_dbase_" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    for (auto _ : state) {
        const TResultatExportDBase r = ExporterBaseEnDBase(0, 47400, dossier.string());
        if (!r.Reussi)
            state.SkipWithError(r.Message.c_str());
    }
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
    state.counters["cours"] = double(ecole.Cours.size());
    state.SetComplexityN(int64_t(ecole.Cours.size()));
}
BENCHMARK(ExportDBase)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

} // namespace
