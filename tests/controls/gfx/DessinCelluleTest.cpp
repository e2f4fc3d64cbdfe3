/*
 * Checks text and hatch drawing by painting on small in-memory images and reading the pixels back.
 * Toile supplies the canvas and the font: Peindre runs the drawing, then Encre gives the rectangle
 * of the pixels that are not white, or the whole image is compared with one painted by a simpler
 * call. Ink positions are given a few pixels of tolerance because glyphs do not exactly fill their
 * advance width, whereas fills, hatch lines and image comparisons are exact.
 */
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/OutilsDessin.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

using vok::test::EtendueEncre;

// A white canvas with black text in a fixed font.
struct Toile {
    QImage Image;
    QFont Police{QStringLiteral("DejaVu Sans"), 9};

    explicit Toile(int w = 200, int h = 40) : Image(w, h, QImage::Format_RGB32) { Image.fill(Qt::white); }
    // Measured with the font that Peindre sets, so rectangles can be sized from the text they are
    // to hold or cut.
    int Largeur(const QString& texte) const { return QFontMetrics(Police).horizontalAdvance(texte); }
    template <class F>
    void Peindre(F&& f)
    {
        // The painter ends with this block, so the image can be read or painted again once Peindre
        // returns. Font, pen and brush are set anew for each call.
        QPainter p(&Image);
        p.setFont(Police);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        f(p);
    }
    // Anything not white counts as ink, a fill included; tests with a coloured fill call
    // EtendueEncre with that colour instead.
    QRect Encre(QRect zone = {}) const { return EtendueEncre(Image, Qt::white, zone); }
};

TEST(DessinTexte, CentredTextThatFitsStaysCentredAWiderOneStartsAtLeftPlus3)
{
    Toile t;
    const QString texte = QStringLiteral("MMMMMMMM");
    const int lt = t.Largeur(texte);

    // Rectangle 20 pixels wider than the text: centred.
    const QRect large(10, 0, lt + 20, 40);
    t.Peindre([&](QPainter& p) { DessinerTexte(p, large, texte, DT_CENTER | DT_VCENTER); });
    QRect encre = t.Encre();
    ASSERT_FALSE(encre.isEmpty());
    // About 10 pixels stay free on each side. The next check rules out a start at left + 3, where
    // a text that is too wide begins.
    EXPECT_NEAR(encre.left() - large.left(), large.right() - encre.right(), 3);
    EXPECT_GT(encre.left(), large.left() + 5);
    // Single line, vertically centred.
    EXPECT_NEAR(encre.center().y(), 20, 4);

    // A rectangle 10 pixels narrower: from left + 3, cut at right - 3.
    Toile u;
    // Plain centring would start 5 pixels before the rectangle and lose both ends; holding the
    // start at left + 3 = 13 keeps the beginning readable.
    const QRect etroit(10, 0, lt - 10, 40);
    u.Peindre([&](QPainter& p) { DessinerTexte(p, etroit, texte, DT_CENTER); });
    encre = u.Encre();
    EXPECT_GE(encre.left(), etroit.left() + 3);
    // Bounds on both sides: the ink must come close to the limits, not merely stay within them.
    EXPECT_LE(encre.left(), etroit.left() + 5);
    EXPECT_LE(encre.right(), etroit.right() - 3);
    EXPECT_GE(encre.right(), etroit.right() - 6);

    // With word breaks it wraps inside the narrowed rectangle and stays centred.
    Toile v(200, 80);
    const QString mots = QStringLiteral("MMMM MMMM MMMM");
    const QRect zone(10, 0, v.Largeur(QStringLiteral("MMMM MMMM")) + 4, 80);
    v.Peindre([&](QPainter& p) { DessinerTexte(p, zone, mots, DT_CENTER | DT_WORDBREAK); });
    encre = v.Encre();
    // Ink taller than the font proves that the text was broken into lines.
    EXPECT_GT(encre.height(), QFontMetrics(v.Police).height());
    EXPECT_GE(encre.left(), zone.left() + 3);
    EXPECT_LE(encre.right(), zone.right() - 3);
    // The last line, "MMMM", is centred under the first.
    const int ligne2 = encre.top() + QFontMetrics(v.Police).lineSpacing() + 2;
    const QRect encre2 = v.Encre(QRect(0, ligne2, 200, QFontMetrics(v.Police).height() - 4));
    EXPECT_NEAR(encre2.center().x(), zone.center().x(), 3);
}

