/*
 * Builds the leftovers of interrupted writes in a folder, then reports what a cleanup left behind.
 * A test takes the folder's names first, lays the dead temporaries, runs the code under test, and
 * asks for the remains with those names. The list must be taken before the temporaries are laid,
 * or they would pass as expected files.
 */
#include "support/TemporairesMorts.h"

#include "support/DossierTemporaire.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace vok::test {

namespace {

constexpr const char* FichierDeLUtilisateur = "notes.tmp1234";
constexpr const char* ContenuDeLUtilisateur = "à garder";

// The name must be longer than the suffix: ".BAK" alone is no backup, and the case counts.
bool EstSauvegarde(const std::string& nom)
{
    return nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".BAK") == 0;
}

} // namespace

int ProcessusTermine()
{
    const pid_t pid = fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // program.
    if (pid == 0)
        _exit(0);
    int etat = 0;
    // Until it is waited for, an ended child stays a zombie and its number still exists.
    waitpid(pid, &etat, 0);
    return pid;
}

std::vector<std::string> NomsDuDossier(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    // The directory iterator promises no order; sorting makes lists comparable.
    std::sort(noms.begin(), noms.end());
    return noms;
}

void LaisserTemporairesMorts(const fs::path& dossier, const std::vector<std::string>& fichiers)
{
    const std::string mort = std::to_string(ProcessusTermine());
    for (const std::string& nom : fichiers) {
        const std::string octets = LireFichier(dossier / nom);
        // The half is rounded down: 9 bytes leave 4.
        EcrireFichier(dossier / (nom + ".tmp" + mort), octets.substr(0, octets.size() / 2));
    }
    EcrireFichier(dossier / FichierDeLUtilisateur, ContenuDeLUtilisateur);
}

std::vector<std::string> RestesDesTemporairesMorts(const fs::path& dossier, const std::vector<std::string>& avant)
{
    std::vector<std::string> restes;
    for (const auto& e : fs::directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        // Tested before `avant`, so its content is checked even when the list names it.
        if (nom == FichierDeLUtilisateur) {
            if (LireFichier(e.path()) != ContenuDeLUtilisateur)
                restes.push_back(nom + " (changé)");
        } else if (!EstSauvegarde(nom) && std::find(avant.begin(), avant.end(), nom) == avant.end()) {
            restes.push_back(nom);
        }
    }
    // The loop sees only what exists, so a deleted file needs its own test.
    if (!fs::exists(dossier / FichierDeLUtilisateur))
        restes.push_back(std::string(FichierDeLUtilisateur) + " (supprimé)");
    std::sort(restes.begin(), restes.end());
    return restes;
}

} // namespace vok::test
