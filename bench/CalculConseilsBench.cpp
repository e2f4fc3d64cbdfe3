// The automatic placement of a council session as the calculation window runs it: a session of 10 open days of 8
// places, 60 councils of half a day sharing 40 teachers (8 a council, half of them mandatory), each teacher holding
// 12 placed courses of the timetable; the first pass, then the integrated pass of the failure solver.
#include "ecoles/EcolesGenerees.h"

#include "councils/WinCalCn.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinOptCn.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/courses/RelationsCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/solver/ContextePlacement.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A council fills half of an 8-place day, so 10 days give 20 half-day slots. 60 councils of 8
// teachers make 480 attendances, 12 on average for each of the 40 teachers.
constexpr uint32_t DureeConseil = 4, Professeurs = 40, Conseils = 60, ProfesseursParConseil = 8, CoursParProfesseur = 12;

// Spreads the 12 courses over five days, three on each of the first two and two on the others. The
// modulo by parJour - 1 leaves the day's last place free and needs at least two places a day. With
// 10 places a day, teacher 3 and rank 7 give 2 * 10 + 27 % 9 = 20.
void CoursDuProfesseur(uint32_t professeur, uint32_t rang)
{
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    ecoles::CreerCoursPlaceDeBanc(GenreRessource::Professeur, professeur,
                                  (rang % 5) * parJour + (rang * 3 + professeur * 2) % (parJour - 1));
}

std::vector<uint32_t>& PreparerSession()
{
    // Built once and kept for the process: both benchmarks share these courses, so a later call
    // finds the councils as the last run left them.
    static std::vector<uint32_t> cours;
    if (!cours.empty())
        return cours;
    // Two weeks from the first Monday eight weeks into the year, each session day 8 places from the timetable's
    // place 4.
    const double debut = ecoles::PreparerBaseDeBancConseils();
    // debut + 11 is the Friday of the second week; 10 days of 8 places make the 80.
    CreerSessionConseil("Trimestre 1", 4, 2, debut, debut + 11, 8, 10, 80);
    const uint32_t session = XiNumeroCourant(SessionsConseil::Courant());
    FixerSessionConseilCourante(session);
    std::vector<uint32_t> professeurs;
    for (uint32_t p = 0; p < Professeurs; ++p) {
        CreerProfesseur("P" + std::to_string(p), "");
        professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        for (uint32_t r = 0; r < CoursParProfesseur; ++r)
            CoursDuProfesseur(professeurs.back(), r);
    }
    for (uint32_t k = 0; k < Conseils; ++k) {
        CreerClasse("C" + std::to_string(k));
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        LireSessionConseil(session);
        uint32_t c = 0;
        CreerCoursConseil(c);
        AjouterRessourceAuCours(c, classe, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes());
        for (uint32_t j = 0; j < ProfesseursParConseil; ++j) {
            // The steps of 3 span 21, below 40, so no teacher comes twice in a council: k = 6
            // starts at 42 % 40 = 2 and takes indexes 2, 5, up to 23.
            AjouterRessourceAuCours(c, professeurs[(k * 7 + j * 3) % Professeurs], GenreRessource::Professeur,
                                    TypeDomaineHebdomadaire::Toutes());
            // Acts on the current relation, so it must directly follow the addition; even j makes
            // four of the eight mandatory.
            ModifierRessourceObligatoireRelationCourante(j % 2 == 0);
        }
        // Makes the council's course current before its duration is written through
        // TableCoursCourante.
        ChercherCours(c);
        TableCoursCourante()->Duree = DureeConseil;
        XiModifier(TableCoursCourante());
        CreerConseil(session, c);
        cours.push_back(c);
    }
    CreerTousLesCoursGenants();
    return cours;
}

void Deplacer(const std::vector<uint32_t>& cours)
{
    for (const uint32_t n : cours) {
        ChercherCours(n);
        TCours& c = *TableCoursCourante();
        // State and place are reset together, so that each timed run starts with these councils
        // unplaced.
        c.Etat = EtatCours::NonPlace;
        c.Place = AucunePlaceConseil;
        XiModifier(&c);
    }
}

uint32_t Places(const std::vector<uint32_t>& cours)
{
    uint32_t n = 0;
    // The lookup comes first: when it fails, the placement test is skipped and the course counts
    // for 0.
    for (const uint32_t c : cours)
        n += ChercherCours(c) && CoursEstPlace(*TableCoursCourante());
    return n;
}

void CalculSession(benchmark::State& state)
{
    TGardeContextePlacement contexte;
    const std::vector<uint32_t>& cours = PreparerSession();
    for (auto _ : state) {
        // Unplacing stays off the clock; the calculator's construction and destruction are on it.
        state.PauseTiming();
        Deplacer(cours);
        state.ResumeTiming();
        TCalculConseils calcul;
        CalculerConseilsSessionCourante(calcul);
    }
    state.counters["places"] = Places(cours);
}
BENCHMARK(CalculSession)->Unit(benchmark::kMillisecond);

// The first pass alone, then the interactive solver over what it left.
void PremierePasseEtResolution(benchmark::State& state)
{
    TGardeContextePlacement contexte;
    const std::vector<uint32_t>& cours = PreparerSession();
    uint32_t echecs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Deplacer(cours);
        state.ResumeTiming();
        TCalculConseils calcul;
        calcul.PlacerConseilsPremierePasse();
        // Read between the two passes, before the solver works on the failures; the counter
        // reports the last iteration's value.
        echecs = NombreConseilsEnEchecSessionCourante();
        ResoudreEchecsConseils(calcul, false);
    }
    state.counters["echecs_premiere_passe"] = echecs;
    state.counters["places"] = Places(cours);
}
BENCHMARK(PremierePasseEtResolution)->Unit(benchmark::kMillisecond);

} // namespace
