#include "printing/ui/ApercuRapport.h"

#include "printing/ConvertisseurImp.h"
#include "printing/ImprimableDeTest.h"
#include "printing/lists/VclQrReport.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtCore/QTimer>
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
    EXPECT_EQ(factices.Pilote->Appels("DebutPage"), 2u);
    EXPECT_EQ(factices.Pilote->Appels("Terminer"), 1u);
    EXPECT_EQ(rapport.NombrePages(), 0);
    EXPECT_EQ(*Printer().Reglages(), Avant);
}

TEST_F(ApercuRapportTest, AListReportIsPreviewedAndPrintedFromThePreview)
{
    TQRVCLReport liste;
    liste.FixerPaysage(true);
    liste.OnLire = [](TQRVCLBande&, uint32_t) { return true; };
    liste.OnDefinirColonne = [](TQRVCLReport&, TQRVCLBande& bande) {
        bande.AjouterColonne(0, 255, 500, [](TQRVCLBande& b, uint32_t, TEtatLigne&, QPainter& c, QRect& r) {
            b.DessinerCellule(c, r, QStringLiteral("Dupont"), 0, 15, clWhite, false, false, clBlack, true);
        });
    };
    ASSERT_TRUE(liste.PreparerPages(80, true));
    int32_t pagesVues = 0;
    // The program's preview, as the start-up of the interface installed it.
    QTimer::singleShot(0, [&] {
        auto* fenetre = dynamic_cast<TApercuRapport*>(QApplication::activeModalWidget());
        ASSERT_NE(fenetre, nullptr);
        QApplication::processEvents();
        pagesVues = fenetre->Apercu()->pageCount();
        QTest::mouseClick(fenetre->Imprimer, Qt::LeftButton);
    });
    EXPECT_FALSE(liste.Lancer(true));
    EXPECT_EQ(pagesVues, liste.NombrePages);
    EXPECT_EQ(liste.NombrePagesApercu(), 0);
    EXPECT_EQ(factices.Pilote->Appels("Terminer"), 1u);
    EXPECT_EQ(static_cast<int32_t>(factices.Pilote->Appels("DebutPage")), liste.NombrePages - 1);
    EXPECT_EQ(*Printer().Reglages(), Avant) << "l'imprimante retrouve son orientation";
}

TEST_F(ApercuRapportTest, AWindowGoneByAnExceptionStillFreesThePages)
{
    rapport.Apercu();
    try {
        TApercuRapport fenetre(rapport);
        throw std::runtime_error("ailleurs");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(rapport.NombrePages(), 0);
    EXPECT_FALSE(ConvertisseurImpExiste());
    EXPECT_EQ(*Printer().Reglages(), Avant);
}

} // namespace apercu_rapport_test
