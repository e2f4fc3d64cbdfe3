#include <gtest/gtest.h>

#include "datafile/EtapesChargement.h"
#include "datafile/Noyau.h"
#include "framework/base/AfficherMessage.h"
#include "model/courses/TextesCours.h"
#include "model/calendar/Fusion.h"
#include "model/records/Disponibilites.h"
#include "placement/model/Assouplissements.h"
#include "model/records/DisponibilitesPretes.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/results/WinBoucl.h"
#include "support/EcoleCalcul.h"
#include "support/ControleEmploiDuTemps.h"
#include "support/MessagesEnregistres.h"
#include "placement/solver/ContextePlacement.h"
#include "settings/Horaires.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace test_placement_automatique {

using namespace vok::test;

class PlacementAuto : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        // The start-up's application of the absences, counted.
        Installer(CrochetsDuCalcul().AppliquerToutesLesAbsences,
                  [this, reelle = CrochetsDuCalcul().AppliquerToutesLesAbsences] {
                      ++absences;
                      if (reelle)
                          reelle();
                  });
        // The school's courses with the weeks of their kind, as the editors leave them.
        for (uint32_t cours : {c1, c2, c3, c4, c9, c10, c11, pere, fils1, fils2})
            Modifier(cours, [](TCours& c) { c.ChoixSemaine = 3; });
    }
    static std::vector<uint32_t> NonPlaces()
    {
        std::vector<uint32_t> liste;
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            const TCours c = Lire(cours);
            if (c.EstExtrait && c.Parente != ParenteCours::Fils && !CoursEstPlace(c))
                liste.push_back(cours);
        }
        return liste;
    }
    // The end step ran: calculation mode left, the list's own evaluation back.
    void FinVerifiee(int absencesAttendues = 1) const
    {
        EXPECT_FALSE(ContextePlacement().JeuNormal->EnModeCalcul);
        EXPECT_FALSE(ContextePlacement().Calcul.EnCours);
        using Evaluation = void (*)(TContextePlacementDeplacements&, uint32_t);
        EXPECT_EQ(ContextePlacement().Reevaluation.Evaluer.target<Evaluation>() != nullptr, true);
        EXPECT_EQ(absences, absencesAttendues);
    }
    // The teacher of a course of its own can teach nowhere.
    uint32_t CoursImpossible()
    {
        const uint32_t cours = CoursSeul(1);
        EXPECT_TRUE(CreerDisponibilite(0, dernierProf, 2, S::Toutes(), 39, 0));
        return cours;
    }
    MessagesEnregistres messages{ResultatMessage::Non};
    int absences = 0;
};

TEST_F(PlacementAuto, TheNextCourseIsTheMostUrgentSimpleFirstAndNeverASon)
{
    // Everything placed but the courses of this test, all of the same urgency.
    for (uint32_t cours : {c3, quinzaine, c10, pere})
        Modifier(cours, [](TCours& c) { c.EstExtrait = 0; });
    EXPECT_EQ(CoursSuivantAPlacer(), 0u);
    const uint32_t simple1 = CoursSeul(1), simple2 = CoursSeul(1);
    for (uint32_t cours : {pere, simple1, simple2})
        Modifier(cours, [](TCours& c) {
            c.EstExtrait = 1;
            c.NonUrgence = -50;
        });
    ASSERT_TRUE(ChercherCours(c1));
    EXPECT_EQ(CoursSuivantAPlacer(), simple1);
    EXPECT_EQ(CoursCourant(), c1);
    Modifier(simple1, [](TCours& c) { c.NonUrgence = -40; });
    EXPECT_EQ(CoursSuivantAPlacer(), simple2);
    Modifier(simple2, [](TCours& c) { c.NonUrgence = -40; });
    EXPECT_EQ(CoursSuivantAPlacer(), pere);
    // A son, a course without duration at the key: passed over, the next course still comes.
    const uint32_t vide = CoursSeul(0);
    for (uint32_t cours : {fils1, vide})
        Modifier(cours, [](TCours& c) {
            c.NonUrgence = -1000;
            c.Parente = c.Duree == 0 ? ParenteCours::Simple : c.Parente;
        });
    EXPECT_EQ(CoursSuivantAPlacer(), pere);
    // Neither a placed course nor one of another status.
    Modifier(pere, [](TCours& c) { c.StatutCours = StatutCours::Permanence; });
    EXPECT_EQ(CoursSuivantAPlacer(), simple1);
}

