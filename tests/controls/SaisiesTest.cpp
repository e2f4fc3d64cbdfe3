/*
 * Checks the in-place text and number entries as a user meets them: typing, pasting, leaving the
 * field, clicking the spinner or losing the control underneath. The entry functions block in an
 * event loop, so a test posts its user actions first and reads the result, the text and the final
 * key after the call. Inside the loop the open field is reached through global accessors, which
 * answer null again once the entry is over. The fixture's text and final key are passed by
 * reference, so a test that opens several entries has to reset them when it needs a known start.
 */
#include "controls/base/Application.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "framework/base/Exception.h"
#include "framework/base/FormatSettings.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>
#include <string>

namespace {

using TV = TypeToucheDeValidation;

// A window with the spot to type in and another field to leave to.
struct Entree : ::testing::Test {
    QWidget Fenetre;
    QLineEdit* Autre = new QLineEdit(&Fenetre);
    TV Finale = TV::tvAucune;
    // Both the text the entry starts from and the place its result goes; a cancelled entry leaves
    // it at "avant".
    std::string Texte = "avant";

    Entree()
    {
        Fenetre.resize(300, 100);
        Autre->setGeometry(0, 60, 100, 20);
        Fenetre.show();
        Fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
    }
    // One test changes the decimal separator, a setting shared by the whole program; without this
    // the next tests would inherit it.
    ~Entree() override { RestoreFrenchFormatSettings(); }

    // What the user does once the field is open: posted before the loop starts.
    static void Ensuite(std::function<void()> actions) { QTimer::singleShot(0, std::move(actions)); }
    // Lets the same typing helpers serve both kinds of entry: the number field if one is open,
    // else the text field, which is null when neither is.
    static QLineEdit* Champ()
    {
        if (ChampNombreOuvert() != nullptr)
            return ChampNombreOuvert();
        return ChampTexteOuvert();
    }
    static void Taper(const char* texte) { QTest::keyClicks(Champ(), QString::fromUtf8(texte)); }
    static void Touche(Qt::Key k) { QTest::keyClick(Champ(), k); }
    // Opens a plain text entry on the fixture's window. The result tells whether the text was
    // validated; Finale and Texte receive the rest.
    bool Texte1(bool obligatoire, int32_t longueur = 50, TFonctionTouche f = nullptr, QRect r = QRect(10, 10, 120, 20))
    {
        return SaisirTexte(&Fenetre, TypeDonnee::Texte, r, longueur, false, obligatoire, false, f, Finale, Texte);
    }
};

TEST_F(Entree, RequiredFieldsWaitForATextAndTheEndFlagsDecide)
{
    struct Cas {
        const char* nom;
        bool obligatoire;
        std::function<void()> actions;
        bool resultat;
        std::string texte;
        TV finale;
    };
    // After Enter on an empty required field FinsSaisie() is still 0, which shows that the entry
    // goes on and that Escape is what ends it. Finale is tvRetour only where Enter validated, from
    // either Enter key; leaving the field or ending it from outside validates with tvAucune.
    // Blanks around the text are removed: "  abc  " comes back as "abc".
    const Cas cas[] = {
        {"Entrée sur vide ignorée, puis Échap", true, [] { Champ()->clear(); Touche(Qt::Key_Return); EXPECT_EQ(FinsSaisie(), 0); Touche(Qt::Key_Escape); }, false, "avant", TV::tvAucune},
        {"quitter un champ obligatoire vide", true, [] { Champ()->clear(); Champ()->parentWidget()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)->setFocus(); }, false, "avant", TV::tvAucune},
        {"tapé puis Entrée", true, [] { Champ()->clear(); Taper("  abc  "); Touche(Qt::Key_Return); }, true, "abc", TV::tvRetour},
        {"quitter valide", false, [] { Champ()->clear(); Taper("x"); Champ()->clearFocus(); }, true, "x", TV::tvAucune},
        {"fin de l'extérieur, annulée", false, [] { Taper("y"); EXPECT_TRUE(TerminerSaisieEnCours(true)); }, false, "avant", TV::tvAucune},
        {"fin de l'extérieur, validée", false, [] { Champ()->clear(); Taper("z"); EXPECT_TRUE(TerminerSaisieEnCours(false)); }, true, "z", TV::tvAucune},
        {"longueur limitée", false, [] { Champ()->clear(); Taper("abcdef"); Touche(Qt::Key_Enter); }, true, "abc", TV::tvRetour},
    };
    for (const Cas& c : cas) {
        // The previous case wrote to both members, so each case starts again from known values.
        Texte = "avant";
        Finale = TV::tvAucune;
        Ensuite(c.actions);
        // The limit of 3 characters is chosen by the case's name. Renaming that case in the table
        // would give it 50, and "abcdef" would then come back whole.
        EXPECT_EQ(Texte1(c.obligatoire, std::string(c.nom) == "longueur limitée" ? 3 : 50), c.resultat) << c.nom;
        EXPECT_EQ(Texte, c.texte) << c.nom;
        EXPECT_EQ(Finale, c.finale) << c.nom;
        EXPECT_EQ(ChampTexteOuvert(), nullptr);
        EXPECT_FALSE(EntreeEnCours());
    }
    EXPECT_FALSE(TerminerSaisieEnCours(true)); // nothing open
}

