/*
 * Runs the council placement calculation and its failure solver on a session of five days of eight
 * places, and checks what they write to the course records. A test builds councils through the
 * fixture, gives them teachers, presidents or unavailabilities, runs a TCalculConseils and reads
 * state, place, urgency or failure reason back from the tables. An observer records what the
 * calculation reports and lets a test act in the middle of a run. The interruption flag and the
 * stop on first failure live in the shared ContextePlacement(), so tests that set them also clear
 * them.
 */
#include "councils/WinCalCn.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinOptCn.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinAutreParticipantConseil.h"
#include "framework/time/Temps.h"
#include "model/calendar/JoursFeries.h"
#include "placement/solver/ContextePlacement.h"

#include "EcoleConseils.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_calcul_conseils {

namespace G = GenreParticipantConseil;
constexpr uint8_t GProf = GenreRessource::Professeur;

// What the calculation and solver windows are told, recorded.
struct ObservateurEnregistre : IObservateurCalculConseils {
    std::vector<uint8_t> etapes;
    std::vector<uint32_t> passes;
    // The five arguments of one AfficherProgression call per entry, in call order, so that back()
    // is the last report.
    std::vector<std::array<uint32_t, 5>> progression;
    uint32_t compteurs = 0, pompages = 0;
    // The answer given to FenetreCalculOuverte. It changes the result: the solver moves fewer
    // councils from one start when this is true.
    bool fenetre = false;
    // Runs inside TraiterMessages, which is how a test raises the interruption flag or throws
    // while the calculation is under way. Left empty, the pumping is just counted.
    std::function<void()> pendantPompage;
    void Etape(uint8_t e) override { etapes.push_back(e); }
    void ActualiserCompteurs() override { ++compteurs; }
    void AfficherPasse(uint32_t p) override { passes.push_back(p); }
    void AfficherProgression(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e) override
    {
        progression.push_back({a, b, c, d, e});
    }
    bool FenetreCalculOuverte() const override { return fenetre; }
    void TraiterMessages() override
    {
        // Counted before the hook runs, so a hook that compares pompages with 6 acts during the
        // sixth pumping itself.
        ++pompages;
        if (pendantPompage)
            pendantPompage();
    }
};

class CalculConseilsTest : public vok::test::EcoleConseils {
protected:
    CalculConseilsTest() : EcoleConseils(21) {}
    void SetUp() override
    {
        EcoleConseils::SetUp();
        // Monday 2 to Friday 6 December 2024: 5 days of 8 places, the timetable places 4 to 11 of each day.
        s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6), 8);
        ASSERT_TRUE(LireSessionConseil(s));
        // Place p of the session's Monday is place p + 4 of the timetable's Monday. The tests
        // write course places as 3 + 4 to keep the two parts visible. The session must have been
        // read just before, since the change goes through the current record.
        SessionsConseil::Courant()->PlaceRelativeAVok = 4;
        ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
        // The calculation and the solver take no session argument: they work on the current one.
        FixerSessionConseilCourante(s);
        martin = Professeur("MARTIN");
        petit = Professeur("PETIT");
    }
    uint32_t s = 0, martin = 0, petit = 0;
    int classes = 0;

    // A council of a class of its own, of that length, with these teachers.
    uint32_t Nouveau(uint32_t duree, const std::vector<std::pair<uint32_t, bool>>& profs = {})
    {
        // A new class per council, C1, C2 and so on, so two councils are never tied by their
        // class. What keeps them apart is then just the teachers, president or limits that the
        // test gives them.
        const uint32_t k = Conseil(s, Classe("C" + std::to_string(++classes)), profs);
        Changer(k, [duree](TCours& c) { c.Duree = duree; });
        return k;
    }
    // Edits the course record directly, without going through the placement code, so nothing is
    // valued again. An ASSERT that fails here leaves this helper but not the test that called it,
    // which goes on with the failure recorded.
    static void Changer(uint32_t conseil, const std::function<void(TCours&)>& changement)
    {
        ASSERT_TRUE(ChercherCours(CoursDeConseil(conseil)));
        changement(*TableCoursCourante());
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    // State and place change together: a failed council holds no place. This is also the form that
    // a stopped solver must give back.
    static void Echec(uint32_t conseil)
    {
        Changer(conseil, [](TCours& c) {
            c.Etat = EtatCours::EnEchec;
            c.Place = AucunePlaceConseil;
        });
    }
    static std::pair<uint8_t, uint32_t> EtatPlace(uint32_t conseil)
    {
        const TCours c = CoursDe(conseil);
        return {c.Etat, c.Place};
    }
};

