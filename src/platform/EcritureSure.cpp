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
    fs::path parent = fichier.parent_path();
    int dossier = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
    return true;
}
