/*
 * Opens a duration field over a real window and drives it with key events, checking the text shown
 * while it is open and the value stored once it closes. A test first posts its actions with a zero
 * timer, then calls the entry function, which blocks in its own event loop; the actions run inside
 * that loop and reach the field through ChampDureeOuvert(). The order matters: anything written
 * after the blocking call runs only when the entry is over. The actions must therefore end the
 * entry themselves, with Enter, Escape or Tab.
 */
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <string>

namespace {

struct Duree : ::testing::Test {
    QWidget Fenetre;
    QLineEdit* Autre = new QLineEdit(&Fenetre);
    vok::test::MessagesEnregistres Messages;
    Duree()
    {
        Fenetre.resize(300, 100);
        Autre->setGeometry(0, 60, 100, 20);
        Fenetre.show();
        Fenetre.activateWindow();
        // Keyboard focus needs an active window. A failure here is recorded but does not stop the
        // test body from running.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
    }
    // The timer fires only once an event loop runs, so the actions wait for the loop of the entry
    // opened next. Capturing the test's locals by reference works because the test is still
    // blocked in that call.
    static void Ensuite(std::function<void()> actions) { QTimer::singleShot(0, std::move(actions)); }
    // Sends each character as the text of a key press with no real key code, so the field can
    // judge it only by its text. Each byte is read as Latin-1, so plain ASCII is expected, and a
    // field must be open.
    static void Taper(const char* texte)
    {
        for (const char* c = texte; *c != 0; ++c) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar::fromLatin1(*c)));
            QCoreApplication::sendEvent(ChampDureeOuvert(), &k);
        }
    }
    static void Touche(Qt::Key t) { QTest::keyClick(ChampDureeOuvert(), t); }
    // Joins text and cursor: "53h40|4" means 53h40 with the cursor after the 4.
    static std::string Etat()
    {
        return ChampDureeOuvert()->text().toStdString() + "|" + std::to_string(ChampDureeOuvert()->cursorPosition());
    }
    // By default the value and bounds are minutes: 5999 is 99 * 60 + 59, or 99h59. The value is
    // both the starting point and the result.
    bool Saisir(int32_t& valeur, int32_t minimum = 0, int32_t maximum = 5999, bool enCentiemes = false,
                bool affichageCentiemes = false)
    {
        return SaisirDuree(&Fenetre, QRect(10, 10, 80, 20), true, enCentiemes, affichageCentiemes, 0, minimum, maximum,
                           valeur);
    }
};

TEST_F(Duree, DigitsFillHoursThenMinutes)
{
    std::vector<std::string> etats;
    Ensuite([&] {
        EXPECT_TRUE(EntreeEnCours());
        for (const char* c : {"5", "3", "4", "7"}) {
            Taper(c);
            etats.push_back(Etat());
        }
        // The cursor is already at 5, behind the last digit, so the 9 changes nothing and Enter
        // stores 53 * 60 + 47 = 3227.
        Taper("9"); // at the end
        Touche(Qt::Key_Return);
    });
    int32_t v = 0;
    EXPECT_TRUE(Saisir(v));
    EXPECT_EQ(etats, (std::vector<std::string>{"5h00|1", "53h00|3", "53h40|4", "53h47|5"}));
    EXPECT_EQ(v, 53 * 60 + 47);
    EXPECT_FALSE(EntreeEnCours());
}

TEST_F(Duree, TensOfMinutesStopAtFiveAndSignsNeedANegativeMinimum)
{
    struct Cas {
        int32_t minimum;
        const char* touches;
        std::string etat;
    };
    // In "12h7" the 7 cannot be tens of minutes, so the cursor stays at 3. With a minimum of 0 the
    // minus is dropped; with -600 it counts before or after the digit, and a second one takes it
    // away again.
    const Cas cas[] = {
        {0, "12h7", "12h00|3"},
        {0, "12h5", "12h50|4"},
        {0, "-1", "1h00|1"},
        {-600, "-1", "-1h00|2"},
        {-600, "1-", "-1h00|2"},
        {-600, "1--", "1h00|1"},
    };
    for (const Cas& c : cas) {
        std::string etat;
        Ensuite([&] {
            Taper(c.touches);
            etat = Etat();
            Touche(Qt::Key_Escape);
        });
        int32_t v = 77;
        EXPECT_FALSE(Saisir(v, c.minimum)) << c.touches; // Escape keeps the value
        EXPECT_EQ(v, 77);
        EXPECT_EQ(etat, c.etat) << c.minimum << " " << c.touches;
    }
}

