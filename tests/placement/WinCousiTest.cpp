#include <gtest/gtest.h>

#include "model/records/Disponibilites.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/moves/WinCoursVolatils.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/ContextePlacement.h"
#include "support/EcoleCalcul.h"

#include <set>
#include <string>
#include <vector>

namespace test_reevaluation {

using namespace vok::test;

class Reevaluation : public EcoleCalcul {
protected:
    // A father of the duration with sons of the durations and week kinds, each with its own teacher
    // unless `profCommun` names one for all.
    uint32_t Famille(uint32_t duree, std::vector<std::pair<uint32_t, uint8_t>> fils, uint32_t profCommun = 0,
                     uint8_t periodePere = PeriodeCours::SemaineAB)
    {
        const uint32_t pere = Cours(duree, {{GClasse, classe2}}, periodePere);
        uint32_t decalage = 0;
        for (auto [d, periode] : fils) {
            const uint32_t prof = profCommun != 0 ? profCommun : Professeur("FILS" + std::to_string(++nombreFils));
            const uint32_t f = Cours(d, {{GProf, prof}}, periode);
            EcolePlacement::Famille(pere, f, decalage);
            decalage = 0;
            enfants.push_back(f);
        }
        return pere;
    }
    // The feed of a placement of a course holding the resource, into the test's context.
    static void Nourrir(uint8_t genre, uint32_t ressource, const S& semaines)
    {
        AjouterCoursVoisins(ContextePlacement().Calcul, ContextePlacement().Reevaluation, genre, ressource, semaines);
    }
    std::vector<uint32_t> enfants;
    int nombreFils = 0;
};

TEST_F(Reevaluation, ASonEntersAndLeavesThroughItsFather)
{
    TListeReevaluation& liste = ContextePlacement().Reevaluation;
    ASSERT_TRUE(ChercherCours(fils1));
    AjouterCoursAReevaluer(liste);
    EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(pere));
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(fils1));
    EXPECT_EQ(liste.Cours.Nombre(), 1u);
    ASSERT_TRUE(ChercherCours(fils2));
    RetirerCoursAReevaluer(liste);
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(pere));
    // A course of another status never enters.
    Modifier(c3, [](TCours& c) { c.StatutCours = StatutCours::Permanence; });
    ASSERT_TRUE(ChercherCours(c3));
    AjouterCoursAReevaluer(liste);
    EXPECT_TRUE(liste.Cours.EstVide());
}

TEST_F(Reevaluation, TheListIsProcessedFromTheLastNumberAndDropsCoursesThatAreGone)
{
    TListeReevaluation& liste = ContextePlacement().Reevaluation;
    std::vector<uint32_t> vus;
    Installer(liste.Evaluer, [&](TContextePlacementDeplacements&, uint32_t cours) { vus.push_back(cours); });
    for (uint32_t cours : {c3, c10, fils2}) {
        ASSERT_TRUE(ChercherCours(cours));
        AjouterCoursAReevaluer(liste);
    }
    liste.Cours.Ajouter(NombreCours() + 5); // no such course
    ASSERT_TRUE(ChercherCours(c1));
    TraiterListeReevaluation(ContextePlacement(), ContextePlacement().Calcul, liste, false);
    EXPECT_EQ(vus, (std::vector<uint32_t>{pere, c10, c3}));
    EXPECT_TRUE(liste.Cours.EstVide());
    EXPECT_EQ(CoursCourant(), c1);
}

