// The preview's simulation of a column import with "tout visualiser" ticked: every line of a generated file of
// classes (name, head count, level and two main teachers) read, each cell given its status. The window runs it
// again at every click on the preview.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ecoles/EcolesGenerees.h"
#include "exchange/colonnes/ImportsRessources.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/base/Streams.h"

namespace {

std::vector<uint8_t> FichierDeClasses(int64_t lignes)
{
    std::string texte;
    for (int64_t i = 0; i < lignes; ++i) {
        if (i > 0)
            texte += "\r\n";
        texte += "C" + std::to_string(i) + "\t" + std::to_string(20 + i % 15) + "\t\tMARTIN/Jean+DURAND/Anne";
    }
    return {texte.begin(), texte.end()};
}

void Simuler(benchmark::State& etat)
{
    ecoles::PreparerBaseDeBanc();
    TMemoryStream flux(FichierDeClasses(etat.range(0)));
    TImportEnColonnesClasse import;
    TSourceImportTxt source(flux, 0, '\t', "classes.txt");
    std::unique_ptr<TCorrespondanceImport> correspondance;
    source.ColonnesDePremiereLigne(correspondance);
    const char* const champs[] = {"NOM", "EFFECTIF", "NIVEAU", "PROFPRINC"};
    for (int32_t i = 0; i < 4; ++i)
        correspondance->Associer(std::to_string(i + 1), import.ChampParNom(champs[i]));
    source.NombreMaxLignes = -1;
    for (auto _ : etat) {
        TImportSimulation simulation(import, *correspondance);
        benchmark::DoNotOptimize(simulation.Simuler(source));
    }
    etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}

} // namespace

BENCHMARK(Simuler)->Arg(10)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
