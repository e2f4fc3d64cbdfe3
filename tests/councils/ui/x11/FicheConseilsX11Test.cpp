#include "councils/ui/FicRbCns.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The council sheet on a real X server with a window manager: it stays above the program's window without
// taking the focus, and only its bottom band, its grip and its top band resize it; the rest of it moves it.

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

} // namespace fiche_conseils_x11_test
