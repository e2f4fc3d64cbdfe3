// A folder of a fuzz run's own under the temporary folder, removed with all it holds at the ordinary exit.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

class TDossierFuzz {
public:
    explicit TDossierFuzz(std::string_view prefixe)
    {
        std::string modele = (std::filesystem::temp_directory_path() / (std::string(prefixe) + "XXXXXX")).string();
        if (::mkdtemp(modele.data()) == nullptr)
            std::abort();
        FChemin = modele;
    }
    // A destructor rather than an atexit routine: one registered while the static is made runs after the
    // static is gone, and then found no folder to remove.
    ~TDossierFuzz()
    {
        std::error_code erreur;
        std::filesystem::remove_all(FChemin, erreur);
    }
    TDossierFuzz(const TDossierFuzz&) = delete;
    TDossierFuzz& operator=(const TDossierFuzz&) = delete;

    const std::filesystem::path& Chemin() const { return FChemin; }

private:
    std::filesystem::path FChemin;
};
