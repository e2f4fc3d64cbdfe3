#include "platform/EcritureSure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool ToutEcrire(int fd, std::string_view s)
{
    size_t fait = 0;
    while (fait < s.size()) {
        ssize_t n = ::write(fd, s.data() + fait, s.size() - fait);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        fait += static_cast<size_t>(n);
    }
    return true;
}

// The rename is durable only once the folder itself is flushed.
void SynchroniserDossier(const fs::path& parent)
{
    int dossier = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
}

} // namespace

bool EcrireFichierSur(const fs::path& fichier, std::string_view octets, fs::perms permissions)
{
    fs::path temporaire = fichier;
    temporaire += ".tmp" + std::to_string(::getpid());
    int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                    static_cast<mode_t>(permissions));
    if (fd < 0)
        return false;
    ::fchmod(fd, static_cast<mode_t>(permissions)); // whatever the umask
    bool ok = ToutEcrire(fd, octets) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok && fs::exists(fichier, ec)) {
        fs::path sauvegarde = fichier;
        sauvegarde += ".BAK";
        fs::remove(sauvegarde, ec);
        fs::copy_file(fichier, sauvegarde, fs::copy_options::overwrite_existing, ec);
        fs::permissions(sauvegarde, fs::status(fichier, ec).permissions(), fs::perm_options::replace, ec);
    }
    if (ok)
        ok = ::rename(temporaire.c_str(), fichier.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaire.c_str());
        return false;
    }
    SynchroniserDossier(fichier.parent_path());
    return true;
}

bool CopierFichierSur(const fs::path& source, const fs::path& destination)
{
    int entree = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (entree < 0)
        return false;
    struct stat etat {};
    if (::fstat(entree, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(entree);
        return false;
    }
    const mode_t permissions = etat.st_mode & 07777;
    fs::path temporaire = destination;
    temporaire += ".tmp" + std::to_string(::getpid());
    int sortie = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, permissions);
    if (sortie < 0) {
        ::close(entree);
        return false;
    }
    ::fchmod(sortie, permissions);
    bool ok = true;
    char tampon[65536];
    for (;;) {
        ssize_t n = ::read(entree, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (!ToutEcrire(sortie, std::string_view(tampon, static_cast<size_t>(n)))) {
            ok = false;
            break;
        }
    }
    ::close(entree);
    ok = ok && ::fsync(sortie) == 0;
    ok = ::close(sortie) == 0 && ok;
    if (ok)
        ok = ::rename(temporaire.c_str(), destination.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaire.c_str());
        return false;
    }
    SynchroniserDossier(destination.parent_path());
    return true;
}
