// The record table frame: loading and saving 100,000 records of a 60-byte table with three indexes
// through the base file image (the save at 300,000 records too, where a step that is not linear shows),
// and seeking them by Ident and by label.
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <vector>

namespace {

#pragma pack(push, 1)
// Packed to 61 bytes, where natural alignment would round it up to 64; tailleArticle takes this
// size.
struct TFiche {
    int32_t Position;
    uint32_t Ident;
    uint8_t Libelle[51];
    uint8_t Genre;
    uint8_t Defaut;
};
#pragma pack(pop)

constexpr uint32_t Nombre = 100000;
constexpr uint16_t Libelle = offsetof(TFiche, Libelle);
constexpr cadre::PartieCle Cle[] = {{Libelle, 51, ComparerChainesCourtes}};
// The one index declared here; BM_Chercher passes 3 as its number when it seeks by label.
constexpr cadre::Index Index3[] = {{true, Cle}};
// Each entry pairs an offset and width in the file record with an offset and width in TFiche.
// Position has no entry, and the entries end at byte 56, so the last three of the 60 bytes are
// unmapped.
constexpr cadre::Champ Champs[] = {
    {0, 4, cadre::MembreIdent, 4},
    {4, 51, Libelle, 51, cadre::Conversion::Texte},
    {55, 1, offsetof(TFiche, Genre), 1},
    {56, 1, offsetof(TFiche, Defaut), 1},
};
constexpr cadre::Disposition Dispositions[] = {{60, Champs}};

const cadre::Table Table{
    .nom = "STATUT",
    .module = 0x82,
    .tailleArticle = sizeof(TFiche),
    .index = Index3,
    .dispositions = Dispositions,
    .membreCle = Libelle,
    .largeurCle = 51,
    .libelle = "Fiche",
    .libelleInconnu = "Fiche",
    .etat = cadre::EtatDe<TFiche>,
};

// Puts a new, empty base in the slot of the current number, so the caller's BaseCouranteGuard has
// to be in place first.
void Preparer()
{
    auto& slot = BasesOuvertes()[size_t(NumeroBaseCourante)];
    if (slot)
        slot->DetruireTables();
    slot = std::make_unique<TNetBase>();
    cadre::Declarer(Table, *slot);
    slot->CreerTables();
}

std::vector<uint8_t> ImagePleine(uint32_t nombre = Nombre)
{
    Preparer();
    char texte[32];
    for (uint32_t i = 0; i < nombre; ++i) {
        // 7919 shares no factor with 100,000 or 300,000, so each label comes out once, in
        // scattered order: at 100,000 records, i = 13 gives 102,947 % 100,000, hence "Fiche
        // 0002947".
        std::snprintf(texte, sizeof texte, "Fiche %07u", uint32_t((uint64_t(i) * 7919u) % nombre));
        cadre::InitialiserCourant(Table);
        cadre::PoserTexte(cadre::Handle(Table), Libelle, 51, texte);
        cadre::AjouterCourant(Table);
    }
    return BaseCourante()->ConstruireImage(true);
}

void BM_Charger(benchmark::State& state)
{
    BaseCouranteGuard garde(20);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    const std::vector<uint8_t> image = ImagePleine();
    for (auto _ : state) {
        state.PauseTiming();
        // Each load gets an empty base, made off the clock along with the destruction of the
        // previous one.
        Preparer();
        state.ResumeTiming();
        benchmark::DoNotOptimize(BaseCourante()->ChargerOctets(image));
    }
    state.SetItemsProcessed(state.iterations() * Nombre);
    BaseCourante()->DetruireTables();
}
BENCHMARK(BM_Charger)->Unit(benchmark::kMillisecond);

void BM_Enregistrer(benchmark::State& state)
{
    BaseCouranteGuard garde(21);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    const auto nombre = uint32_t(state.range(0));
    // Called to fill the base; its image is dropped. This first build already gives the records
    // their places in the file, so the loop times repeat saves.
    ImagePleine(nombre);
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseCourante()->ConstruireImage(true));
    state.SetItemsProcessed(state.iterations() * nombre);
    BaseCourante()->DetruireTables();
}
BENCHMARK(BM_Enregistrer)->Arg(Nombre)->Arg(3 * Nombre)->Unit(benchmark::kMillisecond);

void BM_Chercher(benchmark::State& state)
{
    BaseCouranteGuard garde(22);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    ImagePleine();
    uint32_t i = 0;
    for (auto _ : state) {
        // The Ident sought runs from 1 to 100,000 and starts again, while the label stays fixed;
        // the time reported covers both seeks.
        benchmark::DoNotOptimize(cadre::NumeroDIdent(Table, 1 + i % Nombre));
        benchmark::DoNotOptimize(cadre::NumeroDeTexte(Table, 3, Libelle, 51, "Fiche 0012345"));
        ++i;
    }
    BaseCourante()->DetruireTables();
}
BENCHMARK(BM_Chercher);

} // namespace
