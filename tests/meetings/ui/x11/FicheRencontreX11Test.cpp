#include "meetings/ui/FicheRencontre.h"

#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The meeting sheet on a real X server with a window manager: it stays above the program's window, raised or
// not, and showing it leaves the focus where it was.

namespace fiche_rencontre_x11_test {

QString EtatFenetre(const QWidget& fenetre)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(fenetre.winId()),
                                          QStringLiteral("_NET_WM_STATE")});
    return xprop.waitForFinished(10000) ? QString::fromUtf8(xprop.readAllStandardOutput()) : QString();
}

TEST(FicheRencontreX11, StaysAboveTheMainWindowWithoutTakingTheFocus)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("VOK"));
    QPalette palette = principale.palette();
    palette.setColor(QPalette::Window, QColor(0, 200, 0));
    principale.setPalette(palette);
    principale.setAutoFillBackground(true);
    principale.setGeometry(40, 40, 900, 700);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return principale.isActiveWindow(); }, 20000));

    TFicheRencontre fiche;
    fiche.move(300, 250);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    QString etat;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        etat = EtatFenetre(fiche);
        return etat.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
    }, 20000)) << etat.toStdString();
    QTest::qWait(200);
    EXPECT_TRUE(principale.isActiveWindow());
    EXPECT_FALSE(fiche.isActiveWindow());
    // The main window raised and clicked stays under it: the sheet's body is on the screen, not the green.
    principale.raise();
    principale.activateWindow();
    QTest::qWait(300);
    const QImage ecran = vok::test::CapturerEcran(QStringLiteral("fiche-rencontre-au-dessus"));
    const QPoint milieu = fiche.frameGeometry().center();
    ASSERT_TRUE(ecran.rect().contains(milieu));
    EXPECT_NE(ecran.pixelColor(milieu), QColor(0, 200, 0));
    EXPECT_EQ(ecran.pixelColor(principale.frameGeometry().topLeft() + QPoint(600, 600)), QColor(0, 200, 0));
    EXPECT_TRUE(EtatFenetre(fiche).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    EXPECT_FALSE(fiche.isActiveWindow());
}

} // namespace fiche_rencontre_x11_test
