/*
 * Checks the frame where a range of dates is typed or picked from a list of periods. Configurer
 * gives the dates, the allowed range and the year, and rebuilds the rows: today, the whole year,
 * months and the calendars' periods, as far as each applies. From then on the list and the two
 * date fields follow each other, and a change is reported through SurChangementDates, which the
 * fixture writes in a journal. Other tests cover the skin and the periods read from the base.
 */
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "shell/WinParametre.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

// A row as "name: first day - last day".
std::string LigneCadreDates(const TFrameChoixDates::TPeriode& p)
{
    return p.Nom + ": " + DateToStr(p.PremierJour) + " - " + DateToStr(p.DernierJour);
}

struct CadreDates : ::testing::Test {
    // F comes before Garde because members are initialised in the order of their declaration. The
    // frame has no parent, so Garde owns it and F is only a shorthand.
    TFrameChoixDates* F = TQxCustomFrame::Creer<TFrameChoixDates>(nullptr);
    std::unique_ptr<TFrameChoixDates> Garde{F};
    std::vector<std::string> Journal;

    CadreDates()
    {
        // The month names the application reads from the dictionary when it starts.
        LireNomsJoursEtMois();
        // Each report becomes one line of the journal, so the tests check how many there were as
        // well as their dates.
        F->SurChangementDates = [this](QObject* s, double debut, double fin) {
            EXPECT_EQ(s, F);
            Journal.push_back(DateToStr(debut) + " - " + DateToStr(fin));
        };
        F->show();
    }
    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> v;
        for (const auto& p : F->Periodes())
            v.push_back(LigneCadreDates(*p));
        return v;
    }
};

// The school year used throughout: 3 September 2007 is a Monday, which the weeks of the calendar
// test rely on.
const double RentreeCadre = EncodeDate(2007, 9, 3);
const double FinAnneeCadre = EncodeDate(2008, 6, 30);

TEST_F(CadreDates, MonthsOfTheAllowedRangeAfterTheWholeYear)
{
    F->Configurer(RentreeCadre, FinAnneeCadre, EncodeDate(2007, 9, 1), EncodeDate(2008, 6, 30), RentreeCadre, FinAnneeCadre);
    // September starts on the 1st and not on the 3rd: months are cut by the allowed range, not by
    // the year. February 2008 has 29 days.
    const std::vector<std::string> attendu = {
        "Année complète: 03/09/2007 - 30/06/2008", "Septembre 2007: 01/09/2007 - 30/09/2007",
        "Octobre 2007: 01/10/2007 - 31/10/2007",   "Novembre 2007: 01/11/2007 - 30/11/2007",
        "Décembre 2007: 01/12/2007 - 31/12/2007",  "Janvier 2008: 01/01/2008 - 31/01/2008",
        "Février 2008: 01/02/2008 - 29/02/2008",   "Mars 2008: 01/03/2008 - 31/03/2008",
        "Avril 2008: 01/04/2008 - 30/04/2008",     "Mai 2008: 01/05/2008 - 31/05/2008",
        "Juin 2008: 01/06/2008 - 30/06/2008"};
    EXPECT_EQ(Lignes(), attendu);
    // The year and ten months, September to June. Row 3 is November, as the year takes row 0.
    ASSERT_EQ(F->ComboPeriode()->count(), 11);
    EXPECT_EQ(F->ComboPeriode()->itemText(3), QStringLiteral("Novembre 2007"));
    // The starting dates are those of the whole year, so its row is found at once.
    EXPECT_EQ(F->TextePeriode(), "Année complète");
    EXPECT_EQ(F->DateDebutPicker()->text(), QStringLiteral("03/09/2007"));

    // A range cutting months: the first and last months are cut; the year is left out.
    F->Configurer(RentreeCadre, FinAnneeCadre, EncodeDate(2007, 9, 10), EncodeDate(2007, 10, 12), RentreeCadre, FinAnneeCadre);
    // The allowed range no longer holds the whole year, so that row goes, while the cut months
    // stay.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"Septembre 2007: 10/09/2007 - 30/09/2007",
                                                  "Octobre 2007: 01/10/2007 - 12/10/2007"}));
    // Out of range dates brought in silently.
    EXPECT_EQ(DateToStr(F->DateDebut), "10/09/2007");
    // The end asked for was 30/06/2008; it is brought back to the latest allowed date.
    EXPECT_EQ(DateToStr(F->DateFin), "12/10/2007");
    EXPECT_EQ(F->DateFinPicker()->text(), QStringLiteral("12/10/2007"));
    // No row runs from 10/09 to 12/10, so no period is named.
    EXPECT_EQ(F->TextePeriode(), "");
    // Configurer reports nothing, even when it has to correct the dates: only later changes reach
    // the handler.
    EXPECT_TRUE(Journal.empty());

    // The names are the program's table, whatever the locale says: a name changed there is the one shown.
    {
        // The table counts months from 0, so 9 is October. The rows take their names when they are
        // built, hence the new call to Configurer.
        TInstallationCrochet autre(NomsLongsMois[9], std::string("Brumaire"));
        F->Configurer(RentreeCadre, FinAnneeCadre, EncodeDate(2007, 10, 1), EncodeDate(2007, 10, 31), RentreeCadre,
                      FinAnneeCadre);
        EXPECT_EQ(Lignes(), std::vector<std::string>{"Brumaire 2007: 01/10/2007 - 31/10/2007"});
    }
}

