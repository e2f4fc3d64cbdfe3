// The subject-pair constraints and the violation tables: the pairs found for one evaluation of a course
// of two subjects in a class holding 20 pairs (among 60 classes of 20 pairs each); one whole evaluation
// of a course of such a class holding 20 placed courses of its paired subjects, against the same class
// without pairs; and the seeks of the violation table by key and by resource among 1,000 and 10,000
// violations. Reports the allocations of a warm pass.
#include "placement/solver/ContextePlacement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CouplesMatieres.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinViolation.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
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
        // The bench's base is not the main one: nothing opens its placement context but this.
        OuvrirContextePlacement();
        NumeroBaseCourante = 3;
        InitialiserVersionDuProgramme(EnteteBaseCourante());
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

// A class's course of one place: its subject, a teacher of its own, placed or not.
uint32_t CoursDeClasse(uint32_t classe, uint32_t matiere, uint32_t professeur, uint32_t place)
{
    TCours modele{};
    InitialiserCours(modele);
    CreerCours(StatutCours::Enseignement, matiere, modele.Ponderation);
    TCours* t = TableCoursCourante();
    t->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
    t->Periode = PeriodeCours::SemaineAB;
    t->ChoixSemaine = 3;
    t->Duree = 1;
    t->Etat = place == NONPLACE() ? EtatCours::NonPlace : EtatCours::Pose;
    t->Place = place;
    t->DomaineCours = place == NONPLACE() ? TypeDomaineHebdomadaire::Vide() : TypeDomaineHebdomadaire::Toutes();
    XiModifier(t);
    const uint32_t cours = XiNumeroCourant(t);
    AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes());
    AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes());
    return cours;
}

// Class 7 (20 pairs around its subjects 7 and 8) and a class of no pair, each with 20 placed courses of the
// subjects 7 to 26 spread over the week and one course of subject 7 to evaluate.
void EvaluationDUnCoursDeClasse(benchmark::State& state)
{
    const Base& b = LaBase();
    static uint32_t coursAvec = 0, coursSans = 0;
    static std::unique_ptr<TJeuDeContraintesCours> jeu;
    static TDimensionsGrille dimensions{};
    if (!jeu) {
        DimensionsGrille(InfosBase(), dimensions);
        CreerClasse("Classe sans couples");
        const uint32_t sans = XiNumeroCourant(cadre::Handle(TableClasse));
        const uint32_t parJour = uint32_t(dimensions.NombrePlacesParJour), jours = uint32_t(dimensions.NombreJours);
        for (uint32_t classe : {b.classes[7], sans})
            for (uint32_t i = 0; i < 20; ++i)
                CoursDeClasse(classe, b.matieres[7 + i], b.professeurs[i], (i % jours) * parJour + (i / jours) * 2);
        coursAvec = CoursDeClasse(b.classes[7], b.matieres[7], b.professeurs[20], NONPLACE());
        coursSans = CoursDeClasse(sans, b.matieres[7], b.professeurs[21], NONPLACE());
        ConstruireJeuDeContraintesCours(jeu, dimensions, false, ContextePlacement());
    }
    TValeursPlaces valeurs(dimensions, ContextePlacement().ReserveVI);
    const uint32_t cours = state.range(0) != 0 ? coursAvec : coursSans;
    TCours* t = TableCoursCourante();
    auto evaluer = [&] {
        XiLireArticle(t, cours);
        jeu->CalculerValeurs(cours, TypeDomaineHebdomadaire::Toutes(), ModeEvaluation::Simple, nullptr, valeurs, {}, false);
    };
    evaluer();
    const uint64_t avant = FAllocations.load();
    uint64_t evaluations = 0;
    for (auto _ : state) {
        evaluer();
        ++evaluations;
    }
    benchmark::DoNotOptimize(valeurs.Valeur(1, 0));
    state.counters["allocations/evaluation"] = double(FAllocations.load() - avant) / double(evaluations ? evaluations : 1);
}
BENCHMARK(EvaluationDUnCoursDeClasse)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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
