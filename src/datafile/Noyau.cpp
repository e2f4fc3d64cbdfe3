/*
 * Runs the message pump between its two optional hooks and decides, with an exclusive file lock,
 * whether the program already runs. The lock file takes its name from the instance, reduced to
 * plain characters, and lives in the runtime folder. The system drops the lock when the process
 * ends, so a file left on disk does not stop a later start. A second instance that finds the lock
 * held calls the activation hook, which sits in the same record as the pump's.
 */
#include "datafile/Noyau.h"

#include "framework/codes/DataChange.h"
#include "platform/DossiersUtilisateur.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {


// The name as a file name: anything but letters, digits, '.', '-' and '_' becomes '_', so that
// the name cannot lead out of the folder.
std::string NomDeFichierSur(const std::string& nom)
{
    std::string r;
    for (char c : nom) {
        bool sur = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '_' || c == '.';
        r += sur ? c : '_';
    }
    // A name made only of dots could mean a folder, so it gets a prefix: ".." becomes "VOK..", and
    // an empty name becomes "VOK".
    if (r.empty() || r.find_first_not_of('.') == std::string::npos)
        r = "VOK" + r;
    return r;
}

fs::path DossierExecution()
{
    // A relative value is ignored, and the user's configuration folder serves instead.
    if (const char* d = std::getenv("XDG_RUNTIME_DIR"); d != nullptr && *d == '/')
        return d;
    return DossierConfigurationUtilisateur();
}

std::string NomDuProgramme()
{
    std::error_code e;
    fs::path exe = fs::read_symlink("/proc/self/exe", e);
    return e ? std::string("vok") : exe.stem().string();
}

} // namespace

void DebutSectionReseau(bool, bool)
{
}

void FinSectionReseau(bool)
{
}

CrochetsPompeMessages& CrochetsDeLaPompeMessages()
{
    static CrochetsPompeMessages crochets;
    return crochets;
}

void TraiterMessagesAttente()
{
    const CrochetsPompeMessages& crochets = CrochetsDeLaPompeMessages();
    if (crochets.Avant)
        crochets.Avant();
    if (crochets.Pompe)
        crochets.Pompe();
    if (crochets.Apres)
        crochets.Apres();
}

std::string NomInstanceProgramme(const std::string& langue)
{
    return std::string("VOK") + "2007" + langue;
}

bool InstanceDejaLancee(const std::string& nomInstance, const std::string& classeFenetre)
{
    const std::string titre = NomDuProgramme();
    const std::string nom = nomInstance.empty() ? titre : nomInstance;
    fs::path dossier = DossierExecution();
    if (dossier.empty())
        return false;
    fs::path verrou = dossier / (NomDeFichierSur(nom) + ".lock");
    int fd = ::open(verrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false; // no way to tell: let this one run
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return false; // held until the process ends (the descriptor is kept open on purpose)
    // Read before the close, which may change errno. Only EWOULDBLOCK means another holder; after
    // any other failure this instance runs.
    bool occupe = errno == EWOULDBLOCK;
    ::close(fd);
    const TActivationInstance& activer = CrochetsDeLaPompeMessages().ActivationPremiereInstance;
    if (occupe && activer)
        activer(classeFenetre.empty() ? std::string("TApplication") : classeFenetre,
                classeFenetre.empty() ? titre : std::string());
    return occupe;
}
