#pragma once

// The registry of the program kept in a settings file of the test's own while the guard lives (window
// placements, remembered bases), then let go.

#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "platform/RegistryStore.h"

#include <filesystem>

namespace vok::test {

class RegistreDeTest {
public:
    explicit RegistreDeTest(const std::filesystem::path& fichier)
    {
        RegistryStore::SetUserFile(fichier);
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
    }
    ~RegistreDeTest()
    {
        LibererRegistre();
        RegistryStore::SetUserFile({});
    }
    RegistreDeTest(const RegistreDeTest&) = delete;
    RegistreDeTest& operator=(const RegistreDeTest&) = delete;
};

} // namespace vok::test
