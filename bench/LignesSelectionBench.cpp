// The selection window's rows: the teachers' rows of a choice (kind 2) built over 2,000 teachers, as each
// preparation builds them; and the list rows of a table grouped by calendar made current one after another,
// as the list's paint and the reading of a choice do (each an index position, not a walk).
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/LignesSelection.h"
#include "model/records/Professeurs.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t NombreProfesseursBanc = 2000;

void PreparerProfesseurs()
{
    static bool prepare = false;
    if (prepare)
        return;
    ecoles::PreparerBaseDeBanc();
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    for (uint32_t i = 0; i < NombreProfesseursBanc; ++i) {
        const uint32_t k = (i * 7919u) % NombreProfesseursBanc;
        if (!CreerProfesseur("Nom" + std::to_string(k), "P" + std::to_string(i % 17)))
            continue;
        p->EstExtrait = i % 2 == 0 ? 1 : 0;
        XiModifier(p);
    }
    InitialiserOptionsSelection();
    prepare = true;
}

// Kind 2, every teacher (0) or the extracted ones (1).
void PreparerTypeProfesseurs(benchmark::State& state)
{
    PreparerProfesseurs();
    TableOptionsSelection()[2].UniquementExtraits = static_cast<uint8_t>(state.range(0));
    ContexteSelection contexte;
    contexte.Type = 2;
    for (auto _ : state) {
        CreerTableLignesSelection();
        ConstruireLignesSelection(contexte);
    }
    state.counters["lignes"] = NombreLignesSelection();
    DetruireTableLignesSelection();
}
BENCHMARK(PreparerTypeProfesseurs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A grouped table of n rows, a row for none then two calendars; one pass makes each list row current and back.
void PositionnerGroupe(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    CreerTableLignesSelection();
    NouvelleLigneSelection().Affichee = 1;
    AjouterLigneSelection();
    for (int32_t i = 0; i < n; ++i) {
        LigneSelection& l = NouvelleLigneSelection();
        l.Affichee = 1;
        l.SelectionnableInitial = l.Selectionnable = 1;
        l.Genre = 2;
        l.Article = static_cast<uint32_t>(i + 1);
        l.Tri1 = 100 * i;
        l.Calendrier = i % 3 == 0 ? 2 : 1;
        AjouterLigneSelection();
    }
    GroupementSelection& g = GroupementLignesSelection();
    g = {};
    g.Groupee = true;
    g.AvecLigneAucun = true;
    CalculerGroupes();
    const int32_t lignes = static_cast<int32_t>(NombreLignesSelection()) + g.Separateurs;
    int64_t trouvees = 0;
    for (auto _ : state) {
        for (int32_t ligne = 1; ligne <= lignes; ++ligne)
            if (PositionnerSurLigneListe(ligne))
                trouvees += LigneListeCourante();
    }
    benchmark::DoNotOptimize(trouvees);
    state.SetItemsProcessed(state.iterations() * lignes);
    g = {};
    DetruireTableLignesSelection();
}
BENCHMARK(PositionnerGroupe)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
