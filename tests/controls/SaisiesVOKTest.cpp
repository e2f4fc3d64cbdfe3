/*
 * Tests the entry of a date inside a cell: which ways of ending it store the date, which cancel
 * it, and what state is left to read afterwards. SaisirDate blocks in an event loop, so the
 * actions are posted before the call and act on ChampDateOuvert() while it runs. Three results are
 * compared: the boolean answer, the date passed by reference, and the flags of
 * EtatSaisieEnPlaceDate(). Those flags stay 0 as long as the entry goes on and remain readable
 * after it has ended.
 */
#include "controls/calendar/SaisiesVOK.h"
#include "controls/edits/Saisies.h"
#include "framework/base/Exception.h"
#include "framework/base/DateUtils.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <functional>

namespace {

struct DateEnPlace : ::testing::Test {
    QWidget Fenetre;
    QLineEdit* Autre = new QLineEdit(&Fenetre);
    vok::test::MessagesEnregistres Messages;
    DateEnPlace()
    {
        Fenetre.resize(300, 100);
        Autre->setGeometry(0, 60, 100, 20);
        Fenetre.show();
        Fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
    }
    static void Puis(std::function<void()> actions) { QTimer::singleShot(0, std::move(actions)); }
    // The filter decides which keys end the entry, so a test can let Tab validate by passing its
    // own. The flag for a changed date is required by the call but not looked at here.
    bool Saisir(double& date, bool obligatoire = false, TFiltreTouches filtre = FiltreToucheParDefaut)
    {
        bool modifie = false;
        return SaisirDate(&Fenetre, QRect(10, 10, 100, 22), date, modifie, 0, 0, true, obligatoire,
                          std::move(filtre));
    }
};

TEST_F(DateEnPlace, TheFieldLiesInsideTheCellAndEnterValidates)
{
    const double jour = EncodeDate(2026, 12, 16);
    QRect place;
    bool ouverte = false;
    Puis([&] {
        place = ChampDateOuvert()->geometry();
        ouverte = EntreeEnCours();
        QTest::keyClick(ChampDateOuvert(), Qt::Key_Return);
    });
    // Half a day is added to show that the time is lost: validating unchanged gives back the bare
    // day.
    double date = jour + 0.5;
    EXPECT_TRUE(Saisir(date));
    // The field leaves a margin in the cell of 2 pixels on the left and right and 1 above and
    // below: 100 - 4 = 96 and 22 - 2 = 20.
    EXPECT_EQ(place, QRect(12, 11, 96, 20));
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(date, jour);
    EXPECT_EQ(EtatSaisieEnPlaceDate(), EtatSaisieDate::Validee | EtatSaisieDate::ParTouche);
    EXPECT_EQ(ChampDateOuvert(), nullptr);
    EXPECT_FALSE(EntreeEnCours());
}

TEST_F(DateEnPlace, EscapeAndFocusLossCancelDeleteEndsWithNoDate)
{
    const double jour = EncodeDate(2026, 3, 2);
    struct Cas {
        const char* nom;
        std::function<void()> action;
        bool valide;
        double date;
    };
    // Losing the focus cancels, but Quitter() validates, so the two ways of leaving are not
    // interchangeable. Delete ends at once with the date 0 and still answers true.
    const Cas cas[] = {
        {"Échap", [] { QTest::keyClick(ChampDateOuvert(), Qt::Key_Escape); }, false, jour},
        {"perte du focus", [this] { Autre->setFocus(); }, false, jour},
        {"Suppr", [] { QTest::keyClick(ChampDateOuvert(), Qt::Key_Delete); }, true, 0},
        {"sortie", [] { ChampDateOuvert()->Quitter(); }, true, jour},
        {"Tab filtré", [] { QTest::keyClick(ChampDateOuvert(), Qt::Key_Tab); }, true, jour},
        // Ended from outside, as a list or a window does before it acts.
        {"terminée", [] { EXPECT_TRUE(TerminerSaisieEnCours(false)); }, true, jour},
        {"abandonnée", [] { EXPECT_TRUE(TerminerSaisieEnCours(true)); }, false, jour},
    };
    // Answering true makes the key end the entry. Tab would not reach validation without it.
    auto retourTab = [](int touche, Qt::KeyboardModifiers, bool& modifie) {
        modifie = true;
        return touche == Qt::Key_Return || touche == Qt::Key_Tab;
    };
    for (const Cas& c : cas) {
        Puis(c.action);
        double date = jour;
        EXPECT_EQ(Saisir(date, false, retourTab), c.valide) << c.nom;
        EXPECT_EQ(date, c.date) << c.nom;
    }
}

TEST_F(DateEnPlace, ARequiredDateIgnoresEnterWhenEmptyAndCannotBeLeftEmpty)
{
    // 99 is no state the test expects, so reading 0 later proves that the action ran and that
    // Enter left the entry open.
    uint8_t apresEntree = 99;
    Puis([&] {
        QTest::keyClick(ChampDateOuvert(), Qt::Key_Return);
        apresEntree = EtatSaisieEnPlaceDate();
        // Delete erases as usual; leaving an empty required field cancels.
        QTest::keyClick(ChampDateOuvert(), Qt::Key_Delete);
        // With the field still empty, Quitter() cannot validate a required date, so the state is
        // Annulee alone, without ParTouche.
        ChampDateOuvert()->Quitter();
    });
    double date = 0;
    EXPECT_FALSE(Saisir(date, true));
    EXPECT_EQ(apresEntree, 0);
    EXPECT_EQ(EtatSaisieEnPlaceDate(), EtatSaisieDate::Annulee);
}

TEST_F(DateEnPlace, AnIncompleteDateCannotBeValidatedAndLeavingItKeepsTheDate)
{
    const double jour = EncodeDate(2024, 9, 12);
    auto retourTab = [](int touche, Qt::KeyboardModifiers, bool& modifie) {
        modifie = true;
        return touche == Qt::Key_Return || touche == Qt::Key_Tab;
    };
    struct Cas {
        const char* nom;
        std::function<void()> fin;
    };
    // With a complete date the first, second and last of these endings validate; with a digit
    // missing they all answer false and the date is kept.
    const Cas cas[] = {
        {"sortie", [] { ChampDateOuvert()->Quitter(); }},
        {"terminée", [] { EXPECT_TRUE(TerminerSaisieEnCours(false)); }},
        {"perte du focus", [this] { Autre->setFocus(); }},
        {"Tab filtré", [] { QTest::keyClick(ChampDateOuvert(), Qt::Key_Tab); }},
    };
    for (const Cas& c : cas) {
        uint8_t apresTouches = 99;
        Puis([&] {
            // 12/09/202: the year lacks a digit.
            ChampDateOuvert()->setCursorPosition(10);
            QTest::keyClick(ChampDateOuvert(), Qt::Key_Backspace);
            QTest::keyClick(ChampDateOuvert(), Qt::Key_Return);
            // Still 0 after Enter: the refused key has neither validated nor cancelled, and the
            // case's own action has to end the entry.
            apresTouches = EtatSaisieEnPlaceDate();
            c.fin();
        });
        double date = jour;
        EXPECT_FALSE(Saisir(date, false, retourTab)) << c.nom;
        EXPECT_EQ(apresTouches, 0) << c.nom;
        EXPECT_EQ(date, jour) << c.nom;
    }
}

TEST_F(DateEnPlace, AnExceptionIsShownAndEndsTheEntryUnvalidated)
{
    // Thrown by work the loop runs (a key handler's exception would cross the class library's own frames).
    Puis([] { throw Exception("Touche refusée."); });
    double date = 5;
    EXPECT_FALSE(Saisir(date));
    // The error leaves the caller's date as it was, and the state keeps a bit that tells this
    // ending from a plain cancel.
    EXPECT_EQ(date, 5);
    EXPECT_TRUE(EtatSaisieEnPlaceDate() & EtatSaisieDate::Erreur);
    EXPECT_TRUE(Messages.Contient("Touche refusée."));
    // The handler is back: the next entry runs as usual.
    Puis([] { QTest::keyClick(ChampDateOuvert(), Qt::Key_Return); });
    EXPECT_TRUE(Saisir(date));
}

} // namespace
