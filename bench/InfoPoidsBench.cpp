// The weight of a course for a class as the placement asks it, for every course, class and candidate
// place: 10^6 answers from the cache of a base of 2,000 courses and 60 classes, and the allocations they
// make once warm.
#include "placement/solver/ContextePlacement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t NombreCours = 2000, NombreClasses = 60;

struct Base {
    std::vector<std::pair<uint32_t, uint32_t>> paires; // (course, class)
};

const Base& LaBase()
{
    static const Base base = [] {
        InscrireUnitesDuNoyau();
        // The bench's base is not the main one: nothing opens its placement context but this.
        OuvrirContextePlacement();
        NumeroBaseCourante = 3;
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        InitialiserInfosBase(3);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        CrochetsDesPoids().PoidsRelationClasseMatiere = [](uint32_t classe, uint32_t, uint32_t& poids) {
            poids = 1 + classe % 7;
            return true;
        };
        Base b;
        std::vector<uint32_t> classes;
        for (uint32_t i = 0; i < NombreClasses; ++i) {
            CreerClasse("Classe " + std::to_string(i));
            classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
        }
        TCours modele{};
        InitialiserCours(modele);
        for (uint32_t i = 0; i < NombreCours; ++i) {
            CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation);
            const uint32_t k = CoursCourant();
            for (uint32_t j = 0; j < 2; ++j) {
                const uint32_t classe = classes[(i + j * 17) % NombreClasses];
                AjouterRessourceAuCours(k, classe, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes());
                b.paires.emplace_back(k, classe);
            }
        }
        // The cache filled once, as the placement's first pass does.
        for (const auto& [cours, classe] : b.paires)
            PoidsDuCoursPourClasse(GenreRessource::Classe, classe, cours, true);
        return b;
    }();
    return base;
}

void PoidsEnCache(benchmark::State& state)
{
    const Base& b = LaBase();
    const uint64_t avant = FAllocations.load();
    uint64_t total = 0, questions = 0;
    for (auto _ : state) {
        for (uint32_t i = 0; i < 1000000; ++i) {
            const auto& [cours, classe] = b.paires[i % b.paires.size()];
            total += PoidsDuCoursPourClasse(GenreRessource::Classe, classe, cours, true);
        }
        questions += 1000000;
    }
    benchmark::DoNotOptimize(total);
    state.counters["allocations/question"] = double(FAllocations.load() - avant) / double(questions ? questions : 1);
}
BENCHMARK(PoidsEnCache)->Unit(benchmark::kMillisecond);

} // namespace
