#include "settings/Registre.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string DossierProgramme()
{
    static const std::string dossier = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec)
            return std::string();
        std::string d = exe.parent_path().string();
        if (d.empty() || d.back() != '/')
            d += '/';
        return d;
    }();
    return dossier;
}

namespace {

// The user's data folder of the program ($XDG_DATA_HOME/VOK, else ~/.local/share/VOK).
std::string DossierDonneesUtilisateur()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::temp_directory_path();
    return (base / "VOK").string();
}

} // namespace

std::string DossierArchivesParDefaut()
{
    return (fs::path(DossierDonneesUtilisateur()) / "ARCHIVES").string();
}
