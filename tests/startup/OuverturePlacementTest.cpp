#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/Crochets.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "placement/model/ContextePlacementModele.h"
#include "platform/EcritureSure.h"
#include "platform/LectureBornee.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/OuverturePlacement.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/results/FichierResultats.h"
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
        return ContextePlacement().JeuNormal && ContextePlacement().JeuRemplacements && ContextePlacement().Diagnostics != nullptr &&
               ContextePlacement().DiagnosticsAssouplissements != nullptr && ContextePlacement().Valeurs && PlacementInitialise(0);
    }
    // The context went with the base.
    static bool Ferme() { return ContextePlacementOuvert() == nullptr && !PlacementInitialise(0); }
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
    CritereMultiCalcul(ContextePlacement(), 1).Valeur = 80;
    CriteresMultiCalcul(ContextePlacement()).CriteresChanges = true;
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    ASSERT_TRUE(Ouvert());
    EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 1).Valeur, 0);
    EXPECT_FALSE(CriteresMultiCalcul(ContextePlacement()).CriteresChanges);
    TDimensionsGrille d;
    DimensionsGrille(InfosBase(0), d);
    EXPECT_EQ(ContextePlacement().JeuNormal->ContexteCours().Dimensions, d);
    EXPECT_FALSE(ContextePlacement().JeuNormal->Remplacements);
    EXPECT_TRUE(ContextePlacement().JeuRemplacements->Remplacements);
    EXPECT_EQ(ContextePlacement().Diagnostics->NbPlaces(), uint32_t(d.NombrePlacesParSemaine));
    ASSERT_TRUE(InfosBase().HorairesDebut);
    EXPECT_EQ(InfosBase().HorairesDebut->size(), size_t(d.NombrePlacesParJour + 1));
    // The statistics of the base leave with it.
    CreerTableStatistiques(ContextePlacement());
    ContextePlacement().Statistiques.Compteurs[LigneStatistiques::NombreTrous][0] = 5;
    ContextePlacement().StatistiquesModifiees = true;
    FermerBase();
    EXPECT_TRUE(Ferme());
    LibererPlacement(); // a second time: nothing
    EXPECT_TRUE(Ferme());
}

