// Feeds arbitrary bytes to the zip archive reader, as the archive a user restores a compacted base from or
// opens: the members listed and each read within a bound, then the base restored into a folder of its own.
// A member read is never larger than the bound, and a refused archive leaves that folder as it was: empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/ArchiveZip.h"

#include "DossierFuzz.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t BorneMembreFuzz = 1 << 20;

// A folder of the run's own, removed at exit.
const fs::path& DossierFuzzZip()
{
    static const TDossierFuzz dossier("vok-fuzz-zip-");
    return dossier.Chemin();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path archive = DossierFuzzZip() / "archive.zip";
    {
        std::ofstream flux(archive, std::ios::binary | std::ios::trunc);
        flux.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!flux)
            std::abort();
    }
    TLecteurZip lecteur;
    if (lecteur.Ouvrir(archive) == EtatArchive::Lue)
        for (size_t i = 0; i < lecteur.Membres().size(); ++i) {
            EtatArchive etat = EtatArchive::Lue;
            const std::optional<std::string> octets = lecteur.Lire(i, BorneMembreFuzz, &etat);
            if (octets ? octets->size() > BorneMembreFuzz || octets->size() != lecteur.Membres()[i].Taille
                       : etat == EtatArchive::Lue)
                __builtin_trap();
        }
    const fs::path cible = DossierFuzzZip() / "restauree";
    std::error_code erreur;
    fs::remove_all(cible, erreur);
    fs::create_directory(cible);
    std::string enCause;
    // The companions named as the restoration does: the settings file beside the base.
    const auto compagnon = [&](const std::string& extension) -> std::optional<fs::path> {
        if (extension == ".CFG")
            return cible / "BASE.CFG";
        return std::nullopt;
    };
    const EtatArchive etat = RestaurerBaseArchivee(archive, cible / "BASE.vok", compagnon, BorneMembreFuzz, &enCause);
    if (etat == EtatArchive::Lue ? !fs::is_regular_file(cible / "BASE.vok") : !fs::is_empty(cible))
        __builtin_trap();
    return 0;
}