// Puts each cause at a place of its own so that effects do not add up, then compares two sets of
// values. The ordinary ones count everything; the relaxed ones leave out holidays and the councils
// that share a participant, which tells whether a council could be held if the others gave way.
TEST_F(CalculConseilsTest, ThePlacesOfACouncilAreValuedByWhatKeepsItsParticipantsBusy)
{
    // A council of one place: its start values are its place values. MARTIN is mandatory, PETIT is not.
    const uint32_t k = Nouveau(1, {{martin, true}, {petit, false}});
    // First and last place are both included: 1, 1 is a single place, and 0, 39 would be the whole
    // session.
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Professeur, petit, 1, 1));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Professeur, martin, 2, 2));
    // Monday's timetable places: the session place plus 4.
    Cours({{GProf, martin}}, 3 + 4, 1);                                  // hindering
    Cours({{GProf, petit}}, 4 + 4, 1);                                   // hindering
    // A course hinders unless told otherwise: the two before keep that default, these two have it
    // cleared for this session. For MARTIN, mandatory, the value goes from forbidden to -10; for
    // PETIT from -30 to -3.
    ASSERT_TRUE(ChangerEstGenant(s, Cours({{GProf, martin}}, 5 + 4, 1), false));
    ASSERT_TRUE(ChangerEstGenant(s, Cours({{GProf, petit}}, 6 + 4, 1), false));
    Cours({{GProf, martin}});                                            // not placed
    const uint32_t pere = Cours({{GProf, martin}}, 7 + 4, 1);
    ASSERT_TRUE(ChercherCours(pere));
    // MARTIN is mandatory and the course is placed, yet a father course must cost nothing: place 7
    // is expected at 0.
    TableCoursCourante()->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    ASSERT_TRUE(CreerPresidentConseil("LEGRAND"));
    const uint32_t legrand = XiNumeroCourant(PresidentsConseil::Courant());
    President(k, legrand);
    // No teacher here, so the president is the one link with the council under test.
    const uint32_t memePresident = Nouveau(1);
    President(memePresident, legrand);
    Placer(memePresident, 9);
    ASSERT_TRUE(CreerIndisponibiliteConseil(k, 10, 10));
    ASSERT_TRUE(CreerAutreParticipantConseil("CPE"));
    const uint32_t cpe = XiNumeroCourant(AutresParticipantsConseil::Courant());
    ASSERT_TRUE(CreerConvocationConseil(k, G::Autre, cpe));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Autre, cpe, 11, 11));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::President, legrand, 12, 12));
    Placer(Nouveau(1, {{martin, true}}), 13);
    Placer(Nouveau(1), 25); // shares nobody
    ASSERT_TRUE(CreerJourFerie(Date(2024, 12, 4), Date(2024, 12, 4))); // places 16 to 23

    struct Cas {
        const char* nom;
        uint32_t place;
        int32_t valeur, relachee;
    };
    constexpr int32_t X = ValeurInterdite;
    const Cas cas[] = {
        {"nothing", 0, 0, 0},
        {"a teacher not mandatory unavailable", 1, -30, -30},
        {"a mandatory teacher unavailable", 2, X, X},
        {"a hindering course of a mandatory teacher", 3, X, X},
        {"a hindering course of a teacher not mandatory", 4, -30, -30},
        {"a course of a mandatory teacher that does not hinder", 5, -10, -10},
        {"any other course", 6, -3, -3},
        {"a father course", 7, 0, 0},
        {"a placed council of the same president", 9, X, 0},
        {"the council's own unavailability", 10, X, X},
        {"a convoked participant unavailable", 11, X, X},
        {"the president unavailable", 12, X, X},
        {"another council on a mandatory teacher", 13, X, 0},
        {"a holiday", 18, X, 0},
        {"another council, no cap", 25, 0, 0},
    };
    TCalculConseils calcul;
    // Asked for before the calculation, because the call below fills both sets of values in one
    // go.
    calcul.AvecValeursRelachees(true);
    const TDebutsConseil debuts = calcul.CalculerDebutsConseil(k);
    for (const Cas& c : cas) {
        EXPECT_EQ(calcul.ValeursPlaces()[c.place], c.valeur) << c.nom;
        EXPECT_EQ(calcul.ValeursRelachees()[c.place], c.relachee) << c.nom;
    }
    // Equal best values: the earliest start.
    EXPECT_EQ(debuts.Meilleur, 0u);
    // Place 7 is worth 0 too, so the tie is real and the start at 0 wins by coming first.
    EXPECT_EQ(debuts.MeilleureValeur, 0);

    // A cap of one council a place: held by one other council, a place is forbidden; in the relaxed values only
    // by a council that shares nobody.
    ASSERT_TRUE(LireSessionConseil(s));
    SessionsConseil::Courant()->NbMaxConseils = 1;
    ASSERT_TRUE(XiModifier(SessionsConseil::Courant()));
    // The same object is used again: the call must take up the cap just stored and replace the
    // earlier values. Place 25 goes from 0 to forbidden.
    calcul.CalculerDebutsConseil(k);
    EXPECT_EQ(calcul.ValeursPlaces()[25], X);
    EXPECT_EQ(calcul.ValeursRelachees()[25], X);
    // Places 9 and 13 are held by councils that share the president or MARTIN. The relaxed values
    // suppose those can move away, so they do not use up the cap.
    EXPECT_EQ(calcul.ValeursRelachees()[9], 0);
    EXPECT_EQ(calcul.ValeursRelachees()[13], 0);
}

