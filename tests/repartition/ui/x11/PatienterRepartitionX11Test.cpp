#include "repartition/ui/FicRepa2.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

// The distribution's window on a real X server with a window manager: while it shows, the program's main
// window takes neither the focus nor a click; once it is gone, the main window takes them again.

namespace patienter_repartition_x11_test {

struct TCompteClics : QObject {
    int Nombre = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            ++Nombre;
        return false;
    }
};

TEST(PatienterRepartitionX11, MainWindowTakesNoFocusWhileItShows)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("VOK"));
    principale.setGeometry(40, 40, 900, 700);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    TCompteClics clics;
    principale.installEventFilter(&clics);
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
        QTest::mouseClick(&principale, Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_EQ(clics.Nombre, 0);
    });
    EXPECT_TRUE(vu);
    EXPECT_TRUE(principale.isEnabled());
    QTest::mouseClick(&principale, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(clics.Nombre, 1);
    principale.removeEventFilter(&clics);
}

} // namespace patienter_repartition_x11_test
