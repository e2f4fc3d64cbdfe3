// The example school of the checkout, opened as the program opens a base and placed by the automatic run
// (once a program: the other tests open what that run saved), then an absence of GUÉRIN entered through the
// absences grid's own entry over the first Monday and the Tuesday morning: what the absence windows count and
// offer.

#include "absences/GrilleAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/SelectionRemplacant.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "absences/ZonesParCours.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "platform/Installation.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_absences_ecole_exemple {

class AbsencesEcoleExemple : public ::testing::Test {
protected:
    vok::test::DossierTemporaire dossier{"vok_absences_exemple"};
    vok::test::MessagesEnregistres messages;
    // Stands for the interface's removable-drive check (lists/ui/), which the core's tests do not start: the
    // base is on a fixed disk.
    TInstallationCrochet<std::function<bool(const std::string&)>> amovible{CrochetsOuverture().LecteurAmovible,
                                                                           [](const std::string&) { return false; }};
    vok::test::GardeEmplacementBase principale{0};
    // The absences grid on the first week.
    vok::test::GardeValeur<TypeDomaineHebdomadaire> semaines{SemainesGrilleAbsences(),
                                                             TypeDomaineHebdomadaire::DeA(1, 1)};
    uint32_t guerin = 0;

    // The example as the automatic run placed it, saved by the program: the run takes most of a test's time
    // (half a minute under the sanitizers), so the first test of the program places it and the others open
    // a copy of what it saved. Left empty until a run placed every course.
    struct TExemplePlace {
        vok::test::DossierTemporaire Dossier{"vok_absences_exemple_place"};
        std::filesystem::path Fichier;
    };
    static TExemplePlace& ExemplePlace()
    {
        static TExemplePlace exemple;
        return exemple;
    }

    void SetUp() override
    {
        // A copy: opening a base takes a lock beside it.
        const std::filesystem::path copie = dossier / "College.vok";
        TExemplePlace& exemple = ExemplePlace();
        const bool dejaPlace = !exemple.Fichier.empty();
        std::filesystem::copy_file(
            dejaPlace ? exemple.Fichier : DossierDonneesInstallation() / "exemples" / "College.vok", copie);
        ASSERT_TRUE(OuvrirBase(copie.string(), false)) << ::testing::PrintToString(messages.Textes());
        // As Extraire > « Tout extraire » then Placement > « Lancer le calcul ».
        FixerExtractionTousCours(true);
        if (!dejaPlace) {
            const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
            ASSERT_EQ(bilan.NonPlaces, 0u);
            const std::filesystem::path place = exemple.Dossier / "College.vok";
            ASSERT_TRUE(EnregistrerCopieSous(place.string(), false)) << ::testing::PrintToString(messages.Textes());
            exemple.Fichier = place;
        } else {
            // What the run left came back whole.
            uint32_t nonPlaces = 0;
            TCours* c = TableCoursCourante();
            for (bool ok = XiPremier(c, 0); ok; ok = XiSuivant(c, 0))
                nonPlaces += c->StatutCours == StatutCours::Enseignement && !CoursEstPlace(*c);
            ASSERT_EQ(nonPlaces, 0u);
        }
        void* t = cadre::Handle(TableProfesseur);
        for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
            if (NomCompletProfesseur(XiNumeroCourant(t), 0) == "GUÉRIN")
                guerin = XiNumeroCourant(t);
        ASSERT_NE(guerin, 0u);
        ASSERT_TRUE(InfosBase().JoursOuvres[0] && InfosBase().JoursOuvres[1]);
    }
    void TearDown() override
    {
        LibererGrilleAbsences();
        FermerBase();
        LibererVerrou(NomBaseCourante());
        FixerNomBaseCourante("");
    }
    static uint32_t ParJour() { return uint32_t(InfosBase().NombrePlacesParJour); }
    // GUÉRIN's longest placed course of Monday: its record, place and length.
    struct TCoursDuLundi {
        uint32_t Cours = 0, Place = 0, Duree = 0;
    };
    TCoursDuLundi PlusLongCoursDuLundi() const
    {
        TCoursDuLundi l;
        TCours* c = TableCoursCourante();
        ParcourirCoursDeRessourceParStatuts(GenreRessource::Professeur, guerin, 1u << StatutCours::Enseignement,
                                            TypeDomaineHebdomadaire::DeA(1, 1), {}, [&]() -> int32_t {
                                                if (CoursEstPlace(*c) && c->Place < ParJour() && c->Duree > l.Duree)
                                                    l = {XiNumeroCourant(c), c->Place, c->Duree};
                                                return 0;
                                            });
        return l;
    }
    // Monday whole and Tuesday morning, dragged over the grid as the user does.
    void SaisirLundiEtMardiMatin()
    {
        const TResultatSaisieAbsences r =
            SaisirAbsenceSurGrille({guerin}, 0, ParJour() + InfosBase().MiJournee.DebutMiJournee - 1, false,
                                   MotifAbsenceDIdent(1));
        EXPECT_TRUE(r.CoursNonRemis.empty());
        ActualiserApresModificationAbsences();
    }
};