TEST_F(Entree, ASecondEntryWhileOneIsOpenOpensNothing)
{
    bool second = true;
    // The second call finds the first entry open, ends it as validated and answers false without
    // touching its own text. The result is "1avant" because the cursor starts before the existing
    // text.
    Ensuite([&] {
        Taper("1");
        std::string autre = "x";
        TV f = TV::tvAucune;
        second = SaisirNombre(&Fenetre, TypeDonnee::Entier, QRect(0, 0, 50, 20), "", false, false, false, nullptr, f,
                              autre, false);
        EXPECT_EQ(autre, "x");
    });
    EXPECT_TRUE(Texte1(false)); // ended, validated, by the second call
    EXPECT_FALSE(second);
    EXPECT_EQ(Texte, "1avant");
}

TEST_F(Entree, NumbersComeBackWithTheDecimalSeparatorOfTheSettings)
{
    struct Cas {
        char separateur;
        bool negatif;
        const char* tape;
        std::string attendu;
    };
    // Either separator may be typed; the one in the settings comes back. "12,5" with a point set
    // gives "12.5", and "-12.5" with a comma set and no negatives loses its minus and gives
    // "12,5".
    const Cas cas[] = {{'.', false, "12,5", "12.5"}, {',', false, "-12.5", "12,5"}, {',', true, "-3", "-3"},
                       {'.', false, "4.2", "4.2"}};
    for (const Cas& c : cas) {
        FormatSettings().DecimalSeparator = c.separateur;
        std::string t;
        Ensuite([&] {
            Taper(c.tape);
            Touche(Qt::Key_Return);
        });
        EXPECT_TRUE(SaisirNombre(&Fenetre, TypeDonnee::Reel, QRect(0, 0, 50, 20), "", false, false, false, nullptr,
                                 Finale, t, c.negatif));
        EXPECT_EQ(t, c.attendu) << c.tape;
    }
}

