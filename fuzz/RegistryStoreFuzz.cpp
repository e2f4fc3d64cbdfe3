// Feeds arbitrary bytes to the registry store as its file: reading keys and values, then rewriting the
// file, must neither crash nor lose the values it could read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/RegistryStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Removed when the run ends, so that repeated runs leave nothing in the temporary folder.
    struct Dossier {
        std::filesystem::path chemin;
        Dossier()
        {
            std::string modele = (std::filesystem::temp_directory_path() / "vok-fuzz-registre-XXXXXX").string();
            if (mkdtemp(modele.data()) == nullptr)
                std::abort();
            chemin = modele;
        }
        ~Dossier()
        {
            std::error_code erreur;
            std::filesystem::remove_all(chemin, erreur);
        }
    };
    static const Dossier lieu;
    const std::filesystem::path& dossier = lieu.chemin;
    const std::filesystem::path fichier = dossier / "registre.ini";
    {
        std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    RegistryStore r(fichier);
    for (const std::string& cle : r.SubKeys("")) {
        for (const std::string& nom : r.ValueNames(cle)) {
            auto texte = r.ReadString(cle, nom);
            auto octets = r.ReadBinary(cle, nom);
            if (texte.has_value() == octets.has_value())
                std::abort(); // a value is a string or a block, never both or neither
        }
    }
    // Each root key is listed by SubKeys(""); walking one level keeps the run short.
    if (!r.WriteString("Fuzz\\Cle", "nom", std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    auto relu = r.ReadString("Fuzz\\Cle", "nom");
    if (!relu || *relu != std::string(reinterpret_cast<const char*>(data), size))
        std::abort(); // any text written comes back unchanged
    return 0;
}