TEST_F(PlacementAuto, TheRunPlacesTheExtractedCoursesAndAlwaysEndsItsStep)
{
    const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
    EXPECT_EQ(bilan.Extraits, bilan.Places + bilan.NonPlaces);
    EXPECT_EQ(bilan.NonPlaces, NonPlaces().size());
    EXPECT_GE(bilan.Places, 10u);
    // The simple courses find a place; a course left without one is recorded failed at no place.
    for (uint32_t cours : {c3, c10, quinzaine})
        EXPECT_TRUE(CoursEstPlace(Lire(cours))) << cours;
    for (uint32_t cours : NonPlaces()) {
        EXPECT_EQ(Lire(cours).Etat, EtatCours::EnEchec) << cours;
        EXPECT_EQ(Lire(cours).Place, NONPLACE()) << cours;
    }
    EXPECT_EQ(ContextePlacement().Compteurs.Extraits[EtatCours::EnEchec], bilan.NonPlaces);
    EXPECT_EQ(ContextePlacement().Compteurs.ResteExtraits, 0u);
    FinVerifiee();
}

TEST_F(PlacementAuto, TheRunRespectsEveryConstraintAndGivesTheRelaxationSwitchBack)
{
    TInstallationCrochet<std::unique_ptr<TJeuDAssouplissements>> jeu(ContextePlacement().Assouplissements,
                                                                      std::make_unique<TJeuDAssouplissements>());
    ContextePlacement().Assouplissements->Actif = true;
    std::vector<bool> pendant;
    Installer(CrochetsDuCalcul().FicheCalculEnCours, [] { return true; });
    Installer(CrochetsDuCalcul().AfficherCompteurs, [&] { pendant.push_back(ContextePlacement().Assouplissements->Actif); });
    PlacementAutomatique(ContextePlacement(), true);
    ASSERT_FALSE(pendant.empty());
    EXPECT_EQ(std::count(pendant.begin(), pendant.end(), true), 0);
    EXPECT_TRUE(ContextePlacement().Assouplissements->Actif);
}

TEST_F(PlacementAuto, WithNothingToPlaceTheFinalPassStillRunsAndTheCountersShowZero)
{
    for (uint32_t cours : {c3, quinzaine, c10, pere})
        Modifier(cours, [](TCours& c) { c.EstExtrait = 0; });
    std::vector<bool> phases;
    Installer(CrochetsDuCalcul().FicheCalculEnCours, [] { return true; });
    Installer(CrochetsDuCalcul().PhaseOptimisation, [&](bool actif) { phases.push_back(actif); });
    const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
    EXPECT_EQ(bilan.NonPlaces, 0u);
    EXPECT_EQ(ContextePlacement().Compteurs.ResteExtraits, 0u);
    EXPECT_EQ(phases, (std::vector<bool>{true, false}));
    FinVerifiee();
}

TEST_F(PlacementAuto, TheThresholdsAskForAtMostTwoReplacingPasses)
{
    struct Cas {
        uint32_t Reste;
        uint32_t Seuil1, Seuil2;
    };
    TCompteursCalcul& k = ContextePlacement().Compteurs;
    // Fewer than 100 unplaced: both thresholds are 50, so only one pass.
    MettreAJourCompteursCalcul(ContextePlacement().Compteurs, true);
    ASSERT_LT(k.ResteExtraits, 100u);
    EXPECT_EQ(k.Seuil1, 50u);
    EXPECT_EQ(k.Seuil2, 0u);
    EXPECT_FALSE(k.OptimisationDemandee);
    MettreAJourCompteursCalcul(ContextePlacement().Compteurs, false);
    EXPECT_TRUE(k.OptimisationDemandee);
    EXPECT_EQ(k.Seuil1, 0u);
    k.OptimisationDemandee = false;
    MettreAJourCompteursCalcul(ContextePlacement().Compteurs, false);
    EXPECT_FALSE(k.OptimisationDemandee);
    // The counts: the school's unplaced courses, its father counted, never its sons.
    EXPECT_EQ(k.ResteExtraits, uint32_t(NonPlaces().size()));
    EXPECT_EQ(k.TotalExtraits, k.ResteExtraits + k.Extraits[EtatCours::Pose]);
}

