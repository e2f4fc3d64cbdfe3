// The lessons a council session makes students miss, as the session summary builds them at each refresh: 60
// classes, each with its council placed in a 5-day session and 30 placed lessons a week with its main teacher,
// whose presence the council makes mandatory.
#include "ecoles/EcolesGenerees.h"

#include "councils/BilanSession.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t Classes = 60, CoursParClasse = 30;

uint32_t PreparerSession()
{
    static uint32_t session = 0;
    if (session != 0)
        return session;
    // A session from the first Monday eight weeks into the year, Monday to Friday, its day the whole grid's.
    const double debut = ecoles::PreparerBaseDeBancConseils();
    const int32_t parJour = InfosBase().NombrePlacesParJour;
    CreerSessionConseil("Trimestre 1", 0, 2, debut, debut + 4, parJour, 5, 5 * parJour);
    session = XiNumeroCourant(SessionsConseil::Courant());
    for (uint32_t k = 0; k < Classes; ++k) {
        CreerClasse("C" + std::to_string(k));
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        CreerProfesseur("P" + std::to_string(k), "");
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        for (uint32_t r = 0; r < CoursParClasse; ++r) {
            const uint32_t cours = ecoles::CreerCoursPlaceDeBanc(
                GenreRessource::Classe, classe, (r % 5) * uint32_t(parJour) + (r / 5 * 2) % uint32_t(parJour));
            AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes());
        }
        LireSessionConseil(session);
        uint32_t cours = 0;
        CreerCoursConseil(cours);
        AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes());
        AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes());
        ModifierRessourceObligatoireRelationCourante(true);
        CreerConseil(session, cours);
        // Twelve councils a day, two places each, side by side over the day.
        ChercherCours(cours);
        TCours& c = *TableCoursCourante();
        c.Place = (k / 12) * uint32_t(parJour) + (k % 12) % uint32_t(parJour);
        c.Duree = 2;
        c.Etat = EtatCours::Pose;
        XiModifier(&c);
    }
    return session;
}

void ConstruireBilan(benchmark::State& state)
{
    const uint32_t session = PreparerSession();
    uint32_t lignes = 0;
    for (auto _ : state) {
        ConstruireBilanSession(session, TriBilan::Classe, false);
        lignes = NombreLignesBilanSession();
    }
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(ConstruireBilan)->Unit(benchmark::kMillisecond);

void TrierBilan(benchmark::State& state)
{
    ConstruireBilanSession(PreparerSession(), TriBilan::Classe, false);
    uint8_t tri = TriBilan::Classe;
    for (auto _ : state) {
        tri = tri == TriBilan::Classe ? TriBilan::Perdu : TriBilan::Classe;
        TrierBilanSession(tri);
    }
    state.counters["lignes"] = double(NombreLignesBilanSession());
}
BENCHMARK(TrierBilan)->Unit(benchmark::kMillisecond);

} // namespace
