/*
 * These tests fill a test base with trimester and semester calendars, open the period choice
 * window on a set of weeks, click rows and compare the ticks and weeks that result. Rows are
 * addressed from 0, and a period made of two separate runs of weeks takes two rows. Ticks follow
 * from the weeks chosen, so a click on one calendar's row can change the ticks under the other.
 * The fixture prepares the school year before each test body; calendars and periods must then
 * exist before Initialiser builds the rows.
 */
#include "printing/timetables/ui/FicSelectionPeriode.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "support/BaseDeTest.h"
#include "support/CalendrierDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fic_selection_periode_test {

// Both ends are included, so weeks 1 to 13 joined with 14 to 26 equal 1 to 26, with no gap or
// overlap.
TypeDomaineHebdomadaire Semaines(int32_t premiere, int32_t derniere)
{
    return TypeDomaineHebdomadaire::DeA(premiere, derniere);
}

// A school year of 52 weeks from Monday 2 September 2024, its calendars made by each test.
class ChoixPeriodes : public ::testing::Test {
protected:
    ChoixPeriodes() { vok::test::PreparerAnneeScolaire2024(); }

    static uint32_t Calendrier(const std::string& libelle, uint32_t rang)
    {
        return vok::test::AjouterCalendrierDeRang(libelle, rang);
    }
    static uint32_t Periode(const std::string& libelle, const TypeDomaineHebdomadaire& semaines, uint32_t calendrier,
                            int32_t couleur = 0xFF8040)
    {
        return vok::test::AjouterPeriodeDeTest(libelle, semaines, calendrier, couleur);
    }
    // Trimesters, the third in two runs of weeks, and two semesters.
    void TrimestresEtSemestres()
    {
        const uint32_t trimestres = Calendrier("Trimestres", 1);
        t1 = Periode("T1", Semaines(1, 13), trimestres);
        t2 = Periode("T2", Semaines(14, 26), trimestres);
        t3 = Periode("T3", Semaines(27, 39) | Semaines(45, 52), trimestres, 0x40C040);
        const uint32_t semestres = Calendrier("Semestres", 2);
        s1 = Periode("S1", Semaines(1, 26), semestres);
        s2 = Periode("S2", Semaines(27, 52), semestres);
    }
    // A period comes back once for each of its rows, so the result also shows the order of rows
    // and the repeats.
    std::vector<uint32_t> PeriodesDesLignes(const TFicheSelectionPeriode& f) const
    {
        std::vector<uint32_t> p;
        for (int32_t i = 0; i < f.NombreLignes(); ++i)
            p.push_back(f.PeriodeDeLigne(i));
        return p;
    }
    // The tick is looked up by period and not by row, so two rows of the same period always give
    // the same value here.
    std::vector<bool> Coches(const TFicheSelectionPeriode& f) const
    {
        std::vector<bool> c;
        for (int32_t i = 0; i < f.NombreLignes(); ++i)
            c.push_back(f.EstCochee(f.PeriodeDeLigne(i)));
        return c;
    }
    // A left click on a row of the list (from 0), as the user gives it.
    static void Cliquer(TFicheSelectionPeriode& f, int32_t ligne)
    {
        // The list is shown and its pending events handled first, so that the click meets rows
        // already laid out.
        if (!f.isVisible()) {
            f.show();
            QApplication::processEvents();
        }
        // Tests count rows from 0 while CliquerLigne counts from 1: the first header, row 0, is
        // asked for as 1.
        f.ListePeriodesCalendrier->CliquerLigne(ligne + 1);
    }

    // Members are built before the constructor's body runs, so this guard is in place before the
    // school year is prepared.
    vok::test::GardeEmplacementBase emplacement{0};
    // These stay 0 until a test creates its periods; a test that skips TrimestresEtSemestres must
    // fill those it compares.
    uint32_t t1 = 0, t2 = 0, t3 = 0, s1 = 0, s2 = 0;
};

