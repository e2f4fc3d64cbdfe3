// The overlap analyser on a base of 2,000 placed courses and 10,000 relations (two teachers, a class and a
// room of one to three occurrences held twice by each course, the layout of the relations bench): every
// course analysed at its own place, with the masks of the course list's check (0x8F) and of the grid's
// drag (0x8C), counting the allocations of a warm pass.
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Base {
    std::vector<uint32_t> cours;
    std::vector<TOccupationCours> occupations;
};

const Base& LaBase()
{
    static const Base base = [] {
        ecoles::PreparerBaseDeBanc();
        // A year of 52 weeks, weeks Q1 and Q2 alternating.
        TypeInfosBase& infos = InfosBase();
        infos.SemainesAnnee = TypeDomaineHebdomadaire::Toutes();
        infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire::Vide();
        for (int32_t w = 1; w <= 52; ++w)
            (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
        infos.DateDebutAnnee = 47364;
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        CalculerSemainesAnneeScolaire();
        CalculerSemainesDesCalendriers();
        const uint32_t places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 2));
        Base b;
        b.cours = ecoles::ConstruireDispositionRelations().Cours;
        const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
        for (uint32_t i = 0; i < b.cours.size(); ++i) {
            // Placed over the week, two places each, so that teachers, classes and rooms meet.
            TCours* c = TableCoursCourante();
            XiLireArticle(c, b.cours[i]);
            c->Duree = 2;
            c->Place = (i * 13) % (places - 1);
            c->Etat = EtatCours::Pose;
            c->DomainePotentiel = toutes;
            c->DomaineCours = toutes;
            c->Periode = PeriodeCours::SemaineAB;
            XiModifier(c);
            b.occupations.push_back({c->Place, 2, PeriodeCours::SemaineAB, toutes});
        }
        return b;
    }();
    return base;
}

void AnalyserChaqueCours(benchmark::State& state)
{
    const Base& b = LaBase();
    const uint16_t masque = uint16_t(state.range(0));
    TAnalyseurSuperposition analyseur(1);
    uint64_t drapeaux = 0, conflits = 0;
    auto analyser = [&] {
        for (size_t i = 0; i < b.cours.size(); ++i) {
            drapeaux += analyseur.Analyser(b.cours[i], b.occupations[i], masque);
            conflits += analyseur.ListeCoursEnConflit().size();
        }
    };
    analyser();
    const uint64_t avant = FAllocations.load();
    uint64_t analyses = 0;
    for (auto _ : state) {
        analyser();
        analyses += b.cours.size();
    }
    benchmark::DoNotOptimize(drapeaux);
    state.counters["allocations/analyse"] = double(FAllocations.load() - avant) / double(analyses ? analyses : 1);
    state.counters["conflits/analyse"] = double(conflits) / double(analyses + b.cours.size());
}
BENCHMARK(AnalyserChaqueCours)->Arg(0x8F)->Arg(0x8C)->Unit(benchmark::kMillisecond);

} // namespace
