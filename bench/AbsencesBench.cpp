// The absences applied again after a mass placement, on the generated schools placed at their hidden
// timetable (a collège of about 500 courses, lycées of about 1,000 and 2,000; seed 2026): 200 teacher
// absences of a few places to two days spread over the year, then every absence applied again
// (AppliquerToutesLesAbsences), which finds nothing left to do: the cost of the walk of the absences by
// resource and of the check of each occurrence they touch.
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

namespace {

void AppliquerToutesLesAbsencesApresPlacement(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(ecole);
    SupprimerToutesLesAbsences();
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    for (uint32_t i = 0; i < 200; ++i) {
        const uint32_t professeur = ecole.Professeurs[(i * 7) % ecole.Professeurs.size()];
        const uint32_t semaine = 1 + (i * 5) % 50, jour = i % 5;
        const uint32_t debut = ((semaine - 1) * 7 + jour) * parJour + (i % 3) * 3;
        AjouterAbsenceEtAppliquer(debut, debut + (i % 4 == 0 ? parJour + 4 : 5), MotifAbsenceDIdent(1), professeur, 0);
    }
    for (auto _ : state)
        AppliquerToutesLesAbsences();
    state.counters["absences"] = double(NombreAbsences());
    state.counters["annulations"] = double(NombreAnnulationsCours());
}
BENCHMARK(AppliquerToutesLesAbsencesApresPlacement)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