TEST_F(CadreDates, ChangesKeepTheRangeOrderedAndFindTheirRow)
{
    F->Configurer(RentreeCadre, FinAnneeCadre, EncodeDate(2007, 9, 1), FinAnneeCadre, RentreeCadre, FinAnneeCadre);
    // A row chosen: both fields.
    emit F->ComboPeriode()->activated(2);
    // Row 2 is October, after the year and September. The signal is emitted by hand because Qt
    // sends `activated` only for a user's choice, not when code changes the index.
    EXPECT_EQ(F->DateDebutPicker()->text(), QStringLiteral("01/10/2007"));
    EXPECT_EQ(F->DateFinPicker()->text(), QStringLiteral("31/10/2007"));
    EXPECT_EQ(Journal, std::vector<std::string>{"01/10/2007 - 31/10/2007"});

    // A start after the end moves the end; no row then.
    F->DateDebutPicker()->SetDate(EncodeDate(2007, 11, 5));
    EXPECT_EQ(DateToStr(F->DateFin), "05/11/2007");
    EXPECT_EQ(F->DateFinPicker()->text(), QStringLiteral("05/11/2007"));
    // One single day, 05/11, matches no row, so the list shows none.
    EXPECT_EQ(F->ComboPeriode()->currentIndex(), -1);
    // An end before the start moves the start; a range of a month finds its row again.
    F->DateFinPicker()->SetDate(EncodeDate(2007, 11, 1));
    // The start was 05/11 and the end becomes 01/11: the date just given wins and the other
    // follows it.
    EXPECT_EQ(DateToStr(F->DateDebut), "01/11/2007");
    F->DateFinPicker()->SetDate(EncodeDate(2007, 11, 30));
    EXPECT_EQ(F->TextePeriode(), "Novembre 2007");
    // Four changes, four lines: when one date drags the other along, a single report carries both,
    // already in order.
    EXPECT_EQ(Journal, (std::vector<std::string>{"01/10/2007 - 31/10/2007", "05/11/2007 - 05/11/2007",
                                                 "01/11/2007 - 01/11/2007", "01/11/2007 - 30/11/2007"}));

    // A start equal to the latest date is kept.
    F->Configurer(FinAnneeCadre, FinAnneeCadre, RentreeCadre, FinAnneeCadre, RentreeCadre, FinAnneeCadre);
    EXPECT_EQ(DateToStr(F->DateDebut), "30/06/2008");
    EXPECT_EQ(F->DateDebutPicker()->text(), QStringLiteral("30/06/2008"));

    // Without the list, the dates are still typed.
    F->AfficherPeriodes(false);
    F->DateDebutPicker()->SetDate(EncodeDate(2008, 2, 1));
    F->DateFinPicker()->SetDate(EncodeDate(2008, 2, 2));
    // Only the last line is read: setting the start alone reported a range of its own just before.
    EXPECT_EQ(Journal.back(), "01/02/2008 - 02/02/2008");
    // With the list hidden, the fields move left into the room it took.
    EXPECT_LT(F->LabelDu()->x(), 20);
}

