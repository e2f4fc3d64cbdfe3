// The one road that places a course, with relaxation on and off, on the generated lycée of about 1,000
// courses (seed 2026) at its hidden timetable. The teachers may work at most 4 hours a day and the classes
// 6 (strict maxima), which the hidden timetable breaks on many days; five of the standard relaxations are
// used, those of the day maxima among them. A pair an iteration: a course taken off and put back at its
// hidden place through the model's hook, cycling over the courses. With relaxation on, the violation manager keeps the violation tables
// through each placement (the course's values computed at its place and its violations recorded);
// off, the same placements without it. Reports the violations kept and the allocations per pair.
#include "datafile/Xi.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/model/WinViolation.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

struct Banc {
    ecoles::TEcoleGeneree Ecole;
    std::vector<const ecoles::TCoursCache*> Cours; // the courses placed on their own
};

Banc& LeBanc()
{
    static Banc banc = [] {
        Banc b;
        ecoles::PreparerBaseDeBanc();
        b.Ecole = ecoles::GenererEcole(ecoles::EcoleDeRang(1), 2026);
        InfosBase().OptionsQuinzaine |= 4 | 8;
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        for (uint32_t n : b.Ecole.Professeurs)
            if (XiLireArticle(p, n)) {
                p->MaxHeuresParJour = 8;
                XiModifier(p);
            }
        auto* k = cadre::Article<TClasse>(TableClasse);
        for (uint32_t n : b.Ecole.Classes)
            if (XiLireArticle(k, n)) {
                k->MaxHeuresParJour = 12;
                XiModifier(k);
            }
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, b.Ecole.Dimensions, false, ContextePlacement());
        // The standard relaxations as a base's opening makes them, five of them used: the day maxima of
        // teachers and of classes, the teachers' guaranteed free and worked half-days and shortened days.
        CreerAssouplissementsStandard(ContextePlacement(), b.Ecole.Dimensions);
        for (uint32_t i : {0u, 1u, 2u, 3u, 8u}) {
            ContextePlacement().Assouplissements->Element(i)->FixerNombre(20);
            ContextePlacement().Assouplissements->Element(i)->FixerActif(true);
        }
        ContextePlacement().CreerGestionViolations();
        ecoles::PoserEmploiDuTempsCache(b.Ecole);
        for (const ecoles::TCoursCache& c : b.Ecole.Cours)
            if (!c.Fils)
                b.Cours.push_back(&c);
        return b;
    }();
    return banc;
}

uint32_t NombreViolations()
{
    uint32_t n = 0;
    ParcourirViolations(0, [&](uint32_t) {
        ++n;
        return 0;
    });
    return n > 0 ? n - 1 : 0; // without the default one
}

void PaireDePlacements(benchmark::State& state)
{
    Banc& b = LeBanc();
    const bool assoupli = state.range(0) != 0;
    ContextePlacement().Assouplissements->Actif = assoupli;
    ContextePlacement().GestionViolations->DefinirActif(assoupli); // on: rebuilt from the placed courses
    const auto& placer = CrochetsDesOperationsCours().PlacerCours;
    const uint32_t aucune = uint32_t(b.Ecole.Dimensions.NombrePlacesParSemaine);
    size_t i = 0;
    auto paire = [&] {
        const ecoles::TCoursCache& c = *b.Cours[i++ % b.Cours.size()];
        ChercherCours(c.Cours);
        placer(c.Cours, EtatCours::NonPlace, aucune, false, c.Semaine, S::Toutes());
        placer(c.Cours, EtatCours::Pose, c.Place, false, c.Semaine, S::Toutes());
    };
    for (size_t n = 0; n < b.Cours.size(); ++n)
        paire(); // every course once: the same placements, and the violations as the upkeep keeps them
    const uint32_t avantViolations = NombreViolations();
    const uint64_t avant = FAllocations.load();
    uint64_t paires = 0;
    for (auto _ : state) {
        paire();
        ++paires;
    }
    state.counters["allocations/paire"] = double(FAllocations.load() - avant) / double(paires ? paires : 1);
    state.counters["violations"] = double(avantViolations);
    ContextePlacement().GestionViolations->DefinirActif(false);
}
BENCHMARK(PaireDePlacements)->ArgName("assoupli")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
