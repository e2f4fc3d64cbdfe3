#include "framework/codes/DataChange.h"

CrochetsModifications& CrochetsDesModifications()
{
    static CrochetsModifications crochets;
    return crochets;
}

NetworkSectionScope::NetworkSectionScope()
{
    if (const auto& debut = CrochetsDesModifications().DebutSectionReseau)
        debut(true, true);
}

NetworkSectionScope::~NetworkSectionScope()
{
    if (const auto& fin = CrochetsDesModifications().FinSectionReseau)
        fin(false);
}

namespace {
uint64_t GGeneration = 0;
}

uint64_t GenerationDesModifications() { return GGeneration; }

void MarkCurrentBaseModified()
{
    ++GGeneration;
    if (const auto& marquer = CrochetsDesModifications().MarquerModifiee)
        marquer();
}
