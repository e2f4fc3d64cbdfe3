/*
 * These tests build the waiting screen in various layouts and check its sizes, percentage, trace
 * order and closing rules. While work is running, Escape and closing can at most record a request
 * to interrupt; the window stays open. Terminer then turns the same button into a close button and
 * holds the caller until it is pressed.
 */
#include "controls/waits/QxEcranPatience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/edits/QxSkinMemo.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The argument order differs from the factory's, which takes enTete before the other flags. The
// caller owns the screen, as it has no parent.
std::unique_ptr<TFichePatience> Ecran(bool trace, bool interruptible, bool jauge, bool enTete = false)
{
    return std::unique_ptr<TFichePatience>(
        CreerFichePatience(nullptr, "Import", "Lecture des fichiers", enTete, trace, interruptible, jauge));
}

TEST(EcranPatience, WithoutTraceNorInterruptOnlyTheMessageAndTheGauge)
{
    auto ecran = Ecran(false, false, true);
    EXPECT_EQ(ecran->ClientHeight(), 51 + 44);
    // The screen is not shown here, so isVisible would be false for every panel; isHidden tells
    // which ones were left out.
    EXPECT_TRUE(ecran->PanelBouton->isHidden());
    EXPECT_TRUE(ecran->PanelTrace->isHidden());
    EXPECT_FALSE(ecran->PanelGauge->isHidden());
    EXPECT_TRUE(ecran->Termine);
    EXPECT_GE(ecran->ClientWidth(), 250);

    auto complet = Ecran(true, true, true);
    EXPECT_EQ(complet->ClientHeight(), 45 + 44 + 300 + 51);
    EXPECT_EQ(complet->ClientWidth(), 590);
    EXPECT_EQ(complet->BtnInterrompre->Caption(), QStringLiteral("&Interrompre"));
    EXPECT_FALSE(complet->Termine);
}

TEST(EcranPatience, PositionsAreClampedToPercentages)
{
    auto ecran = Ecran(false, false, true);
    struct Cas {
        int32_t maximum, position;
        const char* texte;
    };
    // The cases share one screen and their order matters: a maximum of zero gives no percentage,
    // so the 25% of the preceding case (50 of 200) stays displayed.
    for (const Cas& c : {Cas{100, 150, "100%"}, Cas{100, -5, "0%"}, Cas{200, 50, "25%"}, Cas{0, 80, "25%"}}) {
        ecran->Maximum = c.maximum;
        ecran->FixerPosition(c.position);
        EXPECT_EQ(ecran->PanelPourcent->text(), QString::fromLatin1(c.texte)) << c.position;
    }
}

TEST(EcranPatience, TraceLinesGoFirstWhenAsked)
{
    auto ecran = Ecran(true, false, false, true);
    ecran->AjouterTrace("un\n");
    ecran->AjouterTrace("deux\n");
    EXPECT_EQ(ecran->Memo1->toPlainText(), QStringLiteral("deux\nun\n"));
    auto ordre = Ecran(true, false, false, false);
    ordre->AjouterTrace("un\n");
    ordre->AjouterTrace("deux\n");
    EXPECT_EQ(ordre->Memo1->toPlainText(), QStringLiteral("un\ndeux\n"));
}

TEST(EcranPatience, EscapeAndCloseAskForTheInterruptOnlyWhenTheWorkCanStop)
{
    for (bool interruptible : {false, true}) {
        auto ecran = Ecran(true, interruptible, true);
        ecran->show();
        QTest::keyClick(ecran.get(), Qt::Key_Escape);
        // close() returns false because the close event was refused.
        EXPECT_FALSE(ecran->close());
        EXPECT_TRUE(ecran->isVisible());
        EXPECT_EQ(ecran->Interrompu, interruptible);
    }
}

TEST(EcranPatience, FinishingWaitsForTheCloseButton)
{
    auto ecran = Ecran(true, true, true);
    ecran->show();
    // Must be scheduled before Terminer, which blocks until this click arrives.
    QTimer::singleShot(20, ecran.get(), [&] {
        EXPECT_EQ(ecran->BtnInterrompre->Caption(), QStringLiteral("&Fermer"));
        EXPECT_TRUE(ecran->BtnInterrompre->isEnabled());
        QTest::mouseClick(ecran->BtnInterrompre, Qt::LeftButton, {}, QPoint(5, 5));
    });
    ecran->Terminer();
    EXPECT_TRUE(ecran->Termine);
    // Interrompu is true after a normal end too, so alone it does not show that the work was cut
    // short.
    EXPECT_TRUE(ecran->Interrompu);
    EXPECT_TRUE(ecran->Memo1->toPlainText().endsWith(QStringLiteral("Fin de traitement\n")));
}

} // namespace
