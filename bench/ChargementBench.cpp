// Loading and saving a base of 1,000 to 300,000 periods (records of 76 bytes in the file, five indexes,
// two of them on labels) against the file system doing the same with the same bytes:
// - a load against a plain copy of the file, measured in a process that has loaded before (steady)
//   and as the first load of a fresh process, which faults in every page it touches;
// - a save through the durable writer against a copy of the same bytes written and flushed to disk.
// At the end the ratios are printed (of the medians when the run is repeated).
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "platform/Memoire.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int64_t Tailles[] = {1000, 10000, 100000, 300000};
const char* const ArgumentPremierChargement = "--premier-chargement";

fs::path Dossier()
{
    return fs::temp_directory_path() / ("vok-bench-chargement-" + std::to_string(::getpid()));
}

void PreparerLesTables()
{
    static const bool inscrites = [] {
        InscrireTablePeriodes();
        return true;
    }();
    (void)inscrites;
    RecreerToutesLesTables();
}

// A base of `nombre` distinct labels ("Période n" in the 8-bit code page, in a shuffled order) over a
// few week sets, never saved: every record's place in the file is still to be given.
void RemplirLaBase(int64_t nombre)
{
    PreparerLesTables();
    TPeriode* h = HandlePeriodes();
    std::mt19937 alea(42);
    const auto n = static_cast<uint32_t>(nombre);
    std::vector<uint32_t> ordre(n);
    for (uint32_t i = 0; i < n; ++i)
        ordre[i] = i + 1;
    std::shuffle(ordre.begin(), ordre.end(), alea);
    for (uint32_t i = 0; i < n; ++i) {
        *h = TPeriode{};
        h->Ident = i + 2;
        std::string libelle = "P\xE9riode " + std::to_string(ordre[i]);
        h->Libelle[0] = static_cast<uint8_t>(libelle.size());
        std::memcpy(h->Libelle + 1, libelle.data(), libelle.size());
        for (int semaine = 1 + static_cast<int>(alea() % 20); semaine <= 52; semaine += 1 + static_cast<int>(alea() % 3))
            h->DomainePeriode.Inclure(semaine);
        XiAjouter(h);
    }
}

// That base written once per size.
const std::string& Preparer(int64_t nombre)
{
    static std::map<int64_t, std::string> fichiers;
    auto it = fichiers.find(nombre);
    if (it != fichiers.end())
        return it->second;
    fs::create_directories(Dossier());
    RemplirLaBase(nombre);
    const std::string nom = (Dossier() / ("periodes-" + std::to_string(nombre) + ".vok")).string();
    if (!BaseCourante()->Enregistrer(nom, false))
        std::fprintf(stderr, "la base de mesure n'a pas pu être écrite\n");
    return fichiers.emplace(nombre, nom).first->second;
}

void ChargerLaBase(benchmark::State& state)
{
    const std::string& fichier = Preparer(state.range(0));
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

// What a fresh process does: the program's memory settings, the tables made, one load timed.
int PremierChargement(const char* fichier)
{
    GarderLaMemoireLiberee();
    PreparerLesTables();
    const auto debut = std::chrono::steady_clock::now();
    const bool charge = BaseCourante()->Charger(fichier);
    const auto fin = std::chrono::steady_clock::now();
    if (!charge)
        return 1;
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(fin - debut).count()));
    return 0;
}

