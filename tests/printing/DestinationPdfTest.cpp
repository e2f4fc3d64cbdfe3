/*
 * Checks printing to a PDF file from BeginDoc() to EndDoc(), including an aborted document and a
 * path that cannot be written. The fixture makes the PDF destination the only printer and replaces
 * the hook that chooses the output file, so documents land in a temporary folder and the titles
 * passed to the hook are recorded. The finished file is read back with the pdfinfo and pdftotext
 * commands, which must be installed. The tests share the printer returned by VokPrinter(), so each
 * has to leave it with no document open.
 */
#include "printing/DestinationPdf.h"

#include "framework/base/Crochets.h"
#include "printing/VclCanva.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace destination_pdf_test {

using vok::test::SortieDeCommande;

// Both bounds are n, so the text comes from that page alone, and the final hyphen sends it to
// standard output.
std::string Page(const std::filesystem::path& pdf, int n)
{
    return SortieDeCommande("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf.string() +
                  "' -");
}

// Only the PDF destination, as on a machine without a printer, writing into the test's folder.
class SansImprimante : public ::testing::Test {
protected:
    vok::test::DossierTemporaire dossier{"vok-pdf"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    std::vector<std::string> titres;
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string& titre) {
            titres.push_back(titre);
            return dossier.Fichier("sortie.pdf");
        }};
    // Declared last so that the destination and the hook are in place before the printer is
    // fetched.
    TVokPrinter& imprimante = VokPrinter();
};

TEST_F(SansImprimante, ThreePagesOfLandscapeA4WithTheirTexts)
{
    EXPECT_EQ(imprimante.PrinterIndex(), 0);
    EXPECT_EQ(imprimante.Printers(), std::vector<std::string>{TDestinationPdf::NomPeripherique});
    imprimante.SetOrientation(1);
    // 842 × 595 points at 600 pixels per inch, as the PDF writer counts them.
    EXPECT_EQ(imprimante.PageWidth(), 7017);
    EXPECT_EQ(imprimante.PageHeight(), 4958);
    imprimante.Title = "Plannings des salles";
    imprimante.Canvas().Font = QFont(QStringLiteral("Arial"));
    imprimante.Canvas().Font.setPixelSize(120);
    imprimante.BeginDoc();
    EXPECT_EQ(imprimante.PageNumber(), 1);
    imprimante.Canvas().TextOut(300, 300, QStringLiteral("Premiere page"));
    imprimante.NewPage();
    EXPECT_EQ(imprimante.PageNumber(), 2);
    QRect cadre(300, 300, 3000, 400);
    imprimante.Canvas().DrawText(cadre, QStringLiteral("Deuxieme page R&D"), FormatTexte::UneLigne);
    // EndPage() followed by StartPage() moves on by one page, as NewPage() does in one call.
    imprimante.EndPage();
    imprimante.StartPage();
    EXPECT_EQ(imprimante.PageNumber(), 3);
    imprimante.Canvas().TextOut(300, 300, QStringLiteral("Troisieme page"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "sortie.pdf")) << "rien d'écrit avant la fin";
    imprimante.EndDoc();
    EXPECT_EQ(imprimante.PageNumber(), 0);
    // A single entry: the hook is asked once per document, with its title.
    EXPECT_EQ(titres, std::vector<std::string>{"Plannings des salles"});

    const std::filesystem::path pdf = dossier / "sortie.pdf";
    const std::string info = SortieDeCommande("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Plannings des salles"), std::string::npos) << info;
    EXPECT_NE(Page(pdf, 1).find("Premiere page"), std::string::npos);
    EXPECT_NE(Page(pdf, 2).find("Deuxieme page R&D"), std::string::npos) << "l'esperluette est imprimée";
    EXPECT_NE(Page(pdf, 3).find("Troisieme page"), std::string::npos);
    EXPECT_EQ(Page(pdf, 2).find("Premiere"), std::string::npos);
}

TEST_F(SansImprimante, AnAbortedDocumentWritesNothingAndKeepsTheFileThere)
{
    vok::test::EcrireFichier(dossier / "sortie.pdf", "ancien");
    imprimante.BeginDoc();
    imprimante.Canvas().TextOut(10, 10, QStringLiteral("perdu"));
    imprimante.Abort();
    // Ending a document already aborted must do nothing: no exception and no file.
    imprimante.EndDoc();
    EXPECT_EQ(vok::test::LireFichier(dossier / "sortie.pdf"), "ancien");
    // The old file is alone in the folder, so no partial output was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 1);
}

TEST_F(SansImprimante, AFileThatCannotBeWrittenIsToldInFrenchAndEndsTheDocument)
{
    // Takes the place of the fixture's hook for this test. The folder "absent" is never created,
    // so writing there fails.
    TInstallationCrochet<std::function<std::string(const std::string&)>> ailleurs{
        CrochetsDeLImprimante().FichierPdf,
        [this](const std::string&) { return (dossier / "absent" / "sortie.pdf").string(); }};
    imprimante.BeginDoc();
    try {
        imprimante.EndDoc();
        ADD_FAILURE() << "l'échec n'est pas signalé";
    } catch (const EVokPrinter& e) {
        // The path stands between French quotation marks with no-break spaces inside, so ordinary
        // spaces in the message would not match.
        EXPECT_NE(e.Message.find("«\u00a0" + (dossier / "absent" / "sortie.pdf").string() + "\u00a0»"), std::string::npos)
            << e.Message;
    }
    // The document must be closed even though EndDoc() threw, or the shared printer would still be
    // busy for the next test.
    EXPECT_FALSE(imprimante.Printing());
}

TEST(FichierPdfParDefaut, TheTitleNamesAFileOfTheDocumentsFolder)
{
    const std::string chemin = FichierPdfParDefaut("Emplois/du temps: 3e");
    // Slash and colon each become an underscore. Were the slash kept, filename() would return just
    // the part after it.
    EXPECT_EQ(std::filesystem::path(chemin).filename(), "Emplois_du temps_ 3e.pdf");
    EXPECT_EQ(std::filesystem::path(FichierPdfParDefaut("")).filename(), "Impression.pdf");
}

} // namespace destination_pdf_test
