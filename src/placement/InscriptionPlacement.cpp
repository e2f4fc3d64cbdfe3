/*
 * Runs the start-up steps of the placement unit in one fixed sequence: the two reserves, the trace
 * level, then the registrations, with the solver state initialised among them.
 */
#include "placement/InscriptionPlacement.h"
#include "framework/base/Crochets.h"

#include "placement/Assouplissements.h"
#include "placement/Contraintes.h"
#include "placement/EtatFenetresSolveur.h"
#include "placement/OccupationAnnuelle.h"
#include "placement/OuverturePlacement.h"
#include "placement/PlacementAutomatique.h"
#include "placement/PlacementCours.h"
#include "placement/ResolutionEchecs.h"
#include "placement/StatistiquesPlacement.h"
#include "placement/TypesContraintes.h"
#include "placement/ValeursPlaces.h"
#include "placement/WinCousi.h"
#include "placement/WinDefViolations.h"
#include "placement/WinGestionViolation.h"
#include "placement/WinOptio.h"
#include "placement/WinPoidsMa.h"

void InscrirePlacement()
{
    // The results of the two reserve calls below are discarded; they are made here for their
    // effect, ahead of the registrations.
    VOK_UNITE_INSCRITE();
    (void)ReserveVI();
    (void)ReserveCumuls();
    // The accessor gives a reference, so this assignment sets the shared trace level to 0 before
    // the first registration runs.
    NiveauTracePlacement() = 0;
    InscrireTypesContraintes();
    InscrireOuverturePlacement();
    InscrireOccupationAnnuelle();
    InscrirePlacementCours();
    InscrireListeReevaluation();
    InscrirePlacementAutomatique();
    InscrireResolutionEchecs();
    InscrireStatistiquesPlacement();
    InscrirePoidsPedagogiques();
    InscrireOptionsPlacement();
    InitialiserEtatSolveur();
    InscrireAssouplissements();
    InscrireDefViolations();
    InscrireGestionViolations();
}