TEST_F(OuverturePlacement, TheSessionsChoicesFollowIntoTheNextBaseAndNothingOfTheFirstOne)
{
    fichiersChoisis = {dossier.Fichier("premiere")};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    TContextePlacement* premier = ContextePlacementOuvert();
    ASSERT_NE(premier, nullptr);
    // The session's: the method and the genre chosen in the solver windows, a level raised.
    premier->Choix = {true, 2};
    premier->Resolution.OptimiserProfesseurs = false;
    premier->Resolution.PerteQualiteToleree = 30;
    premier->Recherche.DeplacerFixesOptimisation = true;
    // The windows' state: the weights display's sort, the availability grids' period, the results' sort.
    premier->PoidsMatieres.Tri = 5;
    premier->PeriodeDisponibilites = 0;
    TableResultats(*premier).Etat.PremiereCle = 7;
    TNiveauDeResolutionOptimisation* niveaux = premier->Niveaux.get();
    niveaux->Commencer(3, false);
    niveaux->PasseSuivante();
    // The base's: its calculation options, its failures, its journal, its statistics, its sets.
    premier->Calcul.NiveauResolutionIntegree = 2;
    premier->Recherche.NombreEchecs = 4;
    AjouterDansListeTriee(9, premier->Resolution.CoursEnEchec);
    CreerJournal(*premier);
    premier->Journal->Noter({.Cours = 9});
    CreerTableStatistiques(ContextePlacement());
    premier->Statistiques.Compteurs[LigneStatistiques::NombreTrous][0] = 5;
    premier->StatistiquesModifiees = true;
    premier->CritereCoursImpairManuel = true;
    FermerBase();
    ASSERT_TRUE(Ferme());

    fichiersChoisis = {dossier.Fichier("seconde")};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    ASSERT_TRUE(Ouvert());
    TContextePlacement& second = ContextePlacement();
    EXPECT_TRUE(second.Choix.MethodeAvancee);
    EXPECT_EQ(second.Choix.NiveauMethodeAvancee, 2);
    EXPECT_FALSE(second.Resolution.OptimiserProfesseurs);
    EXPECT_EQ(second.Resolution.PerteQualiteToleree, 30);
    EXPECT_TRUE(second.Recherche.DeplacerFixesOptimisation);
    EXPECT_EQ(second.Niveaux.get(), niveaux);
    EXPECT_EQ(second.Niveaux->PassesFaites(3), 1u);
    EXPECT_EQ(second.PoidsMatieres.Tri, 5);
    EXPECT_EQ(second.PeriodeDisponibilites, 0);
    EXPECT_EQ(TableResultats(second).Etat.PremiereCle, 7);

    EXPECT_EQ(second.Calcul.NiveauResolutionIntegree, 0);
    EXPECT_EQ(second.Recherche.NombreEchecs, 0u);
    EXPECT_EQ(second.Resolution.CoursEnEchec.Nombre, 0u);
    EXPECT_FALSE(second.Journal);
    EXPECT_EQ(second.Statistiques.Compteur(LigneStatistiques::NombreTrous, 0), 0u);
    EXPECT_FALSE(second.StatistiquesModifiees);
    EXPECT_FALSE(second.CritereCoursImpairManuel);
    // Sets of its own, made for its grid.
    EXPECT_EQ(second.JeuNormal->ContexteCours().Dimensions.NombreJours, InfosBase(0).NombreJours);
    // The choices go back to the session's first values for the tests after this one.
    second.Choix = {};
    second.Resolution.OptimiserProfesseurs = true;
    second.Resolution.PerteQualiteToleree = 0;
    second.Recherche.DeplacerFixesOptimisation = false;
    second.Niveaux->ToutReinitialiser();
    second.PoidsMatieres.Tri = 3;
    second.PeriodeDisponibilites = 2;
    TableResultats(second).Etat.PremiereCle = 0;
}

TEST_F(OuverturePlacement, WithNoBaseOpenTheContextIsEmptyAndTheNextBaseReplacesIt)
{
    fichiersChoisis = {dossier.Fichier("neuve")};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    FermerBase();
    ASSERT_EQ(ContextePlacementOuvert(), nullptr);
    // What another base asks of the placement finds nothing to do, and no resource kept out.
    CrochetsDesOperationsCours().RecalculerDonneesContraintes();
    uint64_t types = 1;
    EXPECT_FALSE(CrochetsDuRemplacementRessource().RessourceBloquante(0, 1, TypeDomaineHebdomadaire::Toutes(), 2, types));
    EXPECT_EQ(types, 0u);
    // A read with no base finds an empty context, which the next base replaces.
    EXPECT_FALSE(ContextePlacement().JeuNormal);
    EXPECT_EQ(ContextePlacementOuvert(), nullptr);
    fichiersChoisis = {dossier.Fichier("seconde")};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    ASSERT_NE(ContextePlacementOuvert(), nullptr);
    EXPECT_TRUE(ContextePlacement().JeuNormal);
    FermerBase();
}

TEST_F(OuverturePlacement, AnOpenedBaseGetsSetsForItsGridAndReopeningBuildsThemAgain)
{
    const std::string chemin = BaseDeSixJours();
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    ASSERT_TRUE(Ouvert());
    EXPECT_EQ(ContextePlacement().JeuNormal->ContexteCours().Dimensions.NombreJours, 6);
    const TJeuDeContraintesCours* premier = ContextePlacement().JeuNormal.get();
    EXPECT_EQ(premier->ListeDe(TJeuDeContraintes::Indirectes).size(), 12u);
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    ASSERT_TRUE(Ouvert());
    EXPECT_EQ(ContextePlacement().JeuNormal->ContexteCours().Dimensions.NombreJours, 6);
    // What was computed goes when the courses' weeks move.
    ASSERT_TRUE(CrochetsDesOperationsCours().RecalculerDonneesContraintes);
    ContextePlacement().Valeurs->CoursCalcule = 7;
    CrochetsDesOperationsCours().RecalculerDonneesContraintes();
    EXPECT_EQ(ContextePlacement().Valeurs->CoursCalcule, 0u);
}

