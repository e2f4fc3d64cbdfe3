#include "absences/ui/FicheRemplacementSupprime.h"

#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

// The list of absences whose substitutions were deleted, on a real X server with a window manager: it stays
// above the program's window without being modal, and closing it through its caption box frees it.

namespace remplacement_supprime_x11_test {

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
        etat = vok::test::EtatFenetreX11(*fenetre);
        return etat.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
    }, 20000)) << etat.toStdString();
    EXPECT_FALSE(fenetre->isModal());
    EXPECT_EQ(fenetre->LignesVisibles(), 5);
    // The main window still takes clicks while the list is open: a click reaches it through the window system's
    // road, which drops input to a window a modal one blocks. (Asking the manager to activate it instead depends
    // on its focus rules, which a loaded machine showed it may not follow at once.)
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    struct TCompteClics : QObject {
        int Nombre = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++Nombre;
            return false;
        }
    } clics;
    principale.installEventFilter(&clics);
    QTest::mouseClick(&principale, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(clics.Nombre, 1);
    principale.removeEventFilter(&clics);
    fenetre->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.isNull(); }, 20000));
    EXPECT_TRUE(fermee);
}

} // namespace remplacement_supprime_x11_test
