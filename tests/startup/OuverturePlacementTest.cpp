#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/Crochets.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/solver/OuverturePlacement.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/results/WinBoucl.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/DefautsParametres.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace test_ouverture_placement {

using vok::test::GardeEmplacementBase;

// Bases created, saved and opened as the program does it.
class OuverturePlacement : public ::testing::Test {
protected:
    vok::test::DossierTemporaire dossier{"vok_ouverture_placement"};
    vok::test::MessagesEnregistres messages;
    std::vector<std::string> fichiersChoisis;
    TInstallationCrochet<std::function<std::optional<std::string>(const TDemandeFichier&)>> choix{
        CrochetsOuverture().ChoisirFichierEnregistrement, [this](const TDemandeFichier&) -> std::optional<std::string> {
            if (fichiersChoisis.empty())
                return std::nullopt;
            std::string r = fichiersChoisis.front();
            fichiersChoisis.erase(fichiersChoisis.begin());
            return r;
        }};
    TInstallationCrochet<std::function<bool(const std::string&)>> amovible{CrochetsOuverture().LecteurAmovible,
                                                                           [](const std::string&) { return false; }};
    GardeEmplacementBase principale{0};

    void TearDown() override
    {
        FermerBase();
        LibererVerrou(NomBaseCourante());
        FixerNomBaseCourante("");
    }

    static bool Ouvert()
    {
        return JeuDeContraintesNormal() && JeuDeContraintesRemplacements() && DiagnosticsPlacement() != nullptr &&
               DiagnosticsAssouplissements() != nullptr && ValeursPlacesCourantes() && PlacementInitialise(0);
    }
    static bool Ferme()
    {
        return !JeuDeContraintesNormal() && !JeuDeContraintesRemplacements() && DiagnosticsPlacement() == nullptr &&
               DiagnosticsAssouplissements() == nullptr && !PlacementInitialise(0);
    }
    // A base of six days saved from another slot.
    std::string BaseDeSixJours()
    {
        const std::string chemin = dossier.Fichier("six.vok");
        GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        InfosBase().NombreJours = 6;
        CalculerDimensionsGrille(InfosBase());
        FixerNomBaseCourante(chemin);
        EXPECT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
        return chemin;
    }
};

TEST_F(OuverturePlacement, ANewBaseGetsItsSetsAndClosingFreesThemOnce)
{
    fichiersChoisis = {dossier.Fichier("neuve")};
    // The values of a multi-calculation shown before do not follow into the new base.
    CritereMultiCalcul(1).Valeur = 80;
    CriteresMultiCalculChanges() = true;
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    ASSERT_TRUE(Ouvert());
    EXPECT_EQ(CritereMultiCalcul(1).Valeur, 0);
    EXPECT_FALSE(CriteresMultiCalculChanges());
    TDimensionsGrille d;
    DimensionsGrille(InfosBase(0), d);
    EXPECT_EQ(JeuDeContraintesNormal()->ContexteCours().Dimensions, d);
    EXPECT_FALSE(JeuDeContraintesNormal()->Remplacements);
    EXPECT_TRUE(JeuDeContraintesRemplacements()->Remplacements);
    EXPECT_EQ(DiagnosticsPlacement()->NbPlaces(), uint32_t(d.NombrePlacesParSemaine));
    ASSERT_TRUE(InfosBase().HorairesDebut);
    EXPECT_EQ(InfosBase().HorairesDebut->size(), size_t(d.NombrePlacesParJour + 1));
    // The statistics of the base leave with it.
    CreerTableStatistiques();
    StatistiquesPlacement().Compteurs[LigneStatistiques::NombreTrous][0] = 5;
    StatistiquesModifiees() = true;
    FermerBase();
    EXPECT_TRUE(Ferme());
    EXPECT_EQ(StatistiquesPlacement().Compteur(LigneStatistiques::NombreTrous, 0), 0u);
    EXPECT_FALSE(StatistiquesModifiees());
    EXPECT_EQ(StatistiquesDeRessource(0, 1), nullptr);
    LibererPlacement(); // a second time: nothing
    EXPECT_TRUE(Ferme());
}

TEST_F(OuverturePlacement, AnOpenedBaseGetsSetsForItsGridAndReopeningBuildsThemAgain)
{
    const std::string chemin = BaseDeSixJours();
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    ASSERT_TRUE(Ouvert());
    EXPECT_EQ(JeuDeContraintesNormal()->ContexteCours().Dimensions.NombreJours, 6);
    const TJeuDeContraintesCours* premier = JeuDeContraintesNormal().get();
    EXPECT_EQ(premier->ListeDe(TJeuDeContraintes::Indirectes).size(), 12u);
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    ASSERT_TRUE(Ouvert());
    EXPECT_EQ(JeuDeContraintesNormal()->ContexteCours().Dimensions.NombreJours, 6);
    // What was computed goes when the courses' weeks move.
    ASSERT_TRUE(CrochetsDesOperationsCours().RecalculerDonneesContraintes);
    ValeursPlacesCourantes()->CoursCalcule = 7;
    CrochetsDesOperationsCours().RecalculerDonneesContraintes();
    EXPECT_EQ(ValeursPlacesCourantes()->CoursCalcule, 0u);
}

TEST_F(OuverturePlacement, AnotherBaseGetsOnlyItsGridTablesWhichGoBeforeTheDefaults)
{
    GardeEmplacementBase autre(6);
    InitialiserInfosBase(6);
    InitialiserPlacementALOuverture();
    EXPECT_TRUE(PlacementInitialise(6));
    EXPECT_FALSE(PlacementInitialise(0));
    EXPECT_FALSE(JeuDeContraintesNormal());
    ASSERT_TRUE(InfosBase().HorairesDebut && InfosBase().HorairesFin && InfosBase().Sequences);
    EXPECT_EQ(InfosBase().Sequences->size(), size_t(InfosBase().NombreHeuresParJour));
    // The step of the defaults frees them and keeps the mark.
    ASSERT_EQ(NombreDefautsParametres(EtapeDefautsParametres::TablesParPlace), 1u);
    RoutinesDefautsParametres(EtapeDefautsParametres::TablesParPlace).front()();
    EXPECT_FALSE(InfosBase().HorairesDebut);
    EXPECT_TRUE(PlacementInitialise(6));
    LibererPlacement();
    EXPECT_FALSE(PlacementInitialise(6));
}

} // namespace test_ouverture_placement