TEST(DessinTexte, NoWrapWithoutWordBreakAndAmpersandShown)
{
    Toile t(200, 80);
    const QString mots = QStringLiteral("MMMM MMMM MMMM");
    // One word wide but 80 high: there is room below for more lines, so a single line can only
    // come from the absence of DT_WORDBREAK.
    const QRect zone(0, 0, t.Largeur(QStringLiteral("MMMM")) + 4, 80);
    t.Peindre([&](QPainter& p) { DessinerTexte(p, zone, mots, DT_LEFT | DT_VCENTER); });
    EXPECT_LT(t.Encre().height(), QFontMetrics(t.Police).height());

    // "A&B" takes the width of its three characters; a mnemonic would take two and underline.
    Toile u;
    u.Peindre([&](QPainter& p) { DessinerTexte(p, QRect(0, 0, 200, 40), QStringLiteral("W&W"), DT_LEFT); });
    const QRect encre = u.Encre();
    EXPECT_GT(encre.width(), u.Largeur(QStringLiteral("WW")) + 2);
}

TEST(DessinTexte, ALineCutForLackOfRoomEndsWithAnEllipsis)
{
    const QString texte = QStringLiteral("Période de l'année");
    const QString coupe = QStringLiteral("Période de l'a…");
    Toile attendu;
    // Fits the shortened text with 1 pixel to spare, but not the full one. The ending is the
    // single character …, not three dots.
    const QRect zone(4, 0, attendu.Largeur(coupe) + 1, 40);
    attendu.Peindre([&](QPainter& p) { DessinerTexte(p, zone, coupe, DT_LEFT | DT_VCENTER); });
    Toile points;
    points.Peindre([&](QPainter& p) { DessinerTexte(p, zone, texte, DT_LEFT | DT_VCENTER | DT_END_ELLIPSIS); });
    // Comparing whole images checks the cut, the ending and the position of the text at once.
    EXPECT_EQ(points.Image, attendu.Image);
    // Without the flag the line is only cut; a line that fits keeps its text with it.
    Toile coupee;
    coupee.Peindre([&](QPainter& p) { DessinerTexte(p, zone, texte, DT_LEFT | DT_VCENTER); });
    EXPECT_NE(coupee.Image, attendu.Image);
    Toile entiere, entiereAvecPoints;
    const QRect large(4, 0, entiere.Largeur(texte) + 10, 40);
    entiere.Peindre([&](QPainter& p) { DessinerTexte(p, large, texte, DT_CENTER | DT_VCENTER); });
    entiereAvecPoints.Peindre(
        [&](QPainter& p) { DessinerTexte(p, large, texte, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS); });
    EXPECT_EQ(entiereAvecPoints.Image, entiere.Image);
}

TEST(DessinTexte, CellFillsThenWritesInsideItsMargins)
{
    Toile t(100, 30);
    t.Peindre([&](QPainter& p) {
        p.setBrush(QColor(Qt::yellow));
        DessinerTexteCellule(p, QRect(10, 5, 80, 20), 3, 2, QStringLiteral("Lundi"), DT_LEFT);
    });
    // QRect(10, 5, 80, 20) covers x 10 to 89 and y 5 to 24, so these two are its opposite corners
    // and x = 9 is just outside.
    EXPECT_EQ(t.Image.pixel(10, 5), QColor(Qt::yellow).rgb());
    EXPECT_EQ(t.Image.pixel(89, 24), QColor(Qt::yellow).rgb());
    EXPECT_EQ(t.Image.pixel(9, 5), QColor(Qt::white).rgb());
    // The search is limited to the cell, because the white around it would count as ink against
    // yellow. Margins of 3 and 2 put the text from x = 13 and y = 7.
    const QRect encre = EtendueEncre(t.Image, Qt::yellow, QRect(10, 5, 80, 20));
    EXPECT_GE(encre.left(), 13);
    EXPECT_LE(encre.left(), 15);
    EXPECT_GE(encre.top(), 7);

    // Without filling, the background stays.
    Toile u(100, 30);
    u.Peindre([&](QPainter& p) {
        p.setBrush(QColor(Qt::yellow));
        // The yellow brush is set here too, but this call leaves it unused.
        EcrireTexteCellule(p, QRect(10, 5, 80, 20), 3, 2, QStringLiteral("Lundi"), DT_LEFT);
    });
    EXPECT_EQ(u.Image.pixel(10, 5), QColor(Qt::white).rgb());
    EXPECT_FALSE(u.Encre().isEmpty());
}

