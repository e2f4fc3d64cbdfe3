#pragma once

// What a placement works with that the constraint model owns: the pools of the intermediate tables and
// cumuls, the values of the places of the course under evaluation, the two course constraint sets, what
// the evaluations share with the sets (the diagnostics' slots, what the evaluation of a course publishes
// for the kinds), the relaxation set and the violations' manager, the diagnostics and the statistics. The
// placement's context (placement/solver/ContextePlacement) is built on it; each part is handed to the units
// that use it when the context makes them, or by their callers.

#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/ParametresEvaluation.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/ValeursPlaces.h"

#include <memory>
#include <vector>

class TDiagnostics;
class TGestionViolationsBase;
class TJeuDAssouplissements;
class TJeuDeContraintesCours;
class TValeursPlacesAssouplies;

// What the pedagogical weights display works with (placement/model/WinPoidsMa): the classes and the subjects
// selected, and the sort of the subject list (1 colour .. 6 weighted total, 3 at start).
struct TEtatPoidsMatieres {
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Matieres;
    int32_t Tri = 3;
};

struct TContextePlacementModele : TEvaluationPartagee, TEtatStatistiques {
    TContextePlacementModele();
    TContextePlacementModele(const TContextePlacementModele&) = delete;
    TContextePlacementModele& operator=(const TContextePlacementModele&) = delete;
    virtual ~TContextePlacementModele();

    // The violations' manager made on the context's sets, and freed.
    void CreerGestionViolations();
    void LibererGestionViolations();
    // The values when they are the relaxed ones (with the standard relaxations), none otherwise.
    TValeursPlacesAssouplies* ValeursAssouplies() const;

    std::unique_ptr<TValeursPlaces> Valeurs;
    std::unique_ptr<TJeuDeContraintesCours> JeuNormal;
    std::unique_ptr<TJeuDeContraintesCours> JeuRemplacements;
    // The main base's relaxation set and its violations' manager.
    std::unique_ptr<TJeuDAssouplissements> Assouplissements;
    std::unique_ptr<TGestionViolationsBase> GestionViolations;
    // The main base's diagnostics of the placement and of the relaxations, made when it opens (the slots
    // the evaluations write through are TEvaluationPartagee's).
    std::unique_ptr<TDiagnostics> MagasinDiagnostics;
    std::unique_ptr<TDiagnostics> MagasinDiagnosticsAssouplissements;
    // The availability displays' brush, and the period the timetable-data display paints (0 fortnight 1,
    // 1 fortnight 2, 2 every week).
    TPinceauDisponibilites Pinceau;
    uint8_t PeriodeDisponibilites = 2;
    // The half-board count's classes met and day of a class, kept from one course to the next.
    std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> ClassesDemiPension;
    std::unique_ptr<TVokAnnuelRessource> AnnuelDemiPension;
    std::vector<uint32_t> LigneDemiPension;
    // The weights display's selections and sort, handed from one base to the next as the brush is.
    TEtatPoidsMatieres PoidsMatieres;
    // The level of the placement trace, 0 in a new context.
    int32_t NiveauTrace = 0;
};

// The open base's context, installed when it opens (placement/solver/ContextePlacement); read while no
// base is open, it stops the program with a message. ContexteModeleOuvert() is null then.
TContextePlacementModele& ContexteModeleInstalle();
TContextePlacementModele* ContexteModeleOuvert();
void InstallerContexteModele(TContextePlacementModele* contexte);

// The hooks through which the lower layers reach the open base's relaxation set, violations' manager and
// statistics, and the statistics' step after loading.
void InscrireContextePlacementModele();