TEST_F(Entree, ANumberFieldTakesOnlyWhatItsMaskAllowsTypedOrPasted)
{
    struct Cas {
        const char* masque;
        bool negatif;
        bool colle; // else typed
        const char* entree;
        const char* resultat; // over "12", all selected
        int refus;
    };
    // Typed text is judged character by character, pasted text as a whole. Typing "1,2,3" under
    // "999" refuses the two commas and leaves "123"; pasting it is one refusal and the selected
    // "12" stays. Spaces are dropped without counting as a refusal, so "7 8" gives "78". A minus
    // needs negatives to be allowed and must come first: "5-" keeps only the 5. "99.9" takes one
    // decimal, so "3,55" is refused, while the empty mask accepts "123456.75".
    const Cas cas[] = {
        {"999", false, false, "1a2", "12", 1},     {"999", false, true, "1a2", "12", 1},
        {"999", false, false, "abc", "12", 3},     {"999", false, true, "abc", "12", 1},
        {"999", false, false, "1,2,3", "123", 2},  {"999", false, true, "1,2,3", "12", 1},
        {"999", false, false, "12e3", "123", 1},   {"999", false, true, "12e3", "12", 1},
        {"999", false, true, "1234", "12", 1},     {"99", false, true, "7 8", "78", 0},
        {"99", false, false, "7 8", "78", 0},      {"99", false, true, " 45\n", "45", 0},
        {"99", false, true, "-5", "12", 1},        {"99", true, true, "-5", "-5", 0},
        {"99", true, false, "5-", "5", 1},         {"99.9", false, true, "3.5", "3,5", 0},
        {"99.9", false, true, "3,55", "12", 1},    {"99", false, true, "3,5", "12", 1},
        {"", false, false, "123456.75", "123456,75", 0},
    };
    for (const Cas& c : cas) {
        const std::string nom = std::string(c.masque) + (c.colle ? " collé " : " tapé ") + c.entree;
        std::string texte = "12";
        QString vu;
        // A count of -1 after the call would mean that the posted actions never got that far.
        int refus = -1;
        Ensuite([&] {
            QLineEdit* champ = Champ();
            // Listens on the open field itself, so it can only be set up inside the loop.
            QSignalSpy refusEntendus(champ, &QLineEdit::inputRejected);
            const QString entree = QString::fromUtf8(c.entree);
            if (c.colle) {
                QGuiApplication::clipboard()->setText(entree);
                QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(champ, entree);
            }
            // Text and refusals are read before Enter, while the field is still open and before
            // validation can change anything.
            vu = champ->text();
            refus = static_cast<int>(refusEntendus.count());
            Touche(Qt::Key_Return);
        });
        EXPECT_TRUE(SaisirNombre(&Fenetre, TypeDonnee::Entier, QRect(10, 10, 120, 20), c.masque, false, false, false,
                                 nullptr, Finale, texte, c.negatif))
            << nom;
        EXPECT_EQ(vu, QString::fromUtf8(c.resultat)) << nom;
        EXPECT_EQ(texte, c.resultat) << nom;
        EXPECT_EQ(refus, c.refus) << nom;
    }
    // A value the caller gives beyond the mask stands until it is edited.
    std::string texte = "1500";
    Ensuite([] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(SaisirNombre(&Fenetre, TypeDonnee::Entier, QRect(10, 10, 120, 20), "999", false, false, false,
                             nullptr, Finale, texte, false));
    EXPECT_EQ(texte, "1500");
}

TEST_F(Entree, AnEmptyRectangleHidesTheFieldWhileTheLoopWaits)
{
    // With an empty rectangle the field exists and holds text but is not visible. EntreeEnCours()
    // then answers false, yet TerminerSaisieEnCours() still finds the entry and ends it, so the
    // two must not be taken as equivalent.
    Ensuite([] {
        ASSERT_NE(ChampTexteOuvert(), nullptr);
        EXPECT_FALSE(ChampTexteOuvert()->isVisible());
        EXPECT_FALSE(EntreeEnCours());
        ChampTexteOuvert()->setText(QStringLiteral("caché"));
        EXPECT_TRUE(TerminerSaisieEnCours(false));
    });
    EXPECT_TRUE(Texte1(false, 50, nullptr, QRect()));
    EXPECT_EQ(Texte, "caché");
}

TEST_F(Entree, HiddenTextShowsStarsAndTabEndsWhenTheKeyFunctionSaysSo)
{
    // The field holds "abcavant", 3 + 5 characters, hence eight stars; the real text is still what
    // comes back. The key function accepts Tab as a validating key, so Finale reports it.
    Ensuite([] {
        Taper("abc");
        EXPECT_EQ(Champ()->displayText(), QStringLiteral("********"));
        Touche(Qt::Key_Tab);
    });
    EXPECT_TRUE(SaisirTexteMasque(&Fenetre, TypeDonnee::Texte, QRect(10, 10, 100, 20), 20, false, false,
                                  ToucheValidationRetourTabulation, Finale, Texte));
    EXPECT_EQ(Texte, "abcavant");
    EXPECT_EQ(Finale, TV::tvTabulationAvant);
    // Without Tab in the key function, Tab leaves the field (validated from outside).
    Ensuite([] { Touche(Qt::Key_Tab); });
    EXPECT_TRUE(Texte1(false));
    EXPECT_EQ(Finale, TV::tvAucune);
}

TEST_F(Entree, AnExceptionInAHandlerEndsTheEntryAndTheDefaultHandlerComesBack)
{
    vok::test::MessagesEnregistres messages;
    // Thrown from a timer, so it goes through the loop of the entry, which shows the message, ends
    // and answers false.
    Ensuite([] { throw Exception("Panne de la fenêtre"); });
    EXPECT_FALSE(Texte1(false));
    // The reasons for ending are bits and can still be read after the entry has closed; only the
    // error bit is tested here.
    EXPECT_EQ(FinsSaisie() & FinSaisie::Erreur, FinSaisie::Erreur);
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{"Panne de la fenêtre"});
    // Outside an entry the default handler shows it and the loop goes on.
    // A library's own text, in English, is not shown: it goes to the trace.
    QTimer::singleShot(0, [] { throw std::runtime_error("bad alloc"); });
    // No entry is open to run a loop, so this wait processes the timer and gives the handler up to
    // five seconds to record the second message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.Nombre() == 2u; }, 5000));
    EXPECT_EQ(messages.Textes()[1],
              "Une erreur inattendue est survenue\u00a0: erreur interne du programme (le détail est noté dans sa trace).");
}

