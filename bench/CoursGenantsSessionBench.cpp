// The courses that hinder a council, as the council planning and its placement ask for them: a council of a class
// and 12 teachers, each of them holding 30 placed courses, in a 5-day session; every hindering course met and its
// occurrences in the session walked.
#include "ecoles/EcolesGenerees.h"

#include "councils/LignesCoursGenants.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t ProfesseursDuConseil = 12, CoursParRessource = 30;

uint32_t CoursPlace(uint8_t genre, uint32_t ressource, uint32_t rang)
{
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    return ecoles::CreerCoursPlaceDeBanc(genre, ressource, (rang % 5) * parJour + (rang / 5 * 2) % parJour);
}

uint32_t PreparerConseil()
{
    static uint32_t conseil = 0;
    if (conseil != 0)
        return conseil;
    // A session from the first Monday eight weeks into the year, Monday to Friday, its day the whole grid's.
    const double debut = ecoles::PreparerBaseDeBancConseils();
    CreerSessionConseil("Trimestre 1", 0, 2, debut, debut + 4, 16, 5, 80);
    const uint32_t session = XiNumeroCourant(SessionsConseil::Courant());
    CreerClasse("3A");
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    LireSessionConseil(session);
    uint32_t cours = 0;
    CreerCoursConseil(cours);
    AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes());
    for (uint32_t r = 0; r < CoursParRessource; ++r)
        CoursPlace(GenreRessource::Classe, classe, r);
    for (uint32_t p = 0; p < ProfesseursDuConseil; ++p) {
        CreerProfesseur("P" + std::to_string(p), "");
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes());
        for (uint32_t r = 0; r < CoursParRessource; ++r)
            CoursPlace(GenreRessource::Professeur, professeur, r + p);
    }
    CreerConseil(session, cours);
    conseil = XiNumeroCourant(ConseilsDeClasse::Courant());
    CreerTousLesCoursGenants();
    return conseil;
}

void CoursGenantsDuConseil(benchmark::State& state)
{
    const uint32_t conseil = PreparerConseil();
    int64_t occurrences = 0;
    for (auto _ : state) {
        ParcourirCoursGenantsDuConseil(conseil, true, [&] {
            return ParcourirOccurrencesCoursCourantDansSession(
                [&](int32_t, int32_t) {
                    ++occurrences;
                    return 0;
                },
                true);
        });
    }
    benchmark::DoNotOptimize(occurrences);
    state.counters["occurrences"] = double(occurrences) / double(state.iterations());
}
BENCHMARK(CoursGenantsDuConseil)->Unit(benchmark::kMicrosecond);

// The rows of the hindering courses window for the council's session: every course that meets the council,
// kept once, its occurrence in the session checked, sorted on the teachers' column or the priority.
void LignesCoursGenantsSession(benchmark::State& state)
{
    const uint32_t session = SessionDeConseil(PreparerConseil());
    const uint8_t code = uint8_t(state.range(0));
    size_t lignes = 0;
    for (auto _ : state)
        lignes = CoursGenantsDeSession(session, code).size();
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(LignesCoursGenantsSession)->Arg(11)->Arg(CodeTriPriorite)->Unit(benchmark::kMicrosecond);

} // namespace
