#pragma once

// What a placement works with that the units placing and evaluating one course own, over the model's part:
// the state of the run they read, the state of the one road, the list of the courses to evaluate again and
// the list of those to re-place.

#include "placement/model/ContextePlacementModele.h"
#include "placement/moves/EtatCalcul.h"
#include "placement/moves/EtatPlacementCours.h"
#include "placement/moves/WinCousi.h"

struct TContextePlacementDeplacements : TContextePlacementModele {
    TContextePlacementDeplacements();
    ~TContextePlacementDeplacements() override;

    TEtatCalcul Calcul;
    TEtatPlacementCours Placement;
    TListeReevaluation Reevaluation;
    TEnsembleCours CoursAReplacer;
};

// The context installed by the placement's start-up (InscrirePlacement).
TContextePlacementDeplacements& ContexteDeplacementsInstalle();
void InstallerContexteDeplacements(TContextePlacementDeplacements* contexte);
