#include "platform/Installation.h"

#include <cstdlib>

std::filesystem::path DossierDonneesInstallation()
{
    if (const char* env = std::getenv("VOK_DATA_DIR"); env != nullptr && *env != '\0')
        return env;
    // Given to this file alone so that the other objects do not depend on where the checkout lies.
    return VOK_SOURCE_DATA_DIR;
}
