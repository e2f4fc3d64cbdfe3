#include "absences/ui/FicheRemplacementSupprime.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The list of absences whose substitutions were deleted, on a real X server with a window manager: it stays
// above the program's window without being modal, and closing it through its caption box frees it.

namespace remplacement_supprime_x11_test {

QString EtatFenetreRemplacement(const QWidget& fenetre)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(fenetre.winId()),
                                          QStringLiteral("_NET_WM_STATE")});
    return xprop.waitForFinished(10000) ? QString::fromUtf8(xprop.readAllStandardOutput()) : QString();
}

TEST(RemplacementSupprimeX11, StaysOnTopWithoutModalityAndClosingFreesIt)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("VOK"));
    principale.setGeometry(40, 40, 900, 700);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));

    QPointer<TFicheRemplacementSupprime> fenetre = new TFicheRemplacementSupprime(&principale);
    bool fermee = false;
    fenetre->SurFermeture = [&] { fermee = true; };
    fenetre->SetListeAbsences({{1, "DURAND", 1, "le 18/09", 3, 0}, {2, "MARTIN", 2, "le 19/09", 3, 0}});
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.data()));
    QString etat;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        etat = EtatFenetreRemplacement(*fenetre);
        return etat.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
    }, 20000)) << etat.toStdString();
    EXPECT_FALSE(fenetre->isModal());
    EXPECT_EQ(fenetre->LignesVisibles(), 5);
    // The main window still takes clicks while the list is open. On a loaded machine the manager may give the
    // list the focus it owes a new window after the request: the request is made again until it holds.
    bool active = false;
    for (int essai = 0; essai < 40 && !active; ++essai) {
        principale.activateWindow();
        active = QTest::qWaitFor([&] { return principale.isActiveWindow(); }, 500);
    }
    EXPECT_TRUE(active);
    fenetre->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.isNull(); }, 20000));
    EXPECT_TRUE(fermee);
}

} // namespace remplacement_supprime_x11_test
