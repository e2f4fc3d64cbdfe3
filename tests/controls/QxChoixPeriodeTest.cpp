/*
 * Checks the period chooser, a band of weeks cut into cells, first as one calendar and then as
 * several stacked under a shared label. Adding a period places a boundary, the boundaries define
 * the cells, and a click on a cell makes its weeks the current choice and hands them to the
 * owner's handler, which may change them. A click on the label returns to the whole year. Most
 * results are compared as text, such as "[1..12]" for a run of weeks and "[]" for none. Clicks are
 * aimed by pixel, so the fixtures fix the size and let the layout settle first.
 */
#include "controls/calendar/QxChoixPeriode.h"
#include "controls/gfx/Couleurs.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

using D = TypeDomaineHebdomadaire;

// Writes a set of weeks within a year of 52: runs as "[1..12]", separate weeks as "[13,25]", the
// empty set as "[]".
std::string TexteChoixP(const D& d)
{
    return TMethodesDomaine::DomaineEnChaine(d, 52);
}

// A calendar alone, 521 × 25, without label nor border: its band is 521 pixels wide, weeks of 10 pixels,
// week w from x = 10(w - 1) + 1.
struct UnCalendrier : ::testing::Test {
    std::unique_ptr<TQxChoixPeriode> C = std::make_unique<TQxChoixPeriode>();

    // With no border and no label the band gets the full 521 pixels, that is 52 weeks of 10 plus
    // 1. Events are processed after show so that the band has its final size before a test clicks.
    UnCalendrier()
    {
        C->SetLargeurBordure(0);
        C->SetLeftDomaine(0);
        C->SetPremierJour("03/09/2007");
        C->resize(521, 25);
        C->show();
        QApplication::processEvents();
    }
    // Middle of a week on the band: week 14 covers 131 to 140, and this gives 135. It holds only
    // while a week is 10 pixels wide.
    static int32_t X(int32_t semaine) { return 10 * (semaine - 1) + 5; }
    void Cliquer(int32_t x) { QTest::mouseClick(C->Bande(), Qt::LeftButton, {}, QPoint(x, 10)); }
    // Cells are numbered from 1, and NombreCurseurs is the number of cells rather than of
    // boundaries.
    std::vector<std::string> Cellules() const
    {
        std::vector<std::string> v;
        for (int32_t i = 1; i <= C->NombreCurseurs(); ++i)
            v.push_back(TexteChoixP(C->SemainesCellule(i)));
        return v;
    }
};

