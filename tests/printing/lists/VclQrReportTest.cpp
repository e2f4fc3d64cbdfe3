/*
 * Exercises a list report from the measure of its page to its preview, printing and export as
 * pictures. A test form plugs in two handlers: one reads a row by number, the other defines the
 * columns of each page, whose drawing code then uses the row last read. PreparerPages must come
 * before drawing, and its second argument decides whether the page is measured first or the sizes
 * set by hand are kept. Cell tests call the band's drawing routines directly on an image, while
 * the PDF tests examine the file produced.
 */
#include "printing/lists/VclQrReport.h"

#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DestinationPdf.h"
#include "printing/MetafichierImp.h"
#include "printing/VCLPrint.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

namespace vcl_qr_report_test {

using vok::test::SortieDeCommande;

// 18 December 2026, 09:05.
double Horloge()
{
    // A fixed time makes the date line and the year beside the maker's mark predictable.
    return EncodeDateTime(2026, 12, 18, 9, 5, 0, 0);
}

// A row drawn by the test form: its page, its index on the page and its kind.
struct LigneDessinee {
    int32_t Page;
    uint32_t Ligne;
    // A copy of the state at drawing time, since the report hands it over by reference.
    TEtatLigne Etat;
};

// A list print form of three columns over an in-memory table: a title row ("Nom", "Prénom", "Classe"), then
// one row per student.
class FormeDeTest {
public:
    // The handlers capture this form, so it must stay alive and in place while the report reads or
    // draws. A second form built on the same report replaces the handlers of the first.
    explicit FormeDeTest(TQRVCLReport& r, uint32_t lignes) : rapport(r)
    {
        for (uint32_t i = 1; i <= lignes; ++i)
            Table.push_back("Eleve" + std::to_string(i));
        rapport.Horloge = Horloge;
        rapport.TitrePage = "Liste des élèves";
        // Row numbers start at 1. Courante is set even when the row does not exist, so the drawing
        // code may index Table only when LigneLue is true.
        rapport.OnLire = [this](TQRVCLBande&, uint32_t n) {
            Lus.push_back(n);
            Courante = n;
            return n <= Table.size();
        };
        rapport.OnDefinirColonne = [this](TQRVCLReport& r, TQRVCLBande& bande) {
            // Captured by value because PageEnDefinition is back to 0 by the time the cells are
            // drawn.
            const int32_t page = r.PageEnDefinition;
            for (const auto& colonne : Colonnes) {
                const std::string titre = colonne.first;
                bande.AjouterColonne(0, 255, colonne.second,
                                     [this, page, titre](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat,
                                                         QPainter& canevas, QRect& rect) {
                                         // Only the first column records the row; otherwise each
                                         // row would appear three times in Dessinees.
                                         if (titre == Colonnes.front().first)
                                             Dessinees.push_back({page, ligne, etat});
                                         // Stays empty for a row past the end of the table: the
                                         // cell is still drawn, with its borders but no text. Read
                                         // rows show the student's name in each column.
                                         QString texte;
                                         if (etat.LigneFixe)
                                             texte = QString::fromStdString(titre);
                                         else if (etat.LigneLue)
                                             texte = QString::fromStdString(Table[Courante - 1]);
                                         b.DessinerCellule(canevas, rect, texte, FormatTexteBande::CentreVertical,
                                                           BorduresBande::Toutes, clWhite, etat.LigneFixe, false,
                                                           clBlack, true);
                                     });
            }
        };
    }

