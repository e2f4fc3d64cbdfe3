/*
 * Shows a report in its preview window and checks what remains afterwards. Each test first calls
 * rapport.Apercu() to prepare the pages, then builds a TApercuRapport on the same report inside an
 * inner block, so that the window is destroyed before the last checks. Those checks expect the
 * report to hold no pages and the printer settings to equal the copy taken in the constructor. The
 * window is left by its close button, by printing, or by an exception.
 */
#include "printing/ui/ApercuRapport.h"

#include "printing/ConvertisseurImp.h"
#include "printing/ImprimableDeTest.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace apercu_rapport_test {

class ApercuRapportTest : public ::testing::Test {
protected:
    vok::test::ImprimantesFactices factices;
    TRapport rapport;

    ApercuRapportTest()
    {
        rapport.Options().Orientation = poPortrait;
        new vok::test::ImprimableDeTest(rapport, {{4000}, {4000}, {4000}});
        Printer().PrinterIndex();
        // A copy by value, taken before any preview: comparing through the pointer later would
        // only compare the settings with themselves.
        Avant = *Printer().Reglages();
    }
    TReglagesImprimante Avant;
};

TEST_F(ApercuRapportTest, ShowsTheKeptPagesAndFreesThemWhenClosed)
{
    rapport.Apercu();
    {
        TApercuRapport fenetre(rapport);
        fenetre.show();
        QApplication::processEvents();
        QPrintPreviewWidget& apercu = *fenetre.Apercu();
        EXPECT_EQ(apercu.pageCount(), 3);
        EXPECT_EQ(apercu.currentPage(), 1);
        QTest::mouseClick(fenetre.Suivante, Qt::LeftButton);
        QTest::mouseClick(fenetre.Suivante, Qt::LeftButton);
        // The pages go 1, 2, 3 with the first two clicks; this third one has nowhere to go and
        // must leave page 3 shown.
        QTest::mouseClick(fenetre.Suivante, Qt::LeftButton);
        EXPECT_EQ(apercu.currentPage(), 3) << "pas au-delà de la dernière";
        QTest::mouseClick(fenetre.Precedente, Qt::LeftButton);
        EXPECT_EQ(apercu.currentPage(), 2);
        apercu.setZoomMode(QPrintPreviewWidget::CustomZoom);
        const qreal zoom = apercu.zoomFactor();
        QTest::mouseClick(fenetre.ZoomPlus, Qt::LeftButton);
        EXPECT_GT(apercu.zoomFactor(), zoom);
        QTest::mouseClick(fenetre.Fermer, Qt::LeftButton);
        EXPECT_FALSE(fenetre.isVisible());
    }
    EXPECT_EQ(rapport.NombrePages(), 0);
    EXPECT_FALSE(ConvertisseurImpExiste());
    EXPECT_EQ(*Printer().Reglages(), Avant);
}

TEST_F(ApercuRapportTest, PrintingFromThePreviewSendsThePagesToThePrinter)
{
    rapport.Apercu();
    {
        TApercuRapport fenetre(rapport);
        fenetre.show();
        QApplication::processEvents();
        QTest::mouseClick(fenetre.Imprimer, Qt::LeftButton);
        EXPECT_EQ(fenetre.result(), QDialog::Accepted);
    }
    // One fewer than the three pages the preview test counts for this same report.
    EXPECT_EQ(factices.Pilote->Appels("DebutPage"), 2u);
    EXPECT_EQ(factices.Pilote->Appels("Terminer"), 1u);
    EXPECT_EQ(rapport.NombrePages(), 0);
    EXPECT_EQ(*Printer().Reglages(), Avant);
}

TEST_F(ApercuRapportTest, AWindowGoneByAnExceptionStillFreesThePages)
{
    rapport.Apercu();
    try {
        TApercuRapport fenetre(rapport);
        // Unwinding destroys the window before the handler runs; no button was clicked, so its
        // destruction alone must free the pages.
        throw std::runtime_error("ailleurs");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(rapport.NombrePages(), 0);
    EXPECT_FALSE(ConvertisseurImpExiste());
    EXPECT_EQ(*Printer().Reglages(), Avant);
}

} // namespace apercu_rapport_test
