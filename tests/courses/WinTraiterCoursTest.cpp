// The runner of the commands on several courses: the set it builds and filters, the selection it leaves,
// its end routine, its refusal to start twice, what it gives back when a routine throws; the walker that
// marks courses.

#include "FixtureCommandesCours.h"

#include "courses/WinTraiterCours.h"
#include "framework/base/Patience.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace test_traiter_cours {

using namespace vok::test;

// Holds the end-routine counter that the tests read after a run, next to the launcher that fills
// it.
class TraiterCours : public FixtureCommandesCours {
protected:
    // Zeroes the counter before each run, so a test that launches several times in a loop can
    // still expect exactly 1 after each one. The routine's boolean decides whether the current
    // course is kept in the selection.
    bool Lancer(const TTraitementCours& routine, TOptionsTraitementCours options = {})
    {
        fins = 0;
        return TraiterCoursSelection(routine, [this] { ++fins; }, options, SemainesModifiables());
    }
    int32_t fins = 0;
};

// A progress window that records what the run made of it (stands for the shell's wait window).
struct PatienceEnregistree : IPatience {
    // Maximum and Valeur keep the last value received, while Affichee and Masquee count calls, so
    // a window shown twice or never hidden would be noticed.
    uint32_t Maximum = 0, Valeur = 0;
    int32_t Affichee = 0, Masquee = 0;
    // Constantly false, so a run never sees an interruption through this window.
    bool Interrompu() override { return false; }
    void FixerTexteInfoProgression(const std::string&) override {}
    void FixerValeur(uint32_t v) override { Valeur = v; }
    void FixerValeurMin(uint32_t) override {}
    void FixerValeurMax(uint32_t v) override { Maximum = v; }
    void Avancer(uint32_t) override {}
    void Afficher() override { ++Affichee; }
    void Masquer() override { ++Masquee; }
};

TEST_F(TraiterCours, TheTreatedCoursesBecomeTheSelectionAndTheEndRunsOnceEvenForNone)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), c = CoursDe(trimestres);
    struct Cas {
        std::vector<uint32_t> selection;
        std::vector<uint32_t> acceptes;
        std::vector<uint32_t> attendus;
    };
    // In the third row, b is visited but refused, so {a, b, c} shrinks to {a, c}. The empty row
    // still has to return true and call the end routine once.
    const Cas cas[] = {
        {{}, {}, {}},
        {{a, b, c}, {}, {}},
        {{a, b, c}, {a, c}, {a, c}},
        {{a, b, c}, {a, b, c}, {a, b, c}},
    };
    for (const Cas& x : cas) {
        Selectionner(x.selection);
        std::vector<uint32_t> vus;
        ASSERT_TRUE(Lancer([&] {
            vus.push_back(CoursCourant());
            return std::find(x.acceptes.begin(), x.acceptes.end(), CoursCourant()) != x.acceptes.end();
        }));
        // Refusing a course doesn't stop the run: the routine sees the whole selection, in order,
        // whatever it answers.
        EXPECT_EQ(vus, x.selection);
        EXPECT_EQ(Selection(), x.attendus);
        EXPECT_EQ(fins, 1);
    }
}

TEST_F(TraiterCours, ACourseDeletedBeforeItsTurnLeavesTheSelection)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    Selectionner({a, b});
    ASSERT_TRUE(Lancer([&] {
        // b is deleted while a is current, so b is still waiting in the selection. The routine
        // accepts whatever it is given, so a b that was still treated would show up in the final
        // selection.
        if (CoursCourant() == a)
            EXPECT_TRUE(SupprimerCours(b));
        return true;
    }));
    EXPECT_EQ(Selection(), std::vector<uint32_t>{a});
}

TEST_F(TraiterCours, FromTheTableOnlyTheExtractedCoursesOfTheDisplayedWeeksWhenAsked)
{
    const uint32_t dedans = CoursDe(trimestres), hors = CoursDe(trimestres), nonExtrait = CoursDe(trimestres);
    // Each of these two courses fails a single condition, so a wrong result tells which filter let
    // it through.
    Changer(hors, [](TCours& c) { c.DansDomaine = 0; });
    Changer(nonExtrait, [](TCours& c) { c.EstExtrait = 0; });
    TOptionsTraitementCours options;
    options.DepuisSelection = false;
    options.ExtraitsSeulement = true;
    std::vector<uint32_t> vus;
    ASSERT_TRUE(Lancer(
        [&] {
            vus.push_back(CoursCourant());
            return true;
        },
        options));
    EXPECT_EQ(vus, std::vector<uint32_t>{dedans});
    // Dropping this one option brings back both hors and nonExtrait, so it governs the displayed
    // weeks as well as the extraction.
    options.ExtraitsSeulement = false;
    vus.clear();
    ASSERT_TRUE(Lancer(
        [&] {
            vus.push_back(CoursCourant());
            return true;
        },
        options));
    EXPECT_EQ(vus, (std::vector<uint32_t>{dedans, hors, nonExtrait}));
}

