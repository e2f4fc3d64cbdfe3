/*
 * Keeps the one installed context in a file-wide pointer that installing sets, reading requires
 * and destroying the installed context clears.
 */
#include "placement/moves/ContextePlacementDeplacements.h"

#include <cstdio>
#include <cstdlib>

namespace {
TContextePlacementDeplacements* GContexteDeplacements = nullptr;
}

TContextePlacementDeplacements::TContextePlacementDeplacements() { Reevaluation.Verification = &Verifications.FeedsRepris; }
TContextePlacementDeplacements::~TContextePlacementDeplacements()
{
    // Another context may have been installed since; its pointer must then survive the destruction
    // of this one.
    if (GContexteDeplacements == this)
        GContexteDeplacements = nullptr;
}

TContextePlacementDeplacements& ContexteDeplacementsInstalle()
{
    if (GContexteDeplacements == nullptr) [[unlikely]] {
        std::fputs("placement : contexte lu sans base ouverte\n", stderr);
        std::abort();
    }
    return *GContexteDeplacements;
}

void InstallerContexteDeplacements(TContextePlacementDeplacements* contexte)
{
    GContexteDeplacements = contexte;
    InstallerContexteModele(contexte);
}