TEST_F(PlacementAuto, AStopAnsweredNoGoesOnAndYesEndsAtTheNextTurn)
{
    for (const int32_t r : {ResultatMessage::Non, ResultatMessage::Oui}) {
        SCOPED_TRACE(r);
        // Back to the start: the courses of the run unplaced again.
        for (uint32_t cours : {c3, quinzaine, c10, pere}) {
            PlacerCours(cours, EtatCours::NonPlace, true, NONPLACE(),
                        cours == quinzaine ? PeriodeCours::SemaineQ : PeriodeCours::SemaineAB, S::Toutes(), true);
        }
        messages.Effacer();
        absences = 0;
        messages.ReponseParDefaut = r;
        int pompes = 0;
        TInstallationCrochet pompe(CrochetsDeLaPompeMessages().Pompe, std::function<void()>([&] {
                                       if (++pompes == 2)
                                           ContextePlacement().Calcul.DemandeArretCalcul = true;
                                   }));
        LancerPlacementAutomatique(ContextePlacement());
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_FALSE(ContextePlacement().Calcul.DemandeArretCalcul);
        for (uint32_t cours : {c3, c10, quinzaine})
            EXPECT_EQ(CoursEstPlace(Lire(cours)), r == ResultatMessage::Non) << cours;
        EXPECT_EQ(ContextePlacement().Calcul.CalculInterrompu, r == ResultatMessage::Oui);
        FinVerifiee();
    }
}

TEST_F(PlacementAuto, TheFirstFailureStopsTheRunUnlessTheSolverResolvesIt)
{
    const uint32_t impossible = CoursImpossible();
    ContextePlacement().Calcul.ArretSurPremierEchec = true;
    ContextePlacement().Calcul.NiveauResolutionIntegree = 2;
    ContextePlacement().Choix = {false, 2};
    struct Cas {
        const char* Quoi;
        bool Resoleur;
        bool Resolu;
        bool Arrete;
    };
    for (const Cas& cas : {Cas{"sans résolveur", false, false, true}, Cas{"non résolu", true, false, true},
                           Cas{"résolu", true, true, false}}) {
        SCOPED_TRACE(cas.Quoi);
        for (uint32_t cours : {c3, c10, impossible})
            Modifier(cours, [](TCours& c) {
                c.Etat = EtatCours::NonPlace;
                c.Place = NONPLACE();
                c.DomaineCours = S::Vide();
            });
        absences = 0;
        std::vector<std::pair<uint32_t, int32_t>> appels;
        TInstallationCrochet resoudre(
            CrochetsDuCalcul().ResoudreEchecs,
            cas.Resoleur ? std::function<bool(uint32_t, int32_t)>([&](uint32_t cours, int32_t profondeur) {
                appels.emplace_back(cours, profondeur);
                // The advanced method at its first level for the failure that stops the run; the list at the
                // run's end by the session's method.
                EXPECT_EQ(ContextePlacement().Choix.MethodeAvancee, cours != 0);
                EXPECT_EQ(ContextePlacement().Choix.NiveauMethodeAvancee, cours != 0 ? 0 : 2);
                return cas.Resolu;
            })
                         : std::function<bool(uint32_t, int32_t)>());
        LancerPlacementAutomatique(ContextePlacement());
        EXPECT_EQ(Lire(impossible).Etat, EtatCours::EnEchec);
        EXPECT_EQ(!CoursEstPlace(Lire(c3)) || !CoursEstPlace(Lire(c10)), cas.Arrete);
        // A run that reaches its end hands the failures still left to the solver together (0), with no maximum of
        // passes, as the solver window does.
        std::vector<std::pair<uint32_t, int32_t>> attendus;
        if (cas.Resoleur)
            attendus.emplace_back(impossible, 2);
        if (cas.Resolu)
            attendus.emplace_back(0, 0);
        EXPECT_EQ(appels, attendus);
        EXPECT_FALSE(ContextePlacement().Choix.MethodeAvancee);
        EXPECT_EQ(ContextePlacement().Choix.NiveauMethodeAvancee, 2);
        FinVerifiee();
    }
}

