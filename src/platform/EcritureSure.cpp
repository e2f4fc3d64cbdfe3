#include "platform/EcritureSure.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

PanneFichierGuard* PanneActive = nullptr;

// The file layer: each call can be made to fail by the fault installed.
// Every installed fault counts the call; the first that strikes gives its error.
const PanneFichier* Frappee(OperationFichier operation)
{
    const PanneFichier* frappe = nullptr;
    for (PanneFichierGuard* g = PanneActive; g != nullptr; g = g->Precedente())
        if (g->Frapper(operation) && frappe == nullptr)
            frappe = &g->Panne;
    if (frappe != nullptr)
        errno = frappe->Erreur;
    return frappe;
}

int Ouvrir(const fs::path& p, int drapeaux, mode_t mode)
{
    if (Frappee(OperationFichier::Ouvrir))
        return -1;
    return ::open(p.c_str(), drapeaux, mode);
}

ssize_t Ecrire(int fd, const char* donnees, size_t n)
{
    if (const PanneFichier* panne = Frappee(OperationFichier::Ecrire)) {
        if (!panne->Courte)
            return -1;
        n = n > 1 ? n / 2 : n;
    }
    return ::write(fd, donnees, n);
}

int Synchroniser(int fd)
{
    if (Frappee(OperationFichier::Synchroniser))
        return -1;
    return ::fsync(fd);
}

int Renommer(const fs::path& de, const fs::path& vers)
{
    if (Frappee(OperationFichier::Renommer))
        return -1;
    return ::rename(de.c_str(), vers.c_str());
}

int Lier(const fs::path& de, const fs::path& vers)
{
    if (Frappee(OperationFichier::Lier))
        return -1;
    return ::link(de.c_str(), vers.c_str());
}

// A file already absent counts as removed.
int Supprimer(const fs::path& p)
{
    if (Frappee(OperationFichier::Supprimer))
        return -1;
    if (::unlink(p.c_str()) != 0 && errno != ENOENT)
        return -1;
    return 0;
}

ResultatEcriture Echec(EtapeEcriture etape, int erreur)
{
    return {etape, erreur != 0 ? erreur : EIO};
}

bool ToutEcrire(int fd, std::string_view s)
{
    size_t fait = 0;
    while (fait < s.size()) {
        ssize_t n = Ecrire(fd, s.data() + fait, s.size() - fait);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        fait += static_cast<size_t>(n);
    }
    return true;
}

// The rename is durable only once the folder itself is flushed; some file systems refuse it on folders.
void SynchroniserDossier(const fs::path& fichier)
{
    const fs::path parent = fichier.parent_path();
    int dossier = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
}

fs::path AvecSuffixe(const fs::path& p, const std::string& suffixe)
{
    fs::path r = p;
    r += suffixe;
    return r;
}

// The temporary file of a write is held under an advisory lock from its creation until it is renamed or
// removed, so that a writer of another computer sharing the folder knows it is in use.
class VerrouTemporaire {
public:
    VerrouTemporaire() = default;
    VerrouTemporaire(const VerrouTemporaire&) = delete;
    VerrouTemporaire& operator=(const VerrouTemporaire&) = delete;
    ~VerrouTemporaire() { Lacher(); }
    // The lock goes with a copy of the descriptor, which outlives the writing one (closed before the rename,
    // so that its error still counts). A file system without locks writes all the same.
    void Prendre(int fd)
    {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            FDescripteur = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    }
    void Lacher()
    {
        if (FDescripteur >= 0)
            ::close(FDescripteur);
        FDescripteur = -1;
    }

private:
    int FDescripteur = -1;
};

// "<file>.tmp<process>": the name of this process's temporary file for a file.
fs::path TemporaireDuProcessus(const fs::path& fichier)
{
    return AvecSuffixe(fichier, ".tmp" + std::to_string(::getpid()));
}

