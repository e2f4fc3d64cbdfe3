#include "courses/ui/FicheCours.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The course sheet on a real X server with a window manager: showing it leaves the focus where it was; a
// click gives it the focus, and Escape then hides it.

namespace fiche_cours_x11_test {

TEST(FicheCoursX11, AClickGivesItTheFocusAndEscapeHidesIt)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    principale.setGeometry(40, 40, 900, 700);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return principale.isActiveWindow(); }, 20000));
    TFicheCours fiche;
    fiche.show();
    fiche.move(200, 200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    QTest::qWait(200);
    EXPECT_TRUE(principale.isActiveWindow());
    ASSERT_FALSE(fiche.isActiveWindow());
    // The window manager gives the focus on a click, as the user does it (on the title, clear of the lists).
    const QPoint ecran = fiche.mapToGlobal(QPoint(fiche.width() / 2, 8));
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

} // namespace fiche_cours_x11_test
