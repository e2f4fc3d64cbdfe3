// The generated schools of the benches placed as recorded in resultats/: every course's state, place, week kind
// and weeks after each road compared with its file. The ordinary schools go through the automatic run, one
// optimisation pass of the teachers' timetables after it, and the failure solver on twenty failures made on the
// hidden timetable; the tight schools through the run alone and the first failures of the solver's first pass
// (the whole solver there is stopped by time, which no file can record). A change of the placement's code that is
// not meant to move a course keeps these files as they are; one that is writes them again with
// VOK_ENREGISTRER_RESULTATS=1 and says why in its commit (README.md).

#include "RoutesEcolesGenerees.h"
#include "ecoles/EcolesGenerees.h"

#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/solver/WinCoursAReplacer.h"
#include "placement/moves/WinCousi.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"
#include "datafile/CadreTables.h"
#include "support/PlacementEcoleGeneree.h"
#include "placement/solver/ContextePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace resultats_ecoles {

std::vector<std::string> PlacesDesCours(const ecoles::TEcoleGeneree& ecole)
{
    return routes_ecoles::LignesDesCours(ecole);
}

std::filesystem::path FichierResultat(const std::string& ecole, const std::string& etape)
{
    const char* sources = std::getenv("VOK_TEST_SOURCE_DIR");
    const std::filesystem::path dossier = sources ? std::filesystem::path(sources) / "placement" : "placement";
    return dossier / "resultats" / (ecole + "-" + etape + ".txt");
}

// Compares with the recorded file, or writes it when VOK_ENREGISTRER_RESULTATS is set; the first differences
// are named course by course.
void Comparer(const std::string& ecole, const std::string& etape, const std::vector<std::string>& lignes)
{
    const std::filesystem::path fichier = FichierResultat(ecole, etape);
    if (std::getenv("VOK_ENREGISTRER_RESULTATS")) {
        std::filesystem::create_directories(fichier.parent_path());
        std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
        for (const std::string& l : lignes)
            sortie << l << '\n';
        ASSERT_TRUE(sortie.good()) << fichier;
        return;
    }
    std::ifstream entree(fichier, std::ios::binary);
    ASSERT_TRUE(entree.is_open()) << fichier << " manque : VOK_ENREGISTRER_RESULTATS=1 l'écrit";
    std::vector<std::string> attendues;
    for (std::string l; std::getline(entree, l);)
        attendues.push_back(l);
    ASSERT_EQ(lignes.size(), attendues.size()) << fichier;
    int differences = 0;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i] != attendues[i] && ++differences <= 5)
            ADD_FAILURE() << fichier.filename() << " : « " << lignes[i] << " » au lieu de « " << attendues[i] << " »";
    EXPECT_EQ(differences, 0) << fichier << " (cours, état, place, période, semaines ; les " << std::min(differences, 5)
                              << " premiers ci-dessus)";
}

class ResultatsEcolesGenerees : public vok::test::PlacementEcoleGeneree {
protected:
    void SetUp() override
    {
        PlacementEcoleGeneree::SetUp();
        FResolutionInitiale = ContextePlacement().Resolution;
    }

    TEtatResolution FResolutionInitiale;

