// Two generated schools placed in one process, each in a slot and a placement context of its own: one after the
// other, then interleaved road by road (the run, one optimisation pass, the solver on a few failures), each
// school's courses end where they end when it is placed alone. A pass that still reached the open base's context,
// or kept something of the other school between two calls, would move a course of one of them.

#include "RoutesEcolesGenerees.h"
#include "ecoles/EcolesGenerees.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"
#include "support/PlacementEcoleGeneree.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace deux_contextes {

using Lignes = std::vector<std::string>;

using routes_ecoles::LignesDesCours;

constexpr int NombreRoutes = 3; // the run, one optimisation pass, the solver on a few failures
constexpr size_t NombreEchecs = 8;
constexpr uint32_t CoursOptimises = 30;

// A school in its slot with the context it is placed in (its own, or the open base's), the order of criteria
// its optimisation pass compares timetables by, and the lines and print each road left.
struct TEcoleEnPlace {
    int32_t Slot = 0;
    std::array<uint8_t, 3> Priorites = {0, 1, 2};
    ecoles::TEcoleGeneree Ecole;
    std::unique_ptr<TContextePlacement> Propre;
    TContextePlacement* Contexte = nullptr;
    std::vector<Lignes> Routes;
    std::vector<uint32_t> Empreintes;
};

class DeuxContextes : public vok::test::PlacementEcoleGeneree {
protected:
    void SetUp() override
    {
        PlacementEcoleGeneree::SetUp();
        FResolutionInitiale = ContextePlacement().Resolution;
        Installer(ContextePlacement().Fenetres.Optimisation, TEtatFicheOptimisation{});
    }