TEST_F(ChoixPeriodes, TheSchoolYearTicksEveryPeriodUnderEachCalendarsHeader)
{
    TrimestresEtSemestres();
    TFicheSelectionPeriode fiche;
    fiche.Initialiser(SemainesAnneeScolaire());
    const uint32_t annee = IdentPeriodeAnneeComplete();
    // Each header carries the whole-year period, hence annee twice, and t3 comes twice for its two
    // runs: 1 + 4 rows for the trimesters, then 1 + 2 for the semesters, 8 in all.
    EXPECT_EQ(PeriodesDesLignes(fiche), (std::vector<uint32_t>{annee, t1, t2, t3, t3, annee, s1, s2}));
    EXPECT_EQ(Coches(fiche), std::vector<bool>(8, true));
    // The mask limits the comparison to weeks 1 to 52, whatever else the whole-year period may
    // cover.
    EXPECT_EQ(fiche.SemainesCochees() & Semaines(1, 52), Semaines(1, 52));
    EXPECT_EQ(fiche.SemainesReference(), Semaines(1, 52));
    EXPECT_EQ(fiche.ListePeriodesCalendrier->RowCount(), 8);
    EXPECT_TRUE(fiche.EstEnTete(0) && fiche.EstEnTete(5) && !fiche.EstEnTete(1));
    EXPECT_EQ(fiche.TexteLigne(0).toStdString(), "Tous les calendriers - Trimestres");
    EXPECT_EQ(fiche.TexteLigne(5).toStdString(), "Tous les calendriers - Semestres");
    // The two runs of the third trimester, each with its own dates.
    EXPECT_EQ(fiche.TexteLigne(3).toStdString(), "T3 (3 mars 25 - 1er juin 25) ");
    // Week 45 starts 44 x 7 = 308 days after 2 September 2024, on 7 July 2025, and week 52 ends on
    // 31 August. The trailing space belongs to the expected text.
    EXPECT_EQ(fiche.TexteLigne(4).toStdString(), "T3 (7 juillet 25 - 31 août 25) ");
    fiche.show();
    vok::test::Capturer(fiche, "choix-periodes");
    EXPECT_EQ(fiche.Caption(), "Sélection des périodes");
}

TEST_F(ChoixPeriodes, UntickingTheOnlyTickedTrimesterGivesBackTheWeeksItStartedFrom)
{
    TrimestresEtSemestres();
    TFicheSelectionPeriode fiche;
    fiche.Initialiser(Semaines(1, 13));
    // Weeks 1 to 13 cover T1 alone. S1 needs 1 to 26, so a period partly covered stays unticked.
    EXPECT_EQ(Coches(fiche), (std::vector<bool>{false, true, false, false, false, false, false, false}));
    Cliquer(fiche, 1);
    EXPECT_TRUE(fiche.SemainesCochees().EstVide());
    EXPECT_EQ(Coches(fiche), std::vector<bool>(8, false));
    // With nothing ticked the choice falls back to the weeks given to Initialiser, so the caller
    // does not receive an empty set.
    EXPECT_EQ(fiche.SemainesChoisies(), Semaines(1, 13));
}

TEST_F(ChoixPeriodes, BothRunsOfAPeriodToggleTogetherAndTwoTrimestersTickTheirSemester)
{
    TrimestresEtSemestres();
    TFicheSelectionPeriode fiche;
    fiche.Initialiser(Semaines(1, 13));
    // Row 4 is the second run of T3 and row 3 the first. Ticking through one and unticking through
    // the other shows that the click acts on the whole period.
    Cliquer(fiche, 4);
    EXPECT_TRUE(fiche.EstCochee(t3));
    EXPECT_EQ(fiche.SemainesChoisies(), Semaines(1, 13) | Semaines(27, 39) | Semaines(45, 52));
    Cliquer(fiche, 3);
    EXPECT_FALSE(fiche.EstCochee(t3));
    EXPECT_EQ(fiche.SemainesChoisies(), Semaines(1, 13));

    // T1 and T2 make S1.
    EXPECT_FALSE(fiche.EstCochee(s1));
    Cliquer(fiche, 2);
    EXPECT_EQ(Coches(fiche), (std::vector<bool>{false, true, true, false, false, false, true, false}));
    // The semester's row takes its weeks away from both trimesters.
    Cliquer(fiche, 6);
    EXPECT_EQ(Coches(fiche), std::vector<bool>(8, false));
    // A header chooses the whole year, then clears it.
    Cliquer(fiche, 5);
    // Both headers stand for the same whole-year period, so what row 5 ticks can be cleared from
    // row 0.
    EXPECT_EQ(Coches(fiche), std::vector<bool>(8, true));
    Cliquer(fiche, 0);
    EXPECT_TRUE(fiche.SemainesCochees().EstVide());
}

