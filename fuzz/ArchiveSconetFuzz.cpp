// Feeds arbitrary bytes to the unpacker of the SCONET import window, as a zip archive the user selects:
// whatever the archive holds, at most one file is written, under the fixed name, inside a fresh folder of
// the run's own, within the size bound; a refused archive leaves no folder behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/sts/sconet/ArchiveSconet.h"

#include "DossierFuzz.h"

namespace {

namespace fs = std::filesystem;

// A folder of the run's own, removed at exit.
const fs::path& DossierFuzzSconet()
{
    static const TDossierFuzz dossier("vok-fuzz-sconet-");
    return dossier.Chemin();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path archive = DossierFuzzSconet() / "archive.zip";
    {
        std::ofstream flux(archive, std::ios::binary | std::ios::trunc);
        flux.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!flux)
            std::abort();
    }
    const fs::path parent = DossierFuzzSconet() / "temporaires";
    std::error_code erreur;
    fs::remove_all(parent, erreur);
    fs::create_directory(parent);
    const TArchiveSconet resultat = DecompresserArchiveSconet(archive, {}, parent);
    size_t dossiers = 0;
    for (const auto& entree : fs::directory_iterator(parent)) {
        (void)entree;
        ++dossiers;
    }
    if (resultat.Etat == EtatArchiveSconet::Decompressee) {
        if (dossiers != 1 || resultat.Fichier != resultat.Dossier / NomMembreSconet ||
            !fs::is_regular_file(resultat.Fichier) || fs::file_size(resultat.Fichier) > TailleMaxMembreSconet ||
            fs::file_size(resultat.Fichier) > size * RapportMaxMembreSconet)
            __builtin_trap();
        for (const auto& entree : fs::directory_iterator(resultat.Dossier))
            if (entree.path() != resultat.Fichier)
                __builtin_trap();
    } else if (dossiers != 0) {
        __builtin_trap();
    }
    fs::remove_all(parent, erreur);
    return 0;
}
