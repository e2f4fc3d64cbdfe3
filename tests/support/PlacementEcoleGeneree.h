#pragma once

// The base a generated school of the benches is written into (slot 37, every table), with the open base's
// placement state as a run starts it: the whole year displayed, the run's, the solver's and the optimiser's
// states fresh, the re-evaluation and re-placing lists empty; on the way out the school's constraint set, place
// values and levels let go.

#include "model/records/Domaines.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/WinOptim.h"
#include "support/TablesDeTest.h"
#include "settings/PreferencesUtilisateur.h"

namespace vok::test {

class PlacementEcoleGeneree : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    PlacementEcoleGeneree() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        Installer(SemainesCourantes(), TypeDomaineHebdomadaire::Toutes());
        Installer(PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles, false);
        Installer(ContextePlacement().Calcul, TEtatCalcul{});
        Installer(ContextePlacement().Choix, TChoixResoluteur{});
        Installer(ContextePlacement().Compteurs, TCompteursCalcul{});
        Installer(ContextePlacement().Placement, TEtatPlacementCours{});
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Optimisation, TEtatOptimisation{});
        Installer(ContextePlacement().Resolution, ContextePlacement().Resolution);
        ContextePlacement().Reevaluation.Cours.Vider();
        ContextePlacement().CoursAReplacer.Vider();
    }
    void TearDown() override
    {
        ContextePlacement().Reevaluation.Cours.Vider();
        ContextePlacement().CoursAReplacer.Vider();
        ContextePlacement().Valeurs.reset();
        ContextePlacement().JeuNormal.reset();
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        TablesDeTest::TearDown();
    }
};

} // namespace vok::test
