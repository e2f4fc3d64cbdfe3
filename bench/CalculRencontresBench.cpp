// The meeting calculator (TCalculateurRencontres). `EvaluationUneRencontre`: one evaluation of a 5-minute
// meeting, in a session of 4 hours, whose teacher holds 40 placed meetings and whose two guardians hold 4 each,
// with the allocations a warm evaluation makes. `CalculerRencontresSoiree/rang`: the whole automatic placement
// of the generated evening of rank 0 (about 600 families, teachers at 85 % at most), 1 (95 %) or 2 (a 5-minute
// teacher gap), every meeting unplaced first (seed 2026; bench/ecoles/SoireeRencontres.h), with how many it left
// failed and the allocations of a warm run per meeting.
#include "CompteurAllocations.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"
#include "ecoles/SoireeRencontres.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

uint32_t Courant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

uint32_t Eleve(uint32_t classe, const std::string& nom)
{
    auto* e = cadre::Article<TEleve>(TableEleve);
    InitialiserArticleEleve();
    cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, nom);
    AjouterEleveCourant();
    const uint32_t eleve = XiNumeroCourant(e);
    CreerRelationRessourceEleve(classe, eleve, 2);
    return eleve;
}

uint32_t Placee(uint32_t session, uint32_t eleve, uint32_t professeur, int32_t place)
{
    CreerRencontre(session, eleve, professeur);
    auto* r = AccesRencontre::Courant();
    r->Etat = EtatRencontre::Placee;
    r->Place = place;
    XiModifier(r);
    return XiNumeroCourant(r);
}

// The meeting evaluated: 16:00-20:00, its teacher's 40 meetings on the 5-minute places but the break and five,
// its student's 4 other meetings with both guardians.
uint32_t RencontreDeBanc()
{
    static const uint32_t rencontre = [] {
        ecoles::PreparerBaseDeBanc();
        RecreerCalculateurRencontres();
        CreerSessionRencontre("Banc", InfosBase().DateDebutAnnee + 60, 960, 240, 5, 0);
        const uint32_t session = Courant(TableSessionRencontre);
        TCarteMinutes pause{};
        for (int32_t m = 1080; m < 1095; ++m)
            FixerMinute(pause, m, true);
        CreerDisponibilite(session, GenreElementRencontre::Session, session, pause);
        CreerClasse("3A");
        const uint32_t classe = Courant(TableClasse);
        CreerProfesseur("MARTIN", "");
        const uint32_t martin = Courant(TableProfesseur);
        int32_t place = 960;
        for (uint32_t i = 0; i < 40; ++i, place += 5) {
            if (place == 1080)
                place = 1095;
            if (i % 8 == 7)
                place += 5; // five places left free
            Placee(session, Eleve(classe, "E" + std::to_string(i)), martin, place);
        }
        const uint32_t eleve = Eleve(classe, "DURAND");
        uint32_t gardiens[2] = {};
        for (uint32_t& g : gardiens) {
            CreerResponsable("DURAND", &g == gardiens ? "Un" : "Deux", "", CiviliteSansLibelle());
            g = Courant(TableResponsable);
        }
        CreerResponsablesEleve(eleve);
        ModifierResponsable1ResponsablesEleveCourant(gardiens[0]);
        ModifierResponsable2ResponsablesEleveCourant(gardiens[1]);
        for (uint32_t k = 0; k < 4; ++k) {
            CreerProfesseur("P" + std::to_string(k), "");
            const uint32_t n = Placee(session, eleve, Courant(TableProfesseur), 970 + 50 * int32_t(k));
            for (uint32_t g : gardiens)
                CreerLienResponsable(n, g);
        }
        CreerRencontre(session, eleve, martin);
        const uint32_t m = Courant(TableRencontre);
        for (uint32_t g : gardiens)
            CreerLienResponsable(m, g);
        return m;
    }();
    return rencontre;
}

// With VOK_BANC_PILES naming a file, the call stack of every allocation of one warm evaluation is written there.
void EcrirePiles(const std::function<void()>& action)
{
    const char* piles = std::getenv("VOK_BANC_PILES");
    if (piles == nullptr)
        return;
    FPiles = open(piles, O_WRONLY | O_CREAT | O_APPEND, 0644);
    action();
    close(FPiles.exchange(-1));
}

void EvaluationUneRencontre(benchmark::State& state)
{
    const uint32_t rencontre = RencontreDeBanc();
    AccesRencontre::Chercher(rencontre);
    EvaluerRencontreCourante(ModeEvaluationRencontre::Normal, false, false, {});
    EcrirePiles([] { EvaluerRencontreCourante(ModeEvaluationRencontre::Normal, false, false, {}); });
    const uint64_t avant = FAllocations.load();
    uint64_t evaluations = 0;
    for (auto _ : state) {
        EvaluerRencontreCourante(ModeEvaluationRencontre::Normal, false, false, {});
        ++evaluations;
    }
    state.counters["allocations/evaluation"] =
        double(FAllocations.load() - avant) / double(evaluations != 0 ? evaluations : 1);
    state.counters["meilleure"] = double(AccesRencontre::Courant()->MeilleurePlace);
}
BENCHMARK(EvaluationUneRencontre)->Unit(benchmark::kMicrosecond);

void CalculerRencontresSoiree(benchmark::State& state)
{
    const ecoles::TSoireeGeneree& soiree = ecoles::SoireeDeBanc(state.range(0));
    TCalculateurRencontres& calculateur = CalculateurRencontres();
    // A first run warms the calculator's tables.
    ecoles::RetirerRencontresSoiree(soiree);
    calculateur.CalculerRencontres(soiree.Session, nullptr, false);
    ecoles::RetirerRencontresSoiree(soiree);
    EcrirePiles([&] { calculateur.CalculerRencontres(soiree.Session, nullptr, false); });
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecoles::RetirerRencontresSoiree(soiree);
        const uint64_t avant = FAllocations.load();
        state.ResumeTiming();
        calculateur.CalculerRencontres(soiree.Session, nullptr, false);
        allocations = FAllocations.load() - avant;
    }
    uint32_t echecs = 0;
    for (const ecoles::TRencontreCachee& c : soiree.Rencontres)
        echecs += EtatDeRencontre(c.Rencontre) == EtatRencontre::Placee ? 0 : 1;
    state.counters["rencontres"] = double(soiree.Rencontres.size());
    state.counters["echecs"] = double(echecs);
    state.counters["allocations/rencontre"] = double(allocations) / double(soiree.Rencontres.size());
}
BENCHMARK(CalculerRencontresSoiree)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
