// The timetable summary over the whole year on the generated collège placed at its hidden timetable (seed 2026,
// about 500 courses), with 100 teacher absences applied, so that cancellations and substitutions are counted:
// the computation the summary display runs on each refresh.
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "forecast/displays/WinAffBilanVOK.h"
#include "model/calendar/AnneeScolaire.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

namespace {

void BilanVOKAnnee(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(0);
    ecoles::PoserEmploiDuTempsCache(ecole);
    SupprimerToutesLesAbsences();
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    for (uint32_t i = 0; i < 100; ++i) {
        const uint32_t professeur = ecole.Professeurs[(i * 7) % ecole.Professeurs.size()];
        const uint32_t semaine = 1 + (i * 5) % 50, jour = i % 5;
        const uint32_t debut = ((semaine - 1) * 7 + jour) * parJour + (i % 3) * 3;
        AjouterAbsenceEtAppliquer(debut, debut + 5, MotifAbsenceDIdent(1), professeur, 0);
    }
    TInfosAffichageBilanVOK bilan;
    for (auto _ : state) {
        bilan.CalculerBilan(PremiereDate(), DerniereDate());
        benchmark::DoNotOptimize(bilan.TotalAssure());
    }
    state.counters["lignes"] = double(bilan.NombreLignes());
    state.counters["heures_prevues"] = bilan.TotalPrevu() * 24;
}
BENCHMARK(BilanVOKAnnee)->Unit(benchmark::kMillisecond);

} // namespace