// Checks the number of starts, the best one and the urgency key, where a lower key means more
// urgent. One start at -30 gives -1000000000 + 3000000 + 1 = -996999999; five starts at 0 give
// -800000000 + 5 = -799999995, so the council with a single start goes first.
TEST_F(CalculConseilsTest, TheStartsOfACouncilGiveItsBestPlaceAndItsUrgency)
{
    struct Cas {
        const char* nom;
        uint32_t duree;
        std::vector<std::pair<uint32_t, uint32_t>> indisponible;
        uint32_t nombre, meilleur;
        int32_t nonUrgence;
    };
    const Cas cas[] = {
        {"longer than a day", 9, {}, 0, AucunePlaceConseil, ValeurInterdite},
        {"no length", 0, {}, 0, AucunePlaceConseil, ValeurInterdite},
        {"a whole day: one start a day", 8, {}, 5, 0, (2 - 10) * 100000000 + 5},
        // One start, its value -30: no second-value term.
        {"a single start", 2, {{0, 9}, {12, 39}}, 1, 10, -1000000000 + 30 * 100000 + 1},
    };
    for (const Cas& c : cas) {
        const uint32_t k = Nouveau(c.duree, {{petit, false}});
        for (const auto& [debut, fin] : c.indisponible)
            ASSERT_TRUE(CreerIndisponibiliteConseil(k, debut, fin));
        // True for the last case alone. The unavailable ranges leave places 10 and 11, hence one
        // start at 10 for a length of 2, and PETIT's absence at 11 makes it worth -30. The absence
        // belongs to PETIT for the whole session, so a case added after this one would meet it
        // too.
        if (c.nombre == 1)
            ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Professeur, petit, 11, 11));
        {
            TCalculConseils calcul;
            EXPECT_EQ(calcul.CalculerDebutsConseil(k).Nombre, c.nombre) << c.nom;
            // CalculerDebutsConseil returns its result; EvaluerConseil stores it in the course,
            // where MeilleurePlace and NonUrgence are read below.
            ASSERT_TRUE(calcul.EvaluerConseil(k));
        }
        const TCours cours = CoursDe(k);
        EXPECT_EQ(cours.MeilleurePlace, c.meilleur) << c.nom;
        EXPECT_EQ(cours.NonUrgence, c.nonUrgence) << c.nom;
        if (c.duree == 8) {
            TCalculConseils calcul;
            calcul.CalculerDebutsConseil(k);
            std::vector<uint32_t> debuts;
            // After the calculation a value belongs to a start, not to a single place. With a
            // length of 8 the council would run into the next day from anywhere but the first
            // place of a day, so the other starts are forbidden.
            for (uint32_t p = 0; p < calcul.ValeursPlaces().size(); ++p)
                if (calcul.ValeursPlaces()[p] != ValeurInterdite)
                    debuts.push_back(p);
            EXPECT_EQ(debuts, (std::vector<uint32_t>{0, 8, 16, 24, 32}));
        }
    }
    // Large penalties no longer wrap the key around: a costlier best start stays less urgent.
    TDebutsConseil cher{1, 0, -30000, ValeurInterdite}, plusCher{1, 0, -50000, ValeurInterdite};
    // -1000000000 + 30000 x 100000 + 1 = 2000000001, which still fits a signed 32-bit key.
    EXPECT_EQ(NonUrgenceConseil(cher), 2000000001);
    // The same sum for 50000 is 4000000001, too large for 32 bits. The key is held one below
    // NonUrgenceEcartee, so it stays above the cheaper council's key and apart from that special
    // value.
    EXPECT_EQ(NonUrgenceConseil(plusCher), NonUrgenceEcartee - 1);
}

