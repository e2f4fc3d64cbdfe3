#include "framework/files/QxDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

bool TDirectory::Creer(std::string_view dossier)
{
    if (dossier.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(dossier), ec);
    return Existe(dossier);
}

bool TDirectory::Existe(std::string_view dossier)
{
    struct stat s {};
    std::string d(dossier);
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
