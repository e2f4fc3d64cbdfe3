#include "meetings/ui/FicheRencontre.h"

#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The meeting sheet on a real X server with a window manager: it stays above the program's window, raised or
// not, and showing it leaves the focus where it was.

namespace fiche_rencontre_x11_test {

TEST(FicheRencontreX11, StaysAboveTheMainWindowWithoutTakingTheFocus)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    QPalette palette = principale.palette();
    palette.setColor(QPalette::Window, QColor(0, 200, 0));
    principale.setPalette(palette);
    principale.setAutoFillBackground(true);
    ASSERT_TRUE(vok::test::MontrerPrincipaleX11(principale));

    TFicheRencontre fiche;
    fiche.move(300, 250);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    EXPECT_EQ(vok::test::AuDessusSansFocusX11(fiche, principale), "");
    // The main window raised and clicked stays under it: the sheet's body is on the screen, not the green.
    principale.raise();
    principale.activateWindow();
    QTest::qWait(300);
    const QImage ecran = vok::test::CapturerEcran(QStringLiteral("fiche-rencontre-au-dessus"));
    const QPoint milieu = fiche.frameGeometry().center();
    ASSERT_TRUE(ecran.rect().contains(milieu));
    EXPECT_NE(ecran.pixelColor(milieu), QColor(0, 200, 0));
    EXPECT_EQ(ecran.pixelColor(principale.frameGeometry().topLeft() + QPoint(600, 600)), QColor(0, 200, 0));
    EXPECT_TRUE(vok::test::EtatFenetreX11(fiche).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    EXPECT_FALSE(fiche.isActiveWindow());
}

} // namespace fiche_rencontre_x11_test
