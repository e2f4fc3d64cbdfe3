/*
 * Both public functions differ only in the variable and fallback they hand to one helper, which
 * reads the environment again at each call and keeps no state.
 */
#include "platform/DossiersUtilisateur.h"

#include <cstdlib>
#include <system_error>

namespace {

std::filesystem::path Dossier(const char* variable, const char* sousDossierHome)
{
    std::filesystem::path base;
    // The XDG rules ignore relative paths.
    if (const char* v = std::getenv(variable); v != nullptr && *v == '/')
        base = v;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        base = std::filesystem::path(home) / sousDossierHome;
    else
        return {};
    std::filesystem::path d = base / "vok";
    std::error_code ec;
    // An existing folder keeps its permissions; only one missing here is created, then narrowed to
    // 0700, while parents created along with it keep the default mode.
    if (!std::filesystem::is_directory(d, ec)) {
        std::filesystem::create_directories(d, ec);
        std::filesystem::permissions(d, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     ec);
    }
    // Errors end in `ec` unread, so a non-empty path does not prove that the folder exists.
    return d;
}

} // namespace

std::filesystem::path DossierConfigurationUtilisateur()
{
    return Dossier("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DossierDonneesUtilisateur()
{
    return Dossier("XDG_DATA_HOME", ".local/share");
}
