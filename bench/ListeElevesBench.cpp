// The student list's content on the generated collège with 3,000 students spread over its classes: the rows
// filled and sorted on the name and first name (two texts), sorted again on the class (a text read through
// the student's membership), a change of the class filter (every extraction written, the rows filled again),
// and a page of 30 rows read by display position as a paint reads it.
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffEleve.h"
#include "lists/WinTri.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t NombreElevesBanc = 3000;

void AjouterEleves()
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(0);
    static bool prepare = false;
    if (prepare)
        return;
    ecoles::AjouterElevesDeBanc(ecole, NombreElevesBanc);
    prepare = true;
}

void RemplirEtTrier(benchmark::State& state)
{
    AjouterEleves();
    for (auto _ : state)
        RemplirContenuEleves(ColonneEleve::Nom, ColonneEleve::Prenom);
    state.counters["lignes"] = NombreLignesEleves();
    LibererContenuEleves();
}
BENCHMARK(RemplirEtTrier)->Unit(benchmark::kMillisecond);

void TrierSurLaClasse(benchmark::State& state)
{
    AjouterEleves();
    RemplirContenuEleves(ColonneEleve::Nom, ColonneEleve::Prenom);
    uint8_t primaire = ColonneEleve::Classe;
    for (auto _ : state) {
        uint8_t demande = 6;
        TrierListeEleves(demande, primaire, ColonneEleve::Nom);
        primaire = primaire == ColonneEleve::Classe ? ColonneEleve::Prenom : ColonneEleve::Classe;
    }
    LibererContenuEleves();
}
BENCHMARK(TrierSurLaClasse)->Unit(benchmark::kMillisecond);

void ChangerDeFiltre(benchmark::State& state)
{
    AjouterEleves();
    FixerGenreFiltreEleves(1);
    int32_t ligne = 3;
    for (auto _ : state) {
        // One class, then every student.
        FixerRessourceFiltreEleves(ligne);
        AppliquerFiltreEleves();
        RemplirContenuEleves(ColonneEleve::Nom, ColonneEleve::Prenom);
        ligne = ligne == 3 ? 0 : 3;
    }
    FixerRessourceFiltreEleves(0);
    AppliquerFiltreEleves();
    LibererContenuEleves();
}
BENCHMARK(ChangerDeFiltre)->Unit(benchmark::kMillisecond);

void PageDeTrenteLignes(benchmark::State& state)
{
    AjouterEleves();
    RemplirContenuEleves(ColonneEleve::Nom, ColonneEleve::Prenom);
    const uint32_t debut = NombreLignesEleves() / 2;
    size_t caracteres = 0;
    for (auto _ : state)
        for (uint32_t position = debut; position < debut + 30; ++position)
            if (AccederLigneEleve(position))
                caracteres += TexteColonneEleve(ColonneEleve::Classe).size() + NomAffichageEleveCourant().size();
    benchmark::DoNotOptimize(caracteres);
    LibererContenuEleves();
}
BENCHMARK(PageDeTrenteLignes)->Unit(benchmark::kMicrosecond);

} // namespace
