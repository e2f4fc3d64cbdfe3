// The summary of courses not assured over a whole year, on the generated collège placed at its hidden
// timetable (seed 2026): 30 teachers each away one day a week all year, every occurrence a row; the fill
// (absences walked by calendar place, the rows appended, the co-taught occurrences merged, the subtotals and
// total made), then a re-sort of both levels.
#include "absences/ResumeAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void PreparerAnnee(const ecoles::TEcoleGeneree& ecole)
{
    ecoles::PoserEmploiDuTempsCache(ecole);
    SupprimerToutesLesAbsences();
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    DateDebutPeriode() = InfosBase().DateDebutAnnee;
    DateFinPeriode() = InfosBase().DateFinAnnee;
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    const size_t professeurs = std::min<size_t>(30, ecole.Professeurs.size());
    for (size_t i = 0; i < professeurs; ++i)
        for (uint32_t semaine = 1; semaine <= 50; ++semaine) {
            const uint32_t debut = ((semaine - 1) * 7 + uint32_t(i % 5)) * parJour;
            AjouterAbsence(debut, debut + parJour - 1, MotifAbsenceDIdent(1), ecole.Professeurs[i], 0);
        }
}

void RemplirResumeAnnee(benchmark::State& state)
{
    PreparerAnnee(ecoles::EcoleDeBanc(state.range(0)));
    EtatResumeAbsences() = {};
    TResumeAbsences resume;
    for (auto _ : state)
        resume.Remplir();
    state.counters["absences"] = double(NombreAbsences());
    state.counters["lignes"] = double(resume.Lignes().size());
}
BENCHMARK(RemplirResumeAnnee)->Arg(0)->Unit(benchmark::kMillisecond);

void RetrierResumeAnnee(benchmark::State& state)
{
    PreparerAnnee(ecoles::EcoleDeBanc(state.range(0)));
    EtatResumeAbsences() = {};
    TResumeAbsences resume;
    resume.Remplir();
    bool classes = false;
    for (auto _ : state) {
        classes = !classes;
        EtatResumeAbsences().ColonneTri1 = classes ? "ColNomClasse" : "ColDate";
        EtatResumeAbsences().ColonneTri2 = classes ? "ColDate" : "ColNomProf";
        resume.Retrier(DrapeauxTri::Niveau1 | DrapeauxTri::Niveau2);
    }
    state.counters["lignes"] = double(resume.Lignes().size());
}
BENCHMARK(RetrierResumeAnnee)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
