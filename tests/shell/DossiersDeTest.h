#pragma once

#include "support/DossierTemporaire.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vok::test {

// An environment variable set for the guard's life, then put back as it was.
class GardeVariable {
public:
    GardeVariable(const char* nom, const std::optional<std::string>& valeur) : FNom(nom)
    {
        if (const char* v = std::getenv(nom))
            FAncienne = v;
        if (valeur)
            ::setenv(nom, valeur->c_str(), 1);
        else
            ::unsetenv(nom);
    }
    ~GardeVariable()
    {
        if (FAncienne)
            ::setenv(FNom.c_str(), FAncienne->c_str(), 1);
        else
            ::unsetenv(FNom.c_str());
    }
    GardeVariable(const GardeVariable&) = delete;
    GardeVariable& operator=(const GardeVariable&) = delete;

private:
    std::string FNom;
    std::optional<std::string> FAncienne;
};

// The user's folders (configuration, data, runtime, temporary) in a temporary folder of the test's own, so
// that the program's settings, registry, lock and activation socket are the test's.
class DossiersUtilisateurDeTest {
public:
    DossierTemporaire Dossier{"vok_shell"};
    GardeVariable Configuration{"XDG_CONFIG_HOME", (Dossier / "config").string()};
    GardeVariable Donnees{"XDG_DATA_HOME", (Dossier / "donnees").string()};
    GardeVariable Execution{"XDG_RUNTIME_DIR", (Dossier / "run").string()};
    GardeVariable Temporaire{"TMPDIR", (Dossier / "tmp").string()};

    DossiersUtilisateurDeTest()
    {
        for (const char* d : {"config", "donnees", "run", "tmp"})
            std::filesystem::create_directories(Dossier / d);
    }
    std::filesystem::path Config() const { return Dossier / "config" / "vok"; }
};

} // namespace vok::test
