/*
 * Builds shell command lines for a headless Chromium and runs them through SortieDeCommande, to
 * return a page's document or write a PNG of it. Both operations look the program up first and
 * return an empty string or false without it, before any command is built.
 */
#include "support/Navigateur.h"

#include "support/Commande.h"

#include <system_error>

namespace fs = std::filesystem;

namespace vok::test {

namespace {

std::string Cite(const std::string& texte) { return "'" + texte + "'"; }

std::string Commande(const std::string& options, const fs::path& page)
{
    return "timeout 60 " + NavigateurSansTete() +
           " --no-sandbox --disable-gpu --no-first-run --disable-extensions --host-resolver-rules='MAP * ~NOTFOUND' " +
           options + " " + Cite("file://" + fs::absolute(page).string()) + " 2>/dev/null";
}

} // namespace

std::string NavigateurSansTete()
{
    for (const char* programme : {"/usr/bin/chromium-headless-shell", "/usr/lib/chromium/headless_shell"}) {
        std::error_code erreur;
        if (fs::exists(programme, erreur))
            return programme;
    }
    return {};
}

std::string DocumentCharge(const fs::path& page)
{
    return NavigateurSansTete().empty() ? std::string() : SortieDeCommande(Commande("--dump-dom", page));
}

bool CaptureDePage(const fs::path& page, const fs::path& png, int largeur, int hauteur)
{
    if (NavigateurSansTete().empty())
        return false;
    std::error_code erreur;
    // An earlier capture is removed first, so a file found afterwards comes from this run.
    fs::remove(png, erreur);
    SortieDeCommande(Commande("--screenshot=" + Cite(png.string()) + " --window-size=" + std::to_string(largeur) + "," +
                                  std::to_string(hauteur) + " --hide-scrollbars",
                              page));
    return fs::is_regular_file(png, erreur) && fs::file_size(png, erreur) > 0;
}

} // namespace vok::test
