/*
 * Exercises the week selector TCustomDomaine by sending mouse events at computed pixels, then
 * checking its sets of weeks, the order of its callbacks, the geometry of its parts and what it
 * paints. The base fixture fixes the size and the first day, so that a week number converts to a
 * position by simple arithmetic, and logs the callbacks as text. A derived fixture adds period
 * mode with its markers and an owner that grants or refuses changes. The info ghost and the date
 * settings are shared by the whole process, so the fixture puts them back after each test. Where a
 * press opens an entry field, the typing is scheduled beforehand with a zero timer, because the
 * press returns only once the entry has ended.
 */
#include "controls/edits/Saisies.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/base/VclFanto.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "framework/time/Temps.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "framework/base/FormatSettings.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtCore/QTimer>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

using D = TypeDomaineHebdomadaire;
using ME = TypeModeEditionCustomDomaine;

// The order of the list does not matter: {5, 60, 20, 1} further down gives its markers in
// ascending order. The braces after d start the set empty.
D Semaines(std::initializer_list<int32_t> semaines)
{
    D d{};
    for (int32_t s : semaines)
        d.Inclure(s);
    return d;
}

// Writes a set with neighbouring weeks joined, such as [3..4,20], so that one string comparison
// covers the whole set and a failure can be read.
std::string Texte(const D& d)
{
    return TMethodesDomaine::DomaineEnChaine(d, 55);
}

// A selector 523 × 30 without caption: the grid stands at x 1, 521 wide, cells of 10 pixels; week i spans
// x 1 + 10(i - 1) .. 10i in the grid. Its owner records what it is told.
struct Selecteur : ::testing::Test {
    std::unique_ptr<TCustomDomaine> S = std::make_unique<TCustomDomaine>();
    // What the callbacks reported, in the order they came. Tests clear it before the gesture they
    // want to look at alone.
    std::vector<std::string> Journal;

    Selecteur()
    {
        // Hovering starts no ghost while the application is inactive, and a test program may well
        // be in the background, so the answer is fixed here.
        FantomeDomaine::ApplicationActive = [] { return true; };
        S->resize(523, 30);
        // A Monday. The dates, months and calendar weeks expected in the tests all count from it.
        S->SetPremierJour("03/09/2007");
        S->OnClick = [this](QObject*) { Journal.push_back("clic"); };
        S->SurPreModificationDomaine = [this](QObject*) { Journal.push_back("pre"); };
        S->SurPostModificationDomaine = [this](QObject*) { Journal.push_back("post " + Texte(S->Semaines())); };
        S->SurCelluleMouseMove = [this](TCustomDomaine*, int32_t c) { Journal.push_back("cellule " + std::to_string(c)); };
        S->show();
        QApplication::processEvents();
        // Showing the selector may already have called back, so the log starts empty only after
        // the pending events have run.
        Journal.clear();
    }
    ~Selecteur() override
    {
        // The selector must go first: members are destroyed in reverse order, so without this line
        // Journal would be gone while callbacks that write to it could still be called.
        S.reset();
        FantomeDomaine::Masquer();
        // The hook is static and a test may have put in a lambda that refers to its own local
        // variables; it must not outlive the test.
        FantomeDomaine::ApplicationActive = nullptr;
        // The tests that change the date format or a month name change it for the whole process.
        RestoreFrenchFormatSettings();
    }

