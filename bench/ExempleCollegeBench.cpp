// The example school of the checkout (data/exemples/College.vok, about 500 courses): opened as the program
// opens a base, and its automatic placement run to its end on the opened base, every course extracted. The README's figures: under a
// second to open, under two to place.
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Version.h"
#include "model/courses/ExtractionCours.h"
#include "placement/solver/PlacementAutomatique.h"
#include "platform/Installation.h"
#include "startup/UnitesDuNoyau.h"
#include "placement/solver/ContextePlacement.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The bench's own folder, removed with what it holds when the program ends.
struct TDossierDuBanc {
    fs::path Chemin = fs::temp_directory_path() / ("vok-bench-exemple-" + std::to_string(::getpid()));
    ~TDossierDuBanc()
    {
        std::error_code erreur;
        fs::remove_all(Chemin, erreur);
    }
};

// A copy in a folder of the bench's own: opening a base takes a lock beside it.
const std::string& Exemple()
{
    static const TDossierDuBanc dossier;
    static const std::string copie = [] {
        RestoreFrenchFormatSettings();
        InscrireUnitesDuNoyau();
        InitialiserVersionDuProgramme(EnteteBaseCourante());
        fs::create_directories(dossier.Chemin);
        fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", dossier.Chemin / "College.vok",
                      fs::copy_options::overwrite_existing);
        return (dossier.Chemin / "College.vok").string();
    }();
    return copie;
}

void Fermer()
{
    FermerBase();
    LibererVerrou(NomBaseCourante());
    FixerNomBaseCourante("");
}

void OuvrirExemple(benchmark::State& state)
{
    const std::string& fichier = Exemple();
    for (auto _ : state) {
        if (!OuvrirBase(fichier, true))
            state.SkipWithError("ouverture refusée");
        state.PauseTiming();
        Fermer();
        state.ResumeTiming();
    }
}

void PlacerExemple(benchmark::State& state)
{
    const std::string& fichier = Exemple();
    for (auto _ : state) {
        state.PauseTiming();
        if (!OuvrirBase(fichier, true))
            state.SkipWithError("ouverture refusée");
        // The extraction is never saved: every course, as Extraire > « Tout extraire ».
        FixerExtractionTousCours(true);
        state.ResumeTiming();
        const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
        state.PauseTiming();
        state.counters["places"] = bilan.Places;
        state.counters["non_places"] = bilan.NonPlaces;
        Fermer();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(OuvrirExemple)->Unit(benchmark::kMillisecond);
BENCHMARK(PlacerExemple)->Unit(benchmark::kMillisecond);