// The time of the one load of a new process of this program (its start is not counted).
double MesurerPremierChargement(const std::string& fichier)
{
    int tube[2];
    if (::pipe(tube) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    const std::string programme = fs::read_symlink("/proc/self/exe").string();
    char* arguments[] = {const_cast<char*>(programme.c_str()), const_cast<char*>(ArgumentPremierChargement),
                         const_cast<char*>(fichier.c_str()), nullptr};
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    std::string sortie;
    char tampon[64];
    for (ssize_t lus; erreur == 0 && (lus = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        sortie.append(tampon, static_cast<size_t>(lus));
    ::close(tube[0]);
    int statut = 0;
    if (erreur != 0 || ::waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return -1;
    return std::strtod(sortie.c_str(), nullptr) * 1e-9;
}

void ChargerLaBasePremiereFois(benchmark::State& state)
{
    const std::string& fichier = Preparer(state.range(0));
    for (auto _ : state) {
        const double secondes = MesurerPremierChargement(fichier);
        if (secondes < 0) {
            state.SkipWithError("chargement refusé");
            break;
        }
        state.SetIterationTime(secondes);
    }
}

void CopierLeFichier(benchmark::State& state)
{
    const std::string& fichier = Preparer(state.range(0));
    const fs::path copie = Dossier() / "copie.vok";
    for (auto _ : state)
        fs::copy_file(fichier, copie, fs::copy_options::overwrite_existing);
    state.counters["octets"] = static_cast<double>(fs::file_size(fichier));
}

// The base's save: its image built, then written through the durable writer (temporary file
// flushed, previous file kept as the backup, rename, folder flushed).
void EnregistrerLaBase(benchmark::State& state)
{
    const std::string& fichier = Preparer(state.range(0));
    RecreerToutesLesTables();
    if (!BaseCourante()->Charger(fichier)) {
        state.SkipWithError("chargement refusé");
        return;
    }
    const std::string cible = (Dossier() / "sauvegarde.vok").string();
    for (auto _ : state)
        if (!BaseCourante()->Enregistrer(cible, false))
            state.SkipWithError("enregistrement refusé");
}

// The image of a base never saved (a new base, or one whose records all move in the file): every
// record takes its place in the file as it is written.
void ConstruireLImageNeuve(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        RemplirLaBase(state.range(0));
        state.ResumeTiming();
        benchmark::DoNotOptimize(BaseCourante()->ConstruireImage(true));
    }
}

// The same bytes, already in memory, written to a file and flushed to disk.
void EcrireLesOctets(benchmark::State& state)
{
    const std::string& fichier = Preparer(state.range(0));
    std::ifstream entree(fichier, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    const std::string cible = (Dossier() / "octets.vok").string();
    for (auto _ : state) {
        const int fd = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        size_t ecrits = 0;
        while (fd >= 0 && ecrits < octets.size()) {
            const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
            if (n <= 0)
                break;
            ecrits += static_cast<size_t>(n);
        }
        if (fd < 0 || ecrits != octets.size() || ::fsync(fd) != 0)
            state.SkipWithError("écriture refusée");
        if (fd >= 0)
            ::close(fd);
    }
    state.counters["octets"] = static_cast<double>(octets.size());
}

// Each measure and its baseline side by side for each size, so that both meet the same load of the machine.
void Inscrire()
{
    for (int64_t n : Tailles) {
        benchmark::RegisterBenchmark("ChargerLaBase", ChargerLaBase)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ChargerLaBasePremiereFois", ChargerLaBasePremiereFois)
            ->Arg(n)
            ->UseManualTime()
            ->Iterations(n >= 100000 ? 5 : 20)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("CopierLeFichier", CopierLeFichier)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("EnregistrerLaBase", EnregistrerLaBase)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ConstruireLImageNeuve", ConstruireLImageNeuve)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("EcrireLesOctets", EcrireLesOctets)->Arg(n)->Unit(benchmark::kMillisecond);
    }
}

class Rapporteur : public benchmark::ConsoleReporter {
public:
    Rapporteur() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            bool retenu = r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : r.repetitions <= 1;
            if (retenu && !r.error_occurred)
                FTemps[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void ImprimerRapport() const
    {
        std::printf("\nratios (ms of the base, ms of the file system)\n%10s %28s %28s %28s\n", "periods",
                    "load / copy", "first load / copy", "save / flushed write");
        for (int64_t n : Tailles) {
            std::printf("%10lld", static_cast<long long>(n));
            const std::pair<const char*, const char*> paires[] = {{"ChargerLaBase", "CopierLeFichier"},
                                                                  {"ChargerLaBasePremiereFois", "CopierLeFichier"},
                                                                  {"EnregistrerLaBase", "EcrireLesOctets"}};
            for (const auto& [mesure, reference] : paires) {
                auto a = FTemps.find(std::string(mesure) + "/" + std::to_string(n));
                auto b = FTemps.find(std::string(reference) + "/" + std::to_string(n));
                char cellule[64] = "-";
                if (a != FTemps.end() && b != FTemps.end() && b->second > 0)
                    std::snprintf(cellule, sizeof cellule, "%.1fx (%.2f, %.2f)", a->second / b->second, a->second,
                                  b->second);
                std::printf(" %28s", cellule);
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> FTemps;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], ArgumentPremierChargement) == 0)
        return PremierChargement(argv[2]);
    Inscrire();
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
