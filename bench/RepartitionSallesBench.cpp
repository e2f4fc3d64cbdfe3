// The distribution of room groups on the generated schools (a collège of about 500 courses, lycées of
// about 1,000 and 2,000; seed 2026), once every course is at its hidden place. The school's ordinary
// rooms are gathered into groups of eight and the courses that named one of them name its group
// instead; each group is then distributed by the command's attempts (options 0, 2, 4, 6, 14, ending at
// the first that serves every week). Reported per school: relations distributed, weeks served (over the
// weeks asked, summed over the groups), ejections, passes, allocations per relation; the application of
// the plans is timed apart, once.
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/rooms/RepartitionGroupeSalles.h"
#include "placement/rooms/WinRepartiteurSalles.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

namespace {

void Exiger(bool ok, const char* quoi)
{
    if (!ok)
        throw std::runtime_error(quoi);
}

// The school placed, its ordinary rooms gathered into groups whose courses ask for the group.
struct Banc {
    int64_t Indice = -1;
    ecoles::TEcoleGeneree Ecole;
    std::vector<uint32_t> Groupes;
};

Banc& LeBanc(int64_t indice)
{
    static Banc banc;
    if (banc.Indice == indice)
        return banc;
    ecoles::PreparerBaseDeBanc();
    banc.Ecole = ecoles::GenererEcole(ecoles::EcoleDeRang(indice), 2026);
    ecoles::PoserEmploiDuTempsCache(banc.Ecole);
    CalculerCorrespondanceSemaines();
    banc.Groupes.clear();
    std::vector<uint32_t> ordinaires;
    for (uint32_t s : banc.Ecole.Salles)
        if (NombreDOccurencesSalle(s) == 1 && NomSalle(s).rfind("Salle ", 0) == 0)
            ordinaires.push_back(s);
    auto* relations = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    for (size_t debut = 0; debut + 2 <= ordinaires.size(); debut += 8) {
        const size_t fin = std::min(ordinaires.size(), debut + 8);
        Exiger(CreerSalle("Groupe " + std::to_string(banc.Groupes.size() + 1)), "groupe");
        auto* salle = cadre::Article<TSalle>(TableSalle);
        salle->NombreDOccurences = uint32_t(fin - debut);
        Exiger(XiModifier(salle), "groupe");
        const uint32_t groupe = XiNumeroCourant(salle);
        for (size_t i = debut; i < fin; ++i) {
            Exiger(CreerRelationSalles(groupe, ordinaires[i], uint32_t(i - debut + 1)), "membre");
            for (uint32_t r : RelationsDeRessource(4, ordinaires[i])) {
                Exiger(XiLireArticle(relations, r), "relation");
                Exiger(ModifierRessourceRelationCourante(groupe, 4), "relation");
            }
        }
        banc.Groupes.push_back(groupe);
    }
    banc.Indice = indice;
    return banc;
}

const std::vector<uint8_t> OptionsDesTentatives{0, 2, 4, 6, 14};

void RechercheDesGroupes(benchmark::State& state)
{
    Banc& banc = LeBanc(state.range(0));
    const TypeDomaineHebdomadaire W = TypeDomaineHebdomadaire::Toutes() & SemainesEvaluation();
    uint64_t relations = 0, servies = 0, demandees = 0, ejections = 0, passes = 0, allocations = 0;
    for (auto _ : state) {
        relations = servies = demandees = ejections = passes = 0;
        const uint64_t avant = FAllocations.load();
        for (uint32_t groupe : banc.Groupes) {
            TRepartiteurSalles repartiteur;
            uint32_t meilleures = 0;
            for (uint8_t options : OptionsDesTentatives) {
                TypeDomaineHebdomadaire t{};
                auto solution = repartiteur.Repartir(groupe, TypeDomaineHebdomadaire::Toutes(), options, t, nullptr);
                if (!solution)
                    break;
                ejections += repartiteur.Statistiques.Ejections;
                passes += repartiteur.Statistiques.Passes;
                meilleures = std::max<uint32_t>(meilleures, uint32_t(TMethodesDomaine::NombreDeSemaines(t)));
                if (options == 0)
                    relations += solution->RelationsARepartir().size();
                benchmark::DoNotOptimize(solution.get());
                if (t == W)
                    break;
            }
            servies += meilleures;
            demandees += uint64_t(TMethodesDomaine::NombreDeSemaines(W));
        }
        allocations = FAllocations.load() - avant;
    }
    state.counters["groupes"] = double(banc.Groupes.size());
    state.counters["relations"] = double(relations);
    state.counters["semaines_servies"] = double(servies);
    state.counters["semaines_demandees"] = double(demandees);
    state.counters["ejections"] = double(ejections);
    state.counters["passes"] = double(passes);
    state.counters["allocations_par_relation"] = relations ? double(allocations) / double(relations) : 0;
}
BENCHMARK(RechercheDesGroupes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The whole command once per group on the school drawn afresh, its plans applied.
void ApplicationDesPlans(benchmark::State& state)
{
    double recherche = 0, application = 0;
    uint32_t appliques = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Banc& banc = LeBanc(state.range(0));
        state.ResumeTiming();
        recherche = application = 0;
        appliques = 0;
        for (uint32_t groupe : banc.Groupes) {
            const TRapportRepartition r =
                RepartirGroupeDeSalles(groupe, false, 0, {}, TypeDomaineHebdomadaire::Toutes(), false);
            recherche += r.SecondesRecherche;
            application += r.SecondesApplication;
            appliques += r.Issue == TIssueRepartition::Terminee || r.Issue == TIssueRepartition::SurPeriodes;
        }
        state.PauseTiming();
        banc.Indice = -1; // the plans changed the school: draw it again next time
        state.ResumeTiming();
    }
    state.counters["plans_appliques"] = appliques;
    state.counters["recherche_ms"] = recherche * 1000;
    state.counters["application_ms"] = application * 1000;
}
BENCHMARK(ApplicationDesPlans)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
