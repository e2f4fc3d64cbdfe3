#pragma once

// What a placement works with that the constraint model owns: the pools of the intermediate tables and
// cumuls, the values of the places of the course under evaluation and the two course constraint sets. The
// placement's context (placement/solver/ContextePlacement) is built on it; the model's accessors read the
// context the placement's start-up installed.

#include "placement/model/ValeursPlaces.h"

#include <memory>

class TJeuDeContraintesCours;

struct TContextePlacementModele {
    TContextePlacementModele();
    TContextePlacementModele(const TContextePlacementModele&) = delete;
    TContextePlacementModele& operator=(const TContextePlacementModele&) = delete;
    virtual ~TContextePlacementModele();

    // The pools first: the values and the sets give their tables back when they go.
    TReserveVI ReserveVI{4};
    TReserveVI ReserveVIAssouplies{4};
    TReserveCumuls ReserveCumuls{6};
    std::unique_ptr<TValeursPlaces> Valeurs;
    std::unique_ptr<TJeuDeContraintesCours> JeuNormal;
    std::unique_ptr<TJeuDeContraintesCours> JeuRemplacements;
};

// The context installed by the placement's start-up (InscrirePlacement).
TContextePlacementModele& ContexteModeleInstalle();
void InstallerContexteModele(TContextePlacementModele* contexte);
