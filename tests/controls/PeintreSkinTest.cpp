/*
 * Checks how a skin element and a state become a picture, a text colour, a weight and an indent,
 * and how a key colour is cut out of an image. The first test starts with a single picture and
 * adds others step by step, so each fallback is seen before the picture that ends it. The second
 * reads back single pixels.
 */
#include "controls/gfx/SkinData.h"
#include "controls/skin/PeintreSkin.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

namespace {

QImage Uni(QColor couleur)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(couleur);
    return image;
}

// Each state takes the picture of its own, else the one before it; a disabled control is never bold and
// writes in the skin's disabled colour.
TEST(PeintreSkin, PictureAndTextOfEachState)
{
    TQxbsSkinData skin;
    skin.CouleurTexteInactif = CouleurHexa(0x102030);
    TElementSkin element;
    element.Images["Normal"] = Uni(Qt::red);
    element.Couleurs["TexteNormal"] = CouleurHexa(0x0000FF);
    element.Couleurs["TexteSurvol"] = CouleurHexa(0x00FF00);
    element.Couleurs["TextePresse"] = CouleurHexa(0xFF0000);

    // One row per state: the key of the expected picture, then the text colour, boldness and
    // indent.
    struct Cas {
        TEtatSkin Etat;
        const char* Image;
        TColor Texte;
        bool Gras;
        int32_t Retrait;
    };
    const Cas sansSurvol[] = {
        {TEtatSkin::Normal, "Normal", CouleurHexa(0x0000FF), false, 1},
        {TEtatSkin::Survol, "Normal", CouleurHexa(0x00FF00), true, 3},
        {TEtatSkin::Presse, "Normal", CouleurHexa(0xFF0000), true, 5},
        {TEtatSkin::Inactif, "Normal", CouleurHexa(0x102030), false, 1},
    };
    for (const Cas& c : sansSurvol) {
        const TImageEtatSkin d = ImageEtatSkin(skin, element, c.Etat);
        // Addresses are compared, so the result must point at the element's own picture and not at
        // an equal copy.
        EXPECT_EQ(d.Image, &element.Image(c.Image)) << static_cast<int>(c.Etat);
        EXPECT_EQ(d.Texte, QCouleur(c.Texte)) << static_cast<int>(c.Etat);
        EXPECT_EQ(d.Gras, c.Gras) << static_cast<int>(c.Etat);
        EXPECT_EQ(d.Retrait, c.Retrait) << static_cast<int>(c.Etat);
    }

    element.Images["Survol"] = Uni(Qt::green);
    element.Images["Inactif"] = Uni(Qt::gray);
    // Pressed has no picture yet, so it now falls back to the hover one just added instead of
    // "Normal". It takes its own once "Presse" exists below.
    EXPECT_EQ(ImageEtatSkin(skin, element, TEtatSkin::Presse).Image, &element.Image("Survol"));
    EXPECT_EQ(ImageEtatSkin(skin, element, TEtatSkin::Inactif).Image, &element.Image("Inactif"));
    element.Images["Presse"] = Uni(Qt::blue);
    EXPECT_EQ(ImageEtatSkin(skin, element, TEtatSkin::Presse).Image, &element.Image("Presse"));
}

// The key colour goes whatever its alpha; a colour one step from it stays, with its alpha.
TEST(PeintreSkin, KeyColourMadeTransparent)
{
    // Three pixels: the key colour opaque, the key colour at alpha 128, and a neighbour whose red
    // is 254 instead of 255.
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 255, 255));
    image.setPixel(1, 0, qRgba(255, 0, 255, 128));
    image.setPixel(2, 0, qRgba(254, 0, 255, 255));
    const QImage sortie = ImageSansCouleurCle(image, qRgb(255, 0, 255));
    EXPECT_EQ(sortie.format(), QImage::Format_ARGB32_Premultiplied);
    // In a premultiplied format a fully transparent pixel has its colour channels at zero too,
    // hence a plain 0.
    EXPECT_EQ(sortie.pixel(0, 0), 0u);
    EXPECT_EQ(sortie.pixel(1, 0), 0u);
    EXPECT_EQ(sortie.pixel(2, 0), qRgba(254, 0, 255, 255));
}

} // namespace