// With the integrated solving, a run that does not stop at its first failure gathers its failures and hands them
// to the solver once, together, when every course had its turn and the final pass is over: the failures counted
// as the solver window counts them, its levels from the start, the solver's moves feeding the re-evaluation list.
TEST_F(PlacementAuto, TheIntegratedSolvingTakesTheRunsFailuresAsOneListAtItsEnd)
{
    const uint32_t impossible = CoursImpossible(), autre = CoursImpossible();
    ContextePlacement().Calcul.NiveauResolutionIntegree = 2;
    struct TAppel {
        uint32_t Cours;
        int32_t Passes;
        uint32_t Echecs;
        uint32_t FeedsSuspendus;
        bool ToutPlace;
    };
    std::vector<TAppel> appels;
    const auto reel = CrochetsDuCalcul().ResoudreEchecs;
    TInstallationCrochet resoudre(CrochetsDuCalcul().ResoudreEchecs,
                                  std::function<bool(uint32_t, int32_t)>([&](uint32_t cours, int32_t passes) {
                                      // Every other course has its place already.
                                      const std::vector<uint32_t> restants = NonPlaces();
                                      appels.push_back({cours, passes, ContextePlacement().Recherche.NombreEchecs,
                                                        ContextePlacement().Reevaluation.FeedsSuspendus,
                                                        restants == std::vector<uint32_t>{impossible, autre}});
                                      return reel(cours, passes);
                                  }));
    LancerPlacementAutomatique(ContextePlacement());
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].Cours, 0u);
    EXPECT_EQ(appels[0].Passes, 0);
    EXPECT_EQ(appels[0].Echecs, 2u);
    EXPECT_EQ(appels[0].FeedsSuspendus, 0u);
    EXPECT_TRUE(appels[0].ToutPlace);
    // Nothing can place them: they stay failed, and the run ends as always.
    EXPECT_EQ(Lire(impossible).Etat, EtatCours::EnEchec);
    EXPECT_EQ(Lire(autre).Etat, EtatCours::EnEchec);
    FinVerifiee();
}

// The availability rows are read once, as rows of places, and again only where they change: a run, its failures
// solved and its statistics made, reads no record of their table.
TEST_F(PlacementAuto, ARunReadsNoAvailabilityRecord)
{
    const uint32_t impossible = CoursImpossible();
    ContextePlacement().Calcul.NiveauResolutionIntegree = 2;
    const TDisponibilitesPretes& pretes = DisponibilitesPretes();
    const uint64_t parcourues = LecturesDisponibilites(), lues = pretes.Lues();
    const uint32_t lignes = XiNombreArticles(cadre::Handle(TableDisponibilite));
    LancerPlacementAutomatique(ContextePlacement());
    EXPECT_EQ(Lire(impossible).Etat, EtatCours::EnEchec);
    EXPECT_EQ(LecturesDisponibilites(), parcourues);
    EXPECT_LE(pretes.Lues(), lues + lignes) << "each record once at most";
    // A second run reads none; a row painted since is read alone, and the evaluation keeps the course off it.
    const uint64_t avant = pretes.Lues();
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c3, GD_IndisponibiliteDure, S::Toutes(), NONPLACE() - 1, 0));
    LancerPlacementAutomatique(ContextePlacement());
    EXPECT_EQ(LecturesDisponibilites(), parcourues);
    EXPECT_EQ(pretes.Lues(), avant + 1);
    EvaluerPlacesCours(ContextePlacement(), c3, ModeEvaluationCours::Normal, false, S::Toutes(), {});
    for (uint32_t p = 0; p < uint32_t(InfosBase().NombrePlacesParSemaine); ++p)
        EXPECT_FALSE(ContextePlacement().Valeurs->EstPossible(1, p)) << p;
    FinVerifiee(2);
}

