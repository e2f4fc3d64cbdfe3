/*
 * Checks the frame, titles, block texts and corner labels of a planning page by the text that
 * reaches a real PDF. The fixture sends the printer to a file in a temporary folder, a test sets
 * the shared drawing state and draws between opening and closing the document, and pdftotext then
 * reads the words back. The document has to be closed before it is read. Successive documents go
 * to the same path, so the text is taken before the next one is opened.
 */
#include "printing/plannings/CadrePagePlanning.h"

#include "model/records/WinEtablissement.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace cadre_page_planning_test {

using vok::test::SortieDeCommande;

// A planning page drawn to the PDF destination; the drawing state and the options put back after.
class CadrePagePlanningTest : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the file hook below builds its path from this
    // folder.
    vok::test::DossierTemporaire dossier{"vok-cadre-planning"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Answers the request for a file name with a fixed path, whatever name is proposed.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("page.pdf"); }};
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    vok::test::GardeValeur<TOptionsPlanning> options{OptionsPlanning()};
    vok::test::GardeValeur<uint8_t> genre{GenrePlanning()};
    vok::test::GardeValeur<QString> titreLibre{TitreLibrePlanningSpecial()};

    void SetUp() override
    {
        // Global to the canvas and not covered by the value guards, so the destructor puts it back
        // to false.
        VokCanvasDestination().SetSurImprimante(true);
        VokPrinter().SetOrientation(1);
        VokPrinter().Canvas().Font = QFont(QStringLiteral("Arial"));
        TEtatPlanning& e = EtatPlanning();
        e.HauteurPolice = 60;
        e.MargeGauche = e.MargeDroite = e.MargeHaut = 100;
        e.YBandeHeuresInitiale = 200;
        e.YEnteteInitiale = 50;
        e.HauteurUtile = 300;
        e.PlanningsEnHauteur = 1;
        e.OrigineXInitiale = 0;
        e.BordDroit = 3000;
        e.FamillePlanning = 3;
    }
    ~CadrePagePlanningTest() override
    {
        VokCanvasDestination().SetSurImprimante(false);
    }
    // Draws one page with only its frame and returns its text. The counter goes in at 4 and must
    // come out at 5, the number the page carries and the state remembers.
    std::string Page()
    {
        int32_t compteur = 4;
        OuvrirDocumentPlanning();
        DessinerCadrePage(compteur);
        EXPECT_EQ(compteur, 5);
        EXPECT_EQ(EtatPlanning().DernierePageNumerotee, 5);
        FermerDocumentPlanning(true, false);
        // With -raw the words keep the order in which they were drawn, and the final dash sends
        // them to standard output.
        return SortieDeCommande("pdftotext -raw '" + (dossier / "page.pdf").string() + "' -");
    }
};

TEST_F(CadrePagePlanningTest, HeaderPartsFollowTheOptions)
{
    TEtatPlanning& e = EtatPlanning();
    const QString etablissement = QString::fromStdString(NomEtablissement(EtablissementParDefaut()));
    // The separators stay even when the parts between them are empty, which is why the line ends
    // with four spaces.
    EXPECT_EQ(PartiesEntetePlanning(3, "18/12/2026").Ligne(), etablissement + "    ")
        << "sans date, page ni fichier : l'établissement et deux paires d'espaces";
    e.EntetePage = true;
    EXPECT_EQ(PartiesEntetePlanning(3, "18/12/2026").Droite, "Page 3");
    e.EnteteDate = true;
    EXPECT_EQ(PartiesEntetePlanning(3, "18/12/2026").Droite, "18/12/2026    Page 3");
    e.EntetePage = false;
    // Without the page number the date stands alone: its four spaces go with the number.
    EXPECT_EQ(PartiesEntetePlanning(3, "18/12/2026").Droite, "18/12/2026");

    e.EntetePage = true;
    e.EnteteDate = false;
    // The parts were only computed so far; this draws them, with the number taken after the
    // counter's step from 4 to 5.
    EXPECT_NE(Page().find("Page 5"), std::string::npos);
}