// The teacher list's « Absences » column: a whole day and the next morning are three half-days.
TEST_F(AbsencesEcoleExemple, TheTeacherListCountsTheHalfDaysOfAnAbsenceEnteredOnTheGrid)
{
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, guerin));
    EXPECT_EQ(DemiJourneesAbsenceProfesseurCourant(), 0u);
    SaisirLundiEtMardiMatin();
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, guerin));
    EXPECT_EQ(DemiJourneesAbsenceProfesseurCourant(), 3u);
}

// A click on a course of Monday in the substitutes mode asks a substitute for the whole course the absence
// takes away, not for the half hour clicked: one zone of the course's length.
TEST_F(AbsencesEcoleExemple, AClickOnACourseAsksASubstituteForTheWholeCourse)
{
    SaisirLundiEtMardiMatin();
    ConstruireGrilleAbsences({guerin});
    const auto [cours, place, duree] = PlusLongCoursDuLundi();
    ASSERT_NE(cours, 0u);
    ASSERT_GT(duree, 1u);
    uint32_t premiere = 0, derniere = 0;
    ASSERT_TRUE(PlagesDuCoursRencontre(1, PlaceReelleDansSemaine(place + duree - 1), premiere, derniere));
    EXPECT_EQ(premiere, PlaceReelleDansSemaine(place));
    EXPECT_EQ(derniere, PlaceReelleDansSemaine(place + duree - 1));
    TZonesParCours zones;
    zones.AjouterZonesDAbsence(GenreRessource::Professeur, guerin, premiere, derniere, true);
    ASSERT_EQ(zones.Nombre(), 1u);
    ASSERT_EQ(zones.Zones(cours).size(), 1u);
    EXPECT_EQ(zones.Zones(cours)[0].Place, place);
    EXPECT_EQ(zones.Zones(cours)[0].Duree, duree);
}

// A teacher offered for all of that course, chosen: one substitute stands in for the whole of it. The first
// such teacher who takes it without another course moved aside is chosen (which one hangs on where the
// calculation put the example's courses).
TEST_F(AbsencesEcoleExemple, ASubstituteChosenForTheWholeCourseStandsInForAllOfIt)
{
    SaisirLundiEtMardiMatin();
    ConstruireGrilleAbsences({guerin});
    const auto [cours, place, duree] = PlusLongCoursDuLundi();
    ASSERT_NE(cours, 0u);
    uint32_t premiere = 0, derniere = 0;
    ASSERT_TRUE(PlagesDuCoursRencontre(1, PlaceReelleDansSemaine(place), premiere, derniere));

    TChoixRemplacant choix;
    ASSERT_TRUE(choix.InitialiserPourAbsence(GenreRessource::Professeur, guerin, premiere, derniere, true));
    TFournitureRemplacants f;
    choix.Fournir(DiagnosticsIgnoresParOption(0), nullptr, f);
    EXPECT_EQ(f.Total, duree);
    uint32_t blanc = 0;
    std::vector<std::string> signales;
    for (const auto& [professeur, disponible] : f.Resultat) {
        if (disponible < f.Total)
            continue;
        // « Disponible sur » the whole course; a refusal to move another course aside changes nothing.
        if (choix.Valider(
                int32_t(professeur), true, [](const EErreurPoseSubstitutFairePlace&, bool) { return 0; },
                [&](const std::string& m) { signales.push_back(m); })) {
            blanc = professeur;
            break;
        }
    }
    ASSERT_NE(blanc, 0u) << ::testing::PrintToString(signales);
    const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::DeA(1, 1);
    const std::vector<uint32_t> substituts = TOutilSubstitut::SubstitutsDuCours(cours, semaine, 0);
    ASSERT_EQ(substituts.size(), 1u);
    EXPECT_EQ(PlaceCours(substituts[0]), place);
    EXPECT_EQ(TOutilSubstitut::DureeDesSubstituts(cours, semaine, 0), duree);
    std::vector<uint32_t> remplacants;
    ASSERT_TRUE(TOutilSubstitut::RemplacantsDuCours(remplacants, cours, semaine));
    EXPECT_EQ(remplacants, std::vector<uint32_t>{blanc});
}

} // namespace test_absences_ecole_exemple