// The run ends with the statistics of the timetable it leaves, with or without integrated solving (whose
// solvings, one failure after another, leave them to the run's end).
TEST_F(PlacementAuto, TheRunEndsWithTheStatisticsOfTheTimetableItLeaves)
{
    const uint32_t impossible = CoursImpossible();
    for (const int32_t niveau : {0, 2}) {
        SCOPED_TRACE(niveau);
        ContextePlacement().Calcul.NiveauResolutionIntegree = niveau;
        for (uint32_t cours : {c3, c10, impossible})
            Modifier(cours, [](TCours& c) {
                c.Etat = EtatCours::NonPlace;
                c.Place = NONPLACE();
                c.DomaineCours = S::Vide();
            });
        // Figures no timetable gives.
        ContextePlacement().Statistiques.Compteurs[LigneStatistiques::NombreTrous][0] = 999;
        LancerPlacementAutomatique(ContextePlacement());
        EXPECT_EQ(Lire(impossible).Etat, EtatCours::EnEchec);
        const auto apres = ContextePlacement().Statistiques.Compteurs;
        EXPECT_FALSE(ContextePlacement().Calcul.StatistiquesAReprendre);
        RecalculerStatistiquesSansAffichage(ContextePlacement());
        EXPECT_EQ(apres, ContextePlacement().Statistiques.Compteurs);
        EXPECT_NE(apres[LigneStatistiques::NombreTrous][0], 999u);
    }
}

TEST_F(PlacementAuto, TheEndStepRunsAlsoAfterAnException)
{
    CoursImpossible();
    ContextePlacement().Calcul.NiveauResolutionIntegree = 2;
    Installer(CrochetsDuCalcul().ResoudreEchecs, [](uint32_t, int32_t) -> bool { throw std::runtime_error("résolveur"); });
    EXPECT_THROW(LancerPlacementAutomatique(ContextePlacement()), std::runtime_error);
    EXPECT_FALSE(ContextePlacement().Choix.MethodeAvancee);
    FinVerifiee();
}

TEST_F(PlacementAuto, FailuresAreResetAndDisplacersForgotten)
{
    Modifier(c3, [&](TCours& c) {
        c.Etat = EtatCours::EnEchec;
        c.RaisonEchec = 9;
        c.CoursDeposePar = c1;
    });
    Modifier(c10, [&](TCours& c) {
        c.Etat = EtatCours::EnEchec;
        c.DansDomaine = 0;
        c.CoursDeposePar = c1;
    });
    ReinitialiserEchecs();
    OublierCoursDeposes();
    EXPECT_EQ(Lire(c3).Etat, EtatCours::NonPlace);
    EXPECT_EQ(Lire(c3).RaisonEchec, 0);
    EXPECT_EQ(+Lire(c3).CoursDeposePar, 0u);
    // Outside the period nothing changes.
    EXPECT_EQ(Lire(c10).Etat, EtatCours::EnEchec);
    EXPECT_EQ(+Lire(c10).CoursDeposePar, c1);
}

TEST_F(PlacementAuto, TheSolverPassEndsAfterFiveMinutes)
{
    uint64_t maintenant = 1000;
    Installer(CompteurTicks(), std::function<uint64_t()>([&] { return maintenant; }));
    ContextePlacement().Calcul.DebutPasseResoluteur = 1000;
    maintenant += 300000;
    EXPECT_FALSE(ResolutionEcoulee(ContextePlacement().Calcul));
    ++maintenant;
    EXPECT_TRUE(ResolutionEcoulee(ContextePlacement().Calcul));
}

