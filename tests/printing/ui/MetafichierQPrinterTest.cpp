/*
 * Records a page of text and a frame in a TMetafichierImp at 600 dots per inch, replays it on a
 * QPrinter that writes a PDF, and looks for the sentence in that PDF as real text.
 */
#include "printing/MetafichierImp.h"

#include "support/Commande.h"
#include "support/DossierTemporaire.h"

#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <gtest/gtest.h>

#include <cstdio>

namespace metafichier_qprinter_test {

std::string TexteDuPdf(const std::string& pdf) { return vok::test::SortieDeCommande("pdftotext -layout '" + pdf + "' -"); }

TEST(MetafichierSurQPrinter, APageRecordedInPrinterPixelsIsReplayedAtThePrintersResolution)
{
    vok::test::DossierTemporaire dossier{"vok-metafichier"};
    // An A4 page of 600 pixels per inch, its text sized in pixels.
    TMetafichierImp page(4960, 7016, 600, 600);
    {
        // The inner block ends the painter before the recorded page is read.
        QPainter p(&page);
        QFont police(QStringLiteral("Arial"));
        police.setPixelSize(100);
        p.setFont(police);
        p.drawText(QPointF(600, 1000), QStringLiteral("Emploi du temps de la 6e A"));
        p.drawRect(500, 800, 3000, 400);
    }
    ASSERT_EQ(page.Textes().size(), 1u);
    const QRect etendue = page.Textes()[0].Rect;
    EXPECT_EQ(etendue.left(), 600);
    // The point given to drawText is on the baseline, so the text's box starts above 1000.
    EXPECT_LT(etendue.top(), 1000);
    EXPECT_GT(etendue.width(), 1000);

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString::fromStdString(dossier.Fichier("page.pdf")));
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setFullPage(true);
    {
        QPainter p(&imprimante);
        // Recorded pixels to printer pixels: at 1200 dots per inch the factor is 2, and x = 600
        // lands on 1200, one inch on both.
        const qreal echelle = imprimante.resolution() / 600.0;
        page.Rejouer(p, QPointF(), echelle, echelle);
    }
    EXPECT_NE(TexteDuPdf(dossier.Fichier("page.pdf")).find("Emploi du temps de la 6e A"), std::string::npos);
}

} // namespace metafichier_qprinter_test