    TQRVCLReport& rapport;
    std::vector<std::string> Table;
    // Tenths of a millimetre.
    std::vector<std::pair<std::string, double>> Colonnes{{"Nom", 500}, {"Prénom", 500}, {"Classe", 300}};
    uint32_t Courante = 0;
    std::vector<uint32_t> Lus;
    std::vector<LigneDessinee> Dessinees;
};

// Members are built in this order and destroyed in reverse, so the fake printers and the message
// recorder are there before the report and outlast it.
class ListeTest : public ::testing::Test {
protected:
    vok::test::ImprimantesFactices factices;
    vok::test::MessagesEnregistres messages;
    TQRVCLReport rapport;
};

TEST_F(ListeTest, ThePageOfAListFormInMillimetresAndItsMeasure)
{
    FormeDeTest forme(rapport, 1);
    rapport.CoeffHauteurLigne = 1.2;
    rapport.CalculerCapacitePage();
    // Arial 8 at the printer's 600 dots per inch.
    QFont police("Arial");
    // Points become pixels at 72 points an inch: 8 × 600 / 72 = 66.7, hence 67 pixels.
    police.setPixelSize(static_cast<int>(std::lround(8 * 600 / 72.0)));
    // 600 / 25.4 is about 23.6 pixels a millimetre, which turns the font height, widened by the
    // line coefficient, into millimetres.
    const double ligne = QFontMetricsF(police).height() * 1.2 / (600 / 25.4);
    EXPECT_NEAR(rapport.HauteurLigne, ligne, 0.05);
    EXPECT_NEAR(rapport.LargeurImprimable, 190, 1e-9);
    EXPECT_NEAR(rapport.HauteurImprimable, 297 - 10 - 20 - rapport.HauteurEntete - rapport.HauteurPied, 1e-9);
    EXPECT_GT(rapport.HauteurEntete, 0);
    // One row is taken off for the title row repeated on each page: 240 mm of 5 mm rows would give
    // 48 - 1 = 47 data rows.
    EXPECT_EQ(rapport.LignesParPage,
              static_cast<uint32_t>(std::trunc(rapport.HauteurImprimable / rapport.HauteurLigne)) - 1);
    EXPECT_EQ(rapport.ResolutionX, 600);
    EXPECT_FALSE(rapport.EntetePiedPrets()) << "la mesure seule libère ses étiquettes";
    EXPECT_TRUE(rapport.Pages.empty());
    EXPECT_FALSE(rapport.Mesure);

    // The landscape forms: 297 × 210, 10 bottom, 20 right; fewer rows on a shorter page.
    const uint32_t portrait = rapport.LignesParPage;
    rapport.FixerPaysage(true);
    rapport.MargeDroite = 20;
    rapport.MargeBas = 10;
    rapport.CalculerCapacitePage();
    EXPECT_NEAR(rapport.LargeurImprimable, 297 - 10 - 20, 1e-9);
    // The sheet is now 210 mm high instead of 297, which outweighs the smaller bottom margin.
    EXPECT_LT(rapport.LignesParPage, portrait);
    EXPECT_EQ(Printer().Orientation(), 0) << "l'imprimante retrouve son orientation après la mesure";
}

TEST_F(ListeTest, RowsBecomePagesOrThePrintIsRefused)
{
    struct Cas {
        uint32_t Lignes;
        uint32_t ParPage;
        double Hauteur;
        bool AvecColonnes;
        int32_t Pages;
        const char* Refus;
    };
    // The page count rounds up: 30 rows at 10 a page make 3 pages and 31 make 4. Each refused case
    // has one cause only: no row, no room in rows, a negative height or no column.
    const Cas table[] = {
        {25, 10, 200, true, 3, nullptr},
        {30, 10, 200, true, 3, nullptr},
        {31, 10, 200, true, 4, nullptr},
        {1, 10, 200, true, 1, nullptr},
        {0, 10, 200, true, 0, "VclQrReportAucuneDonneeAImprimer"},
        {25, 0, 200, true, 0, "VclQrReportEspaceImpressionInsuffisant"},
        {25, 10, -1, true, 0, "VclQrReportEspaceImpressionInsuffisant"},
        {25, 10, 200, false, 0, "VclQrReportAucuneColonnesSelectionnee"},
    };
    for (const Cas& cas : table) {
        // A new report for each case, so pages or sizes from the previous one cannot influence it.
        TQRVCLReport r;
        FormeDeTest forme(r, cas.Lignes);
        if (!cas.AvecColonnes)
            forme.Colonnes.clear();
        r.LignesParPage = cas.ParPage;
        r.HauteurImprimable = cas.Hauteur;
        // The recorder belongs to the fixture and is shared by the cases, so it is emptied before
        // each count.
        messages.Effacer();
        // With false the page is not measured, which keeps the capacity and height set just above.
        const bool pret = r.PreparerPages(cas.Lignes, false);
        EXPECT_EQ(pret, cas.Refus == nullptr) << cas.Lignes;
        EXPECT_EQ(r.NombrePages, cas.Pages) << cas.Lignes;
        if (cas.Refus == nullptr) {
            EXPECT_EQ(r.Pages.size(), static_cast<size_t>(cas.Pages));
            EXPECT_EQ(r.NombreLignes, cas.Lignes);
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            EXPECT_TRUE(r.Pages.empty()) << cas.Refus;
            ASSERT_EQ(messages.Nombre(), 1u) << cas.Refus;
            EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(cas.Refus));
            EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("VclQrReportImpressionImpossible"));
            EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
        }
    }
    EXPECT_EQ(factices.Pilote->Appels("Commencer"), 0u) << "rien n'est imprimé";

    // A page whose height after the title row holds no row, found by the measure.
    FormeDeTest forme(rapport, 5);
    // Leaves 37 mm of a 297 mm sheet for the bottom margin, the header, the footer and all the
    // rows.
    rapport.MargeHaut = 260;
    messages.Effacer();
    EXPECT_FALSE(rapport.PreparerPages(5, true));
    EXPECT_TRUE(messages.Contient(TraduireCle("VclQrReportEspaceImpressionInsuffisant")));
    EXPECT_TRUE(rapport.Pages.empty());
    // A refusal after the measure must release the header and footer labels as well as the pages.
    EXPECT_FALSE(rapport.EntetePiedPrets());
}

