/*
 * Creates, tests, lists and deletes folders through std::filesystem and POSIX calls. Deletion is a
 * mutual recursion: Supprimer has ViderContenu empty the folder, and ViderContenu calls Supprimer
 * for each subfolder. Deletion failures come back as TErreur objects, with null when there is none
 * to report.
 */
#include "framework/files/QxDirectory.h"

#include "framework/base/Erreur.h"
#include "framework/base/Format.h"
#include "framework/files/Disque.h"
#include "framework/files/QxFile.h"
#include "framework/base/Dictionnaire.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <system_error>

bool TDirectory::Creer(std::string_view dossier)
{
    if (dossier.empty())
        return false;
    std::error_code ec;
    // The error code overload avoids an exception on a file system error. Its result is ignored
    // because it is also false for a folder that already exists; Existe decides.
    std::filesystem::create_directories(std::filesystem::path(dossier), ec);
    return Existe(dossier);
}

bool TDirectory::Existe(std::string_view dossier)
{
    struct stat s {};
    std::string d(dossier);
    // stat follows links, so a link to a folder counts as one.
    return !d.empty() && ::stat(d.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::vector<std::string> TDirectory::ListerFichiers(std::string_view dossier)
{
    std::vector<std::string> r;
    std::string d(dossier);
    DIR* rep = ::opendir(d.empty() ? "." : d.c_str());
    if (rep == nullptr)
        return r;
    while (dirent* e = ::readdir(rep)) {
        std::string nom = e->d_name;
        if (nom == "." || nom == "..")
            continue;
        struct stat s {};
        // Links are not followed here, so a link to a folder is listed as a file, as is an entry
        // whose status cannot be read.
        if (::fstatat(::dirfd(rep), e->d_name, &s, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(s.st_mode))
            continue;
        r.push_back(std::move(nom));
    }
    ::closedir(rep);
    return r;
}

int32_t TDirectory::NombreFichiers(std::string_view dossier)
{
    return static_cast<int32_t>(ListerFichiers(dossier).size());
}

TErreur* TDirectory::ViderContenu(std::string_view dossier)
{
    std::string d(dossier);
    // A link in place of the folder is not followed: its target's content is not ours to delete.
    int fd = ::open(d.empty() ? "." : d.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* rep = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (rep == nullptr) {
        // fdopendir takes the descriptor over only when it succeeds; after that, closedir closes
        // it.
        if (fd >= 0)
            ::close(fd);
        return nullptr; // nothing listed, nothing to delete
    }
    TErreur* erreur = nullptr;
    while (dirent* e = ::readdir(rep)) {
        std::string nom = e->d_name;
        if (nom == "." || nom == "..")
            continue;
        std::string chemin = d + "/" + nom;
        struct stat s {};
        // lstat describes the link itself, so a link to a folder goes to TFile::Supprimer and is
        // not descended into.
        bool lu = ::lstat(chemin.c_str(), &s) == 0;
        if (lu && S_ISDIR(s.st_mode)) {
            erreur = Supprimer(chemin, true);
        } else if (!TFile::Supprimer(chemin)) {
            // Saved at once, since building the message may change errno.
            int code = errno;
            erreur = new TErreur(Format(TraduireCle("QxDirectory_RS_fioI"),
                                        {d, nom, static_cast<int>(s.st_mode), TexteErreurSystemeTracee(code)}));
        }
        if (erreur != nullptr)
            break;
    }
    ::closedir(rep);
    return erreur;
}

TErreur* TDirectory::Supprimer(std::string_view dossier, bool contenu)
{
    TErreur* erreur = contenu ? ViderContenu(dossier) : nullptr;
    std::string d(dossier);
    // Attempted even after a failed emptying; its own failure is then attached to the first error,
    // so the original cause stays on top.
    if (::rmdir(d.c_str()) != 0) {
        auto* echec = new TErreur(Format(TraduireCle("QxDirectory_RS_fioIm"), {d, TexteErreurSystemeTracee(errno)}));
        if (erreur != nullptr)
            erreur->AjouterFils(echec);
        else
            erreur = echec;
    }
    return erreur;
}