TEST_F(Reevaluation, ArrangementsAreCountedUpToTheLimit)
{
    struct Cas {
        const char* Quoi;
        uint32_t Duree;
        std::vector<std::pair<uint32_t, uint8_t>> Fils;
        bool Commun;
        uint32_t Attendu;
    };
    const uint8_t AB = PeriodeCours::SemaineAB, A = PeriodeCours::SemaineA;
    const Cas cas[] = {
        // 6 offsets each: 216 after the third son, and counting stops there.
        {"quatre fils libres", 7, {{2, AB}, {2, AB}, {2, AB}, {2, AB}}, false, 216},
        {"deux fils libres", 4, {{2, AB}, {2, AB}}, false, 9},
        // The second son shares the teacher of the first: 3 offsets less the first's 2 places.
        {"deux fils du même professeur", 4, {{2, AB}, {2, AB}}, true, 3},
        // Fortnight sons count both week kinds.
        {"deux fils de quinzaine", 4, {{2, A}, {2, A}}, false, 36},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const uint32_t prof = c.Commun ? Professeur(std::string("COMMUN") + c.Quoi) : 0;
        enfants.clear();
        const uint32_t p = Famille(c.Duree, c.Fils, prof);
        ASSERT_TRUE(ChercherCours(p));
        EXPECT_EQ(NombreDeCombinaisonsCoursVolatils(), c.Attendu);
        ASSERT_TRUE(ChercherCours(enfants.front()));
        EXPECT_EQ(TropDeCombinaisonsCoursVolatils(), c.Attendu > 120);
    }
}

TEST_F(Reevaluation, SonsSharingATeacherNeverOverlapInTheSameWeeks)
{
    const uint32_t prof = Professeur("COMMUN");
    struct Cas {
        const char* Quoi;
        uint8_t Periode;
        std::set<std::string> Attendus;
    };
    // Letters: offset j of weeks A or every week is 'A' + 2 j, of weeks B 'B' + 2 j.
    const Cas cas[] = {
        {"chaque semaine", PeriodeCours::SemaineAB, {"AE", "EA"}},
        // One in weeks A and the other in weeks B may share offsets.
        {"quinzaine", PeriodeCours::SemaineA, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        enfants.clear();
        const uint32_t p = Famille(4, {{2, c.Periode}, {2, c.Periode}}, prof);
        const TCours avant1 = Lire(enfants[0]), avant2 = Lire(enfants[1]);
        ASSERT_TRUE(ChercherCours(p));
        std::set<std::string> vus;
        ParcourirArrangementsCoursVolatils(ContextePlacement(), [&](const std::string& arrangement, bool) {
            vus.insert(arrangement);
            // Same week kind: the two sons of two places stay apart.
            const int a = arrangement[0] - 'A', b = arrangement[1] - 'A';
            if (a % 2 == b % 2) {
                EXPECT_GE(std::abs(a / 2 - b / 2), 2) << arrangement;
            }
            return 0;
        });
        if (c.Periode == PeriodeCours::SemaineAB)
            EXPECT_EQ(vus, c.Attendus);
        else
            EXPECT_TRUE(vus.count("AB") == 1 && vus.count("AA") == 0 && vus.count("AC") == 0);
        // The sons are put back.
        EXPECT_EQ(+Lire(enfants[0]).Place, +avant1.Place);
        EXPECT_EQ(Lire(enfants[1]).Periode, avant2.Periode);
    }
}

TEST_F(Reevaluation, ReplacingNeverMovesACourseToAnEarlierStart)
{
    // Its teacher would rather not teach at place 20: its best place is earlier.
    const uint32_t tot = CoursSeul(1);
    ASSERT_TRUE(CreerDisponibilite(0, dernierProf, 1, S::Toutes(), 20, 20));
    Placer(tot, 20, S::Toutes());
    const uint32_t tard = CoursSeul(1);
    // Its teacher wishes place 30.
    ASSERT_TRUE(CreerDisponibilite(0, dernierProf, 0, S::Toutes(), 30, 30));
    Placer(tard, 3, S::Toutes());
    ContextePlacement().CoursAReplacer.Ajouter(tot);
    ContextePlacement().CoursAReplacer.Ajouter(tard);
    ReplacerCoursAReplacer(ContextePlacement());
    EXPECT_EQ(+Lire(tot).MeilleurePlace, 0u);
    EXPECT_EQ(+Lire(tot).Place, 20u);
    EXPECT_EQ(+Lire(tard).Place, 30u);
    EXPECT_TRUE(ContextePlacement().CoursAReplacer.EstVide());
}

TEST_F(Reevaluation, APlacementPutsTheCoursesSharingItsResourcesOnTheList)
{
    PlacerCours(c3, EtatCours::Pose, true, 12, PeriodeCours::SemaineAB, S::Toutes(), true);
    ASSERT_EQ(+Lire(c3).Place, 12u);
    // The second teacher's and the first class's courses, the class's parts' too.
    for (uint32_t cours : {c1, c4, c9, coursA, pere})
        EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(cours)) << cours;
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(c2));
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(fils1));
}