TEST_F(ChoixPeriodes, AClickBelowTheLastRowChangesNothing)
{
    TrimestresEtSemestres();
    TFicheSelectionPeriode fiche;
    fiche.Initialiser(Semaines(14, 26));
    fiche.show();
    // Eight rows must leave free space under them for the click, and the events are handled so
    // that the viewport has its new height before it is read.
    fiche.ListePeriodesCalendrier->resize(fiche.ListePeriodesCalendrier->width(), 400);
    QApplication::processEvents();
    TVokStringList* liste = fiche.ListePeriodesCalendrier->Liste();
    QWidget* cible = liste->viewport();
    const QPoint point(20, cible->height() - 5);
    // A negative row means that no cell lies under the point. The test stops here otherwise, as
    // the click would toggle a real row.
    ASSERT_LT(liste->CelluleAuPoint(point.x(), point.y()).Y, 0);
    const std::vector<bool> avant = Coches(fiche);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt's list of held buttons no longer includes the one being released, hence NoButton for
        // the release.
        QMouseEvent e(type, QPointF(point), QPointF(cible->mapToGlobal(point)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &e);
    }
    EXPECT_EQ(Coches(fiche), avant);
    EXPECT_EQ(fiche.SemainesCochees(), Semaines(14, 26));
}

TEST_F(ChoixPeriodes, WithoutTrimestersTheSemestersComeUnderTheirOwnHeader)
{
    Calendrier("Trimestres", 1);
    const uint32_t semestres = Calendrier("Semestres", 2);
    s1 = Periode("S1", Semaines(1, 26), semestres);
    s2 = Periode("S2", Semaines(27, 52), semestres);
    TFicheSelectionPeriode fiche;
    fiche.Initialiser(Semaines(27, 52));
    // A calendar without periods gets neither rows nor a header, although Trimestres exists with
    // the first rank.
    EXPECT_EQ(PeriodesDesLignes(fiche), (std::vector<uint32_t>{IdentPeriodeAnneeComplete(), s1, s2}));
    EXPECT_EQ(fiche.TexteLigne(0).toStdString(), "Tous les calendriers - Semestres");
    EXPECT_EQ(Coches(fiche), (std::vector<bool>{false, false, true}));
    Cliquer(fiche, 1);
    // S1 adds weeks 1 to 26 to the 27 to 52 already chosen; the year is then complete and its
    // header ticks itself.
    EXPECT_EQ(Coches(fiche), (std::vector<bool>{true, true, true}));
    fiche.show();
    vok::test::Capturer(fiche, "choix-periodes-semestres");
}

TEST_F(ChoixPeriodes, ABaseWithoutTrimestersOrSemestersShowsAnEmptyList)
{
    TFicheSelectionPeriode fiche;
    fiche.Initialiser(Semaines(3, 9));
    EXPECT_EQ(fiche.NombreLignes(), 0);
    // A row outside the list gives an empty text, and the click below on the missing row 0 leaves
    // weeks 3 to 9 as the choice.
    EXPECT_TRUE(fiche.TexteLigne(0).isEmpty());
    Cliquer(fiche, 0);
    EXPECT_EQ(fiche.SemainesChoisies(), Semaines(3, 9));
}

TEST_F(ChoixPeriodes, ValidatingHandsTheChoiceBackAndClosingDoesNot)
{
    TrimestresEtSemestres();
    for (bool valider : {true, false}) {
        TFicheSelectionPeriode fiche;
        fiche.Initialiser(Semaines(1, 13));
        // Neither Rejected (0) nor Accepted (1) equals -1, so a window that never returned would
        // show up in the check.
        int resultat = -1;
        // The first function blocks in the modal window; the second acts on that window while it
        // is open and has to close it.
        vok::test::RepondreAuxModales([&] { resultat = fiche.AfficherModal(); },
                                      [&](QWidget&) {
                                          Cliquer(fiche, 2);
                                          (valider ? fiche.BtnValider : fiche.BtnFermer)->Cliquer();
                                      });
        EXPECT_EQ(resultat, valider ? QDialog::Accepted : QDialog::Rejected);
        // The weeks read 1 to 26 after either button. Only the dialog's result tells a validated
        // choice from an abandoned one, so a caller must test it before using the weeks.
        EXPECT_EQ(fiche.SemainesChoisies(), Semaines(1, 26));
    }
}

} // namespace fic_selection_periode_test
