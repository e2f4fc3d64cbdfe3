#include "publication/gfx/MiseEnPageCourrier.h"

#include "publication/RubriquesCourrier.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/WinCourrier.h"
#include "settings/ParametresLogo.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtPrintSupport/QPrinter>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace mise_en_page_courrier_test {

using vok::test::EtendueEncre;

int Mm(int resolution, double mm) { return int(std::nearbyint(resolution * mm / 25.4)); }
// The envelope window at 150 dots per inch, its last column and row included.
QRect Fenetre()
{
    const int l = Mm(150, 109), t = Mm(150, 44);
    return QRect(QPoint(l, t), QPoint(int(std::nearbyint(l + 150 * 78 / 25.4)) - 1, int(std::nearbyint(t + 150 * 35 / 25.4)) - 1));
}

// The ten address tags of a teacher, as the catalogue's group gives them.
class Adresse : public TRubriques {
public:
    std::array<std::string, 10> PartiesAdresse() const override
    {
        return {"«Civ»", "«Nom»", "«Prenom»", "«A1»", "«A2»", "«A3»", "«A4»", "«CP»", "«Ville»", "«Pays»"};
    }
};

void Marges(QTextDocument& d, double gaucheCm, double hautCm)
{
    d.setPageSize(QSizeF(595.3, 841.9));
    QTextFrameFormat f = d.rootFrame()->frameFormat();
    f.setLeftMargin(gaucheCm * TwipsParCm / 20);
    f.setTopMargin(hautCm * TwipsParCm / 20);
    f.setRightMargin(56.7);
    f.setBottomMargin(56.7);
    d.rootFrame()->setFrameFormat(f);
}

int ParagraphesVidesAvantLAdresse(const QTextDocument& d)
{
    int n = 0;
    for (QTextBlock b = d.begin(); b.isValid() && b.text().isEmpty(); b = b.next())
        ++n;
    return n;
}

// The address block starts where the envelope's window shows it: after as many empty paragraphs as the top
// margin leaves room for, its lines on the tab stop at 10.92 cm from the paper's edge, the margins brought
// within the block's bounds first; the former content follows.
TEST(MiseEnPageCourrier, AddressBlockWhereTheWindowShowsIt)
{
    const struct {
        double gauche, haut;
        int vides;
        double gaucheApres;
    } cas[] = {{2, 0, 10, 2}, {2, 4.4, 0, 2}, {2, 6, 0, 2}, {12, 2, 5, 10.9}};
    Adresse adresse;
    for (const auto& k : cas) {
        SCOPED_TRACE(std::to_string(k.gauche) + " " + std::to_string(k.haut));
        TWinCourrier c(nullptr, true);
        Marges(*c.Document, k.gauche, k.haut);
        QTextCursor(c.Document).insertText("Corps de la lettre");
        InsererBlocAdresse(c, &adresse);
        const QTextDocument& d = *c.Document;
        EXPECT_EQ(ParagraphesVidesAvantLAdresse(d), k.vides);
        EXPECT_NEAR(d.rootFrame()->frameFormat().leftMargin(), k.gaucheApres * TwipsParCm / 20, 0.05);
        EXPECT_LE(d.rootFrame()->frameFormat().topMargin(), 4.4 * TwipsParCm / 20 + 0.05);
        QTextBlock b = d.findBlockByNumber(k.vides);
        for (const char* ligne : {"\t«Civ» «Nom» «Prenom»", "\t«A1»", "\t«A2»", "\t«A3»", "\t«A4»", "\t«CP» «Ville»",
                                  "\t«Pays»"}) {
            EXPECT_EQ(b.text().toStdString(), ligne);
            ASSERT_EQ(b.blockFormat().tabPositions().size(), 1);
            EXPECT_NEAR(b.blockFormat().tabPositions()[0].position + d.rootFrame()->frameFormat().leftMargin(),
                        10.92 * TwipsParCm / 20, 0.05);
            EXPECT_EQ(b.charFormat().fontFamilies().toStringList().value(0).toStdString(), "Arial");
            b = b.next();
        }
        for (int i = 0; i < 4; ++i, b = b.next())
            EXPECT_EQ(b.text().toStdString(), " ");
        EXPECT_EQ(b.text().toStdString(), "Corps de la lettre");
    }
}

TParametresLogo Parametres(int32_t largeurLogo, bool texte = true)
{
    TParametresLogo p;
    p.AfficherCadre = false;
    p.AfficherLogo = true;
    p.LargeurLogo = largeurLogo;
    p.HauteurLogo = 84;
    p.AfficherTexte = texte;
    p.TexteADroite = true;
    p.LignesTexte = {"Collège des Tilleuls", "1 rue des Écoles", "", "", ""};
    p.Police1 = p.Police2 = "Arial";
    return p;
}

