/*
 * Compares text kept as laid-out glyphs by TTexteFige with the same text drawn by DessinerTexte,
 * which serves as the reference. Dessiner paints both versions on white canvases of equal size,
 * and the tests compare their pixels or the extent of their ink. Preparer must succeed before the
 * glyphs are drawn; when it refuses, the kept version stays blank. The last test uses one object
 * again and again to check that a new text, font or size replaces the former layout.
 */
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteFige.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

using vok::test::EtendueEncre;

const QFont& Police()
{
    static const QFont police(QStringLiteral("DejaVu Sans"), 9);
    return police;
}

// The zone drawn the ordinary way (clipped drawing, painter's font) and as kept glyphs, each on a white canvas.
struct Comparaison {
    // Prepare holds the result of Preparer. A test must check it before looking at Fige, which is
    // plain white when preparation failed.
    QImage Ordinaire, Fige;
    bool Prepare = false;
};

Comparaison Dessiner(const QString& texte, const QFont& police, const QRect& zone, uint16_t format)
{
    Comparaison c{QImage(220, 40, QImage::Format_RGB32), QImage(220, 40, QImage::Format_RGB32)};
    c.Ordinaire.fill(Qt::white);
    c.Fige.fill(Qt::white);
    {
        // The block ends this painter before the image is used further.
        QPainter p(&c.Ordinaire);
        p.setFont(police);
        p.setPen(Qt::black);
        // Vertical centring and the single line are requested only here. Preparer receives the
        // bare horizontal format, so it has to apply both by itself for the images to match.
        DessinerTexte(p, zone, texte, static_cast<uint16_t>(format | DT_VCENTER | DT_SINGLELINE));
    }
    TTexteFige fige;
    // Only the size of the zone goes into the layout; its position is given when drawing, so one
    // layout can serve at several places.
    c.Prepare = fige.Preparer(texte, police, zone.size(), format);
    QPainter p(&c.Fige);
    p.setPen(Qt::black);
    // The painter's own font is not the text's: the glyphs carry theirs.
    p.setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    if (c.Prepare)
        fige.Dessiner(p, zone.topLeft());
    return c;
}

TEST(TexteFige, ATextThatFitsIsDrawnAsTheClippedDrawingDrawsIt)
{
    QFont souligne = Police();
    souligne.setUnderline(true);
    QFont gras = Police();
    gras.setBold(true);
    struct Cas {
        const char* Nom;
        QFont Police;
        uint16_t Format;
    } cas[] = {{"gauche", Police(), DT_LEFT}, {"centre", Police(), DT_CENTER}, {"droite", Police(), DT_RIGHT},
               {"gras centré", gras, DT_CENTER}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const Comparaison c = Dessiner(QStringLiteral("Trimestre 2"), k.Police, QRect(10, 5, 150, 20), k.Format);
        ASSERT_TRUE(c.Prepare);
        EXPECT_EQ(EtendueEncre(c.Fige, Qt::white), EtendueEncre(c.Ordinaire, Qt::white));
        EXPECT_EQ(c.Fige, c.Ordinaire);
    }
    // The underline is drawn as a rectangle of the font's line width under the same glyphs.
    const Comparaison c = Dessiner(QStringLiteral("Hebdo"), souligne, QRect(10, 5, 150, 20), DT_CENTER);
    ASSERT_TRUE(c.Prepare);
    const QRect a = EtendueEncre(c.Fige, Qt::white), b = EtendueEncre(c.Ordinaire, Qt::white);
    // Underlined text is compared by the extent of its ink, with one pixel of tolerance, and not
    // pixel by pixel.
    EXPECT_NEAR(a.left(), b.left(), 1);
    EXPECT_NEAR(a.right(), b.right(), 1);
    EXPECT_NEAR(a.bottom(), b.bottom(), 1);
}