    // A point near the middle of the week's cell: week 1 gives 6, within 1 to 10, and week 52
    // gives 516, within 511 to 520.
    static int32_t X(int32_t semaine) { return 10 * semaine - 4; }
    void Souris(QWidget* w, QEvent::Type type, int32_t x, Qt::KeyboardModifiers m = {}, int32_t y = 10)
    {
        // Qt takes the button that changed apart from the buttons held. A move changes none but
        // holds the left one, so it counts as a drag; a release changes the left one and holds
        // none.
        const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const QPoint p(x, y);
        QMouseEvent e(type, p, w->mapToGlobal(p), bouton, tenus, m);
        QApplication::sendEvent(w, &e);
    }
    // Unlike a move sent by Souris, this one holds no button, so the grid sees hovering and not a
    // drag.
    void Survol(int32_t x)
    {
        const QPoint p(x, 10);
        QMouseEvent e(QEvent::MouseMove, p, S->Grille()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(S->Grille(), &e);
    }
    // A press on week a, moves over the weeks of the path, release on the last.
    void Geste(int32_t a, std::initializer_list<int32_t> chemin = {}, Qt::KeyboardModifiers m = {})
    {
        Souris(S->Grille(), QEvent::MouseButtonPress, X(a), m);
        // With an empty path the release falls on the pressed week, which makes the gesture a
        // plain click.
        int32_t fin = a;
        for (int32_t s : chemin) {
            Souris(S->Grille(), QEvent::MouseMove, X(s), m);
            fin = s;
        }
        Souris(S->Grille(), QEvent::MouseButtonRelease, X(fin), m);
    }
};

// --- Model ----------------------------------------------------------------------------------------------

TEST_F(Selecteur, StartsOnFiftyTwoEditableWeeksFromToday)
{
    // A fresh selector, since the fixture has already given S a first day and a size.
    TCustomDomaine neuf;
    EXPECT_EQ(neuf.NombreSemaines(), 52);
    EXPECT_EQ(neuf.SemainesActives(), D::Toutes());
    EXPECT_TRUE(neuf.Semaines().EstVide());
    EXPECT_EQ(neuf.PremierJour(), DateToStr(Today()));
    // 52 weeks are 364 days, and the last day is itself counted, hence 363.
    EXPECT_EQ(neuf.DernierJour(), DateToStr(Today() + 363));
    EXPECT_EQ(neuf.ModeEdition(), ME::meDomaine);
    EXPECT_EQ(neuf.Options(), Ocd_Rect3d);
    EXPECT_EQ(neuf.Valeur(), 0);
    EXPECT_EQ(neuf.ValeurMinimale(), 1);
    EXPECT_EQ(neuf.ValeurMaximale(), 52);
    // Week 1 has its marker even when no period start was given.
    ASSERT_EQ(neuf.Marqueurs().size(), 1u);
    EXPECT_EQ(neuf.Marqueurs()[0]->Semaine(), 1);
}

TEST_F(Selecteur, WeekSetsChangeOnlyWhatTheyMayAndMonthsFollowTheChosenWeeks)
{
    S->AffecterSemainesActives(D::DeA(1, 10));
    S->AffecterSemaines(Semaines({2, 20}));
    // Works only within the active weeks 1 to 10: week 2 goes, 3 and 4 come in. Week 30 is
    // inactive and is ignored, and week 20, inactive too, keeps the choice made before.
    S->AffecterSemainesDansActives(Semaines({3, 4, 30}));
    EXPECT_EQ(Texte(S->Semaines()), "[3..4,20]");
    EXPECT_EQ(Texte(S->SemainesActivesChoisies()), "[3..4]");
    // From 3 September 2007: October is weeks 5 to 9 (1 to 31 October), the month of rank 2.
    EXPECT_EQ(S->MoisChoisis(), 0);
    S->AffecterSemaines(D::DeA(5, 9));
    EXPECT_EQ(S->MoisChoisis(), TMethodesDomaine::MoisComplets(D::DeA(5, 9), false, EncodeDate(2007, 9, 3)));
    // Bit n stands for the month of rank n, counted from 1 for the month of the first day:
    // September is 1, so October is 2.
    EXPECT_EQ(S->MoisChoisis(), 1u << 2);
    S->AffecterSemaines({});
    EXPECT_EQ(S->MoisChoisis(), 0);
}

TEST_F(Selecteur, DatesFollowTheShortFormatAndTheWeekOfTheLastDay)
{
    EXPECT_EQ(S->DernierJour(), "31/08/2008");
    // A Wednesday becomes the Sunday that ends its week.
    S->SetDernierJour("05/12/2007");
    EXPECT_EQ(S->DernierJour(), "09/12/2007");
    // 3 September to 9 December is 98 days with both ends counted, which is 14 weeks.
    EXPECT_EQ(S->NombreSemaines(), 14);
    S->SetNombreSemaines(2);
    EXPECT_EQ(S->DernierJour(), "16/09/2007");
    // Zero and negative numbers are ignored, so the 2 set above remains.
    S->SetNombreSemaines(0);
    S->SetNombreSemaines(-3);
    EXPECT_EQ(S->NombreSemaines(), 2);
    S->SetDernierJour("");
    EXPECT_EQ(S->DernierJour(), "16/09/2007");
    // The settings are read at each call: the same first day comes out in the new format without
    // being set again.
    FormatSettings().ShortDateFormat = "yyyy-mm-dd";
    FormatSettings().DateSeparator = '-';
    EXPECT_EQ(S->PremierJour(), "2007-09-03");
    S->SetPremierJour("2007-09-05");
    // Days of the week are counted from Sunday as 1, so Wednesday 5 September is 4.
    EXPECT_EQ(S->JourSemainePremierJour(), 4);
    // The number of weeks is kept and counted from the new first day: 14 days from Wednesday 5 end
    // on Tuesday 18.
    EXPECT_EQ(S->DernierJour(), "2007-09-18");
    // The old French form no longer matches the settings. The setter throws and the date stays as
    // it was, as the last check shows.
    EXPECT_THROW(S->SetPremierJour("05/09/2007"), EConvertError);
    EXPECT_THROW(S->SetDernierJour("la rentrée"), EConvertError);
    EXPECT_EQ(S->PremierJour(), "2007-09-05");
}

TEST_F(Selecteur, PeriodStartsMakeOneMarkerEachWithinTheWeeksShown)
{
    S->SetModeEdition(ME::mePeriode);
    // Week 60 is past the 52 weeks shown and is dropped, and week 1 adds no second marker to the
    // one it has by default: three remain.
    S->AffecterDebutsPeriodes(Semaines({5, 60, 20, 1}));
    std::vector<int32_t> semaines;
    for (const TPeriodeDomaine* m : S->Marqueurs())
        semaines.push_back(m->Semaine());
    EXPECT_EQ(semaines, (std::vector<int32_t>{1, 5, 20}));
    EXPECT_EQ(S->LibellesPeriodes().size(), 3u);
    // The first period starts at week 1 and cannot be moved, so its marker exists but takes no
    // room.
    EXPECT_TRUE(S->Marqueurs()[0]->isHidden());
    EXPECT_EQ(S->Marqueurs()[0]->width(), 0);
    S->SetNombreSemaines(10);
    // With 10 weeks shown, week 20 is now out of range. Weeks 1 to 4 make period 0, and week 5
    // onwards period 1.
    S->AffecterDebutsPeriodes(Semaines({5, 20}));
    EXPECT_EQ(S->Marqueurs().size(), 2u);
    EXPECT_EQ(S->IndicePeriode(4), 0);
    EXPECT_EQ(S->IndicePeriode(5), 1);
    EXPECT_EQ(S->IndicePeriode(9), 1);
}

TEST_F(Selecteur, BoundsOfTheValueDecideWhetherItCanBeEntered)
{
    struct Cas {
        int32_t valeur, mini, maxi;
        bool modifiable;
        int32_t valeurApres;
    };
    // -1 means none. As a value it is kept even under a minimum of 3; as a bound it leaves that
    // side open, so 5 under a maximum of 3 becomes 3, and 5 over a minimum of 6 becomes 6. When
    // the bounds are equal or crossed, as in 4..4 or 8..2, the value cannot be entered and ends at
    // the maximum.
    const Cas cas[] = {
        {5, 1, 52, true, 5}, {0, 3, 52, true, 3}, {60, 1, 52, true, 52}, {-1, 3, 10, true, -1},
        {5, 4, 4, false, 4}, {5, -1, 3, true, 3},  {5, 6, -1, true, 6},    {5, 8, 2, false, 2},
    };
    for (const Cas& c : cas) {
        TCustomDomaine s;
        // A new selector is bounded to 1..52. The bounds are widened first so that the values 60,
        // 0 and -1 are in place before the bounds under test arrive.
        s.SetValeurMaximale(100);
        s.SetValeurMinimale(-5);
        s.SetValeur(c.valeur);
        s.SetValeurMinimale(c.mini);
        s.SetValeurMaximale(c.maxi);
        EXPECT_EQ(s.ValeurModifiable(), c.modifiable) << c.mini << ".." << c.maxi;
        EXPECT_EQ(s.PanneauValeur()->isEnabled(), c.modifiable);
        EXPECT_EQ(s.Valeur(), c.valeurApres) << c.valeur << " in " << c.mini << ".." << c.maxi;
    }
}

// --- Editing the weeks ------------------------------------------------------------------------------------

TEST_F(Selecteur, PressesAndDragsEditTheWeeksByMode)
{
    struct Cas {
        const char* nom;
        ME mode;
        std::vector<int32_t> choisies;
        std::function<void(Selecteur&)> geste;
        const char* apres;
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // The week pressed decides what the whole gesture does. A press on 10, already chosen,
    // unchooses, so a drag on to 15 clears 10 to 13 and adds nothing. A Shift press repeats the
    // last action from its anchor: after unchoosing 5, Shift on 7 clears 5 to 7 and leaves 4, 8
    // and 9. In list mode a plain press first drops the active choices, but 40 is inert and stays.
    const Cas cas[] = {
        {"unchoosing a chosen week extends over the drag", ME::meDomaine, {10, 11, 12, 13},
         [](Selecteur& t) { t.Geste(10, {11, 12, 13, 14, 15}); }, "[]"},
        {"choosing an unchosen week", ME::meDomaine, {10}, [](Selecteur& t) { t.Geste(3, {4, 5}); }, "[3..5,10]"},
        {"Shift redoes the first action from its anchor", ME::meDomaine, {},
         [shift](Selecteur& t) { t.Geste(5); t.Geste(9, {}, shift); }, "[5..9]"},
        {"Shift after an unchoosing", ME::meDomaine, {4, 5, 6, 7, 8, 9},
         [shift](Selecteur& t) { t.Geste(5); t.Geste(7, {}, shift); }, "[4,8..9]"},
        {"inert weeks never change", ME::meDomaine, {40},
         [](Selecteur& t) { t.Geste(15, {16, 17, 18, 19}); }, "[15..16,18..19,40]"},
        {"a list's plain click replaces the choice", ME::meDomaineCommeListe, {10, 11, 40},
         [](Selecteur& t) { t.Geste(3, {4}); }, "[3..4,40]"},
        {"a list's Ctrl click adds", ME::meDomaineCommeListe, {10},
         [ctrl](Selecteur& t) { t.Geste(12, {}, ctrl); }, "[10,12]"},
        {"a list's Ctrl click on a chosen week removes", ME::meDomaineCommeListe, {10, 11, 12},
         [ctrl](Selecteur& t) { t.Geste(11, {}, ctrl); }, "[10,12]"},
        {"a list's Shift click extends from the anchor", ME::meDomaineCommeListe, {},
         [shift](Selecteur& t) { t.Geste(5); t.Geste(9, {}, shift); }, "[5..9]"},
        {"a list's Shift click then Ctrl click", ME::meDomaineCommeListe, {},
         [shift, ctrl](Selecteur& t) { t.Geste(5); t.Geste(8, {}, shift); t.Geste(12, {}, ctrl); }, "[5..8,12]"},
        {"one week follows the drag", ME::meUneSeuleSemaine, {2}, [](Selecteur& t) { t.Geste(3, {4, 5}); }, "[5]"},
        {"one week: a drag ending on an inert week", ME::meUneSeuleSemaine, {2},
         [](Selecteur& t) { t.Geste(15, {16, 17}); }, "[]"},
        {"one week: a press on an inert week", ME::meUneSeuleSemaine, {2}, [](Selecteur& t) { t.Geste(17); }, "[2]"},
        {"a press on an inert week", ME::meDomaine, {}, [](Selecteur& t) { t.Geste(17, {18, 19}); }, "[]"},
        {"periods: the grid is not edited", ME::mePeriode, {2}, [](Selecteur& t) { t.Geste(3, {4}); }, "[2]"},
        {"frequency: the grid is not edited", ME::meFrequence, {2}, [](Selecteur& t) { t.Geste(3, {4}); }, "[2]"},
    };
    for (const Cas& c : cas) {
        S->SetModeEdition(c.mode);
        // Weeks 17 and 40 are inert in each case. A drag passes over 17 without changing it, while
        // AffecterSemaines can still choose 40 beforehand.
        S->AffecterSemainesActives(D::Toutes() - Semaines({17, 40}));
        D d{};
        for (int32_t s : c.choisies)
            d.Inclure(s);
        S->AffecterSemaines(d);
        c.geste(*this);
        EXPECT_EQ(Texte(S->Semaines()), c.apres) << c.nom;
        // Whatever the mode and the week pressed, the release must leave no drag under way, or it
        // would spill into the next case.
        EXPECT_FALSE(S->Grille()->EnGlissement()) << c.nom;
    }
}

TEST_F(Selecteur, ADragBackRestoresTheWeeksAndEventsComeInOrder)
{
    S->AffecterSemaines(Semaines({10, 11, 12, 13}));
    Souris(S->Grille(), QEvent::MouseButtonPress, X(10));
    for (int32_t s : {11, 12, 13, 14, 15})
        Souris(S->Grille(), QEvent::MouseMove, X(s));
    EXPECT_EQ(Texte(S->Semaines()), "[]");
    // 148 is still within week 15, which spans 141 to 150, so no callback is expected.
    Souris(S->Grille(), QEvent::MouseMove, X(15) + 2); // the same cell: nothing
    for (int32_t s : {14, 13, 12})
        Souris(S->Grille(), QEvent::MouseMove, X(s));
    // Coming back to 12 shrinks the range to 10..12. Week 13 regains the choice it had before the
    // press; 14 and 15 had none and stay out.
    EXPECT_EQ(Texte(S->Semaines()), "[13]");
    Souris(S->Grille(), QEvent::MouseButtonRelease, X(12));
    EXPECT_EQ(Texte(S->Semaines()), "[13]");
    // The click and the start of the edit come before any cell, a cell is told only when it
    // changes, and the end comes once, at the release. The pressed week 10 is not reported as a
    // cell.
    const std::vector<std::string> attendu = {"clic",       "pre",        "cellule 11", "cellule 12",
                                              "cellule 13", "cellule 14", "cellule 15", "cellule 14",
                                              "cellule 13", "cellule 12", "post [13]"};
    EXPECT_EQ(Journal, attendu);
    // A press on an inert week: nothing at all.
    Journal.clear();
    S->AffecterSemainesActives(D::Toutes() - Semaines({20}));
    // The refused press starts no edit, so there is neither a click nor a start nor an end in the
    // log.
    Souris(S->Grille(), QEvent::MouseButtonPress, X(20));
    Souris(S->Grille(), QEvent::MouseMove, X(21));
    Souris(S->Grille(), QEvent::MouseButtonRelease, X(21));
    EXPECT_FALSE(S->Grille()->EnGlissement());
    EXPECT_EQ(Journal, std::vector<std::string>{"cellule 21"}); // hovering only
}

TEST_F(Selecteur, ThePointerIsKeptWithinTheGridOrThePressedCell)
{
    // Beyond the grid: the last week; with Shift (or without drag) the pressed cell only.
    Souris(S->Grille(), QEvent::MouseButtonPress, X(50));
    // Far to the right of the grid, which is 521 wide; the drag is held at week 52.
    Souris(S->Grille(), QEvent::MouseMove, 900);
    Souris(S->Grille(), QEvent::MouseButtonRelease, 900);
    EXPECT_EQ(Texte(S->Semaines()), "[50..52]");
    S->SetWithDrag(false);
    // Without drag the moves over 4 and 5 count for nothing, and 3 alone is added.
    Geste(3, {4, 5});
    EXPECT_EQ(Texte(S->Semaines()), "[3,50..52]");
    S->SetWithDrag(true);
    // Shift keeps the drag on the pressed cell, and with Ctrl held as well the press does not
    // extend from the earlier anchor: 6 is added, and 4 and 5 stay out.
    Souris(S->Grille(), QEvent::MouseButtonPress, X(6), Qt::ShiftModifier | Qt::ControlModifier);
    Souris(S->Grille(), QEvent::MouseMove, X(9), Qt::ShiftModifier | Qt::ControlModifier);
    Souris(S->Grille(), QEvent::MouseButtonRelease, X(9), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Texte(S->Semaines()), "[3,6,50..52]");
}

TEST_F(Selecteur, AGridNarrowerThanItsWeeksKeepsTheWeekUnderThePointerInRange)
{
    S->resize(40, 30); // grid 38 wide: cells of no width
    // 38 pixels cannot give 52 weeks one pixel each, so the whole division comes to 0. Finding a
    // week by dividing by this width must be avoided, and each x gives week 1.
    EXPECT_EQ(S->Grille()->LargeurCellule(), 0);
    for (int32_t x : {-5, 0, 1, 20, 500})
        EXPECT_EQ(S->Grille()->CelluleEnX(x), 1) << x;
    Geste(1, {2, 3});
    EXPECT_EQ(Texte(S->Semaines()), "[1]");
    // grab paints the widget into an image. Nothing is compared here: the point is that painting
    // with cells of no width comes to an end, with periods and months as well.
    S->Grille()->grab();
    S->SetModeEdition(ME::mePeriode);
    S->SetInfosMois(true);
    S->AffecterDebutsPeriodes(Semaines({3}));
    S->grab();
    S->resize(523, 30);
    // The usual rule once the cells are 10 wide: 11 gives 11 / 10 + 1 = 2, and 520 gives 53, held
    // at 52.
    for (int32_t x : {-5, 0, 11, 520, 900})
        EXPECT_EQ(S->Grille()->CelluleEnX(x), std::clamp(x < 0 ? 1 : x / 10 + 1, 1, 52)) << x;
}

// --- Periods ----------------------------------------------------------------------------------------------

// In period mode on a selector 523 × 60 whose period font is 6 pixels high: the band of markers is 8 high
// over the grid, at x 1 as the grid; a marker of week w is 8 wide from x 10(w - 1) - 4, its centre at 10(w - 1).
struct Periodes : Selecteur {
    Periodes()
    {
        QFont f = S->FontInfosPeriodes();
        // A size in pixels, so that the height of the band does not depend on the screen's
        // resolution.
        f.setPixelSize(6);
        S->SetFontInfosPeriodes(f);
        S->resize(523, 60);
        S->SetModeEdition(ME::mePeriode);
        S->AffecterDebutsPeriodes(Semaines({10, 20}));
        // The three requests log their question and then answer with Accorde, read at the time of
        // the call. A refusal therefore shows as a question with no event after it.
        S->SurRequeteCreationPeriode = [this](TCustomDomaine*, int32_t s) {
            Journal.push_back("creer? " + std::to_string(s));
            return Accorde;
        };
        S->SurRequeteModificationPeriode = [this](TCustomDomaine*, int32_t s) {
            Journal.push_back("deplacer? " + std::to_string(s));
            return Accorde;
        };
        S->SurRequeteSuppressionPeriode = [this](TCustomDomaine*, int32_t s) {
            Journal.push_back("supprimer? " + std::to_string(s));
            return Accorde;
        };
        S->SurCreationPeriode = [this](TCustomDomaine*, int32_t s) { Journal.push_back("creation " + std::to_string(s)); };
        S->SurSelectionPeriode = [this](TCustomDomaine*, int32_t s) { Journal.push_back("selection " + std::to_string(s)); };
        S->SurModificationPeriode = [this](TCustomDomaine*, int32_t a, int32_t b) {
            Journal.push_back("deplacement " + std::to_string(a) + " " + std::to_string(b));
        };
        S->SurSuppressionPeriode = [this](TCustomDomaine*, int32_t s, bool agrandir) {
            Journal.push_back("suppression " + std::to_string(s) + (agrandir ? " agrandir" : " seule"));
        };
        // Replaces the fixture's callback: in this mode the period starts matter, not the chosen
        // weeks.
        S->SurPostModificationDomaine = [this](QObject*) { Journal.push_back("post " + Texte(S->DebutsPeriodes())); };
        // Cells passed over would only fill the log of the marker tests.
        S->SurCelluleMouseMove = nullptr;
        Journal.clear();
    }
    // The owner's answer to the requests; tests set it before each gesture.
    bool Accorde = true;
    void Tirer(int32_t depuis, int32_t vers)
    {
        // Positions are those of the band itself, and y 3 falls inside its 8 pixels. A drag from
        // 90 takes the marker of week 10 by its centre.
        Souris(S->BandePeriodes(), QEvent::MouseButtonPress, depuis, {}, 3);
        Souris(S->BandePeriodes(), QEvent::MouseMove, vers, {}, 3);
        Souris(S->BandePeriodes(), QEvent::MouseButtonRelease, vers, {}, 3);
    }
};

TEST_F(Periodes, TheBandAndItsMarkersStandOverTheGrid)
{
    EXPECT_EQ(S->BandePeriodes()->geometry(), QRect(1, 1, 521, 8));
    EXPECT_EQ(S->Grille()->geometry(), QRect(1, 9, 521, 48));
    // Three for two starts: the hidden one of week 1 comes first, so the starts 10 and 20 are at
    // indices 1 and 2.
    ASSERT_EQ(S->Marqueurs().size(), 3u);
    EXPECT_EQ(S->Marqueurs()[1]->geometry(), QRect(86, 0, 8, 8));
    EXPECT_EQ(S->Marqueurs()[2]->geometry(), QRect(186, 0, 8, 8));
    // Labels run between the markers, the last one to the end of the weeks.
    EXPECT_EQ(S->LibellesPeriodes()[1]->geometry(), QRect(94, 0, 92, 8));
    // From the right of the last marker, 186 + 8 = 194, to the end of the grid at 521: 327 pixels.
    EXPECT_EQ(S->LibellesPeriodes()[2]->geometry(), QRect(194, 0, 327, 8));
    S->AffecterDebutsPeriodes({});
    // With no marker shown there is nothing to name, and the one label left takes no room.
    EXPECT_EQ(S->LibellesPeriodes()[0]->geometry().size(), QSize(0, 0));
}

TEST_F(Periodes, DoubleClicksOnTheGridCreateAndDeleteStarts)
{
    struct Cas {
        const char* nom;
        int32_t semaine;
        bool accorde, suppression;
        const char* debuts;
        std::vector<std::string> journal;
    };
    // A request refused still ends the edit, and so does a double-click on a start while deletion
    // is off: the closing event comes alone. Week 1 is the fixed start of the first period, and a
    // double-click there does nothing at all.
    const Cas cas[] = {
        {"creation granted", 5, true, false, "[5,10,20]", {"creer? 5", "creation 5", "post [5,10,20]"}},
        {"creation refused", 5, false, false, "[10,20]", {"creer? 5", "post [10,20]"}},
        {"a start without deletion", 10, true, false, "[10,20]", {"post [10,20]"}},
        {"a start deleted", 10, true, true, "[20]", {"supprimer? 10", "suppression 10 agrandir", "post [20]"}},
        {"deletion refused", 10, false, true, "[10,20]", {"supprimer? 10", "post [10,20]"}},
        {"week 1", 1, true, true, "[10,20]", {}},
    };
    for (const Cas& c : cas) {
        S->AffecterDebutsPeriodes(Semaines({10, 20}));
        Accorde = c.accorde;
        S->SetAvecSuppressionPeriodeSurDblClick(c.suppression);
        Journal.clear();
        // Sent without the press and release that come with a real double-click, so the log holds
        // only what the double-click itself causes.
        Souris(S->Grille(), QEvent::MouseButtonDblClick, X(c.semaine));
        EXPECT_EQ(Texte(S->DebutsPeriodes()), c.debuts) << c.nom;
        EXPECT_EQ(Journal, c.journal) << c.nom;
    }
    // A release on the grid selects the week's period.
    Journal.clear();
    Souris(S->Grille(), QEvent::MouseButtonPress, X(12));
    Souris(S->Grille(), QEvent::MouseButtonRelease, X(12));
    // The callback receives the week under the pointer, 12, not the start of its period, 10.
    EXPECT_EQ(Journal, std::vector<std::string>{"selection 12"});
}

TEST_F(Periodes, ADroppedMarkerMovesDeletesOrSelectsItsPeriod)
{
    struct Cas {
        const char* nom;
        int32_t depuis, vers;
        bool accorde;
        const char* debuts;
        std::vector<std::string> journal;
    };
    // Dropped on another marker, the period is deleted. The flag tells which way: false when
    // dropped on the marker before it, true on the one after it or past the last week. Otherwise
    // the position gives the new week: the boundary of week 15 is at 140 and that of 16 at 150,
    // and 145 gives 15 while 148 gives 16. A drop at 92 is still week 10, so the period is
    // selected and not moved.
    const Cas cas[] = {
        {"onto the previous marker's week", 90, 0, true, "[20]",
         {"supprimer? 10", "suppression 10 seule", "post [20]"}},
        {"onto the next marker's week", 90, 191, true, "[20]",
         {"supprimer? 10", "suppression 10 agrandir", "post [20]"}},
        {"past the last week", 190, 600, true, "[10]", {"supprimer? 20", "suppression 20 agrandir", "post [10]"}},
        {"deletion refused", 90, 191, false, "[10,20]", {"supprimer? 10", "post [10,20]"}},
        {"moved", 90, 145, true, "[15,20]", {"deplacer? 10", "deplacement 10 15", "post [15,20]"}},
        {"right of a cell's left edge: the next week", 90, 148, true, "[16,20]",
         {"deplacer? 10", "deplacement 10 16", "post [16,20]"}},
        {"move refused", 90, 145, false, "[10,20]", {"deplacer? 10", "post [10,20]"}},
        {"the same week", 90, 92, true, "[10,20]", {"selection 10", "post [10,20]"}},
        {"the hidden first marker", 1, 50, true, "[10,20]", {}},
    };
    for (const Cas& c : cas) {
        // Passing through another set makes the next call a real change even when the case before
        // left the starts at 10 and 20.
        S->AffecterDebutsPeriodes(Semaines({20}));
        S->AffecterDebutsPeriodes(Semaines({10, 20}));
        // Taken after the starts are set, since the test then checks that a move keeps this very
        // object.
        const TPeriodeDomaine* marqueur = S->Marqueurs()[1];
        Accorde = c.accorde;
        Journal.clear();
        Tirer(c.depuis, c.vers);
        EXPECT_EQ(Texte(S->DebutsPeriodes()), c.debuts) << c.nom;
        EXPECT_EQ(Journal, c.journal) << c.nom;
        if (std::string(c.nom) == "moved") {
            // The markers are kept, the moved one on its new week.
            ASSERT_EQ(S->Marqueurs().size(), 3u);
            EXPECT_EQ(S->Marqueurs()[1], marqueur);
            EXPECT_EQ(marqueur->Semaine(), 15);
            // Week 15 starts at 140, and the marker begins 4 pixels before it.
            EXPECT_EQ(marqueur->x(), 136);
        }
        if (std::string(c.nom) == "move refused") {
            // A refused move must bring the dragged marker back to its place, not leave it where
            // it was dropped.
            EXPECT_EQ(S->Marqueurs()[1]->x(), 86);
        }
    }
}

TEST_F(Periodes, DoubleClicksOnTheBandCreateAtTheNearestBoundaryOrDeleteAMarker)
{
    S->SetAvecSuppressionPeriodeSurDblClick(true);
    Souris(S->BandePeriodes(), QEvent::MouseButtonDblClick, 43, {}, 3); // left half of week 5
    Souris(S->BandePeriodes(), QEvent::MouseButtonDblClick, 58, {}, 3); // right half of week 6: 7
    Souris(S->BandePeriodes(), QEvent::MouseButtonDblClick, 4, {}, 3);  // week 1: nothing
    EXPECT_EQ(Texte(S->DebutsPeriodes()), "[5,7,10,20]");
    Souris(S->BandePeriodes(), QEvent::MouseButtonDblClick, 191, {}, 3); // on the marker of week 20
    EXPECT_EQ(Texte(S->DebutsPeriodes()), "[5,7,10]");
    // Unlike a deletion by a double-click on the grid, one made on a marker is not followed by the
    // closing event.
    const std::vector<std::string> attendu = {"creer? 5", "creation 5", "post [5,10,20]", "creer? 7", "creation 7",
                                              "post [5,7,10,20]", "supprimer? 20", "suppression 20 agrandir"};
    EXPECT_EQ(Journal, attendu);
}

TEST_F(Selecteur, InFrequencyModeADoubleClickGivesTheWeek)
{
    S->SetModeEdition(ME::meFrequence);
    std::vector<int32_t> semaines;
    // In this mode the owner is given the week and decides what to do: the selector itself changes
    // nothing.
    S->OnDblClick = [&](TCustomDomaine*, int32_t s) { semaines.push_back(s); };
    Souris(S->Grille(), QEvent::MouseButtonDblClick, X(8));
    Souris(S->Grille(), QEvent::MouseButtonDblClick, X(52));
    EXPECT_EQ(semaines, (std::vector<int32_t>{8, 52}));
    EXPECT_TRUE(S->Semaines().EstVide());
}

// --- Value panel and caption ------------------------------------------------------------------------------

TEST_F(Selecteur, TheValueIsEnteredInItsPanelWithinItsBounds)
{
    struct Cas {
        const char* nom;
        int32_t valeur, mini;
        const char* frappe; // nullptr: left as it opens
        int32_t apres;
        std::vector<std::string> journal;
    };
    // No value, -1, opens as "999"; confirmed untouched, it stays none without complaint. The same
    // 999 typed over 5 is out of range. A refused entry keeps the old value, and its warning comes
    // between the start and the end of the edit, which ends all the same.
    const Cas cas[] = {
        {"\"999\" left on none", -1, 1, nullptr, -1, {"clic", "pre", "post"}},
        {"a value within", 5, 1, "12", 12, {"clic", "pre", "post"}},
        {"above the maximum", 5, 1, "60", 5, {"clic", "pre", "hors", "post"}},
        {"below the minimum", 5, 3, "2", 5, {"clic", "pre", "hors", "post"}},
        {"negative under a minimum", 5, 1, "-3", 5, {"clic", "pre", "hors", "post"}},
        {"negative without minimum", 5, -1, "-3", -3, {"clic", "pre", "post"}},
        {"\"999\" typed on a value", 5, -1, "999", 5, {"clic", "pre", "hors", "post"}},
    };
    S->SetEditionValeur(true);
    // The chosen weeks are of no interest here, so the log keeps the bare word.
    S->SurPostModificationDomaine = [this](QObject*) { Journal.push_back("post"); };
    S->SurSaisieValeurHorsInterval = [this](QObject*) { Journal.push_back("hors"); };
    for (const Cas& c : cas) {
        // The maximum stays at its default of 52, which is what makes 60 too large.
        S->SetValeurMinimale(c.mini);
        S->SetValeur(c.valeur);
        Journal.clear();
        std::string ouvert;
        bool masque = false;
        // Must be set before the press below: it fires inside the event loop that the open entry
        // keeps running. What it sees goes out by reference and is checked after the entry has
        // closed.
        QTimer::singleShot(0, [&] {
            TChampsSaisieNumerique* champ = ChampNombreOuvert();
            ASSERT_NE(champ, nullptr);
            ouvert = champ->text().toStdString();
            // Three digits, a sign, no separator.
            masque = champ->Accepte(QStringLiteral("-999")) && !champ->Accepte(QStringLiteral("1000")) &&
                     !champ->Accepte(QStringLiteral("1,5"));
            if (c.frappe != nullptr) {
                // The entry opens with the old value in it; selecting it all lets the typing
                // replace it.
                champ->selectAll();
                QTest::keyClicks(champ, QString::fromUtf8(c.frappe));
            }
            // Ends the entry; without it the press that opened it would not return.
            QTest::keyClick(champ, Qt::Key_Return);
        });
        Souris(S->PanneauValeur(), QEvent::MouseButtonPress, 10);
        Souris(S->PanneauValeur(), QEvent::MouseButtonRelease, 10);
        EXPECT_EQ(ouvert, c.valeur < 0 ? "999" : std::to_string(c.valeur)) << c.nom;
        EXPECT_TRUE(masque) << c.nom;
        EXPECT_EQ(S->Valeur(), c.apres) << c.nom;
        EXPECT_EQ(Journal, c.journal) << c.nom;
    }
    // A panel that cannot change opens nothing.
    S->SetValeurMinimale(4);
    // Equal bounds leave nothing to enter. No typing is scheduled, since no field is to open, and
    // not even the click is reported.
    S->SetValeurMaximale(4);
    Journal.clear();
    Souris(S->PanneauValeur(), QEvent::MouseButtonPress, 10);
    Souris(S->PanneauValeur(), QEvent::MouseButtonRelease, 10);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(Selecteur, TheCaptionIsEditedInPlace)
{
    S->SetLibelle("  Absences ");
    S->SetLibelleEditable(true);
    S->SurModificationLibelle = [this](QObject*) { Journal.push_back("libelle " + S->Libelle()); };
    QApplication::processEvents();
    const QRect zone = S->ZoneLibelle();
    ASSERT_FALSE(zone.isEmpty());
    // The text starts after a square as wide as the panel is high, then 6 pixels.
    EXPECT_EQ(zone.left(), S->PanneauLibelle()->height() + 6);
    auto editer = [&](const char* ouvert, const char* frappe) {
        // The two strings are copied into the lambda because it runs later, from the event loop,
        // and not during this call.
        QTimer::singleShot(0, [&, ouvert, frappe] {
            QLineEdit* champ = ChampTexteOuvert();
            ASSERT_NE(champ, nullptr);
            EXPECT_EQ(champ->maxLength(), 15);
            EXPECT_EQ(champ->text().toStdString(), ouvert);
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromUtf8(frappe));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        Souris(S->PanneauLibelle(), QEvent::MouseButtonPress, zone.center().x(), {}, zone.center().y());
    };
    editer("Absences", "  Absences ");
    // The field stops at 15 characters, which is just "Cantine du midi".
    editer("Absences", "Cantine du midi et du soir");
    editer("Cantine du midi", "Cantine du midi");
    EXPECT_EQ(S->Libelle(), "Cantine du midi");
    // Three clicks but two changes: typing the very caption already shown reports none.
    EXPECT_EQ(Journal,
              (std::vector<std::string>{"clic", "libelle Absences", "clic", "libelle Cantine du midi", "clic"}));
    // Outside the zone: a click only.
    Journal.clear();
    // This point lies in the square to the left of the text.
    Souris(S->PanneauLibelle(), QEvent::MouseButtonPress, 2, {}, 2);
    EXPECT_EQ(Journal, std::vector<std::string>{"clic"});
    EXPECT_EQ(ChampTexteOuvert(), nullptr);
}

// --- Info ghost -------------------------------------------------------------------------------------------

TEST_F(Selecteur, TheInfoGhostShowsAfterItsDelayWhileTheApplicationIsActive)
{
    // Gives the ghost one screen much larger than the real one, so that no screen edge changes the
    // position checked below.
    const GardeEcransFantome ecrans({{}, [] { return QRect(-5000, -5000, 20000, 20000); }});
    bool actif = false;
    // Reads the local variable at each call, so the test can switch the application on and off as
    // it goes.
    FantomeDomaine::ApplicationActive = [&] { return actif; };
    S->SetCellHint(true);
    S->SurAccederInfoFantome = [](TCustomDomaine*, int32_t c) { return "Semaine " + std::to_string(c); };
    // Inactive: hovering starts nothing.
    Survol(X(4));
    EXPECT_EQ(FantomeDomaine::Fenetre(), nullptr);
    actif = true;
    // The first hover prepares the window and arms the timer, but shows nothing yet.
    Survol(X(5));
    ASSERT_NE(FantomeDomaine::Fenetre(), nullptr);
    EXPECT_EQ(FantomeDomaine::Texte(), "Semaine 5");
    EXPECT_TRUE(FantomeDomaine::MinuterieArmee());
    EXPECT_EQ(FantomeDomaine::IntervalleMinuterie, 400);
    EXPECT_FALSE(FantomeDomaine::Visible());
    // The shared ghost in its selector look, raised by three quarters of its height beside the cell.
    ASSERT_EQ(FantomeDomaine::Fenetre(), Fantome());
    EXPECT_EQ(Fantome()->Couleur(), clYellow);
    EXPECT_FALSE(Fantome()->Bulle || Fantome()->SousLeCurseur || Fantome()->Clair || Fantome()->AvecPointe);
    const int32_t h = S->Grille()->height();
    EXPECT_EQ(Fantome()->height(), h);
    // Week 5 starts at x 1 + 4 × 10 = 41. The ghost is 3 pixels to its right, and with a height of
    // 28 it is raised by 21.
    const QPoint coin = S->Grille()->mapToGlobal(QPoint(41, 0));
    EXPECT_EQ(Fantome()->pos(), QPoint(coin.x() + 3, coin.y() - h * 3 / 4));
    // The timer waits while the application is not active.
    actif = false;
    // Called directly instead of waiting for the 400 milliseconds.
    FantomeDomaine::TopMinuterie();
    EXPECT_FALSE(FantomeDomaine::Visible());
    EXPECT_TRUE(FantomeDomaine::MinuterieArmee());
    actif = true;
    FantomeDomaine::TopMinuterie();
    EXPECT_TRUE(FantomeDomaine::Visible());
    EXPECT_EQ(FantomeDomaine::Domaine(), S.get());
    Survol(X(6));
    // Once the ghost is there, the text follows the pointer at once, with no new delay.
    EXPECT_EQ(FantomeDomaine::Texte(), "Semaine 6");
    // Leaving hides it.
    Survol(600);
    EXPECT_FALSE(FantomeDomaine::Visible());
    EXPECT_EQ(FantomeDomaine::Fenetre(), nullptr);
    // Week 4, hovered while the application was inactive, was not reported either.
    EXPECT_EQ(Journal, (std::vector<std::string>{"cellule 5", "cellule 6", "cellule -1"}));
    // So do a release and disabling.
    Survol(X(7));
    FantomeDomaine::TopMinuterie();
    EXPECT_TRUE(FantomeDomaine::Visible());
    Souris(S->Grille(), QEvent::MouseButtonRelease, X(7));
    EXPECT_EQ(FantomeDomaine::Fenetre(), nullptr);
    Survol(X(8));
    FantomeDomaine::TopMinuterie();
    EXPECT_TRUE(FantomeDomaine::Visible());
    S->setEnabled(false);
    EXPECT_EQ(FantomeDomaine::Fenetre(), nullptr);
}

TEST_F(Selecteur, AnEntryOpenWhenTheGhostIsDueIsEndedInstead)
{
    S->SetCellHint(true);
    S->SurAccederInfoFantome = [](TCustomDomaine*, int32_t) { return std::string("info"); };
    S->SetEditionValeur(true);
    // The timer must be armed before the entry opens, so that its tick falls while the field is on
    // screen.
    Survol(X(5));
    bool finie = false;
    QTimer::singleShot(0, [&] {
        FantomeDomaine::TopMinuterie();
        // The entry counts as ended when its field is gone or when its end has been asked for. The
        // flag stays false if this function never runs, so the check after the press also covers
        // that.
        finie = ChampNombreOuvert() == nullptr || FinsSaisie() != 0;
        // Whatever happened, the entry must end.
        if (ChampNombreOuvert() != nullptr && FinsSaisie() == 0)
            QTest::keyClick(ChampNombreOuvert(), Qt::Key_Escape);
    });
    Souris(S->PanneauValeur(), QEvent::MouseButtonPress, 10);
    Souris(S->PanneauValeur(), QEvent::MouseButtonRelease, 10);
    EXPECT_TRUE(finie);
    EXPECT_FALSE(FantomeDomaine::Visible());
}

TEST_F(Selecteur, DuringADragTheGhostFollowsTheCell)
{
    S->SetCellHint(true);
    S->SurAccederInfoFantome = [](TCustomDomaine*, int32_t c) { return std::to_string(c); };
    // A drag holds the button down, unlike the hovering of the other ghost tests, and the text
    // must still change with the cell.
    Souris(S->Grille(), QEvent::MouseButtonPress, X(3));
    Souris(S->Grille(), QEvent::MouseMove, X(4));
    EXPECT_EQ(FantomeDomaine::Texte(), "4");
    Souris(S->Grille(), QEvent::MouseMove, X(5));
    EXPECT_EQ(FantomeDomaine::Texte(), "5");
    // The owner may switch the ghost off when the edit ends; the selector keeps what it had.
    S->SurPostModificationDomaine = [this](QObject*) { S->SetCellHint(false); };
    Souris(S->Grille(), QEvent::MouseButtonRelease, X(5));
    EXPECT_TRUE(S->CellHint());
    EXPECT_EQ(FantomeDomaine::Fenetre(), nullptr);
}

// --- Layout -----------------------------------------------------------------------------------------------

TEST_F(Selecteur, ThePartsStandWhereTheFlagsPutThem)
{
    struct Cas {
        const char* nom;
        std::function<void(TCustomDomaine&)> reglage;
        QRect grille, libelle, valeur, mois, periodes, semaines; // empty: hidden
    };
    // A default QRect is null, which the check below takes to mean hidden.
    const QRect cache;
    // Sized in pixels, since the expected heights follow from the font.
    auto police = [](int pixels) {
        QFont f;
        f.setPixelSize(pixels);
        return f;
    };
    // Across, the parts fill 523 pixels. Alone, the grid starts at 1; a value panel of 30 pushes
    // it to 31. A caption without a left position gives the grid an eighth of the width, 523 / 8 =
    // 65. With a left position of 100 and a value panel, the caption has 1 to 68, the panel 69 to
    // 98 and the grid starts at 100. If 20 is asked for, the grid still starts at 32, and the
    // caption is left with no width.
    const Cas cas[] = {
        {"nothing but the grid", [](TCustomDomaine&) {}, {1, 1, 521, 58}, cache, cache, cache, cache, cache},
        {"value without caption", [](TCustomDomaine& s) { s.SetEditionValeur(true); },
         {31, 1, 492, 58}, cache, {1, 1, 30, 58}, cache, cache, cache},
        {"caption at its left", [](TCustomDomaine& s) { s.SetLibelle("Abs"); s.SetLeftDomaine(100); },
         {100, 1, 423, 58}, {1, 1, 99, 58}, cache, cache, cache, cache},
        {"caption at an eighth", [](TCustomDomaine& s) { s.SetLibelle("Abs"); },
         {65, 1, 458, 58}, {1, 1, 64, 58}, cache, cache, cache, cache},
        {"caption and value, the grid at least at 32",
         [](TCustomDomaine& s) { s.SetLibelle("Abs"); s.SetLeftDomaine(20); s.SetEditionValeur(true); },
         {32, 1, 491, 58}, {1, 1, 0, 58}, {1, 1, 30, 58}, cache, cache, cache},
        {"caption and value", [](TCustomDomaine& s) { s.SetLibelle("Abs"); s.SetLeftDomaine(100); s.SetEditionValeur(true); },
         {100, 1, 423, 58}, {1, 1, 68, 58}, {69, 1, 30, 58}, cache, cache, cache},
        {"month separators", [](TCustomDomaine& s) { s.SetSeparateursMois(true); },
         {1, 1, 521, 48}, cache, cache, {1, 49, 521, 10}, cache, cache},
        {"month names", [&](TCustomDomaine& s) { s.SetFontInfosMois(police(10)); s.SetInfosMois(true); },
         {1, 1, 521, 46}, cache, cache, {1, 45, 521, 12}, cache, cache},
        {"months edited", [&](TCustomDomaine& s) { s.SetFontInfosMois(police(10)); s.SetModeEdition(ME::meMois); },
         {1, 1, 521, 41}, cache, cache, {1, 40, 521, 17}, cache, cache},
        {"period band", [&](TCustomDomaine& s) { s.SetFontInfosPeriodes(police(6)); s.SetModeEdition(ME::mePeriode); },
         {1, 9, 521, 48}, cache, cache, cache, {1, 1, 521, 8}, cache},
        {"no period band", [&](TCustomDomaine& s) { s.SetInfosPeriodes(false); s.SetModeEdition(ME::mePeriode); },
         {1, 1, 521, 58}, cache, cache, cache, cache, cache},
        {"frequency: band and week strip",
         [&](TCustomDomaine& s) { s.SetFontInfosPeriodes(police(6)); s.SetModeEdition(ME::meFrequence); },
         {1, 23, 521, 33}, cache, cache, cache, {1, 1, 521, 8}, {1, 9, 521, 20}},
        {"frequency: week strip alone",
         [&](TCustomDomaine& s) { s.SetInfosPeriodes(false); s.SetModeEdition(ME::meFrequence); },
         {1, 15, 521, 43}, cache, cache, cache, cache, {1, 1, 521, 20}},
        {"the week strip only in frequency mode",
         [&](TCustomDomaine& s) { s.SetInfosPeriodes(false); s.SetModeEdition(ME::mePeriode); },
         {1, 1, 521, 58}, cache, cache, cache, cache, cache},
    };
    for (const Cas& c : cas) {
        // A new selector for each case, so that settings do not add up from one to the next.
        TCustomDomaine s;
        s.resize(523, 60);
        c.reglage(s);
        s.show(); // a hidden widget hears of its size when shown
        auto verifier = [&](const char* partie, QWidget* w, const QRect& attendu) {
            // isNull and not isEmpty: the caption of width 0 and height 58 is empty but not null,
            // and must be checked as a part that is shown.
            if (attendu.isNull())
                EXPECT_TRUE(w->isHidden()) << c.nom << ": " << partie;
            else {
                EXPECT_FALSE(w->isHidden()) << c.nom << ": " << partie;
                EXPECT_EQ(w->geometry(), attendu) << c.nom << ": " << partie;
            }
        };
        verifier("grid", s.Grille(), c.grille);
        verifier("caption", s.PanneauLibelle(), c.libelle);
        verifier("value", s.PanneauValeur(), c.valeur);
        // The month band may cover the foot of the grid. With names, the grid runs down to y 46
        // and the band starts at 45; with separators alone they only touch, at 49.
        verifier("months", s.BandeMois(), c.mois);
        verifier("periods", s.BandePeriodes(), c.periodes);
        // The week strip is 20 high, but the grid starts 14 below its top, at 15 alone or at 23
        // under the period band, so the two overlap by 6.
        verifier("weeks", s.BandeSemaines(), c.semaines);
    }
    TCustomDomaine s;
    EXPECT_EQ(s.HauteurBandeMois(), 0);
    s.SetFontInfosMois(police(10));
    s.SetInfosMois(true);
    EXPECT_EQ(s.HauteurBandeMois(), 14);
    s.SetEditionDomaine(false);
    EXPECT_TRUE(s.Grille()->isHidden());
}

// --- Painting ---------------------------------------------------------------------------------------------

QColor Pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

QColor Couleur(TColor c)
{
    return QCouleur(c);
}

// The pixels of a week's cell inside its outline and relief.
QImage Interieur(const QImage& grille, int32_t semaine, int32_t largeur)
{
    // For week 4 in cells of 10 this takes x 33 to 38, leaving 2 pixels on each side for the
    // outline and the relief.
    return grille.copy(1 + (semaine - 1) * largeur + 2, 2, largeur - 4, grille.height() - 4);
}

// An image without pixels counts as uniform, so the area given must not be empty for the answer to
// mean anything.
bool Uni(const QImage& image, const QColor& couleur)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != couleur)
                return false;
    return true;
}

TEST_F(Selecteur, PeriodsTakeThePaletteInTurn)
{
    // No relief and no text, so that the inside of a cell holds the colour of its period alone.
    S->SetOptions(0);
    S->SetInfosPeriodes(false);
    S->SetModeEdition(ME::mePeriode);
    // Eleven periods, one for each week from 1 to 10 and a last one from 11 to the end. The
    // palette has ten colours: the eleventh period is purple again like the first, and so is week
    // 30, which belongs to it.
    S->AffecterDebutsPeriodes(D::DeA(2, 11));
    const QImage g = S->Grille()->grab().toImage();
    struct Cas {
        int32_t semaine;
        TColor couleur;
    };
    for (const Cas& c : {Cas{1, clPurple}, Cas{2, clOlive}, Cas{8, clSilver}, Cas{9, clRed}, Cas{10, clGreen}, Cas{11, clPurple},
                         Cas{30, clPurple}})
        EXPECT_TRUE(Uni(Interieur(g, c.semaine, 10), Couleur(c.couleur))) << c.semaine;
    // The owner's colours win; in frequency mode, holidays are red.
    S->SurAccederCouleurPeriode = [](TCustomDomaine*, int32_t s) { return s < 20 ? clTeal : clLime; };
    // Weeks 19 and 20 are in the same period but come out in two colours: the owner is asked by
    // week, not by period.
    EXPECT_TRUE(Uni(Interieur(S->Grille()->grab().toImage(), 19, 10), Couleur(clTeal)));
    EXPECT_TRUE(Uni(Interieur(S->Grille()->grab().toImage(), 20, 10), Couleur(clLime)));
    // The owner's colours would otherwise hide the mode's own.
    S->SurAccederCouleurPeriode = nullptr;
    S->SetInfosSemaines(false);
    S->SetModeEdition(ME::meFrequence);
    S->AffecterSemainesFeriees(Semaines({4}));
    const QImage f = S->Grille()->grab().toImage();
    EXPECT_TRUE(Uni(Interieur(f, 3, 10), Couleur(clGreen)));
    // x 43 and 53 are in weeks 5 and 6, after the holiday of week 4; week 3, before it, is still
    // green.
    EXPECT_EQ(Pixel(f, 1 + 4 * 10 + 2, 2), Couleur(clRed));
    EXPECT_EQ(Pixel(f, 1 + 5 * 10 + 2, 2), Couleur(clRed)); // the colour is kept from week to week
}

// The cell of week `semaine` as a selector 20 weeks long draws it (cells of 26 pixels).
QImage Cellule(const std::function<void(TCustomDomaine&)>& reglage, int32_t semaine)
{
    TCustomDomaine s;
    s.resize(523, 30);
    // 521 pixels over 20 weeks give cells of 26, wide enough for two digits.
    s.SetNombreSemaines(20);
    reglage(s);
    const QImage g = s.Grille()->grab().toImage();
    return g.copy(1 + (semaine - 1) * 26, 0, 26, g.height());
}

TEST_F(Selecteur, WeekNumbersAreCutToOneDigitButTheOwnersTextsAreNot)
{
    const QImage deux = Cellule([](TCustomDomaine& s) {
        s.SetOptions(Ocd_Rect3d | Ocd_Textes);
        // Each character of the text belongs to the week at its place, so the 2 is the text of
        // week 12.
        s.SetTexteDomaine("...........2");
    }, 12);
    const QImage douze = Cellule([](TCustomDomaine& s) { s.SetOptions(Ocd_Rect3d | Ocd_Nombres); }, 12);
    const QImage vide = Cellule([](TCustomDomaine& s) { s.SetOptions(Ocd_Rect3d); }, 12);
    // Without these two checks the equalities below would also hold if nothing were written at
    // all.
    EXPECT_NE(deux, vide);
    EXPECT_NE(douze, deux);
    // 12 cut to its last digit must give the same picture as a plain 2.
    EXPECT_EQ(Cellule([](TCustomDomaine& s) {
        s.SetOptions(Ocd_Rect3d | Ocd_Nombres);
        s.SetSur1Chiffre(true);
    }, 12), deux);
    EXPECT_EQ(Cellule([](TCustomDomaine& s) {
        s.SetOptions(Ocd_Rect3d | Ocd_Nombres);
        s.SetSur1Chiffre(true);
        s.SurAccederValeurCellule = [](TCustomDomaine*, int32_t c) { return std::to_string(c); };
    }, 12), douze);
    // Calendar numbers: 3 September 2007 + 11 weeks is in ISO week 47.
    S->SetSemainesCalendaires(true);
    // 3 September 2007 is in ISO week 36, and 36 + 11 is 47.
    EXPECT_EQ(S->LibelleDeLaSemaine(12), "47");
}

TEST_F(Selecteur, HolidaysWriteABoldFInAFontThatSuitsTheCell)
{
    // The two widths on either side of the change of font: up to 8 a smaller Arial, above it Arial
    // Black in a slightly larger area.
    for (const int32_t largeur : {8, 9}) {
        TCustomDomaine s;
        // The selector's 2 pixels of border, the grid's first pixel, then 52 cells.
        s.resize(2 + 1 + 52 * largeur, 30);
        s.AffecterSemainesFeriees(Semaines({3}));
        const QImage g = s.Grille()->grab().toImage();
        EXPECT_EQ(s.Grille()->LargeurCellule(), largeur);
        // What the letter should look like, written alone on the cell's colour.
        const TColor fond = CouleurRGB(static_cast<uint8_t>(QCouleur(clBtnFace).red()),
                                       static_cast<uint8_t>(QCouleur(clBtnFace).green()),
                                       static_cast<uint8_t>(QCouleur(clBtnFace).blue()));
        // Drawn in a bold face named outright: the family itself where the system has it, else the
        // Liberation family of its metrics (the program's substitute), never a system fallback.
        auto dessin = [&](bool gras) {
            // Same size and format as the grab: QImage finds images of different formats unequal.
            QImage image(g.size(), g.format());
            image.fill(QCouleur(fond));
            QPainter p(&image);
            const QString nommee = largeur > 8 ? QStringLiteral("Arial Black") : QStringLiteral("Arial");
            QFont f(QFontDatabase::hasFamily(nommee) ? nommee : QStringLiteral("Liberation Sans"));
            f.setPointSizeF(largeur > 8 ? s.FontNombres().pointSizeF() : s.FontNombres().pointSizeF() - 1);
            // The cell of week 3, the holiday set above.
            QRect zone(1 + 2 * largeur, 0, largeur, g.height());
            if (largeur > 8)
                zone.adjust(-1, -1, 1, 1);
            f.setBold(gras);
            p.setFont(f);
            p.setPen(QCouleur(CouleurSurFond(clRed, fond)));
            DessinerTexte(p, zone, QStringLiteral("F"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            return image;
        };
        const QRect interieur(1 + 2 * largeur + 2, 2, largeur - 4, g.height() - 4);
        EXPECT_EQ(g.copy(interieur), dessin(true).copy(interieur)) << largeur;
        // The same letter in normal weight must differ, or the check above would not prove that it
        // is bold.
        EXPECT_NE(g.copy(interieur), dessin(false).copy(interieur)) << largeur;
        EXPECT_FALSE(Uni(g.copy(interieur), QCouleur(fond))) << largeur;
    }
}

TEST_F(Selecteur, ACaptionCutForLackOfRoomEndsWithAnEllipsis)
{
    // The caption panel as wide as its square, the room before the text and "Période de l'a…".
    const QString coupe = QStringLiteral("Période de l'a…");
    // The width of the caption panel cannot be set directly. The grid's left edge is put at 200,
    // the panel measured, and the edge moved by what is missing; a pixel there is a pixel of
    // panel, so one correction is enough.
    auto poser = [](TCustomDomaine& s, const std::string& libelle, int32_t largeurTexte) {
        s.SetLibelle(libelle);
        s.SetLeftDomaine(200);
        const int32_t voulue = s.PanneauLibelle()->height() + 6 + largeurTexte;
        s.SetLeftDomaine(200 + voulue - s.PanneauLibelle()->width());
        ASSERT_EQ(s.PanneauLibelle()->width(), voulue);
    };
    // One pixel more than the cut text needs, and less than the whole caption does.
    const int32_t largeur = QFontMetrics(S->FontLibelle()).horizontalAdvance(coupe) + 1;
    poser(*S, "Période de l'année", largeur);
    // The reference is a second selector whose caption is already the cut text, at the same width:
    // if the first one cuts at the right place, the two panels are the same picture.
    TCustomDomaine attendu;
    attendu.resize(S->size());
    attendu.SetPremierJour("03/09/2007");
    poser(attendu, coupe.toStdString(), largeur);
    attendu.show();
    const QImage vu = vok::test::Capturer(*S->PanneauLibelle(), QStringLiteral("selecteur-libelle-coupe"));
    // The grab is brought to RGB32 because images must have the same format to be equal.
    EXPECT_EQ(vu, attendu.PanneauLibelle()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Selecteur, HatchedWeeksAndDisabledSelectors)
{
    S->SetCouleurInerte(CouleurHexa(0x40C0FF));
    S->SetCouleurSelection(CouleurHexa(0x204080));
    S->AffecterSemaines(Semaines({6}));
    S->AffecterSemainesHachurees(Semaines({5}));
    S->AffecterSemainesFeriees(Semaines({8}));
    QImage g = S->Grille()->grab().toImage();
    // The colour compared with is a pixel in the middle of week 4, a plain cell: x 36, y 15.
    EXPECT_FALSE(Uni(Interieur(g, 5, 10), Pixel(g, 1 + 3 * 10 + 5, 15))) << "hatched";
    EXPECT_TRUE(Uni(Interieur(g, 4, 10), Pixel(g, 1 + 3 * 10 + 5, 15)));
    EXPECT_TRUE(Uni(Interieur(g, 6, 10), Couleur(CouleurHexa(0x204080)))) << "chosen";
    // Disabled: every cell inert, no relief, no hatching, the marks still written.
    S->setEnabled(false);
    g = S->Grille()->grab().toImage();
    const QColor inerte = Couleur(CouleurHexa(0x40C0FF));
    // Only the outline is left out here, 1 pixel on each side, and not the 2 of Interieur: a
    // disabled cell has no relief to avoid.
    for (int32_t semaine : {4, 5, 6})
        EXPECT_TRUE(Uni(g.copy(1 + (semaine - 1) * 10 + 1, 1, 8, g.height() - 2), inerte)) << semaine;
    EXPECT_FALSE(Uni(Interieur(g, 8, 10), inerte)) << "holiday";
    // With the owner's colours: kept (darkened when chosen), and nothing written.
    S->SetAvecCouleursParametrables(true);
    S->SurCouleurCelluleInerte = [](QObject*, int32_t) { return CouleurHexa(0x00FF00); };
    S->SurCouleurCelluleActive = [](QObject*, int32_t) { return CouleurHexa(0xFF0000); };
    // The selector is still disabled. Week 8, not chosen, takes the inert colour, and its uniform
    // cell shows that the holiday letter is no longer written; week 6, chosen, takes the active
    // colour, darkened.
    g = S->Grille()->grab().toImage();
    EXPECT_TRUE(Uni(Interieur(g, 8, 10), Couleur(CouleurHexa(0x00FF00)))) << "holiday";
    EXPECT_TRUE(Uni(Interieur(g, 6, 10), Couleur(Assombrir(true, CouleurHexa(0xFF0000))))) << "chosen";
}

TEST_F(Selecteur, MonthNamesFollowTheScaleAndTheSettings)
{
    // 52 weeks of 10 pixels from 3 September 2007: 520 pixels over 363 days.
    S->SetInfosMois(true);
    // In thousandths of a pixel a day: 520 × 1000 / 363 is 1432.5, rounded to 1433.
    EXPECT_EQ(S->BandeMois()->Echelle(), 1433);
    // The month's first day is 2 days before the selector's: -2.866 is rounded to -3, and the
    // grid's first pixel adds 1, giving -2, to the left of the band.
    EXPECT_EQ(S->BandeMois()->XDeLaDate(EncodeDate(2007, 9, 1)), MulDiv(1433, -2, 1000) + 1);
    // The 30 days of September, 43 pixels, are added to that start: 43 - 3 + 1 = 41, which is also
    // where week 5 begins in the grid.
    EXPECT_EQ(S->BandeMois()->XDeLaDate(EncodeDate(2007, 10, 1)), MulDiv(1433, 30, 1000) + MulDiv(1433, -2, 1000) + 1);
    EXPECT_TRUE(S->BandeMois()->NomsCourts());
    S->SetNombreSemaines(10);
    // 10 weeks are 70 days, with 69 from the first to the last. The scale rises to 7536 and leaves
    // room for the full names.
    EXPECT_EQ(S->BandeMois()->Echelle(), MulDiv(520, 1000, 69));
    EXPECT_FALSE(S->BandeMois()->NomsCourts());
    // The names come from the settings.
    const QImage avant = S->BandeMois()->grab().toImage();
    // The array starts at 0, so 8 is September. The fixture restores the settings afterwards.
    FormatSettings().LongMonthNames[8] = "Sept";
    EXPECT_NE(S->BandeMois()->grab().toImage(), avant);
}

TEST_F(Selecteur, MarkersAndPeriodLabels)
{
    QFont f;
    f.setPixelSize(6);
    S->SetFontInfosPeriodes(f);
    S->resize(523, 60);
    S->SetModeEdition(ME::mePeriode);
    S->AffecterDebutsPeriodes(Semaines({10, 12}));
    // A black triangle pointing down at the start of its week.
    const QImage m = S->Marqueurs()[1]->grab().toImage();
    // In the 8 × 8 marker, (4, 7) is the tip and (0, 0) the left end of the top side, while (0, 7)
    // lies outside the triangle.
    EXPECT_EQ(Pixel(m, 4, 7), QColor(Qt::black));
    EXPECT_EQ(Pixel(m, 0, 0), QColor(Qt::black));
    EXPECT_NE(Pixel(m, 0, 7), QColor(Qt::black));
    // Asks for the text anew each time, so a callback set in between shows at the next check.
    auto texte = [&](size_t i) { return S->TexteLibellePeriode(S->LibellesPeriodes()[i]); };
    EXPECT_EQ(texte(1), " ");
    S->SurAccederNomPeriode = [](TCustomDomaine*, int32_t s) { return s == 1 ? "T1" : "Deuxième période"; };
    EXPECT_EQ(texte(0), "T1");
    // The label runs from 94 to the marker of week 12 at 106.
    EXPECT_EQ(texte(1), "Deuxième période"); // 12 pixels: no room for it, no abbreviation either
    S->SurAccederAbreviationPeriode = [](TCustomDomaine*, int32_t s) { return s == 10 ? "P2" : ""; };
    // An abbreviation stands in only where the name does not fit; the last label, 407 pixels wide,
    // keeps its name.
    EXPECT_EQ(texte(1), "P2");
    EXPECT_EQ(texte(2), "Deuxième période"); // wide enough
}

TEST_F(Selecteur, InMonthModeTheBandEditsTheMonthsAsTheGridEditsWeeks)
{
    S->SetModeEdition(ME::meMois);
    // Choosing this mode turns the month names on by itself, since the band is what gets clicked.
    EXPECT_TRUE(S->InfosMois());
    S->show();
    QApplication::processEvents();
    TMoisDomaine* bande = S->BandeMois();
    auto x = [&](int mois, int jour) {
        // The selector runs from September 2007 to August 2008, so the month alone tells the year.
        return bande->XDeLaDate(EncodeDate(mois >= 9 ? 2007 : 2008, mois, jour));
    };
    // The grid is not edited.
    Geste(3, {4});
    EXPECT_TRUE(S->Semaines().EstVide());
    Journal.clear();
    Souris(bande, QEvent::MouseButtonPress, x(10, 15), {}, 3);
    Souris(bande, QEvent::MouseMove, x(12, 15), {}, 3);
    Souris(bande, QEvent::MouseButtonRelease, x(12, 15), {}, 3);
    // October, November and December have ranks 2, 3 and 4, September being 1.
    EXPECT_EQ(S->MoisChoisis(), (1u << 2) | (1u << 3) | (1u << 4));
    // Pressing a chosen month unchooses; Shift extends from the same anchor.
    Souris(bande, QEvent::MouseButtonPress, x(11, 2), {}, 3);
    Souris(bande, QEvent::MouseButtonRelease, x(11, 2), {}, 3);
    EXPECT_EQ(S->MoisChoisis(), (1u << 2) | (1u << 4));
    // The last action unchose November, so Shift on September unchooses from there to the anchor:
    // October goes as well and December alone is left.
    Souris(bande, QEvent::MouseButtonPress, x(9, 20), Qt::ShiftModifier, 3);
    Souris(bande, QEvent::MouseButtonRelease, x(9, 20), Qt::ShiftModifier, 3);
    EXPECT_EQ(S->MoisChoisis(), 1u << 4);
    // The end of each edit shows [] because the log prints the chosen weeks, which editing months
    // leaves empty.
    EXPECT_EQ(Journal, (std::vector<std::string>{"clic", "pre", "post []", "clic", "pre", "post []", "clic", "pre",
                                                 "post []"}));
}

TEST_F(Selecteur, TheChoiceColoursFollowTheControlsColourUntilSet)
{
    S->SetColor(CouleurHexa(0x336699));
    EXPECT_EQ(S->CouleurSelection(), CouleurHexa(0x336699));
    EXPECT_EQ(S->CouleurNonSelection(), CouleurHexa(0x336699));
    S->SetCouleurSelection(clRed);
    // Setting one of the two colours stops both from following: the other keeps the value it had
    // taken from the control and does not turn white.
    S->SetColor(clWhite);
    EXPECT_EQ(S->CouleurSelection(), clRed);
    EXPECT_EQ(S->CouleurNonSelection(), CouleurHexa(0x336699));
}

} // namespace