    ecoles::TEcoleGeneree Ecole(const ecoles::TParametresEcole& parametres)
    {
        ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(parametres, 2026);
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, ecole.Dimensions, false, ContextePlacement());
        ContextePlacement().Valeurs = std::make_unique<TValeursPlaces>(ecole.Dimensions, ContextePlacement().ReserveVI);
        return ecole;
    }

    // Each school from the same state of the run, whichever ran before it.
    ecoles::TEcoleGeneree EcoleDepuisLeDebut(const ecoles::TParametresEcole& parametres)
    {
        ContextePlacement().Calcul = TEtatCalcul{};
        ContextePlacement().Choix = TChoixResoluteur{};
        ContextePlacement().Compteurs = TCompteursCalcul{};
        ContextePlacement().Placement = TEtatPlacementCours{};
        ContextePlacement().Recherche = TEtatRecherche{};
        ContextePlacement().Optimisation = TEtatOptimisation{};
        ContextePlacement().Resolution = FResolutionInitiale;
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        return Ecole(parametres);
    }

    // The school's tables emptied for the next one.
    void Liberer()
    {
        ContextePlacement().Valeurs.reset();
        ContextePlacement().JeuNormal.reset();
        InitialiserInfosBase(Slot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }

    // An ordinary school drawn, then placed three ways, each result compared with its file. The run alone
    // leaves `laisses` courses to the solver (none in the collège).
    void PlacerCommeEnregistre(const ecoles::TParametresEcole& parametres, const std::string& nom, uint32_t laisses)
    {
        SCOPED_TRACE(nom);
        const ecoles::TEcoleGeneree ecole = EcoleDepuisLeDebut(parametres);

        ecoles::RetirerTousLesCours(ecole);
        const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
        EXPECT_EQ(bilan.Places + laisses, bilan.Extraits);
        Comparer(nom, "calcul", PlacesDesCours(ecole));

        OptimiserUnePasse();
        Comparer(nom, "optimisation", PlacesDesCours(ecole));

        ecoles::RetirerTousLesCours(ecole);
        Comparer(nom, "resolution", ResoudreVingtEchecs(ecole));
        Liberer();
    }

    // A tight school: the run alone, then the first `echecs` failures it left taken up by the solver's first
    // pass, as its window starts it.
    void PlacerSerreeCommeEnregistree(const ecoles::TParametresEcole& parametres, const std::string& nom,
                                      uint32_t echecs)
    {
        SCOPED_TRACE(nom);
        const ecoles::TEcoleGeneree ecole = EcoleDepuisLeDebut(parametres);

        ecoles::RetirerTousLesCours(ecole);
        const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
        EXPECT_LT(bilan.Places, bilan.Extraits);
        Comparer(nom, "calcul", PlacesDesCours(ecole));

        // The solver window's counters are shown as each failure is taken up: past the last one wanted, the
        // run is stopped as by the window's button, and the failure under way put back as it was.
        const auto prises = std::make_shared<uint32_t>(0);
        Installer(CrochetsDeLaResolution().AfficherCompteurs,
                  [prises, echecs](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
                      if (++*prises > echecs)
                          ContextePlacement().Calcul.CalculInterrompu = true;
                  });
        PreparerResolution(ContextePlacement(), false);
        ContextePlacement().Niveaux.get()->Reinitialiser(3);
        ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 1);
        ContextePlacement().Calcul.CalculInterrompu = false;
        EXPECT_GT(*prises, echecs) << "moins d'échecs que de prises voulues";
        Comparer(nom, "resolution", PlacesDesCours(ecole));
        Liberer();
    }

    // As the benches do: twenty failures made on the hidden timetable, then the solver, two passes.
    std::vector<std::string> ResoudreVingtEchecs(const ecoles::TEcoleGeneree& ecole)
    {
        const routes_ecoles::TEchecsResolus r = routes_ecoles::ResoudreEchecsFaits(ecole, ContextePlacement(), 20);
        EXPECT_EQ(r.Resolus, r.Echecs);
        return r.Lignes;
    }

    // One optimisation pass of the teachers' timetables at depth 1 over what the run left, stopped when a
    // second pass begins.
    void OptimiserUnePasse()
    {
        Installer(CrochetsDeLOptimisation().AfficherPasse, [](const std::string&) {
            if (ContextePlacement().Optimisation.Passes > 1)
                ContextePlacement().Calcul.CalculInterrompu = true;
        });
        ContextePlacement().Resolution.OptimiserProfesseurs = true;
        ContextePlacement().Resolution.OptimisationEnCours = true;
        ContextePlacement().Resolution.PerteQualiteToleree = 0;
        CreerTableStatistiques(ContextePlacement());
        ContextePlacement().Niveaux.get()->Reinitialiser(1);
        PreparerResolution(ContextePlacement(), true);
        ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 0);
        ContextePlacement().Calcul.CalculInterrompu = false;
        ContextePlacement().Resolution.OptimisationEnCours = false;
        EXPECT_GT(ContextePlacement().Optimisation.Deplacements, 0u);
    }
};

// The collège: the places each road leaves are those recorded.
TEST_F(ResultatsEcolesGenerees, TheCollegeIsPlacedAsRecordedByTheRunTheSolverAndOneOptimisationPass)
{
    PlacerCommeEnregistre(ecoles::College(), "college", 0);
}

// The two lycées likewise, and the three tight schools. Under the checked build they take minutes, so they run
// when asked (VOK_RESULTATS_TOUTES_ECOLES=1, or when the results are written again).
bool ToutesLesEcoles() { return std::getenv("VOK_RESULTATS_TOUTES_ECOLES") || std::getenv("VOK_ENREGISTRER_RESULTATS"); }

TEST_F(ResultatsEcolesGenerees, TheLyceesArePlacedAsRecordedByTheRunTheSolverAndOneOptimisationPass)
{
    if (!ToutesLesEcoles())
        GTEST_SKIP() << "VOK_RESULTATS_TOUTES_ECOLES=1 les place";
    PlacerCommeEnregistre(ecoles::LyceeMoyen(), "lycee-moyen", 2);
    PlacerCommeEnregistre(ecoles::LyceeGrand(), "lycee-grand", 10);
}

TEST_F(ResultatsEcolesGenerees, TheTightSchoolsArePlacedAsRecordedByTheRunAndTheSolversFirstFailures)
{
    if (!ToutesLesEcoles())
        GTEST_SKIP() << "VOK_RESULTATS_TOUTES_ECOLES=1 les place";
    PlacerSerreeCommeEnregistree(ecoles::CollegeSerre(), "college-serre", 20);
    PlacerSerreeCommeEnregistree(ecoles::GymnaseSerre(), "gymnase-serre", 20);
    PlacerSerreeCommeEnregistree(ecoles::LyceeDemiJournees(), "lycee-demi-journees", 20);
}

} // namespace resultats_ecoles