// While the feeds wait (the run's failure solver, after which the run puts every course on the list), a
// placement adds nobody and every course counts as waiting; the feeds come back with the suspension's end.
TEST_F(Reevaluation, WhileTheFeedsWaitAPlacementFeedsNobodyAndEveryCourseWaits)
{
    TListeReevaluation& liste = ContextePlacement().Reevaluation;
    {
        const TSuspensionFeeds suspension(liste);
        PlacerCours(c3, EtatCours::Pose, true, 12, PeriodeCours::SemaineAB, S::Toutes(), true);
        ASSERT_EQ(+Lire(c3).Place, 12u);
        EXPECT_TRUE(liste.Cours.EstVide());
        EXPECT_TRUE(liste.Attend(c2));
    }
    EXPECT_FALSE(liste.Attend(c2));
    PlacerCours(c3, EtatCours::Pose, true, 14, PeriodeCours::SemaineAB, S::Toutes(), true);
    ASSERT_EQ(+Lire(c3).Place, 14u);
    EXPECT_TRUE(liste.Attend(c1));
    EXPECT_FALSE(liste.Attend(c2));
}

// A placement feeds the same resources over and over; a feed walks only the courses changed since the last
// one while nothing else could change what it adds. Each step below changes what one more of those
// conditions watches, and the feed after it must give what a whole walk gives.
TEST_F(Reevaluation, ARepeatedFeedGivesWhatAWholeWalkGives)
{
    TListeReevaluation& liste = ContextePlacement().Reevaluation;
    auto nourrir = [&](const S& semaines) { Nourrir(GProf, prof2, semaines); };
    auto sur = [&](std::initializer_list<uint32_t> dedans, std::initializer_list<uint32_t> dehors) {
        for (uint32_t cours : dedans)
            EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(cours)) << cours;
        for (uint32_t cours : dehors)
            EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(cours)) << cours;
    };
    // The second teacher's courses over weeks A: not the course of weeks B.
    nourrir(SemainesA());
    sur({c3, c4, coursA, c11, pere}, {coursB, c1, c2});
    // Over more weeks than before.
    nourrir(S::Toutes());
    sur({coursB}, {});
    // A course left the list.
    ASSERT_TRUE(ChercherCours(c11));
    RetirerCoursAReevaluer(liste);
    nourrir(S::Toutes());
    sur({c11}, {});
    // A course's record changed: its failure reason is cleared.
    Modifier(c3, [](TCours& c) { c.RaisonEchec = 5; });
    nourrir(S::Toutes());
    EXPECT_EQ(+Lire(c3).RaisonEchec, 0u);
    // The reasons kept by a run of the solver, then cleared again once it is over.
    Modifier(c3, [](TCours& c) { c.RaisonEchec = 5; });
    ContextePlacement().Calcul.EnCours = true;
    ContextePlacement().Calcul.NiveauResolutionIntegree = 1;
    nourrir(S::Toutes());
    EXPECT_EQ(+Lire(c3).RaisonEchec, 5u);
    ContextePlacement().Calcul.EnCours = false;
    nourrir(S::Toutes());
    EXPECT_EQ(+Lire(c3).RaisonEchec, 0u);
    // A father with volatile sons enters only once unplaced.
    Modifier(pere, [](TCours& c) {
        c.CoursFilsVolatiles = 1;
        c.Etat = EtatCours::Pose;
        c.Place = 0;
    });
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(S::Toutes());
    sur({c3}, {pere});
    Modifier(pere, [](TCours& c) { c.Etat = EtatCours::NonPlace; });
    nourrir(S::Toutes());
    sur({pere}, {});
    // The list emptied, as its processing does: the courses the walks before found are added back, those
    // changed since as their records now decide.
    nourrir(S::Toutes());
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(S::Toutes());
    sur({c3, c4, coursA, coursB, c11, pere}, {c1, c2});
    // Changed, then the list emptied before any feed.
    Modifier(pere, [](TCours& c) { c.Etat = EtatCours::Pose; });
    Modifier(c3, [](TCours& c) { c.RaisonEchec = 5; });
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(S::Toutes());
    sur({c3, coursB}, {pere});
    EXPECT_EQ(+Lire(c3).RaisonEchec, 0u);
    // Changed and fed, then the list emptied.
    Modifier(pere, [](TCours& c) { c.Etat = EtatCours::NonPlace; });
    nourrir(S::Toutes());
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(S::Toutes());
    sur({pere}, {});
    Modifier(pere, [](TCours& c) { c.Etat = EtatCours::Pose; });
    nourrir(S::Toutes());
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(S::Toutes());
    sur({c3, c11}, {pere});
    // One course left the list.
    ASSERT_TRUE(ChercherCours(c4));
    RetirerCoursAReevaluer(liste);
    nourrir(S::Toutes());
    sur({c4}, {});
    // A whole walk over fewer weeks, then the list emptied: the courses found over every week are not kept.
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(SemainesA());
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(SemainesA());
    sur({coursA, c3}, {coursB});
    // Emptied, the reasons kept by the solver's run, then no longer.
    nourrir(S::Toutes());
    Modifier(c3, [](TCours& c) { c.RaisonEchec = 5; });
    ContextePlacement().Calcul.EnCours = true;
    nourrir(S::Toutes());
    EXPECT_EQ(+Lire(c3).RaisonEchec, 5u);
    ContextePlacement().Calcul.EnCours = false;
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(S::Toutes());
    EXPECT_EQ(+Lire(c3).RaisonEchec, 0u);
    // Emptied, a relation added.
    ASSERT_TRUE(AjouterRessourceAuCours(c1, prof2, GProf, S::Toutes()));
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(S::Toutes());
    sur({c1, c3}, {c2});
    // A relation's weeks changed, its index left as it was; first emptied and fed over fewer weeks than before.
    ContextePlacement().Reevaluation.Cours.Vider();
    nourrir(SemainesA());
    sur({coursA}, {coursB});
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    for (uint32_t n : RelationsDuCours(coursB)) {
        ASSERT_TRUE(XiLireArticle(r, n));
        if (r->GenreRessource == GProf) {
            r->DomaineRelation = S::Toutes();
            ASSERT_TRUE(XiModifier(r));
        }
    }
    nourrir(SemainesA());
    sur({coursB}, {});
}