// Places one council and checks who is valued again: the unplaced councils that share its teacher
// or its president, not a council with nobody in common, nor an ordinary course of the same
// teacher.
TEST_F(CalculConseilsTest, APlacementValuesAgainTheUnplacedCouncilsItAffects)
{
    const uint32_t place = Nouveau(2, {{martin, true}});
    const uint32_t memeProf = Nouveau(2, {{martin, false}});
    ASSERT_TRUE(CreerPresidentConseil("LEGRAND"));
    const uint32_t legrand = XiNumeroCourant(PresidentsConseil::Courant());
    President(place, legrand);
    const uint32_t memePresident = Nouveau(2);
    President(memePresident, legrand);
    const uint32_t personne = Nouveau(2, {{petit, true}});
    const uint32_t ordinaire = Cours({{GProf, martin}});
    // A mark planted in NonUrgence beforehand. Found again after the placement, it shows that the
    // course was not valued.
    constexpr int32_t Repere = 12345;
    for (const uint32_t k : {memeProf, memePresident, personne})
        Changer(k, [](TCours& c) { c.NonUrgence = Repere; });
    ASSERT_TRUE(ChercherCours(ordinaire));
    TableCoursCourante()->NonUrgence = Repere;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));

    TCalculConseils calcul;
    calcul.PlacerCours(CoursDeConseil(place), EtatCours::Pose, 0, true);
    EXPECT_EQ(EtatPlace(place), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 0}));
    EXPECT_NE(CoursDe(memeProf).NonUrgence, Repere);
    // The placed council holds MARTIN at places 0 and 1, so the first start clear of it is 2.
    EXPECT_EQ(CoursDe(memeProf).MeilleurePlace, 2u);
    EXPECT_NE(CoursDe(memePresident).NonUrgence, Repere);
    EXPECT_EQ(CoursDe(personne).NonUrgence, Repere);
    ASSERT_TRUE(ChercherCours(ordinaire));
    EXPECT_EQ(TableCoursCourante()->NonUrgence, Repere);
}