TEST(TexteFige, AWiderTextKeepsTheGlyphsWhollyInsideThePartTheClippedDrawingShows)
{
    const QString texte = QStringLiteral("Matière non encore choisie");
    const int largeur = QFontMetrics(Police()).horizontalAdvance(texte);
    // Half the text's advance guarantees that the text is cut, whatever the font measures.
    const QRect zone(20, 5, largeur / 2, 20);
    struct Cas {
        const char* Nom;
        uint16_t Format;
        // QRect::right() is the last column inside the zone. For an advance of 160, the zone is 80
        // wide and runs from 20 to 99, so centred text may show ink from 23 to 96 only.
        int Gauche, Droite; // the part shown, in the canvas
    } cas[] = {{"gauche", DT_LEFT, zone.left(), zone.right()},
               {"centré : 3 pixels en dedans", DT_CENTER, zone.left() + 3, zone.right() - 3},
               {"droite", DT_RIGHT, zone.left(), zone.right()}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const Comparaison c = Dessiner(texte, Police(), zone, k.Format);
        ASSERT_TRUE(c.Prepare);
        const QRect encre = EtendueEncre(c.Fige, Qt::white);
        const QRect ordinaire = EtendueEncre(c.Ordinaire, Qt::white);
        // Without any ink, the pixel comparison below would have nothing to compare and would
        // pass.
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_GE(encre.left(), k.Gauche);
        EXPECT_LE(encre.right(), k.Droite);
        // No more than a glyph's width is lost at a cut edge.
        EXPECT_LE(encre.left() - ordinaire.left(), 12);
        // The kept version drops a glyph that crosses the edge, where the clipped drawing shows
        // part of it. The 12 pixels bound that difference on each side.
        EXPECT_LE(ordinaire.right() - encre.right(), 12);
        // Where both draw, they draw the same pixels: the glyphs kept stand where the clipped drawing puts them.
        for (int y = 0; y < c.Fige.height(); ++y)
            for (int x = encre.left(); x <= encre.right(); ++x)
                if (c.Fige.pixel(x, y) != qRgb(255, 255, 255))
                    ASSERT_EQ(c.Fige.pixel(x, y), c.Ordinaire.pixel(x, y)) << x << "," << y;
    }
}

TEST(TexteFige, ALineHigherThanTheZoneIsLeftToTheClippedDrawingAndAChangeLaysItOutAgain)
{
    TTexteFige fige;
    // The same text and width are refused at a height of 4 and accepted at 20, so height alone
    // decides here. An empty text is accepted too.
    EXPECT_FALSE(fige.Preparer(QStringLiteral("Haut"), Police(), QSize(100, 4), DT_LEFT));
    EXPECT_TRUE(fige.Preparer(QStringLiteral("Haut"), Police(), QSize(100, 20), DT_LEFT));
    EXPECT_TRUE(fige.Preparer(QString(), Police(), QSize(100, 20), DT_LEFT));

    // The same object kept for a cell follows its text, font and size.
    const auto encre = [&](const QString& texte, const QFont& police, QSize taille) {
        // Each call gets a new canvas but shares fige, so ink left from an earlier layout would
        // show in the measured extent.
        QImage image(220, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        EXPECT_TRUE(fige.Preparer(texte, police, taille, DT_LEFT));
        QPainter p(&image);
        p.setPen(Qt::black);
        fige.Dessiner(p, QPoint(0, 0));
        // Painting has to be finished before the pixels are read.
        p.end();
        return EtendueEncre(image, Qt::white);
    };
    const QRect court = encre(QStringLiteral("ab"), Police(), QSize(200, 20));
    const QRect long_ = encre(QStringLiteral("abcdef"), Police(), QSize(200, 20));
    EXPECT_GT(long_.width(), court.width());
    // At 30 pixels wide the same text loses glyphs, which proves that a change of size alone
    // causes a new layout.
    EXPECT_LT(encre(QStringLiteral("abcdef"), Police(), QSize(30, 20)).width(), long_.width());
    QFont grande = Police();
    grande.setPointSize(14);
    // The zone is raised to 30 to leave room for the taller line; Preparer refuses a line higher
    // than its zone.
    EXPECT_GT(encre(QStringLiteral("abcdef"), grande, QSize(200, 30)).width(), long_.width());
}

} // namespace
