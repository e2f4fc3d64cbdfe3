#pragma once

// What a placement works with that the constraint model owns: the pools of the intermediate tables and
// cumuls, the values of the places of the course under evaluation, the two course constraint sets, what
// the evaluation of a course publishes for the kinds, the relaxation set and the violations' manager, the
// diagnostics, the statistics and the trial placement of the annual occupancy. The placement's context
// (placement/solver/ContextePlacement) is built on it; the model's accessors read the context the
// placement's start-up installed.

#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/ParametresEvaluation.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/ValeursPlaces.h"

#include <memory>
#include <vector>

class TContexteContraintesCours;
class TDiagnostics;
class TGestionViolationsBase;
class TJeuDAssouplissements;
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
    // The constraint context of the set evaluating a course, while it does.
    TContexteContraintesCours* ContexteContraintesCours = nullptr;
    // What the evaluation of the course publishes for the kinds while it runs, and its figure keepers.
    TParametresCoursEvalue CoursEvalue;
    TGardesFiguresEvaluation GardesFigures;
    // The main base's relaxation set and its violations' manager.
    std::unique_ptr<TJeuDAssouplissements> Assouplissements;
    std::unique_ptr<TGestionViolationsBase> GestionViolations;
    // The main base's diagnostics of the placement and of the relaxations, made when it opens, and the
    // slots the evaluations write through (a test may point them elsewhere).
    std::unique_ptr<TDiagnostics> MagasinDiagnostics;
    std::unique_ptr<TDiagnostics> MagasinDiagnosticsAssouplissements;
    TDiagnostics* Diagnostics = nullptr;
    TDiagnostics* DiagnosticsAssouplissements = nullptr;
    TStatistiquesPlacement Statistiques;
    TStatistiquesRessource* TableStatistiques = nullptr;
    bool StatistiquesModifiees = false;
    // The course being moved as the annual occupancy fills take it, and the availability displays' brush.
    TPlacementEssai Essai;
    TPinceauDisponibilites Pinceau;
    // The half-board count's classes met and day of a class, kept from one course to the next.
    std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> ClassesDemiPension;
    std::unique_ptr<TVokAnnuelRessource> AnnuelDemiPension;
    std::vector<uint32_t> LigneDemiPension;
};

// The open base's context, installed when it opens (placement/solver/ContextePlacement); read while no
// base is open, it stops the program with a message. ContexteModeleOuvert() is null then.
TContextePlacementModele& ContexteModeleInstalle();
TContextePlacementModele* ContexteModeleOuvert();
void InstallerContexteModele(TContextePlacementModele* contexte);
