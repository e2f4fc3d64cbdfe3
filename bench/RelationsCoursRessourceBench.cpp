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

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t NombreCours = 2000, NombreProfesseurs = 200, NombreSalles = 100, NombreClasses = 60;

struct Base {
    std::vector<uint32_t> professeurs;
    std::vector<uint32_t> cours;
};

const Base& LaBase()
{
    static const Base base = [] {
        InscrireUnitesDuNoyau();
        NumeroBaseCourante = 3;
        InitialiserVersionDuProgramme(EnteteBaseCourante);
        InitialiserInfosBase(3);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        Base b;
        std::vector<uint32_t> salles, classes;
        for (uint32_t i = 0; i < NombreProfesseurs; ++i) {
            CreerProfesseur("Professeur " + std::to_string(i), "");
            b.professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
        for (uint32_t i = 0; i < NombreSalles; ++i) {
            CreerSalle("Salle " + std::to_string(i));
            auto* s = cadre::Article<TSalle>(TableSalle);
            s->NombreDOccurences = 1 + i % 3;
            XiModifier(s);
            salles.push_back(XiNumeroCourant(s));
        }
        for (uint32_t i = 0; i < NombreClasses; ++i) {
            CreerClasse("Classe " + std::to_string(i));
            classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
        }
        TCours modele{};
        InitialiserCours(modele);
        for (uint32_t i = 0; i < NombreCours; ++i) {
            CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation);
            const uint32_t k = CoursCourant();
            b.cours.push_back(k);
            // Five relations a course: two teachers, a class, a room held twice when it can be.
            const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
            AjouterRessourceAuCours(k, b.professeurs[i % NombreProfesseurs], GenreRessource::Professeur, toutes);
            AjouterRessourceAuCours(k, b.professeurs[(i * 7 + 3) % NombreProfesseurs], GenreRessource::Professeur, toutes);
            AjouterRessourceAuCours(k, classes[i % NombreClasses], GenreRessource::Classe, toutes);
            const uint32_t salle = salles[i % NombreSalles];
            AjouterRessourceAuCours(k, salle, GenreRessource::Salle, TypeDomaineHebdomadaire::DeA(1, 20));
            AjouterRessourceAuCours(k, salle, GenreRessource::Salle, TypeDomaineHebdomadaire::DeA(21, 52));
        }
        return b;
    }();
    return base;
}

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
