#include "councils/ui/FicRbCns.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The council sheet on a real X server with a window manager: it stays above the program's window without
// taking the focus, and only its bottom band, its grip and its top band resize it; the rest of it moves it. It
// keeps its place from one showing to the next.

namespace fiche_conseils_x11_test {

TEST(FicheConseilsX11, StaysAboveTheMainWindowWithoutTakingTheFocus)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    ASSERT_TRUE(vok::test::MontrerPrincipaleX11(principale));

    TFicheConseils fiche;
    fiche.move(200, 200);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    EXPECT_EQ(vok::test::AuDessusSansFocusX11(fiche, principale), "");
    principale.raise();
    QTest::qWait(200);
    EXPECT_TRUE(vok::test::EtatFenetreX11(fiche).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    // A frameless tool window whose edges resize only from the bottom and the top.
    EXPECT_TRUE(fiche.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(fiche.BordRedimensionnement(QPoint(fiche.width() / 2, fiche.height() - 2)), Qt::BottomEdge);
    EXPECT_EQ(fiche.BordRedimensionnement(QPoint(fiche.width() / 2, 1)), Qt::TopEdge);
    EXPECT_EQ(fiche.BordRedimensionnement(QPoint(1, fiche.height() / 2)), Qt::Edges{});
    EXPECT_EQ(fiche.BordRedimensionnement(QPoint(fiche.width() - 2, fiche.height() / 2)), Qt::Edges{});
}

TEST(FicheConseilsX11, ShowsOverTheProgramsWindowAndKeepsWhereTheUserPutIt)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    ASSERT_TRUE(vok::test::MontrerPrincipaleX11(principale));
    // Never placed by the program: the window manager put it in the screen's corner, over the menus.
    TFicheConseils fiche;
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    QTest::qWait(200);
    const QRect premiere = fiche.frameGeometry();
    EXPECT_EQ(premiere.topLeft(), PremierePositionFicheConseils(premiere.size()));
    EXPECT_TRUE(principale.frameGeometry().contains(premiere)) << premiere.x() << "," << premiere.y();
    // At its right, clear of the menus and tabs at its top.
    EXPECT_GT(premiere.center().x(), principale.frameGeometry().center().x());
    EXPECT_GT(premiere.top(), principale.frameGeometry().top() + 120);
    // Shown again as each refresh does it: where it was.
    fiche.hide();
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    QTest::qWait(200);
    EXPECT_EQ(fiche.frameGeometry().topLeft(), premiere.topLeft());
    // Moved by the window manager, as the user's drag does it: the next showing keeps that place.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(fiche.winId()),
                                              QStringLiteral("300"), QStringLiteral("260")});
    if (!xdotool.waitForStarted(5000))
        GTEST_SKIP() << "xdotool manque (scripts/install-deps l'installe)";
    (void)QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fiche.frameGeometry().topLeft() == QPoint(300, 260); }, 10000))
        << fiche.frameGeometry().x() << "," << fiche.frameGeometry().y();
    fiche.hide();
    QTest::qWait(100);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    QTest::qWait(200);
    EXPECT_EQ(fiche.frameGeometry().topLeft(), QPoint(300, 260));
}

} // namespace fiche_conseils_x11_test
