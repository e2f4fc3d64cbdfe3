// One evaluation of every course through the normal course constraint set, on a base of 2,000 courses
// and 10,000 relations laid out as the relations' bench (two teachers, a class and a room held twice by
// each course); half the courses are placed. Reports the time and the allocations per evaluated course,
// once warm.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/courses/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/JeuxContraintesCours.h"
#include "placement/TypesContraintes.h"
#include "placement/ValeursPlaces.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t NombreCours = 2000, NombreProfesseurs = 200, NombreSalles = 100, NombreClasses = 60;

struct Base {
    std::vector<uint32_t> cours;
    TDimensionsGrille dimensions;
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
        DimensionsGrille(InfosBase(), b.dimensions);
        std::vector<uint32_t> professeurs, salles, classes;
        for (uint32_t i = 0; i < NombreProfesseurs; ++i) {
            CreerProfesseur("Professeur " + std::to_string(i), "");
            professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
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
        const uint32_t places = uint32_t(b.dimensions.NombrePlacesParSemaine);
        const uint32_t parJour = uint32_t(b.dimensions.NombrePlacesParJour);
        for (uint32_t i = 0; i < NombreCours; ++i) {
            CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation);
            const uint32_t k = CoursCourant();
            b.cours.push_back(k);
            const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
            AjouterRessourceAuCours(k, professeurs[i % NombreProfesseurs], GenreRessource::Professeur, toutes);
            AjouterRessourceAuCours(k, professeurs[(i * 7 + 3) % NombreProfesseurs], GenreRessource::Professeur, toutes);
            AjouterRessourceAuCours(k, classes[i % NombreClasses], GenreRessource::Classe, toutes);
            const uint32_t salle = salles[i % NombreSalles];
            AjouterRessourceAuCours(k, salle, GenreRessource::Salle, TypeDomaineHebdomadaire::DeA(1, 20));
            AjouterRessourceAuCours(k, salle, GenreRessource::Salle, TypeDomaineHebdomadaire::DeA(21, 52));
            TCours* t = TableCoursCourante();
            XiLireArticle(t, k);
            t->Duree = 2;
            t->DomainePotentiel = toutes;
            if (i % 2 == 0) {
                t->Etat = EtatCours::Pose;
                t->Place = (i * 7) % places / parJour * parJour + (i * 7) % (parJour - 1);
                t->DomaineCours = toutes;
            } else {
                t->Etat = EtatCours::NonPlace;
                t->Place = places;
            }
            XiModifier(t);
        }
        return b;
    }();
    return base;
}

void EvaluationDeChaqueCours(benchmark::State& state)
{
    const Base& b = LaBase();
    std::unique_ptr<TJeuDeContraintesCours> jeu;
    ConstruireJeuDeContraintesCours(jeu, b.dimensions, false);
    TValeursPlaces valeurs(b.dimensions);
    uint32_t ressources = 0;
    auto evaluer = [&] {
        for (uint32_t k : b.cours) {
            ChercherCours(k);
            jeu->CalculerValeurs(TypeDomaineHebdomadaire::Toutes(), ModeEvaluation::Simple, nullptr, valeurs, {},
                                 false);
            ressources += jeu->RessourcesAppliquees;
        }
    };
    evaluer();
    const uint64_t avant = FAllocations.load();
    uint64_t evaluations = 0;
    for (auto _ : state) {
        evaluer();
        evaluations += b.cours.size();
    }
    benchmark::DoNotOptimize(ressources);
    state.counters["cours"] = benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate |
                                                                         benchmark::Counter::kInvert);
    state.counters["allocations/cours"] = double(FAllocations.load() - avant) / double(evaluations ? evaluations : 1);
}
BENCHMARK(EvaluationDeChaqueCours)->Unit(benchmark::kMillisecond);

} // namespace