// A context opened for a school of another slot is not the main base's set-up: the base's opening makes its own,
// and its closing frees that one.
TEST_F(OuverturePlacement, AContextOpenedWithoutTheMainBaseIsNotItsSetUp)
{
    InitialiserInfosBase(0);
    TGardeContextePlacement garde;
    ASSERT_NE(ContextePlacementOuvert(), nullptr);
    EXPECT_FALSE(PlacementInitialise(0));
    InitialiserPlacementALOuverture();
    EXPECT_TRUE(Ouvert());
    LibererPlacement();
    EXPECT_TRUE(Ferme());
}

TEST_F(OuverturePlacement, AnotherBaseGetsOnlyItsGridTablesWhichGoBeforeTheDefaults)
{
    GardeEmplacementBase autre(6);
    InitialiserInfosBase(6);
    InitialiserPlacementALOuverture();
    EXPECT_TRUE(PlacementInitialise(6));
    EXPECT_FALSE(PlacementInitialise(0));
    EXPECT_FALSE(ContextePlacement().JeuNormal);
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

// Records made, removed and converted while no base is open (an import, a base built from its records, an
// older base converted before it is whole): nothing of the placement is there to keep in step, and
// nothing stops the program; the base opened afterwards gets its context.
TEST_F(OuverturePlacement, RecordsMadeAndAnOlderBaseOpenedWithoutAContext)
{
    FermerContextePlacement();
    ASSERT_EQ(ContexteModeleOuvert(), nullptr);
    const std::string chemin = dossier.Fichier("ancienne.vok");
    {
        GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerClasse("4A"));
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        ASSERT_TRUE(CreerClasse("4B"));
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        ASSERT_TRUE(CreerProfesseur("DURAND", "Paul"));
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        ASSERT_TRUE(CreerSalle("S101"));
        ASSERT_TRUE(groupes::CreerGroupe("LATIN"));
        ASSERT_TRUE(CreerPartition("Langues", classe, 0));
        const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
        ASSERT_TRUE(CreerPartieDeClasse("4A-ESP", classe, partition, true));
        const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        // A part turned into a class, then a teacher and a class removed.
        messages.Repondre({ResultatMessage::Oui});
        EXPECT_TRUE(DeposerPartieDansListeClasses(partie));
        ASSERT_TRUE(ChercherProfesseurParNom("DURAND", "Paul"));
        EXPECT_TRUE(SupprimerProfesseurCourant(true));
        ASSERT_TRUE(ChercherClasseDeNom("4B"));
        EXPECT_TRUE(SupprimerClasseCourante(true, true));
        EXPECT_EQ(ContexteModeleOuvert(), nullptr);
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    // Written by version 13.0.5.0: converted while it opens.
    std::string octets = LireFichierBorne(chemin, 1u << 24).value_or("");
    ASSERT_GT(octets.size(), 20u + 272u);
    for (int i = 0; i < 4; ++i) {
        octets[20 + 256 + size_t(i)] = char(13 >> (8 * i));
        octets[20 + 260 + size_t(i)] = 0;
        octets[20 + 264 + size_t(i)] = char(5 >> (8 * i));
        octets[20 + 268 + size_t(i)] = 0;
    }
    ASSERT_TRUE(EcrireFichierSur(chemin, octets));
    ASSERT_TRUE(OuvrirBase(chemin, true)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(EnteteBaseCourante().Construction, 0u);
    EXPECT_TRUE(Ouvert());
    EXPECT_TRUE(ChercherClasseDeNom("4A-ESP"));
    EXPECT_FALSE(ChercherProfesseurParNom("DURAND", "Paul"));
}

} // namespace test_ouverture_placement