TEST_F(ListeTest, EachPageDefinesItsColumnsKnowingItsNumber)
{
    FormeDeTest forme(rapport, 25);
    std::vector<int32_t> pages;
    // The form's handler is copied before being replaced; calling the member from inside the new
    // handler would call itself without end.
    const auto definir = rapport.OnDefinirColonne;
    rapport.OnDefinirColonne = [&](TQRVCLReport& r, TQRVCLBande& b) {
        pages.push_back(r.PageEnDefinition);
        definir(r, b);
    };
    rapport.LignesParPage = 10;
    rapport.HauteurImprimable = 200;
    ASSERT_TRUE(rapport.PreparerPages(25, false));
    EXPECT_EQ(pages, (std::vector<int32_t>{1, 2, 3}));
    // Zero means that no page is being defined.
    EXPECT_EQ(rapport.PageEnDefinition, 0);
    EXPECT_EQ(rapport.Pages[2]->Bande->RecupereNombreColonnes(), 3);
    // Columns are reached by an index from 0 but numbered from 1.
    EXPECT_EQ(rapport.Pages[2]->Bande->Colonne(2).Numero, 3);
    EXPECT_EQ(rapport.Pages[0]->Bande->Hauteur, 200);
}

TEST_F(ListeTest, TheHeaderAndFooterLabels)
{
    rapport.Horloge = Horloge;
    rapport.TitrePage = "Liste";
    rapport.SousTitre = "Classe 3A";
    rapport.PiedPage = "Pied";
    rapport.NomEtablissement = "Collège Jean Moulin";
    // Without this the measure releases its labels, and there would be nothing left to examine.
    rapport.NettoyerApresMesure = false;
    rapport.CalculerCapacitePage();
    ASSERT_TRUE(rapport.EntetePiedPrets());
    struct Taille {
        const TEtiquetteRapport* Etiquette;
        int32_t Points;
        bool Gras, Italique;
    };
    for (const Taille& t : {Taille{&rapport.Titre, 10, true, false}, Taille{&rapport.DatePage, 7, false, false},
                            Taille{&rapport.Etablissement, 7, false, false}, Taille{&rapport.Base, 7, false, false},
                            Taille{&rapport.SousTitreEtiquette, 9, true, true}, Taille{&rapport.Pied, 8, true, false},
                            Taille{&rapport.Marque, 5, false, false}}) {
        EXPECT_EQ(t.Etiquette->Taille, t.Points);
        EXPECT_EQ(t.Etiquette->Gras, t.Gras) << t.Points;
        EXPECT_EQ(t.Etiquette->Italique, t.Italique) << t.Points;
    }
    EXPECT_EQ(rapport.ExpressionDatePage, "DATE+' '+TIME+'  Page : '+PAGENUMBER");
    // The expression keeps PAGENUMBER as a name, and the page is supplied only when the text is
    // worked out, so one expression serves all pages.
    EXPECT_EQ(rapport.TexteDatePage(3), "18/12/2026 09:05:00  Page : 3");
    EXPECT_EQ(rapport.Marque.Texte, TQRVCLReport::TexteMarqueFabricant() + " 2026");
    EXPECT_EQ(rapport.Pied.Texte, "Pied");
    // The name was given above, but it reaches the label only when its flag is set.
    EXPECT_EQ(rapport.Etablissement.Texte, "") << "sans ImprimeEtablissement";

    // The establishment's height counts only when neither date nor page number is printed.
    const auto hauteur = [&](bool date, bool page, bool etablissement) {
        // Sets the three flags, measures again and returns the new header height. The flags and
        // the expression stay as the last call left them, and the checks on ExpressionDatePage
        // rely on that.
        rapport.ImprimeDate = date;
        rapport.ImprimeNumeroPage = page;
        rapport.ImprimeEtablissement = etablissement;
        rapport.CalculerCapacitePage();
        return rapport.HauteurEntete;
    };
    EXPECT_NEAR(hauteur(false, false, true) - hauteur(false, false, false), rapport.Etablissement.Hauteur, 1e-9);
    // With the date printed, adding the establishment leaves the header height unchanged.
    EXPECT_NEAR(hauteur(true, false, true), hauteur(true, false, false), 1e-9);
    EXPECT_EQ(rapport.ExpressionDatePage, "DATE+' '+TIME");
    // Called only to change the flags and rebuild the expression.
    hauteur(false, true, false);
    EXPECT_EQ(rapport.ExpressionDatePage, "'  Page : '+PAGENUMBER");
    EXPECT_EQ(rapport.TexteDatePage(2), "  Page : 2");

    // A title wider than the page loses its end, shown by ".".
    rapport.TitrePage = std::string(400, 'W');
    rapport.CalculerCapacitePage();
    const std::string& titre = rapport.Titre.Texte;
    // Stops the test before back() could be called on an empty title.
    ASSERT_GT(titre.size(), 2u);
    EXPECT_LT(titre.size(), 400u);
    EXPECT_EQ(titre.back(), '.');
    QFont police("Arial");
    // The title's own font, 10 points in bold, is rebuilt here (83 pixels at 600 dots an inch) to
    // measure the shortened text against the 190 mm available.
    police.setPixelSize(static_cast<int>(std::lround(10 * 600 / 72.0)));
    police.setBold(true);
    EXPECT_LE(QFontMetricsF(police).horizontalAdvance(QString::fromStdString(titre)) / (600 / 25.4), 190.0);
    // As cleaning after the measure was switched off, the labels last until this call.
    rapport.LibererPages();
    EXPECT_FALSE(rapport.EntetePiedPrets());
}

