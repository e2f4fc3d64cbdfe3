// The course table of a base of 10,000 courses (a third of them sons of 1,000 fathers): the image of
// the base built for saving, the base read back from it, and the walks over the sons of every father.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr uint32_t Nombre = 10000, Peres = 1000;

// The first benchmark to call this builds the base; the static image is then kept and later calls
// return it without touching the tables, which stay as the previous benchmark left them.
const std::vector<uint8_t>& Base()
{
    static const std::vector<uint8_t> image = [] {
        InscrireUnitesDuNoyau();
        NumeroBaseCourante = 3;
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        InitialiserInfosBase(3);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        TCours modele{};
        InitialiserCours(modele);
        std::vector<uint32_t> peres;
        // The first 1,000 courses become fathers, so every father exists before a son needs it. Of
        // the other 9,000, those with i divisible by 3 become sons, 3,000 in all. As i % 1000
        // picks the father, each gets three: peres[0] takes i = 3000, 6000 and 9000.
        for (uint32_t i = 0; i < Nombre; ++i) {
            CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation);
            if (i < Peres) {
                TableCoursCourante()->Parente = ParenteCours::Pere;
                XiModifier(TableCoursCourante());
                peres.push_back(CoursCourant());
            } else if (i % 3 == 0) {
                const uint32_t fils = CoursCourant();
                TableCoursCourante()->Parente = ParenteCours::Fils;
                XiModifier(TableCoursCourante());
                AjouterRelationCours(peres[i % Peres], fils);
            }
        }
        return BaseCourante()->ConstruireImage(true);
    }();
    return image;
}

void Enregistrer(benchmark::State& state)
{
    // Called for the tables it fills; the returned image is not used here.
    Base();
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseCourante()->ConstruireImage(true));
}
BENCHMARK(Enregistrer)->Unit(benchmark::kMillisecond);

void Charger(benchmark::State& state)
{
    const std::vector<uint8_t>& image = Base();
    for (auto _ : state) {
        // Left inside the timing, so each measured load includes recreating the tables it reads
        // into.
        RecreerToutesLesTables();
        benchmark::DoNotOptimize(BaseCourante()->ChargerOctets(image));
    }
}
BENCHMARK(Charger)->Unit(benchmark::kMillisecond);

void ParcourirFils(benchmark::State& state)
{
    Base();
    for (auto _ : state) {
        uint32_t vus = 0;
        // Fathers are addressed by number, 1 to 1,000, which relies on their being the first
        // courses created. When Charger has run before, the walk goes over the tables it reloaded.
        for (uint32_t pere = 1; pere <= Peres; ++pere)
            ParcourirCoursFilsDeCours(pere, [&] {
                ++vus;
                return 0;
            });
        benchmark::DoNotOptimize(vus);
    }
}
BENCHMARK(ParcourirFils)->Unit(benchmark::kMillisecond);

} // namespace
