// Whether each teacher's timetable is to print again: 1,000 teachers of the generated collège (its own and more),
// each with its rows of changes, half of them printed after, the other half changed since; the question asked
// for each teacher over the year, as the teacher list's publication column asks it. Each teacher's record and
// rows are sought through their indexes (O(log n)).
#include "ecoles/EcolesGenerees.h"

#include "absences/WinModificationRessource.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Professeurs.h"
#include "publication/WinPublication.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint32_t> PreparerPublications(int64_t nombre)
{
    static int64_t prepares = -1;
    static std::vector<uint32_t> profs;
    if (prepares == nombre)
        return profs;
    ecoles::PreparerBaseDeBanc();
    ecoles::AjouterProfesseursDeBanc(0, uint32_t(nombre));
    profs = cadre::NumerosDansIndex(TableProfesseur, 0);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    for (size_t i = 0; i < profs.size(); ++i) {
        EnregistrerModificationRessource(0, profs[i], 1, annee, 100);
        DaterPublication(0, profs[i], 1, i % 2 == 0 ? 200 : 50, annee, 0);
    }
    prepares = nombre;
    return profs;
}

void PublicationAFaireDeChaqueProfesseur(benchmark::State& state)
{
    const std::vector<uint32_t> profs = PreparerPublications(state.range(0));
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    size_t aFaire = 0;
    for (auto _ : state) {
        aFaire = 0;
        for (uint32_t p : profs)
            aFaire += PublicationAFaire(0, p, GenrePublication::Impression, annee, 0) ? 1 : 0;
    }
    state.counters["professeurs"] = double(profs.size());
    state.counters["a faire"] = double(aFaire);
}
BENCHMARK(PublicationAFaireDeChaqueProfesseur)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
