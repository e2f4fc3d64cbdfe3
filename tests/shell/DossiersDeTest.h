#pragma once

#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"

#include <string>
#include <utility>
#include <vector>

namespace vok::test {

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