TEST(DessinTexte, TwoTextsDropTheSecondWhenShort)
{
    struct Cas {
        QString premier, second;
        int largeur;
        QString attendu;
    };
    Toile mesure;
    const QString a = QStringLiteral("Maths"), b = QStringLiteral("Physique");
    // Both texts with one space between them. The cell below adds 4 for its two margins of 2,
    // leaving exactly largeur for the text: joint + 10 holds both, joint - 10 drops the second
    // whole instead of cutting it.
    const int joint = mesure.Largeur(a + QLatin1Char(' ') + b);
    // The space is there only when both texts are; with one of them empty, the other is expected
    // alone, with no blank before or after it.
    const std::vector<Cas> cas{
        {a, b, joint + 10, a + QLatin1Char(' ') + b},
        {a, b, joint - 10, a},
        {QString(), b, joint, b},
        {a, QString(), joint, a},
        {QString(), QString(), joint, QString()},
    };
    for (const Cas& c : cas) {
        Toile t, attendu;
        const QRect cellule(0, 0, c.largeur + 4, 30);
        t.Peindre([&](QPainter& p) {
            p.setBrush(QColor(Qt::cyan));
            DessinerDeuxTextesCellule(c.premier, c.second, p, cellule, 2, 2);
        });
        attendu.Peindre([&](QPainter& p) {
            p.setBrush(QColor(Qt::cyan));
            DessinerTexteCellule(p, cellule, 2, 2, c.attendu, DT_LEFT);
        });
        EXPECT_EQ(t.Image, attendu.Image) << c.attendu.toStdString();
        // Checked apart from the comparison, so the case with no text still proves that the cell
        // is filled.
        EXPECT_EQ(t.Image.pixel(0, 0), QColor(Qt::cyan).rgb());
    }
}

TEST(DessinTexte, EngravedTextLeavesTheShadowColour)
{
    Toile t(120, 40);
    QColor stylo;
    t.Peindre([&](QPainter& p) {
        p.setBrush(QColor(Qt::white));
        DessinerTexteCentreEnRelief(p, QRect(0, 0, 120, 40), QStringLiteral("Valider"), false);
        // Read while the painter is still active. The pen keeps the shadow colour, so a caller
        // that writes afterwards must set its own.
        stylo = p.pen().color();
    });
    EXPECT_EQ(stylo, QCouleur(clBtnShadow));
    const QRect encre = t.Encre();
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_NEAR(encre.center().x(), 60, 3);
    EXPECT_NEAR(encre.center().y(), 20, 3);

    // An empty text only fills.
    Toile u(50, 20);
    u.Peindre([&](QPainter& p) {
        p.setBrush(QColor(Qt::red));
        DessinerTexteCentreEnRelief(p, QRect(0, 0, 50, 20), QString(), true);
    });
    EXPECT_TRUE(EtendueEncre(u.Image, Qt::red).isEmpty());
}

TEST(DessinTexte, SlantedTextIsWrittenWholeUpwards)
{
    // 300 characters: all of them reach the canvas, far past a 255-character buffer.
    const QString long300 = QString(300, QLatin1Char('l'));
    Toile t(40, 2000);
    t.Peindre([&](QPainter& p) { DessinerTexteIncline(p, QRect(0, 0, 40, 2000), 0, 0, 90, long300); });
    const QRect encre = t.Encre();
    ASSERT_FALSE(encre.isEmpty());
    // Vertical, reading upwards from the bottom left.
    EXPECT_GT(encre.height(), encre.width());
    EXPECT_GE(encre.bottom(), 1990);
    // The text climbs from the bottom, so 255 letters would stop about their own width above row
    // 2000. Ink more than 10 pixels higher shows that later letters were drawn too.
    EXPECT_LT(encre.top(), 2000 - t.Largeur(QString(255, QLatin1Char('l'))) - 10);
    EXPECT_LT(encre.right(), 25);

    EXPECT_EQ(CreerPoliceInclinee(t.Police, 90).Angle, 90);
}

