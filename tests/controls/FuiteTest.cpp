#include "controls/base/VclPanel.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>

namespace {

// Leaks one panel of ours, out of sight of every root.
[[gnu::noinline]] void PerdreUnPanneauVok()
{
    auto* volatile panneau = new TVokPanel;
    panneau->resize(10, 10);
}

TEST(Fuites, DISABLED_PanneauPerdu)
{
    PerdreUnPanneauVok();
    // Qt's queue of posted events keeps the address of the panel's first event in its spare room: events
    // to another object write over it, so that nothing of Qt's still points at the panel.
    QCoreApplication::sendPostedEvents();
    QObject autre;
    for (int i = 0; i < 8; ++i)
        QCoreApplication::postEvent(&autre, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents();
}

// The suppressions of the window tests leave out Qt's and fontconfig's own allocations only: a widget of ours
// leaked in a child run of this program is still reported.
TEST(Fuites, AWidgetOfOursLeakedIsStillReported)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "built without the leak checker";
#else
    QProcess enfant;
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=Fuites.DISABLED_PanneauPerdu"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(enfant.waitForFinished(300000));
    const QString sortie = QString::fromLocal8Bit(enfant.readAllStandardError());
    EXPECT_FALSE(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0);
    EXPECT_TRUE(sortie.contains(QStringLiteral("detected memory leaks"))) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QStringLiteral("PerdreUnPanneauVok"))) << sortie.toStdString();
#endif
}

} // namespace