// A feed over fewer weeks than the walk before it leaves out the courses changed outside them, which the next
// feed over every week must still reach.
TEST_F(Reevaluation, AFeedOverFewerWeeksLeavesTheOthersForTheNext)
{
    Nourrir(GProf, prof2, S::Toutes());
    Modifier(coursB, [](TCours& c) { c.RaisonEchec = 5; });
    Nourrir(GProf, prof2, SemainesA());
    EXPECT_EQ(+Lire(coursB).RaisonEchec, 5u);
    Nourrir(GProf, prof2, S::Toutes());
    EXPECT_EQ(+Lire(coursB).RaisonEchec, 0u);
}

// The feed keeps what the walk of each resource's family reached; a changed family (a room put in a room
// group, a new part of a class) is walked again, so that the courses it now reaches are fed.
TEST_F(Reevaluation, AFeedReachesTheFamilyAsItIsNow)
{
    auto nourrir = [](uint8_t genre, uint32_t ressource) {
        ContextePlacement().Reevaluation.Cours.Vider();
        Nourrir(genre, ressource, S::Toutes());
    };
    nourrir(GSalle, salle2);
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(c4));
    ASSERT_TRUE(CreerRelationSalles(salleGroupe, salle2, 1));
    nourrir(GSalle, salle2);
    EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(c4));

    nourrir(GClasse, classe2);
    ASSERT_TRUE(CreerPartition("Groupes", classe2, GenreGeneration::PourDedoublement));
    const uint32_t partition2 = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("6B1", classe2, partition2, false));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    const uint32_t cours = Cours(1, {{GPartie, partie}});
    nourrir(GClasse, classe2);
    EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(cours));
    EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(coursA));
}

} // namespace test_reevaluation