    // The school drawn into its slot, made afresh, placed in the open base's context (alone, as the program
    // places a school) or in a context of its own that nothing installs: what a pass still took from the
    // installed context rather than from the one it was handed would move a course.
    void Preparer(TEcoleEnPlace& e, int32_t slot, const ecoles::TParametresEcole& parametres, bool seule)
    {
        e.Slot = slot;
        e.Routes.clear();
        e.Empreintes.clear();
        e.Propre.reset();
        BaseCouranteGuard base(slot);
        if (slot != Slot) {
            vok::test::LibererEmplacementBase(slot);
            NumeroBaseCourante = slot;
            InitialiserVersionDuProgramme(EnteteBaseCourante());
        }
        InitialiserInfosBase(slot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        e.Ecole = ecoles::GenererEcole(parametres, 2026);
        if (seule) {
            // From the state a run starts from, whatever was placed before.
            TContextePlacement& ouvert = ContextePlacement();
            ouvert.Calcul = TEtatCalcul{};
            ouvert.Choix = TChoixResoluteur{};
            ouvert.Compteurs = TCompteursCalcul{};
            ouvert.Placement = TEtatPlacementCours{};
            ouvert.Recherche = TEtatRecherche{};
            ouvert.Optimisation = TEtatOptimisation{};
            ouvert.Resolution = FResolutionInitiale;
            ouvert.Niveaux->ToutReinitialiser();
            e.Contexte = &ouvert;
        } else {
            e.Propre = CreerContextePlacement();
            e.Contexte = e.Propre.get();
        }
        TContextePlacement& x = *e.Contexte;
        // Each school's own order, written where the optimisation window writes it (the 30 courses of the
        // collège move the same under both orders: the test below shows the order is the context's).
        x.Fenetres.Optimisation.OrdrePriorites = e.Priorites;
        ConstruireJeuDeContraintesCours(x.JeuNormal, e.Ecole.Dimensions, false, x);
        x.Valeurs = std::make_unique<TValeursPlaces>(e.Ecole.Dimensions, x.ReserveVI);
    }

    // The school's next road, in its slot and its context.
    void Avancer(TEcoleEnPlace& e)
    {
        BaseCouranteGuard base(e.Slot);
        TContextePlacement& x = *e.Contexte;
        if (e.Routes.size() == 0) {
            ecoles::RetirerTousLesCours(e.Ecole);
            const TBilanPlacement bilan = LancerPlacementAutomatique(x);
            EXPECT_GT(bilan.Places, 0u);
            e.Routes.push_back(LignesDesCours(e.Ecole));
        } else if (e.Routes.size() == 1) {
            OptimiserUnePasse(x);
            e.Routes.push_back(LignesDesCours(e.Ecole));
        } else {
            ecoles::RetirerTousLesCours(e.Ecole);
            const routes_ecoles::TEchecsResolus r = routes_ecoles::ResoudreEchecsFaits(e.Ecole, x, NombreEchecs);
            EXPECT_GT(r.Resolus, 0u);
            e.Routes.push_back(r.Lignes);
        }
        e.Empreintes.push_back(ecoles::EmpreintePlacement(e.Ecole));
        if (e.Routes.size() == NombreRoutes)
            Liberer(e);
    }

    void Liberer(TEcoleEnPlace& e)
    {
        e.Contexte->Valeurs.reset();
        e.Contexte->JeuNormal.reset();
        e.Contexte->Niveaux->ToutReinitialiser();
        e.Contexte->Niveaux->Terminer();
        e.Contexte = nullptr;
        e.Propre.reset();
    }

    // The first courses of a pass of the teachers' timetables at depth 1 over what the run left (the whole pass
    // takes seconds under the checked build).
    void OptimiserUnePasse(TContextePlacement& x)
    {
        // The window's stops, on the context of the pass under way only (the contexts go before the test ends).
        FOptimise = &x;
        Installer(CrochetsDeLOptimisation().AfficherPasse, [this](const std::string&) {
            if (FOptimise && FOptimise->Optimisation.Passes > 1)
                FOptimise->Calcul.CalculInterrompu = true;
        });
        Installer(CrochetsDeLOptimisation().AfficherProgression, [this](uint32_t traites, uint32_t) {
            if (FOptimise && traites >= CoursOptimises)
                FOptimise->Calcul.CalculInterrompu = true;
        });
        x.Resolution.OptimiserProfesseurs = true;
        x.Resolution.OptimisationEnCours = true;
        x.Resolution.PerteQualiteToleree = 0;
        CreerTableStatistiques(x);
        x.Niveaux->Reinitialiser(1);
        PreparerResolution(x, true);
        ResoudreEchecs(x, SemainesPeriodeActive(), 0, 0);
        x.Calcul.CalculInterrompu = false;
        x.Resolution.OptimisationEnCours = false;
        FOptimise = nullptr;
        EXPECT_GT(x.Optimisation.Deplacements, 0u);
    }


    void Comparer(const TEcoleEnPlace& seule, const TEcoleEnPlace& e, const char* facon)
    {
        ASSERT_EQ(e.Routes.size(), size_t(NombreRoutes)) << facon;
        for (int r = 0; r < NombreRoutes; ++r) {
            SCOPED_TRACE(std::string(facon) + ", route " + std::to_string(r));
            EXPECT_EQ(e.Empreintes[r], seule.Empreintes[r]);
            int differences = 0;
            for (size_t i = 0; i < e.Routes[r].size() && i < seule.Routes[r].size(); ++i)
                if (e.Routes[r][i] != seule.Routes[r][i] && ++differences <= 3)
                    ADD_FAILURE() << "« " << e.Routes[r][i] << " » au lieu de « " << seule.Routes[r][i] << " »";
            EXPECT_EQ(differences, 0);
        }
    }

    void PlacerSeule(TEcoleEnPlace& e, int32_t slot, const ecoles::TParametresEcole& parametres)
    {
        Preparer(e, slot, parametres, true);
        while (e.Routes.size() < NombreRoutes)
            Avancer(e);
    }

    void PlacerLesDeux(const ecoles::TParametresEcole& premiere, const ecoles::TParametresEcole& seconde)
    {
        // Each alone, in the slot it takes below, in the open base's context.
        TEcoleEnPlace seuleA, seuleB;
        seuleB.Priorites = {2, 0, 1};
        PlacerSeule(seuleA, Slot, premiere);
        PlacerSeule(seuleB, Slot + 1, seconde);
        // Both contexts alive, one school placed whole after the other.
        TEcoleEnPlace a, b;
        b.Priorites = seuleB.Priorites;
        Preparer(a, Slot, premiere, false);
        Preparer(b, Slot + 1, seconde, false);
        while (a.Routes.size() < NombreRoutes)
            Avancer(a);
        while (b.Routes.size() < NombreRoutes)
            Avancer(b);
        Comparer(seuleA, a, "l'une après l'autre");
        Comparer(seuleB, b, "l'une après l'autre");
        // Road by road, the second school first.
        Preparer(a, Slot, premiere, false);
        Preparer(b, Slot + 1, seconde, false);
        while (a.Routes.size() < NombreRoutes) {
            Avancer(b);
            Avancer(a);
        }
        Comparer(seuleA, a, "entrelacées");
        Comparer(seuleB, b, "entrelacées");
    }

    TEtatResolution FResolutionInitiale;
    TContextePlacement* FOptimise = nullptr;
};

// Two small schools of different kinds (a collège, a lycée), quick under the checked build.
TEST_F(DeuxContextes, TwoSchoolsInTwoContextsArePlacedAsEachIsAloneOneAfterTheOtherAndInterleaved)
{
    PlacerLesDeux({"Petit collège", 100, false}, {"Petit lycée", 120, true});
}

// The order of criteria the passes compare timetables by is the context's: two contexts, each with its own,
// and the installed one with a third, each pass's rules keep the order of the context they are made from.
TEST_F(DeuxContextes, EachContextComparesTimetablesByItsOwnOrderOfCriteria)
{
    ContextePlacement().Fenetres.Optimisation.OrdrePriorites = {0, 1, 2};
    std::unique_ptr<TContextePlacement> a = CreerContextePlacement(), b = CreerContextePlacement();
    a->Fenetres.Optimisation.OrdrePriorites = {2, 0, 1};
    b->Fenetres.Optimisation.OrdrePriorites = {1, 2, 0};
    EXPECT_EQ(ReglesQualiteCourantes(*a).Priorites, (std::array<uint8_t, 3>{2, 0, 1}));
    EXPECT_EQ(ReglesQualiteCourantes(*b).Priorites, (std::array<uint8_t, 3>{1, 2, 0}));
    EXPECT_EQ(ReglesQualiteCourantes(ContextePlacement()).Priorites, (std::array<uint8_t, 3>{0, 1, 2}));
}

// The weights display's selections are the context's: a weight given in one context closes the chooser on its
// subjects only, the other's and the installed one's stay selected.
TEST_F(DeuxContextes, AWeightGivenInOneContextLeavesTheOtherContextsSelections)
{
    Installer(ContextePlacement().PoidsMatieres.Matieres, std::vector<uint32_t>{7});
    std::unique_ptr<TContextePlacement> a = CreerContextePlacement(), b = CreerContextePlacement();
    a->PoidsMatieres.Matieres = {1, 2};
    b->PoidsMatieres.Matieres = {3, 4};
    // 11 gives no weight: the chooser closes, its selection emptied.
    EXPECT_TRUE(AppliquerPoidsChoisi(a->PoidsMatieres, 11));
    EXPECT_TRUE(a->PoidsMatieres.Matieres.empty());
    EXPECT_EQ(b->PoidsMatieres.Matieres, (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(ContextePlacement().PoidsMatieres.Matieres, (std::vector<uint32_t>{7}));
}

// The checks of what the evaluations keep are the context's: armed on a context of its own, the run placed
// there counts into it and finds no difference, and the installed context counts nothing.
TEST_F(DeuxContextes, EachContextCountsItsOwnChecks)
{
    Installer(ContextePlacement().Verifications, TVerificationsPlacement{});
    TEcoleEnPlace e;
    Preparer(e, Slot, {"Petit collège", 100, false}, false);
    TVerificationsPlacement& v = e.Contexte->Verifications;
    v.OccupationRessources.Active = v.TablesTenues.Active = v.CoursRetenus.Active = v.Cumuls.Active = true;
    Avancer(e);
    EXPECT_GT(v.OccupationRessources.Verifiees, 0u);
    EXPECT_GT(v.TablesTenues.Verifiees, 0u);
    EXPECT_GT(v.CoursRetenus.Verifies, 0u);
    EXPECT_EQ(v.OccupationRessources.Differentes + v.TablesTenues.Differentes + v.CoursRetenus.Differents +
                  v.Cumuls.Differents + v.Cumuls.OccupesDifferents,
              0u);
    const TVerificationsPlacement& installees = ContextePlacement().Verifications;
    EXPECT_EQ(installees.OccupationRessources.Questions + installees.OccupationRessources.Constructions +
                  installees.TablesTenues.Verifiees + installees.CoursRetenus.Repris + installees.Cumuls.JoursGroupes,
              0u);
    Liberer(e);
}

} // namespace deux_contextes