TEST_F(CalculConseilsTest, TheCalculationPlacesTheMostUrgentFirstAndStopsWhenAsked)
{
    // The first council can only be held on Monday, the second anywhere: taken first, the first gets Monday.
    const uint32_t contraint = Nouveau(8, {{martin, true}});
    // Leaves places 0 to 7. With a length of 8 that is one start, which makes this council the
    // more urgent of the two.
    ASSERT_TRUE(CreerIndisponibiliteConseil(contraint, 8, 39));
    const uint32_t libre = Nouveau(8, {{martin, true}});
    Echec(libre); // a failure of an earlier run is taken again
    {
        ObservateurEnregistre vu;
        TCalculConseils calcul(&vu);
        CalculerConseilsSessionCourante(calcul);
        EXPECT_EQ(vu.etapes, (std::vector<uint8_t>{0, 1, 3}));
        EXPECT_EQ(vu.compteurs, 2u);
    }
    EXPECT_EQ(EtatPlace(contraint), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 0}));
    // Had this one been placed first it would have taken Monday, the earliest of equal starts, and
    // left the other without a place.
    EXPECT_EQ(EtatPlace(libre), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 8}));

    // Stopped at the first placement: what is placed stays, the rest is not placed.
    for (const uint32_t k : {contraint, libre})
        Changer(k, [](TCours& c) {
            // The first run stored its placements, so both councils are unplaced by hand before
            // the second run.
            c.Etat = EtatCours::NonPlace;
            c.Place = AucunePlaceConseil;
        });
    ObservateurEnregistre vu;
    // Raised from inside the message pumping, the way a user's stop would arrive. The council
    // being placed at that moment is still placed in full.
    vu.pendantPompage = [] { ContextePlacement().Calcul.CalculInterrompu = true; };
    TCalculConseils calcul(&vu);
    double t = 0;
    calcul.Horloge = [&t] { return t; }; // never 100 ms later: one pumping only
    CalculerConseilsSessionCourante(calcul);
    EXPECT_EQ(vu.etapes, (std::vector<uint8_t>{0, 2, 2}));
    EXPECT_EQ(vu.pompages, 1u);
    EXPECT_EQ(EtatPlace(contraint), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 0}));
    EXPECT_EQ(EtatPlace(libre).first, EtatCours::NonPlace);
    // The flag belongs to the shared context and not to calcul, so it outlives the run that was
    // stopped.
    ContextePlacement().Calcul.CalculInterrompu = false;
}

// A failure's reason depends on whether the council would have a place without the others.
// nullePart is unavailable everywhere; bloque could be held on Monday, but the council standing
// there is locked.
TEST_F(CalculConseilsTest, TheFailuresOfTheCalculationGetTheirReason)
{
    // Nowhere to go even without the other councils: "PasDePlace"; only where a locked council of the same
    // teacher stands: "AucuneSolution", the locked one left where it is.
    const uint32_t nullePart = Nouveau(2);
    ASSERT_TRUE(CreerIndisponibiliteConseil(nullePart, 0, 39));
    const uint32_t bloque = Nouveau(8, {{martin, true}});
    ASSERT_TRUE(CreerIndisponibiliteConseil(bloque, 8, 39));
    const uint32_t impose = Nouveau(8, {{martin, true}});
    // Impose is the locked state: the solver may not move this council, unlike those in Pose or
    // ToujoursPose.
    Placer(impose, 0, EtatCours::Impose);
    {
        TCalculConseils calcul;
        CalculerConseilsSessionCourante(calcul);
    }
    EXPECT_EQ(EtatPlace(nullePart).first, EtatCours::EnEchec);
    EXPECT_EQ(CoursDe(nullePart).RaisonEchec, RaisonEchecConseil::PasDePlace);
    EXPECT_EQ(EtatPlace(bloque).first, EtatCours::EnEchec);
    EXPECT_EQ(CoursDe(bloque).RaisonEchec, RaisonEchecConseil::AucuneSolution);
    EXPECT_EQ(EtatPlace(impose), (std::pair<uint8_t, uint32_t>{EtatCours::Impose, 0}));

    // "Arrêter au premier échec": the councils after the first without solution keep no reason.
    ContextePlacement().Calcul.ArretSurPremierEchec = true;
    {
        TCalculConseils calcul;
        CalculerConseilsSessionCourante(calcul);
    }
    ContextePlacement().Calcul.ArretSurPremierEchec = false;
    EXPECT_EQ(CoursDe(nullePart).RaisonEchec, RaisonEchecConseil::PasDePlace);
    EXPECT_EQ(EtatPlace(bloque).first, EtatCours::EnEchec);
    // The first run had left AucuneSolution here. The second takes the failures up again and
    // clears the old reason before it stops, so a stale one does not survive.
    EXPECT_EQ(CoursDe(bloque).RaisonEchec, RaisonEchecConseil::Indeterminee);
    ContextePlacement().Calcul.CalculInterrompu = false;
}

