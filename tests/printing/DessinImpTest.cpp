/*
 * Checks the drawing helpers of the printed pages by painting on an image and looking at its
 * pixels, or by reading the sizes and lines they return. The fixture opens the painter on a white
 * image with a fixed-width font, so a width in the tests is simply a number of characters times
 * car. Tests that inspect pixels end the painter first. Some helpers leave a changed font on the
 * painter, which makes the order of calls inside a test matter.
 */
#include "printing/DessinImp.h"

#include "support/ui/Fenetres.h"

#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace {

// A page at 300 dots per inch written in a fixed-width font of 20 pixels.
class Page : public ::testing::Test {
protected:
    Page() : image(400, 300, QImage::Format_RGB32)
    {
        // 300 dots per inch divided by 0.0254 metre is 11811 dots per metre.
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        image.fill(Qt::white);
        peintre.begin(&image);
        QFont police(QStringLiteral("Liberation Mono"));
        police.setPixelSize(20);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        car = peintre.fontMetrics().horizontalAdvance(QLatin1Char('M'));
    }

    bool Encre(int x, int y) const { return image.pixelColor(x, y) != QColor(Qt::white); }

    // Must stay declared before the painter: members are destroyed in reverse order, and a painter
    // has to be gone before the image it paints on.
    QImage image;
    QPainter peintre;
    int car = 0;
};

