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

void MarkCurrentBaseModified()
{
    if (const auto& marquer = CrochetsDesModifications().MarquerModifiee)
        marquer();
}
