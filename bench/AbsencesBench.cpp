// The absences applied again after a mass placement, on the generated schools placed at their hidden
// timetable (a collège of about 500 courses, lycées of about 1,000 and 2,000; seed 2026): 200 teacher
// absences of a few places to two days spread over the year, then every absence applied again
// (AppliquerToutesLesAbsences), which finds nothing left to do: the cost of the walk of the absences by
// resource and of the check of each occurrence they touch. Then the rows of the absence list of 50 teachers
// with 20 absences each, as the absence grid fills them: an absence row and a row per occurrence touched, with
// the substitutes' and subjects' texts of every row.
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/LignesAbsences.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/Xi.h"
#include "settings/InfosBase.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <algorithm>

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

void LignesDesAbsences(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(ecole);
    SupprimerToutesLesAbsences();
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    const size_t professeurs = std::min<size_t>(50, ecole.Professeurs.size());
    // 20 absences a teacher, each in a week of its own: a few places, or a day and more every fourth.
    for (size_t i = 0; i < professeurs; ++i)
        for (uint32_t k = 0; k < 20; ++k) {
            const uint32_t semaine = 1 + k * 2 + uint32_t(i % 2), jour = uint32_t(i + k) % 5;
            const uint32_t debut = ((semaine - 1) * 7 + jour) * parJour + (k % 3) * 3;
            AjouterAbsenceEtAppliquer(debut, debut + (k % 4 == 0 ? parJour + 4 : 5), MotifAbsenceDIdent(1),
                                      ecole.Professeurs[i], 0);
        }
    uint32_t lignes = 0, texte = 0;
    for (auto _ : state) {
        TLigneAbsence* table = nullptr;
        CreerTableLignesAbsences(table);
        for (size_t i = 0; i < professeurs; ++i)
            ParcourirAbsencesDeRessource(0, ecole.Professeurs[i], [&] {
                AjouterLignesAbsence(table);
                return uint8_t(0);
            }, true);
        texte = 0;
        for (bool ok = XiPremier(table, IndexLignesAffichees); ok; ok = XiSuivant(table, IndexLignesAffichees)) {
            const uint32_t ligne = XiNumeroCourant(table);
            texte += uint32_t(TexteRemplacants(table, ligne).size() + TexteMatieres(table, ligne).size());
        }
        lignes = XiNombreArticles(table);
        LibererTableLignesAbsences(table);
    }
    benchmark::DoNotOptimize(texte);
    state.counters["absences"] = double(NombreAbsences());
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(LignesDesAbsences)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