// Qt silently substitutes another font when the one asked for is not installed. This test then
// fails first hand, which explains failures in the others, whose widths count on equal characters.
TEST_F(Page, TheFontIsFixedWidth)
{
    EXPECT_EQ(QFontInfo(peintre.font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(peintre.fontMetrics().horizontalAdvance(QStringLiteral("iiii")), 4 * car);
}

TEST_F(Page, FramesDrawTheChosenSides)
{
    TDessinImp::DessinerCadre(peintre, QRect(10, 10, 40, 20), TDessinImp::CoteTous);
    TDessinImp::DessinerCadre(peintre, QRect(100, 10, 40, 20), TDessinImp::CoteHaut | TDessinImp::CoteGauche);
    peintre.end();
    struct Cas {
        int x0;
        bool haut, droite, bas, gauche;
    };
    // A QRect of width 40 starting at 10 ends at pixel 49, and one of height 20 ends at 29, hence
    // the offsets 39 and 29 for the right and bottom sides.
    for (const Cas& c : {Cas{10, true, true, true, true}, Cas{100, true, false, false, true}}) {
        EXPECT_EQ(Encre(c.x0 + 20, 10), c.haut) << c.x0;
        EXPECT_EQ(Encre(c.x0 + 39, 20), c.droite) << c.x0;
        EXPECT_EQ(Encre(c.x0 + 20, 29), c.bas) << c.x0;
        EXPECT_EQ(Encre(c.x0, 20), c.gauche) << c.x0;
        EXPECT_FALSE(Encre(c.x0 + 20, 20));
    }
}

TEST_F(Page, HatchingOfPeriodFiveDrawsALineEveryFivePixels)
{
    const QColor stylo = peintre.pen().color();
    TDessinImp::Hachurer(peintre, QRect(20, 20, 60, 30), 0, 1, clRed, 5);
    EXPECT_EQ(peintre.pen().color(), stylo);
    peintre.end();
    // Along the top edge and along a row further down, one pixel in five.
    for (int x = 20; x < 80; ++x) {
        EXPECT_EQ(Encre(x, 20), (x - 20) % 5 == 0) << x;
        // The 10 is the distance from the top edge to row 30. Being two whole periods, it leaves
        // the inked columns the same as above: 20, 25 and so on up to 75.
        EXPECT_EQ(Encre(x, 30), (x + 10 - 20) % 5 == 0) << x;
    }
    EXPECT_EQ(image.pixelColor(25, 20), QColor(Qt::red));
}

TEST_F(Page, TruncatingKeepsTheSuffix)
{
    const QString suffixe = QStringLiteral("...");
    // The suffix comes back whole even when it is wider than the room, here three characters in
    // two. With room for five, two letters remain before it, and a text that fits exactly is left
    // alone.
    EXPECT_EQ(TDessinImp::Tronquer(peintre, 2 * car, suffixe, QStringLiteral("abcdef")), suffixe);
    EXPECT_EQ(TDessinImp::Tronquer(peintre, 5 * car, suffixe, QStringLiteral("abcdef")), QStringLiteral("ab..."));
    EXPECT_EQ(TDessinImp::Tronquer(peintre, 6 * car, suffixe, QStringLiteral("abcdef")), QStringLiteral("abcdef"));
}

TEST_F(Page, TwoTextsThatFitKeepTheHeightOthersShrinkNotBelowTheMinimum)
{
    // Seven characters with the space fit in ten, so the size stays at 20. This call has to come
    // first, since the next ones leave their smaller font on the painter.
    TDessinImp::EcrireDeuxTextes(peintre, QRect(0, 0, 10 * car, 30), TDessinImp::avHaut, 8, "abc", "def");
    EXPECT_EQ(peintre.font().pixelSize(), 20);
    // Twenty characters and a space in room for ten: half the height, then the minimum.
    TDessinImp::EcrireDeuxTextes(peintre, QRect(0, 40, 10 * car, 30), TDessinImp::avHaut, 8, "abcdefghij",
                                 "klmnopqrst");
    // 21 characters in room for ten: 20 * 10 / 21 = 9.5, cut to 9.
    EXPECT_EQ(peintre.font().pixelSize(), 9);
    TDessinImp::EcrireDeuxTextes(peintre, QRect(0, 80, 2 * car, 30), TDessinImp::avHaut, 8, "abcdefghij",
                                 "klmnopqrst");
    EXPECT_EQ(peintre.font().pixelSize(), 8);
}

TEST_F(Page, FittedSizeFollowsTheRectangle)
{
    EXPECT_EQ(TDessinImp::TailleAjustee(peintre, QRect(), "abc"), 0);
    EXPECT_EQ(TDessinImp::TailleAjustee(peintre, QRect(0, 0, 400, 12), "abc"), 12);
    EXPECT_EQ(TDessinImp::TailleAjustee(peintre, QRect(0, 0, 10 * car, 100), "abcdefghij"), 20);
    // Half the room should give half of 20, but character widths do not shrink in exact proportion
    // to the size, so 9 is accepted as well.
    const int32_t moitie = TDessinImp::TailleAjustee(peintre, QRect(0, 0, 5 * car, 100), "abcdefghij");
    EXPECT_GE(moitie, 9);
    EXPECT_LE(moitie, 10);
    // With true the text runs along the height, so here the width of 12 limits the size of the
    // characters. In the next call it is the height of 12 that three characters have to share.
    EXPECT_EQ(TDessinImp::TailleMaxTexte(peintre, QRect(0, 0, 12, 100), true, "abc"), 12);
    EXPECT_EQ(TDessinImp::TailleMaxTexte(peintre, QRect(0, 0, 100, 12), true, "abc"), 6);
    EXPECT_EQ(peintre.font().pixelSize(), 20);
}

TEST_F(Page, TextsAreAlignedInTheirRectangle)
{
    TDessinImp::EcrireTexte(peintre, QRect(0, 0, 200, 40), "", false, TDessinImp::avCentre, TDessinImp::ahDroite,
                            "MM");
    TDessinImp::EcrireTexteVertical(peintre, QRect(0, 100, 100, 150), "", false, TDessinImp::avBas,
                                    TDessinImp::ahGauche, "MMMMM");
    peintre.end();
    const QRect horizontal = vok::test::EtendueEncre(image, Qt::white, QRect(0, 0, 200, 40));
    EXPECT_GT(horizontal.left(), 200 - 2 * car - 2);
    EXPECT_LE(horizontal.right(), 199);
    EXPECT_NEAR(horizontal.center().y(), 20, 4);
    const QRect vertical = vok::test::EtendueEncre(image, Qt::white, QRect(0, 100, 100, 150));
    // Five characters one after another are taller than four advances, and a width under 25 shows
    // that they stand in a single column.
    EXPECT_GT(vertical.height(), 4 * car);
    EXPECT_LT(vertical.width(), 25);
    EXPECT_LE(vertical.bottom(), 249);
    EXPECT_GT(vertical.bottom(), 240);
}

TEST_F(Page, SplittingIntoLines)
{
    struct Cas {
        QString texte, delimiteurs;
        int largeur;
        QStringList lignes;
        bool entier;
    };
    // The result is true only if all breaks fall after a delimiter; breaking at a plain space, as
    // in the second case, already makes it false. A delimiter stays at the end of its line and
    // counts in the width: "alpha, beta," fills its 12 characters exactly. Outer spaces are
    // dropped, and an empty text still gives one empty line.
    const Cas cas[] = {
        {"abcd abcdefghijklmno", " ", 10, {"abcd", "abcdefghij", "klmno"}, false},
        {"ab; cdef ghij klmn opqr", ";", 10, {"ab; cdef", "ghij klmn", "opqr"}, false},
        {"  un, deux  ", ",", 10, {"un, deux"}, true},
        {"alpha, beta, gamma", ",", 12, {"alpha, beta,", "gamma"}, true},
        {"", ",", 10, {""}, true},
        // Narrower than a character: every character still reaches a line.
        {"abc", " ", 0, {"a", "b", "c"}, false},
    };
    for (const Cas& c : cas) {
        QStringList lignes;
        EXPECT_EQ(TDessinImp::DecouperEnLignes(peintre, c.texte, &lignes, c.delimiteurs, c.largeur * car), c.entier)
            << c.texte.toStdString();
        EXPECT_EQ(lignes, c.lignes) << c.texte.toStdString();
    }
    // "abc" would fit in 100 pixels, so the false comes from the missing list.
    EXPECT_FALSE(TDessinImp::DecouperEnLignes(peintre, "abc", nullptr, " ", 100));
}

TEST_F(Page, TheFontTakesItsHeightFromTheDevicesVerticalResolution)
{
    QFont police;
    TDessinImp::FixerPolice(police, QStringLiteral("Liberation Mono"), 10, image);
    EXPECT_EQ(police.family(), QStringLiteral("Liberation Mono"));
    // 10 points at 300 dots per inch are 10 * 300 / 72 = 41.7 pixels, cut to 41.
    EXPECT_EQ(police.pixelSize(), 41);
    const TPoliceInclineeImp inclinee = TDessinImp::PoliceInclinee(police, 900);
    EXPECT_EQ(inclinee.Angle, 900);
    EXPECT_EQ(inclinee.Police.pixelSize(), 41);
}

} // namespace
