// Loading a base of 100,000 periods (records of 76 bytes in the file, five indexes, two of them on
// labels) against a plain copy of the same file. At the end the ratio load / copy is printed (of
// the medians when the run is repeated).
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "platform/Memoire.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <unistd.h>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t Nombre = 100000;

fs::path Dossier()
{
    return fs::temp_directory_path() / ("vok-bench-chargement-" + std::to_string(::getpid()));
}

fs::path Fichier()
{
    return Dossier() / "periodes.vok";
}

// Distinct labels ("Période n" in the 8-bit code page, in a shuffled order) over a few week sets.
const std::string& Preparer()
{
    static const std::string fichier = [] {
        fs::create_directories(Dossier());
        InscrireTablePeriodes();
        RecreerToutesLesTables();
        TPeriode* h = HandlePeriodes();
        std::mt19937 alea(42);
        std::vector<uint32_t> ordre(Nombre);
        for (uint32_t i = 0; i < Nombre; ++i)
            ordre[i] = i + 1;
        std::shuffle(ordre.begin(), ordre.end(), alea);
        for (uint32_t i = 0; i < Nombre; ++i) {
            *h = TPeriode{};
            h->Ident = i + 2;
            std::string libelle = "P\xE9riode " + std::to_string(ordre[i]);
            h->Libelle[0] = static_cast<uint8_t>(libelle.size());
            std::memcpy(h->Libelle + 1, libelle.data(), libelle.size());
            for (int semaine = 1 + static_cast<int>(alea() % 20); semaine <= 52; semaine += 1 + static_cast<int>(alea() % 3))
                h->DomainePeriode.Inclure(semaine);
            XiAjouter(h);
        }
        const std::string nom = Fichier().string();
        if (!BaseCourante()->Enregistrer(nom, false))
            std::fprintf(stderr, "la base de mesure n'a pas pu être écrite\n");
        return nom;
    }();
    return fichier;
}

void ChargerLaBase(benchmark::State& state)
{
    const std::string& fichier = Preparer();
    for (auto _ : state) {
        state.PauseTiming();
        RecreerToutesLesTables();
        state.ResumeTiming();
        if (!BaseCourante()->Charger(fichier))
            state.SkipWithError("chargement refusé");
        benchmark::DoNotOptimize(XiNombreArticles(HandlePeriodes()));
    }
    state.counters["periodes"] = static_cast<double>(XiNombreArticles(HandlePeriodes()));
}
BENCHMARK(ChargerLaBase)->Unit(benchmark::kMillisecond);

void CopierLeFichier(benchmark::State& state)
{
    const std::string& fichier = Preparer();
    const fs::path copie = Dossier() / "copie.vok";
    for (auto _ : state)
        fs::copy_file(fichier, copie, fs::copy_options::overwrite_existing);
    state.counters["octets"] = static_cast<double>(fs::file_size(fichier));
}
BENCHMARK(CopierLeFichier)->Unit(benchmark::kMillisecond);

class Rapporteur : public benchmark::ConsoleReporter {
public:
    Rapporteur() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            bool retenu = r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : r.repetitions <= 1;
            if (retenu && !r.error_occurred)
                FTemps[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void ImprimerRapport() const
    {
        auto charger = FTemps.find("ChargerLaBase"), copier = FTemps.find("CopierLeFichier");
        if (charger != FTemps.end() && copier != FTemps.end() && copier->second > 0)
            std::printf("\nload / copy of the file: %.1fx (%.1f ms, %.1f ms)\n", charger->second / copier->second,
                        charger->second, copier->second);
    }

private:
    std::map<std::string, double> FTemps;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // As the program's start-up routine does.
    GarderLaMemoireLiberee();
    Rapporteur rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    rapporteur.ImprimerRapport();
    benchmark::Shutdown();
    std::error_code e;
    fs::remove_all(Dossier(), e);
    return 0;
}
