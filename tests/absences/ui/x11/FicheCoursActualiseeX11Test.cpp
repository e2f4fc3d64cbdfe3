#include "absences/ui/FicheCoursActualisee.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The updated course sheet on a real X server with a window manager: it stays above the program's window
// and showing it leaves the focus where it was; a click gives it the focus, and Escape then hides it.

namespace fiche_cours_actualisee_x11_test {

TEST(FicheCoursActualiseeX11, StaysAboveTheMainWindowWithoutTakingTheFocus)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    ASSERT_TRUE(vok::test::MontrerPrincipaleX11(principale));

    TFicheCoursActualisee fiche;
    fiche.setGeometry(200, 200, 300, 250);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    EXPECT_EQ(vok::test::AuDessusSansFocusX11(fiche, principale), "");
    // The main window raised stays under it.
    principale.raise();
    QTest::qWait(200);
    EXPECT_TRUE(vok::test::EtatFenetreX11(fiche).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
}

TEST(FicheCoursActualiseeX11, AClickGivesItTheFocusAndEscapeHidesIt)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    principale.setGeometry(40, 40, 900, 700);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return principale.isActiveWindow(); }, 20000));
    TFicheCoursActualisee fiche;
    fiche.setGeometry(200, 200, 300, 250);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    QTest::qWait(200);
    ASSERT_FALSE(fiche.isActiveWindow());
    // The window manager gives the focus on a click, as the user does it.
    const QPoint ecran = fiche.mapToGlobal(QPoint(150, 120));
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(ecran.x()),
                                              QString::number(ecran.y()), QStringLiteral("click"), QStringLiteral("1")});
    if (!xdotool.waitForStarted(5000))
        GTEST_SKIP() << "xdotool manque (scripts/install-deps l'installe)";
    (void)QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fiche.isActiveWindow(); }, 10000));
    QProcess touche;
    touche.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    (void)QTest::qWaitFor([&] { return touche.state() == QProcess::NotRunning; }, 10000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fiche.isVisible(); }, 10000));
}

} // namespace fiche_cours_actualisee_x11_test
