#include "placement/model/ContextePlacementModele.h"

#include "datafile/Xi.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinGestionViolation.h"

#include <cstdio>
#include <cstdlib>

namespace {
TContextePlacementModele* GContexteModele = nullptr;
}

TContextePlacementModele::TContextePlacementModele() = default;
TContextePlacementModele::~TContextePlacementModele()
{
    if (GContexteModele == this)
        GContexteModele = nullptr;
    // The statistics' record table goes with the base it counts.
    if (TableStatistiques != nullptr)
        XiDetruireTable(TableStatistiques);
}

TContextePlacementModele& ContexteModeleInstalle()
{
    if (GContexteModele == nullptr) [[unlikely]] {
        std::fputs("placement : contexte lu sans base ouverte\n", stderr);
        std::abort();
    }
    return *GContexteModele;
}

TContextePlacementModele* ContexteModeleOuvert() { return GContexteModele; }

void InstallerContexteModele(TContextePlacementModele* contexte) { GContexteModele = contexte; }

// Left for the units whose types the context holds (they cannot include it).
std::unique_ptr<TValeursPlaces>& ValeursPlacesCourantes() { return ContexteModeleInstalle().Valeurs; }
std::unique_ptr<TJeuDeContraintesCours>& JeuDeContraintesNormal() { return ContexteModeleInstalle().JeuNormal; }
std::unique_ptr<TJeuDAssouplissements>& JeuDAssouplissements() { return ContexteModeleInstalle().Assouplissements; }
std::unique_ptr<TGestionViolationsBase>& GestionViolations() { return ContexteModeleInstalle().GestionViolations; }
TStatistiquesPlacement& StatistiquesPlacement() { return ContexteModeleInstalle().Statistiques; }
TStatistiquesRessource*& TableStatistiques() { return ContexteModeleInstalle().TableStatistiques; }
bool& StatistiquesModifiees() { return ContexteModeleInstalle().StatistiquesModifiees; }
