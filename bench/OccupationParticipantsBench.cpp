// The participants list of a council session as its refresh builds it: 300 teachers, each in one of 75 councils of
// a 10-day session and holding 12 placed courses of the timetable. `RemplirParticipants`: the rows and each one's
// occupation and rate (its councils, its unavailabilities, its hindering courses over the session's open days);
// `TrierParticipants`: the rows sorted again by another column, the occupations kept.
#include "ecoles/EcolesGenerees.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <benchmark/benchmark.h>

// The list is a window unit: the program links the window layer.
#include <QtWidgets/QWidget>

#include <string>

namespace {

constexpr uint32_t Professeurs = 300, ProfesseursParConseil = 4, CoursParProfesseur = 12;

uint32_t PreparerSession()
{
    static uint32_t session = 0;
    if (session != 0)
        return session;
    // Two weeks from the first Monday eight weeks into the year: 10 open days.
    const double debut = ecoles::PreparerBaseDeBancConseils();
    CreerSessionConseil("Trimestre 1", 0, 2, debut, debut + 11, 16, 5, 80);
    session = XiNumeroCourant(SessionsConseil::Courant());
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    uint32_t cours = 0;
    for (uint32_t p = 0; p < Professeurs; ++p) {
        if (p % ProfesseursParConseil == 0) {
            CreerClasse("C" + std::to_string(p / ProfesseursParConseil));
            const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
            LireSessionConseil(session);
            CreerCoursConseil(cours);
            AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes());
            CreerConseil(session, cours);
        }
        CreerProfesseur("P" + std::to_string(p), "");
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes());
        for (uint32_t r = 0; r < CoursParProfesseur; ++r)
            ecoles::CreerCoursPlaceDeBanc(GenreRessource::Professeur, professeur,
                                          (r % 5) * parJour + ((r + p) / 5 * 2) % parJour);
    }
    CreerTousLesCoursGenants();
    return session;
}

void RemplirParticipantsSession(benchmark::State& state)
{
    const uint32_t session = PreparerSession();
    for (auto _ : state)
        RemplirParticipants(true, session);
    state.counters["lignes"] = double(NombreLignesParticipants());
}
BENCHMARK(RemplirParticipantsSession)->Unit(benchmark::kMillisecond);

void TrierParticipants(benchmark::State& state)
{
    RemplirParticipants(true, PreparerSession());
    uint8_t colonne = 2;
    for (auto _ : state) {
        ColonneDeTriParticipants() = colonne = colonne == 2 ? 5 : 2;
        CalculerClesDeTri();
    }
    state.counters["lignes"] = double(NombreLignesParticipants());
}
BENCHMARK(TrierParticipants)->Unit(benchmark::kMicrosecond);

} // namespace