TEST_F(PlacementAuto, TheWeightOfOddCoursesFollowsTheirShare)
{
    // The school: 11 teaching courses besides the sons, made of whole hours (an hour is 2 places).
    for (uint32_t cours : {c2, c9, c11, pere})
        Modifier(cours, [](TCours& c) { c.Duree = c.Parente == ParenteCours::Pere ? 4 : 2; });
    struct Cas {
        const char* Quoi;
        int32_t Poids;
        int Impairs;
        bool Manuel;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {"0, aucun impair", 0, 0, false, -70},     {"-70, aucun impair", -70, 0, false, -70},
        {"0, un sur douze", 0, 1, false, -70},    {"-70, deux sur treize", -70, 2, false, 0},
        {"autre valeur laissée", -20, 2, false, -20}, {"choisi à la main", -70, 2, true, -70},
    };
    // The multi-calculation's criterion, which the start-up's hook sets (1: left alone).
    TCritereMultiCalcul& multi = CritereMultiCalcul(ContextePlacement(), 9);
    Installer(multi.Minimum, multi.Minimum);
    Installer(multi.Maximum, multi.Maximum);
    int impairs = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        while (impairs < c.Impairs) {
            CoursSeul(3);
            ++impairs;
        }
        InfosBase().CriteresPlacement[9] = c.Poids;
        ContextePlacement().CritereCoursImpairManuel = c.Manuel;
        multi.Minimum = 1;
        AjusterPoidsCoursImpairs(ContextePlacement());
        EXPECT_EQ(InfosBase().CriteresPlacement[9], c.Attendu);
        EXPECT_EQ(multi.Minimum, c.Poids == c.Attendu && (c.Manuel || (c.Poids != 0 && c.Poids != -70)) ? 1 : -c.Attendu);
    }
    ContextePlacement().CritereCoursImpairManuel = false;
}

TEST_F(PlacementAuto, TheOtherUnitsReachTheReevaluationThroughTheirHooks)
{
    ASSERT_TRUE(ChercherCours(c3));
    AjouterCoursAReevaluer(ContextePlacement().Reevaluation);
    Modifier(c3, [](TCours& c) { c.NbPlacesPossibles = 999; });
    ASSERT_TRUE(ChercherCours(c3));
    CrochetsDesTextesCours().ReevaluerCoursMarque();
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(c3));
    EXPECT_LT(+Lire(c3).NbPlacesPossibles, 40u);
    // After the fortnights changed, every teaching course waits again.
    EtapesDuChargement().ReevaluerApresChangementQuinzaines();
    for (uint32_t cours : {c1, c3, pere, quinzaine})
        EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(cours)) << cours;
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(fils1));
}

// After a conversion to a grid of more places, the context still holds the values of the old grid: the merge's
// re-evaluation of a course, placed where the old grid had no place, waits for the base to be set up again.
TEST_F(PlacementAuto, TheMergeDoesNotEvaluateACourseAgainstTheValuesOfAnotherGrid)
{
    const uint32_t anciennes = ContextePlacement().Valeurs->NombrePlaces();
    ASSERT_EQ(anciennes, NONPLACE());
    InfosBase().NombrePlacesParHeure *= 2;
    CalculerDimensionsGrille(InfosBase());
    const uint32_t ppj = uint32_t(InfosBase().NombrePlacesParJour);
    const uint32_t place = (anciennes / ppj + 1) * ppj;
    ASSERT_LT(place, NONPLACE());
    Modifier(c3, [place](TCours& c) {
        c.Etat = EtatCours::Pose;
        c.Place = place;
        c.NbPlacesPossibles = 999;
    });
    CrochetsDeLaFusion().ReevaluerCoursComplexe(c3);
    EXPECT_EQ(+Lire(c3).NbPlacesPossibles, 999u);
}

} // namespace test_placement_automatique

namespace test_placement_automatique {

// Sixty placed courses, each at a place its teacher would rather avoid: the final pass moves fifty of them
// and leaves the others, while a failed course is still moved after the fifty.
TEST_F(PlacementAuto, TheFinalPassMovesAtMostFiftyPlacedCourses)
{
    // The school's unplaced courses stay out: each move they made would count.
    for (uint32_t cours : {c3, quinzaine, c10, pere})
        Modifier(cours, [](TCours& c) { c.EstExtrait = 0; });
    std::vector<uint32_t> places;
    for (int i = 0; i < 60; ++i) {
        const uint32_t cours = CoursSeul(1);
        EXPECT_TRUE(CreerDisponibilite(0, dernierProf, 1, S::Toutes(), 5, 5));
        Placer(cours, 5, S::Toutes());
        places.push_back(cours);
    }
    const uint32_t echoue = CoursSeul(1);
    Modifier(echoue, [](TCours& c) { c.Etat = EtatCours::EnEchec; });
    std::vector<uint32_t> avant;
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
        avant.push_back(Lire(cours).Place);
    ContextePlacement().JeuNormal->ModeCalcul(true);
    ReplacerAuMeilleurEndroit(ContextePlacement(), true);
    ContextePlacement().JeuNormal->ModeCalcul(false);
    // Every placed course of the base counts, the school's own among them.
    int deplaces = 0, desSoixante = 0;
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
        if (cours == echoue || Lire(cours).Parente == ParenteCours::Fils || Lire(cours).Place == avant[cours - 1])
            continue;
        ++deplaces;
        desSoixante += std::count(places.begin(), places.end(), cours) ? 1 : 0;
    }
    EXPECT_EQ(deplaces, 50);
    EXPECT_GE(desSoixante, 40);
    EXPECT_TRUE(CoursEstPlace(Lire(echoue)));
}

} // namespace test_placement_automatique