TEST(DessinTexte, HatchingDrawsItsLinesInAlternateColours)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(QCouleur(clBlack));
        HachurerRectangle(p, QRect(0, 0, 10, 10), 4, clBlack, clRed);
    }
    // x = 0 (empty), 4 (red), 8 (black), 12 (red), 16 (black): five lines, the first outside.
    const QRgb noir = qRgb(0, 0, 0), rouge = qRgb(255, 0, 0), blanc = qRgb(255, 255, 255);
    // A line begun at x holds the pixels where column + row = x - 1: x = 4 gives (3, 0) to (0, 3).
    // Those for x = 12 and 16 enter by the right edge, at (9, 2) and (9, 6).
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(image.pixel(3 - i, i), rouge) << i;
        EXPECT_EQ(image.pixel(9 - i, 2 + i), rouge) << i;
        EXPECT_EQ(image.pixel(9 - i, 6 + i), noir) << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(image.pixel(7 - i, i), noir) << i;
    // End pixels are not drawn and nothing else is.
    EXPECT_EQ(image.pixel(0, 4), blanc);
    int encre = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            encre += image.pixel(x, y) != blanc;
    // Pixels inside the square for x = 4, 8, 12 and 16, 24 in all. The loops above check only part
    // of the line for x = 12; the total accounts for the rest.
    EXPECT_EQ(encre, 4 + 8 + 8 + 4);

    // Width 0: the lines for x < L + H have no length; a step of 0 draws nothing.
    QImage bande(12, 10, QImage::Format_RGB32);
    bande.fill(Qt::white);
    {
        QPainter p(&bande);
        p.setPen(QCouleur(clBlack));
        HachurerRectangle(p, QRect(5, 0, 0, 10), 4, clBlack, clBlack);
        // A step of 0 has to return at once, since advancing by it would never reach the end.
        HachurerRectangle(p, QRect(0, 0, 10, 10), 0, clBlack, clBlack);
    }
    EXPECT_TRUE(EtendueEncre(bande, Qt::white).isEmpty());
}

TEST(OutilsDessin, DottedHatchTruncationAndAmpersands)
{
    QImage image(12, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Black on one pixel in three: columns 0, 3, 6, 9 on row 0, one pixel further left on row 1,
    // and back in step on row 2.
    TQxDessinerObjet::Hachurer(image, QRect(0, 0, 12, 3), clBlack, 2, 1);
    auto rangee = [&](int y) {
        std::string s;
        for (int x = 0; x < 12; ++x)
            s += image.pixel(x, y) == qRgb(0, 0, 0) ? '#' : '.';
        return s;
    };
    EXPECT_EQ(rangee(0), "#..#..#..#..");
    EXPECT_EQ(rangee(1), "..#..#..#..#");
    EXPECT_EQ(rangee(2), "#..#..#..#..");

    // Used for measuring only, so it is left unfilled. It is declared before p because a painter
    // must be destroyed before its image.
    QImage toile(200, 20, QImage::Format_RGB32);
    QPainter p(&toile);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QFontMetrics m = p.fontMetrics();
    const QString suffixe = QStringLiteral("...");
    const int largeur = m.horizontalAdvance(QStringLiteral("ABC") + suffixe) + 1;
    // Makes sure that in this font one more letter does not leave the width unchanged; otherwise
    // ABC... would not be the only possible result.
    ASSERT_GE(m.horizontalAdvance(QStringLiteral("ABCD") + suffixe), largeur);
    // TronquerTexte changes the string it is given, hence the new assignments between calls.
    QString texte = QStringLiteral("ABCDEF");
    TQxEcrireTexte::TronquerTexte(texte, &p, suffixe, largeur);
    EXPECT_EQ(texte, QStringLiteral("ABC..."));
    texte = QStringLiteral("AB");
    TQxEcrireTexte::TronquerTexte(texte, &p, suffixe, largeur);
    EXPECT_EQ(texte, QStringLiteral("AB"));
    texte = QStringLiteral("ABCDEF");
    // At 3 pixels the text comes back whole, without a suffix, whereas the width of 0 below
    // empties it.
    TQxEcrireTexte::TronquerTexte(texte, &p, suffixe, 3);
    EXPECT_EQ(texte, QStringLiteral("ABCDEF"));
    TQxEcrireTexte::TronquerTexte(texte, &p, suffixe, 0);
    EXPECT_TRUE(texte.isEmpty());

    // The ampersands are doubled one by one, neighbours included: 3 become 6.
    EXPECT_EQ(TQxEcrireTexte::DoublerEsperluettes(QStringLiteral("A&B&&")), QStringLiteral("A&&B&&&&"));
    EXPECT_EQ(TQxRetaillageObjet::LargeurTexte(p.font(), QStringLiteral("ABC")), m.horizontalAdvance("ABC"));
}

} // namespace
