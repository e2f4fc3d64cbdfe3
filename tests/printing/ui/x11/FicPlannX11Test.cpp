/*
 * Opens the planning print dialog over a main window on an X server and checks, on a capture of
 * the whole screen, that it is active, entirely visible and has its tabs painted. SetUp installs
 * the printers, the options and the hook for the current place that the dialog works with, and
 * TearDown removes them in reverse order, the dialog first. On another Qt platform the test is
 * skipped before any of this is built.
 */
#include "printing/ui/FicPlann.h"

#include "controls/panels/QxbsSkinTabs.h"
#include "framework/base/Crochets.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <memory>
#include <optional>

// The planning print dialog on a real X server with a window manager, over the program's window as a person
// sees it after the print command of the occupation planning display.

namespace fic_plann_x11_test {

class DialoguePlanningsX11 : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
        EcolePlacement::SetUp();
        factices.emplace();
        options.emplace(OptionsPlanning());
        InfosBase().PremierJour = 2;
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        lieuInstalle.emplace(CrochetsDesListesPlanning().LieuCourant, [] { return TLieuPlanning{"VOK", "CLA", "PLANNING", 3}; });
        for (size_t k = 0; k < NombreGenresPlanning; ++k)
            DefautsOptionsPlanning(k);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skip in SetUp, so the same check keeps it from
        // undoing what was not set up.
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            return;
        fiche.reset();
        lieuInstalle.reset();
        options.reset();
        factices.reset();
        EcolePlacement::TearDown();
    }
    // Optional, so that they are built after the platform check and released in the order TearDown
    // chooses.
    std::optional<vok::test::ImprimantesFactices> factices;
    std::optional<vok::test::GardeValeur<TOptionsPlanning>> options;
    std::optional<TInstallationCrochet<std::function<TLieuPlanning()>>> lieuInstalle;
    std::unique_ptr<TFicheImprimerPlannings> fiche;
};

TEST_F(DialoguePlanningsX11, ShownOverTheProgramsWindowAndActive)
{
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("VOK"));
    principale.setGeometry(40, 40, 1000, 760);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));

    fiche = std::make_unique<TFicheImprimerPlannings>(TContextePlanningImprime{}, &principale);
    fiche->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche.get()));
    // The window manager gives the focus in its own time; the wait ends as soon as it does, 20
    // seconds being the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fiche->isActiveWindow(); }, 20000));
    QTest::qWait(300);
    const QImage ecran = vok::test::CapturerEcran(QStringLiteral("dialogue-plannings-x11"));
    // The dialog lies over the main window, whole on the screen, and its tabs are drawn there.
    const QRect cadre = fiche->frameGeometry();
    EXPECT_TRUE(principale.frameGeometry().intersects(cadre));
    EXPECT_TRUE(QRect(QPoint(0, 0), ecran.size()).contains(cadre));
    QWidget* onglets = fiche->PageControl;
    ASSERT_NE(onglets, nullptr);
    // In screen coordinates, because the capture is of the whole screen.
    const QRect bande(onglets->mapToGlobal(QPoint(0, 0)), QSize(onglets->width(), 24));
    // The pixel just inside the corner gives the background colour; a strip with nothing else on
    // it would yield an empty rectangle.
    EXPECT_FALSE(vok::test::EtendueEncre(ecran, ecran.pixelColor(bande.topLeft() + QPoint(1, 1)), bande).isEmpty());
    // Freed before the window that owns it.
    fiche.reset();
}

} // namespace fic_plann_x11_test
