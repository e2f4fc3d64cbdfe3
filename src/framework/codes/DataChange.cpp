#include "framework/codes/DataChange.h"

namespace {
DataChangeHooks Crochets;
}

void SetDataChangeHooks(const DataChangeHooks& hooks)
{
    Crochets = hooks;
}

const DataChangeHooks& GetDataChangeHooks()
{
    return Crochets;
}

NetworkSectionScope::NetworkSectionScope()
{
    if (Crochets.DebutSectionReseau != nullptr)
        Crochets.DebutSectionReseau(true, true);
}

NetworkSectionScope::~NetworkSectionScope()
{
    if (Crochets.FinSectionReseau != nullptr)
        Crochets.FinSectionReseau(false);
}

void MarkCurrentBaseModified()
{
    if (Crochets.MarquerModifiee != nullptr)
        Crochets.MarquerModifiee();
}
