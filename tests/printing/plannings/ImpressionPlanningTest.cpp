/*
 * Checks the helpers that lay out and print a planning: font reduction, title heights, text
 * fitting, page rectangles and the opening, paging and closing of the document. The helpers share
 * two pieces of state, the one EtatPlanning() returns and the font of the VokPrinter() canvas, so
 * a test sets both before it measures. The first tests and the last one run on fake printers. The
 * PDF test goes through the real PDF driver instead and reads the finished file back with pdfinfo
 * and pdftotext.
 */
#include "printing/plannings/ImpressionPlanning.h"

#include "framework/base/DateUtils.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/ui/ImprimanteFactice.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace impression_planning_test {

// The planning state of the program, put back whole after each test.
class SortiePlanning : public ::testing::Test {
protected:
    // Declared before the state guard, so the guard is destroyed first and puts the state back
    // while the fake printers are still installed.
    vok::test::ImprimantesFactices factices;
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
};

TEST_F(SortiePlanning, TheCourseFontLosesHalfTheGapOrTwoAtEachStep)
{
    struct Cas {
        bool Rapide;
        std::vector<int32_t> Essais;
    };
    // The quick way takes half the gap to the minimum, rounded down but at least one: 20 to 13
    // (gap 14), 13 to 10 (gap 7), then 8, 7 and 6. The slow way takes two each time.
    for (const Cas& c : {Cas{true, {13, 10, 8, 7, 6}}, Cas{false, {18, 16, 14, 12, 10, 8, 6}}}) {
        std::vector<int32_t> essais;
        // The loop ends because each step lowers the height. A half gap of zero at 7 would
        // otherwise hold it there for good.
        for (int32_t h = 20; h > 6;) {
            h = HauteurPoliceReduite(h, 6, c.Rapide);
            essais.push_back(h);
        }
        EXPECT_EQ(essais, c.Essais) << c.Rapide;
        EtatPlanning().HauteurPolice = 20;
        EtatPlanning().HauteurPoliceMin = 6;
        EtatPlanning().ReductionRapide = c.Rapide;
        // No font fits a width of 0, so the reduction runs down to the minimum and reports
        // failure.
        EXPECT_FALSE(ReduirePoliceCours(0, QStringLiteral("Mathématiques"))) << "jamais assez étroit";
        EXPECT_EQ(EtatPlanning().HauteurPolice, 6) << "la hauteur réduite reste pour la suite";
        // The failed call left 6 in the state. The full height must be set again before showing
        // that a wide block changes nothing.
        EtatPlanning().HauteurPolice = 20;
        EXPECT_TRUE(ReduirePoliceCours(100000, QStringLiteral("Mathématiques")));
        EXPECT_EQ(EtatPlanning().HauteurPolice, 20);
    }
    EXPECT_EQ(HauteurPoliceReduite(0, 0, true), 0) << "une police nulle ne se réduit pas";
}