TEST_F(CadrePagePlanningTest, AHeaderWiderThanThePageIsOnePieceInASmallerFont)
{
    TEtatPlanning& e = EtatPlanning();
    e.EntetePage = true;
    e.HauteurPolice = 200;
    e.YBandeHeuresInitiale = 2000;
    // Margins of 3300 on both sides leave so little width that the header at height 200 cannot
    // fit; the assertion below makes sure of it before the page is drawn.
    e.MargeGauche = e.MargeDroite = 3300;
    // TextWidth measures with the canvas font, so the height has to be set on the canvas as well
    // as in the state.
    DefinirHauteurPolice(200);
    const int32_t largeur = VokPrinter().PageWidth() - e.MargeGauche - e.MargeDroite;
    ASSERT_GT(VokPrinter().Canvas().TextWidth(PartiesEntetePlanning(5, {}).Ligne()), largeur);
    const std::string texte = Page();
    // The page number comes after the establishment's name in the line, so finding it shows that
    // the end was not cut off.
    EXPECT_NE(texte.find("Page 5"), std::string::npos) << texte;
}

TEST_F(CadrePagePlanningTest, TheTitleKeepsItsFirstFiveLines)
{
    GenrePlanning() = gplSalles;
    // Seven lines, two more than are kept: both extra ones must be missing, not just the sixth.
    OptionsPlanning().TitreDePage[gplSalles] = "Ligne un\r\nLigne deux\r\nLigne trois\r\nLigne quatre\r\n"
                                               "Ligne cinq\r\nLigne six\r\nLigne sept";
    const std::string texte = Page();
    for (const char* l : {"Ligne un", "Ligne deux", "Ligne trois", "Ligne quatre", "Ligne cinq"})
        EXPECT_NE(texte.find(l), std::string::npos) << l << "\n" << texte;
    EXPECT_EQ(texte.find("Ligne six"), std::string::npos);
    EXPECT_EQ(texte.find("Ligne sept"), std::string::npos);

    // Words run on while the line stays narrower than the limit; a word wider than it alone is left out.
    DefinirHauteurPolice(60);
    TCanvas& c = VokPrinter().Canvas();
    // The test is strict, so one unit more than the text lets "Planning des " fit, its last space
    // included, while "salles" no longer does.
    const int32_t limite = c.TextWidth(QStringLiteral("Planning des ")) + 1;
    EXPECT_EQ(LignesTitrePlanning(QStringLiteral("Planning des salles"), limite),
              (QStringList{QStringLiteral("Planning des "), QStringLiteral("salles")}));
    // A word that cannot fit still gives one line, but an empty one, so the list is not empty.
    EXPECT_EQ(LignesTitrePlanning(QStringLiteral("Anticonstitutionnellement"), c.TextWidth(QStringLiteral("Anti"))),
              QStringList{QString()});
    TitreLibrePlanningSpecial() = QStringLiteral("Classes sans cours");
    // With family 4 the title comes from the free text, although the kind still has a title of its
    // own in the options.
    EtatPlanning().FamillePlanning = 4;
    EXPECT_NE(Page().find("Classes sans cours"), std::string::npos);
    TitreLibrePlanningSpecial().clear();
}

