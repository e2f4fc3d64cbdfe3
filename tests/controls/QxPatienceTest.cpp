/*
 * Drives the waiting window TQxCustomPatience through its option flags and checks its two gauges,
 * Jauge for counted work and JaugeInfinie for work without a known end. The usual path is to build
 * the window with its options, set the maximum, then the value, and read back the gauge's text or
 * position. Where the refresh rate matters, Horloge is replaced by a lambda over a local variable,
 * so that time moves only when the test moves it. The tests that show the window with Afficher
 * hide it again with Masquer before they end.
 */
#include "controls/waits/QxGaugeInfinie.h"
#include "controls/waits/QxPatience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"

#include "support/ui/Fenetres.h"

#include <QtWidgets/QLabel>
#include <QtCore/QSet>
#include <QtTest/QTest>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {

TEST(FenetreProgression, CountingDownShowsTheValueAndStopsAtZero)
{
    TQxCustomPatience patience("Calcul", QxPOChiffreProgression | QxPODecroissant);
    patience.FixerValeurMax(40);
    // Setting the maximum is enough to show the full count, before any step is made.
    EXPECT_EQ(patience.Jauge->ProgressText(), QStringLiteral("40"));
    // Four steps of 10 bring 40 down to 0; the fifth would go below zero and must leave the text
    // at "0".
    for (const char* attendu : {"30", "20", "10", "0", "0"}) {
        patience.Avancer(10);
        EXPECT_EQ(patience.Jauge->ProgressText(), QString::fromLatin1(attendu));
    }
    EXPECT_TRUE(patience.Jauge->isVisibleTo(&patience));
    EXPECT_FALSE(patience.JaugeInfinie->isVisibleTo(&patience));
}

TEST(FenetreProgression, TheProgressTextIsTheRemainderUnlessCountingDown)
{
    struct Cas {
        TQxPatienceOptions options;
        const char* texte;
    };
    // With 30 done out of 100, the first set of options shows the remainder, 100 - 30 = 70. Adding
    // the bit 0x20 to it (0x38) shows the value itself, as 0x08 alone does.
    for (const Cas& c : {Cas{0x18, "70"}, Cas{0x38, "30"}, Cas{0x08, "30"}}) {
        TQxCustomPatience patience("Calcul", c.options);
        patience.FixerValeurMax(100);
        patience.FixerValeur(30);
        EXPECT_EQ(patience.Jauge->ProgressText(), QString::fromLatin1(c.texte)) << c.options;
    }
}

TEST(FenetreProgression, ThePercentageOptionShowsThePercentageAfterTheProgressText)
{
    struct Cas {
        TQxPatienceOptions options;
        uint32_t maximum, valeur;
        const char* texte;
    };
    // 50 out of 200 gives 25%. With both options the number comes first, then a space and the
    // percentage. A maximum of zero must give "0%" and not a division by zero, and without options
    // the gauge has no text.
    for (const Cas& c : {Cas{QxPOPourcentageProgression, 200, 50, "25%"},
                         Cas{QxPOPourcentageProgression | QxPOChiffreProgression, 100, 30, "30 30%"},
                         Cas{QxPOPourcentageProgression, 0, 0, "0%"}, Cas{QxPOChiffreProgression, 100, 30, "30"},
                         Cas{0, 100, 30, ""}}) {
        TQxCustomPatience patience("Calcul", c.options);
        patience.FixerValeurMax(c.maximum);
        patience.FixerValeur(c.valeur);
        EXPECT_EQ(patience.Jauge->TexteAffiche(), QString::fromLatin1(c.texte)) << c.options;
    }
}

TEST(FenetreProgression, OnATimerValuesRefreshTwiceASecondAtMostAndANewMaximumAtOnce)
{
    TQxCustomPatience patience("Calcul", QxPOActualisationSurTimer);
    int64_t maintenant = 10000;
    // The capture is by reference, so each addition to maintenant is seen by the window at its
    // next reading of the clock.
    patience.Horloge = [&] { return maintenant; };
    patience.FixerValeurMax(100);
    maintenant += 600;
    patience.FixerValeur(10);
    EXPECT_EQ(patience.Jauge->Value(), 10);
    // Only 100 ms after the last refresh, the window keeps the new value 20 but the gauge still
    // stands at 10.
    maintenant += 100;
    patience.FixerValeur(20);
    EXPECT_EQ(patience.Valeur(), 20u);
    EXPECT_EQ(patience.Jauge->Value(), 10);
    // Now 150 ms after the last refresh, still under the half second; the new maximum refreshes
    // anyway and brings the pending value 20 with it.
    maintenant += 50;
    patience.FixerValeurMax(200);
    EXPECT_EQ(patience.Jauge->Value(), 20);
    EXPECT_EQ(patience.Jauge->MaxValue(), 200);
}

