/*
 * Runs work under the plain wait forms and inspects them from inside that work, because the forms
 * exist only while it runs. Two tests look up the application's modal widget during the call, then
 * check that nothing modal is left after it returns or throws. The last two build the forms
 * directly and check the geometry they derive from the message.
 */
#include "controls/waits/Patienc2.h"
#include "controls/waits/Patience.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The plain forms, which the program's start-up replaces by its skinned progress window.
TEST(FenetresAttente, TheDefaultShowsAModalFormForTheLengthOfTheWork)
{
    TInstallationCrochet<TCrochetPatience> plain(CrochetsDeLaPatience().Executer, PatienterParDefaut);
    TInstallationCrochet<TCrochetPatience> seconde(CrochetsDeLaPatience().Executer2Methode, Patience2ParDefaut);
    // An ordinary window that must still be listed at the end. It shows that topLevelWidgets()
    // does report live windows, so the absence of the two forms means something.
    QWidget autre;
    autre.show();
    QWidget* pendant = nullptr;
    QWidget* imbriquee = nullptr;
    ExecuterSousPatience("Chargement", [&] {
        pendant = QApplication::activeModalWidget();
        // A failed ASSERT leaves only this lambda, not the test, so the checks after the call
        // still run.
        ASSERT_NE(qobject_cast<TPatienter*>(pendant), nullptr);
        EXPECT_TRUE(pendant->isVisible());
        EXPECT_EQ(pendant->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(static_cast<TPatienter*>(pendant)->Texte->text(), QStringLiteral("Chargement"));
        ExecuterSousPatience2Methode("Encore", [&] {
            imbriquee = QApplication::activeModalWidget();
            EXPECT_NE(qobject_cast<TPatience2*>(imbriquee), nullptr);
            EXPECT_TRUE(pendant->isVisible());
        });
        // Once the inner work is over, the outer form must be the modal one again, not merely
        // visible.
        EXPECT_EQ(QApplication::activeModalWidget(), pendant);
    });
    EXPECT_NE(pendant, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().contains(&autre));
    // Only addresses are compared: the forms are expected to be gone by now, so neither pointer
    // may be dereferenced.
    EXPECT_FALSE(QApplication::topLevelWidgets().contains(pendant));
    EXPECT_FALSE(QApplication::topLevelWidgets().contains(imbriquee));
}

TEST(FenetresAttente, TheFormGoesEvenWhenTheWorkThrows)
{
    int donnee = 0;
    EXPECT_THROW(ExecuterSousPatience2AvecDonnee(
                     "x", [](void*) { throw std::runtime_error("échec"); }, &donnee),
                 std::runtime_error);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The cast goes to the type shared by the wait forms, so a leftover of either kind would be
    // found.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFenetreAttente*>(w), nullptr);
}

TEST(FenetresAttente, EscapeAndCloseLeaveTheFormWhileTheWorkRuns)
{
    ExecuterSousPatience("Attente", [] {
        QWidget* fenetre = QApplication::activeModalWidget();
        ASSERT_NE(fenetre, nullptr);
        QTest::keyClick(fenetre, Qt::Key_Escape);
        // close() returns false when the widget refuses the close event.
        EXPECT_FALSE(fenetre->close());
        EXPECT_TRUE(fenetre->isVisible());
    });
}

TEST(FenetresAttente, AWideMessageWidensThePlainForm)
{
    TPatienter court("Patientez");
    EXPECT_EQ(court.width(), 172);
    const std::string message(60, 'W');
    TPatienter large(message);
    QFont police(QStringLiteral("Arial"), 10);
    police.setBold(true);
    // The expected width is measured rather than written down, because the font that stands for
    // Arial differs between machines. The 16 is what the form adds around the text.
    EXPECT_EQ(large.width(), QFontMetrics(police).horizontalAdvance(QString::fromStdString(message)) + 16);
    EXPECT_EQ(large.height(), 203);
}

TEST(FenetresAttente, TheSecondFormCentresAShortMessageAndTopsATallOne)
{
    TPatience2 deuxLignes("Enregistrement de la base en cours");
    const QRect r = deuxLignes.Texte->geometry();
    EXPECT_EQ(r.width(), 160);
    EXPECT_GT(r.height(), QFontMetrics(deuxLignes.Texte->font()).height());
    EXPECT_LT(r.height(), 49);
    // Integer division rounds the margin down: a label 32 high starts at (49 - 32) / 2 = 8. The
    // two checks above make sure that the text wraps, yet still fits in the 49 pixels.
    EXPECT_EQ(r.top(), (49 - r.height()) / 2);

    TPatience2 haute("Un message bien trop long pour tenir sur les deux lignes du panneau bleu de la fenêtre");
    EXPECT_GE(haute.Texte->height(), 49);
    EXPECT_EQ(haute.Texte->y(), 0);
}

} // namespace
