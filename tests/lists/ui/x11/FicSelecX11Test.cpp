#include "lists/ui/FicSelec.h"

#include "framework/base/Crochets.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

// The selection window on a real X server with a window manager: above the program's window that asked, and
// beside the control that asked.

namespace fic_selec_x11_test {

using vok::test::GardeValeur;

QString EtatFenetre(const QWidget& fenetre)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(fenetre.winId()),
                                          QStringLiteral("_NET_WM_STATE")});
    return xprop.waitForFinished(10000) ? QString::fromUtf8(xprop.readAllStandardOutput()) : QString();
}

TEST(FicSelecX11, AboveTheMainWindowBesideTheAskingControl)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    GardeValeur<bool> placer(PlacerAuProchainAffichage(), true);
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("VOK"));
    principale.setGeometry(40, 40, 900, 700);
    auto* bouton = new QPushButton(QStringLiteral("Ajouter"), &principale);
    bouton->setGeometry(120, 150, 90, 24);
    principale.show();
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));

    TFicheSelection& f = *FicheSelection();
    f.Preparer(0, 0, false, false, false);
    QString etat;
    QPoint place;
    bool devant = false;
    QTimer::singleShot(50, [&] {
        (void)QTest::qWaitFor([&] {
            etat = EtatFenetre(f);
            return etat.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
        }, 5000);
        place = f.pos();
        devant = QTest::qWaitFor([&] { return f.isActiveWindow(); }, 5000);
        f.Annuler();
    });
    const QRect rectangle(bouton->mapToGlobal(QPoint(0, 0)), bouton->size());
    EXPECT_EQ(f.Executer(rectangle, 3), 2);
    EXPECT_TRUE(etat.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))) << etat.toStdString();
    EXPECT_TRUE(devant);
    EXPECT_EQ(place, QPoint(rectangle.right() + 1, rectangle.top() - 12));
}

// A click in another window of the program cancels the choice; the caller is asked back only when the
// parts-of-class window took the activation while creating partitions (Ctrl is not held here).
TEST(FicSelecX11, AnotherWindowActivatedCancelsTheChoice)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    for (const bool parties : {false, true}) {
        // The parts-of-class window is not built yet: its creation state stands here.
        TInstallationCrochet fenetreParties(CrochetsDeLaFicheSelection().FichePartiesEnCreation,
                                            std::function<bool()>([parties] { return parties; }));
        // The program's window in front, as when a command asks.
        QWidget principale;
        principale.setGeometry(40, 40, 500, 400);
        principale.show();
        principale.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
        TFicheSelection& f = *FicheSelection();
        f.Preparer(0, 0, false, false, false);
        RetourApresDesactivation() = !parties;
        QWidget autre;
        autre.setGeometry(600, 100, 300, 200);
        bool active = false, repli = false;
        QTimer::singleShot(50, [&] {
            active = QTest::qWaitFor([&] { return f.isActiveWindow(); }, 5000);
            autre.show();
            autre.activateWindow();
            // Left open, the choice is ended here so that the test does not hang.
            QTimer::singleShot(5000, [&] {
                if (f.isVisible()) {
                    repli = true;
                    f.Annuler();
                }
            });
        });
        EXPECT_EQ(f.Executer(QRect(100, 100, 40, 20), 3), 2);
        EXPECT_TRUE(active);
        EXPECT_FALSE(repli) << "fermée par l'autre fenêtre, non par le test";
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(RetourApresDesactivation(), parties);
        RetourApresDesactivation() = false;
    }
}

} // namespace fic_selec_x11_test