TEST_F(ListeTest, TheLastPageDrawsItsFullCapacityAndReadsEachPagesFirstRowTwice)
{
    FormeDeTest forme(rapport, 25);
    // Sizes are set by hand, so 25 rows give pages of 10, 10 and 5 whatever the font measures.
    rapport.LignesParPage = 10;
    rapport.HauteurLigne = 5;
    rapport.HauteurImprimable = 200;
    ASSERT_TRUE(rapport.PreparerPages(25, false));
    rapport.ComposerApercu();
    EXPECT_EQ(rapport.NombrePagesApercu(), 3);

    std::vector<uint32_t> lus;
    // Expected reads are 1, 1 to 10, then 11, 11 to 20, then 21, 21 to 25. Row 26 is never asked
    // for, although the last page still has room.
    for (uint32_t debut : {1u, 11u, 21u}) {
        lus.push_back(debut);
        for (uint32_t n = debut; n < debut + 10 && n <= 25; ++n)
            lus.push_back(n);
    }
    EXPECT_EQ(forme.Lus, lus);

    std::vector<LigneDessinee> derniere;
    for (const LigneDessinee& l : forme.Dessinees)
        if (l.Page == 3)
            derniere.push_back(l);
    // The title row and 10 data rows, 5 of them empty.
    ASSERT_EQ(derniere.size(), 11u);
    EXPECT_TRUE(derniere[0].Etat.LigneFixe);
    EXPECT_FALSE(derniere[0].Etat.LigneDonnees);
    for (uint32_t j = 1; j <= 10; ++j) {
        const TEtatLigne& e = derniere[j].Etat;
        EXPECT_EQ(derniere[j].Ligne, j);
        EXPECT_TRUE(e.LigneDonnees);
        EXPECT_EQ(e.LigneLue, j <= 5) << j;
        // The last row of the data and the last row of the page are separate marks: here rows 5
        // and 10 of the page.
        EXPECT_EQ(e.DerniereLigneEtat, j == 5) << j;
        EXPECT_EQ(e.PremiereLigneDonnees, j == 1) << j;
        EXPECT_EQ(e.DerniereLignePage, j == 10) << j;
    }
    // Three pages of 10 rows bring the counter to 30 with only 25 rows in the table.
    EXPECT_EQ(rapport.LigneCourante, 30u) << "le compteur continue sur les lignes vides";

    // The page keeps the title row and the rows read.
    const TMetafichierImp* page = rapport.PageApercu(3);
    ASSERT_NE(page, nullptr);
    std::set<QString> textes;
    for (const auto& t : page->Textes())
        textes.insert(t.Texte);
    for (const char* attendu : {"Nom", "Prénom", "Classe", "Eleve21", "Eleve25", "Liste des élèves"})
        EXPECT_TRUE(textes.count(QString::fromUtf8(attendu))) << attendu;
    // Eleve20 closes page 2, so finding it here would mean that a page starts one row early.
    EXPECT_FALSE(textes.count(QStringLiteral("Eleve20")));
    rapport.LibererApercu();
    EXPECT_EQ(rapport.NombrePagesApercu(), 0);
}

// The cell routines on a picture at the printer's resolution, in Arial 8.
class CelluleTest : public ListeTest {
protected:
    // Two inches by one at 600 dots an inch. Declared before the painter, so it is destroyed after
    // it.
    QImage image{QSize(1200, 600), QImage::Format_RGB32};
    std::unique_ptr<QPainter> canevas;
    std::unique_ptr<TQRVCLBande> bande;