TEST_F(CadrePagePlanningTest, BlockTextsAndReferenceMarksReachThePage)
{
    TTexteBloc cours;
    cours.Matiere = QStringLiteral("Mathématiques");
    cours.Noms = {{QStringLiteral("DUPONT")}, {QStringLiteral("4A")}};
    TTexteBloc renvoye;
    renvoye.Matiere = QStringLiteral("Histoire");
    // Sends the block's text elsewhere: only the mark (3) is drawn in its place.
    renvoye.Renvoi = 3;
    EtatPlanning().FamillePlanning = 4;
    // No frame is drawn here, so the words found on the page can come only from the two blocks.
    OuvrirDocumentPlanning();
    DessinerTextesBloc({cours}, 0, 3000, 500, 0, 1500);
    DessinerTextesBloc({renvoye}, 0, 3000, 1600, 0, 2600);
    FermerDocumentPlanning(true, false);
    // Drawing a mark also raises this flag in the shared state.
    EXPECT_TRUE(EtatPlanning().MarqueDebordement);
    const std::string texte = SortieDeCommande("pdftotext -raw '" + (dossier / "page.pdf").string() + "' -");
    for (const char* attendu : {"Mathématiques", "DUPONT", "4A", "(3)"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(texte.find("Histoire"), std::string::npos) << "un bloc renvoyé n'écrit que sa marque";
}

TEST_F(CadrePagePlanningTest, PackedTextsAndTheirMarkReachThePage)
{
    TTexteBloc cours;
    // The comma belongs to the subject and has to come out as it is, not as a separator.
    cours.Matiere = QStringLiteral("Arts, plastiques");
    cours.Noms = {{QStringLiteral("DUPONT"), QStringLiteral("4A")}, {QStringLiteral("S12")}};
    cours.RangSalles = 1;
    TTexteBloc renvoye;
    renvoye.Matiere = QStringLiteral("Histoire");
    renvoye.Renvoi = 4;
    EtatPlanning().FamillePlanning = 4;
    OuvrirDocumentPlanning();
    DessinerTextesRepartis({cours}, 0, 5000, 500, 0, 1500);
    DessinerTextesRepartis({renvoye}, 0, 3000, 1600, 0, 2600, 0);
    FermerDocumentPlanning(true, false);
    EXPECT_TRUE(EtatPlanning().MarqueDebordement);
    const std::string texte = SortieDeCommande("pdftotext -raw '" + (dossier / "page.pdf").string() + "' -");
    // Packed, the text runs on in one line: the subject, a dash, then the names of both lists one
    // after the other.
    EXPECT_NE(texte.find("Arts, plastiques- DUPONT 4A S12"), std::string::npos) << texte;
    EXPECT_NE(texte.find("(4)"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Histoire"), std::string::npos) << "un bloc renvoyé n'écrit que sa marque";
}

TEST_F(CadrePagePlanningTest, CornerLabelsWriteTheirTextOnlyWhenWhole)
{
    EtatPlanning().HauteurPolice = 80;
    OuvrirDocumentPlanning();
    EtiquetteHautGauche(QStringLiteral("08h15"), 500, 500);
    EtiquetteBasGauche(QStringLiteral("09h40"), 500, 1500);
    EtiquetteHautDroite(QStringLiteral("Q1"), 3000, 500);
    // A bottom label rises from its y and a right-hand one runs left from its x: at y = 10 or x =
    // 5 they would leave the page.
    EtiquetteBasGauche(QStringLiteral("10h05"), 500, 10);
    EtiquetteHautDroite(QStringLiteral("Q2"), 5, 900);
    FermerDocumentPlanning(true, false);
    // The labels may use a font of their own, but 80, the height in the state, must be back
    // afterwards.
    EXPECT_EQ(VokPrinter().Canvas().Font.pixelSize(), 80) << "la police du corps reste";
    std::string texte = SortieDeCommande("pdftotext -raw '" + (dossier / "page.pdf").string() + "' -");
    for (const char* ecrit : {"08h15", "09h40", "Q1"})
        EXPECT_NE(texte.find(ecrit), std::string::npos) << ecrit << "\n" << texte;
    for (const char* coupe : {"10h05", "Q2"})
        EXPECT_EQ(texte.find(coupe), std::string::npos) << "une étiquette coupée n'écrit rien : " << coupe;

    EtatPlanning().BlocsVides = true;
    OuvrirDocumentPlanning();
    // Same text and place as the label found above, so only BlocsVides can explain its absence.
    EtiquetteHautGauche(QStringLiteral("08h15"), 500, 500);
    FermerDocumentPlanning(true, false);
    texte = SortieDeCommande("pdftotext -raw '" + (dossier / "page.pdf").string() + "' -");
    EXPECT_EQ(texte.find("08h15"), std::string::npos) << "des blocs vides n'ont pas d'étiquettes";
}

} // namespace cadre_page_planning_test
