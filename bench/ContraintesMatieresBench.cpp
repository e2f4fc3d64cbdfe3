// The subject-pair constraints and the violation tables: the pairs found for one evaluation of a course
// of two subjects in a class holding 20 pairs (among 60 classes of 20 pairs each), and the seeks of the
// violation table by key and by resource among 1,000 and 10,000 violations. Reports the allocations of
// a warm pass.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "placement/CouplesMatieres.h"
#include "placement/WinContrainteMatiereClasse.h"
#include "placement/WinViolation.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr uint32_t NombreClasses = 60, NombreMatieres = 40, CouplesParClasse = 20;

struct Base {
    std::vector<uint32_t> classes, matieres, professeurs;
};

Base& LaBase()
{
    static Base base = [] {
        InscrireUnitesDuNoyau();
        NumeroBaseCourante = 3;
        InitialiserVersionDuProgramme(EnteteBaseCourante);
        InitialiserInfosBase(3);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        Base b;
        for (uint32_t i = 0; i < NombreMatieres; ++i) {
            CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i));
            b.matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
        }
        for (uint32_t i = 0; i < NombreClasses; ++i) {
            CreerClasse("Classe " + std::to_string(i));
            b.classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
        }
        // Each class: 20 pairs around its first two subjects, of every kind but "none".
        for (uint32_t c = 0; c < NombreClasses; ++c)
            for (uint32_t k = 0; k < CouplesParClasse; ++k) {
                const uint32_t m1 = b.matieres[(c + k % 2) % NombreMatieres];
                const uint32_t m2 = b.matieres[(c + 2 + k) % NombreMatieres];
                const uint8_t type = uint8_t(k % 6);
                DefinirContrainteMatieresClasse(b.classes[c], m1, m2, false, false, type >= 4 ? 4 : 0, type);
            }
        for (uint32_t i = 0; i < 200; ++i) {
            CreerProfesseur("Professeur " + std::to_string(i), "");
            b.professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
        CreerViolationParDefaut();
        return b;
    }();
    return base;
}

void CouplesDUnCoursDeClasse(benchmark::State& state)
{
    const Base& b = LaBase();
    const uint32_t classe = b.classes[7];
    std::vector<uint32_t> matieres = {b.matieres[7], b.matieres[8]};
    std::sort(matieres.begin(), matieres.end());
    std::vector<TCoupleMatieres> couples;
    TrouverCouplesMatieres(classe, matieres, couples);
    const uint64_t avant = FAllocations.load();
    uint64_t evaluations = 0;
    for (auto _ : state) {
        TrouverCouplesMatieres(classe, matieres, couples);
        benchmark::DoNotOptimize(couples.data());
        ++evaluations;
    }
    state.counters["couples"] = double(couples.size());
    state.counters["lignes"] = double(NombreContraintesMatieres());
    state.counters["allocations/evaluation"] = double(FAllocations.load() - avant) / double(evaluations ? evaluations : 1);
}
BENCHMARK(CouplesDUnCoursDeClasse)->Unit(benchmark::kMicrosecond);

// Violations of 200 teachers, 5 kinds of excess over day ranges, until the table holds n.
void RemplirViolations(const Base& b, uint32_t n)
{
    static uint32_t faites = 0;
    for (uint32_t i = faites; i < n; ++i) {
        CleViolation cle{};
        cle.Genre = GenreRessource::Professeur;
        cle.Ressource = b.professeurs[i % 200];
        cle.Diagnostic = uint8_t(4 + i / 200 % 8);
        cle.JourDebut = uint8_t(i / 1600 % 7);
        cle.JourFin = uint8_t(cle.JourDebut + i / 11200);
        cle.Plage = 4;
        CreerViolation(cle, TypeDomaineHebdomadaire::DeA(1, 52), 40, 0);
    }
    faites = std::max(faites, n);
}

void ViolationsParCleEtParRessource(benchmark::State& state)
{
    Base& b = LaBase();
    RemplirViolations(b, uint32_t(state.range(0)));
    uint32_t trouvees = 0, i = 0;
    const uint64_t avant = FAllocations.load();
    uint64_t tours = 0;
    for (auto _ : state) {
        trouvees += ViolationParDefaut() != 0;
        trouvees += uint32_t(ParcourirViolationsRessource(GenreRessource::Professeur, b.professeurs[i++ % 200],
                                                          [](uint32_t) { return 1; }));
        ++tours;
    }
    benchmark::DoNotOptimize(trouvees);
    state.counters["violations"] = double(cadre::Nombre(TableViolation));
    state.counters["allocations/tour"] = double(FAllocations.load() - avant) / double(tours ? tours : 1);
}
BENCHMARK(ViolationsParCleEtParRessource)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
