// The courses of a resource: a class of 300 course relations (on the class and its three parts; 60 teachers,
// 20 subjects) filled with its parts shown, its totals made; a level change; and one page of 30 rows read by
// display rank, as a paint reads them.
#include "ecoles/EcolesGenerees.h"

#include "courses/WinAffCoursDeRessource.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t NombreRelationsBanc = 300;

// Builds the data once per process: the static number stays 0 until the first call, and later
// calls return the same class, so the three benchmarks read one shared base and no setup is
// repeated.
uint32_t PreparerClasse()
{
    static uint32_t classe = 0;
    if (classe != 0)
        return classe;
    ecoles::PreparerBaseDeBanc();
    CreerClasse("3B");
    // The new record's number comes from the table's current record, so it has to be read before
    // another creation in the same table moves that position.
    classe = XiNumeroCourant(cadre::Handle(TableClasse));
    CreerPartition("Tiers", classe, 0);
    const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
    std::vector<uint32_t> parties;
    for (const char* nom : {"T1", "T2", "T3"}) {
        CreerPartieDeClasse(nom, classe, partition, false);
        parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
    }
    std::vector<uint32_t> professeurs, matieres;
    for (uint32_t i = 0; i < 60; ++i) {
        CreerProfesseur("P" + std::to_string(i), "");
        professeurs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
    }
    for (uint32_t i = 0; i < 20; ++i) {
        CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i));
        matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
    }
    // 300 courses of the class or of one of its parts, each with a teacher.
    for (uint32_t i = 0; i < NombreRelationsBanc; ++i) {
        // Serves only to supply the default Ponderation; the course itself is made by CreerCours.
        TCours c{};
        InitialiserCours(c);
        if (!CreerCours(StatutCours::Enseignement, matieres[i % matieres.size()], c.Ponderation))
            continue;
        const uint32_t cours = CoursCourant();
        // One course in four goes to the whole class and the others rotate over the parts. Since
        // 60 is a multiple of 12, a teacher always meets the same audience: teacher 1 gets i = 1,
        // 61, 121, 181 and 241, all on T2. If every creation succeeds, the class and each part
        // hold 75 courses.
        const uint8_t genre = i % 4 == 0 ? GenreRessource::Classe : GenreRessource::Partie;
        AjouterRessourceAuCours(cours, genre == GenreRessource::Classe ? classe : parties[i % 3], genre,
                                TypeDomaineHebdomadaire::Toutes());
        AjouterRessourceAuCours(cours, professeurs[i % professeurs.size()], GenreRessource::Professeur,
                                TypeDomaineHebdomadaire::Toutes());
    }
    return classe;
}

TSelectionCoursDeRessource SelectionBanc()
{
    TSelectionCoursDeRessource s;
    s.GenreAffichage = GenreRessource::Classe;
    s.Elements = {{GenreRessource::Classe, PreparerClasse()}};
    return s;
}

void RemplirClasse(benchmark::State& state)
{
    // The selection is made ahead of the loop so that building the base is not timed.
    const TSelectionCoursDeRessource s = SelectionBanc();
    for (auto _ : state)
        RemplirTableCoursDeRessource(s);
    // Read before the release below, while the table is still filled.
    state.counters["lignes"] = NombreLignesCoursDeRessource();
    LibererTableCoursDeRessource();
}
BENCHMARK(RemplirClasse)->Unit(benchmark::kMillisecond);

void ChangerDeNiveau(benchmark::State& state)
{
    RemplirTableCoursDeRessource(SelectionBanc());
    // Cycles through levels 0 to 3; the wrap from 255 to 0 keeps the cycle intact because 256 is a
    // multiple of 4.
    uint8_t niveau = 0;
    for (auto _ : state)
        AppliquerNiveau(niveau++ % 4);
    LibererTableCoursDeRessource();
}
BENCHMARK(ChangerDeNiveau)->Unit(benchmark::kMicrosecond);

void PageDeTrenteLignes(benchmark::State& state)
{
    RemplirTableCoursDeRessource(SelectionBanc());
    AppliquerNiveau(3);
    // The page starts halfway down the visible rows, counted after the level is applied: 60 rows
    // would give ranks 30 to 59, so a much smaller table would not fill the page.
    const uint32_t debut = NombreLignesVisibles() / 2;
    size_t caracteres = 0;
    for (auto _ : state)
        for (uint32_t rang = debut; rang < debut + 30; ++rang)
            caracteres += TexteColonneCoursDeRessource(LigneCoursDeRessourceAuRang(rang),
                                                       TColonneCoursDeRessource::DureeAlternee)
                              .size();
    benchmark::DoNotOptimize(caracteres);
    LibererTableCoursDeRessource();
}
BENCHMARK(PageDeTrenteLignes)->Unit(benchmark::kMicrosecond);

} // namespace
