#include "courses/FixtureCommandesCours.h"

#include "courses/ui/FicheCours.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

// The course sheet on a real X server under a window manager: it stays above the displays without taking
// their focus, and a drag of its bottom band makes it taller, never wider.

namespace test_fiche_cours_x11 {

using namespace vok::test;

QString Proprietes(const QWidget& fenetre, const QStringList& noms)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), QStringList{QStringLiteral("-id"), QString::number(fenetre.winId())} + noms);
    if (!xprop.waitForFinished(10000))
        return {};
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

class FicheCoursX11Test : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
        FixtureCommandesCours::SetUp();
    }
    void TearDown() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            return;
        LibererFicheCours();
        FixtureCommandesCours::TearDown();
    }
};

TEST_F(FicheCoursX11Test, AboveWithoutFocusAndTallerByItsBottomBand)
{
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Professeur, Professeur("DUPONT"));
    MontrerFicheCours({cours});
    TFicheCours* fiche = FicheCours();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche));
    QString etat;
    (void)QTest::qWaitFor(
        [&] {
            etat = Proprietes(*fiche, {QStringLiteral("_NET_WM_STATE"), QStringLiteral("WM_HINTS")});
            return etat.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
        },
        5000);
    EXPECT_TRUE(etat.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))) << etat.toStdString();
    EXPECT_TRUE(etat.contains(QStringLiteral("accepts input or input focus: False"))) << etat.toStdString();
    EXPECT_FALSE(fiche->isActiveWindow());

    // The window manager runs the resize from the bottom band.
    const QSize avant = fiche->size();
    const QPoint bas(fiche->width() / 2, fiche->height() - 3);
    QProcess xdotool;
    const QPoint ecran = fiche->mapToGlobal(bas);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(ecran.x()), QString::number(ecran.y()),
                   QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.3"),
                   QStringLiteral("mousemove"), QString::number(ecran.x() + 40), QString::number(ecran.y() + 60),
                   QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mousemove"),
                   QString::number(ecran.x() + 40), QString::number(ecran.y() + 100), QStringLiteral("sleep"),
                   QStringLiteral("0.3"), QStringLiteral("mouseup"), QStringLiteral("1")});
    if (!xdotool.waitForStarted(5000))
        GTEST_SKIP() << "xdotool manque (scripts/install-deps l'installe)";
    // waitForFinished answers false once the end was already seen by the event loop: wait on the state, bounded.
    (void)QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000);
    ASSERT_EQ(xdotool.state(), QProcess::NotRunning) << "xdotool ne s'est pas terminé";
    (void)QTest::qWaitFor([&] { return fiche->height() > avant.height(); }, 5000);
    EXPECT_GT(fiche->height(), avant.height() + 50);
    EXPECT_EQ(fiche->width(), avant.width());
}

} // namespace test_fiche_cours_x11
