#include "datafile/articles/ReferentielHooks.h"

namespace {
ReferentielHooks Crochets;
}

void SetReferentielHooks(const ReferentielHooks& hooks)
{
    Crochets = hooks;
}

const ReferentielHooks& GetReferentielHooks()
{
    return Crochets;
}
