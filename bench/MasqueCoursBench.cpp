// Masks of 300 father courses of six sons each (a teacher and a class a son, sons in weeks A, B or
// every week, at offsets 0 to 2 of the father's run): the build of every mask, and the reads the
// valuation of the places makes of them. Allocations are counted once warm: one block a mask, none a read.
#include "placement/solver/ContextePlacement.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;
// The 1,800 sons share 120 teachers, 15 sons each, and the 300 fathers share 40 classes, seven or
// eight each.
constexpr uint32_t NombrePeres = 300, FilsParPere = 6, NombreProfesseurs = 120, NombreClasses = 40;

// Creates a course already marked as placed and leaves it as the current course record, which the
// caller relies on to complete it. The model is initialised only to supply its weighting.
uint32_t NouveauCours(uint8_t parente, uint32_t duree, uint32_t place, uint8_t periode)
{
    TCours modele{};
    InitialiserCours(modele);
    CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation);
    TCours* c = TableCoursCourante();
    c->DomainePotentiel = S::Toutes();
    c->Parente = parente;
    c->Duree = duree;
    c->Place = place;
    c->Periode = periode;
    c->Etat = EtatCours::Pose;
    XiModifier(c);
    return CoursCourant();
}

// Builds the whole base on the first call and hands the same father numbers to both benchmarks.
// Each calls it before its timed loop, so the construction is never measured.
const std::vector<uint32_t>& LesPeres()
{
    static const std::vector<uint32_t> peres = [] {
        InscrireUnitesDuNoyau();
        // The bench's base is not the main one: nothing opens its placement context but this.
        OuvrirContextePlacement();
        // The base number is set before its version, its settings and its tables are prepared, and
        // it must match the number given to InitialiserInfosBase below.
        NumeroBaseCourante = 3;
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        InitialiserInfosBase(3);
        InfosBase().NombrePlacesParJour = 9;
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        std::vector<uint32_t> professeurs, classes, resultat;
        for (uint32_t i = 0; i < NombreProfesseurs; ++i) {
            CreerProfesseur("Professeur " + std::to_string(i), "");
            professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
        for (uint32_t i = 0; i < NombreClasses; ++i) {
            CreerClasse("Classe " + std::to_string(i));
            classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
        }
        for (uint32_t i = 0; i < NombrePeres; ++i) {
            // The 9 repeats the places per day set above, and both must change together. Father 7
            // gets 9 * 2 + 3 = 21 and covers places 21 to 24. A father starts at most 3 places
            // into its day, so its 4 places never cross into the next.
            const uint32_t place = 9 * (i % 5) + i % 4;
            const uint32_t pere = NouveauCours(ParenteCours::Pere, 4, place, PeriodeCours::SemaineAB);
            AjouterRessourceAuCours(pere, classes[i % NombreClasses], GenreRessource::Classe, S::Toutes());
            for (uint32_t f = 0; f < FilsParPere; ++f) {
                // One remainder gives both offset and period, so sons f and f + 3 share place and
                // weeks and differ by their teacher. At the largest offset, 2, a son of 2 places
                // still ends with its father's run.
                const uint32_t fils = NouveauCours(ParenteCours::Fils, 2, place + f % 3, uint8_t(f % 3));
                // The son just created is still the current record; moving to another course
                // before this write would attach the wrong one.
                TCours* c = TableCoursCourante();
                c->CoursPere = pere;
                XiModifier(c);
                AjouterRelationCours(pere, fils);
                // Six consecutive teachers serve one father, so its sons never share one; father
                // 20 comes back to the teachers of father 0.
                AjouterRessourceAuCours(fils, professeurs[(i * FilsParPere + f) % NombreProfesseurs],
                                        GenreRessource::Professeur, S::Toutes());
                AjouterRessourceAuCours(fils, classes[i % NombreClasses], GenreRessource::Classe, S::Toutes());
            }
            resultat.push_back(pere);
        }
        return resultat;
    }();
    return peres;
}

void ConstructionDesMasques(benchmark::State& state)
{
    const std::vector<uint32_t>& peres = LesPeres();
    uint64_t masques = 0, positions = 0;
    { const TMasqueCours chaud(peres[0], S::Toutes(), false, 0, 0, 0); }
    // Read after one mask has been built and destroyed, so what a first build alone allocates
    // stays out of the ratio.
    const uint64_t avant = FAllocations.load();
    for (auto _ : state)
        for (uint32_t p : peres) {
            const TMasqueCours m(p, S::Toutes(), false, 0, 0, 0);
            positions += m.NombrePositions;
            ++masques;
        }
    benchmark::DoNotOptimize(positions);
    state.counters["allocations/masque"] = double(FAllocations.load() - avant) / double(masques ? masques : 1);
}
BENCHMARK(ConstructionDesMasques)->Unit(benchmark::kMillisecond);

void LecturesDesMasques(benchmark::State& state)
{
    const std::vector<uint32_t>& peres = LesPeres();
    // All masks are built before the count is taken and kept alive through the loop, leaving only
    // reads to be timed and counted.
    std::vector<std::unique_ptr<TMasqueCours>> masques;
    for (uint32_t p : peres)
        masques.push_back(std::make_unique<TMasqueCours>(p, S::Toutes(), false, 0, 0, 0));
    const S semainesA = SemainesDeFrequence(PeriodeCours::SemaineA);
    uint64_t somme = 0, lectures = 0;
    const uint64_t avant = FAllocations.load();
    for (auto _ : state)
        for (const auto& m : masques)
            for (uint32_t position = 0; position < m->NombrePositions; ++position) {
                // Weeks are numbered from 1, and each takes two reads.
                for (int32_t semaine = 1; semaine <= 52; ++semaine)
                    somme += uint64_t(m->NombreDeRelations(semaine, position)) + uint64_t(m->CoursOccupant(semaine, position));
                somme += uint64_t(m->NombreMaxDeRelations(semainesA, position));
                // 52 weeks of two reads, plus the maximum over the A weeks: 105 a position. Adding
                // or removing a read above means changing this number.
                lectures += 105;
            }
    benchmark::DoNotOptimize(somme);
    state.counters["allocations/lecture"] = double(FAllocations.load() - avant) / double(lectures ? lectures : 1);
}
BENCHMARK(LecturesDesMasques)->Unit(benchmark::kMillisecond);

} // namespace