TEST_F(Duree, AboveTheMaximumEnterShowsTheRange)
{
    // 99h59 is 5999 minutes, above the maximum of 600, so Enter gives one message, the call
    // answers false and the 60 stays.
    Ensuite([] {
        Taper("99h59");
        Touche(Qt::Key_Return);
    });
    int32_t v = 60;
    EXPECT_FALSE(Saisir(v, 0, 600));
    EXPECT_EQ(v, 60);
    ASSERT_EQ(Messages.Nombre(), 1u);
    EXPECT_EQ(Messages.Textes()[0], "La durée doit être comprise entre  0h00 et 10h00.");
    EXPECT_EQ(Messages.Recus[0].Genre, 0);
    EXPECT_EQ(Messages.Recus[0].Boutons, BoutonsMessage::OK);
}

TEST_F(Duree, APasteTheFieldCannotTakeKeepsTheValue)
{
    // Pasted over the whole text: "abc" would have left 0h00 for Enter to store.
    struct Cas {
        const char* colle;
        std::string texte;
        int32_t valeur;
    };
    // A paste is taken whole or not at all: "2h7" is refused for its 7, while the blanks and line
    // break around "2h30" are dropped, giving 150.
    for (const Cas& c : {Cas{"abc", "1h15", 75}, Cas{"2h7", "1h15", 75}, Cas{" 2h30\n", "2h30", 150}}) {
        std::string vu;
        Ensuite([&] {
            ChampDureeOuvert()->selectAll();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colle));
            QTest::keyClick(ChampDureeOuvert(), Qt::Key_V, Qt::ControlModifier);
            vu = ChampDureeOuvert()->text().toStdString();
            Touche(Qt::Key_Return);
        });
        int32_t v = 75;
        EXPECT_TRUE(Saisir(v)) << c.colle;
        EXPECT_EQ(vu, c.texte) << c.colle;
        EXPECT_EQ(v, c.valeur) << c.colle;
    }
}

TEST_F(Duree, ASecondEntryWhileOneIsOpenAnswersFalse)
{
    bool second = true;
    // The inner call runs inside the first entry's loop. It must return without disturbing that
    // entry, which Tab then validates with its 90.
    Ensuite([&] {
        int32_t autre = 5;
        second = Saisir(autre);
        Touche(Qt::Key_Tab);
    });
    int32_t v = 90;
    EXPECT_TRUE(Saisir(v));
    EXPECT_FALSE(second);
    EXPECT_EQ(v, 90);
}

TEST_F(Duree, HundredthsAndMinutesRoundBothWays)
{
    struct Cas {
        bool valeurEnCentiemes;
        bool affichageCentiemes;
        int32_t valeur;
        std::string texte;
    };
    // 50 minutes are 83.3 hundredths of an hour, shown as 0,83; 83 hundredths are 49.8 minutes,
    // shown as 0h50. The last two cases need no conversion.
    const Cas cas[] = {{false, true, 50, "0,83"}, {true, false, 83, "0h50"}, {true, true, 150, "1,50"},
                       {false, false, 95, "1h35"}};
    for (const Cas& c : cas) {
        std::string texte;
        Ensuite([&] {
            texte = ChampDureeOuvert()->text().toStdString();
            Touche(Qt::Key_Return);
        });
        int32_t v = c.valeur;
        EXPECT_TRUE(Saisir(v, 0, 6000, c.valeurEnCentiemes, c.affichageCentiemes));
        EXPECT_EQ(texte, c.texte);
    }
}

TEST_F(Duree, AHugeMaximumActsAsThirtyMillionAndDaysGoThroughMinutes)
{
    int32_t largeur = 0;
    Ensuite([&] {
        largeur = ChampDureeOuvert()->LargeurMax;
        Touche(Qt::Key_Return);
    });
    int32_t v = 0;
    EXPECT_TRUE(Saisir(v, 0, 50000000));
    // 30000000 / 60 is 500000 hours, so six digits are expected.
    EXPECT_EQ(largeur, static_cast<int32_t>(std::to_string(30000000 / 60).size()));
    Ensuite([] {
        Taper("2h30");
        Touche(Qt::Key_Return);
    });
    // The value is a fraction of a day here: 1.0 / 24 is one hour. Typing 2h30 must come back as
    // 150 units of 1440 per day.
    TypeDuree jours = AffecterDuree(1.0 / 24);
    EXPECT_TRUE(SaisirDureeJours(&Fenetre, QRect(0, 0, 80, 20), true, false, 0, AffecterDuree(0), AffecterDuree(1),
                                 jours));
    EXPECT_EQ(DureeEnNombreDUnites(jours, 1440), 150);
}

} // namespace
