#include "placement/moves/ContextePlacementDeplacements.h"

#include <cstdio>
#include <cstdlib>

namespace {
TContextePlacementDeplacements* GContexteDeplacements = nullptr;
}

TContextePlacementDeplacements::TContextePlacementDeplacements() = default;
TContextePlacementDeplacements::~TContextePlacementDeplacements()
{
    if (GContexteDeplacements == this)
        GContexteDeplacements = nullptr;
}

TContextePlacementDeplacements& ContexteDeplacementsInstalle()
{
    if (GContexteDeplacements == nullptr) [[unlikely]] {
        std::fputs("placement : contexte lu avant le démarrage du placement\n", stderr);
        std::abort();
    }
    return *GContexteDeplacements;
}

void InstallerContexteDeplacements(TContextePlacementDeplacements* contexte)
{
    GContexteDeplacements = contexte;
    InstallerContexteModele(contexte);
}

// The accessors of the moves, until the passes receive the context.
TEtatCalcul& EtatCalcul() { return ContexteDeplacementsInstalle().Calcul; }
TEtatPlacementCours& EtatPlacementCours() { return ContexteDeplacementsInstalle().Placement; }
TListeReevaluation& ListeReevaluation() { return ContexteDeplacementsInstalle().Reevaluation; }
TEnsembleCours& ListeCoursAReplacer() { return ContexteDeplacementsInstalle().CoursAReplacer; }
TArrangementsFils& ArrangementsFils() { return ContexteDeplacementsInstalle().Arrangements; }