// Puts one council of MARTIN on each of the first three days, so that no single move can free
// Monday. The solution is unique: the councils at 16, 8 and 0 go to 24, 16 and 8, and the failed
// one takes 0.
class ChaineConseilsTest : public CalculConseilsTest {
protected:
    // A failed council that fits on Monday only, then councils of the same teacher on Monday, Tuesday and
    // Wednesday, each of which may move one day on: only a chain of three moves places them all.
    void SetUp() override
    {
        CalculConseilsTest::SetUp();
        echec = Nouveau(8, {{martin, true}});
        ASSERT_TRUE(CreerIndisponibiliteConseil(echec, 8, 39));
        Echec(echec);
        for (uint32_t jour = 0; jour < 3; ++jour) {
            const uint32_t k = Nouveau(8, {{martin, true}});
            // For day 0 the end of the range, 0 x 8 - 1, would wrap round to a huge unsigned
            // number, and there is nothing before Monday to close anyway.
            if (jour > 0)
                ASSERT_TRUE(CreerIndisponibiliteConseil(k, 0, jour * 8 - 1));
            // For day 1 the two ranges are 0 to 7 and 24 to 39, which leaves the starts 8 and 16:
            // the present day and the next.
            ASSERT_TRUE(CreerIndisponibiliteConseil(k, (jour + 2) * 8, 39));
            // The first council has a state of its own, so the tests can see that a move changes
            // the place and keeps the state.
            Placer(k, jour * 8, jour == 0 ? EtatCours::ToujoursPose : EtatCours::Pose);
            chaine.push_back(k);
        }
    }
    uint32_t echec = 0;
    std::vector<uint32_t> chaine;
};

TEST_F(ChaineConseilsTest, TheSolverMovesTheCouncilsInTheWayDeeperAtEachPass)
{
    ObservateurEnregistre vu;
    uint32_t restants;
    {
        TCalculConseils calcul(&vu);
        // With false the solver makes passes of growing depth; with true it makes a single one. It
        // returns the number of councils still in failure.
        restants = ResoudreEchecsConseils(calcul, false);
    }
    // Depth 3 cuts the chain, depth 4 ends it.
    EXPECT_EQ(vu.passes, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(restants, 0u);
    EXPECT_EQ(vu.progression.back(), (std::array<uint32_t, 5>{1, 0, 1, 1, 0}));
    EXPECT_EQ(EtatPlace(echec), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 0}));
    // Each moved council keeps its own state.
    EXPECT_EQ(EtatPlace(chaine[0]), (std::pair<uint8_t, uint32_t>{EtatCours::ToujoursPose, 8}));
    EXPECT_EQ(EtatPlace(chaine[1]), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 16}));
    EXPECT_EQ(EtatPlace(chaine[2]), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 24}));

    // Nothing left in failure: one pass, nothing changed.
    ObservateurEnregistre rien;
    TCalculConseils calcul(&rien);
    EXPECT_EQ(ResoudreEchecsConseils(calcul, false), 0u);
    EXPECT_EQ(rien.passes, (std::vector<uint32_t>{1}));
    EXPECT_EQ(EtatPlace(chaine[2]), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 24}));
}

// Breaks the solver off in the middle of a chain, once by the flag and once by an exception, and
// expects the starting position both times. The second turn uses the same councils, so it also
// relies on the first having restored them.
TEST_F(ChaineConseilsTest, AStopOrAnExceptionInTheMiddleOfABranchPutsEveryMovedCouncilBack)
{
    for (const bool exception : {false, true}) {
        ObservateurEnregistre vu;
        // Once the chain reached its third council.
        vu.pendantPompage = [&vu, exception] {
            if (vu.pompages != 6)
                return;
            if (exception)
                throw std::runtime_error("interface");
            ContextePlacement().Calcul.CalculInterrompu = true;
        };
        {
            TCalculConseils calcul(&vu);
            double t = 0;
            // Time moves on at each reading, so messages are pumped again and again. With a clock
            // that stands still there would be one pumping, and the hook would never reach its
            // sixth.
            calcul.Horloge = [&t] { return t += 1; };
            if (exception)
                EXPECT_THROW(ResoudreEchecsConseils(calcul, false), std::runtime_error);
            else
                EXPECT_EQ(ResoudreEchecsConseils(calcul, false), 1u);
        }
        ContextePlacement().Calcul.CalculInterrompu = false;
        // A stop lets the branch put back its own moves; an exception leaves that to the guard, no event pumped.
        if (exception)
            EXPECT_EQ(vu.pompages, 6u);
        else
            EXPECT_GT(vu.pompages, 6u);
        EXPECT_EQ(EtatPlace(echec), (std::pair<uint8_t, uint32_t>{EtatCours::EnEchec, AucunePlaceConseil}));
        EXPECT_EQ(CoursDe(echec).RaisonEchec, RaisonEchecConseil::Indeterminee);
        EXPECT_EQ(EtatPlace(chaine[0]), (std::pair<uint8_t, uint32_t>{EtatCours::ToujoursPose, 0})) << exception;
        EXPECT_EQ(EtatPlace(chaine[1]), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 8})) << exception;
        EXPECT_EQ(EtatPlace(chaine[2]), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 16})) << exception;
    }
}

