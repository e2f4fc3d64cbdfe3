/*
 * Finds the folder of the running program through the /proc/self/exe link, and the default archive
 * folder under the user's data folder.
 */
#include "settings/Registre.h"

#include <filesystem>
#include <system_error>

#include "platform/DossiersUtilisateur.h"

namespace fs = std::filesystem;

std::string DossierProgramme()
{
    static const std::string dossier = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        // An unreadable link gives an empty string, kept for the whole run.
        if (ec)
            return std::string();
        std::string d = exe.parent_path().string();
        if (d.empty() || d.back() != '/')
            d += '/';
        return d;
    }();
    return dossier;
}

std::string DossierArchivesParDefaut()
{
    return (DossierDonneesUtilisateur() / "ARCHIVES").string();
}
