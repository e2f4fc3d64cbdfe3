/*
 * Drives the n-move search for one course from start to finish on a small timetable of 40 places,
 * and checks the timetable after each step. A test gets its entry lists either from a real search
 * (LancerRechercheCours) or built by hand (FixerEntrees). Commencer then opens level 0,
 * ChoisirPlace picks a cell and half, and Placer puts the course there and turns the courses it
 * displaces into the next levels. Placer returns true once no level is left to place, and Reculer
 * undoes one level at a time. The levels live in the shared placement context, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include "model/courses/ExtractionCours.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/Diagnostics.h"
#include "placement/solver/RechercheEnNCoups.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/solver/WinOptim.h"
#include "support/EcoleCalcul.h"

#include <memory>
#include <string>
#include <vector>

namespace test_recherche_en_n_coups {

using namespace vok::test;

// The placement school with courses of 2 places, each of a teacher of its own free only at the starts
// given (anywhere when none), meeting the others through the classes they share.
class RechercheEnNCoups : public EcoleCalcul {
protected:
    // The base SetUp runs first because the lines after it install into the context it prepares.
    // The search state, options and levels start empty, so that a test depends only on the courses
    // it creates.
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Resolution.DeplacerCoursFixes, false);
        Installer(InfosBase().OptionsSolveur, uint64_t{0});
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        store = std::make_unique<TDiagnostics>(39, S::Toutes());
        // The context receives a raw pointer; the fixture keeps ownership. The store stays alive
        // through TearDown, since fixture members are destroyed only after it.
        Installer(ContextePlacement().Diagnostics, store.get());
    }
    void TearDown() override
    {
        // Levels are reset and closed before the base class takes down the school whose courses
        // they name.
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        EcoleCalcul::TearDown();
    }

    // The counter gives each class a new name, so two courses clash over a class only when a test
    // passes the same one to both.
    uint32_t NouvelleClasse() { return Classe("K" + std::to_string(++FClasses)); }

    // Returns a new unplaced course with its own teacher. The free starts are obtained by the
    // reverse: whatever they don't cover becomes unavailability of the teacher. A start must be at
    // most 38, because the course also covers the following place.
    uint32_t CoursLibreA(std::initializer_list<uint32_t> debuts, std::initializer_list<uint32_t> classes,
                         uint8_t periode = PeriodeCours::SemaineAB)
    {
        const uint32_t prof = Professeur("P" + std::to_string(++FProfs));
        const uint32_t cours = Cours(2, {{GProf, prof}}, periode);
        for (uint32_t classe : classes)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GClasse, S::Toutes()));
        Modifier(cours, [](TCours& c) {
            c.DansDomaine = 1;
            c.EstExtrait = 1;
        });
        if (debuts.size() > 0) {
            // Marks the two places covered from each start, then turns each run of unmarked places
            // into one unavailability. With starts {16, 24}, places 16, 17, 24 and 25 are free and
            // the runs are 0-15, 18-23 and 26-39.
            std::vector<bool> libre(40, false);
            for (uint32_t d : debuts)
                libre[d] = libre[d + 1] = true;
            for (uint32_t p = 0; p < 40;) {
                if (libre[p]) {
                    ++p;
                    continue;
                }
                uint32_t fin = p;
                while (fin + 1 < 40 && !libre[fin + 1])
                    ++fin;
                // The last place of the run is passed before the first one.
                EXPECT_TRUE(CreerDisponibilite(0, prof, 2, S::Toutes(), fin, p));
                p = fin + 1;
            }
        }
        return cours;
    }
    static void Poser(uint32_t cours, uint32_t place, uint8_t etat = EtatCours::Pose)
    {
        // The state is written after placing, so the state asked for is the one that remains. No
        // check of the teacher's free starts is made here, which lets a test put a course at a
        // place its teacher doesn't have.
        Placer(cours, place, S::Toutes());
        Modifier(cours, [etat](TCours& c) { c.Etat = etat; });
    }
    // Writes the state and place directly, without taking the course off the timetable; the tests
    // call it only on courses that have not been placed.
    static void Echouer(uint32_t cours)
    {
        Modifier(cours, [](TCours& c) {
            c.Etat = EtatCours::EnEchec;
            c.Place = NONPLACE();
        });
    }
    // Entry lists naming, at one place, the courses given in the halves given.
    static std::array<TListesPlaces, 2> Entrees(uint32_t place, std::vector<uint32_t> cours, bool a = true,
                                                bool b = true)
    {
        std::array<TListesPlaces, 2> e;
        for (TListesPlaces& l : e)
            l.assign(40, {});
        // The order in a list decides the levels: the first course takes level 1, the second level
        // 2. Sorting fixes that order whatever the caller passes, and works on a copy. An empty
        // list leaves the cell empty.
        std::sort(cours.begin(), cours.end());
        if (a)
            e[0][place] = cours;
        if (b)
            e[1][place] = cours;
        return e;
    }

    std::unique_ptr<TDiagnostics> store;
    // Built with the fixture, so before SetUp runs. Declared after the store, it is destroyed
    // before it.
    TRechercheEnNCoups r{ContextePlacement()};

private:
    int FClasses = 0, FProfs = 0;
};

// The whole road on a real search: X needs the place of Y; Y then has free places and ends the chain.
TEST_F(RechercheEnNCoups, TheCourseTakesThePlaceFoundAndTheDisplacedCourseAFreePlace)
{
    // The shared class is the only thing that opposes X and Y, as each has its own teacher.
    const uint32_t k = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k});
    const uint32_t y = CoursLibreA({}, {k});
    Poser(y, 16);
    Echouer(x);
    // Y is made non-extracted so that displacing it can be seen in NonExtraitDeplace, and so that
    // Terminer has a course to extract at the end.
    Modifier(y, [](TCours& c) { c.EstExtrait = 0; });
    ASSERT_TRUE(ChercherCours(y));
    ASSERT_TRUE(r.LancerRechercheCours(x, 1));
    EXPECT_EQ(CoursCourant(), x);
    EXPECT_EQ(r.Entrees()[0][16], std::vector<uint32_t>{y});
    EXPECT_EQ(r.Entrees()[1][16], std::vector<uint32_t>{y});
    EXPECT_TRUE(r.Entrees()[0][24].empty());
    EXPECT_EQ(Lire(y).Place, 16u) << "the search leaves the timetable as it was";

    r.Commencer(1);
    EXPECT_TRUE(r.NiveauADesSolutions());
    EXPECT_FALSE(r.NiveauActuel().PlacesLibres);
    EXPECT_FALSE(r.PlacerTermine());
    EXPECT_FALSE(r.ChoisirPlace(24, 2)) << "an empty cell does nothing";
    EXPECT_FALSE(r.ChoisirPlace(16, 0)) << "a weekly course takes both halves";
    // For a weekly course a click on the left half gives 2, the value for both halves, instead of
    // 0.
    ASSERT_TRUE(r.ChoisirPlace(16, r.DemiPourClic(0)));
    EXPECT_EQ(r.DemiChoisi(), 2);
    EXPECT_FALSE(r.Placer(false));
    EXPECT_TRUE(r.NonExtraitDeplace());
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::Pose) << "a failed course becomes Posé";
    EXPECT_FALSE(CoursEstPlace(Lire(y)));

    ASSERT_EQ(r.NiveauCourant(), 1);
    const TNiveauRecherche& un = r.NiveauActuel();
    EXPECT_EQ(un.CoursDuNiveau, y);
    EXPECT_EQ(un.NiveauOrigine, 0);
    EXPECT_EQ(un.PlaceOrigine, 16u);
    EXPECT_TRUE(un.PlacesLibres);
    EXPECT_TRUE(un.Listes(0)[16].empty()) << "X holds the class there now";
    // A free place is written as a list holding its own number: {0} at place 0. The numbers in
    // such a list are therefore not always courses.
    EXPECT_EQ(un.Listes(0)[0], std::vector<uint32_t>{0});
    EXPECT_TRUE(r.PlacerTermine());
    ASSERT_TRUE(r.ChoisirPlace(0, 2));
    EXPECT_TRUE(r.Placer(false)) << "the chain is complete";
    EXPECT_EQ(Lire(y).Place, 0u);
    EXPECT_EQ(Lire(y).Etat, EtatCours::Pose);

    r.Terminer();
    EXPECT_TRUE(CoursExtrait(y)) << "closing extracts the courses of the chain";
    EXPECT_EQ(Lire(x).Place, 16u) << "and keeps their places";
}

// Two moves found by the search: both courses in the way take levels 1 and 2, each placed at a free place.
TEST_F(RechercheEnNCoups, ASearchInTwoMovesGivesTwoLevels)
{
    // A and B each share a different class with X but none with each other, so both can stand at
    // 16 and both must leave when X arrives.
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k1, k2});
    const uint32_t a = CoursLibreA({}, {k1});
    const uint32_t b = CoursLibreA({}, {k2});
    Poser(a, 16);
    Poser(b, 16);
    Echouer(x);
    EXPECT_FALSE(r.LancerRechercheCours(x, 1)) << "one move is not enough";
    ASSERT_TRUE(r.LancerRechercheCours(x, 2));
    EXPECT_EQ(r.Entrees()[0][16], (std::vector<uint32_t>{a, b}));
    r.Commencer(2);
    ASSERT_TRUE(r.ChoisirPlace(16, 2));
    EXPECT_FALSE(r.Placer(false));
    EXPECT_EQ(r.Niveau(1).CoursDuNiveau, a);
    EXPECT_EQ(r.Niveau(2).CoursDuNiveau, b);
    EXPECT_TRUE(r.NiveauActuel().PlacesLibres);
    // A has a free place, but placing it would still leave B off the timetable, so this level
    // can't finish the chain.
    EXPECT_FALSE(r.PlacerTermine()) << "level 2 waits";
    ASSERT_TRUE(r.ChoisirPlace(0, 2));
    EXPECT_FALSE(r.Placer(false));
    EXPECT_EQ(r.NiveauCourant(), 2);
    EXPECT_TRUE(r.PlacerTermine());
    ASSERT_TRUE(r.ChoisirPlace(8, 2));
    EXPECT_TRUE(r.Placer(false));
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(a).Place, 0u);
    EXPECT_EQ(Lire(b).Place, 8u);
    EXPECT_TRUE(r.Deplaces().empty());
}

// A weekly course needs both halves of a place, a fortnight course either; the right half places it in
// week B.
TEST_F(RechercheEnNCoups, TheHalvesAPlaceOffersDependOnTheWeekKind)
{
    const uint32_t y = CoursLibreA({}, {NouvelleClasse()});
    Poser(y, 16);
    const uint32_t hebdo = CoursLibreA({}, {});
    // Only week A names Y. A weekly course would need both lists filled, so the cell counts as
    // empty for it and the whole level has no solution.
    r.FixerEntrees(hebdo, Entrees(16, {y}, true, false));
    r.Commencer(1);
    bool g = false, d = false, e = false;
    r.RemplissageCellule(16, g, d, e);
    EXPECT_FALSE(g || d || e);
    EXPECT_FALSE(r.NiveauADesSolutions());
    EXPECT_FALSE(r.ChoisirPlace(16, 2));

    // The same place with only week B filled is enough for a fortnight course.
    const uint32_t q = CoursLibreA({}, {}, PeriodeCours::SemaineQ);
    r.FixerEntrees(q, Entrees(16, {y}, false, true));
    r.Commencer(1);
    r.RemplissageCellule(16, g, d, e);
    EXPECT_FALSE(g);
    EXPECT_TRUE(d);
    EXPECT_FALSE(e);
    EXPECT_TRUE(r.NiveauADesSolutions());
    EXPECT_FALSE(r.ChoisirPlace(16, r.DemiPourClic(0))) << "the left half has nothing";
    ASSERT_TRUE(r.ChoisirPlace(16, r.DemiPourClic(1)));
    r.Placer(false);
    EXPECT_EQ(Lire(q).Place, 16u);
    // The half chosen also settles the week: the course goes from SemaineQ to SemaineB.
    EXPECT_EQ(Lire(q).Periode, PeriodeCours::SemaineB);
    EXPECT_EQ(r.Niveau(1).CoursDuNiveau, y);
}

// Four courses at a place: the first three take the levels and come off; the fourth stays. An imposed
// course stays imposed.
TEST_F(RechercheEnNCoups, AListOfFourCoursesDisplacesTheFirstThree)
{
    std::vector<uint32_t> occupants;
    // The fourth course stands at 0 although the list names it at 16. If it were displaced by
    // mistake, its place would show it.
    for (uint32_t place : {16u, 16u, 16u, 0u}) {
        occupants.push_back(CoursLibreA({}, {NouvelleClasse()}));
        Poser(occupants.back(), place);
    }
    const uint32_t x = CoursLibreA({}, {});
    Poser(x, 30, EtatCours::Impose);
    r.FixerEntrees(x, Entrees(16, occupants));
    r.Commencer(3);
    ASSERT_TRUE(r.ChoisirPlace(16, 2));
    r.Placer(false);
    EXPECT_EQ(Lire(x).Place, 16u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::Impose);
    for (int32_t i = 1; i <= 3; ++i) {
        // Levels count from 1 and the vector from 0, so level 1 holds occupants[0].
        EXPECT_EQ(r.Niveau(i).CoursDuNiveau, occupants[size_t(i - 1)]);
        EXPECT_FALSE(CoursEstPlace(Lire(occupants[size_t(i - 1)])));
    }
    EXPECT_EQ(Lire(occupants[3]).Place, 0u);
    EXPECT_TRUE(CoursEstPlace(Lire(occupants[3])));
    EXPECT_EQ(r.Deplaces().size(), 3u);
}

// A step back from level 2 puts back what the level-1 course displaced, with its state, and takes the
// level-1 course off again; a step back to level 0 puts the course back as it was before the search.
TEST_F(RechercheEnNCoups, AStepBackUndoesThePreviousLevel)
{
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse(), k3 = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k1, k3});
    const uint32_t a = CoursLibreA({16, 24}, {k1, k2});
    const uint32_t b = CoursLibreA({}, {k3});
    const uint32_t c = CoursLibreA({}, {k2});
    Poser(a, 16);
    Poser(b, 16);
    Poser(c, 24, EtatCours::ToujoursPose);
    Echouer(x);
    r.FixerEntrees(x, Entrees(16, {a, b}));
    r.Commencer(2);
    ASSERT_TRUE(r.ChoisirPlace(16, 2));
    EXPECT_FALSE(r.Placer(false));
    ASSERT_EQ(r.NiveauCourant(), 1);
    EXPECT_EQ(r.NiveauActuel().CoursDuNiveau, a);
    // X now holds k1 at 16 and C holds k2 at 24, which uses up both starts of A's teacher.
    EXPECT_FALSE(r.NiveauActuel().PlacesLibres) << "A's only other place holds C";
    EXPECT_EQ(r.NiveauActuel().Listes(0)[24], std::vector<uint32_t>{c});
    ASSERT_TRUE(r.ChoisirPlace(24, 2));
    EXPECT_FALSE(r.Placer(false));
    EXPECT_EQ(Lire(a).Place, 24u);
    ASSERT_EQ(r.NiveauCourant(), 2);
    // B already waits at level 2, so C goes behind it at level 3, even though the search began
    // with two moves. Its origin is level 1, where A displaced it.
    EXPECT_EQ(r.Niveau(3).CoursDuNiveau, c);
    EXPECT_EQ(r.Niveau(3).NiveauOrigine, 1);
    EXPECT_FALSE(CoursEstPlace(Lire(c)));

    ASSERT_TRUE(r.Reculer());
    EXPECT_EQ(r.NiveauCourant(), 1);
    EXPECT_EQ(Lire(c).Place, 24u);
    EXPECT_EQ(Lire(c).Etat, EtatCours::ToujoursPose);
    EXPECT_TRUE(r.Niveau(3).Vide());
    EXPECT_FALSE(CoursEstPlace(Lire(a)));
    EXPECT_EQ(Lire(a).Etat, EtatCours::NonPlace);
    // A is off again and B has not been placed yet; C is back on the timetable and so no longer
    // listed.
    EXPECT_EQ(r.Deplaces(), (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));

    ASSERT_TRUE(r.Reculer());
    EXPECT_EQ(r.NiveauCourant(), 0);
    EXPECT_EQ(Lire(a).Place, 16u);
    EXPECT_EQ(Lire(b).Place, 16u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::EnEchec);
    EXPECT_FALSE(CoursEstPlace(Lire(x)));
    EXPECT_FALSE(r.Reculer()) << "no step back from level 0";
}

// A course placed before the search goes back to its own place when the chain steps back to it.
TEST_F(RechercheEnNCoups, AStepBackToLevelZeroPutsAPlacedCourseBack)
{
    const uint32_t y = CoursLibreA({}, {NouvelleClasse()});
    Poser(y, 16);
    const uint32_t x = CoursLibreA({}, {});
    Poser(x, 30, EtatCours::ToujoursPose);
    r.FixerEntrees(x, Entrees(16, {y}));
    r.Commencer(1);
    ASSERT_TRUE(r.ChoisirPlace(16, 2));
    r.Placer(false);
    EXPECT_EQ(Lire(x).Place, 16u);
    ASSERT_TRUE(r.Reculer());
    EXPECT_EQ(Lire(x).Place, 30u);
    EXPECT_EQ(Lire(x).Etat, EtatCours::ToujoursPose);
    EXPECT_EQ(Lire(y).Place, 16u);
    EXPECT_TRUE(r.Deplaces().empty());
}

// With three moves, the second displaced course goes first when one of its free places lets the first be
// placed in one move.
TEST_F(RechercheEnNCoups, LevelsOneAndTwoAreExchangedWhenThatHelps)
{
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse(), k3 = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k1, k3});
    const uint32_t a = CoursLibreA({16, 24}, {k1, k2});
    const uint32_t b = CoursLibreA({}, {k3});
    const uint32_t c = CoursLibreA({}, {k2});
    Poser(a, 16);
    Poser(b, 16);
    Poser(c, 24);
    Echouer(x);
    r.FixerEntrees(x, Entrees(16, {a, b}));
    // Same layout as in the step-back test, but with three moves. A can only go to 24 by
    // displacing C, while B has free places, so B moves to level 1 and A to level 2.
    r.Commencer(3);
    ASSERT_TRUE(r.ChoisirPlace(16, 2));
    EXPECT_FALSE(r.Placer(false));
    EXPECT_TRUE(r.NiveauxEchanges());
    EXPECT_EQ(r.NiveauActuel().CoursDuNiveau, b);
    EXPECT_TRUE(r.NiveauActuel().PlacesLibres);
    EXPECT_EQ(r.Niveau(2).CoursDuNiveau, a);
    EXPECT_FALSE(CoursEstPlace(Lire(b))) << "the trial placements are undone";
    EXPECT_EQ(Lire(c).Place, 24u);
}

// No free place of the second course helps the first: no exchange, and the second keeps whole lists for
// its turn.
TEST_F(RechercheEnNCoups, WithoutAHelpingPlaceTheLevelsStayAndKeepTheirLists)
{
    const uint32_t k1 = NouvelleClasse(), k2 = NouvelleClasse(), k3 = NouvelleClasse();
    const uint32_t x = CoursLibreA({16}, {k1, k3});
    const uint32_t a = CoursLibreA({16, 24}, {k1, k2});
    const uint32_t b = CoursLibreA({}, {k3});
    const uint32_t c = CoursLibreA({}, {k2});
    Poser(x, 0, EtatCours::Impose);
    Poser(a, 16);
    Poser(b, 16);
    // With C imposed at 24 and X still imposed once it stands at 16, neither start of A can be
    // cleared, wherever B goes.
    Poser(c, 24, EtatCours::Impose);
    r.FixerEntrees(x, Entrees(16, {a, b}));
    r.Commencer(3);
    ASSERT_TRUE(r.ChoisirPlace(16, 2));
    EXPECT_FALSE(r.Placer(false));
    EXPECT_FALSE(r.NiveauxEchanges());
    EXPECT_EQ(r.NiveauActuel().CoursDuNiveau, a);
    EXPECT_FALSE(r.NiveauADesSolutions()) << "X and C are imposed";
    // B could go to many places, yet its level shows none before its turn: the trial must leave no
    // partial result there.
    EXPECT_FALSE(r.Niveau(2).PlacesLibres);
    EXPECT_FALSE(CoursEstPlace(Lire(b)));
}

// A free place is one with nothing that forbids it in the half's weeks, soft unavailabilities included.
TEST_F(RechercheEnNCoups, AFreePlaceHasNoForbiddingKindInItsHalf)
{
    const uint32_t x = CoursLibreA({16, 24}, {NouvelleClasse()}, PeriodeCours::SemaineQ);
    // Both halves start with empty lists, so whatever they hold later was written by
    // RemplirPlacesLibres.
    r.FixerEntrees(x, Entrees(0, {}));
    r.Commencer(1);
    EXPECT_TRUE(r.PlaceLibrePourDemi(0, 16));
    EXPECT_TRUE(r.PlaceLibrePourDemi(1, 24));
    EXPECT_FALSE(r.PlaceLibrePourDemi(0, 18)) << "hard unavailability";
    EXPECT_FALSE(r.PlaceLibrePourDemi(0, 7)) << "past the end of the day";
    // With false the call only answers whether a free place exists; with true it also writes the
    // lists and sets PlacesLibres.
    EXPECT_TRUE(r.RemplirPlacesLibres(0, false));
    EXPECT_FALSE(r.NiveauActuel().PlacesLibres) << "nothing written without fill";
    EXPECT_TRUE(r.RemplirPlacesLibres(0, true));
    EXPECT_EQ(r.NiveauActuel().Listes(1)[24], std::vector<uint32_t>{24});
    EXPECT_TRUE(r.NiveauActuel().Listes(1)[18].empty());
}

} // namespace test_recherche_en_n_coups
