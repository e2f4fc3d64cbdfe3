#pragma once

// The placement school with what an open main base has for the evaluation and the automatic run: the
// normal course constraint set and the current per-place values, the whole year displayed, the
// standard placement weights, every teaching course of the school extracted and in the period.

#include "model/records/Domaines.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/solver/WinCoursAReplacer.h"
#include "placement/moves/WinCousi.h"
#include "support/EcolePlacement.h"
#include "settings/PreferencesUtilisateur.h"

#include <memory>

namespace vok::test {

class EcoleCalcul : public EcolePlacement {
protected:
    EcoleCalcul() = default;
    explicit EcoleCalcul(int32_t slot) : EcolePlacement(slot) {}
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().CriteresPlacement = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
        InfosBase().MatinsFermes.fill(false);
        InfosBase().ApresMidisFermes.fill(false);
        Installer(SemainesCourantes(), S::Toutes());
        Installer(PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles, false);
        Installer(ContextePlacement().Calcul, TEtatCalcul{});
        Installer(ContextePlacement().Choix, TChoixResoluteur{});
        Installer(ContextePlacement().Compteurs, TCompteursCalcul{});
        Installer(ContextePlacement().Placement, TEtatPlacementCours{});
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, dimensions, false, ContextePlacement());
        ContextePlacement().Valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
        ContextePlacement().Reevaluation.Cours.Vider();
        ContextePlacement().CoursAReplacer.Vider();
        ToutDansLaPeriode();
    }
    void TearDown() override
    {
        ContextePlacement().Reevaluation.Cours.Vider();
        ContextePlacement().CoursAReplacer.Vider();
        ContextePlacement().Valeurs.reset();
        ContextePlacement().JeuNormal.reset();
        EcolePlacement::TearDown();
    }
    static TCours Lire(uint32_t cours)
    {
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        return *c;
    }
    template <class F>
    static void Modifier(uint32_t cours, F&& changer)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        changer(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    // A teaching course of its own teacher, extracted and in the period, not placed.
    uint32_t CoursSeul(uint32_t duree, uint8_t periode = PeriodeCours::SemaineAB)
    {
        const uint32_t prof = Professeur("SEUL" + std::to_string(++FSeuls));
        const uint32_t cours = Cours(duree, {{GProf, prof}}, periode);
        Modifier(cours, [](TCours& c) {
            c.DansDomaine = 1;
            c.EstExtrait = 1;
        });
        dernierProf = prof;
        return cours;
    }
    uint32_t dernierProf = 0;

private:
    int FSeuls = 0;
};

} // namespace vok::test