TEST_F(Entree, TheSpinnerStandsBesideTheNumberAndStepsItWithinTheField)
{
    Texte = "12";
    Ensuite([] {
        TCompteurSaisie* c = CompteurOuvert();
        ASSERT_NE(c, nullptr);
        // A 120 x 20 spot: the field loses (19 - 1) / 2 pixels, the spinner stands right of it.
        EXPECT_EQ(Champ()->geometry(), QRect(10, 10, 110, 19));
        // The spinner is 9 pixels wide, which leaves the field 119 - 9 = 110. It starts at x =
        // 120, where the field ends, and reaches one pixel above and one below it.
        EXPECT_EQ(c->geometry(), QRect(120, 9, 9, 21));
        EXPECT_TRUE(c->isVisible());
        // Points in the spinner's own coordinates: it is 21 pixels high, so y = 2 is in the upper
        // half, which counts up, and y = 18 in the lower half, which counts down.
        const QPoint haut(4, 2), bas(4, 18);
        QTest::mouseClick(c, Qt::LeftButton, {}, haut);
        EXPECT_EQ(Champ()->text(), QStringLiteral("13"));
        EXPECT_TRUE(Champ()->hasFocus());
        Champ()->setText(QStringLiteral("99")); // full: 100 does not fit
        QTest::mouseClick(c, Qt::LeftButton, {}, haut);
        EXPECT_EQ(Champ()->text(), QStringLiteral("99"));
        Champ()->setText(QStringLiteral("0")); // no negatives
        QTest::mouseClick(c, Qt::LeftButton, {}, bas);
        EXPECT_EQ(Champ()->text(), QStringLiteral("0"));
        // The click below takes 14 to 13, and Enter then validates it, so the stepped value is
        // what the caller receives.
        Champ()->setText(QStringLiteral("14"));
        QTest::mouseClick(c, Qt::LeftButton, {}, bas);
        Touche(Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirNombre(&Fenetre, TypeDonnee::Entier, QRect(10, 10, 120, 20), "99", true, false, false, nullptr,
                             Finale, Texte, false));
    EXPECT_EQ(Texte, "13");
    EXPECT_EQ(CompteurOuvert(), nullptr);
    // Decimals keep their count; negatives go below zero when allowed.
    Texte = "0,5";
    // The step is 1 even with decimals: 0,5 - 1 gives -0,5, with one decimal as before.
    Ensuite([] {
        QTest::mouseClick(CompteurOuvert(), Qt::LeftButton, {}, QPoint(4, 18));
        EXPECT_EQ(Champ()->text(), QStringLiteral("-0,5"));
        Touche(Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirNombre(&Fenetre, TypeDonnee::Reel, QRect(10, 10, 120, 20), "", true, false, false, nullptr,
                             Finale, Texte, true));
    EXPECT_EQ(Texte, "-0,5");
    // Without it there is none.
    Ensuite([] {
        EXPECT_EQ(CompteurOuvert(), nullptr);
        // Without a spinner the field keeps the full 119 pixels of the spot, against 110 beside
        // one.
        EXPECT_EQ(Champ()->width(), 119);
        Touche(Qt::Key_Escape);
    });
    EXPECT_FALSE(SaisirNombre(&Fenetre, TypeDonnee::Entier, QRect(10, 10, 120, 20), "99", false, false, false,
                              nullptr, Finale, Texte, false));
}

TEST_F(Entree, TheControlDestroyedDuringTheEntryEndsItCancelled)
{
    auto* controle = new QWidget(&Fenetre);
    controle->setGeometry(0, 0, 200, 50);
    controle->show();
    // Deletes the control from inside the loop that is waiting on it. The entry must notice, end
    // as cancelled and leave no open field behind. A Qt child leaves its parent when deleted, so
    // the window does not delete it a second time.
    Ensuite([controle] { delete controle; });
    EXPECT_FALSE(SaisirTexte(controle, TypeDonnee::Texte, QRect(0, 0, 50, 20), 10, false, false, false, nullptr,
                             Finale, Texte));
    EXPECT_EQ(Texte, "avant");
    EXPECT_EQ(ChampTexteOuvert(), nullptr);
}

TEST_F(Entree, OtherEntriesCountThroughTheirRegisteredTest)
{
    // Static because the registered test outlives this function and reads the flag later. The
    // second flag keeps a repeated run in the same process from registering it again.
    static bool dateOuverte = false;
    static bool inscrit = false;
    if (!inscrit) {
        InscrireTestEntreeEnCours([] { return dateOuverte; });
        inscrit = true;
    }
    dateOuverte = true;
    EXPECT_TRUE(EntreeEnCours());
    // Answers true although no text or number field is open: the registered test alone makes an
    // entry count.
    EXPECT_TRUE(TerminerSaisieEnCours(true));
    // Must be false again before the test ends, or the later tests would see an entry in progress.
    dateOuverte = false;
    EXPECT_FALSE(EntreeEnCours());
}

TEST_F(Entree, AClickOnTheListWhileACellIsTypedInOnlyEndsTheEntry)
{
    TVokStringList liste(&Fenetre);
    liste.AjouterColonne("A", 60, {}, {}, {}, {}, "");
    liste.AjouterColonne("B", 60, {}, {}, {}, {}, "");
    liste.SetFixedCols(1);
    liste.InitialiserLignes(5, 0, 0);
    liste.setGeometry(0, 0, 200, 150);
    liste.show();
    int selections = 0;
    liste.SurSelection = [&](TVokCustomList*) { ++selections; };
    // The text is typed in row 2 and the click lands on row 3 of the same column. That click is
    // used up by ending the entry: "12" is validated, but no row is selected and SurSelection is
    // not called.
    Ensuite([&] {
        Taper("12");
        const QPoint ligne3 = liste.RectangleCellule(1, 3).center();
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, ligne3);
    });
    // Starts from an empty text; otherwise the typed "12" would stand in front of what the fixture
    // holds.
    Texte.clear();
    EXPECT_TRUE(SaisirTexteDansListe(&liste, TypeDonnee::Texte, 1, 2, 10, false, false, nullptr, Finale, Texte));
    EXPECT_EQ(Texte, "12");
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(liste.NombreLignesSelectionnees(), 0);
}

} // namespace