QImage Page(int resolution = 150)
{
    QImage i(Mm(resolution, 210), Mm(resolution, 297), QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
}

// A white logo leaves only the text as ink: beside a logo as wide as the block there is no room for any.
TEST(MiseEnPageCourrier, LetterheadTextNeedsRoomBesideTheLogo)
{
    QImage blanc(10, 10, QImage::Format_RGB32);
    blanc.fill(Qt::white);
    for (const auto& [largeur, encre] : {std::pair{252, false}, std::pair{84, true}}) {
        SCOPED_TRACE(largeur);
        QImage page = Page();
        {
            QPainter p(&page);
            PeindreEnteteAvec(p, false, 150, true, 150, {}, Parametres(largeur), blanc);
        }
        EXPECT_EQ(!EtendueEncre(page, Qt::white).isEmpty(), encre);
        if (encre) {
            const QRect e = EtendueEncre(page, Qt::white);
            EXPECT_GE(e.left(), Mm(150, 18) + Mm(150, 67) / 3) << "the text beside the logo";
            EXPECT_LE(e.right(), Mm(150, 18 + 67));
        }
    }
    // A watermark page gets nothing.
    QImage page = Page();
    {
        QPainter p(&page);
        PeindreEnteteAvec(p, true, 150, true, 150, {}, Parametres(84), blanc);
    }
    EXPECT_TRUE(EtendueEncre(page, Qt::white).isEmpty());
}

// A line wider than the text area is cut from its end until it fits.
TEST(MiseEnPageCourrier, LongLinesAreCutFromTheirEnd)
{
    QFont f("Arial");
    f.setPixelSize(20);
    const QFontMetrics m(f);
    const QString ligne(50, u'W');
    const QString coupe = TexteQuiTient(m, ligne, 200);
    EXPECT_TRUE(ligne.startsWith(coupe));
    EXPECT_LT(m.horizontalAdvance(coupe), 200);
    EXPECT_GE(m.horizontalAdvance(coupe + u'W'), 200);
    EXPECT_EQ(TexteQuiTient(m, "court", 200), "court");
}

// The envelope frame shows on screen where the window is, dashed silver, and never on the printer's page.
TEST(MiseEnPageCourrier, EnvelopeFrameOnScreenOnly)
{
    const QRect fenetre = Fenetre();
    for (bool impression : {false, true}) {
        SCOPED_TRACE(impression);
        QImage page = Page();
        {
            QPainter p(&page);
            PeindreCadreFenetre(p, false, 150, impression, 150);
        }
        const QRect e = EtendueEncre(page, Qt::white);
        if (impression) {
            EXPECT_TRUE(e.isEmpty());
            continue;
        }
        EXPECT_EQ(e, fenetre);
        int argent = 0, blanc = 0;
        for (int x = fenetre.left(); x <= fenetre.right(); ++x) {
            argent += QColor(page.pixel(x, fenetre.top())) == QColor(0xC0, 0xC0, 0xC0);
            blanc += page.pixel(x, fenetre.top()) == QColor(Qt::white).rgb();
        }
        EXPECT_GT(argent, fenetre.width() / 3) << "silver";
        EXPECT_GT(blanc, 0) << "dashed";
    }
}

// Ctrl + G, I, U switch bold, italic and underline where the editor writes, and are consumed; another key is not.
TEST(MiseEnPageCourrier, StyleShortcuts)
{
    QTextDocument d;
    QTextCursor c(&d);
    for (char16_t lettre : {u'G', u'I', u'U'}) {
        char16_t touche = char16_t(lettre - 64);
        EXPECT_TRUE(AppliquerRaccourciStyle(c, touche));
        EXPECT_EQ(touche, 0);
    }
    c.insertText("x");
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(c.charFormat().fontItalic());
    EXPECT_TRUE(c.charFormat().fontUnderline());
    char16_t gras = u'G' - 64;
    AppliquerRaccourciStyle(c, gras);
    c.insertText("y");
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Normal);
    char16_t autre = u'Q' - 64;
    EXPECT_FALSE(AppliquerRaccourciStyle(c, autre));
    EXPECT_EQ(autre, u'Q' - 64);
}

class MiseEnPageImprimee : public vok::test::TablesDeTest {
protected:
    MiseEnPageImprimee() : TablesDeTest(25, {&TableLettreType}) {}
};

// A printed letter holds its address block and the letterhead's text, and no envelope frame; on screen the
// same page shows the frame.
TEST_F(MiseEnPageImprimee, PrintedLetterHasTheLetterheadAndNoFrame)
{
    TParametresLogo p = Parametres(84);
    p.AfficherLogo = false;
    FixerParametresLogoCourants(p);
    Adresse adresse;
    TWinCourrier c(nullptr, true);
    Marges(*c.Document, 2, 2);
    QTextCursor(c.Document).insertText("Objet : essai");
    InsererBlocAdresse(c, &adresse);
    c.DefinirAvecEntete(true);
    c.DefinirAvecCadreAdresse(true);

    vok::test::DossierTemporaire dossier{"vok_mise_en_page"};
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString::fromStdString(dossier.Fichier("lettre.pdf")));
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    ImprimerCourrier(c, imprimante);
    const std::string texte = vok::test::SortieDeCommande("pdftotext -layout " + dossier.Fichier("lettre.pdf") + " -");
    for (const char* attendu : {"Collège des Tilleuls", "1 rue des Écoles", "«Civ» «Nom» «Prenom»", "«CP» «Ville»",
                                "Objet : essai"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;

    const QRect fenetre = Fenetre();
    for (bool impression : {true, false}) {
        QImage page = Page();
        {
            QPainter peintre(&page);
            PeindrePageCourrier(c, peintre, 0, 150, 150, impression);
        }
        const QImage bord = page.copy(fenetre.adjusted(0, 0, 0, -fenetre.height() + 1));
        bool argent = false;
        for (int x = 0; x < bord.width(); ++x)
            argent = argent || QColor(bord.pixel(x, 0)) == QColor(0xC0, 0xC0, 0xC0);
        EXPECT_EQ(argent, !impression) << "the frame's top edge";
        EXPECT_FALSE(EtendueEncre(page, Qt::white, QRect(QPoint(Mm(150, 18), Mm(150, 19)), QSize(Mm(150, 67), Mm(150, 22))))
                         .isEmpty());
    }
}

} // namespace mise_en_page_courrier_test