// Long work holds the event loop: shown and mapped, the window is drawn at once, and so is its gauge as the work
// moves it (a few times a second at most), with no event processed between.
TEST(FenetreProgression, TheWindowAndItsGaugeDrawWhileTheWorkHoldsTheEventLoop)
{
    struct CompteurDessins : QObject {
        int Dessins = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The comparison adds 1 for a paint event and 0 for any other. Returning false lets
            // the event go on to the widget, which must still paint itself.
            Dessins += e->type() == QEvent::Paint;
            return false;
        }
    };
    TQxCustomPatience patience("Calcul", QxPOPourcentageProgression);
    int64_t maintenant = 10000;
    patience.Horloge = [&] { return maintenant; };
    CompteurDessins fenetre, jauge;
    patience.installEventFilter(&fenetre);
    patience.Jauge->installEventFilter(&jauge);
    patience.Afficher();
    patience.AttendreAffichage();
    // A window that is not exposed receives no painting, so the counts below would mean nothing;
    // hence the assertion that stops the test.
    ASSERT_TRUE(patience.windowHandle()->isExposed());
    EXPECT_GE(fenetre.Dessins, 1);
    // Showing the window may already have painted the gauge, so the checks below count from here.
    const int avant = jauge.Dessins;
    maintenant += 150;
    patience.FixerValeur(40);
    EXPECT_EQ(jauge.Dessins, avant + 1);
    // 10 ms after the last drawing is less than the 100 ms that ten drawings a second allow, so
    // the count must not move.
    maintenant += 10;
    patience.FixerValeur(41);
    EXPECT_EQ(jauge.Dessins, avant + 1) << "pas plus de dix dessins par seconde";
    patience.Masquer();
}

TEST(FenetreProgression, WhileShownEscapeAndCloseOnlyAskForTheInterrupt)
{
    for (bool avecBouton : {false, true}) {
        TQxCustomPatience patience("Calcul", avecBouton ? TQxPatienceOptions(QxPOAvecInterruption) : TQxPatienceOptions(0));
        patience.Afficher();
        EXPECT_TRUE(patience.isVisible());
        EXPECT_EQ(patience.windowModality(), Qt::ApplicationModal);
        QTest::keyClick(&patience, Qt::Key_Escape);
        // A false return means that the window refused to close; only Masquer takes it away.
        // Interrompu then becomes true only if the window was built with the interrupt option.
        EXPECT_FALSE(patience.close());
        EXPECT_TRUE(patience.isVisible());
        EXPECT_EQ(patience.Interrompu(), avecBouton);
        patience.Masquer();
        EXPECT_FALSE(patience.isVisible());
    }
}

TEST(FenetreProgression, TheInterruptButtonInterruptsForGood)
{
    TQxCustomPatience patience("Calcul", QxPOAvecInterruption);
    patience.Afficher();
    EXPECT_FALSE(patience.Interrompu());
    ASSERT_TRUE(patience.BoutonInterrompre->isVisible());
    QTest::mouseClick(patience.BoutonInterrompre, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(patience.Interrompu());
    // Progress reported after the click must not clear the request, since the work may look at it
    // only later.
    patience.FixerValeur(3);
    EXPECT_TRUE(patience.Interrompu());
    patience.Masquer();
}

TEST(FenetreProgression, LongWorkGetsTheWindowWithTheEndlessGaugeFromTheCore)
{
    std::shared_ptr<IPatience> patience = CreerPatience("Chargement");
    // The factory returns the interface; the cast reaches the widgets to check. The shared pointer
    // remains the owner, and fenetre only borrows the window.
    auto* fenetre = dynamic_cast<TQxCustomPatience*>(patience.get());
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->Caption(), QStringLiteral("Chargement"));
    fenetre->Afficher();
    EXPECT_TRUE(fenetre->JaugeInfinie->isVisible());
    EXPECT_TRUE(fenetre->JaugeInfinie->Demarree());
    EXPECT_FALSE(fenetre->Jauge->isVisible());
    EXPECT_FALSE(fenetre->BoutonInterrompre->isVisible());
    EXPECT_GE(fenetre->width(), 416);
    EXPECT_GE(fenetre->height(), 96);
    const QImage vue = vok::test::Capturer(*fenetre, QStringLiteral("fenetre-progression"));
    // The logo is drawn in its square: the clock's face, rim and hands, not an empty square.
    const QRect logo = fenetre->Logo->geometry();
    ASSERT_GE(logo.width(), 40);
    // The pixel just inside the corner serves as the background, and the ink is what differs from
    // it. The drawing must span at least eight tenths of the square each way, so 32 pixels for a
    // side of 40.
    const QColor fond = vue.pixelColor(logo.topLeft() + QPoint(1, 1));
    const QRect encre = vok::test::EtendueEncre(vue, fond, logo);
    EXPECT_GE(encre.width(), logo.width() * 8 / 10);
    EXPECT_GE(encre.height(), logo.height() * 8 / 10);
    QSet<QRgb> couleurs;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.left(); x <= logo.right(); ++x)
            couleurs.insert(vue.pixel(x, y));
    EXPECT_GE(couleurs.size(), 4);
    // The endless gauge slides its picture, not plain blocks.
    EXPECT_FALSE(fenetre->JaugeInfinie->Picture().isNull());
    fenetre->Masquer();
    // QPointer becomes null when its widget is destroyed. It shows that releasing the last shared
    // pointer deletes the window, whereas fenetre would be left dangling and cannot be asked.
    QPointer<QWidget> suivi(fenetre);
    patience.reset();
    EXPECT_TRUE(suivi.isNull());
}

} // namespace