TEST_F(UnCalendrier, PeriodsGiveTheirBoundariesWhateverTheOrder)
{
    struct Cas {
        const char* nom;
        std::vector<D> periodes;
        bool resultat;
        std::string debuts;
        std::vector<std::string> cellules;
    };
    // A run that ends before week 52 gives the week after it as a boundary: 5 to 10 gives 11, and
    // its own start, 5, is not kept. Two boundaries make three cells. The order of the calls does
    // not matter, since the boundaries form a set.
    const std::vector<Cas> cas = {
        {"tiers 1-2-3", {D::DeA(1, 12), D::DeA(13, 24), D::DeA(25, 52)}, true, "[13,25]",
         {"[1..12]", "[13..24]", "[25..52]"}},
        {"tiers 3-1-2", {D::DeA(25, 52), D::DeA(1, 12), D::DeA(13, 24)}, true, "[13,25]",
         {"[1..12]", "[13..24]", "[25..52]"}},
        // The whole year gives week 1 itself: a first cell without any week.
        {"année", {D::Toutes()}, true, "[1]", {"[]", "[1..52]"}},
        {"5 à 10", {D::DeA(5, 10)}, true, "[11]", {"[1..10]", "[11..52]"}},
        // Two runs: the answer is the last run's.
        {"deux blocs", {D::DeA(3, 4) | D::DeA(8, 9)}, true, "[5,10]", {"[1..4]", "[5..9]", "[10..52]"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new calendar for each case, as boundaries add up from one call to the next. It is not
        // shown, so the cutting does not depend on any layout.
        TQxChoixPeriode cal;
        bool r = false;
        // r is overwritten on each turn, so the result compared below is that of the last period
        // added.
        for (const D& p : c.periodes)
            r = cal.AjouterPeriode(p);
        EXPECT_EQ(r, c.resultat);
        EXPECT_EQ(TexteChoixP(cal.DebutsPeriodes()), c.debuts);
        std::vector<std::string> cellules;
        for (int32_t i = 1; i <= cal.NombreCurseurs(); ++i)
            cellules.push_back(TexteChoixP(cal.SemainesCellule(i)));
        EXPECT_EQ(cellules, c.cellules);
    }
    // No week of 1..52: nothing added, weeks 53 to 55 never taken.
    TQxChoixPeriode cal;
    // The type can hold weeks beyond 52, but the chooser keeps to 1..52: a period made only of
    // such weeks is refused like an empty one.
    D tard{};
    tard.Inclure(53);
    tard.Inclure(55);
    EXPECT_FALSE(cal.AjouterPeriode(tard));
    EXPECT_FALSE(cal.AjouterPeriode(D{}));
    // A calendar that was never cut has no cell at all, which differs from having one cell for the
    // year.
    EXPECT_EQ(cal.NombreCurseurs(), 0);
    EXPECT_TRUE(cal.DebutsPeriodes() == D{});
}

TEST_F(UnCalendrier, EmptyingRebuildsOneCellOnlyOnceCut)
{
    C->ViderPeriodes();
    EXPECT_EQ(C->NombreCurseurs(), 0) << "never cut: still no cell";
    // The cut is what matters here: once there has been one, emptying leaves a single cell of 52
    // weeks instead of none.
    C->AjouterPeriode(D::DeA(1, 20));
    C->ViderPeriodes();
    EXPECT_EQ(Cellules(), std::vector<std::string>{"[1..52]"});
}

TEST_F(UnCalendrier, AClickChoosesTheCellAndTheLabelGoesBackToTheYear)
{
    std::vector<std::string> journal;
    // The weeks arrive by reference: what the handler leaves in them becomes the choice, as shown
    // further down.
    C->SurSelectionPeriode = [&](QObject* s, D& d) {
        EXPECT_EQ(s, C.get());
        journal.push_back(TexteChoixP(d));
    };
    // Never cut: the click gives the last cell clicked, none yet.
    Cliquer(X(30));
    EXPECT_EQ(journal, std::vector<std::string>{"[]"});
    // The chooser counts as selected even though the chosen set is empty, so an owner cannot infer
    // one from the other.
    EXPECT_TRUE(C->Selectionne());
    EXPECT_TRUE(C->Domaine() == D{});

    // -1 gives the label its automatic width again, an eighth of the total: 600 / 8 = 75. Of the
    // 525 pixels left, 521 are used, which brings back weeks of 10.
    C->SetLeftDomaine(-1);
    C->SetLargeurBordure(0);
    C->resize(600, 25); // label 75, band 521
    QApplication::processEvents();
    // Stops here if the weeks are not 10 pixels wide, since X would then aim at the wrong ones.
    ASSERT_EQ(C->Bande()->LargeurCellule(), 10);
    C->AjouterPeriode(D::DeA(1, 12));
    C->AjouterPeriode(D::DeA(13, 24));
    journal.clear();
    Cliquer(X(14));
    EXPECT_EQ(journal, std::vector<std::string>{"[13..24]"});
    EXPECT_EQ(TexteChoixP(C->Domaine()), "[13..24]");
    // Once a period is chosen the control takes the selection colour; going back to the year
    // restores yellow.
    EXPECT_EQ(C->Color(), C->CouleurSelection());

    // The handler's weeks are kept.
    C->SurSelectionPeriode = [&](QObject*, D& d) { d = D::DeA(2, 3); };
    // Week 1 lies in the cell 1 to 12, but the handler answers 2 to 3, and both the choice and the
    // remembered click take its answer.
    Cliquer(X(1));
    EXPECT_EQ(TexteChoixP(C->Domaine()), "[2..3]");
    EXPECT_EQ(TexteChoixP(C->DomaineClique()), "[2..3]");

    journal.clear();
    C->SurSelectionPeriode = [&](QObject*, D& d) { journal.push_back(TexteChoixP(d)); };
    // The label reports the whole year to the same handler, then clears the selection.
    QTest::mouseClick(C->PanneauLibelle(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(journal, std::vector<std::string>{"[1..52]"});
    EXPECT_FALSE(C->Selectionne());
    EXPECT_EQ(C->Color(), clYellow);
    EXPECT_EQ(C->PanneauLibelle()->Caption(), QStringLiteral("Année"));
    // Back on the year, the label does nothing.
    QTest::mouseClick(C->PanneauLibelle(), Qt::LeftButton, {}, QPoint(3, 3));
    // The journal still holds the one entry of the first click: with nothing selected the label
    // does not notify again.
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(UnCalendrier, DefaultColoursAndNamesAndHowCellsLook)
{
    // Adding week s - 1 alone sets a boundary at s. The boundaries 2 to 10 give nine cells of one
    // week and a tenth from 10 to 52.
    for (int32_t s = 2; s <= 10; ++s)
        C->AjouterPeriode(D::DeA(s - 1, s - 1));
    ASSERT_EQ(C->NombreCurseurs(), 10);
    const std::vector<TColor> attendues = {clPurple, clOlive, clTeal, clLime,  clYellow,
                                           clFuchsia, clAqua, clSilver, clRed, clGreen};
    for (int32_t i = 1; i <= 10; ++i)
        EXPECT_EQ(C->CouleurCellule(i), attendues[static_cast<size_t>(i - 1)]) << i;
    // Without a naming event a cell is named after its weeks, a single one being written without a
    // range.
    EXPECT_EQ(C->NomCellule(3), "[3]");
    EXPECT_EQ(C->NomCellule(10), "[10..52]");

    // Owner's colours, a chosen period and hatched weeks, read on a grab.
    C->ViderPeriodes();
    C->AjouterPeriode(D::DeA(1, 12));
    C->AjouterPeriode(D::DeA(13, 24));
    C->SurAccederCouleurPeriode = [](QObject*, const D& d) {
        return d.Contient(1) ? CouleurRGB(0, 0, 128) : CouleurRGB(0, 100, 0);
    };
    C->SurAccederNomPeriode = [](QObject*, const D& d) { return d.Contient(1) ? "T1" : "Reste"; };
    C->FixerDomaineHachure(D::DeA(13, 24));
    C->SelectionnerDomaine(D::DeA(1, 12));
    // The capture comes last, as the colours, names, hatching and choice set above all show in it.
    QImage image = vok::test::Capturer(*C, "choix-periode-cellules");
    // The image covers the whole control, so band coordinates have to be shifted by the band's
    // position.
    const QPoint b = C->Bande()->pos();
    auto pixel = [&](int32_t x, int32_t y) { return image.pixelColor(b.x() + x, b.y() + y); };
    // Row 3 is close to the top edge, above the text, so the pixel read is background.
    EXPECT_EQ(pixel(X(1) - 1, 3), QColor(0, 0, 128)) << "chosen cell in its own colour";
    // The owner's colour for this cell is a green, so finding the button face shows that the
    // colours of unchosen cells give way while a choice is active.
    EXPECT_EQ(pixel(X(40), 3), QCouleur(clBtnFace)) << "cell outside the choice in the selection colour";
    // Counts pure black pixels in weeks 13 to 24, where the hatching is, and then in the chosen
    // cell. The ranges stay a few pixels inside each cell so that the separating lines are not
    // counted.
    int32_t noirs = 0, noirsChoisie = 0;
    for (int32_t x = X(13) - 4; x < X(24) + 4; ++x)
        for (int32_t y = 2; y < 22; ++y)
            noirs += pixel(x, y) == QColor(Qt::black);
    for (int32_t x = 3; x < 110; ++x)
        for (int32_t y = 2; y < 22; ++y)
            noirsChoisie += pixel(x, y) == QColor(Qt::black);
    EXPECT_GT(noirs, 100) << "hatched cell";
    EXPECT_EQ(noirsChoisie, 0) << "a navy cell writes in white and is not hatched";
    // A cell outside the choice, on the button face, writes in a dark colour.
    int32_t sombres = 0;
    // Weeks 25 to 51 are not hatched, so dark pixels there come from the text. A lightness limit
    // is used instead of pure black because smoothed text has intermediate shades.
    for (int32_t x = X(25); x < X(52); ++x)
        for (int32_t y = 2; y < 22; ++y)
            sombres += pixel(x, y).lightness() < 80;
    EXPECT_GT(sombres, 10);
}

TEST_F(UnCalendrier, HoverTellsTheCellAndItsHint)
{
    // One cut at 13 leaves two cells, 1 to 12 and 13 to 52.
    C->AjouterPeriode(D::DeA(1, 12));
    C->SetCellHint(true);
    std::vector<std::string> journal;
    // Notified on each move and not just on a change of cell, hence "[1..12]" twice in the
    // expected journal.
    C->SurCelluleMouseMove = [&](QObject*, const D& d) { journal.push_back(TexteChoixP(d)); };
    C->SurAccederInfoFantome = [](QObject*, const D& d) { return "Semaines " + TexteChoixP(d); };
    QTest::mouseMove(C->Bande(), QPoint(X(3), 10));
    QTest::mouseMove(C->Bande(), QPoint(X(4), 10)); // same cell, another week
    QTest::mouseMove(C->Bande(), QPoint(X(20), 10));
    EXPECT_EQ(C->Bande()->toolTip(), QStringLiteral("Semaines [13..52]"));
    // Sent by hand to simulate the pointer leaving: the handler gets an empty set and the hint is
    // cleared.
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(C->Bande(), &sortie);
    EXPECT_EQ(journal, (std::vector<std::string>{"[1..12]", "[1..12]", "[13..52]", "[]"}));
    EXPECT_TRUE(C->Bande()->toolTip().isEmpty());
}

TEST_F(UnCalendrier, WeekWidthAndWeekCountFromTheDates)
{
    // The band trims its width to a multiple of 52 plus 1: 529 mod 52 is 9, so 530 becomes 521. A
    // width that already fits is left alone, so resizing again does not shrink it further.
    C->Bande()->resize(530, 20);
    EXPECT_EQ(C->Bande()->width(), 521);
    EXPECT_EQ(C->Bande()->LargeurCellule(), 10);
    C->Bande()->resize(521, 20);
    EXPECT_EQ(C->Bande()->width(), 521);

    // The last day is included: first day + 363 makes 364 days, exactly 52 weeks, and one more day
    // opens a 53rd.
    const double premier = EncodeDate(2007, 9, 3);
    C->SetDernierJour(DateToStr(premier + 363));
    EXPECT_EQ(C->NombreSemaines(), 52);
    C->SetDernierJour(DateToStr(premier + 364));
    EXPECT_EQ(C->NombreSemaines(), 53);
    // Zero and negative counts are ignored and the 53 weeks stay.
    C->SetNombreSemaines(0);
    C->SetNombreSemaines(-3);
    EXPECT_EQ(C->NombreSemaines(), 53);
    C->SetNombreSemaines(52);
    // The link works both ways: setting the number of weeks moves the last day.
    EXPECT_EQ(C->DernierJour(), DateToStr(premier + 363));

    // An unreadable date throws, and the checks that follow show that the first day and the week
    // count keep their earlier values.
    EXPECT_THROW(C->SetPremierJour("32/13/2007"), EConvertError);
    EXPECT_THROW(C->SetDernierJour("demain"), EConvertError);
    EXPECT_EQ(C->PremierJour(), "03/09/2007");
    EXPECT_EQ(C->NombreSemaines(), 52);
}

// A last day a week before the first leaves no week, a band too narrow no week width: nothing is under the
// pointer and a click chooses nothing.
TEST_F(UnCalendrier, NoWeekOrNoWidthChoosesNothing)
{
    C->AjouterPeriode(D::DeA(1, 12));
    int32_t selections = 0;
    C->SurSelectionPeriode = [&](QObject*, D&) { ++selections; };
    // A last day 8 days before the first gives a count of zero or less, a state the chooser
    // accepts and has to live with.
    C->SetDernierJour(DateToStr(EncodeDate(2007, 9, 3) - 8));
    EXPECT_LE(C->NombreSemaines(), 0);
    // The point would be in week 2 of a normal year; -1 tells that no week is there.
    EXPECT_EQ(C->Bande()->SemaineEnX(X(2)), -1);
    Cliquer(X(2));
    QTest::mouseMove(C->Bande(), QPoint(X(2), 10));
    // Forces a paint with no week to draw.
    vok::test::Capturer(*C, "choix-periode-sans-semaine");
    EXPECT_EQ(selections, 0);
    EXPECT_FALSE(C->Selectionne());

    // A valid year is restored first, so that the narrow band is the sole reason why the next
    // click has no effect.
    C->SetDernierJour(DateToStr(EncodeDate(2007, 9, 3) + 363));
    ASSERT_EQ(C->NombreSemaines(), 52);
    // 40 pixels cannot hold 52 weeks, so the week width comes out as 0, and the click must not
    // look for a week with it.
    C->Bande()->resize(40, 20);
    EXPECT_EQ(C->Bande()->LargeurCellule(), 0);
    Cliquer(5);
    EXPECT_EQ(selections, 0);
}

// Two calendars, 530 wide, no label of the chooser: each calendar is 521 wide at x 4 + 5.
struct DeuxCalendriers : ::testing::Test {
    std::unique_ptr<TQxChoixPeriodes> P = std::make_unique<TQxChoixPeriodes>();

    // The dates span exactly 52 weeks. The periods are emptied before they are added, so the cells
    // come only from the calls here. The height of 58 is two calendars of 23 with three gaps of 4.
    DeuxCalendriers()
    {
        P->SetNombreCalendrier(2);
        P->SetPremierJour("03/09/2007");
        P->SetDernierJour("31/08/2008");
        P->ViderPeriodes(1);
        P->AjouterPeriode(1, D::DeA(1, 12));
        P->AjouterPeriode(1, D::DeA(13, 24));
        P->AjouterPeriode(1, D::DeA(25, 52));
        P->ViderPeriodes(2);
        P->AjouterPeriode(2, D::DeA(1, 20));
        P->AjouterPeriode(2, D::DeA(21, 52));
        P->SetSelectionne(false);
        P->resize(600, 58);
        P->show();
        QApplication::processEvents();
    }
    // Aims at the middle of a week using the real week width, so it does not depend on the 10
    // pixels. Calendars and weeks both count from 1.
    void Cliquer(uint32_t calendrier, int32_t semaine)
    {
        TCustomPanelPeriode* bande = P->Calendrier(calendrier)->Bande();
        const int32_t l = bande->LargeurCellule();
        QTest::mouseClick(bande, Qt::LeftButton, {}, QPoint(l * (semaine - 1) + l / 2 + 1, 5));
    }
};

TEST_F(DeuxCalendriers, ChoosingInOneCalendarEmptiesTheOtherBeforeTheOwner)
{
    // With a width of 0 the clicks would choose nothing, so the test stops here.
    ASSERT_GT(P->Calendrier(1)->Bande()->LargeurCellule(), 0);
    std::vector<std::string> journal;
    // 3 - c turns 1 into 2 and 2 into 1. The handler reads the other calendar during the
    // notification, which shows that it was emptied beforehand and not after.
    P->SurSelectionPeriode = [&](QObject* s, uint32_t c, D& d) {
        journal.push_back(std::to_string(c) + " " + TexteChoixP(d) + " autre " + TexteChoixP(P->Calendrier(3 - c)->Domaine()));
        EXPECT_EQ(s, P.get());
    };
    Cliquer(1, 14);
    EXPECT_EQ(journal, std::vector<std::string>{"1 [13..24] autre []"});
    EXPECT_TRUE(P->Selectionne());
    // The calendar without a choice is marked as selected too, with an empty set, so both leave
    // the whole-year state together.
    EXPECT_TRUE(P->Calendrier(2)->Selectionne());
    EXPECT_EQ(TexteChoixP(P->Calendrier(1)->Domaine()), "[13..24]");

    // The owner sets the other calendar again.
    journal.clear();
    // Restoring the first calendar from within the handler must hold after it returns, so nothing
    // may empty that calendar later in the click.
    P->SurSelectionPeriode = [&](QObject*, uint32_t c, D& d) {
        journal.push_back(std::to_string(c) + " " + TexteChoixP(d));
        P->FixerDomaine(1, D::DeA(1, 12));
    };
    Cliquer(2, 5);
    // One entry only: FixerDomaine changes the weeks without notifying, so the owner may call it
    // here without being called again.
    EXPECT_EQ(journal, std::vector<std::string>{"2 [1..20]"});
    EXPECT_EQ(TexteChoixP(P->Calendrier(1)->Domaine()), "[1..12]");
    vok::test::Capturer(*P, "choix-periodes-deux-calendriers");

    journal.clear();
    P->SurSelectionPeriode = [&](QObject*, uint32_t c, D& d) { journal.push_back(std::to_string(c) + " " + TexteChoixP(d)); };
    // The shared label concerns no single calendar: it reports number 0 and puts both back on the
    // whole year.
    QTest::mouseClick(P->PanneauLibelle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(journal, std::vector<std::string>{"0 [1..52]"});
    EXPECT_FALSE(P->Selectionne());
    EXPECT_EQ(TexteChoixP(P->Calendrier(1)->Domaine()), "[1..52]");
    EXPECT_EQ(TexteChoixP(P->Calendrier(2)->Domaine()), "[1..52]");
}

TEST_F(DeuxCalendriers, ProgramChoicesNumbersOutOfRangeAndTheLabel)
{
    // Choosing the 52 weeks amounts to choosing no period, so nothing is marked as selected.
    P->SelectionnerDomaine(2, D::Toutes());
    EXPECT_FALSE(P->Selectionne());
    EXPECT_EQ(TexteChoixP(P->Calendrier(2)->Domaine()), "[1..52]");
    P->SelectionnerDomaine(1, D::DeA(13, 24));
    EXPECT_TRUE(P->Selectionne());
    EXPECT_EQ(TexteChoixP(P->Calendrier(1)->Domaine()), "[13..24]");
    EXPECT_EQ(TexteChoixP(P->Calendrier(1)->DomaineClique()), "[13..24]");
    // Calendar 0 stands for the label: the weeks passed are not used, and calendar 1 returns to
    // the whole year.
    P->SelectionnerDomaine(0, D::DeA(2, 3));
    EXPECT_EQ(TexteChoixP(P->Calendrier(1)->Domaine()), "[1..52]");
    EXPECT_FALSE(P->Calendrier(1)->Selectionne());

    // Calendars go from 1 to 2 here. Numbers outside are refused with false or ignored, and
    // calendar 1 keeps its three cells.
    EXPECT_FALSE(P->AjouterPeriode(0, D::DeA(1, 5)));
    EXPECT_FALSE(P->AjouterPeriode(3, D::DeA(1, 5)));
    P->FixerDomaine(3, D{});
    P->FixerDomaineHachure(0, D{});
    P->ViderPeriodes(3);
    P->SelectionnerDomaine(3, D{});
    EXPECT_EQ(P->Calendrier(1)->NombreCurseurs(), 3);
    // A count of 5 is not accepted and the two calendars stay.
    P->SetNombreCalendrier(5);
    EXPECT_EQ(P->NombreCalendrier(), 2u);

    // The label follows only at the next change of Selectionne.
    EXPECT_EQ(P->PanneauLibelle()->Caption(), QStringLiteral("Année"));
    // Changes the stored text only; the caption is written when SetSelectionne is called, even
    // with false.
    P->SetLibelle("Toute l'année");
    EXPECT_EQ(P->PanneauLibelle()->Caption(), QStringLiteral("Année"));
    P->SetSelectionne(false);
    EXPECT_EQ(P->PanneauLibelle()->Caption(), QStringLiteral("Toute l'année"));

    // Without a colour event the calendars' cells are white.
    EXPECT_EQ(P->Calendrier(1)->CouleurCellule(2), clWhite);
    // Writes "?" if the sender is null, so the expected name also proves that a sender is passed,
    // along with the calendar's number.
    P->SurAccederNomPeriode = [](QObject* s, uint32_t c, const D& d) {
        return std::to_string(c) + (s != nullptr ? "" : "?") + TexteChoixP(d);
    };
    EXPECT_EQ(P->Calendrier(2)->NomCellule(2), "2[21..52]");
}

TEST_F(DeuxCalendriers, LayoutStacksTheCalendarsRightOfTheLabel)
{
    // Label: width div 8 = 75; calendars 600 - 75 - ((600 - 75 - 1) mod 52) = 521 wide, 23 high.
    for (uint32_t c = 1; c <= 2; ++c) {
        // QRect's right is x + width - 1, so 595 means a start at x = 75 and a margin of 4 on the
        // right.
        const QRect g = P->Calendrier(c)->geometry();
        EXPECT_EQ(g.width(), 521) << c;
        EXPECT_EQ(g.height(), 23) << c;
        EXPECT_EQ(g.right(), 600 - 4 - 1) << c;
        EXPECT_EQ(P->Calendrier(c)->Bande()->LargeurCellule(), 10) << c;
    }
    EXPECT_EQ(P->Calendrier(1)->y(), 4);
    // 4 for the top margin, 23 for the first calendar and 4 for the gap make 31.
    EXPECT_EQ(P->Calendrier(2)->y(), 31);
    // The label takes the width left by the calendars, 71 pixels, and its height of 50 spans both
    // of them and the gap between.
    EXPECT_EQ(P->PanneauLibelle()->geometry(), QRect(4, 4, 600 - 521 - 8, 50));
    // As the main window fills it: names and colours of the periods, the second trimester chosen.
    P->SurAccederNomPeriode = [](QObject*, uint32_t c, const D& d) {
        // The first week is enough to tell the periods apart: 1, 13 or 25 in the first calendar, 1
        // or 21 in the second.
        const int32_t s = TMethodesDomaine::PremiereSemaine(d);
        return c == 1 ? (s == 1 ? "1er trimestre" : s == 13 ? "2e trimestre" : "3e trimestre")
                      : (s == 1 ? "1er semestre" : "2e semestre");
    };
    P->SurAccederCouleurPeriode = [](QObject*, uint32_t c, const D& d) {
        return c == 1 ? (d.Contient(13) ? CouleurRGB(0x99, 0xCC, 0xFF) : CouleurRGB(0xCC, 0xE5, 0xFF))
                      : CouleurRGB(0xFF, 0xE0, 0xB0);
    };
    P->SelectionnerDomaine(1, D::DeA(13, 24));
    // Emptied by hand, so the picture shows the second calendar without a choice, as it is after a
    // click in the first.
    P->FixerDomaine(2, D{});
    const QImage image = vok::test::Capturer(*P, "choix-periodes-trimestres");
    // 10 * 12 + 6 falls in week 13, the first week of the chosen period, which must keep its own
    // colour.
    EXPECT_EQ(image.pixelColor(P->Calendrier(1)->x() + 10 * 12 + 6, P->Calendrier(1)->y() + 3), QColor(0x99, 0xCC, 0xFF));
    // Twelve weeks offer 120 pixels for two letters, while a single week offers 10 for a whole
    // sentence.
    EXPECT_TRUE(P->TexteTientDansDomaine("T1", D::DeA(1, 12)));
    EXPECT_FALSE(P->TexteTientDansDomaine("Un nom de période bien trop long", D::DeA(1, 1)));
}

} // namespace
