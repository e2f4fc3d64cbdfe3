#include "repartition/ui/FicRepa2.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

// The distribution's window on a real X server with a window manager: while it shows, the program's main
// window takes neither the focus nor a click; once it is gone, the main window takes them again.

namespace patienter_repartition_x11_test {

TEST(PatienterRepartitionX11, MainWindowTakesNoFocusWhileItShows)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("VOK"));
    principale.setGeometry(40, 40, 900, 700);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    bool vu = false;
    ExecuterSousPatienceRepartition([&] {
        TPatienterRepartition* f = PatienterRepartition();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        vu = true;
        principale.activateWindow();
        QTest::qWait(300);
        EXPECT_NE(QApplication::activeWindow(), &principale);
        EXPECT_FALSE(principale.isEnabled());
        EXPECT_EQ(QApplication::activeModalWidget(), f);
    });
    EXPECT_TRUE(vu);
    EXPECT_TRUE(principale.isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    principale.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &principale; }, 20000));
}

} // namespace patienter_repartition_x11_test
