#include "fuzz/CiblesFuzz.h"

#include <gtest/gtest.h>

#include "platform/Installation.h"
#include "support/DossierTemporaire.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The inputs kept for a target: its seeds and the reproducers of the faults it found, in name order.
std::vector<fs::path> EntreesDeLaCible(const std::string& nom)
{
    const fs::path dossier = DossierDonneesInstallation().lexically_normal().parent_path() / "fuzz" / "entrees" / nom;
    std::vector<fs::path> entrees;
    std::error_code erreur;
    for (const fs::directory_entry& e : fs::directory_iterator(dossier, erreur))
        if (e.is_regular_file())
            entrees.push_back(e.path());
    std::sort(entrees.begin(), entrees.end());
    return entrees;
}

// The child runs the target as libFuzzer does: its start-up once, the empty input, then each input in a
// buffer of its exact size (a read past it is caught), and the ordinary exit, whose destructors run too.
// Before each input its name goes up the pipe, so that the parent names the one a stop came on.
[[noreturn]] void ExecuterDansLEnfant(const TCibleFuzz& cible, const std::vector<fs::path>& entrees, int tube)
{
    auto annoncer = [tube](const std::string& nom) {
        const std::string ligne = nom + "\n";
        if (write(tube, ligne.data(), ligne.size()) < 0)
            std::_Exit(3);
    };
    char programme[] = "test_fuzz";
    char* arguments[] = {programme, nullptr};
    int argc = 1;
    char** argv = arguments;
    annoncer("(démarrage)");
    if (cible.Initialiser != nullptr)
        cible.Initialiser(&argc, &argv);
    annoncer("(entrée vide)");
    cible.Executer(nullptr, 0);
    for (const fs::path& entree : entrees) {
        std::ifstream flux(entree, std::ios::binary);
        const std::string octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
        const auto copie = std::make_unique<uint8_t[]>(octets.size());
        std::copy(octets.begin(), octets.end(), copie.get());
        annoncer(entree.filename().string());
        cible.Executer(copie.get(), octets.size());
    }
    annoncer("(fin)");
    close(tube);
    std::exit(0);
}

class EntreesFuzz : public ::testing::TestWithParam<TCibleFuzz> {};

TEST_P(EntreesFuzz, EveryKeptInputRunsToItsEnd)
{
    const TCibleFuzz& cible = GetParam();
    const std::vector<fs::path> entrees = EntreesDeLaCible(cible.Nom);
    EXPECT_FALSE(entrees.empty()) << "aucune entrée gardée pour " << cible.Nom;
    // The child's temporary folder is one of the test's own: what a target leaves there is seen. Its runtime
    // folder is another, which Qt would otherwise make in the temporary one.
    const vok::test::DossierTemporaire temporaire("vok-fuzz-entrees");
    const vok::test::DossierTemporaire execution("vok-fuzz-execution");
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    std::fflush(nullptr);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        close(tube[0]);
        ::setenv("TMPDIR", temporaire.Chemin().c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", execution.Chemin().c_str(), 1);
        ExecuterDansLEnfant(cible, entrees, tube[1]);
    }
    close(tube[1]);
    std::string annonces;
    char tampon[512];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        annonces.append(tampon, size_t(n));
    close(tube[0]);
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    // The last input announced before "(fin)" is the one the child stopped on.
    std::string derniere;
    for (size_t debut = 0, fin; (fin = annonces.find('\n', debut)) != std::string::npos; debut = fin + 1)
        derniere = annonces.substr(debut, fin - debut);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0 && derniere == "(fin)")
        << cible.Nom << " s'est arrêté sur " << derniere << " (statut " << statut << ")";
    std::vector<std::string> restes;
    for (const fs::directory_entry& e : fs::directory_iterator(temporaire.Chemin()))
        restes.push_back(e.path().filename().string());
    EXPECT_TRUE(restes.empty()) << cible.Nom << " laisse dans le dossier temporaire : " << ::testing::PrintToString(restes);
}

INSTANTIATE_TEST_SUITE_P(Cibles, EntreesFuzz, ::testing::ValuesIn(CiblesFuzz()),
                         [](const ::testing::TestParamInfo<TCibleFuzz>& info) { return std::string(info.param.Nom); });

} // namespace
