// The class list's content: 1,500 extracted classes of two parts each filled with their parts shown and sorted on
// a text column (the name) and on a numeric one (the head count), the filled list sorted again on each column,
// and one page of 30 rows read in the middle of the list by display position, as a paint reads it (each row
// copied from the row table by its position, then its cell asked of the row model by the row's code).
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t NombreClassesBanc = 1500;

void PreparerClasses()
{
    static bool prepare = false;
    if (prepare)
        return;
    ecoles::PreparerBaseDeBanc();
    auto* c = cadre::Article<TClasse>(TableClasse);
    for (uint32_t i = 0; i < NombreClassesBanc; ++i) {
        // Names in no order, head counts from 0 to 34.
        const uint32_t k = (i * 7919u) % NombreClassesBanc;
        if (!CreerClasse("C" + std::to_string(k)))
            continue;
        const uint32_t classe = XiNumeroCourant(c);
        c->Effectif = static_cast<int32_t>(k % 35);
        c->EstExtraite = 1;
        XiModifier(c);
        if (!CreerPartition("Moitiés", classe, 0))
            continue;
        const uint32_t partition = XiNumeroCourant(cadre::Article<TPartition>(TablePartition));
        CreerPartieDeClasse("M1", classe, partition, false);
        CreerPartieDeClasse("M2", classe, partition, false);
    }
    prepare = true;
}

void RemplirEtTrier(benchmark::State& state)
{
    PreparerClasses();
    const auto colonne = static_cast<uint8_t>(state.range(0));
    TypeContenuListeClasses contenu;
    for (auto _ : state)
        RemplirContenuListeClasses(contenu, colonne, OptionsListeClasses::Extraites | OptionsListeClasses::Parties);
    state.counters["lignes"] = NombreLignesClasses(contenu);
    LibererContenuListeClasses(contenu);
}
// Columns 1 (the name, a text) and 2 (the head count, a number).
BENCHMARK(RemplirEtTrier)->Arg(ColonneClasse::Nom)->Arg(ColonneClasse::Eff)->Unit(benchmark::kMillisecond);

// A click on a title: the filled list sorted again on each class column (its keys asked of the row model
// once a class row, the parts copying their class's).
void Trier(benchmark::State& state)
{
    PreparerClasses();
    const auto colonne = static_cast<uint8_t>(state.range(0));
    TypeContenuListeClasses contenu;
    RemplirContenuListeClasses(contenu, ColonneClasse::Nom, OptionsListeClasses::Extraites | OptionsListeClasses::Parties);
    for (auto _ : state)
        TrierContenuListeClasses(contenu, colonne);
    state.counters["lignes"] = NombreLignesClasses(contenu);
    LibererContenuListeClasses(contenu);
}
BENCHMARK(Trier)->DenseRange(1, NombreColonnesClasses - 1)->Unit(benchmark::kMillisecond);

void PageDeTrenteLignes(benchmark::State& state)
{
    PreparerClasses();
    TypeContenuListeClasses contenu;
    RemplirContenuListeClasses(contenu, ColonneClasse::Nom, OptionsListeClasses::Extraites | OptionsListeClasses::Parties);
    const uint32_t debut = NombreLignesClasses(contenu) / 2;
    size_t caracteres = 0;
    for (auto _ : state) {
        for (uint32_t position = debut; position < debut + 30; ++position) {
            LigneListeClasses ligne{};
            CelluleClasse cellule;
            if (LigneClasseALaPosition(contenu, position, ligne) &&
                ModeleLignesClasses().CelluleDeLigne(ligne, ColonneClasse::Eff, false, cellule))
                caracteres += cellule.Texte.size();
        }
    }
    benchmark::DoNotOptimize(caracteres);
    LibererContenuListeClasses(contenu);
}
BENCHMARK(PageDeTrenteLignes)->Unit(benchmark::kMicrosecond);

} // namespace
