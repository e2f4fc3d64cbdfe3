#include "courses/ui/FicheCours.h"
#include "framework/base/AfficherMessage.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The course sheet on a real X server with a window manager: showing it leaves the focus where it was; a
// click gives it the focus, and Escape then hides it; a modal box opened while it shows comes above it.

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

TEST(FicheCoursX11, AMessageBoxOpenedWhileItShowsComesAboveIt)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    QWidget principale;
    ASSERT_TRUE(vok::test::MontrerPrincipaleX11(principale));
    // The resident sheet, in the middle of the main window, where the box opens.
    CreerFicheCours();
    struct Liberer {
        ~Liberer() { LibererFicheCours(); }
    } liberer;
    TFicheCours& fiche = *FicheCours();
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    fiche.setGeometry(300, 200, 420, 400);
    ASSERT_EQ(vok::test::AuDessusSansFocusX11(fiche, principale), "");

    QStringList pendant;
    QString idModale;
    const int reponses = vok::test::RepondreAuxModales(
        [] { AfficherMessage(true, "La base a été enregistrée.", "", 3, BoutonsMessage::OK, nullptr, 0, 0, 0, true); },
        [&](QWidget& modale) {
            if (!QTest::qWaitForWindowExposed(&modale))
                ADD_FAILURE() << "boîte jamais montrée";
            // The window Qt shows now (the one it made first may have been replaced as it took the top layer).
            idModale = QStringLiteral("0x") + QString::number(modale.windowHandle()->winId(), 16);
            (void)QTest::qWaitFor(
                [&] {
                    pendant = vok::test::EmpilementX11();
                    return pendant.indexOf(idModale) > pendant.indexOf(vok::test::IdentifiantX11(fiche));
                },
                5000);
            vok::test::CapturerEcran(QStringLiteral("fiche-cours-sous-boite-x11"));
            modale.close();
        });
    EXPECT_EQ(reponses, 1);
    const QString idFiche = vok::test::IdentifiantX11(fiche);
    ASSERT_TRUE(pendant.contains(idModale)) << idModale.toStdString() << " in " << pendant.join(' ').toStdString();
    EXPECT_GT(pendant.indexOf(idModale), pendant.indexOf(idFiche)) << pendant.join(' ').toStdString();
    EXPECT_TRUE(fiche.isVisible());
    // The box closed, the sheet is still above the main window.
    EXPECT_TRUE(vok::test::EtatFenetreX11(fiche).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    principale.raise();
    QTest::qWait(200);
    const QStringList apres = vok::test::EmpilementX11();
    EXPECT_GT(apres.indexOf(idFiche), apres.indexOf(vok::test::IdentifiantX11(principale)))
        << apres.join(' ').toStdString();
}

} // namespace fiche_cours_x11_test