// The process number that a name "<file>.tmp<digits>" carries, as this layer writes it (no sign, no leading
// zero); 0 for any other name.
pid_t ProcessusDuTemporaire(std::string_view nom, std::string_view prefixe)
{
    if (nom.size() <= prefixe.size() || nom.substr(0, prefixe.size()) != prefixe)
        return 0;
    const std::string_view chiffres = nom.substr(prefixe.size());
    if (chiffres.size() > 10 || chiffres[0] == '0')
        return 0;
    long long pid = 0;
    for (char c : chiffres) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

bool ProcessusVivant(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Removes the temporary files of this file that writers left when they died (killed, crashed, power cut):
// "<file>.tmp<process>" whose process no longer runs here and that no writer holds locked. Only a regular
// file of this user under that very name goes; a failure leaves it for a later write.
void BalayerTemporairesMorts(const fs::path& fichier)
{
    const fs::path parent = fichier.parent_path();
    const std::string prefixe = fichier.filename().string() + ".tmp";
    DIR* dossier = ::opendir(parent.empty() ? "." : parent.c_str());
    if (dossier == nullptr)
        return;
    const int d = ::dirfd(dossier);
    const pid_t moi = ::getpid();
    while (const dirent* e = ::readdir(dossier)) {
        const pid_t pid = ProcessusDuTemporaire(e->d_name, prefixe);
        if (pid == 0 || pid == moi || ProcessusVivant(pid))
            continue;
        struct stat nomme {}, ouvert {};
        if (::fstatat(d, e->d_name, &nomme, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(nomme.st_mode) ||
            nomme.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(d, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // The name must still be the file locked: a writer may have put another one there meanwhile.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &ouvert) == 0 &&
            ::fstatat(d, e->d_name, &nomme, AT_SYMLINK_NOFOLLOW) == 0 && nomme.st_dev == ouvert.st_dev &&
            nomme.st_ino == ouvert.st_ino)
            ::unlinkat(d, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dossier);
}

// Writes a new file with these bytes from a reading routine, flushed to disk. The file is removed on
// failure. With a lock given, the file is locked from its creation.
template <class Lire>
ResultatEcriture CreerFichierComplet(const fs::path& fichier, mode_t permissions, Lire&& lire,
                                     VerrouTemporaire* verrou = nullptr)
{
    int fd = Ouvrir(fichier, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, permissions);
    if (fd < 0)
        return Echec(EtapeEcriture::Creation, errno);
    if (verrou != nullptr)
        verrou->Prendre(fd);
    ::fchmod(fd, permissions); // whatever the umask
    ResultatEcriture r = lire([fd](std::string_view morceau) { return ToutEcrire(fd, morceau); });
    if (r && Synchroniser(fd) != 0)
        r = Echec(EtapeEcriture::Synchronisation, errno);
    if (::close(fd) != 0 && r)
        r = Echec(EtapeEcriture::Ecriture, errno);
    if (!r)
        ::unlink(fichier.c_str());
    return r;
}

ResultatEcriture EcrireOctets(const fs::path& fichier, std::string_view octets, mode_t permissions,
                              VerrouTemporaire& verrou)
{
    return CreerFichierComplet(
        fichier, permissions,
        [octets](auto&& ecrire) { return ecrire(octets) ? ResultatEcriture{} : Echec(EtapeEcriture::Ecriture, errno); },
        &verrou);
}

ResultatEcriture CopierVers(const fs::path& source, const fs::path& destination, mode_t* permissions,
                            VerrouTemporaire* verrou = nullptr)
{
    int entree = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (entree < 0)
        return Echec(EtapeEcriture::Lecture, errno);
    struct stat etat {};
    if (::fstat(entree, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(entree);
        return Echec(EtapeEcriture::Lecture, EINVAL);
    }
    const mode_t mode = permissions != nullptr ? *permissions : etat.st_mode & 07777;
    ResultatEcriture r = CreerFichierComplet(destination, mode, [entree](auto&& ecrire) {
        char tampon[65536];
        for (;;) {
            ssize_t n = ::read(entree, tampon, sizeof tampon);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return Echec(EtapeEcriture::Lecture, errno);
            }
            if (n == 0)
                return ResultatEcriture{};
            if (!ecrire(std::string_view(tampon, static_cast<size_t>(n))))
                return Echec(EtapeEcriture::Ecriture, errno);
        }
    }, verrou);
    ::close(entree);
    return r;
}

} // namespace

ResultatEcriture EcrireFichierSur(const fs::path& fichier, std::string_view octets, const OptionsEcriture& options)
{
    if (options.Temporaire.empty())
        BalayerTemporairesMorts(fichier);
    const fs::path temporaire = options.Temporaire.empty() ? TemporaireDuProcessus(fichier) : options.Temporaire;
    if (Supprimer(temporaire) != 0)
        return Echec(EtapeEcriture::SuppressionTemporaire, errno);
    VerrouTemporaire verrou;
    if (ResultatEcriture r = EcrireOctets(temporaire, octets, static_cast<mode_t>(options.Permissions), verrou); !r)
        return r;
    std::error_code ec;
    if (options.Sauvegarder && fs::exists(fichier, ec)) {
        const fs::path sauvegarde = options.Sauvegarde.empty() ? AvecSuffixe(fichier, ".BAK") : options.Sauvegarde;
        // The previous file stays under its own name until the new one replaces it in one step, so that
        // the file is never left only as its backup.
        ResultatEcriture r;
        if (Supprimer(sauvegarde) != 0) {
            r = Echec(EtapeEcriture::SuppressionSauvegarde, errno);
        } else if (Lier(fichier, sauvegarde) != 0) {
            r = CopierVers(fichier, sauvegarde, nullptr);
            if (!r)
                r.Etape = EtapeEcriture::Sauvegarde;
        }
        if (!r) {
            ::unlink(temporaire.c_str());
            return r;
        }
    }
    if (Renommer(temporaire, fichier) != 0) {
        const int erreur = errno;
        ::unlink(temporaire.c_str());
        return Echec(EtapeEcriture::Remplacement, erreur);
    }
    SynchroniserDossier(fichier);
    return {};
}

bool EcrireFichierSur(const fs::path& fichier, std::string_view octets, fs::perms permissions)
{
    OptionsEcriture options;
    options.Permissions = permissions;
    return static_cast<bool>(EcrireFichierSur(fichier, octets, options));
}

ResultatEcriture CopierFichierSur(const fs::path& source, const fs::path& destination, bool remplacer)
{
    std::error_code ec;
    if (!remplacer && fs::exists(destination, ec))
        return Echec(EtapeEcriture::Existant, EEXIST);
    BalayerTemporairesMorts(destination);
    const fs::path temporaire = TemporaireDuProcessus(destination);
    if (Supprimer(temporaire) != 0)
        return Echec(EtapeEcriture::SuppressionTemporaire, errno);
    VerrouTemporaire verrou;
    if (ResultatEcriture r = CopierVers(source, temporaire, nullptr, &verrou); !r)
        return r;
    if (Renommer(temporaire, destination) != 0) {
        const int erreur = errno;
        ::unlink(temporaire.c_str());
        return Echec(EtapeEcriture::Remplacement, erreur);
    }
    SynchroniserDossier(destination);
    return {};
}

PanneFichierGuard::PanneFichierGuard(PanneFichier panne) : Panne(panne), FPrecedente(PanneActive)
{
    PanneActive = this;
}

PanneFichierGuard::~PanneFichierGuard()
{
    PanneActive = FPrecedente;
}

int PanneFichierGuard::Appels(OperationFichier operation) const
{
    return FAppels[static_cast<int>(operation)];
}

bool PanneFichierGuard::Frapper(OperationFichier operation)
{
    const int n = ++FAppels[static_cast<int>(operation)];
    if (operation != Panne.Operation || n != Panne.Rang)
        return false;
    FDeclenchee = true;
    return true;
}