    CelluleTest()
    {
        // Qt counts dots per metre: 600 / 0.0254 is about 23622. The density is set before the
        // painter opens, so that 8 points come out at about 67 pixels.
        image.setDotsPerMeterX(static_cast<int>(std::lround(600 / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(600 / 0.0254)));
        image.fill(Qt::white);
        canevas = std::make_unique<QPainter>(&image);
        QFont police("Arial");
        police.setPointSize(8);
        canevas->setFont(police);
        bande = std::make_unique<TQRVCLBande>(rapport);
    }
    ~CelluleTest() override { canevas->end(); }

    int32_t Largeur(const QString& texte) const { return canevas->fontMetrics().horizontalAdvance(texte); }
    // The width of an "i" is the unit of the cell margin: a text has the cell width less two of
    // them.
    int32_t I() const { return Largeur(QStringLiteral("i")); }
    // Closes the painter to read the pixel, then opens it again. begin() resets the pen, the font
    // and the other settings, so a test must set them again after a call if it needs them. The
    // mask drops the alpha byte, which leaves 0xRRGGBB.
    QRgb Pixel(int x, int y)
    {
        canevas->end();
        const QRgb p = image.pixel(x, y) & 0xFFFFFF;
        canevas->begin(&image);
        return p;
    }
};

TEST_F(CelluleTest, TextsAreCutToTheRoomLessTwoI)
{
    const QString nom = QStringLiteral("Dupont");
    struct Cas {
        QString Texte;
        int32_t LargeurRect;
        QString Attendu;
        bool Coupe;
    };
    // The room is the width less two "i", and a text is kept only when strictly narrower. With no
    // room at all the text is emptied, yet the result is false: true is reserved for a text that
    // received the ending. With one pixel of room, "W" becomes the ending alone.
    const std::vector<Cas> table = {
        {nom, Largeur(nom) + 2 * I() + 1, nom, false},
        // Exactly as wide as the room: cut too.
        {nom, Largeur(nom) + 2 * I(), QString(), true},
        {nom, 2 * I() - 1, QString(), false},
        {nom, 2 * I(), QString(), false},
        {QStringLiteral("W"), 2 * I() + 1, QStringLiteral("."), true},
        {QString(), 10, QString(), false},
    };
    for (const Cas& cas : table) {
        QString texte = cas.Texte;
        const bool coupe = TQRVCLBande::TronquerTexte(texte, *canevas, QRect(0, 0, cas.LargeurRect, 50),
                                                      QStringLiteral("."));
        EXPECT_EQ(coupe, cas.Coupe) << cas.Texte.toStdString() << " " << cas.LargeurRect;
        // An empty expected text with Coupe set means that the exact cut depends on the font, so
        // only the ending and the width are checked.
        if (cas.Coupe && cas.Attendu.isEmpty()) {
            EXPECT_TRUE(texte.endsWith('.')) << texte.toStdString();
            EXPECT_LT(Largeur(texte), cas.LargeurRect - 2 * I());
        } else {
            EXPECT_EQ(texte, cas.Attendu) << cas.Texte.toStdString() << " " << cas.LargeurRect;
        }
    }
    // A width given stands for the rectangle's.
    QString texte = nom;
    // The 5000 pixels of the rectangle would hold the name; the width given leaves a room of 10
    // pixels.
    EXPECT_TRUE(TQRVCLBande::TronquerTexte(texte, *canevas, QRect(0, 0, 5000, 50), QStringLiteral("…"), 2 * I() + 10));
    EXPECT_TRUE(texte.endsWith(QStringLiteral("…")));
}

TEST_F(CelluleTest, TheFontShrinksToItsFloorLessOneThenTheTextIsCut)
{
    QString texte = QStringLiteral("WWWWWWWWWWWW");
    const QRect etroit(0, 0, 60, 50);
    // With false the text is never cut: the font goes down to 5, one below the floor of 6, and the
    // text stays whole even though it is still too wide.
    EXPECT_FALSE(TQRVCLBande::AjusterPolice(*canevas, texte, etroit, 6, false, QStringLiteral(".")));
    EXPECT_EQ(canevas->font().pointSize(), 5);
    EXPECT_EQ(texte, QStringLiteral("WWWWWWWWWWWW"));
    // The previous call left the painter at 5 points, so it goes back to 8 to make the second call
    // shrink again.
    QFont police = canevas->font();
    police.setPointSize(8);
    canevas->setFont(police);
    EXPECT_TRUE(TQRVCLBande::AjusterPolice(*canevas, texte, etroit, 6, true, QStringLiteral(".")));
    EXPECT_EQ(canevas->font().pointSize(), 5);
    EXPECT_TRUE(texte.endsWith('.'));
    // A text that fits keeps its size.
    canevas->setFont(police);
    QString court = QStringLiteral("ab");
    EXPECT_FALSE(TQRVCLBande::AjusterPolice(*canevas, court, QRect(0, 0, 1000, 50), 6, true, QStringLiteral(".")));
    EXPECT_EQ(canevas->font().pointSize(), 8);
}

TEST_F(CelluleTest, BordersSidesAndBlackAndWhite)
{
    // Borders fall on x + width and y + height, here 500 and 300, one pixel beyond what
    // QRect::right() and bottom() return.
    const QRect cellule(100, 100, 400, 200);
    bande->DessinerCellule(*canevas, cellule, QString(), 0, BorduresBande::Toutes, clWhite, false, false, clBlack,
                           false);
    EXPECT_EQ(Pixel(300, 100), 0x000000u) << "haut";
    EXPECT_EQ(Pixel(500, 200), 0x000000u) << "droite";
    EXPECT_EQ(Pixel(300, 300), 0x000000u) << "bas";
    EXPECT_EQ(Pixel(100, 200), 0x000000u) << "gauche";
    image.fill(Qt::white);
    bande->DessinerCellule(*canevas, cellule, QString(), 0, 0, clWhite, false, false, clBlack, false);
    for (const QPoint p : {QPoint(300, 100), QPoint(500, 200), QPoint(300, 300), QPoint(100, 200)})
        EXPECT_EQ(Pixel(p.x(), p.y()), 0xFFFFFFu);
    // One side alone: the band's bit 8 is the top.
    image.fill(Qt::white);
    TQRVCLBande::TracerBordures(*canevas, cellule, BorduresBande::Haut, clBlack);
    EXPECT_EQ(Pixel(300, 100), 0x000000u);
    EXPECT_EQ(Pixel(100, 200), 0xFFFFFFu);

    struct Cas {
        TColor Fond;
        QRgb Attendu;
    };
    rapport.Couleur = false;
    // In black and white, three greys and black are kept and other backgrounds turn white. The
    // match is exact: D9D9D9 stays, while DADADA, one step away, does not.
    for (const Cas& cas : {Cas{CouleurHexa(0xD9D9D9), 0xD9D9D9}, Cas{CouleurHexa(0xC0C0C0), 0xC0C0C0},
                           Cas{CouleurHexa(0x808080), 0x808080}, Cas{clBlack, 0x000000},
                           Cas{CouleurHexa(0xFFCC00), 0xFFFFFF}, Cas{CouleurHexa(0xDADADA), 0xFFFFFF}}) {
        bande->PeindreFond(*canevas, cellule, cas.Fond, true);
        EXPECT_EQ(Pixel(300, 200), cas.Attendu) << std::hex << cas.Fond;
    }
    bande->PeindreFond(*canevas, cellule, CouleurHexa(0xFFCC00), false);
    EXPECT_EQ(Pixel(300, 200), 0xFFCC00u) << "sans conversion";
    // Red text becomes black, whereas the grey 808080 tried next is kept.
    bande->AppliquerPolice(*canevas, clRed, true, false);
    EXPECT_EQ(canevas->pen().color().rgb() & 0xFFFFFF, 0x000000u);
    EXPECT_TRUE(canevas->font().bold());
    bande->AppliquerPolice(*canevas, CouleurHexa(0x808080), false, false);
    EXPECT_EQ(canevas->pen().color().rgb() & 0xFFFFFF, 0x808080u);
    rapport.Couleur = true;
    bande->AppliquerPolice(*canevas, clRed, false, false);
    EXPECT_EQ(canevas->pen().color().rgb() & 0xFFFFFF, 0xFF0000u);

    // A pure red pixel of a picture becomes the grey 76.
    EXPECT_EQ(TQRVCLReport::Gris(255, 0, 0), 76);
    QImage rouge(2, 2, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    rapport.Couleur = false;
    rapport.DessinerImage(*canevas, QRect(600, 400, 40, 40), rouge, clWhite);
    EXPECT_EQ(Pixel(620, 420), qRgb(76, 76, 76) & 0xFFFFFFu);
    rapport.Couleur = true;
    rapport.DessinerImage(*canevas, QRect(600, 400, 40, 40), rouge, clWhite);
    EXPECT_EQ(Pixel(620, 420), 0xFF0000u);
}

TEST_F(CelluleTest, RectanglesOverColumnsAndRows)
{
    rapport.PixelsParUniteX = rapport.PixelsParUniteY = 600 / 25.4;
    rapport.HauteurLigne = 5;
    // The origin is static, shared by all bands, hence the return to 0 at the end of these checks.
    // An ASSERT in between could leave the test before that reset.
    TQRVCLBande::OrigineX = 10;
    TQRVCLBande::OrigineY = 20;
    bande->AjouterColonne(0, 255, 400, nullptr);
    bande->AjouterColonne(0, 255, 250, nullptr);
    bande->AjouterColonne(0, 255, 100, nullptr);
    // Top 7 and height 3 are arbitrary values that show whether RectColonnes touches the vertical
    // side.
    QRect r(0, 7, 1, 3);
    // A last column before the first gives an empty range: the left edge is at 10 + 40 = 50 mm and
    // the width is zero.
    bande->RectColonnes(r, 2, 1);
    EXPECT_EQ(r.left(), rapport.PixelX(10 + 40));
    EXPECT_EQ(r.left() + r.width(), r.left()) << "Right = Left au bout de la colonne 1";
    EXPECT_EQ(r.top(), 7) << "haut et bas inchangés";
    bande->RectColonnes(r, 2, 3);
    EXPECT_EQ(r.left(), rapport.PixelX(50));
    // Columns 2 and 3 are 25 and 10 mm wide, so the right edge lies at 50 + 35 = 85 mm.
    EXPECT_EQ(r.left() + r.width(), rapport.PixelX(50 + 35));
    bande->RectLignes(r, 1, 2);
    // Row 0 covers 20 to 25 mm from the origin, so rows 1 to 2 cover 25 to 35.
    EXPECT_EQ(r.top(), rapport.PixelY(25));
    EXPECT_EQ(r.top() + r.height(), rapport.PixelY(35));
    // Half a pixel goes to the even neighbour.
    rapport.PixelsParUniteX = 1;
    // With one pixel a unit the argument is the pixel position itself, which exposes the rounding
    // of halves: 76.5 goes down to 76 and 77.5 up to 78.
    EXPECT_EQ(rapport.PixelX(76.5), 76);
    EXPECT_EQ(rapport.PixelX(77.5), 78);
    TQRVCLBande::OrigineX = TQRVCLBande::OrigineY = 0;

    QRect carre(0, 0, 100, 40);
    // The side is the factor times the shorter side, centred both ways. In 100 × 40 it is 40, at x
    // = (100 - 40) / 2 = 30. In 40 × 100 with 0.5 it is 20, at x = 10 and y = 40.
    TQRVCLReport::CarreCentre(carre, 1);
    EXPECT_EQ(carre, QRect(30, 0, 40, 40));
    carre = QRect(0, 0, 40, 100);
    TQRVCLReport::CarreCentre(carre, 0.5);
    EXPECT_EQ(carre, QRect(10, 40, 20, 20));
}

TEST_F(CelluleTest, TextOnSeveralLinesOnlyWithWordBreak)
{
    const QRect zone(0, 0, 700, 500);
    const QString texte = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta");
    const int32_t ligne = canevas->fontMetrics().height();
    // Returns the height of the ink left by one text. The image is wiped first so that the
    // previous text does not count, and the pen is set on each call because begin() resets it.
    const auto hauteurEncre = [&](uint16_t format) {
        image.fill(Qt::white);
        canevas->setPen(Qt::black);
        TQRVCLBande::EcrireTexte(*canevas, zone, texte, format, false, QStringLiteral("."));
        canevas->end();
        const QRect encre = vok::test::EtendueEncre(image, Qt::white);
        canevas->begin(&image);
        return encre.height();
    };
    EXPECT_GT(hauteurEncre(FormatTexteBande::CoupureMots), 2 * ligne);
    EXPECT_LE(hauteurEncre(FormatTexteBande::Gauche), ligne);
    // "&" prints as itself.
    image.fill(Qt::white);
    TQRVCLBande::EcrireTexte(*canevas, zone, QStringLiteral("A&B"), 0, false, QStringLiteral("."));
    canevas->end();
    // A "&" taken as a shortcut mark would not be drawn, and the ink would then be no wider than
    // "AB".
    EXPECT_GT(vok::test::EtendueEncre(image, Qt::white).width(), Largeur(QStringLiteral("AB")));
    canevas->begin(&image);
}

TEST_F(ListeTest, LancerClosesTheFormAfterAPrintOnly)
{
    FormeDeTest forme(rapport, 12);
    int32_t apercus = 0;
    int32_t pagesVues = 0;
    // Stands in for the preview window while this object lives, and counts the pages at the only
    // moment they exist: Lancer releases them once the hook returns.
    TInstallationCrochet<std::function<void(TQRVCLReport&)>> apercu(CrochetsDuRapportListe().Apercu,
                                                                     [&](TQRVCLReport& r) {
                                                                         ++apercus;
                                                                         pagesVues = r.NombrePagesApercu();
                                                                     });
    ASSERT_TRUE(rapport.PreparerPages(12, true));
    // The result tells whether the form may close: false after a preview, true after a print. The
    // prepared pages survive the preview, so the same report is printed next without preparing it
    // again.
    EXPECT_FALSE(rapport.Lancer(true));
    EXPECT_EQ(apercus, 1);
    EXPECT_EQ(pagesVues, rapport.NombrePages);
    EXPECT_EQ(rapport.NombrePagesApercu(), 0) << "l'aperçu fermé libère ses pages";
    EXPECT_TRUE(rapport.Lancer(false));
    // Counted over both calls, so the preview started no print job of its own.
    EXPECT_EQ(factices.Pilote->Appels("Commencer"), 1u);
    EXPECT_EQ(factices.Pilote->Appels("Terminer"), 1u);
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_FALSE(Printer().Printing());
}

// Only the PDF destination, as on a machine without a printer.
class ListePdfTest : public ::testing::Test {
protected:
    vok::test::DossierTemporaire dossier{"vok-liste"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Answers the request for a file name with a path in the temporary folder. It uses dossier,
    // which is therefore declared earlier.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("liste.pdf"); }};
    vok::test::MessagesEnregistres messages;
    TQRVCLReport rapport;
};

TEST_F(ListePdfTest, ThreePagesPrintedWithTheTitleRowOnEach)
{
    // A first form of one row serves only to learn the capacity of the page.
    FormeDeTest forme(rapport, 1);
    rapport.CalculerCapacitePage();
    // Two full pages and 5 rows make 3 pages whatever the font gives: with 40 a page, 85 rows.
    const uint32_t lignes = 2 * rapport.LignesParPage + 5;
    FormeDeTest pleine(rapport, lignes);
    ASSERT_TRUE(rapport.PreparerPages(lignes, true));
    ASSERT_EQ(rapport.NombrePages, 3);
    EXPECT_TRUE(rapport.Lancer(false));
    EXPECT_EQ(messages.Nombre(), 0u);
    const std::string pdf = (dossier / "liste.pdf").string();
    // Needs the pdfinfo and pdftotext commands on the machine. The page count is searched for with
    // the exact spacing that pdfinfo prints.
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    for (int n = 1; n <= 3; ++n) {
        const std::string texte =
            SortieDeCommande("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
        EXPECT_NE(texte.find("Liste des élèves"), std::string::npos) << texte;
        EXPECT_NE(texte.find("Nom"), std::string::npos) << texte;
        EXPECT_NE(texte.find("Classe"), std::string::npos) << texte;
        // pdftotext gives the two blanks before "Page" as one.
        EXPECT_NE(texte.find("18/12/2026 09:05:00 Page : " + std::to_string(n)), std::string::npos) << texte;
        // The first row of page n: with 40 a page, Eleve1, Eleve41 and Eleve81.
        EXPECT_NE(texte.find("Eleve" + std::to_string((n - 1) * rapport.LignesParPage + 1)), std::string::npos);
    }
}

TEST_F(ListePdfTest, PagesBecomeGifPicturesInMemory)
{
    FormeDeTest forme(rapport, 30);
    rapport.LignesParPage = 10;
    rapport.HauteurLigne = 5;
    rapport.HauteurImprimable = 200;
    ASSERT_TRUE(rapport.PreparerPages(30, false));
    std::vector<int32_t> pages;
    std::vector<std::vector<uint8_t>> images;
    rapport.ExporterPagesImages([&](int32_t page, TMemoryStream& flux) {
        pages.push_back(page);
        // The bytes are copied while the callback runs, so the checks below do not depend on the
        // stream.
        images.push_back(flux.Octets());
    });
    EXPECT_EQ(pages, (std::vector<int32_t>{1, 2, 3}));
    for (const auto& octets : images) {
        // Guards the reads below, which go up to byte 9.
        ASSERT_GE(octets.size(), 10u);
        // The header and the logical screen: 5 pixels a millimetre of 210 × 297, little-endian.
        EXPECT_EQ(std::string(octets.begin(), octets.begin() + 3), "GIF");
        // 210 × 5 = 1050 is stored as 0x1A then 0x04, that is 26 + 4 × 256.
        EXPECT_EQ(octets[6] | (octets[7] << 8), 1050);
        EXPECT_EQ(octets[8] | (octets[9] << 8), 1485);
    }
    // The header alone could be right over damaged data, so the first picture is decoded in full
    // and must contain some ink.
    const QImage page1 = QImage::fromData(images[0].data(), static_cast<int>(images[0].size()), "GIF");
    EXPECT_EQ(page1.size(), QSize(1050, 1485));
    EXPECT_FALSE(vok::test::EtendueEncre(page1, Qt::white).isEmpty());
    EXPECT_EQ(std::filesystem::exists(std::filesystem::temp_directory_path() / "REPORT.WMF"), false);
}

} // namespace vcl_qr_report_test
