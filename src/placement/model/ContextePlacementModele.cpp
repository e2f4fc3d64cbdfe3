#include "placement/model/ContextePlacementModele.h"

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
}

TContextePlacementModele& ContexteModeleInstalle()
{
    if (GContexteModele == nullptr) [[unlikely]] {
        std::fputs("placement : contexte lu avant le démarrage du placement\n", stderr);
        std::abort();
    }
    return *GContexteModele;
}

void InstallerContexteModele(TContextePlacementModele* contexte) { GContexteModele = contexte; }

// The model's accessors, until the passes receive the context.
TReserveVI& ReserveVI() { return ContexteModeleInstalle().ReserveVI; }
TReserveVI& ReserveVIAssouplies() { return ContexteModeleInstalle().ReserveVIAssouplies; }
TReserveCumuls& ReserveCumuls() { return ContexteModeleInstalle().ReserveCumuls; }
std::unique_ptr<TValeursPlaces>& ValeursPlacesCourantes() { return ContexteModeleInstalle().Valeurs; }
std::unique_ptr<TJeuDeContraintesCours>& JeuDeContraintesNormal() { return ContexteModeleInstalle().JeuNormal; }
std::unique_ptr<TJeuDeContraintesCours>& JeuDeContraintesRemplacements()
{
    return ContexteModeleInstalle().JeuRemplacements;
}
TContexteContraintesCours*& ContexteContraintesCoursCourant() { return ContexteModeleInstalle().ContexteContraintesCours; }
TParametresCoursEvalue& ParametresCoursEvalue() { return ContexteModeleInstalle().CoursEvalue; }
TGardesFiguresEvaluation& GardesFiguresEvaluation() { return ContexteModeleInstalle().GardesFigures; }
std::unique_ptr<TJeuDAssouplissements>& JeuDAssouplissements() { return ContexteModeleInstalle().Assouplissements; }
std::unique_ptr<TGestionViolationsBase>& GestionViolations() { return ContexteModeleInstalle().GestionViolations; }
TDiagnostics*& DiagnosticsPlacement() { return ContexteModeleInstalle().Diagnostics; }
TDiagnostics*& DiagnosticsAssouplissements() { return ContexteModeleInstalle().DiagnosticsAssouplissements; }
TStatistiquesPlacement& StatistiquesPlacement() { return ContexteModeleInstalle().Statistiques; }
TStatistiquesRessource*& TableStatistiques() { return ContexteModeleInstalle().TableStatistiques; }
bool& StatistiquesModifiees() { return ContexteModeleInstalle().StatistiquesModifiees; }
TPlacementEssai& PlacementEssai() { return ContexteModeleInstalle().Essai; }
TPinceauDisponibilites& PinceauDisponibilites() { return ContexteModeleInstalle().Pinceau; }
