// The meetings lists and the selection context on the generated evening (seed 2026, 2,280 meetings; see
// bench/ecoles/SoireeRencontres.h): `RemplirListeRencontres`, the row table of the session's meetings filled (the
// meetings list display shown), with the allocations made per row; `TrierListeRencontres/colonne`, the rows sorted
// again by the teacher's name, the start or a wish column; `SelectionnerToutesLesRencontres`, every meeting of the
// session put into a selection context with its counted rows.
#include "CompteurAllocations.h"

#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinSessionRencontre.h"

#include "ecoles/SoireeRencontres.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

const ecoles::TSoireeGeneree& Soiree()
{
    const ecoles::TSoireeGeneree& soiree = ecoles::SoireeDeBanc(0);
    SessionRencontreCourante() = soiree.Session;
    AffichagesRencontres().Liste = true;
    return soiree;
}

const TSelectionsAffichage SessionEntiere{GenreAffichageRencontres::Rencontres, {}, {}};

void RemplirListeRencontres(benchmark::State& state)
{
    Soiree();
    RemplirContenuListeRencontres(SessionEntiere);
    uint64_t allocations = 0, lignes = 0;
    for (auto _ : state) {
        const uint64_t avant = FAllocations.load();
        RemplirContenuListeRencontres(SessionEntiere);
        allocations += FAllocations.load() - avant;
        lignes += NombreLignesRencontres();
    }
    state.counters["lignes"] = double(NombreLignesRencontres());
    state.counters["allocations/ligne"] = double(allocations) / double(lignes != 0 ? lignes : 1);
}
BENCHMARK(RemplirListeRencontres)->Unit(benchmark::kMillisecond);

void TrierListeRencontres(benchmark::State& state)
{
    static constexpr std::array<std::string_view, 3> colonnes{"ColNomProfesseur", "ColDebutRencontre",
                                                              "ColVoeuSouhaite"};
    Soiree();
    RemplirContenuListeRencontres(SessionEntiere);
    const std::string_view colonne = colonnes.at(size_t(state.range(0)));
    for (auto _ : state)
        TrierContenuListeRencontres(colonne, GenreAffichageRencontres::Rencontres);
    state.SetLabel(std::string(colonne));
    state.counters["lignes"] = double(NombreLignesRencontres());
}
BENCHMARK(TrierListeRencontres)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void SelectionnerToutesLesRencontres(benchmark::State& state)
{
    const ecoles::TSoireeGeneree& soiree = Soiree();
    TSelectionRencontres contexte;
    for (auto _ : state) {
        contexte.Vider(soiree.Session);
        for (const ecoles::TRencontreCachee& c : soiree.Rencontres)
            contexte.AjouterRencontre(c.Rencontre);
    }
    state.counters["rencontres"] = double(contexte.Rencontres().size());
    state.counters["lignes"] = double(contexte.NombreNoeuds());
}
BENCHMARK(SelectionnerToutesLesRencontres)->Unit(benchmark::kMillisecond);

} // namespace