TEST_F(TraiterCours, TheUntreatableCoursesLeaveTheSelectionUnlessTheRunKeepsThem)
{
    const uint32_t ouvert = CoursDe(trimestres), autreCalendrier = CoursDe(semestres);
    Activer(t2);
    for (const bool sansFiltre : {false, true}) {
        // Selected again on each pass, because a run replaces the selection with the courses it
        // treated; the second pass needs both courses back.
        Selectionner({ouvert, autreCalendrier});
        std::vector<uint32_t> vus;
        TOptionsTraitementCours options;
        options.SansFiltre = sansFiltre;
        ASSERT_TRUE(Lancer(
            [&] {
                vus.push_back(CoursCourant());
                return true;
            },
            options));
        const std::vector<uint32_t> attendus =
            sansFiltre ? std::vector<uint32_t>{ouvert, autreCalendrier} : std::vector<uint32_t>{ouvert};
        EXPECT_EQ(vus, attendus);
    }
}

TEST_F(TraiterCours, ASecondRunWhileOneRunsIsRefused)
{
    const uint32_t a = CoursDe(trimestres);
    Selectionner({a});
    // Starts at true so that the check below fails if the routine is never reached, as well as if
    // the inner run is accepted.
    bool interieur = true;
    ASSERT_TRUE(Lancer([&] {
        // Calls the function directly, since Lancer would reset the counter belonging to the outer
        // run.
        interieur = TraiterCoursSelection([] { return true; }, nullptr, {}, SemainesModifiables());
        return true;
    }));
    EXPECT_FALSE(interieur);
    EXPECT_FALSE(TraitementCoursEnCours());
}

TEST_F(TraiterCours, ARoutineThatThrowsLeavesNothingHeld)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), ailleurs = CoursDe(trimestres);
    // Shared with the hook, so the counts can still be read once the run has unwound.
    auto patience = std::make_shared<PatienceEnregistree>();
    Installer(CrochetsDeLaPatience().CreerPatience,
              [&](const std::string&, TQxPatienceOptions) -> std::shared_ptr<IPatience> { return patience; });
    Selectionner({a, b});
    // Makes current a course outside the selection. The throw happens on a selected course, so
    // finding ailleurs again afterwards shows the run restored the position.
    ASSERT_TRUE(ChercherCours(ailleurs));
    // The depth is compared with this starting value, not with zero, so the test doesn't depend on
    // what the fixture already holds.
    const int32_t pause = ProfondeurPauseSauvegarde();
    const TypeDomaineHebdomadaire propres = Semaines(3, 4);
    TOptionsTraitementCours options;
    options.AvecJauge = true;
    // The explicit bool return type is required: a body that only throws would be deduced as void
    // and wouldn't fit the routine's type.
    EXPECT_THROW(TraiterCoursSelection(
                     [&]() -> bool {
                         EXPECT_EQ(ProfondeurPauseSauvegarde(), pause + 1);
                         EXPECT_EQ(SemainesDuTraitement(1), propres);
                         throw std::runtime_error("panne");
                     },
                     nullptr, options, SemainesUniformes(propres)),
                 std::runtime_error);
    EXPECT_EQ(ProfondeurPauseSauvegarde(), pause);
    EXPECT_FALSE(TraitementCoursEnCours());
    // The run's own weeks apply only while it lasts; afterwards the query answers with the
    // calendars' weeks again.
    EXPECT_EQ(SemainesDuTraitement(1), SemainesDesCalendriers(1));
    EXPECT_EQ(CoursCourant(), ailleurs);
    // Two courses were selected, so the gauge's maximum is 2 even though the first one throws.
    EXPECT_EQ(patience->Maximum, 2u);
    EXPECT_EQ(patience->Affichee, 1);
    EXPECT_EQ(patience->Masquee, 1);
    // The next run starts.
    EXPECT_TRUE(Lancer([] { return true; }));
}

TEST_F(TraiterCours, TheWalkerMarksEachCourseOnceAndEmptiesItsOutListFirst)
{
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres), c = CoursDe(trimestres);
    Changer(c, [](TCours& x) { x.EstExtrait = 0; });
    // The 99 is a leftover that must vanish even when there is no course to visit.
    std::vector<uint32_t> marques{99};
    ParcourirCoursEtMarquer(true, {}, [] { return true; }, marques);
    EXPECT_TRUE(marques.empty());
    std::vector<uint32_t> vus;
    // An explicit list is followed as given: b is visited twice, and c is visited despite not
    // being extracted.
    ParcourirCoursEtMarquer(
        true, {b, a, b, c},
        [&] {
            vus.push_back(CoursCourant());
            return CoursCourant() != c;
        },
        marques);
    EXPECT_EQ(vus, (std::vector<uint32_t>{b, a, b, c}));
    // Four visits give two marks: b counts once, the refused c is absent, and a comes before b
    // although b was visited first.
    EXPECT_EQ(marques, (std::vector<uint32_t>{a, b}));
    // From the table: the extracted courses only.
    ParcourirCoursEtMarquer(false, {}, [] { return true; }, marques);
    // The routine accepts everything here, so c is missing only because its EstExtrait is 0.
    EXPECT_EQ(marques, (std::vector<uint32_t>{a, b}));
}

} // namespace test_traiter_cours