TEST_F(CadreDates, TodayHasItsRowWhenAllowed)
{
    const double jour = Today();
    // Today is ten days away from both ends of the allowed range, so it gets a row, placed first.
    F->Configurer(jour, jour, jour - 10, jour + 10, jour - 100, jour + 200);
    ASSERT_FALSE(F->Periodes().empty());
    EXPECT_EQ(LigneCadreDates(*F->Periodes()[0]), "Aujourd’hui: " + DateToStr(jour) + " - " + DateToStr(jour));
    EXPECT_EQ(F->TextePeriode(), "Aujourd’hui");
    vok::test::Capturer(*F, "cadre-dates");
    // The fields follow the list, left to right, 5 pixels apart.
    EXPECT_EQ(F->LabelDu()->x(), F->PanelSaisieMois()->geometry().right() + 1 + 5);
    EXPECT_EQ(F->DateDebutPicker()->x(), F->LabelDu()->geometry().right() + 1 + 5);
    EXPECT_EQ(F->DateFinPicker()->x(), F->LabelAu()->geometry().right() + 1 + 5);
}

TEST(CadreDatesSkin, FollowsItsParentWhenAsked)
{
    // Declared before the parent, the skin outlives the frames that use it.
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[6]);
    QWidget parent;
    QPalette palette = parent.palette();
    // A colour and a font that the frame must show when it follows its parent and must not show
    // otherwise.
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    parent.setPalette(palette);
    parent.setFont(QFont(QStringLiteral("Times New Roman"), 11));
    for (bool suivre : {false, true}) {
        auto* f = TQxCustomFrame::Creer<TFrameChoixDates>(&parent);
        f->SuivreParent = suivre;
        f->SetQxSkinData(&skin);
        f->resize(637, 40);
        // Comparing the equality with `suivre` checks both ways: the parent's colour is required
        // when following and refused when not.
        EXPECT_EQ(f->grab().toImage().pixelColor(1, 1) == QColor(10, 20, 30), suivre);
        EXPECT_EQ(f->LabelAu()->font().family() == QStringLiteral("Times New Roman"), suivre);
        // Deleted here, so that the next frame is alone on the parent.
        delete f;
    }
}

// The periods of the base's calendars, one row per run of weeks.
class CadreDatesBase : public vok::test::TablesDeTest {
protected:
    CadreDatesBase() : TablesDeTest(31, {&TableCalendrier}) {}
};

TEST_F(CadreDatesBase, PeriodsOfTheCalendarsOneRowPerRun)
{
    ASSERT_TRUE(CreerCalendrier("Trimestres", ModeleDeCalendrier::Personnalise, 1));
    // Read after the creation above, as the periods are attached to the calendar it gives.
    const uint32_t calendrier = CalendrierEnCours();
    ASSERT_TRUE(CreerPeriode("T1", TypeDomaineHebdomadaire::DeA(1, 12), calendrier));
    // Weeks 1 to 4 and 10 to 12 in one period: the gap from 5 to 9 makes two runs.
    ASSERT_TRUE(CreerPeriode("Alternée", TypeDomaineHebdomadaire::DeA(1, 4) | TypeDomaineHebdomadaire::DeA(10, 12),
                             calendrier));
    std::unique_ptr<TFrameChoixDates> f{TQxCustomFrame::Creer<TFrameChoixDates>(nullptr)};
    // Outside the allowed range: no year nor today's row, no month either.
    f->Configurer(RentreeCadre, RentreeCadre, RentreeCadre, RentreeCadre - 1, RentreeCadre, FinAnneeCadre);
    std::vector<std::string> lignes;
    for (const auto& p : f->Periodes())
        lignes.push_back(LigneCadreDates(*p));
    // Week 1 starts on 03/09/2007. Four weeks end on 30/09, week 10 starts 63 days later on 05/11,
    // and week 12 ends on 25/11. A period of one run keeps its plain name; one of several gets a
    // number per run.
    EXPECT_EQ(lignes, (std::vector<std::string>{"T1: 03/09/2007 - 25/11/2007",
                                                "Alternée (1): 03/09/2007 - 30/09/2007",
                                                "Alternée (2): 05/11/2007 - 25/11/2007"}));
}

} // namespace
