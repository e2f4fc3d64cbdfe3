// The course-resource relations of a base of 2,000 courses and 10,000 relations (teachers, classes and
// rooms of one to three occurrences): the courses of each teacher with, for each, a nested walk of its
// resources, and the resources of each course. The walks count the allocations they make once warm.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Times the walks over the course-resource relations in both directions, from the teachers to
// their courses and from the courses to their resources. Both benchmarks read one shared base,
// built on first use and left unchanged by them. Each runs its whole walk once before reading the
// allocation counter, then divides what the counter gained by the number of walks started from a
// teacher or a course, so the cost of the first pass stays out of the figure.
struct Base {
    std::vector<uint32_t> professeurs;
    std::vector<uint32_t> cours;
};

// The static is built by the first caller, ahead of its timed loop; later calls only return it.
const Base& LaBase()
{
    static const Base base = [] {
        ecoles::PreparerBaseDeBanc();
        const ecoles::TDispositionRelations d = ecoles::ConstruireDispositionRelations();
        Base b;
        b.professeurs = d.Professeurs;
        b.cours = d.Cours;
        return b;
    }();
    return base;
}

// Relies on the enclosing walk having made a course current, and hands its own result back as that
// walk's routine result. The count is added to n, never reset.
int32_t CompterRessources(uint32_t& n)
{
    return ParcourirRessourcesDuCoursCourant(
        [&n](const TVisiteRessource&) {
            ++n;
            return 0;
        },
        nullptr, false, TypeDomaineHebdomadaire::Toutes(), false);
}

void CoursDeChaqueProfesseur(benchmark::State& state)
{
    const Base& b = LaBase();
    uint32_t visites = 0;
    const TRoutineCours routine = [&visites] { return CompterRessources(visites); };
    auto parcourir = [&] {
        for (uint32_t p : b.professeurs)
            ParcourirCoursDeRessource(GenreRessource::Professeur, p, StatutCours::Enseignement,
                                      TypeDomaineHebdomadaire::Toutes(), {}, routine);
    };
    parcourir();
    const uint64_t avant = FAllocations.load();
    uint64_t parcours = 0;
    for (auto _ : state) {
        parcourir();
        // Only the outer walks are counted: 100 teachers over 10 iterations give a divisor of
        // 1,000, while the allocations of the nested walks stay in the numerator.
        parcours += b.professeurs.size();
    }
    benchmark::DoNotOptimize(visites);
    state.counters["allocations/parcours"] = double(FAllocations.load() - avant) / double(parcours ? parcours : 1);
}
BENCHMARK(CoursDeChaqueProfesseur)->Unit(benchmark::kMillisecond);

void RessourcesDeChaqueCours(benchmark::State& state)
{
    const Base& b = LaBase();
    uint32_t visites = 0;
    const TRoutineRessource routine = [&visites](const TVisiteRessource&) {
        ++visites;
        return 0;
    };
    auto parcourir = [&] {
        for (uint32_t k : b.cours)
            ParcourirRessourcesDuCours(k, routine, nullptr, TypeDomaineHebdomadaire::Toutes(), false, false);
    };
    // Warms the walk before the counter is read.
    parcourir();
    const uint64_t avant = FAllocations.load();
    uint64_t parcours = 0;
    for (auto _ : state) {
        parcourir();
        parcours += b.cours.size();
    }
    benchmark::DoNotOptimize(visites);
    state.counters["allocations/parcours"] = double(FAllocations.load() - avant) / double(parcours ? parcours : 1);
}
BENCHMARK(RessourcesDeChaqueCours)->Unit(benchmark::kMillisecond);

} // namespace