namespace test_placement_automatique {

// The school's complex course holds its class over its three places every week, where its sons (on the
// parts) leave offset 2 free in weeks A and offset 0 in weeks B. A course of the class alone stands at
// Friday's third place, where no teacher of the father teaches.
class PlacementAutoPere : public PlacementAuto {
protected:
    void SetUp() override
    {
        PlacementAuto::SetUp();
        seul = Cours(1, {{GClasse, classe1}});
        Placer(seul, 34, S::Toutes());
    }
    void SansDoublon(const std::string& quand) const
    {
        const TInfractionsEmploiDuTemps n = ParcourirEmploiDuTemps(dimensions);
        EXPECT_EQ(n.Doubles + n.ClassesEtParties, 0u) << quand << "\n" << n.Details;
    }
    uint32_t seul = 0;
};

// Placed in a run, the father takes off the course of its class that only its own class meets, as a course
// of the class would.
TEST_F(PlacementAutoPere, AFatherPlacedInARunTakesOffTheCoursesOfItsOwnClass)
{
    ContextePlacement().JeuNormal->ModeCalcul(true);
    ContextePlacement().JeuNormal->PreparerCoursComplexes(S::Toutes());
    PlacerCours(pere, EtatCours::Pose, true, 32, PeriodeCours::SemaineAB, S::Toutes(), true);
    ContextePlacement().JeuNormal->ModeCalcul(false);
    EXPECT_TRUE(CoursEstPlace(Lire(pere)));
    EXPECT_EQ(Lire(pere).Place, 32u);
    EXPECT_FALSE(CoursEstPlace(Lire(seul)));
    SansDoublon("après le placement du père");
}

// A run stopped at any of its pumps (each turn, the re-placing, every tenth course of the final pass)
// leaves no resource held twice.
TEST_F(PlacementAutoPere, ARunStoppedAtAnyStepHoldsNoResourceTwice)
{
    // The courses the run places, with the course of the class taken off to be placed again.
    const std::vector<uint32_t> aPlacer = {c3, quinzaine, c10, pere, seul};
    auto depart = [&] {
        for (uint32_t cours : aPlacer) {
            PlacerCours(cours, EtatCours::NonPlace, true, NONPLACE(),
                        cours == quinzaine ? PeriodeCours::SemaineQ : PeriodeCours::SemaineAB, S::Toutes(), true);
        }
        // The course of the class first, where the father would go.
        Placer(seul, 34, S::Toutes());
    };
    depart();
    int pompes = 0;
    {
        TInstallationCrochet compte(CrochetsDeLaPompeMessages().Pompe, std::function<void()>([&] { ++pompes; }));
        LancerPlacementAutomatique(ContextePlacement());
    }
    SansDoublon("au bout du calcul");
    ASSERT_GT(pompes, 2);
    messages.ReponseParDefaut = ResultatMessage::Oui;
    for (int arret = 1; arret <= pompes; ++arret) {
        depart();
        int n = 0;
        TInstallationCrochet pompe(CrochetsDeLaPompeMessages().Pompe, std::function<void()>([&] {
                                       if (++n == arret)
                                           ContextePlacement().Calcul.DemandeArretCalcul = true;
                                   }));
        LancerPlacementAutomatique(ContextePlacement());
        SansDoublon("arrêt à la pompe " + std::to_string(arret));
    }
}

} // namespace test_placement_automatique