TEST_F(SortiePlanning, LinesTitlesAndColours)
{
    QString texte = QStringLiteral("ab\r\ncd");
    QString ligne;
    // The first line moves to the second argument and the text keeps the rest, without the line
    // break. A text with no break moves whole and leaves an empty string, which lets a caller loop
    // until nothing remains.
    ExtrairePremiereLigne(texte, ligne);
    EXPECT_EQ(ligne, "ab");
    EXPECT_EQ(texte, "cd");
    ExtrairePremiereLigne(texte, ligne);
    EXPECT_EQ(ligne, "cd");
    EXPECT_TRUE(texte.isEmpty());

    EtatPlanning().HauteurLigneTitre = 50;
    EtatPlanning().HauteurPolice = 40;
    // An empty title still takes the base height, HauteurLigneTitre.
    EXPECT_EQ(HauteurTitrePlanning(1000, QString()), 50);
    // Seven short lines: five at most are counted.
    const int32_t une = HauteurTitrePlanning(100000, QStringLiteral("a")) - 50;
    // The height one line adds depends on the font, so it is measured here and used as the unit
    // for the next two checks. The very large width keeps the lines from wrapping.
    EXPECT_GT(une, 0);
    EXPECT_EQ(HauteurTitrePlanning(100000, QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng")), 50 + 5 * une);
    EXPECT_EQ(HauteurTitrePlanning(100000, QStringLiteral("a\r\n\r\nb")), 50 + 2 * une) << "une ligne vide n'ajoute rien";
    // Measuring a title must not leave its own font on the canvas, since the text drawn next
    // relies on the body height of 40.
    EXPECT_EQ(VokPrinter().Canvas().Font.pixelSize(), 40) << "la police du corps revient";

    struct Cas {
        TColor Couleur, Texte;
    };
    // The two greys frame the switch: 100 is still dark enough for white text, 120 already takes
    // black.
    for (const Cas& c : {Cas{clWhite, clBlack}, Cas{clBlack, clWhite}, Cas{CouleurRGB(0, 0, 255), clWhite},
                         Cas{CouleurRGB(120, 120, 120), clBlack}, Cas{CouleurRGB(100, 100, 100), clWhite},
                         Cas{clYellow, clBlack}})
        EXPECT_EQ(CouleurContrastee(c.Couleur), c.Texte) << std::hex << c.Couleur;
}

TEST_F(SortiePlanning, FittingByCuttingOrShrinking)
{
    DefinirHauteurPolice(60);
    TCanvas& c = VokPrinter().Canvas();
    QString texte = QStringLiteral("Sciences de la vie et de la Terre");
    // The room is the exact width of the first word at height 60, so the cut also shows that a
    // text as wide as its room is kept.
    const int32_t largeur = c.TextWidth(QStringLiteral("Sciences"));
    TronquerTexte(texte, largeur);
    EXPECT_EQ(texte, "Sciences");
    // Here the text stays whole and the canvas font shrinks until it fits the same width.
    AjusterPoliceALargeur(QStringLiteral("Sciences de la vie"), largeur);
    EXPECT_LT(c.Font.pixelSize(), 60);
    EXPECT_LE(c.TextWidth(QStringLiteral("Sciences de la vie")), largeur);
    // The previous call changed the canvas font, so the height limit starts again from a known 60.
    DefinirHauteurPolice(60);
    LimiterPoliceAHauteur(QStringLiteral("x"), 20);
    EXPECT_EQ(c.Font.pixelSize(), 20);
    EXPECT_EQ(Positif(-3), 0);
    EXPECT_EQ(Positif(3), 3);
}

TEST_F(SortiePlanning, PageCoordinatesAreInsideTheMargins)
{
    EtatPlanning().MargeGauche = 100;
    EtatPlanning().DecalageGauche = 50;
    EtatPlanning().MargeHaut = 30;
    // The left edge adds margin and offset, 100 + 50 = 150, and the top is the margin of 30. The
    // vertical variant applies the top margin alone and leaves the left edge at 0.
    EXPECT_EQ(RectangleDePage(0, 0, 10, 20), QRect(150, 30, 10, 20));
    EXPECT_EQ(RectangleDePageVertical(0, 0, 10, 20), QRect(0, 30, 10, 20));
}

// The destination on the printer for the test's life.
struct SurImprimante {
    SurImprimante() { VokCanvasDestination().SetSurImprimante(true); }
    // The destructor resets the destination even when a fatal assertion leaves the test early, so
    // later tests don't inherit it.
    ~SurImprimante() { VokCanvasDestination().SetSurImprimante(false); }
};

using vok::test::SortieDeCommande;

TEST(DocumentPlanningPdf, EveryPageBearsTheMakersMarkAndTheYear)
{
    // Declared first so that it is destroyed last: the hook below holds a reference to it, and the
    // PDF is written inside it.
    vok::test::DossierTemporaire dossier{"vok-planning-pdf"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Sends the PDF to a known path in the temporary folder, where the checks can find it.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("planning.pdf"); }};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    SurImprimante destination;
    VokPrinter().SetOrientation(1);
    VokPrinter().Canvas().Font = QFont(QStringLiteral("Arial"));
    EtatPlanning().HauteurPolice = 80;
    EtatPlanning().MargeGauche = 200;
    EtatPlanning().MargeHaut = 200;

    OuvrirDocumentPlanning();
    for (int page = 1; page <= 3; ++page) {
        DefinirHauteurPolice(80);
        EcrireTexte(0, 0, QStringLiteral("Planning page %1").arg(page));
        // The flag is true on the last page, so three passes give three pages and no blank fourth
        // one.
        NouvellePagePlanning(page == 3);
    }
    // The document must be closed before the tools below open the file.
    FermerDocumentPlanning(true, true);
    EXPECT_FALSE(VokPrinter().Printing());

    const std::string pdf = (dossier / "planning.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    const std::string marque = TexteMarqueEditeur().toStdString() + " " + std::to_string(YearOf(Now()));
    for (int page = 1; page <= 3; ++page) {
        // Each page is extracted alone, so a mark found on one page can't stand in for one absent
        // from another.
        const std::string texte =
            SortieDeCommande("pdftotext -raw -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
        EXPECT_NE(texte.find("Planning page " + std::to_string(page)), std::string::npos) << texte;
        EXPECT_NE(texte.find(marque), std::string::npos) << page << " : " << texte;
    }
}

TEST_F(SortiePlanning, OnThePrinterTheLastPageStartsNoOtherAndAnUnfinishedDocumentEndsNoPage)
{
    SurImprimante destination;
    // The fake driver logs its calls here. The reference sees new entries as they arrive, so
    // counts can be taken between steps.
    std::vector<std::string>& journal = factices.Pilote->Journal;
    const auto nombre = [&](const std::string& ligne) { return std::count(journal.begin(), journal.end(), ligne); };

    OuvrirDocumentPlanning();
    EXPECT_TRUE(VokPrinter().Printing());
    // With more pages to come, the current page ends and the next begins: one FinPage, and the
    // page number goes to 2.
    NouvellePagePlanning(false);
    EXPECT_EQ(nombre("FinPage"), 1);
    EXPECT_EQ(VokPrinter().PageNumber(), 2);
    NouvellePagePlanning(true);
    EXPECT_EQ(nombre("FinPage"), 1) << "la dernière page ne se termine pas ici";
    EXPECT_EQ(VokPrinter().PageNumber(), 2) << "aucune page de plus";
    // The first argument says whether the document is complete. With false the job is still
    // terminated once, but no second FinPage is sent.
    FermerDocumentPlanning(false, true);
    EXPECT_EQ(nombre("FinPage"), 1) << "un document incomplet finit sans fin de page";
    EXPECT_EQ(nombre("Terminer"), 1);
    EXPECT_FALSE(VokPrinter().Printing());
    // After closing, the destination must hold no image.
    EXPECT_EQ(VokCanvasDestination().Image(), nullptr);
}

} // namespace impression_planning_test
