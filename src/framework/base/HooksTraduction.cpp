#include "framework/base/HooksTraduction.h"

#include <atomic>

// The texts the UI toolkit shows by itself reach the dictionary through a translator that the UI
// layer installs; nothing of the toolkit is patched.

namespace {
std::atomic<uint8_t> nature{0};
}

uint8_t UNatureExecutable()
{
    return nature.load();
}

void InstallerHooksTraduction(const TJournal& journal)
{
    if (nature.load() != 0)
        return;
    nature.store(TChangementDeLangue::ChargerModuleDeLangue(0, journal) ? 2 : 5);
}

void ReinitialiserHooksTraduction()
{
    nature.store(0);
}