// The failed council and the three moves make four levels, so a single pass at depth four is just
// enough. This mode announces no pass to the observer and refreshes the counters once.
TEST_F(ChaineConseilsTest, TheIntegratedSolverMakesOnePassAtDepthFour)
{
    ObservateurEnregistre vu;
    {
        TCalculConseils calcul(&vu);
        EXPECT_EQ(ResoudreEchecsConseils(calcul, true), 0u);
    }
    EXPECT_TRUE(vu.passes.empty());
    EXPECT_EQ(vu.compteurs, 1u);
    EXPECT_EQ(EtatPlace(chaine[2]), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 24}));
}

// The two councils have no teacher, so the president alone sets them against each other. The
// failed one fits on Monday only; the other is free to go and takes Tuesday, the next start, with
// its state unchanged.
TEST_F(CalculConseilsTest, AFailedCouncilTakesThePlaceOfACouncilOfItsPresident)
{
    ASSERT_TRUE(CreerPresidentConseil("LEGRAND"));
    const uint32_t legrand = XiNumeroCourant(PresidentsConseil::Courant());
    const uint32_t echec = Nouveau(8), autre = Nouveau(8);
    President(echec, legrand);
    President(autre, legrand);
    ASSERT_TRUE(CreerIndisponibiliteConseil(echec, 8, 39));
    Echec(echec);
    Placer(autre, 0, EtatCours::ToujoursPose);
    {
        TCalculConseils calcul;
        EXPECT_EQ(ResoudreEchecsConseils(calcul, true), 0u);
    }
    EXPECT_EQ(EtatPlace(echec), (std::pair<uint8_t, uint32_t>{EtatCours::Pose, 0}));
    EXPECT_EQ(EtatPlace(autre), (std::pair<uint8_t, uint32_t>{EtatCours::ToujoursPose, 8}));
}

TEST_F(CalculConseilsTest, AStartMovesAtMostKCouncils)
{
    // A council of a whole Monday in the way of four short councils of its teacher, each free to move: four may
    // move at the first level, three only while the calculation window is open.
    for (const bool fenetre : {false, true}) {
        const uint32_t jour = Nouveau(8, {{martin, true}});
        ASSERT_TRUE(CreerIndisponibiliteConseil(jour, 8, 39));
        Echec(jour);
        std::vector<uint32_t> conseils{jour};
        for (uint32_t i = 0; i < 4; ++i) {
            conseils.push_back(Nouveau(2, {{martin, true}}));
            // Starts 0, 2, 4 and 6, two places each: Monday is full, and the long council needs
            // all four to leave.
            Placer(conseils.back(), 2 * i);
        }
        ObservateurEnregistre vu;
        vu.fenetre = fenetre;
        {
            TCalculConseils calcul(&vu);
            EXPECT_EQ(ResoudreEchecsConseils(calcul, true), fenetre ? 1u : 0u);
        }
        EXPECT_EQ(EtatPlace(jour).first, fenetre ? EtatCours::EnEchec : EtatCours::Pose) << fenetre;
        for (const uint32_t k : conseils) {
            // The deletion works on the current council, so each one is read first. Without this
            // clearing, the councils of the first turn would still hold MARTIN during the second.
            ASSERT_TRUE(LireConseil(k));
            ASSERT_TRUE(SupprimerConseilCourant(true));
        }
    }
}

} // namespace test_calcul_conseils
